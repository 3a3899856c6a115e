#include "core/fighters/template.h"

#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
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

class Fighter {
   public:
    explicit Fighter(const FighterProfile& p) : p_(p) {}

    void create(Self& self) const {
        if (p_.at_creation) p_.at_creation(self);
        ready_fighter(self, p_.super_uses);
    }

    void main_update(Self& self) const {
        GameState& g = self.game();
        ultra_or_low_health(self, g);
        floor_gravity(self);
        ride(self, T::RIVERMOVINGFLOOR, p_.first_halving_floor);
        ride(self, T::MOVINGFLOOR, T::MOVINGFLOOR);
        water(self, g);
        if (is(g.keyjoy, 1)) joystick_scheme(self, g);
        if (is(g.keyjoy, 0)) keyboard_scheme(self, g);
    }

    void jump_key(Self& self) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, 0)) return;
        if (is(g.jumpok, 1) && is(g.jump, 0)) {
            if (probes_pass(self, false)) self.vspeed = p_.jump_speed;
            g.hanged = 0;
            g.jumpok = 0;
            g.jump = 1;
        }
        g.hanged = 0;
    }

    void jump_button(Self& self) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, 1)) return;
        g.jump = 1;
        g.jumpok = 0;
        if (probes_pass(self, true)) self.vspeed = p_.jump_speed;
        g.hanged = 0;
    }

    void shoot(Self& self, bool joystick) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, joystick ? 1 : 0) || !is(g.okshoot, 1)) return;
        if (is(g.direc, 1) || is(g.direc, -1)) {
            // The ultra shot leaves from the same point for every fighter.
            const Throw& t =
                is(g.iamultra, 1) ? ultra_throw() : (joystick ? p_.joy_shot : p_.key_shot);
            throw_shot(self, t, is(g.direc, 1) ? 1 : -1);
            if (!is(g.iamultra, 1) && p_.after_shot) p_.after_shot(self);
        }
        g.okshoot = 0;
        self.set_timer(1, p_.shot_cooldown);
    }

    void super_power(Self& self, bool joystick) const {
        GameState& g = self.game();
        if (!is(g.keyjoy, joystick ? 1 : 0) || !is(g.oksuper, 1) || !(g.superpow > 0)) return;
        if (!start_super_power(self, g.powertype, false)) return;
        g.oksuper = 0;
        g.superpow -= 1;
        self.set_timer(2, p_.super_cooldown);
    }

    // Contacts.
    void combo_payout(Self& self) const {
        GameState& g = self.game();
        self.add_score(g.newcomboscore);
        g.enemygothit = 0;
        g.newcomboscore = 0;
        self.set_timer(3, p_.combo_display);
    }
    static void stand(const Self& self) {
        self.game().jumpok = 1;
        self.game().jump = 0;
    }
    // Down onto a one-way floor from no lower than a pixel under its top.
    static void land_from_above(const Self& self, const Self& floor) {
        if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
            self.vspeed = 0;
            self.y = floor.y.get();
        }
    }
    void solid_floor(Self& self) const {
        combo_payout(self);
        self.move_contact_solid(self.direction, p_.landing_reach);
        self.vspeed = 0;
        stand(self);
    }
    void single_coin(Self& self, Self& coin) const {
        GameState& g = self.game();
        g.coins += 1;
        coin.destroy();
        if (is(g.coins, p_.coins_per_continue)) {
            self.sound_play(Snd::DISAPPEARSOUND);
            g.unocontinue += 1;
            g.coins = 0;
        }
    }
    void potion(Self& self, Self& item) const {
        self.sound_play(Snd::MAGICDOWN);
        self.set_health(p_.potion_health);
        item.destroy();
    }
    static void splash(Self& self) {
        GameState& g = self.game();
        if (!is(g.inwater, 0) || !self.at_point(self.x, self.y, T::WATERICEE)) return;
        self.create(T::WATERSPLASH, 0, 0);
        g.inwater = 1;
        self.sound_play(Snd::SPLASH);
    }
    void spring(Self& self) const {
        if (p_.spring_stands) stand(self);
        self.vspeed += p_.spring_impulse;
    }
    static void hazard(Self& self) {
        GameState& g = self.game();
        if (!is(g.hurtme, 1) || !(is(g.direc, 1) || is(g.direc, -1))) return;
        self.create_at(T::HURTBIG, 0, 0);
        g.hurtme = 0;
    }

   private:
    void ultra_or_low_health(Self& self, const GameState& g) const {
        if (is(g.iamultra, 1)) {
            self.effect(eng::EffectKind::Star, self.x, self.y, eng::EffectSize::Small,
                        p_.ultra_star_colour, true);
        } else if (self.health() < p_.low_health) {
            self.set_timeline(Tl::HURTFLASH, 0, true, false);
        }
    }

    void floor_gravity(Self& self) const {
        const bool on_moving = underfoot(self, T::MOVINGFLOOR).has_value();
        if (self.place_free(self.x, self.y + 1) && !on_moving) {
            self.gravity = p_.air_gravity;
        } else if (on_moving) {
            self.gravity = self.vspeed < 0 ? p_.air_gravity : 0;
        } else {
            self.gravity = 0;
        }
    }

    // Halves a fast fall onto the floor, then rides it while the foot point
    // lies on it: kept ride_depth inside where it stands after this frame.
    void ride(Self& self, TypeId floor, TypeId halving_floor) const {
        if (self.vspeed > p_.fast_fall &&
            self.place_meeting(self.x, self.y + self.vspeed, halving_floor))
            self.vspeed = self.vspeed / 2;
        const auto f = underfoot(self, floor);
        if (f && self.vspeed >= 0) stand_on_moving(self, *f, p_.ride_depth);
    }

    void water(Self& self, GameState& g) const {
        if (!self.at_point(self.x, self.y, T::WATERICEE)) {
            g.inwater = 0;
            return;
        }
        if (!is(g.hanged, 0)) {
            self.vspeed = 0;
            self.gravity = 0;
            return;
        }
        self.gravity =
            self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : p_.water_gravity;
        if (self.vspeed > p_.water_fall_cap) self.vspeed = p_.water_fall_cap;
        const auto carrier = underfoot(self, T::MovingFloor);
        self.hspeed = carrier ? carrier->hspeed.get() : 0.0;
        if (const auto lift = underfoot(self, T::VertMovFloor)) {
            self.vspeed = lift->vspeed.get();
            self.move_outside_solid(90, self.sprite_height());
        }
    }

    void walk(Self& self, double side) const {
        const double to = self.x + p_.walk_step * side;
        if (self.place_free(to, self.y)) {
            self.x = to;
        } else if (const double dy =
                       side > 0 && p_.slope_right_down ? p_.slope_step : -p_.slope_step;
                   self.place_free(to, self.y + dy)) {
            self.x = to;
            self.y += dy;
            self.move_contact_solid(270, p_.slope_step);
        }
    }

    static void climb_move(const Self& self, double dx, double dy) {
        if (self.place_free(self.x + dx, self.y + dy)) {
            self.x += dx;
            self.y += dy;
        }
    }

    void grab(Self& self, GameState& g, bool held) const {
        if (!self.place_meeting(self.x, self.y, p_.climbable)) {
            g.hanged = 0;
            return;
        }
        g.hangme = 1;
        if (!held) return;
        show(self, look(self).climb);
        g.hanged = 1;
        self.gravity = 0;
        self.vspeed = 0;
    }

    // The sprites worn now: the second look while its condition holds.
    const FighterProfile& look(const Self& self) const {
        const bool second = p_.second_look && p_.second_look_when && p_.second_look_when(self);
        return second ? *p_.second_look : p_;
    }
    // A role without a sprite (kNoSprite) leaves the sprite as it is.
    static void show(const Self& self, eng::SpriteId s) {
        if (s != eng::kNoSprite) self.set_sprite(s);
    }
    static void sprite_of_facing(const Self& self, double direc, eng::SpriteId r, eng::SpriteId l) {
        if (is(direc, 1)) show(self, r);
        if (is(direc, -1)) show(self, l);
    }
    eng::SpriteId joy_jump(const Self& self, int side) const {
        const FighterProfile& lk = look(self);
        const eng::SpriteId s = side > 0 ? lk.joy_jump_r : lk.joy_jump_l;
        return s != eng::kNoSprite ? s : (side > 0 ? lk.jump_r : lk.jump_l);
    }

    void joystick_scheme(Self& self, GameState& g) const {
        const int code = self.stick_code(1);
        grab(self, g, code == stick::Up);
        const double c = p_.climb_step;
        const int side = stick::side(code);
        if (is(g.hanged, 1)) {
            self.gravity = 0;
            show(self, look(self).climb);
            switch (code) {
                case stick::Up:
                    climb_move(self, 0, -c);
                    break;
                case stick::UpRight:
                case stick::UpLeft:
                    self.vspeed = 0;
                    climb_move(self, 0, -c);
                    climb_move(self, side * c, 0);
                    break;
                case stick::Right:
                case stick::Left:
                    climb_move(self, side * c, 0);
                    break;
                case stick::Down:
                case stick::DownLeft:
                case stick::DownRight:
                    climb_move(self, 0, c);
                    break;
                default:
                    self.image_index = 0;
                    break;
            }
        } else if (side != 0) {
            walk(self, side);
        }
        if (side != 0) g.direc = side;
        if (side != 0 && is(g.jumpok, 1))
            show(self, side > 0 ? look(self).walk_r : look(self).walk_l);
        if (side != 0 && is(g.jumpok, 0) && is(g.jump, 1)) show(self, joy_jump(self, side));
        if (code == stick::Neutral) {
            if (self.joy_button_down(1, kJoyShot))
                sprite_of_facing(self, g.direc, look(self).shoot_r, look(self).shoot_l);
            else
                sprite_of_facing(self, g.direc, look(self).stand_r, look(self).stand_l);
        }
    }

    void keyboard_scheme(Self& self, GameState& g) const {
        const bool a = self.key_down(kKeyA), d = self.key_down(kKeyD);
        const bool w = self.key_down(kKeyW), s = self.key_down(kKeyS);
        const bool k = self.key_down(kKeyShot);
        grab(self, g, w);
        const double c = p_.climb_step;
        const auto hanging = [&g] { return is(g.hanged, 1); };
        if (hanging() && w) {
            self.gravity = 0;
            climb_move(self, 0, -c);
            show(self, look(self).climb);
        }
        if (a && hanging()) {
            show(self, look(self).climb);
            self.gravity = 0;
            g.direc = -1;
            climb_move(self, -c, 0);
        }
        if (d && hanging()) {
            show(self, look(self).climb);
            self.gravity = 0;
            g.direc = 1;
            climb_move(self, c, 0);
        }
        if (s && hanging()) {
            self.gravity = 0;
            climb_move(self, 0, c);
            show(self, look(self).climb);
        }
        if (!hanging() && a) walk(self, -1);
        if (!hanging() && d) walk(self, 1);

        const bool standing = is(g.jumpok, 1);
        const bool jumping = is(g.jump, 1) && is(g.jumpok, 0);
        if (d) {
            g.direc = 1;
            if (standing) show(self, look(self).walk_r);
        }
        if (a) {
            g.direc = -1;
            if (standing) show(self, look(self).walk_l);
        }
        if (d && jumping && !hanging()) show(self, look(self).jump_r);
        if (a && jumping && !hanging()) show(self, look(self).jump_l);
        const bool cooling = is(g.okshoot, 0);
        if (k && cooling) sprite_of_facing(self, g.direc, look(self).shoot_r, look(self).shoot_l);
        const auto idle_key = [&](int key, bool held) {
            return p_.idle_keys_direct ? self.key_down_direct(key) : held;
        };
        const bool at_rest = !idle_key(kKeyShot, k) && standing && is(g.jump, 0) && cooling;
        if (at_rest && !idle_key(kKeyD, d) && is(g.direc, 1)) show(self, look(self).stand_r);
        if (at_rest && !idle_key(kKeyA, a) && is(g.direc, -1)) show(self, look(self).stand_l);
    }

    // Whether the fighter may jump from where it stands.
    bool probes_pass(const Self& self, bool joystick) const {
        const double x = self.x, y = self.y + 1;
        for (const double dx : {0.0, p_.probe_side, -p_.probe_side})
            if (self.place_meeting(x + dx, y, T::MAINFLOOR)) return true;
        if (!self.place_free(x, y)) return true;
        for (const TypeId t : {T::MOVINGFLOOR, T::HMOVLIGHTFLOOR, T::GLACIER, T::RIVERMOVINGFLOOR})
            if (underfoot(self, t)) return true;
        if (joystick)
            for (const double dx : {p_.joy_probe_side, -p_.joy_probe_side})
                if (self.place_meeting(x + dx, y, T::MAINFLOORSOLID)) return true;
        return false;
    }

    FighterProfile p_;
};

}  // namespace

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
    g.defaultshake_x = self.view(0).port_x;
    g.defaultshake_y = self.view(0).port_y;
}

void collect_continue_token(eng::Self& self, eng::Self& token) {
    self.sound_play(Snd::DISAPPEARSOUND);
    self.game().unocontinue += 1;
    token.destroy();
}

FighterProfile merciless_alt_profile() {
    FighterProfile p;
    p.stand_r = Spr::mercilessRAlt;
    p.stand_l = Spr::mercilessLAlt;
    p.walk_r = Spr::mercilessRwalkAlt;
    p.walk_l = Spr::mercilessLwalkAlt;
    p.jump_r = Spr::mercilessAltFlipR;
    p.jump_l = Spr::mercilessAltFlipL;
    p.shoot_r = Spr::mercilessShootRAlt;
    p.shoot_l = Spr::mercilessShootLAlt;
    p.climb = Spr::mercilessaltclimb;
    p.key_shot = *throw_of(T::MERCILESSALT, Scheme::Keyboard);
    p.joy_shot = *throw_of(T::MERCILESSALT, Scheme::Joystick);
    return p;
}

eng::TypeBuilder define_template_fighter(eng::Types& types, TypeId type,
                                         const FighterProfile& profile) {
    const auto f = std::make_shared<const Fighter>(profile);
    eng::TypeBuilder b = types.define(type);
    b.parent(T::PLAYERDUMMY)
        .sprite(profile.stand_r)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_key(kKeyJump, [f](Self& self) { f->jump_key(self); })
        .on_key(kKeyShot, [f](Self& self) { f->shoot(self, false); })
        .on_key(kKeySuper, [f](Self& self) { f->super_power(self, false); })
        .on_joy_button(1, kJoyJump, [f](Self& self) { f->jump_button(self); })
        .on_joy_button(1, kJoyShot, [f](Self& self) { f->shoot(self, true); })
        .on_joy_button(1, kJoySuper, [f](Self& self) { f->super_power(self, true); })
        .on_timer(1, [](Self& self) { self.game().okshoot = 1; })
        .on_timer(2, [](Self& self) { self.game().oksuper = 1; })
        .on_timer(3,
                  [](Self& self) {
                      self.with_all(T::DRAWCOMBOSYSTEM, [](Self& combo) { combo.destroy(); });
                  })
        .on_collision(T::MAINFLOORSOLID, [f](Self& self, Self&) { f->solid_floor(self); })
        .on_collision(T::MAINFLOORFLAT,
                      [f](Self& self, Self& floor) {
                          f->combo_payout(self);
                          Fighter::land_from_above(self, floor);
                          Fighter::stand(self);
                      })
        .on_collision(T::MOVINGFLOOR,
                      [](Self& self, Self& floor) {
                          Fighter::land_from_above(self, floor);
                          Fighter::stand(self);
                      })
        .on_collision(profile.ledge_floor,
                      [](Self& self, Self& floor) {
                          Fighter::land_from_above(self, floor);
                          Fighter::stand(self);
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
        .on_collision(T::WATERICEE, [](Self& self, Self&) { Fighter::splash(self); })
        .on_collision(T::SPRINGPAD, [f](Self& self, Self&) { f->spring(self); })
        .on_collision(T::HAZARDDUMMY, [](Self& self, Self&) { Fighter::hazard(self); });
    return b;
}

}  // namespace game
