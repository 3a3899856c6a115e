// BLINDICEMAN floats at its height between the turn markers, hurts player one
// at any touch (only the hurt cool-down and the facing guard him), and on its
// looping timeline BALLSTHROWS drops ice balls straight down, from itself and,
// from the third drop on, every other time from a point to its lower right.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr double kPatrol = 6;
constexpr double kDropSpeed = 30;
// BALLSTHROWS: nine drops 20 frames apart, also across the loop's end (a
// loop is 180 frames).
constexpr double kMoment = 20;

struct Drop {
    double dx, dy;
};
constexpr Drop kDrops[] = {
    {0, 0}, {0, 0}, {250, 140}, {0, 0}, {250, 140}, {0, 0}, {250, 140}, {0, 0}, {250, 140},
};

}  // namespace

void define_blind_ice_man(eng::World& world) {
    eng::TimelineInfo& tl = *world.catalog().timelines.get(Tl::BALLSTHROWS);
    double at = kMoment - 1;
    for (const Drop& d : kDrops) {
        tl.at(at, [d](Self& self) { launch(self, T::ICEBALLL, d.dx, d.dy, 270, kDropSpeed); });
        at += kMoment;
    }

    const BossProfile& profile = boss_profile(T::BLINDICEMAN);
    define_boss(world.types(), profile)
        .sprite(Spr::wiseicemanR)
        .on_create([&profile](Self& self) {
            self.set_timeline(Tl::BALLSTHROWS, 0, true, true);
            ready_boss(self, profile);
            self.set_motion(0, kPatrol);
        })
        .on_main([](Self& self) { sprite_by_heading(self, Spr::wiseicemanL, Spr::wiseicemanR); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.set_motion(0, kPatrol); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.set_motion(180, kPatrol); });
}

}  // namespace game
