// The pad cursor of the menu screens (the continue screen, the fighter
// select, the world map): one step a frame in the first held direction.
#pragma once

#include "engine/self.h"

namespace game {

// The pad directions are examined left, right, up, down; only the first one
// held counts, and the cursor moves `step` pixels that way unless a bound
// marker (SOLIDPLYBLK) stands there.
void step_cursor(eng::Self& self, double step = 8);

}  // namespace game
