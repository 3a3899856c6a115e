// The smaller stage pieces and the timelines that drop things from above:
// acid drippers and their drops, the desert floor piece, the electric fence,
// castle globes, swinging vines, rising rubble, and the bonus, acid, rubble,
// explosion and dragon timelines.
#include <cmath>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

const eng::ValueKey temp{"temp"};

constexpr double kDripDepth = 8;  // a fall onto a drip above its y + 8 squishes it
constexpr double kDripHarm = 10;
constexpr double kSquishBounce = 4;
constexpr double kDripFall = 20;
constexpr double kFenceIdle = 88;
constexpr double kVineSwing = 75;  // degrees either way
constexpr double kVineStep = 0.02;
constexpr double kDropSpeed = 16;  // the bonus drops' fall
constexpr double kDragonSpeed = 12;

// The drip rule of the dripper and its drops: a fall onto it from above
// squishes it; any other touch costs 10.
void drip_contact(eng::TypeBuilder def, bool spent_on_harm) {
    def.on_collision(T::PLAYERDUMMY, [spent_on_harm](Self& self, Self& player) {
        if (player.vspeed > 0 && player.y < self.y + kDripDepth) {
            self.sound_play(Snd::SQUISH);
            self.destroy();
            player.set_motion(90, kSquishBounce);
            return;
        }
        self.add_health(-kDripHarm);
        if (spent_on_harm) self.destroy();
    });
    def.on_collision(T::FLOORKIND96, [](Self& self, Self&) {
        self.sound_play(Snd::FIRESOUND);
        self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Small, kBloodRed,
                    false);
        self.destroy();
    });
    def.on_leave_room([](Self& self) { self.destroy(); });
}

void define_drips(eng::Types& types) {
    eng::TypeBuilder dripper =
        types.define(T::ACIDICDRIPER).sprite(Spr::aciddripper).on_create([](Self& self) {
            self.set_timeline(Tl::DRIPPRACID, 0, true, true);
        });
    drip_contact(dripper, false);
    // A drop waits 0 to 100 frames, then falls; any main floor it meets
    // ends it in a splash, also while it waits.
    eng::TypeBuilder drop = types.define(T::ACIDDRIP)
                                .sprite(Spr::aciddrop)
                                .on_create([](Self& self) { self.set_timer(0, self.irandom(100)); })
                                .on_timer(0, [](Self& self) { self.set_motion(270, kDripFall); });
    for (const TypeId floor : {T::MAINFLOORSOLID, T::MAINFLOORFLAT})
        drop.on_collision(floor, [](Self& self, Self&) {
            self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Small,
                        kOlive, true);
            self.destroy();
        });
    drip_contact(drop, true);
}

void define_pieces(eng::Types& types) {
    types.define(T::DESERTBREAK).sprite(Spr::desertbreak).on_leave_room([](Self& self) {
        self.destroy();
    });
    // The fence idles 88 frames, sparks once and leaves a spark that burns.
    types.define(T::BATFENCE1)
        .sprite(Spr::batfence)
        .on_create([](Self& self) { self.set_timer(0, kFenceIdle); })
        .on_timer(0, [](Self& self) { self.change(T::BATFENCEANIM, true); });
    types.define(T::BATFENCEANIM).sprite(Spr::batfencespark).on_animation_end([](Self& self) {
        self.change(T::BATFENCE1, true);
        self.create(T::ELECTRIC, 0, 0);
    });
    types.define(T::ELECTRIC)
        .parent(T::HAZARDDUMMY)
        .sprite(Spr::electricspark)
        .on_animation_end([](Self& self) { self.destroy(); });
    types.define(T::CASTGLOBER).on_create([](Self& self) {
        self.set_sprite(Spr::castglobe);
        self.image_index = self.irandom(21);
        self.image_speed = 1;
    });
    // A vine swings through 75 degrees either way; the fighters climb it as
    // they climb every climbable.
    types.define(T::VINE)
        .parent(T::CLIMBABLE)
        .sprite(Spr::vinerope)
        .on_create([](Self& self) { self[temp] = self.random(90); })
        .on_main([](Self& self) {
            self[temp] += kVineStep;
            self.image_angle = kVineSwing * std::sin(self[temp].get());
        });
    // Rubble rises, wraps from the top back to the bottom, and crumbles at
    // player one's touch without harm.
    for (const auto& [rubble, sprite] :
         {std::pair{T::ARUBBLE, Spr::rubblestonea}, std::pair{T::BRUBBLE, Spr::rubblestoneb},
          std::pair{T::CRUBBLE, Spr::rubblestonec}})
        types.define(rubble)
            .sprite(sprite)
            .on_create([](Self& self) { self.set_motion(90, self.irandom_range(16, 20)); })
            .on_collision(T::PLAYERDUMMY,
                          [](Self& self, Self&) {
                              self.destroy();
                              self.effect(eng::EffectKind::Smoke, self.x, self.y,
                                          eng::EffectSize::Medium, kDarkPurple, true);
                              self.sound_play(Snd::EMBERS);
                          })
            .on_leave_room([](Self& self) { self.wrap(false, true); });
    types.define(T::DARKDRAGONCREATE).on_create([](Self& self) {
        self.set_timeline(Tl::DARKDRAGONCREATOR, 0, true, true);
    });
}

// A pickup dropped from the top of the room, or nothing.
bool drop_bonus(const Self& self) {
    TypeId t = eng::kNoType;
    if (self.dice(2))
        t = T::COINONE;
    else if (self.dice(100))
        t = T::LIFEORB;
    else if (self.dice(150))
        t = T::CONTINUETOKEN;
    if (t == eng::kNoType) return false;
    self.create_at(t, self.random(640), 0).set_motion(270, kDropSpeed);
    return true;
}

void define_timelines(eng::Catalog& c) {
    eng::TimelineInfo& bonus = *c.timelines.get(Tl::BONUSDROPPINGS);
    for (int m = 0; m < 5; ++m)
        bonus.at(m * 30, [last = m == 4](Self& self) {
            if (!drop_bonus(self) && last) self.set_timeline_position(0);
        });

    eng::TimelineInfo& acid = *c.timelines.get(Tl::DRIPPRACID);
    for (const double at : {0, 40, 80})
        acid.at(at, [](Self& self) { self.create(T::ACIDDRIP, 0, 0); });

    eng::TimelineInfo& rubble = *c.timelines.get(Tl::RUBBLEFALL);
    for (const double at : {0, 50, 100})
        rubble.at(at, [](Self& self) {
            for (const TypeId t : {T::ARUBBLE, T::BRUBBLE, T::CRUBBLE})
                self.create_at(t, self.irandom_range(40, 1240), 0);
        });

    eng::TimelineInfo& blasts = *c.timelines.get(Tl::EXPLOSIONS);
    for (const double at : {0, 10, 20, 30})
        blasts.at(at, [](Self& self) {
            self.sound_play(Snd::EXPLOSIVES);
            self.effect(eng::EffectKind::Explosion, self.x, self.y, eng::EffectSize::Medium,
                        kViolet, true);
        });
    blasts.at(60, [](Self& self) { self.room_goto("DEATH"); });

    // A dragon at player one's height somewhere along the plains, flying
    // left; with player one gone there is nobody to aim at and none comes.
    eng::TimelineInfo& dragons = *c.timelines.get(Tl::DARKDRAGONCREATOR);
    for (const double at : {0, 60, 120, 180})
        dragons.at(at, [](Self& self) {
            self.with_first(T::PLAYERDUMMY, [&self](Self& one) {
                self.create_at(T::DRAGONLEFT, self.irandom_range(0, 20000),
                               self.irandom_range(one.y - 100, one.y - 20))
                    .set_motion(180, kDragonSpeed);
            });
        });
}

}  // namespace

void define_dressing(eng::World& world) {
    define_drips(world.types());
    define_pieces(world.types());
    define_timelines(world.catalog());
}

}  // namespace game
