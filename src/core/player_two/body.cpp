/*
 * Drives a player-two fighter from the TwoProfile it was defined with. define_two_fighter stores
 * that profile in one const TwoBody per type and hangs its methods on the type's create, frame,
 * button, timer and contact events; whatever changes during play lives in GameState and on the
 * Self passed in. A frame applies floor and water first, then climbing if keyjoytwo is 1, then
 * walking and poses if the fighter is not hanging. shoot and super_power clear a ready flag and
 * set a timer whose handler raises it again.
 */
#include "core/player_two/body.h"

#include <memory>
#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/power_box.h"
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

// Floor and water run even when keyjoytwo is not 1, so the fighter still gets gravity and rides
// without stick control. The water block sees the hanging flag as it stood before this frame's
// grab or release, because climbing comes after it.
void TwoBody::main_update(Self& self) const {
    if (p_.hand_glow) show_facing_glow(self, *p_.hand_glow, self.game().directwo);
    floor_block(self);
    water_block(self);
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1)) return;
    climb_block(self);
    // Read after the climb block: a grab in this frame skips the poses, a
    // release lets them run.
    if (!is(g.hangedtwo, 0)) return;
    walk_block(self);
    pose_block(self);
}

// Each call works on the state the one before it left, so the order matters. The halving runs once
// before each ride; folding the two calls into one could change the speed the second ride starts
// from.
void TwoBody::floor_block(Self& self) const {
    const BodyNumbers& b = p_.body;
    gravity_by(self, b, T::MOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::RIVERMOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::MOVINGFLOOR);
}

bool TwoBody::water_block(Self& self) const {
    return water_rule(self, p_.body, is(self.game().*p_.controls.flags.hanged, 1));
}

void TwoBody::show_climb(const Self& self) const {
    if (p_.sprites.climb != eng::kNoSprite) self.set_sprite(p_.sprites.climb);
    self.image_speed = 1;
}

void TwoBody::climb_block(Self& self) const {
    GameState& g = self.game();
    const PlayerFlags& f = p_.controls.flags;
    const int code = self.stick_code(p_.controls.joystick);
    // Only the exact Up code asks for a grab; the diagonals UpLeft and UpRight do not.
    if (grab(self, p_.body, f, code == stick::Up)) show_climb(self);
    // Read after the grab attempt, so a grab made just above goes on to climb in the same frame,
    // and a fighter that was already hanging also passes.
    if (!is(g.*f.hanged, 1)) return;
    // Every code holds the fighter on the climbable, also when its move is
    // blocked.
    climb_by_stick(self, p_.body, f, code);
    show_climb(self);
    // Has to follow show_climb, which sets the animation speed to 1: with the stick centred the
    // index returns to 0 every frame, and the climb sprite rests on its first image.
    if (code == stick::Neutral && !p_.rest_frame_kept) self.image_index = 0;
}

void TwoBody::walk_block(Self& self) const {
    const int side = stick::side(self.stick_code(p_.controls.joystick));
    // The facing follows only a step that walk reports as made; against a wall the turn rows of
    // the standard pose rules still set it. The side doubles as the facing, 1 right and -1 left.
    if (side != 0 && walk(self, p_.body, side)) self.game().*p_.controls.flags.direc = side;
}

namespace {

// The standard pose rules, all tried in order each frame. A sideways stick
// turns the fighter (also against a wall) and shows the walk pose standing
// or the flip pose in a jump; the centred stick shows the stand or, with
// button 2 held, the shoot pose of the facing. Straight up or down matches
// nothing, and the sprite stays.
enum class Role { None, Stand, Walk, Flip, Shoot };
enum Need : signed char { kAny = -1, kNo = 0, kYes = 1 };
struct PoseRule {
    int stick;
    Need standing, jumping, shot;  // `jumpoktwo`, `jumptwo`, button 2
    int facing;                    // the facing it needs, 0 any
    int turn;                      // the facing it sets, 0 none
    Role role;                     // the role it shows, on `side`
    int side;
};
// Turning and drawing are separate rows, so a sideways stick turns even in mid-air. Example: Right
// held while standing first matches the turn row, which sets facing 1 and shows nothing, then the
// walk row, which shows walk_r; the flip row fails because it needs standing to be no. At most one
// row per frame names a sprite. With neither standing nor jumping set, a sideways stick turns the
// fighter but keeps its sprite.
constexpr PoseRule kPoseRules[] = {
    {stick::Right, kAny, kAny, kAny, 0, 1, Role::None, 0},
    {stick::Right, kYes, kAny, kAny, 0, 0, Role::Walk, 1},
    {stick::UpRight, kAny, kAny, kAny, 0, 1, Role::None, 0},
    {stick::UpRight, kYes, kAny, kAny, 0, 0, Role::Walk, 1},
    {stick::DownRight, kAny, kAny, kAny, 0, 1, Role::None, 0},
    {stick::DownRight, kYes, kAny, kAny, 0, 0, Role::Walk, 1},
    {stick::DownLeft, kAny, kAny, kAny, 0, -1, Role::None, 0},
    {stick::DownLeft, kYes, kAny, kAny, 0, 0, Role::Walk, -1},
    {stick::UpLeft, kAny, kAny, kAny, 0, -1, Role::None, 0},
    {stick::UpLeft, kYes, kAny, kAny, 0, 0, Role::Walk, -1},
    {stick::Left, kAny, kAny, kAny, 0, -1, Role::None, 0},
    {stick::Left, kYes, kAny, kAny, 0, 0, Role::Walk, -1},
    {stick::Right, kNo, kYes, kAny, 0, 0, Role::Flip, 1},
    {stick::UpRight, kNo, kYes, kAny, 0, 0, Role::Flip, 1},
    {stick::DownRight, kNo, kYes, kAny, 0, 0, Role::Flip, 1},
    {stick::DownLeft, kNo, kYes, kAny, 0, 0, Role::Flip, -1},
    {stick::UpLeft, kNo, kYes, kAny, 0, 0, Role::Flip, -1},
    {stick::Left, kNo, kYes, kAny, 0, 0, Role::Flip, -1},
    {stick::Neutral, kAny, kAny, kYes, 1, 0, Role::Shoot, 1},
    {stick::Neutral, kAny, kAny, kYes, -1, 0, Role::Shoot, -1},
    {stick::Neutral, kAny, kAny, kNo, 1, 0, Role::Stand, 1},
    {stick::Neutral, kAny, kAny, kNo, -1, 0, Role::Stand, -1},
};

bool holds(Need n, bool v) {
    // kNo compares false with v, so it holds exactly when v is false; kYes holds when v is true.
    return n == kAny || (n == kYes) == v;
}

eng::SpriteId role_sprite(const SpriteSet& s, Role r, int side) {
    const bool right = side > 0;
    switch (r) {
        case Role::Stand:
            return right ? s.stand_r : s.stand_l;
        case Role::Walk:
            return right ? s.walk_r : s.walk_l;
        case Role::Flip:
            return right ? s.jump_r : s.jump_l;
        case Role::Shoot:
            return right ? s.shoot_r : s.shoot_l;
        case Role::None:
            break;
    }
    return eng::kNoSprite;
}

}  // namespace

void TwoBody::pose_block(Self& self) const {
    // A table of the fighter's own replaces the standard rules entirely, their turning included,
    // so such a fighter faces by its walk or by that table.
    if (p_.poses) {
        p_.poses(self);
        return;
    }
    GameState& g = self.game();
    // Both conditions count: a profile without a carried set keeps its normal poses even while
    // axecollecttwo is 1.
    const bool carrying = p_.carried.stand_r != eng::kNoSprite && is(g.axecollecttwo, 1);
    const SpriteSet& set = carrying ? p_.carried : p_.sprites;
    const PlayerFlags& f = p_.controls.flags;
    const int code = self.stick_code(p_.controls.joystick);
    const bool shot = self.joy_button_down(p_.controls.joystick, kTwoShot);
    for (const PoseRule& r : kPoseRules) {
        if (r.stick != code || !holds(r.shot, shot)) continue;
        if (!holds(r.standing, is(g.*f.jumpok, 1)) || !holds(r.jumping, is(g.*f.jump, 1))) continue;
        if (r.facing != 0 && !is(g.*f.direc, r.facing)) continue;
        // No break after a match: the turn is written at once and the loop goes on to the row that
        // shows the sprite.
        if (r.turn != 0) g.*f.direc = r.turn;
        const eng::SpriteId s = role_sprite(set, r.role, r.side);
        // Turn rows and roles the set leaves empty give kNoSprite, which keeps the current sprite,
        // as with button 2 at rest in the carried axe set.
        if (s != eng::kNoSprite) self.set_sprite(s);
    }
}

void TwoBody::jump(Self& self) const {
    stick_jump(self, p_.body, p_.controls.flags);
}

void TwoBody::shoot(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.okshoottwo, 1)) return;
    // A facing other than 1 or -1 is passed on as 0; the cool-down below starts all the same.
    const int facing = is(g.directwo, 1) ? 1 : is(g.directwo, -1) ? -1 : 0;
    if (p_.shot_sound != eng::kNoSound && makes_shot(p_.shot, facing))
        self.sound_play(p_.shot_sound);
    throw_shot(self, p_.shot, facing);
    g.okshoottwo = 0;
    self.set_timer(timers::kTwoShotReady, p_.shot_cooldown);
}

void TwoBody::super_power(Self& self) const {
    GameState& g = self.game();
    if (!is(g.keyjoytwo, 1) || !is(g.oksupertwo, 1) || !(g.superpowtwo > 0)) return;
    // A start that is refused returns here, before the ready flag, the charge and the timer are
    // touched, so it costs nothing. With superpowtwo at 1, a successful start leaves 0 and the
    // next press stops at the check above.
    if (!start_super_power(self, g.powertypetwo, true)) return;
    g.oksupertwo = 0;
    g.superpowtwo -= 1;
    self.set_timer(timers::kTwoSuperReady, p_.super_cooldown);
}

void TwoBody::spring(Self& self) const {
    if (p_.spring_sound != eng::kNoSound) self.sound_play(p_.spring_sound);
    // Added to the current vertical speed, not assigned, so the speed at contact carries into the
    // launch.
    self.vspeed += p_.body.spring_impulse;
}

namespace {

// A single coin that lands the shared count on exactly 300 turns it into a
// continue; past 300 by other roads it gives none.
constexpr double kTwoContinueCoins = 300;

// The pickups every player-two fighter takes, whatever its input.
void define_pickups(eng::TypeBuilder& t, eng::SoundId coin_sound) {
    // Writes the same field that super_power later hands to start_super_power.
    t.on_collision(T::ITEMSRANDOM, [](Self& self, Self& box) {
        take_item_box(self, box, &GameState::powertypetwo);
    });
    t.on_collision(T::COINONE, [coin_sound](Self& self, Self& coin) {
        GameState& g = self.game();
        if (coin_sound != eng::kNoSound) self.sound_play(coin_sound);
        g.coins += 1;
        coin.destroy();
        // Checked after the coin is counted: 299 becomes 300, gives one continue and starts again
        // at 0. From 300 the next coin makes 301, which does not match, and the count simply goes
        // on.
        if (is(g.coins, kTwoContinueCoins)) {
            self.sound_play(Snd::DISAPPEARSOUND);
            g.unocontinue += 1;
            g.coins = 0;
        }
    });
    t.on_collision(T::CONTINUETOKEN, [](Self& self, Self& token) {
        self.sound_play(Snd::DISAPPEARSOUND);
        self.game().unocontinue += 1;
        token.destroy();
    });
    t.on_collision(T::LIFEORB, [](Self& self, Self& orb) {
        self.sound_play(Snd::LIFESOUND);
        self.add_lives(1);
        orb.destroy();
    });
    t.on_collision(T::HEALTHPOTION, [](Self& self, Self& potion) {
        self.sound_play(Snd::MAGICDOWN);
        self.set_health(100);
        potion.destroy();
    });
}

}  // namespace

eng::TypeBuilder define_two_fighter(eng::Types& types, const TwoProfile& p) {
    // TwoBody copies the profile and the handlers share ownership of the body, so the caller's
    // profile may go out of scope once this returns.
    const auto b = std::make_shared<const TwoBody>(p);
    eng::TypeBuilder t = types.define(p.type);
    t.parent(T::PLAYERDUMMYTWO)
        .on_create([b](Self& self) {
            // Fighters with the axe option start out carrying it; contact with a prop sets the
            // same flag again.
            if (b->profile().axe) self.game().axecollecttwo = 1;
            b->create(self);
        })
        .on_main([b](Self& self) { b->main_update(self); })
        .on_timer(timers::kTwoShotReady, [](Self& self) { self.game().okshoottwo = 1; })
        .on_timer(timers::kTwoSuperReady, [](Self& self) { self.game().oksupertwo = 1; })
        .on_joy_button(2, kTwoJump, [b](Self& self) { b->jump(self); })
        .on_joy_button(2, kTwoShot, [b](Self& self) { b->shoot(self); })
        .on_joy_button(2, p.four_button ? kTwoSuperFour : kTwoSuper,
                       [b](Self& self) { b->super_power(self); })
        .on_collision(T::SPRINGPAD, [b](Self& self, Self&) { b->spring(self); });
    // The platforms only mark the fighter standing; the floor block rides.
    for (const TypeId floor : p.landings)
        t.on_collision(floor, [](Self& self, Self&) { stand(self, kPlayerTwo); });
    define_pickups(t, p.coin_sound);
    if (p.axe)
        for (const TypeId prop : {T::AXEPROPTWOR, T::AXEPROPTWOL})
            t.on_collision(prop, [](Self& self, Self& axe) {
                self.sound_play(Snd::DISAPPEARSOUND);
                axe.destroy();
                self.game().axecollecttwo = 1;
            });
    if (p.sprites.stand_r != eng::kNoSprite) t.sprite(p.sprites.stand_r);
    return t;
}

}  // namespace game
