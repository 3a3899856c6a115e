// Effects that other parts of the game throw.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/self.h"

namespace game {

// Throws blood from each point (offsets from self): first a BLOODLEFT toward
// 135 degrees from every point, then a BLOODRIGHT toward 45, at 10 pixels per
// frame.
void throw_blood(const eng::Self& self, std::initializer_list<std::pair<double, double>> points);

}  // namespace game
