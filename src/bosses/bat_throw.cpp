// BATTHROW: eleven throws of a BATKILLWEAPON down and away from its owner,
// the way the owner heads, 10 frames apart; the last throw sets the timeline
// back to its start, so it runs on while the owner heads exactly left or
// right. Nothing in the game starts it: the owner throws from its own place.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "engine/self.h"

namespace game {

using eng::Self;

namespace {

constexpr int kThrows = 11;
constexpr double kThrowStep = 10;  // the first at 10
constexpr double kBatSpeed = 14;
constexpr double kRightThrow = 305;
constexpr double kLeftThrow = 235;
constexpr double kFirstLeftThrow = 236;

void bat_throw(Self& self, int n) {
    double dir = 0;
    if (eng::approx_eq(self.direction, 0))
        dir = kRightThrow;
    else if (eng::approx_eq(self.direction, 180))
        dir = n == 1 ? kFirstLeftThrow : kLeftThrow;
    else
        return;
    self.create(T::BATKILLWEAPON, 0, 0).set_motion(dir, kBatSpeed);
    if (n == kThrows) self.set_timeline_position(0);
}

}  // namespace

void define_bat_throw(eng::World& world) {
    eng::TimelineInfo& tl = *world.catalog().timelines.get(Tl::BATTHROW);
    for (int n = 1; n <= kThrows; ++n)
        tl.at(n * kThrowStep, [n](Self& self) { bat_throw(self, n); });
}

}  // namespace game
