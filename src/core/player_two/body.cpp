#include "core/player_two/body.h"

#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/timer_slots.h"
#include "engine/input.h"
#include "weapons/shots.h"

namespace game {

using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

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

void TwoBody::floor_block(Self& self) const {
    const BodyNumbers& b = p_.body;
    gravity_by(self, b, T::MOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::RIVERMOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::MOVINGFLOOR);
}

void TwoBody::water_block(Self& self) const {
    water_rule(self, p_.body, is(self.game().hangedtwo, 1));
}

void TwoBody::show_climb(const Self& self) const {
    if (p_.sprites.climb != eng::kNoSprite) self.set_sprite(p_.sprites.climb);
    self.image_speed = 1;
}

void TwoBody::climb_block(Self& self) const {
    GameState& g = self.game();
    const int code = self.stick_code(2);
    if (grab(self, p_.body, kPlayerTwo, code == stick::Up)) show_climb(self);
    if (!is(g.hangedtwo, 1)) return;
    // Every code holds the fighter on the climbable, also when its move is
    // blocked.
    climb_by_stick(self, p_.body, kPlayerTwo, code);
    show_climb(self);
    if (code == stick::Neutral && !p_.rest_frame_kept) self.image_index = 0;
}

void TwoBody::walk_block(Self& self) const {
    const int side = stick::side(self.stick_code(2));
    if (side != 0 && walk(self, p_.body, side)) self.game().directwo = side;
}

void TwoBody::jump(Self& self) const {
    stick_jump(self, p_.body, kPlayerTwo);
}

void TwoBody::shoot(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.okshoottwo, 1)) return;
    if (is(g.directwo, 1)) throw_shot(self, p_.shot, 1);
    if (is(g.directwo, -1)) throw_shot(self, p_.shot, -1);
    g.okshoottwo = 0;
    self.set_timer(timers::kTwoShotReady, p_.shot_cooldown);
}

void TwoBody::super_power(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.oksupertwo, 1) || !(g.superpowtwo > 0)) return;
    if (!start_super_power(self, g.powertypetwo, true)) return;
    g.oksupertwo = 0;
    g.superpowtwo -= 1;
    self.set_timer(timers::kTwoSuperReady, p_.super_cooldown);
}

void TwoBody::spring(Self& self) const {
    if (p_.spring_sound != eng::kNoSound) self.sound_play(p_.spring_sound);
    self.vspeed += p_.body.spring_impulse;
}

eng::TypeBuilder define_two_fighter(eng::Types& types, const TwoProfile& p) {
    const auto b = std::make_shared<const TwoBody>(p);
    eng::TypeBuilder t = types.define(p.type);
    t.parent(T::PLAYERDUMMYTWO)
        .on_create([b](Self& self) { b->create(self); })
        .on_main([b](Self& self) { b->main_update(self); })
        .on_timer(timers::kTwoShotReady, [](Self& self) { self.game().okshoottwo = 1; })
        .on_timer(timers::kTwoSuperReady, [](Self& self) { self.game().oksupertwo = 1; })
        .on_joy_button(2, kTwoJump, [b](Self& self) { b->jump(self); })
        .on_joy_button(2, kTwoShot, [b](Self& self) { b->shoot(self); })
        .on_joy_button(2, p.four_button ? kTwoSuperFour : kTwoSuper,
                       [b](Self& self) { b->super_power(self); })
        .on_collision(T::SPRINGPAD, [b](Self& self, Self&) { b->spring(self); });
    // The platforms only mark the fighter standing; the floor block rides.
    for (const TypeId floor : {T::MOVINGFLOOR, T::ONEWAYFLOOR, T::ONEWAYPLATFORM})
        t.on_collision(floor, [](Self& self, Self&) { stand(self, kPlayerTwo); });
    if (p.sprites.stand_r != eng::kNoSprite) t.sprite(p.sprites.stand_r);
    return t;
}

}  // namespace game
