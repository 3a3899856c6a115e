// ANCIENTEMPEROR paces between the turn markers and, 20 frames after each
// turn at the left-hand one, fires a volley of one to three shots to its
// right when player one stands about 100 pixels to its right; a dice throw
// decides the volley's size.
#include <initializer_list>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

// 0 while a volley may be fired, 1 for 20 frames after one.
inline const eng::ValueKey empshot{"empshot"};

constexpr double kFirstWalk = 10;
constexpr double kPatrol = 14;
constexpr double kVolleyDelay = 20;  // timer 2, after the last frame on TURNMARKERR
constexpr double kVolleyRest = 20;   // timer 1
constexpr double kReach = 100;       // player one overlapping its shape moved this far right
constexpr double kShotHeight = 88;

void fire(Self& self, std::initializer_list<double> speeds) {
    for (const double s : speeds) launch(self, T::EMPERORSHOT, 0, -kShotHeight, 0, s);
}

void volley(Self& self) {
    if (!eng::approx_eq(self[empshot], 0)) return;
    if (!self.place_meeting(self.x + kReach, self.y, T::PLAYERDUMMY)) return;
    if (self.dice(20))
        fire(self, {12, 8, 16});
    else if (self.dice(10))
        fire(self, {12, 16});
    else
        fire(self, {12});
    self[empshot] = 1;
    self.set_timer(1, kVolleyRest);
}

}  // namespace

void define_ancient_emperor(eng::World& world) {
    const BossProfile& profile = boss_profile(T::ANCIENTEMPEROR);
    define_boss(world.types(), profile)
        .sprite(Spr::orospointR)
        .mask(Spr::bossmaskman)
        .on_create([&profile](Self& self) {
            self[empshot] = 0;
            self.set_motion(0, kFirstWalk);
            ready_boss(self, profile);
        })
        .on_main([](Self& self) {
            sprite_by_heading(self, Spr::orospointL, Spr::orospointR);
            enemy_platform_step(self);
        })
        .on_collision(T::TURNMARKERR,
                      [](Self& self, Self&) {
                          self.set_motion(0, kPatrol);
                          self.set_timer(2, kVolleyDelay);
                      })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.set_motion(180, kPatrol); })
        .on_collision(T::FLOORKIND128, [](Self& self, Self&) { reach_floor(self); })
        .on_timer(2, volley)
        .on_timer(1, [](Self& self) { self[empshot] = 0; });
}

}  // namespace game
