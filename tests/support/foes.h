// Foes and stand-in shots for the weapon tests: foes held still where they
// are placed, a shot type of the test's own joined to a family, and the
// counts the kills are judged by.
#pragma once

#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace test {

inline constexpr double kFoeX = 400, kFoeY = 300;
// A shot's place over a foe's upper body.
inline constexpr double kShotDx = 6, kShotDy = -20;

// Coins of every value in the room.
inline int coins(GameHarness& h) {
    return h.count(T::COINONE) + h.count(T::COINTEN) + h.count(T::COINFIFTY) +
           h.count(T::COINHUNDRED) + h.count(T::COINTWOHUNDRED);
}

// Whether the instance made under `id` is still in play.
inline bool alive(GameHarness& h, eng::InstanceId id) {
    const eng::Instance* i = h.world.find(id);
    return i && i->alive && i->active;
}

// A foe standing still at (x, y), its feet at y (a still double of its
// type); the breakable block (its origin the top-left corner) likewise
// rests on y.
inline eng::InstanceId foe_at(GameHarness& h, eng::TypeId type, double x = kFoeX,
                              double y = kFoeY) {
    if (type == T::BREAKABLEBLOCK) return h.make(type, x, y - 32)->id;
    return h.make(h.still(type), x, y)->id;
}

// Declares `shot`, a shot type of the test's own with no handlers, as a
// member of `family`.
inline void join(GameHarness& h, eng::TypeId shot, eng::TypeId family) {
    h.world.types().declare(shot, "TESTSHOT" + std::to_string(shot));
    h.world.types().define(shot).parent(family).sprite(Spr::phoenixballR);
}

}  // namespace test
