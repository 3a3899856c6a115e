// The stage's traps that take players: freezing, the frozen and web-wrapped
// remains of foes, the grabbing hands and the falling spikes.
#pragma once

#include "engine/self.h"
#include "engine/types.h"
#include "engine/world.h"

namespace game {

// The frost trap, frozen and breaking players, frozen foes, the standing
// frozen block and the web block.
void define_ice(eng::Types& types);

// The six grabbing hands with their grab forms, and the spikes.
void define_traps(eng::Types& types);

// Ember poppers, fire debris and the fire popper, the oil barrel, the fire
// spinner and spitters, the blue-skull launchers, the ice cannon, the twister
// and their timelines.
void define_fire_traps(eng::World& world);

// Acid drippers, the desert floor piece, the electric fence, castle globes,
// swinging vines, rubble and the drop timelines.
void define_dressing(eng::World& world);

// A grabbing hand takes player two: the one routine for that contact,
// whichever of the two instances meets the other first in a frame.
void hand_takes_player_two(eng::Self& hand, eng::Self& two);

}  // namespace game
