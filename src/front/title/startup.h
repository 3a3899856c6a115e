// The screens before the title: the maker's splash, the stormy intro pan
// with its thunder, the decorative props of the intro and title rooms; and
// the small screen objects that stand in screen rooms: the player-count
// buttons, the start buttons and the two timers that move a screen on.
#pragma once

#include "engine/world.h"

namespace game {

// Where the player-count start button leads with two players (player two's
// select), and where the timed screen TIMER2NEXT moves on to
// (docs/frontend.md).
inline constexpr const char* kTwoPlayerStartRoom = "WARRIORSELECTTWO";
inline constexpr const char* kTimedScreenTarget = "INTRO";

void define_startup(eng::World& world);

}  // namespace game
