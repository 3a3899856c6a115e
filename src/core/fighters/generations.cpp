// The gamepad and joystick control generations.
#include "assets/type_ids.h"
#include "core/fighters/roster.h"

namespace game {

bool built_in_generations(eng::TypeId /*t*/) {
    return false;
}

void define_generation_fighters(eng::Types& /*types*/) {}

}  // namespace game
