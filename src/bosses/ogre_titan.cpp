// OGRETITAN walks its floor between the turn markers (left at 8 from its
// place, then 6 on every later stretch), hurts player one by contact with a
// hurt carrier's flash on top, and on its looping timeline FOLLOWBLAST re-aims
// every blue fireball in the room at player one. It makes no shots itself.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/bosses.h"
#include "bosses/template.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr double kFirstWalk = 8;  // from its place to the first marker
constexpr double kPatrol = 6;     // every later stretch
constexpr double kSteerSpeed = 10;

// FOLLOWBLAST: six re-aims 15 frames apart; a loop lasts 90 frames, so the
// step from the last back to the first is 15 frames too.
constexpr double kSteerMoments[] = {14, 29, 44, 59, 74, 89};

void steer_fireballs(Self& self) {
    self.with_first(T::PLAYERDUMMY, [&self](Self& player) {
        const double px = player.x, py = player.y;
        self.with_all(T::BLUEFIREBALL,
                      [px, py](Self& ball) { ball.move_towards_point(px, py, kSteerSpeed); });
    });
}

}  // namespace

void define_ogre_titan(eng::World& world) {
    eng::TimelineInfo& tl = *world.catalog().timelines.get(Tl::FOLLOWBLAST);
    for (const double at : kSteerMoments) tl.at(at, steer_fireballs);

    const BossProfile& profile = boss_profile(T::OGRETITAN);
    define_boss(world.types(), profile)
        .sprite(Spr::titanL)
        .on_create([&profile](Self& self) {
            self.set_timeline(Tl::FOLLOWBLAST, 0, true, true);
            ready_boss(self, profile);
            self.set_motion(180, kFirstWalk);
        })
        .on_main([](Self& self) {
            enemy_platform_step(self);
            sprite_by_heading(self, Spr::titanL, Spr::titanR);
        })
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.set_motion(0, kPatrol); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.set_motion(180, kPatrol); });
}

}  // namespace game
