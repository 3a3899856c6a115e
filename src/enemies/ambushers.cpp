// The ambushers and the transformers' forms: the zombie that drops from its
// bush and lands as a charging zombie, the stiff corpse that rises as a
// creeper when a player comes near, the skinned man's attack, which bursts
// into blood, and the thief's rolling forms, which roll away from player one
// and break up at the first touch of a player. The walking skinned man and
// thief stand with the walkers.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kBushReach = 100;
constexpr double kBushDepth = 140;  // the boxes lie this far below the bush
constexpr double kDropGravity = 0.5;
constexpr double kWakeReach = 100;
constexpr double kAttackSpeed = 12;
constexpr double kRollSpeed = 12;

// The bush zombie: player one below it on its left lets it drop; on its right
// he holds it where it is. Both rustle the bush.
void watch_from_the_bush(Self& self) {
    if (in_box(self, kBushReach, kBushDepth, T::PLAYERDUMMY)) {
        self.gravity = 0;
        self.sound_play(Snd::DEADLILONE);
    } else if (in_box(self, -kBushReach, kBushDepth, T::PLAYERDUMMY)) {
        self.set_gravity(kDropGravity, 270);
        self.sound_play(Snd::DEADLILONE);
    }
}

void define_bush_zombie(eng::Types& types) {
    types.define(T::ZOMBYINBUSH)
        .sprite(Spr::zombyinbush)
        .mask(Spr::enemymaskman)
        .on_main(watch_from_the_bush)
        .on_collision(T::MAINFLOORSOLID,
                      [](Self& self, Self& ground) {
                          land(self, ground);
                          self.change(T::ZOMBYAMBUSH, true);
                      })
        .on_collision(T::MAINFLOORFLAT,
                      [](Self& self, Self&) { self.change(T::ZOMBYAMBUSH, true); });
}

// The stiff corpse wakes for either player about 100 pixels to a side; the
// rising shows its animation once and leaves a creeper.
void define_corpse(eng::Types& types) {
    types.define(T::CREEPSTIFF).sprite(Spr::creepstiff).on_late([](Self& self) {
        for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
            for (const double dx : {kWakeReach, -kWakeReach})
                if (in_box(self, dx, 0, anchor)) {
                    self.create(T::CREEPAPPEAR, 0, 0);
                    self.destroy();
                    return;
                }
    });
    types.define(T::CREEPAPPEAR)
        .sprite(Spr::creeprise)
        .mask(Spr::enemymaskman)
        .on_animation_end([](Self& self) {
            self.create(T::CREEPER, 0, 0);
            self.destroy();
        });
}

// The skinned man's attack, facing the way the walk went; a marker sends it
// off at 12, and it bursts at the end of its animation.
void define_skinned_attack(eng::Types& types) {
    for (const TypeId form : {T::SKINNEDATTACKR, T::SKINNEDATTACKL}) {
        eng::TypeBuilder def =
            types.define(form)
                .sprite(Spr::skinnedactionR)
                .mask(Spr::enemymaskman)
                .on_create([](Self& self) { self.set_motion(self.direction, 0); })
                .on_main([](Self& self) {
                    enemy_platform_step(self);
                    sprite_by_heading(self, Spr::skinnedactionL, Spr::skinnedactionR);
                })
                .on_animation_end(burst_into_blood);
        patrol_turns(def, {.speed = kAttackSpeed});
    }
}

// The thief's rolling forms roll in a straight line with the gravity the
// thief had, through markers and off floors; a wall turns them back.
void define_rolling_thief(eng::Types& types) {
    struct Roll {
        TypeId type;
        double direction;
        int sprite;
    };
    static constexpr Roll kRolls[] = {
        {T::THIEFMANROLLR, 0, Spr::thiefrollR},
        {T::THIEFMANROLLL, 180, Spr::thiefrollL},
    };
    for (const Roll& r : kRolls) {
        eng::TypeBuilder def =
            types.define(r.type)
                .sprite(r.sprite)
                .mask(Spr::enemymaskman)
                .on_create([&r](Self& self) { self.set_motion(r.direction, kRollSpeed); })
                .on_collision(T::WALLBLOCK, [](Self& self, Self&) { self.reverse_h(); });
        for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
            def.on_collision(anchor, [](Self& self, Self&) {
                self.create(T::BODYPARTS, 0, 0);
                self.destroy();
            });
    }
}

}  // namespace

void burst_into_blood(Self& self) {
    // The blood splatter has no picture of its own: the burst body must not
    // stay behind, standing or riding on, in the splatter's place.
    self.set_sprite(eng::kNoSprite);
    self.set_motion(0, 0);
    self.change(T::BLOODSPLATTERENEMY, true);
}

void define_ambushers(eng::Types& types) {
    define_bush_zombie(types);
    define_corpse(types);
    define_skinned_attack(types);
    define_rolling_thief(types);
}

}  // namespace game
