// UREKTWO, player two's fighter of code 1: the body with four buttons
// (button 2 the falling bolt, button 3 the shocker, button 4 the super) and
// a pose table of its own, by buttons, stick and facing, that never turns
// the fighter: only walking and climbing do.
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

constexpr double kStrikeCooldown = 10;

// Which of buttons 1 to 4 are held: none, or exactly one of 1, 2 and 3.
// Two or more, or button 4, match no pose.
enum class Held { None, Jump, Shot, Strike, Other };

// One pose: the buttons, the stick centred or pushed toward the facing
// (any of its three codes on that side), the facing, and the sprite.
struct Pose {
    Held held;
    bool toward;
    int facing;
    eng::SpriteId sprite;
};
constexpr Pose kPoses[] = {
    {Held::None, false, 1, Spr::urekR},
    {Held::None, false, -1, Spr::urekL},
    {Held::None, true, 1, Spr::urekWalkR},
    {Held::None, true, -1, Spr::urekWalkL},
    {Held::Jump, false, 1, Spr::urekR},
    {Held::Jump, false, -1, Spr::urekL},
    {Held::Jump, true, 1, Spr::urekWalkR},
    {Held::Jump, true, -1, Spr::urekWalkL},
    {Held::Shot, false, 1, Spr::urekshootR},
    {Held::Shot, false, -1, Spr::urekshootL},
    {Held::Shot, true, 1, Spr::urekshootR},
    {Held::Shot, true, -1, Spr::urekshootL},
    {Held::Strike, false, 1, Spr::urekshockerR},
    {Held::Strike, false, -1, Spr::urekshockerL},
    {Held::Strike, true, 1, Spr::urekwalkshockerR},
    {Held::Strike, true, -1, Spr::urekwalkshockerL},
};

Held held(const Self& self) {
    int n = 0;
    Held last = Held::None;
    for (const auto& [button, h] :
         {std::pair{kTwoJump, Held::Jump}, std::pair{kTwoShot, Held::Shot},
          std::pair{kTwoStrike, Held::Strike}, std::pair{kTwoSuperFour, Held::Other}})
        if (self.joy_button_down(2, button)) {
            ++n;
            last = h;
        }
    return n > 1 ? Held::Other : last;
}

void poses(const Self& self) {
    const Held h = held(self);
    const int code = self.stick_code(2);
    const double facing = self.game().directwo;
    for (const Pose& p : kPoses) {
        if (p.held != h || !is(facing, p.facing)) continue;
        const bool match = p.toward ? stick::side(code) == p.facing : code == stick::Neutral;
        if (match) {
            self.set_sprite(p.sprite);
            return;
        }
    }
}

TwoProfile urek_profile() {
    TwoProfile p;
    p.type = T::UREKTWO;
    p.sprites = {Spr::urekR,     Spr::urekL,        Spr::urekWalkR,   Spr::urekWalkL,
                 Spr::urekR,     Spr::urekL,        Spr::urekshootR,  Spr::urekshootL,
                 Spr::urekclimb, Spr::urekshockerR, Spr::urekshockerL};
    p.poses = poses;
    p.shot = *throw_of(T::UREKTWO);
    p.four_button = true;
    p.strike_cooldown = kStrikeCooldown;
    return p;
}

// Button 3: the shocker at the fighter's place, standing only, on the
// shot's ready flag; without a facing it strikes nothing, yet the wait
// starts all the same. The pose table alone shows it.
void strike(const TwoBody& b, Self& self) {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.jumptwo, 0) || !is(g.jumpoktwo, 1) || !is(g.okshoottwo, 1))
        return;
    const double cooldown = b.profile().strike_cooldown;
    if (is(g.directwo, 1) || is(g.directwo, -1))
        if (const Swing* s = swing_of(T::UREKTWO)) swing(self, *s, is(g.directwo, 1), cooldown);
    g.okshoottwo = 0;
    self.set_timer(timers::kTwoShotReady, cooldown);
}

}  // namespace

void define_urek_two(eng::Types& types) {
    const auto b = std::make_shared<const TwoBody>(urek_profile());
    define_two_fighter(types, b->profile()).on_joy_button(2, kTwoStrike, [b](Self& self) {
        strike(*b, self);
    });
}

}  // namespace game
