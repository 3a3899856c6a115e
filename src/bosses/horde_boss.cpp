// HORDEBOSS rides its path to and fro and, on its looping timeline, throws
// its minions (NECROKILLPLAYER) the way it walks. A minion flies in an arc,
// slides along the ground, hurts player one once, bursts after a while and
// dies under a stomp; near player one, unless it slides left, it turns into a
// harmless puff (MINIONPUFF).
#include <array>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr double kPathSpeed = 8;
constexpr double kLastStartPosition = 180;  // the timeline starts at 0..180

// The path, from where the boss stands: a walk left, up onto a ledge 128
// pixels high, along it, down again and on to the far end; back the same way.
// Its level stretches are where it throws.
const std::vector<eng::PathPoint> kHordePath = {
    {0, 0}, {-400, 0}, {-480, -128}, {-720, -128}, {-800, 0}, {-1000, 0},
};

// NECROTHROWONE: five throws 36 frames apart; a loop lasts 181 frames. Speeds
// when walking right (toward 35 degrees) and left (toward 145).
struct Throw {
    double position, right, left;
};
constexpr std::array<Throw, 5> kThrows = {{
    {36, 20, 16},
    {72, 18, 16},
    {108, 16, 20},
    {144, 20, 16},
    {180, 20, 20},
}};

// The minion.
inline const eng::ValueKey minion_hurt{"hurt"};

constexpr double kMinionGravity = 0.5;
constexpr double kMinionMaxFall = 20;
constexpr double kMinionFuse = 80;       // frames to its burst
constexpr double kMinionLateFuse = 180;  // re-armed by its hurting contact
constexpr double kMinionReach = 40;      // near player one: turns into the puff
constexpr double kMinionStompDepth = 8;
constexpr double kMinionDamage = 10;
constexpr double kStompBounce = 4;

bool heading(const Self& self, double dir) {
    return eng::approx_eq(self.direction, dir);
}

void throw_minions(Self& owner, const Throw& t) {
    double dir = 0, speed = 0;
    if (heading(owner, 0)) {
        dir = 35;
        speed = t.right;
    } else if (heading(owner, 180)) {
        dir = 145;
        speed = t.left;
    } else {
        return;
    }
    owner.with_all(T::HORDEBOSS, [dir, speed](Self& boss) {
        boss.create(T::NECROKILLPLAYER, 0, 0).set_motion(dir, speed);
    });
}

void define_minion(eng::Types& types) {
    auto trail = [](Self& self) {
        self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Small, kViolet);
    };
    types.define(T::NECROKILLPLAYER)
        .sprite(Spr::HordeLittleL)
        .on_create([trail](Self& self) {
            trail(self);
            self.gravity_direction = 270;
            self.set_timer(0, kMinionFuse);
            self.sound_play(Snd::EXPLOSIVES);
        })
        .on_main([trail](Self& self) {
            trail(self);
            self.gravity =
                self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : kMinionGravity;
            if (self.vspeed > kMinionMaxFall) self.vspeed = kMinionMaxFall;
            sprite_by_heading(self, Spr::HordeLittleL, Spr::HordeLittleR);
            if (!heading(self, 180) &&
                (self.place_meeting(self.x - kMinionReach, self.y, T::PLAYERDUMMY) ||
                 self.place_meeting(self.x + kMinionReach, self.y, T::PLAYERDUMMY)))
                self.change(T::MINIONPUFF, true);
        })
        .on_timer(0,
                  [](Self& self) {
                      self.create(T::PURPLEXPLOTOPLAYER, 0, 0);
                      self.destroy();
                  })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self& player) {
                          self.reverse_h();
                          if (player.vspeed > 0 && player.y < self.y + kMinionStompDepth) {
                              self.sound_play(Snd::SQUISH);
                              self.destroy();
                              player.set_motion(90, kStompBounce);
                          } else if (eng::approx_eq(self[minion_hurt], 0)) {
                              self.add_health(-kMinionDamage);
                              self[minion_hurt] = 1;
                              self.set_timer(0, kMinionLateFuse);
                          }
                      })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::DESERTBREAK,
                      [](Self& self, Self& floor) {
                          if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
                              self.vspeed = 0;
                              self.y = floor.y;
                          }
                      })
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self& ground) { land(self, ground); })
        .on_leave_room([](Self& self) { self.destroy(); });

    // What a minion turns into near player one: a purple puff that carries on
    // with the minion's motion and is gone when its animation has run once.
    types.define(T::MINIONPUFF).sprite(Spr::purpleexplosion).on_animation_end([](Self& self) {
        self.destroy();
    });
}

}  // namespace

void define_horde_boss(eng::World& world) {
    eng::Catalog& c = world.catalog();
    c.paths.add(Pth::hordepath, eng::PathInfo{"hordepath", kHordePath, false});
    eng::TimelineInfo& tl = *c.timelines.get(Tl::NECROTHROWONE);
    for (const Throw& t : kThrows) tl.at(t.position, [t](Self& self) { throw_minions(self, t); });

    const BossProfile& profile = boss_profile(T::HORDEBOSS);
    define_boss(world.types(), profile)
        .sprite(Spr::HordeWalkL)
        .on_create([&profile](Self& self) {
            self.with_all(T::HORDEBOSS, [](Self& boss) {
                boss.path_start(Pth::hordepath, kPathSpeed, eng::PathEnd::Reverse, true);
            });
            self.with_all(T::HORDEBOSS, [](Self& boss) {
                boss.set_timeline(Tl::NECROTHROWONE, boss.irandom(kLastStartPosition), true, true);
            });
            ready_boss(self, profile);
        })
        .on_main([](Self& self) {
            enemy_platform_step(self);
            sprite_by_heading(self, Spr::HordeWalkL, Spr::HordeWalkR);
        })
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self& ground) { land(self, ground); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); });
    define_minion(world.types());
}

}  // namespace game
