// The ordinary enemies: the enemy kinds, the plain walkers, the big enemy,
// the shooters, throwers, breathers and egg layers, and the enemy shots.
#pragma once

#include "engine/types.h"

namespace game {

// Every enemy type built so far. Call after the weapon families and the
// stage effects are defined.
void define_enemies(eng::Types& types);

// The plain walkers and the decoration that stands among them.
void define_walkers(eng::Types& types);

// The shooters and the skull raiser (shooters.cpp).
void define_shooters(eng::Types& types);

// The throwers and the attack-pose shooters (throwers.cpp).
void define_throwers(eng::Types& types);

// The breathers, the egg layers and BOLA (breathers.cpp).
void define_breathers(eng::Types& types);

// The self-destructors KAMIKAZE and ARTICDUDE (self_destructors.cpp).
void define_self_destructors(eng::Types& types);

}  // namespace game
