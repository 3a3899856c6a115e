// Small rules that every fighter body shares, player one's and player two's:
// reading a flag of the game state, the floor under the foot point, and
// standing on a floor that moves.
#pragma once

#include <optional>

#include "engine/self.h"

namespace game {

// A flag of the game state holds `value`.
inline bool is(double global, double value) {
    return eng::approx_eq(global, value);
}

// The first instance of t under the foot point.
inline std::optional<eng::Self> underfoot(const eng::Self& self, eng::TypeId t) {
    return self.at_point(self.foot_x(), self.foot_y(), t);
}

// Stands on `floor`: the foot `depth` pixels inside its top where the floor
// will be after this frame's motion, carried along by its horizontal speed.
inline void stand_on_moving(const eng::Self& self, const eng::Self& floor, double depth) {
    self.vspeed = 0;
    self.gravity = 0;
    self.y += floor.y + floor.vspeed + depth - self.foot_y();
    self.x += floor.hspeed;
}

}  // namespace game
