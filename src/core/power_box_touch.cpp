// Player one's touch of the power box: the box's prizes, the super prizes
// choosing player one's power.
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/power_box.h"

namespace game {

void define_power_box_touch(eng::World& world) {
    world.types()
        .define(T::PLAYERDUMMY)
        .on_collision(T::POWERBOX, [](eng::Self& self, eng::Self& box) {
            take_item_box(self, box, &GameState::powertype);
        });
}

}  // namespace game
