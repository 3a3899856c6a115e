#include "core/game.h"

#include "assets/catalog.h"
#include "assets/types.h"
#include "core/game_state.h"

namespace game {

void define_game(eng::World& world) {
    static GameState state;
    state = GameState{};
    world.set_game_state(&state);
    register_globals(state, world.globals());
    declare_types(world.types());
    register_assets(world.catalog());
}

}  // namespace game
