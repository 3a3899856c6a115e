// MERCILESSTWO, player two's fighter of code 0: the body with four buttons
// (button 3 strikes, button 4 the super), a rejoin at player one on button 8
// once it has left the view, death by falling out of the room, rides on the
// swimming turtle and a pose table of its own.
#include <memory>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/player_two/body.h"
#include "core/timer_slots.h"
#include "engine/input.h"

namespace game {

using eng::Self;
namespace stick = eng::stick;

namespace {

// One pose rule: buttons 1 and 2 held or not, the stick and the facing; the
// rules hold only while buttons 3 and 4 are released.
struct Pose {
    bool jump, shot;
    int stick;
    int facing;
    eng::SpriteId sprite;
};
constexpr Pose kPoses[] = {
    {false, false, stick::Neutral, 1, Spr::mercilessR},
    {false, false, stick::Neutral, -1, Spr::mercilessL},
    {true, false, stick::Neutral, 1, Spr::mercilessflipR},
    {true, false, stick::Neutral, -1, Spr::mercilessflipL},
    {false, false, stick::Right, 1, Spr::mercilesswalkR},
    {false, false, stick::UpRight, 1, Spr::mercilesswalkR},
    {false, false, stick::DownRight, 1, Spr::mercilesswalkR},
    {false, false, stick::DownLeft, -1, Spr::mercilesswalkL},
    {false, false, stick::UpLeft, -1, Spr::mercilesswalkL},
    {false, false, stick::Left, -1, Spr::mercilesswalkL},
    {true, false, stick::Right, 1, Spr::mercilessflipR},
    {true, false, stick::UpRight, 1, Spr::mercilessflipR},
    {true, false, stick::DownRight, 1, Spr::mercilessflipR},
    {true, false, stick::DownLeft, -1, Spr::mercilessflipL},
    {true, false, stick::UpLeft, -1, Spr::mercilessflipL},
    {true, false, stick::Left, -1, Spr::mercilessflipL},
    {false, true, stick::Right, 1, Spr::mercilessshootR},
    {false, true, stick::UpRight, 1, Spr::mercilessshootR},
    {false, true, stick::DownRight, 1, Spr::mercilessshootR},
    {false, true, stick::DownLeft, -1, Spr::mercilessshootL},
    {false, true, stick::UpLeft, -1, Spr::mercilessshootL},
    {false, true, stick::Left, -1, Spr::mercilessshootL},
    {false, true, stick::Neutral, 1, Spr::mercilessshootR},
    {false, true, stick::Neutral, -1, Spr::mercilessshootL},
};

void pose(const Self& self) {
    if (self.joy_button_down(2, kTwoStrike) || self.joy_button_down(2, kTwoSuperFour)) return;
    const bool jump = self.joy_button_down(2, kTwoJump), shot = self.joy_button_down(2, kTwoShot);
    const int code = self.stick_code(2);
    const double facing = self.game().directwo;
    for (const Pose& p : kPoses)
        if (p.jump == jump && p.shot == shot && p.stick == code && is(facing, p.facing)) {
            self.set_sprite(p.sprite);
            return;
        }
}

TwoProfile merciless_profile() {
    TwoProfile p;
    p.type = T::MERCILESSTWO;
    p.sprites = {Spr::mercilessR,      Spr::mercilessL,      Spr::mercilesswalkR,
                 Spr::mercilesswalkL,  Spr::mercilessflipR,  Spr::mercilessflipL,
                 Spr::mercilessshootR, Spr::mercilessshootL, Spr::mercilessclimb,
                 Spr::mercilessswingR, Spr::mercilessswingL};
    p.shot = *throw_of(T::MERCILESSTWO);
    p.four_button = true;
    p.spring_sound = Snd::CPURUSH;
    p.coin_sound = Snd::CPUSELECTDOWN;
    return p;
}

void main_update(const TwoBody& b, Self& self) {
    // The floor block with a third segment for the turtle, whose gravity
    // is the one the block ends with.
    const BodyNumbers& body = b.profile().body;
    b.floor_block(self);
    gravity_by(self, body, T::TURTLEGOD);
    halve_fast_fall(self, body, T::MOVINGFLOOR);
    ride(self, body, T::TURTLEGOD);
    b.water_block(self);
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1)) return;
    b.climb_block(self);
    if (is(g.hangedtwo, 0)) b.walk_block(self);
    pose(self);
}

// Button 3: a blow at the fighter's place, standing only, on the shot's
// ready flag.
void strike(const TwoBody& b, Self& self) {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.jumptwo, 0) || !is(g.jumpoktwo, 1) || !is(g.okshoottwo, 1))
        return;
    if (!is(g.directwo, 1) && !is(g.directwo, -1)) return;
    const bool right = is(g.directwo, 1);
    const SpriteSet& look = b.profile().sprites;
    self.set_sprite(right ? look.strike_r : look.strike_l);
    self.image_speed = 1;
    if (const Swing* s = swing_of(T::MERCILESSTWO))
        swing(self, *s, right, b.profile().strike_cooldown);
    g.okshoottwo = 0;
    self.set_timer(timers::kTwoShotReady, b.profile().strike_cooldown);
}

// Button 8, once the fighter has been out of view 0: a new player two at
// player one in place of this one. With player one gone there is nowhere
// to go, and nothing happens.
void rejoin(Self& self) {
    if (!is(self.game().outtwoplayer, 1)) return;
    bool made = false;
    self.with_first(T::PLAYERDUMMY, [&self, &made](Self& one) {
        self.create_at(T::PLAYERDUMMYTWO, one.x, one.y);
        made = true;
    });
    if (made) self.destroy();
}

void fall_death(Self& self) {
    GameState& g = self.game();
    if (!is(g.fallndietwo, 1)) return;
    self.create_at(T::ISCREAM, 0, 0);
    g.ptwodead = 1;
    self.create_at(T::BLOODSFX, self.x, self.y);
    self.destroy();
    self.create_at(T::TWOPLAYEREVIVE, 0, 0);
}

}  // namespace

void define_merciless_two(eng::Types& types) {
    const TwoProfile p = merciless_profile();
    const auto b = std::make_shared<const TwoBody>(p);
    define_two_fighter(types, p)
        .on_create([b](Self& self) {
            GameState& g = self.game();
            g.outtwoplayer = 0;
            g.fallndietwo = 0;
            g.ptwodead = 0;
            b->create(self);
        })
        .on_main([b](Self& self) { main_update(*b, self); })
        .on_joy_button(2, kTwoStrike, [b](Self& self) { strike(*b, self); })
        .on_joy_button(2, kTwoRejoin, rejoin)
        .on_leave_view(0, [](Self& self) { self.game().outtwoplayer = 1; })
        .on_leave_room([](Self& self) {
            if (self.y > self.room_height()) self.game().fallndietwo = 1;
        })
        .on_late(fall_death);
}

}  // namespace game
