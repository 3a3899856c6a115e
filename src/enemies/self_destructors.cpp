// The self-destructors: they stand 40 frames, then walk right; the frame
// player one comes level with one at its own size beside it, it blows itself
// up (KAMIKAZE an explosion above its feet, ARTICDUDE an ice burst). Both
// are big enemies; the ice cannon fires ARTICDUDE, which keeps the cannon's
// motion, bent down by the platform step, until its timer sets it walking.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kStand = 40;
constexpr double kPatrol = 6;

struct SelfDestructor {
    TypeId type;
    double walk;  // the speed its timer sets
    int left, right;
    double reach;  // the boxes' offsets, left and right
    TypeId burst;
    double burst_dy;
};
constexpr SelfDestructor kSelfDestructors[] = {
    {T::KAMIKAZE, 8, Spr::kamikazwalkL, Spr::kamikazwalkR, 60, T::EXPLODETOPLAYER, -20},
    {T::ARTICDUDE, 6, Spr::articheadL, Spr::articheadR, 100, T::ICETOPLAYER, 0},
};

}  // namespace

void define_self_destructors(eng::Types& types) {
    for (const SelfDestructor& s : kSelfDestructors) {
        eng::TypeBuilder def = types.define(s.type)
                                   .sprite(s.right)
                                   .mask(Spr::enemymaskman)
                                   .on_create([](Self& self) { self.set_timer(0, kStand); })
                                   .on_timer(0,
                                             [&s](Self& self) {
                                                 self.set_motion(0, s.walk);
                                                 show_sprite(self, s.right);
                                             })
                                   .on_main([&s](Self& self) {
                                       enemy_platform_step(self);
                                       sprite_by_heading(self, s.left, s.right);
                                   })
                                   .on_late([&s](Self& self) {
                                       if (!in_box(self, -s.reach, 0, T::PLAYERDUMMY) &&
                                           !in_box(self, s.reach, 0, T::PLAYERDUMMY))
                                           return;
                                       self.create(s.burst, 0, s.burst_dy);
                                       self.destroy();
                                   });
        patrol_turns(def, {.speed = kPatrol});
        // Nothing arms KAMIKAZE's timer 1; on a big enemy its handler
        // replaces the inherited one.
        if (s.type == T::KAMIKAZE) def.on_timer(1, [](Self& self) { self.destroy(); });
    }
}

}  // namespace game
