// Player one's shots and super powers.
#pragma once

#include "engine/types.h"

namespace game {

// The phoenix balls, the ultra shot and the four phoenix powers.
void define_shots(eng::Types& types);

}  // namespace game
