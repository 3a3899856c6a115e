// The stage's floors, markers and effects that the fighters meet.
#pragma once

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// Floors, turn markers, water, climbables, springs and hazards.
void define_floors(eng::Types& types);

// Splash, blood, body parts and the growl.
void define_effects(eng::Types& types);

// The settling step of falling props and pieces: gravity 0.1 in free fall
// and 0 when supported, a fall faster than 6 halved just before a MAINFLOOR,
// standing 2 pixels into a MAINFLOOR and riding it by its speeds.
void settle_on_platforms(eng::Self& self);

// A raft that still waits sets off to the right at 6 pixels per frame; a
// moving one is left as it is. The fighters that start rafts call this.
void start_raft(eng::Self& raft);

}  // namespace game
