// The horseback battle and the stage relics' figures: the rider that
// gallops through the battle, its allied warriors and the battle's foes; the
// pumpkin, the Emerald King, the landing prop and the Sentry's scene that
// stand in the stages.
#pragma once

#include "engine/self.h"
#include "engine/world.h"

namespace game {

inline constexpr const char* kBattleRoom = "HORSEBATTLE";
// The room the rider reaches on riding out of the battle's room area.
inline constexpr const char* kRideOutRoom = "DARKTHRONEROAD";

void define_horse_battle(eng::World& world);
void define_relic_figures(eng::World& world);

}  // namespace game
