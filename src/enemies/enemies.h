// The ordinary enemies: the enemy kinds, the plain walkers and riders, the
// big enemy, the shooters, throwers, breathers and egg layers, the
// ambushers and transformers, the water enemies, the older templates, and
// the enemy shots.
#pragma once

#include "engine/self.h"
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

// The bush zombie, the stiff corpse and its rising, the skinned man's attack
// forms and the thief's rolling forms (ambushers.cpp).
void define_ambushers(eng::Types& types);

// The change of a body into BLOODSPLATTERENEMY with its creation: four blood
// drops and 100 points, the body's picture gone (ambushers.cpp).
void burst_into_blood(eng::Self& self);

// The biters, the sea serpent and the swimming turtle (water.cpp).
void define_water_enemies(eng::Types& types);

// The older enemy templates, placed in no room (legacy.cpp).
void define_legacy_templates(eng::Types& types);

}  // namespace game
