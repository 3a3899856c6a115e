// The enemy side of a touch: the contact harm rule and its forms, the stomp
// rule with its growl, the bounce contact, and the five stompable walkers
// that carry their own stomp (GARKU also counts the combo itself).
#include "enemies/contact.h"

#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "enemies/template.h"

namespace game {

using eng::Self;

namespace {

constexpr int kSmokeRed = kDeepRed;  // the stomp's smoke puff
const eng::ValueKey shootok{"shootok"};

// Whether some instance of player one stands still (vertical speed 0) with
// its y level with `self`'s.
bool level_and_still(const Self& self) {
    bool found = false;
    self.with_all(T::PLAYERDUMMY, [&](Self& p) {
        if (eng::approx_eq(p.vspeed, 0) && eng::approx_eq(p.y, self.y)) found = true;
    });
    return found;
}

struct FormRule {
    bool guarded;   // hide and jump are tested
    bool level;     // the level-and-still test is made
    bool reversed;  // ... and must fail
    int sound;      // or kNoSound
    bool carrier;   // a HURTS at the room's origin as well
};

FormRule rule_of(ContactForm form) {
    switch (form) {
        case ContactForm::Standard:
            return {true, true, false, Snd::HEEAHH, false};
        case ContactForm::Yelp:
            return {true, true, false, Snd::HEEYAH, false};
        case ContactForm::Groan:
            return {true, true, false, Snd::ZOMBIETWO, false};
        case ContactForm::Silent:
            return {true, true, false, eng::kNoSound, false};
        case ContactForm::Unguarded:
            return {false, true, false, Snd::HEEAHH, false};
        case ContactForm::Touch:
            return {false, false, false, Snd::HEEAHH, false};
        case ContactForm::Carrier:
            return {true, true, false, Snd::HEEAHH, true};
        case ContactForm::Reversed:
            return {true, true, true, Snd::ZOMBIETWO, false};
    }
    return {true, true, false, Snd::HEEAHH, false};
}

void smoke_puff(const Self& self) {
    self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Medium, kSmokeRed, true);
}

void spring_up(const Self& self, eng::TypeId anchor, double speed) {
    self.with_all(anchor, [speed](Self& p) { p.set_motion(90, speed); });
}

// GARKU counts the stomps on itself into the combo and pays nothing of its
// own for one: the blood splatter's 100 points are the stomp's worth.
void garku_touches_player_one(Self& self) {
    GameState& g = self.game();
    if (stomp_test(self, T::PLAYERDUMMY)) {
        if (g.enemygothit > 2) show_combo(self);
        self.sound_play(Snd::SQUISH);
        g.enemygothit += 1;
        spring_up(self, T::PLAYERDUMMY, kStompBounce);
        smoke_puff(self);
        self.create(T::BLOODSPLATTERENEMY, 0, 0);
        self.destroy();
        self.sound_play(Snd::HEEAHH);
    } else if (g.enemygothit < 3) {
        self.add_score(kStompPoints);
    } else {
        contact_harm(self, ContactForm::Reversed);
    }
    growl_step(self, Snd::ZOMBIEONE);
}

// Player two kills GARKU at any touch; only a touch from above counts.
void garku_touches_player_two(Self& self) {
    GameState& g = self.game();
    if (stomp_test(self, T::PLAYERDUMMYTWO)) g.enemygothit += 1;
    if (g.enemygothit > 2) show_combo(self);
    self.sound_play(Snd::SQUISH);
    spring_up(self, T::PLAYERDUMMYTWO, kStompBounce);
    smoke_puff(self);
    self.create(T::BLOODSPLATTERENEMY, 0, 0);
    if (g.enemygothit < 3) self.add_score(kStompPoints);
    self.destroy();
    if (self.dice(5)) self.sound_play(Snd::HEEAHH);
    growl_step(self, Snd::ZOMBIETWO);
}

using F = ContactForm;

// clang-format off
constexpr std::array<StompableWalker, 5> kWalkers = {{
//   type           dir  spd turn walls  right / left sprites              two    form        growl            again  shootok
    {T::BLACKBONE,  0,   4,  4,   true,  Spr::boneyR,     Spr::boneyL,     true,  F::Silent,   Snd::DEADLILONE, true,  false},
    {T::WRAPHEAD,   0,   6,  6,   true,  Spr::wrapheadR,  Spr::wrapheadL,  true,  F::Silent,   Snd::DEADLILONE, true,  false},
    {T::MRCRAWLY,   180, 4,  6,   false, Spr::torsodeadR, Spr::torsodeadL, true,  F::Groan,    Snd::ZOMBIEONE,  true,  true},
    {T::CREEPER,    0,   8,  6,   false, Spr::creeperR,   Spr::creeperL,   false, F::Standard, Snd::DEADLILONE, false, true},
    {T::GARKU,      180, 6,  12,  false, Spr::garkuR,     Spr::garkuL,     true,  F::Reversed, Snd::ZOMBIEONE,  true,  false},
}};
// clang-format on

void define_walker(eng::Types& types, const StompableWalker& w) {
    const eng::SpriteId first = eng::approx_eq(w.start_direction, 180) ? w.left : w.right;
    eng::TypeBuilder def = types.define(w.type)
                               .sprite(first)
                               .mask(Spr::enemymaskman)
                               .on_create([&w](Self& self) {
                                   self[growl] = 1;
                                   if (w.shootok) self[shootok] = 1;
                                   self.set_motion(w.start_direction, w.start_speed);
                               })
                               .on_main([&w](Self& self) {
                                   enemy_platform_step(self);
                                   sprite_by_heading(self, w.left, w.right);
                               });
    patrol_turns(def, {.speed = w.turn_speed, .walls = w.walls});
    // Nothing arms this timer; the handler only keeps the flag up.
    if (w.shootok) def.on_timer(0, [](Self& self) { self[shootok] = 1; });
    if (w.growls_again) def.on_timer(kGrowlTimer, growl_rest_over);
    if (w.type == T::GARKU) {
        def.on_collision(T::PLAYERDUMMY, [](Self& self, Self&) { garku_touches_player_one(self); });
        def.on_collision(T::PLAYERDUMMYTWO,
                         [](Self& self, Self&) { garku_touches_player_two(self); });
        return;
    }
    def.on_collision(T::PLAYERDUMMY, [&w](Self& self, Self&) {
        walker_touches_player_one(self, w.form, w.growl_sound);
    });
    if (w.player_two)
        def.on_collision(T::PLAYERDUMMYTWO, [&w](Self& self, Self&) {
            walker_touches_player_two(self, w.growl_sound);
        });
}

}  // namespace

bool contact_harm(Self& self, ContactForm form) {
    const FormRule r = rule_of(form);
    GameState& g = self.game();
    if (r.guarded && (g.hide != 0 || g.jump != 0)) return false;
    if (r.level && level_and_still(self) == r.reversed) return false;
    if (!eng::approx_eq(g.hurtme, 1) || !faces_a_side(g.direc)) return false;
    if (r.sound != eng::kNoSound) self.sound_play(r.sound);
    // The carrier comes before the contact's own damage, so that it stands
    // even when that damage empties health.
    if (r.carrier) self.create_at(T::HURTS, 0, 0);
    self.add_health(-kContactDamage);
    g.hurtme = 0;
    return true;
}

bool stomp_test(const Self& self, eng::TypeId anchor, double depth) {
    bool found = false;
    self.with_all(anchor, [&](Self& p) {
        if (p.vspeed > 0 && p.y < self.y + depth) found = true;
    });
    return found;
}

void stomp_walker(Self& self, eng::TypeId anchor, double bounce) {
    self.sound_play(Snd::SQUISH);
    spring_up(self, anchor, bounce);
    smoke_puff(self);
    self.create(T::BLOODSPLATTERENEMY, 0, 0);
    self.add_score(kStompPoints);
    self.destroy();
}

bool stomp_rule(Self& self, eng::TypeId anchor, double depth, double bounce) {
    if (!stomp_test(self, anchor, depth)) return false;
    stomp_walker(self, anchor, bounce);
    return true;
}

void growl_step(Self& self, eng::SoundId sound) {
    if (!eng::approx_eq(self[growl], 1)) return;
    self.sound_play(sound);
    self[growl] = 0;
    self.set_timer(kGrowlTimer, kGrowlRest);
}

void growl_rest_over(Self& self) {
    self[growl] = 1;
}

bool bounce_contact(Self& self, eng::TypeId anchor) {
    if (stomp_rule(self, anchor, kBounceContactDepth, kBounceContactBounce)) return true;
    const GameState& g = self.game();
    const double facing = anchor == T::PLAYERDUMMYTWO ? g.directwo : g.direc;
    bool still = false;
    self.with_all(anchor, [&](Self& p) {
        if (eng::approx_eq(p.vspeed, 0)) still = true;
    });
    if (!still || !faces_a_side(facing)) return false;
    smoke_puff(self);
    self.with_all(anchor, [](Self& p) { p.bounce(false); });
    self.add_health(-kContactDamage);
    return false;
}

void walker_touches_player_one(Self& self, ContactForm form, eng::SoundId growl_sound) {
    if (!stomp_rule(self, T::PLAYERDUMMY)) contact_harm(self, form);
    growl_step(self, growl_sound);
}

void walker_touches_player_two(Self& self, eng::SoundId growl_sound) {
    stomp_rule(self, T::PLAYERDUMMYTWO);
    growl_step(self, growl_sound);
}

std::span<const StompableWalker> stompable_walkers() {
    return kWalkers;
}

void define_stompable_walkers(eng::Types& types) {
    for (const StompableWalker& w : kWalkers) define_walker(types, w);
}

}  // namespace game
