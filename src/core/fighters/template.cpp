/*
 * Builds a playable fighter from a profile: the handlers registered here run one shared set of
 * rules, with the profile's numbers, sprites and hooks filling in the differences. Each main
 * update applies the glow, the fall, the floors and the water before the control scheme that
 * keyjoy selects, so movement and sprites come last. Shots and super powers are gated by flags in
 * GameState that they lower themselves and that timers raise again. The keyboard rules and several
 * contact rules are free functions that do not depend on the fighter class.
 */
#include "core/fighters/template.h"

#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/timer_slots.h"
#include "engine/input.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

constexpr int kKeyA = 'A', kKeyD = 'D', kKeyW = 'W', kKeyS = 'S';
constexpr int kKeyJump = 'J', kKeyShot = 'K', kKeySuper = 'L';
constexpr int kJoyJump = 1, kJoyShot = 2, kJoySuper = 3;

// A role without a sprite (kNoSprite) leaves the sprite as it is.
void show(const Self& self, eng::SpriteId s) {
    if (s != eng::kNoSprite) self.set_sprite(s);
}
// An aim up or down (direc 2 or -2) matches neither side, so the sprite stays as it is.
void sprite_of_facing(const Self& self, double direc, eng::SpriteId r, eng::SpriteId l) {
    if (is(direc, 1)) show(self, r);
    if (is(direc, -1)) show(self, l);
}

// One constant instance serves all the handlers of a type. It holds rules only; what changes in
// play lives in GameState and in the object passed as self.
class Fighter {
   public:
    explicit Fighter(const FighterProfile& p) : p_(p) {}

    // The profile's hook runs first, so ready_fighter overwrites whatever the hook set in the same
    // fields.
    void create(Self& self) const {
        if (p_.at_creation) p_.at_creation(self);
        ready_fighter(self, p_.super_uses);
    }

    void main_update(Self& self) const {
        GameState& g = self.game();
        const BodyNumbers& b = p_.body;
        if (p_.hand_glow) show_facing_glow(self, *p_.hand_glow, g.direc);
        ultra_or_low_health(self, g);
        gravity_by(self, b, T::MOVINGFLOOR);
        // The halving is tested twice, against the profile's floor here and against MOVINGFLOOR
        // after the first ride. A profile that names MOVINGFLOOR tests the same floor both times.
        halve_fast_fall(self, b, p_.first_halving_floor);
        ride(self, b, T::RIVERMOVINGFLOOR);
        halve_fast_fall(self, b, T::MOVINGFLOOR);
        ride(self, b, T::MOVINGFLOOR);
        // Clearing inwater once the water rule no longer holds lets splash_into_water splash at
        // the next entry.
        if (!water_rule(self, b, !is(g.hanged, 0))) g.inwater = 0;
        if (is(g.keyjoy, 1)) joystick_scheme(self, g);
        if (is(g.keyjoy, 0)) keyboard_scheme(self);
    }

    void jump_key(Self& self) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, 0)) return;
        key_jump(self, p_.body, kPlayerOne);
    }

    void jump_button(Self& self) const { stick_jump(self, p_.body, kPlayerOne); }

    // Fires one shot if keyjoy matches the device that called and okshoot is up. In ultra mode the
    // common ultra throw replaces the profile's, and the fighter's own shot sound and after_shot
    // hook are skipped.
    void shoot(Self& self, bool joystick) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, joystick ? 1 : 0) || !is(g.okshoot, 1)) return;
        const int facing = shot_facing(g);
        if (facing != 0) {
            // The ultra shot leaves from the same point for every fighter.
            const bool ultra = is(g.iamultra, 1);
            const Throw& t = ultra ? ultra_throw() : (joystick ? p_.joy_shot : p_.key_shot);
            // The sound depends on the throw making a shot for this facing, so a throw that makes
            // none stays silent.
            if (!ultra && p_.shot_sound != eng::kNoSound && makes_shot(t, facing))
                self.sound_play(p_.shot_sound);
            throw_shot(self, t, facing);
            if (!ultra && p_.after_shot) p_.after_shot(self);
        }
        // The cooldown starts even when the facing was 0 and nothing was thrown. The kShotReady
        // timer raises okshoot again.
        g.okshoot = 0;
        self.set_timer(timers::kShotReady, p_.shot_cooldown);
    }

    void super_power(Self& self, bool joystick) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, joystick ? 1 : 0) || !is(g.oksuper, 1) || !(g.superpow > 0)) return;
        // A refused start returns before anything is spent: neither the use nor the cooldown is
        // charged.
        if (!start_super_power(self, g.powertype, false)) return;
        g.oksuper = 0;
        g.superpow -= 1;
        self.set_timer(timers::kSuperReady, p_.super_cooldown);
    }

    // Contacts.
    void combo_payout(Self& self) const { bank_combo(self, p_.combo_display); }
    // The combo is banked before the landing rules run, as on MAINFLOORFLAT.
    void solid_floor(Self& self) const {
        combo_payout(self);
        land_on_solid(self, p_.body, kPlayerOne);
    }
    void single_coin(Self& self, Self& coin) const {
        GameState& g = self.game();
        g.coins += 1;
        coin.destroy();
        // Coins rise by one here, so equality catches the moment the price is reached. The count
        // then restarts at 0 and one continue is added.
        if (is(g.coins, p_.coins_per_continue)) {
            self.sound_play(Snd::DISAPPEARSOUND);
            g.unocontinue += 1;
            g.coins = 0;
        }
    }
    void potion(Self& self, Self& item) const {
        self.sound_play(Snd::MAGICDOWN);
        // Health is set to this value, not raised by it, so the result does not depend on the
        // health before.
        self.set_health(p_.potion_health);
        item.destroy();
    }
    void spring(Self& self) const {
        if (p_.spring_stands) stand(self, kPlayerOne);
        // The impulse is added to the current speed, so it combines with whatever vspeed is left
        // after the optional stand.
        self.vspeed += p_.body.spring_impulse;
    }

   private:
    // The way a shot goes now: 1 or -1 by the facing; 2 or -2 for an aim up
    // or down, outside ultra mode, for a fighter that aims; else 0, none.
    int shot_facing(const GameState& g) const {
        // The sides are tried before the aims. In ultra mode an aim of 2 or -2 gives 0, so an
        // aiming fighter throws nothing until it faces a side again.
        for (const int facing : {1, -1})
            if (is(g.direc, facing)) return facing;
        if (!p_.aims_up_down || is(g.iamultra, 1)) return 0;
        for (const int aim : {2, -2})
            if (is(g.direc, aim)) return aim;
        return 0;
    }

    // The ultra glow takes precedence: low health starts no flash while ultra mode lasts.
    void ultra_or_low_health(Self& self, const GameState& g) const {
        if (is(g.iamultra, 1)) {
            show_glow(self, p_.ultra_glow);
        } else if (self.health() < p_.low_health) {
            self.set_timeline(Tl::HURTFLASH, 0, true, false);
        }
    }

    void grab_climbable(const Self& self, bool held) const {
        if (grab(self, p_.body, kPlayerOne, held)) show(self, look(self).sprites.climb);
    }

    // The sprites worn now: the second look while its condition holds.
    const FighterProfile& look(const Self& self) const {
        // The second look needs all three: the look, its condition, and the condition being true
        // now. Callers take only sprites from the result; body numbers, throws and cooldowns still
        // come from the main profile.
        const bool second = p_.second_look && p_.second_look_when && p_.second_look_when(self);
        return second ? *p_.second_look : p_;
    }
    // A look without a joystick jump sprite for this side falls back to its ordinary jump sprite.
    eng::SpriteId joy_jump(const Self& self, int side) const {
        const FighterProfile& lk = look(self);
        const eng::SpriteId s = side > 0 ? lk.joy_jump_r : lk.joy_jump_l;
        return s != eng::kNoSprite ? s : (side > 0 ? lk.sprites.jump_r : lk.sprites.jump_l);
    }

    void joystick_scheme(Self& self, GameState& g) const {
        const int code = self.stick_code(1);
        // The grab comes before hanged is read, so the choice between climbing and walking below
        // sees what the grab left.
        grab_climbable(self, code == stick::Up);
        if (p_.aims_up_down && code == stick::Up) g.direc = 2;
        if (p_.aims_up_down && code == stick::Down) g.direc = -2;
        const int side = stick::side(code);
        const SpriteSet& look_now = look(self).sprites;
        if (is(g.hanged, 1)) {
            show(self, look_now.climb);
            climb_by_stick(self, p_.body, kPlayerOne, code);
            // At rest on the climbable the animation is held at its first frame, unless the
            // profile keeps the frame it stopped on.
            if (code == stick::Neutral && !p_.climb_rest_keeps_frame) self.image_index = 0;
        } else if (side != 0) {
            walk(self, p_.body, side);
        }
        // A sideways push is written after the aims, so it decides the facing. In neutral direc is
        // left alone, and the fighter keeps its last facing or aim.
        if (side != 0) g.direc = side;
        if (side != 0 && is(g.jumpok, 1)) show(self, side > 0 ? look_now.walk_r : look_now.walk_l);
        if (side != 0 && is(g.jumpok, 0) && is(g.jump, 1)) show(self, joy_jump(self, side));
        if (code == stick::Neutral) {
            if (self.joy_button_down(1, kJoyShot))
                sprite_of_facing(self, g.direc, look_now.shoot_r, look_now.shoot_l);
            else
                sprite_of_facing(self, g.direc, look_now.stand_r, look_now.stand_l);
        }
    }

    void keyboard_scheme(const Self& self) const {
        keyboard_stage(self, keys_, look(self).sprites);
    }

    FighterProfile p_;
    // This is built from p_, so it must stay declared after p_: members are initialised in the
    // order of their declaration. Fields not named here keep KeyStage's defaults.
    KeyStage keys_{.body = p_.body,
                   .aims_up_down = p_.aims_up_down,
                   .idle_keys_direct = p_.idle_keys_direct,
                   .grab_keeps_sprite = p_.key_grab_keeps_sprite};
};

}  // namespace

// Runs one frame of keyboard play: grab, climb, walk, then facing and sprites. The player's state
// is reached through the member pointers in k, so the same rules can serve another set of flags.
// The sprite steps run in order and a later one replaces an earlier one.
void keyboard_stage(const Self& self, const KeyStage& k, const SpriteSet& look_now) {
    GameState& g = self.game();
    const PlayerFlags& f = k.flags;
    const bool a = self.key_down(kKeyA), d = self.key_down(kKeyD);
    const bool w = self.key_down(kKeyW), s = self.key_down(kKeyS);
    const bool shot = self.key_down(kKeyShot);
    if (grab(self, k.body, f, w) && !k.grab_keeps_sprite) show(self, look_now.climb);
    const double c = k.body.climb_step;
    // Read afresh at each use, because the grab and the moves in between may change the flag.
    const auto hanging = [&] { return is(g.*f.hanged, 1); };
    if (hanging() && w) {
        if (k.aims_up_down) g.*f.direc = 2;
        // Gravity is cleared with each climbing step, so the fall does not work against the move.
        self.gravity = 0;
        move_if_free(self, 0, -c);
        show(self, look_now.climb);
    }
    // The climbing keys are tested one by one, not as alternatives. With A and D both held, the
    // fighter steps by -c and then by c, which cancel out when both ways are free.
    if (a && hanging()) {
        show(self, look_now.climb);
        self.gravity = 0;
        g.*f.direc = -1;
        move_if_free(self, -c, 0);
    }
    if (d && hanging()) {
        show(self, look_now.climb);
        self.gravity = 0;
        g.*f.direc = 1;
        move_if_free(self, c, 0);
    }
    if (s && hanging()) {
        if (k.aims_up_down) g.*f.direc = -2;
        self.gravity = 0;
        move_if_free(self, 0, c);
        show(self, look_now.climb);
    }
    if (!hanging() && a) walk(self, k.body, -1);
    if (!hanging() && d) walk(self, k.body, 1);

    const bool standing = is(g.*f.jumpok, 1);
    const bool jumping = is(g.*f.jump, 1) && is(g.*f.jumpok, 0);
    // D is handled before A, so with both held direc ends at -1 and a standing fighter shows the
    // left walk.
    if (d) {
        g.*f.direc = 1;
        if (standing) show(self, look_now.walk_r);
    }
    if (a) {
        g.*f.direc = -1;
        if (standing) show(self, look_now.walk_l);
    }
    if (d && jumping && !hanging()) show(self, look_now.jump_r);
    if (a && jumping && !hanging()) show(self, look_now.jump_l);
    const bool cooling = is(g.*k.shot_ready, 0);
    if (shot && cooling) sprite_of_facing(self, g.*f.direc, look_now.shoot_r, look_now.shoot_l);
    // Only the idle sprites below use this choice of reading; movement keeps the key states taken
    // at the top.
    const auto idle_key = [&](int key, bool held) {
        return k.idle_keys_direct ? self.key_down_direct(key) : held;
    };
    const bool at_rest = !idle_key(kKeyShot, shot) && standing && is(g.*f.jump, 0) && cooling;
    if (at_rest && !idle_key(kKeyD, d) && is(g.*f.direc, 1)) show(self, look_now.stand_r);
    if (at_rest && !idle_key(kKeyA, a) && is(g.*f.direc, -1)) show(self, look_now.stand_l);
}

// The inwater flag limits this to one splash per entry, although the contact may repeat. The test
// is on the fighter's own position, so touching WATERICEE with only an edge of the body does not
// count.
void splash_into_water(const Self& self) {
    GameState& g = self.game();
    if (!is(g.inwater, 0) || !self.at_point(self.x, self.y, T::WATERICEE)) return;
    self.create(T::WATERSPLASH, 0, 0);
    g.inwater = 1;
    self.sound_play(Snd::SPLASH);
}

// Puts the fighter in its starting state: both action flags up, so the first shot and super power
// need no timer, not hanging, and open to harm. A caller can pass clear_inwater as false to keep
// the water flag as it was.
void ready_fighter(eng::Self& self, double super_uses, bool clear_inwater) {
    GameState& g = self.game();
    g.oksuper = 1;
    g.hanged = 0;
    g.okshoot = 1;
    g.superpow = super_uses;
    g.hurtme = 1;
    if (clear_inwater) g.inwater = 0;
    self.view_show(0, true);
    self.gravity_direction = 270;
    // The port position that view 0 has now is recorded, so anything that moves the view before
    // this call changes the stored values.
    g.defaultshake_x = self.view(0).port_x;
    g.defaultshake_y = self.view(0).port_y;
}

void collect_continue_token(eng::Self& self, eng::Self& token) {
    self.sound_play(Snd::DISAPPEARSOUND);
    self.game().unocontinue += 1;
    token.destroy();
}

// The score is added before it is cleared, so a repeated call during a long contact adds 0. Each
// call still restarts the display timer, whose handler in ready_timers removes DRAWCOMBOSYSTEM.
void bank_combo(const eng::Self& self, double display) {
    GameState& g = self.game();
    self.add_score(g.newcomboscore);
    g.enemygothit = 0;
    g.newcomboscore = 0;
    self.set_timer(timers::kComboDisplay, display);
}

void hurt_by_hazard(const eng::Self& self) {
    GameState& g = self.game();
    if (!is(g.hurtme, 1) || !faces_a_side(g.direc)) return;
    self.create_at(T::HURTBIG, 0, 0);
    // Lowering hurtme keeps a lasting contact from creating another HURTBIG until the flag is
    // raised again.
    g.hurtme = 0;
}

// The other half of shoot, super_power and bank_combo, which set these timers. A type that uses
// those rules without these handlers would never get its action flags back from them.
void ready_timers(eng::TypeBuilder& b) {
    b.on_timer(timers::kShotReady, [](Self& self) { self.game().okshoot = 1; })
        .on_timer(timers::kSuperReady, [](Self& self) { self.game().oksuper = 1; })
        .on_timer(timers::kComboDisplay, [](Self& self) {
            self.with_all(T::DRAWCOMBOSYSTEM, [](Self& combo) { combo.destroy(); });
        });
}

FighterProfile merciless_alt_profile() {
    FighterProfile p;
    p.sprites = {Spr::mercilessRAlt,      Spr::mercilessLAlt,      Spr::mercilessRwalkAlt,
                 Spr::mercilessLwalkAlt,  Spr::mercilessAltFlipR,  Spr::mercilessAltFlipL,
                 Spr::mercilessShootRAlt, Spr::mercilessShootLAlt, Spr::mercilessaltclimb};
    // The result of throw_of is dereferenced untested, so the throw table must have a row for this
    // type in both schemes.
    p.key_shot = *throw_of(T::MERCILESSALT, Scheme::Keyboard);
    p.joy_shot = *throw_of(T::MERCILESSALT, Scheme::Joystick);
    return p;
}

// Registers the type as a child of PLAYERDUMMY and returns its builder, so a caller can add
// handlers of its own, as the second family does for released walking keys.
eng::TypeBuilder define_template_fighter(eng::Types& types, TypeId type,
                                         const FighterProfile& profile) {
    // The profile is copied into the Fighter, and each handler that captures f shares ownership.
    // The rules therefore outlive this call even when the caller passed a temporary profile.
    const auto f = std::make_shared<const Fighter>(profile);
    eng::TypeBuilder b = types.define(type);
    b.parent(T::PLAYERDUMMY).sprite(profile.sprites.stand_r);
    ready_timers(b);
    b.on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_key(kKeyJump, [f](Self& self) { f->jump_key(self); })
        .on_key(kKeyShot, [f](Self& self) { f->shoot(self, false); })
        .on_key(kKeySuper, [f](Self& self) { f->super_power(self, false); })
        .on_joy_button(1, kJoyJump, [f](Self& self) { f->jump_button(self); })
        .on_joy_button(1, kJoyShot, [f](Self& self) { f->shoot(self, true); })
        .on_joy_button(1, kJoySuper, [f](Self& self) { f->super_power(self, true); })
        .on_collision(T::MAINFLOORSOLID, [f](Self& self, Self&) { f->solid_floor(self); })
        .on_collision(T::MAINFLOORFLAT,
                      [f](Self& self, Self& floor) {
                          f->combo_payout(self);
                          land_from_above(self, floor);
                          stand(self, kPlayerOne);
                      })
        .on_collision(T::COINONE, [f](Self& self, Self& coin) { f->single_coin(self, coin); })
        .on_collision(T::CONTINUETOKEN, collect_continue_token)
        .on_collision(T::LIFEORB,
                      [](Self& self, Self& orb) {
                          self.sound_play(Snd::LIFESOUND);
                          self.add_lives(1);
                          orb.destroy();
                      })
        .on_collision(T::HEALTHPOTION, [f](Self& self, Self& item) { f->potion(self, item); })
        .on_collision(T::WATERICEE, [](Self& self, Self&) { splash_into_water(self); })
        .on_collision(T::SPRINGPAD, [f](Self& self, Self&) { f->spring(self); })
        .on_collision(T::HAZARDDUMMY, [](Self& self, Self&) { hurt_by_hazard(self); });
    // Landing on these floors places and stands the fighter but does not bank the combo, unlike
    // the two MAINFLOOR types above.
    const TypeId one_way[] = {T::MOVINGFLOOR, profile.ledge_floor};
    for (const TypeId floor : one_way)
        b.on_collision(floor, [](Self& self, Self& fl) {
            land_from_above(self, fl);
            stand(self, kPlayerOne);
        });
    return b;
}

}  // namespace game
