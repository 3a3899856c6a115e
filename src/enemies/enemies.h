// The ordinary enemies: the enemy kinds, the plain walkers and the big enemy.
#pragma once

#include "engine/types.h"

namespace game {

// Every enemy type built so far. Call after the weapon families and the
// stage effects are defined.
void define_enemies(eng::Types& types);

// The plain walkers and the decoration that stands among them.
void define_walkers(eng::Types& types);

}  // namespace game
