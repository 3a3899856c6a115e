// The stage's floors, markers and effects that the fighters meet.
#pragma once

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// Floors, turn markers, water, climbables, springs and hazards.
void define_floors(eng::Types& types);

// Splash, blood, body parts and the growl.
void define_effects(eng::Types& types);

// A raft that still waits sets off to the right at 6 pixels per frame; a
// moving one is left as it is. The fighters that start rafts call this.
void start_raft(eng::Self& raft);

}  // namespace game
