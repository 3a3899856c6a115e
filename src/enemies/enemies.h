// The ordinary enemies: the enemy kinds, the plain walkers and riders, the
// big enemy, the ghosts, chargers, shooters, throwers, breathers, egg layers,
// fliers and spawners, the ambushers and transformers, the water enemies, the
// older templates, and the enemy shots.
#pragma once

#include "engine/self.h"
#include "engine/types.h"
#include "engine/world.h"

namespace game {

// Every enemy type built so far. Call after the weapon families and the
// stage effects are defined.
void define_enemies(eng::World& world);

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

// The ghosts and drifting contact hurters (ghosts.cpp).
void define_ghosts(eng::Types& types);

// The chargers, the lungers and the hopper (chargers.cpp).
void define_chargers(eng::Types& types);

// The fliers, the eye bats' paths, the spawners and the fliers they release
// (fliers.cpp).
void define_fliers(eng::World& world);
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
