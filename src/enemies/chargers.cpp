// The chargers, lungers and the hopper: walkers that change their own motion
// when player one comes level beside them. The chargers run at him from 200
// px (the pumpkin once in its life, on gravity of its own, with a bounce
// contact); the lungers turn on him at 40 px; the hopper leaps at him.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::kNoSound;
using eng::Self;
using eng::TypeId;

const eng::ValueKey shootok{"shootok"};
const eng::ValueKey scream{"scream"};

constexpr TypeId kPlayer = T::PLAYERDUMMY;
constexpr double kChargeReach = 200;
constexpr double kRest = 100;  // a spent charger's timer 0
constexpr double kChargeAnimation = 1.6;

// --- the chargers -----------------------------------------------------------

// What a charger's timer 0 does.
enum class Ready {
    Always,    // no ready flag: it charges in every frame it sees player one
    Rests,     // `shootok` back to 1
    Rushes,    // on at 12 in its current direction, `shootok` back to 1
    TurnsBack  // heads left at 6; `shootok` stays 0
};

struct Charger {
    TypeId type;
    double start_direction, start_speed;
    double patrol;
    int left, right;                // the sprites of the main update, or -1
    int marker_left, marker_right;  // set at the markers, or -1
    bool always_looks;              // looks in every frame, whatever its heading
    double charge;                  // the charge's speed
    Ready ready;
    int creation_sound;  // or kNoSound
    bool own_gravity;    // the pumpkin's floors and bounce contact
};

constexpr int kNone = -1;
constexpr double kRushSpeed = 12;
constexpr double kTurnBackSpeed = 6;
constexpr double kPumpkinGravity = 0.5;
constexpr double kPumpkinFall = 20;

// clang-format off
constexpr Charger kChargers[] = {
//   type                 start    patrol main-update sprites left / right            marker sprites left / right  always charge ready          sound              gravity
    {T::HEADLESSMONSTER,  0,   4,  4,  Spr::headlessL,       Spr::headlessR,       kNone,      kNone,       false, 6,  Ready::Always,    kNoSound,          false},
    {T::ZOMBYAMBUSH,      180, 4,  4,  Spr::zombyL,          Spr::zombieR,         kNone,      kNone,       false, 6,  Ready::Rests,     Snd::GHASTLYLAUGH, false},
    {T::RUNE,             0,   6,  6,  kNone,                kNone,                Spr::runeL, Spr::runeR,  true,  9,  Ready::Rushes,    kNoSound,          false},
    {T::PUMPKINDEMONIO,   0,   6,  6,  Spr::pumpkindemonioL, Spr::pumpkindemonioR, kNone,      kNone,       false, 16, Ready::TurnsBack, kNoSound,          true},
};
// clang-format on

// A charge toward the side player one was seen at. Without a ready flag the
// charger also shows that side's sprite at a faster animation.
void charge(Self& self, const Charger& c, double direction) {
    self.set_motion(direction, c.charge);
    if (c.ready == Ready::Always) {
        show_sprite(self, direction == 0 ? c.right : c.left);
        self.image_speed = kChargeAnimation;
        return;
    }
    self[shootok] = 0;
    self.set_timer(0, kRest);
}

void charger_main(Self& self, const Charger& c) {
    if (c.own_gravity) {
        const bool grounded = self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID);
        const double gravity = grounded ? 0 : kPumpkinGravity;
        self.set_gravity(gravity, 270);
        // The cap leaves room for this frame's gravity, so that no frame's
        // fall passes 20 px.
        if (self.vspeed > kPumpkinFall - gravity) self.vspeed = kPumpkinFall - gravity;
    } else {
        enemy_platform_step(self);
    }
    if (!c.always_looks) {
        if (eng::approx_eq(self.direction, 180)) show_sprite(self, c.left);
        if (eng::approx_eq(self.direction, 0)) {
            show_sprite(self, c.right);
            return;
        }
    }
    // The right box is tested only when player one is not in the left one,
    // whether or not the charger is ready.
    const bool ready = c.ready == Ready::Always || eng::approx_eq(self[shootok], 1);
    if (in_box(self, -kChargeReach, 0, kPlayer)) {
        if (ready) charge(self, c, 180);
    } else if (in_box(self, kChargeReach, 0, kPlayer)) {
        if (ready) charge(self, c, 0);
    }
}

void define_charger(eng::Types& types, const Charger& c) {
    const int first =
        c.right != kNone ? (c.start_direction == 180 ? c.left : c.right) : c.marker_right;
    eng::TypeBuilder def = types.define(c.type)
                               .sprite(first)
                               .mask(Spr::enemymaskman)
                               .on_create([&c](Self& self) {
                                   if (c.ready != Ready::Always) self[shootok] = 1;
                                   self.set_motion(c.start_direction, c.start_speed);
                                   if (c.creation_sound != kNoSound)
                                       self.sound_play(c.creation_sound);
                               })
                               .on_main([&c](Self& self) { charger_main(self, c); });
    patrol_turns(def,
                 {.speed = c.patrol, .right_sprite = c.marker_right, .left_sprite = c.marker_left});
    switch (c.ready) {
        case Ready::Always:
            break;
        case Ready::Rests:
            def.on_timer(0, [](Self& self) { self[shootok] = 1; });
            break;
        case Ready::Rushes:
            def.on_timer(0, [](Self& self) {
                self.set_motion(self.direction, kRushSpeed);
                self[shootok] = 1;
            });
            break;
        case Ready::TurnsBack:
            def.on_timer(0, [](Self& self) { self.set_motion(180, kTurnBackSpeed); });
            break;
    }
    if (!c.own_gravity) return;
    def.on_collision(T::MAINFLOORFLAT, [](Self& self, Self& floor) {
        if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
            self.vspeed = 0;
            self.y = floor.y;
        }
    });
    for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
        def.on_collision(anchor, [anchor](Self& self, Self&) { bounce_contact(self, anchor); });
}

// --- the lungers ------------------------------------------------------------

constexpr double kLungeReach = 40;
constexpr double kLungeGravity = 0.5;
constexpr double kScreamFirst = 40, kScreamAgain = 16;

struct Lunger {
    TypeId type;
    double start_direction, speed;  // the walk; the markers set the same speed
    int walk_left, walk_right;
    int lunge_left, lunge_right;  // the lunge's sprites
    double lunge_speed;
    bool jumps;          // a lunge sets gravity 0.5 (the platform step takes it back)
    bool puffs;          // a lunge makes a white smoke puff
    bool walls;          // reverses on WALLBLOCK
    bool leaves;         // destroyed on leaving the room
    bool screams_first;  // `scream` is 1 from the creation
};

// clang-format off
constexpr Lunger kLungers[] = {
//   type                 start  walk left / right                                 lunge left / right                                 speed jumps  puffs  walls  leaves screams
    {T::PHANTOMHORSEjump, 180, 6, Spr::PhantomHorseWalkL, Spr::PhantomHorseWalkR, Spr::PhantomHorseJumpL, Spr::PhantomHorseJumpR, 6,  true,  false, true,  true,  true},
    {T::POLARBEAR,        0,   6, Spr::smkwbearL,         Spr::smkwbearR,         Spr::smkwbearL,         Spr::smkwbearR,         8,  false, true,  false, false, false},
};
// clang-format on

void lunge(Self& self, const Lunger& l, double direction) {
    show_sprite(self, direction == 0 ? l.lunge_right : l.lunge_left);
    if (l.puffs)
        self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Medium, kWhite, true);
    self.set_motion(direction, l.lunge_speed);
    if (l.jumps) self.set_gravity(kLungeGravity, 270);
    if (eng::approx_eq(self[scream], 1)) {
        self[scream] = 0;
        self.set_timer(0, kScreamAgain);
    }
}

void define_lunger(eng::Types& types, const Lunger& l) {
    const int first = l.start_direction == 180 ? l.walk_left : l.walk_right;
    const int mask = l.type == T::POLARBEAR ? Spr::enemymasklarge : Spr::enemymaskman;
    eng::TypeBuilder def = types.define(l.type)
                               .sprite(first)
                               .mask(mask)
                               .on_create([&l](Self& self) {
                                   self.set_motion(l.start_direction, l.speed);
                                   if (l.screams_first) self[scream] = 1;
                                   self.set_timer(0, kScreamFirst);
                               })
                               .on_main([&l](Self& self) {
                                   enemy_platform_step(self);
                                   if (eng::approx_eq(self.direction, 0))
                                       show_sprite(self, l.walk_right);
                                   if (eng::approx_eq(self.direction, 180)) {
                                       show_sprite(self, l.walk_left);
                                       return;
                                   }
                                   if (in_box(self, -kLungeReach, 0, kPlayer))
                                       lunge(self, l, 180);
                                   else if (in_box(self, kLungeReach, 0, kPlayer))
                                       lunge(self, l, 0);
                               })
                               .on_timer(0, [](Self& self) { self[scream] = 1; });
    patrol_turns(def, {.speed = l.speed, .walls = l.walls});
    if (l.leaves) def.on_leave_room([](Self& self) { self.destroy(); });
}

// --- the hopper -------------------------------------------------------------

constexpr double kHopReach = 40;
constexpr double kHopSpeed = 4;
constexpr double kHopperWalk = 6;
constexpr double kHopperWait = 40;

// DEMONIOTWO stands until player one comes beside it and hops at him; every
// frame it is not heading exactly left keeps its timer 0 from running out.
// Once the timer fires it walks right for good.
void define_hopper(eng::Types& types) {
    eng::TypeBuilder def = types.define(T::DEMONIOTWO)
                               .sprite(Spr::demoniobR)
                               .mask(Spr::enemymaskman)
                               .on_create([](Self& self) {
                                   self[shootok] = 1;
                                   self.set_timer(0, kHopperWait);
                               })
                               .on_main([](Self& self) {
                                   enemy_platform_step(self);
                                   if (eng::approx_eq(self.direction, 0))
                                       show_sprite(self, Spr::demoniobR);
                                   if (eng::approx_eq(self.direction, 180)) {
                                       show_sprite(self, Spr::demoniobL);
                                       return;
                                   }
                                   if (!eng::approx_eq(self[shootok], 1)) return;
                                   self.set_timer(0, kRest);
                                   if (in_box(self, -kHopReach, 0, kPlayer))
                                       self.set_motion(135, kHopSpeed);
                                   if (in_box(self, kHopReach, 0, kPlayer))
                                       self.set_motion(45, kHopSpeed);
                               })
                               .on_timer(0, [](Self& self) {
                                   self[shootok] = 0;
                                   self.set_motion(0, kHopperWalk);
                                   show_sprite(self, Spr::demoniobR);
                               });
    patrol_turns(def, {.speed = kHopperWalk});
}

}  // namespace

void define_chargers(eng::Types& types) {
    for (const Charger& c : kChargers) define_charger(types, c);
    for (const Lunger& l : kLungers) define_lunger(types, l);
    define_hopper(types);
}

}  // namespace game
