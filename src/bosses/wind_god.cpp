// WINDGODBOSS glides toward nine points of its room in turn on its looping
// timeline WINDGODWINDS, and at the start of every glide releases a shot
// aimed at player one: a whirlwind (GODTWISTER) that lifts and hurts, an oil
// barrel (GODOILBARREL) that blows up on player one, or a snake swarm
// (GODSNAKES). Its dead queue leaves its cloak where it died.
#include <cmath>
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

constexpr double kGlideSpeed = 16;
constexpr double kShotSpeed = 10;
constexpr double kLift = 2;  // added upward to the motion of the player it catches
constexpr double kTwisterHarm = 10;
constexpr double kTwisterAlpha = 0.5;

struct Glide {
    int pose;
    eng::TypeId shot;
    double x, y;  // the target, in room coordinates
};
const Glide kGlides[] = {
    {Spr::windgodattackR, T::GODTWISTER, 120, 202},
    {Spr::windgodattackR, T::GODOILBARREL, 1160, 202},
    {Spr::windgodattackL, T::GODSNAKES, 410, 352},
    {Spr::windgodattackR, T::GODOILBARREL, 880, 352},
    {Spr::windgodattackL, T::GODTWISTER, 640, 442},
    {Spr::windgodattackR, T::GODSNAKES, 880, 692},
    {Spr::windgodattackL, T::GODTWISTER, 640, 782},
    {Spr::windgodattackR, T::GODOILBARREL, 1160, 882},
    {Spr::windgodattackL, T::GODSNAKES, 120, 882},
};

void glide(Self& self, const Glide& g) {
    show_sprite(self, g.pose);
    self.create(g.shot, 0, 0);
    self.move_towards_point(g.x, g.y, kGlideSpeed);
}

// Each moment comes when the glide before it has covered its distance at 16
// (rounded up to a whole frame), from the last target to the first across the
// loop's end; a closing empty entry, one frame before the loop goes back to
// 0, gives the loop that last stretch.
void add_glides(eng::TimelineInfo& tl) {
    constexpr size_t n = std::size(kGlides);
    double at = 0;
    for (size_t k = 0; k < n; ++k) {
        const Glide& g = kGlides[k];
        tl.at(at, [&g](Self& self) { glide(self, g); });
        const Glide& from = kGlides[(k + n - 1) % n];
        at += std::ceil(std::hypot(g.x - from.x, g.y - from.y) / kGlideSpeed);
    }
    tl.at(at - 1, [](Self&) {});
}

// A shot sets off toward player one at its creation and flies straight on;
// without player one it stays where it was made.
void aim(Self& self) {
    self.with_first(T::PLAYERDUMMY,
                    [&self](Self& p) { self.move_towards_point(p.x, p.y, kShotSpeed); });
}

void lift(Self& player) {
    player.add_motion(90, kLift);
}

void define_shots(eng::Types& types) {
    const auto gone = [](Self& self) { self.destroy(); };
    types.define(T::GODTWISTER)
        .parent(T::ENEMYWEAPONDUMMY)
        .sprite(Spr::godtwisterwind)
        .on_create([](Self& self) {
            self.image_blend = kWhite;
            self.image_alpha = kTwisterAlpha;
            aim(self);
        })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self& player) {
                          self.destroy();
                          lift(player);
                          self.add_health(-kTwisterHarm);
                      })
        .on_collision(T::PLAYERDUMMYTWO,
                      [](Self& self, Self& player) {
                          self.destroy();
                          lift(player);
                      })
        .on_leave_room(gone);
    types.define(T::GODOILBARREL)
        .parent(T::ENEMYWEAPONDUMMY)
        .sprite(Spr::godoilbarrel)
        .on_create(aim)
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self&) {
                          self.create(T::EXPLODETOPLAYER, 0, 0);
                          self.destroy();
                      })
        .on_leave_room(gone);
    // The swarm keeps its picture at exactly 45 and 270 degrees.
    types.define(T::GODSNAKES)
        .parent(T::ENEMYWEAPONDUMMY)
        .sprite(Spr::snakesR)
        .on_create(aim)
        .on_main([](Self& self) {
            const double dir = self.direction;
            if (dir > 45 && dir < 270)
                self.set_sprite(Spr::snakesL);
            else if (dir < 45 || dir > 270)
                self.set_sprite(Spr::snakesR);
        })
        .on_leave_room(gone);
    // Made in the death sequence while the wind god still stands: its cloak
    // falls where it is.
    types.define(T::WINDGODDEADQUEU).on_create([](Self& self) {
        self.with_all(T::WINDGODBOSS,
                      [&self](Self& god) { self.create_at(T::WINDGODCLOAK, god.x, god.y); });
    });
}

}  // namespace

void define_wind_god(eng::World& world) {
    add_glides(*world.catalog().timelines.get(Tl::WINDGODWINDS));
    const BossProfile& profile = boss_profile(T::WINDGODBOSS);
    define_boss(world.types(), profile)
        .sprite(Spr::windgodattackR)
        .mask(Spr::bossmaskwide)
        .on_create([&profile](Self& self) {
            ready_boss(self, profile);
            self.set_timeline(Tl::WINDGODWINDS, 0, true, true);
        })
        .on_main([](Self& self) { enemy_platform_step(self); })
        .on_collision(T::BOSSFLOOR, [](Self& self, Self& floor) { land(self, floor); });
    define_shots(world.types());
}

}  // namespace game
