// The pad cursor of the menu screens (the continue screen, the fighter
// select, the world map, the song select): one step a frame in the first
// held direction.
#pragma once

#include "assets/type_ids.h"
#include "engine/self.h"

namespace game {

// The pad directions are examined left, right, up, down; only the first one
// held counts, and the cursor moves `step` pixels that way unless a `bound`
// marker would overlap it `look` pixels that way (0: the step itself).
void step_cursor(eng::Self& self, double step = 8, double look = 0,
                 eng::TypeId bound = T::SOLIDPLYBLK);

}  // namespace game
