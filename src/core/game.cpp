#include "core/game.h"

#include "core/game_state.h"

namespace game {

void define_game(eng::World& world) {
    static GameState state;
    state = GameState{};
    world.set_game_state(&state);
    register_globals(state, world.globals());
}

}  // namespace game
