#include "core/player_two/body.h"

#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "weapons/shots.h"

namespace game {

using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

namespace {

void gravity_off(const Self& self) {
    self.set_gravity(0, 270);
}

// Moves by (dx, dy) when the place there is free; true when it moved.
bool move_if_free(const Self& self, double dx, double dy) {
    if (!self.place_free(self.x + dx, self.y + dy)) return false;
    self.x += dx;
    self.y += dy;
    return true;
}

void stand(const Self& self) {
    self.game().jumpoktwo = 1;
    self.game().jumptwo = 0;
}

}  // namespace

void TwoBody::create(Self& self) const {
    self.image_blend = kPlayerTwoTint;
    self.image_alpha = 1;
    self.game().hangedtwo = 0;
    self.view_show(0, true);
    self.gravity_direction = 270;
}

void TwoBody::main_update(Self& self) const {
    floor_block(self);
    water_block(self);
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1)) return;
    climb_block(self);
    if (is(g.hangedtwo, 0)) walk_block(self);
    // The pose block follows here once the fighters have their poses.
}

void TwoBody::gravity_by(Self& self, TypeId floor) const {
    const bool on_floor = underfoot(self, floor).has_value();
    if (self.place_free(self.x, self.y + 1) && !on_floor)
        self.gravity = p_.air_gravity;
    else if (on_floor)
        self.gravity = self.vspeed < 0 ? p_.air_gravity : 0;
    else
        self.gravity = 0;
}

void TwoBody::halve_fall(Self& self) const {
    if (self.vspeed > p_.fast_fall &&
        self.place_meeting(self.x, self.y + self.vspeed, T::MOVINGFLOOR))
        self.vspeed = self.vspeed / 2;
}

// Standing on the floor: placed ride_depth inside its top where it stands
// after this frame's motion, carried along by its horizontal speed.
void TwoBody::ride(Self& self, TypeId floor) const {
    const auto f = underfoot(self, floor);
    if (f && self.vspeed >= 0) stand_on_moving(self, *f, p_.ride_depth);
}

void TwoBody::floor_block(Self& self) const {
    gravity_by(self, T::MOVINGFLOOR);
    halve_fall(self);
    ride(self, T::RIVERMOVINGFLOOR);
    halve_fall(self);
    ride(self, T::MOVINGFLOOR);
}

void TwoBody::water_block(Self& self) const {
    if (!self.at_point(self.x, self.y, T::WATERICEE)) return;
    if (is(self.game().hangedtwo, 1)) {
        self.vspeed = 0;
        gravity_off(self);
        return;
    }
    self.gravity = self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : p_.water_gravity;
    if (self.vspeed > p_.water_fall_cap) self.vspeed = p_.water_fall_cap;
    const auto carrier = underfoot(self, T::MovingFloor);
    self.hspeed = carrier ? carrier->hspeed.get() : 0.0;
    if (const auto lift = underfoot(self, T::VertMovFloor)) {
        self.vspeed = lift->vspeed.get();
        self.move_outside_solid(90, self.sprite_height());
    }
}

void TwoBody::show_climb(const Self& self) const {
    if (p_.climb != eng::kNoSprite) self.set_sprite(p_.climb);
    self.image_speed = 1;
}

void TwoBody::climb_block(Self& self) const {
    GameState& g = self.game();
    const int code = self.stick_code(2);
    const double c = p_.climb_step;
    if (self.place_meeting(self.x, self.y, T::CLIMBABLE)) {
        g.hangmetwo = 1;
        if (code == stick::Up) {
            show_climb(self);
            g.hangedtwo = 1;
            gravity_off(self);
            self.vspeed = 0;
        }
    } else {
        g.hangedtwo = 0;
    }
    if (!is(g.hangedtwo, 1)) return;
    // Every code holds the fighter on the climbable, also when its move is
    // blocked; a diagonal up moves up first, then sideways.
    gravity_off(self);
    if (code == stick::UpRight || code == stick::UpLeft) self.vspeed = 0;
    if (code == stick::Up || code == stick::UpRight || code == stick::UpLeft)
        move_if_free(self, 0, -c);
    if (code == stick::Left) g.directwo = -1;
    if (code == stick::Left || code == stick::UpLeft) move_if_free(self, -c, 0);
    if (code == stick::Right || code == stick::UpRight) {
        g.directwo = 1;
        move_if_free(self, c, 0);
    }
    if (code == stick::Down || code == stick::DownLeft || code == stick::DownRight)
        move_if_free(self, 0, c);
    show_climb(self);
    if (code == stick::Neutral && !p_.rest_frame_kept) self.image_index = 0;
}

void TwoBody::walk_block(Self& self) const {
    GameState& g = self.game();
    const int code = self.stick_code(2);
    const double w = p_.walk_step, h = p_.step_height;
    if (code == stick::Left || code == stick::UpLeft || code == stick::DownLeft) {
        if (move_if_free(self, -w, 0)) {
            g.directwo = -1;
        } else if (move_if_free(self, -w, -h)) {
            self.move_contact_solid(270, h);
        }
    }
    if (code == stick::Right || code == stick::UpRight || code == stick::DownRight) {
        if (move_if_free(self, w, 0)) {
            g.directwo = 1;
        } else if (move_if_free(self, w, p_.right_steps_up ? -h : h)) {
            self.move_contact_solid(270, h);
        }
    }
}

bool TwoBody::jump_probes(const Self& self) const {
    const double x = self.x, y = self.y + 1;
    for (const double dx : {0.0, p_.probe_side, -p_.probe_side})
        if (self.place_meeting(x + dx, y, T::MAINFLOOR)) return true;
    for (const double dx : {p_.solid_probe_side, -p_.solid_probe_side})
        if (self.place_meeting(x + dx, y, T::MAINFLOORSOLID)) return true;
    if (!self.place_free(x, y)) return true;
    for (const TypeId t : {T::MOVINGFLOOR, T::HMOVLIGHTFLOOR, T::GLACIER, T::RIVERMOVINGFLOOR})
        if (underfoot(self, t)) return true;
    return false;
}

void TwoBody::jump(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1)) return;
    g.jumptwo = 1;
    g.jumpoktwo = 0;
    if (jump_probes(self)) self.vspeed = p_.jump_speed;
    g.hangedtwo = 0;
}

void TwoBody::shoot(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.okshoottwo, 1)) return;
    if (is(g.directwo, 1)) throw_shot(self, p_.shot, 1);
    if (is(g.directwo, -1)) throw_shot(self, p_.shot, -1);
    g.okshoottwo = 0;
    self.set_timer(1, p_.shot_cooldown);
}

void TwoBody::super_power(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.oksupertwo, 1) || !(g.superpowtwo > 0)) return;
    if (!start_super_power(self, g.powertypetwo, true)) return;
    g.oksupertwo = 0;
    g.superpowtwo -= 1;
    self.set_timer(2, p_.super_cooldown);
}

void TwoBody::spring(Self& self) const {
    if (p_.spring_sound >= 0) self.sound_play(p_.spring_sound);
    self.vspeed += p_.spring_impulse;
}

eng::TypeBuilder define_two_fighter(eng::Types& types, const TwoProfile& p) {
    const auto b = std::make_shared<const TwoBody>(p);
    eng::TypeBuilder t = types.define(p.type);
    t.parent(T::PLAYERDUMMYTWO)
        .on_create([b](Self& self) { b->create(self); })
        .on_main([b](Self& self) { b->main_update(self); })
        .on_timer(1, [](Self& self) { self.game().okshoottwo = 1; })
        .on_timer(2, [](Self& self) { self.game().oksupertwo = 1; })
        .on_joy_button(2, kTwoJump, [b](Self& self) { b->jump(self); })
        .on_joy_button(2, kTwoShot, [b](Self& self) { b->shoot(self); })
        .on_joy_button(2, p.four_button ? kTwoSuperFour : kTwoSuper,
                       [b](Self& self) { b->super_power(self); })
        .on_collision(T::SPRINGPAD, [b](Self& self, Self&) { b->spring(self); });
    // The platforms only mark the fighter standing; the floor block rides.
    for (const TypeId floor : {T::MOVINGFLOOR, T::ONEWAYFLOOR, T::ONEWAYPLATFORM})
        t.on_collision(floor, [](Self& self, Self&) { stand(self); });
    if (p.stand_r != eng::kNoSprite) t.sprite(p.stand_r);
    return t;
}

}  // namespace game
