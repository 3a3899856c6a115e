// MANOFFROST walks its floor, turns at the turn markers and hurts player one
// by a silent contact; on its looping timeline ICERBALLS it sets off a purple
// blast at itself and releases three ice balls high above itself that fly at
// player one at 20, 10 and 5.
#include <initializer_list>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr double kWalk = 8;
constexpr double kLastStart = 130;   // the timeline starts at 0..130
constexpr double kBallHeight = 304;  // the ice balls leave this far above it

// ICERBALLS: three moments 45 frames apart; a loop lasts 136 frames, so the
// random start skips from none to two of the first pass's blasts.
constexpr double kMoments[] = {45, 90, 135};

void blast(Self& self) {
    self.create(T::PURPLEXPLOTOPLAYER, 0, 0);
    for (const eng::TypeId ball : {T::ICEBALLSPTWENTY, T::ICEBALLSPTEN, T::ICEBALLSPFIVE})
        self.create(ball, 0, -kBallHeight);
}

}  // namespace

void define_man_of_frost(eng::World& world) {
    eng::TimelineInfo& tl = *world.catalog().timelines.get(Tl::ICERBALLS);
    for (const double at : kMoments) tl.at(at, blast);

    const BossProfile& profile = boss_profile(T::MANOFFROST);
    define_boss(world.types(), profile)
        .sprite(Spr::behemothR)
        .mask(Spr::bossmasktall)
        .on_create([&profile](Self& self) {
            self.set_motion(0, kWalk);
            self.with_all(T::MANOFFROST, [](Self& frost) {
                frost.set_timeline(Tl::ICERBALLS, frost.irandom(kLastStart), true, true);
            });
            ready_boss(self, profile);
        })
        .on_main([](Self& self) {
            enemy_platform_step(self);
            sprite_by_heading(self, Spr::behemothL, Spr::behemothR);
        })
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self& ground) { land(self, ground); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); });
}

}  // namespace game
