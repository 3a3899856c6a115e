// The enemy shots (shots.cpp): their flight and ends, the blue fireball and
// the bubbles that the players' weapons turn, and the parent
// ENEMYWEAPONDUMMY through which every shot but the levitation shot harms
// player one.
#pragma once

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// What a shot costs player one.
inline constexpr double kEnemyShotHarm = 10;

// Creates `type` at (dx, dy) from `self` and then sets its motion, so that
// the launch wins over any motion of the shot's own creation.
inline eng::Self launch(const eng::Self& self, eng::TypeId type, double dx, double dy,
                        double direction, double speed) {
    eng::Self shot = self.create(type, dx, dy);
    shot.set_motion(direction, speed);
    return shot;
}

// Every enemy shot, the parent ENEMYWEAPONDUMMY and the blue skull.
void define_enemy_shots(eng::Types& types);

}  // namespace game
