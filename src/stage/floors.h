// The stage's floors, markers and effects that the fighters meet.
#pragma once

#include <optional>

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// Floors, floor blocks, turn markers, water, climbables, springs and hazards.
void define_floors(eng::Types& types);

// Splash, blood, body parts and the growl.
void define_effects(eng::Types& types);

inline constexpr double kPlatformGravity = 0.1;
inline constexpr double kFastFallSpeed = 6;  // a fall faster than this is halved above a floor
inline constexpr double kPlatformSink = 2;   // the foot row stands this deep in a floor

// The platform step of every floor-bound body (enemies, props, pieces), in
// the main update before the motion phase:
//  1. gravity 0.1 when free below with no MAINFLOOR at the foot point, or on
//     a MAINFLOOR while rising; 0 otherwise;
//  2. a fall faster than 6 is halved when the mask, moved down by the
//     vertical speed, would meet a MAINFLOOR;
//  3. the floor picked is the first MAINFLOOR at the foot point;
//  4. on it, with a vertical speed of 0 or more: vertical speed and gravity
//     0, the foot row put 2 pixels below where the floor's top will be after
//     its own motion this frame, and x carried by the floor's horizontal
//     speed.
// Returns the floor picked.
std::optional<eng::Self> platform_step(eng::Self& self);

// The landing on MAINFLOORSOLID, in every frame of contact: falling onto
// ground that lies within one frame's fall, the body moves straight down to
// touch it; in every case its vertical speed becomes 0.
void land(eng::Self& self, eng::Self& ground);

}  // namespace game
