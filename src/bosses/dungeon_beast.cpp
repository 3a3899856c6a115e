// DUNGEONBOSS walks fast between the turn markers and on its looping timeline
// ACIDBALLS takes its attack poses and hurls green fireballs (GREENFIREBALL)
// from high above itself, which fall under heavy gravity and bounce along the
// ground; most of the players' weapons shoot them down for points.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

constexpr double kWalk = 14;
constexpr double kThrowHeight = 160;  // the fireball leaves this far above the beast
constexpr double kThrowSpeed = 10;
constexpr double kFireballGravity = 0.8;
constexpr double kShotDownScore = 100;

// ACIDBALLS: ten moments 30 frames apart, also across the loop's end (a loop
// is 300 frames).
constexpr double kMoment = 30;
constexpr double kFirst = 29;

// The weapons that shoot a fireball down; the weapon flies on.
constexpr TypeId kShootDown[] = {
    T::WM,      T::WMNODISAPPEAR,  T::WMSOUL,      T::WMBLUETHUNDER,
    T::WMSTARS, T::WMFIRE,         T::WMBLOODGORE, T::WMBONEDUST,
    T::WMICE,   T::WMDISAPPEAR,    T::WMWEB,       T::KZFIRER,
    T::KZFIREL, T::WMKINISESNBURN, T::WMBUBBLEUP,  T::PHOENIXPOWERthunder,
};

void hurl(Self& self, double dir) {
    launch(self, T::GREENFIREBALL, 0, -kThrowHeight, dir, kThrowSpeed);
}

// Moment 0 throws right whichever way it walks; every later throw first sets
// it walking left.
void add_moments(eng::TimelineInfo& tl) {
    tl.at(kFirst, [](Self& self) {
        show_sprite(self, Spr::vecerattackR);
        hurl(self, 0);
    });
    tl.at(kFirst + kMoment, [](Self& self) { show_sprite(self, Spr::vecerR); });
    for (int k = 2; k < 10; k += 2) {
        tl.at(kFirst + k * kMoment, [](Self& self) {
            self.set_motion(180, kWalk);
            show_sprite(self, Spr::vecerattackL);
            hurl(self, 180);
        });
        tl.at(kFirst + (k + 1) * kMoment, [](Self& self) { show_sprite(self, Spr::vecerL); });
    }
}

void define_fireball(eng::Types& types) {
    eng::TypeBuilder def =
        types.define(T::GREENFIREBALL)
            .parent(T::ENEMYWEAPONDUMMY)
            .sprite(Spr::greenfireball)
            .on_main([](Self& self) { self.set_gravity(kFireballGravity, 270); })
            .on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) { self.bounce(true); })
            .on_boundary([](Self& self) { self.destroy(); });
    for (const TypeId w : kShootDown)
        def.on_collision(w, [](Self& self, Self&) {
            self.add_score(kShotDownScore);
            self.create(T::EXPLODETOALL, 0, 0);
            self.destroy();
        });
}

}  // namespace

void define_dungeon_beast(eng::World& world) {
    add_moments(*world.catalog().timelines.get(Tl::ACIDBALLS));
    const BossProfile& profile = boss_profile(T::DUNGEONBOSS);
    define_boss(world.types(), profile)
        .sprite(Spr::vecerR)
        .mask(Spr::bossmasktall)
        .on_create([&profile](Self& self) {
            self.set_motion(0, kWalk);
            ready_boss(self, profile);
            self.set_timeline(Tl::ACIDBALLS, 0, true, true);
        })
        .on_main([](Self& self) { enemy_platform_step(self); })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.reverse_h(); })
        .on_collision(T::FLOORKIND128, [](Self& self, Self&) { reach_floor(self); });
    define_fireball(world.types());
}

}  // namespace game
