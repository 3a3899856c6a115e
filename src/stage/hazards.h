// The stage's traps, dressing and backdrops: freezing and the frozen and
// web-wrapped remains of foes, grabbing hands and spikes, fire traps and
// launchers, drips, fences, vines and rubble, and the backdrop drawers.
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

// The backdrop drawers: tiled, gradient and lightning.
void define_backdrops(eng::Types& types);

// A grabbing hand takes player two: the one routine for that contact,
// whichever of the two instances meets the other first in a frame.
void hand_takes_player_two(eng::Self& hand, eng::Self& two);

}  // namespace game
