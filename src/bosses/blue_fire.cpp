// MANOBLUEBOSS walks between the turn markers at 12 and, 10 frames after each
// turn at the left-hand marker, looses a fan of six blue fireballs
// (BLUEFIREBALLL) to its right, from 60 degrees below the horizontal up to
// straight up, in its attack pose for 10 frames. A fireball flies straight,
// hurts player one once, and 20 frames after leaving the room mirrors its
// course about the horizontal, so those that left through the top or the
// bottom come back.
#include <cmath>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "core/player_core.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

inline const eng::ValueKey ball_hurt{"hurt"};

constexpr double kWalk = 12;
constexpr double kFanDelay = 10;    // timer 2, after the last frame on TURNMARKERR
constexpr double kPoseLength = 10;  // timer 1, from the fan
constexpr double kFanSpeed = 12;
constexpr double kFan[] = {300, 330, 0, 30, 60, 90};

constexpr double kBallDamage = 10;
constexpr double kStompDepth = 8;  // a player falling onto a ball above its y + 8
constexpr double kTurnAfterHurt = 180;
constexpr double kTurnAfterLeaving = 20;

void fan(Self& self) {
    self.game().manoblueattack = 1;
    for (const double dir : kFan) self.create(T::BLUEFIREBALLL, 0, 0).set_motion(dir, kFanSpeed);
    self.set_timer(1, kPoseLength);
}

void show_pose(Self& self) {
    const bool attack = eng::approx_eq(self.game().manoblueattack, 1);
    if (attack)
        sprite_by_heading(self, Spr::manoblueattackL, Spr::manoblueattackR);
    else
        sprite_by_heading(self, Spr::manoblueL, Spr::manoblueR);
}

// Timer 0 of a fireball: its course mirrored about the horizontal. One that
// lies beyond a side of the room never comes back, so it is removed.
void mirror(Self& self) {
    if (self.bbox_right() < 0 || self.bbox_left() > self.room_width()) {
        self.destroy();
        return;
    }
    const double dir = std::fmod(360 - self.direction, 360);
    self.set_motion(dir, self.speed);
    self.set_sprite(Spr::boomerangL);
}

void define_fireball(eng::Types& types) {
    types.define(T::BLUEFIREBALLL)
        .sprite(Spr::bluefireballl)
        .on_create([](Self& self) {
            self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Small,
                        kViolet, true);
        })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self& player) {
                          if (!eng::approx_eq(self[ball_hurt], 0)) return;
                          if (!falls_onto(player, self, kStompDepth)) {
                              self.add_health(-kBallDamage);
                              self[ball_hurt] = 1;
                          }
                          self.set_timer(0, kTurnAfterHurt);
                      })
        .on_leave_room([](Self& self) { self.set_timer(0, kTurnAfterLeaving); })
        .on_timer(0, mirror);
}

}  // namespace

void define_blue_fire(eng::World& world) {
    const BossProfile& profile = boss_profile(T::MANOBLUEBOSS);
    define_boss(world.types(), profile)
        .sprite(Spr::manoblueR)
        .mask(Spr::bossmaskman)
        .on_create([&profile](Self& self) {
            ready_boss(self, profile);
            self.set_motion(0, kWalk);
        })
        .on_main([](Self& self) {
            enemy_platform_step(self);
            show_pose(self);
        })
        .on_collision(T::TURNMARKERR,
                      [](Self& self, Self&) {
                          self.reverse_h();
                          self.set_timer(2, kFanDelay);
                      })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::BOSSFLOOR, [](Self& self, Self& floor) { land(self, floor); })
        .on_timer(2, fan)
        .on_timer(1, [](Self& self) { self.game().manoblueattack = 0; });
    define_fireball(world.types());
}

}  // namespace game
