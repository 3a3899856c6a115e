// Stand-ins for foes placed in the stages whose own behaviour comes later: a
// placeholder picture, so that the players' shots find and kill them (by
// their kind) where the room places them.
#pragma once

#include "engine/types.h"

namespace game {

// Gives each stand-in foe that nothing has defined yet (no sprite of its own)
// its placeholder sprite; a foe that already has its real definition is left
// as it is. Call after the enemies are defined.
void define_stand_in_foes(eng::Types& types);

}  // namespace game
