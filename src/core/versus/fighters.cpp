/*
 * Builds both fighters of the versus match from one table per side, so the shared rules are
 * written once and the tables hold what differs. define_versus turns each table into a placeholder
 * type, which becomes the fighter if its side was chosen, and a fighter type whose events call one
 * shared Fighter object. Lives, health and the hurt and shot-ready flags are GameState fields
 * reached through the table's member pointers, and the start position is kept in the instance. The
 * match keeper's types work on those same fields: the health they set at the start is what shots
 * lower here.
 */
#include <memory>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/fighters/template.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/player_two/body.h"
#include "core/power_box.h"
#include "core/timer_slots.h"
#include "core/versus/versus.h"
#include "weapons/throws.h"

namespace game {

using eng::Self;
using eng::TypeId;

// Neither side marks a hang or has an input choice of the main game.
const VersusSide kVersusOne{
    .placeholder = T::mPONEdummy,
    .fighter = T::mMERCILESSone,
    .shot_r = T::mphoenixRpone,
    .shot_l = T::mphoenixLpone,
    .opponent = T::mPTWOdummy,
    .opponent_fighter = T::mMERCILESStwo,
    .opponent_shot_r = T::mphoenixRptwo,
    .opponent_shot_l = T::mphoenixLptwo,
    .joystick = 1,
    .flags = {&GameState::jumpok, &GameState::jump, &GameState::hanged, nullptr, nullptr,
              &GameState::direc},
    .chosen = &GameState::mpone,
    .lives = &GameState::mPONElives,
    .health = &GameState::mPONEhealth,
    .hurt = &GameState::mPONEhurt,
    .shot_ready = &GameState::mOKSHOOTONE,
    .keyboard = true,
    .poses_while_hanging = true,
    .stops_on_platforms = true,
    .splashes = true,
    .takes_coins = false,
    .tint = kWhite,
};
// The opponent fields must name the types of the other table: opponent_shot_r here is kVersusOne's
// shot_r. A type that does not match would leave that shot without a hit handler on this side.
const VersusSide kVersusTwo{
    .placeholder = T::mPTWOdummy,
    .fighter = T::mMERCILESStwo,
    .shot_r = T::mphoenixRptwo,
    .shot_l = T::mphoenixLptwo,
    .opponent = T::mPONEdummy,
    .opponent_fighter = T::mMERCILESSone,
    .opponent_shot_r = T::mphoenixRpone,
    .opponent_shot_l = T::mphoenixLpone,
    .joystick = 2,
    .flags = {&GameState::jumpoktwo, &GameState::jumptwo, &GameState::hangedtwo, nullptr, nullptr,
              &GameState::directwo},
    .chosen = &GameState::mptwo,
    .lives = &GameState::mPTWOlives,
    .health = &GameState::mPTWOhealth,
    .hurt = &GameState::mPTWOhurt,
    .shot_ready = &GameState::mOKSHOOTTWO,
    .keyboard = false,
    .poses_while_hanging = false,
    .stops_on_platforms = false,
    .splashes = false,
    .takes_coins = true,
    .tint = kSilver,
};

namespace {

constexpr int kKeyJump = 'J', kKeyShot = 'K';
constexpr int kJoyJump = 1, kJoyShot = 2;
constexpr double kShotCooldown = 20;
constexpr double kStompReach = 57;  // below the stomped fighter's y
constexpr double kStompBounce = 8;
constexpr double kContinueCoins = 300;

// The template's body on a swinging vine: the step-up goes up on both sides.
BodyNumbers versus_body() {
    BodyNumbers b;
    b.climbable = T::VINE;
    return b;
}

TwoProfile versus_profile(const VersusSide& s) {
    TwoProfile p;
    p.type = s.fighter;
    p.controls = {s.joystick, s.flags};
    // Read by position: right and left for standing, walking, flipping and shooting, then the
    // single climbing sprite. A swapped pair would show the fighter facing the wrong way.
    p.sprites = {Spr::mercilessR,      Spr::mercilessL,      Spr::mercilesswalkR,
                 Spr::mercilesswalkL,  Spr::mercilessflipR,  Spr::mercilessflipL,
                 Spr::mercilessshootR, Spr::mercilessshootL, Spr::mercilessclimb};
    p.body = versus_body();
    return p;
}

// One side's behaviour, shared by its event handlers. The methods are const because what changes
// during play is in GameState or in the instance passed as self. The same body numbers go to body_
// and keys_, so stick and keyboard move the fighter alike.
class Fighter {
   public:
    explicit Fighter(const VersusSide& s)
        : s_(s),
          body_(versus_profile(s)),
          keys_{.body = versus_body(), .flags = s.flags, .shot_ready = s.shot_ready},
          shot_(sided(s.shot_r, s.shot_l, 0, -25, 30)) {}

    void create(Self& self) const {
        GameState& g = self.game();
        // Health is not set here but by the keeper's creation. Both places write kVersusLives to
        // the lives, so it does not matter which is created first.
        g.*s_.hurt = 1;
        g.*s_.lives = kVersusLives;
        g.*s_.shot_ready = 1;
        self.gravity_direction = 270;
        // The tinted side, player two's, also shows view 0.
        if (s_.tint != kWhite) {
            self.image_blend = s_.tint;
            self.image_alpha = 1;
            self.view_show(0, true);
        }
        // Stored for stomped and for the fall bar, which both send the fighter back here.
        self[kStartX] = self.x.get();
        self[kStartY] = self.y.get();
    }

    // The physics, the stick, then the keys: a key's pose wins over the
    // stick's, and a key held with the stick walks twice.
    void main_update(Self& self) const {
        GameState& g = self.game();
        body_.floor_block(self);
        // water_block stands left of the &&, so it runs for both sides; only the clearing of
        // inwater depends on splashes.
        if (!body_.water_block(self) && s_.splashes) g.inwater = 0;
        body_.climb_block(self);
        // Read after climb_block, so a change made there counts in the same frame. While the flag
        // is 1, player one skips the walk but is still posed, and player two skips both.
        const bool hanging = is(g.*s_.flags.hanged, 1);
        if (!hanging) body_.walk_block(self);
        if (!hanging || s_.poses_while_hanging) body_.pose_block(self);
        if (s_.keyboard) keyboard_stage(self, keys_, body_.profile().sprites);
    }

    void stick_jump(Self& self) const { body_.jump(self); }
    void key_jump(Self& self) const { game::key_jump(self, keys_.body, s_.flags); }

    // Button and key both come here and share one ready flag, so using both at once gives no
    // second shot. The flag returns to 1 when the timer of 20 runs out.
    void shoot(Self& self) const {
        GameState& g = self.game();
        if (!is(g.*s_.shot_ready, 1)) return;
        for (const int facing : {1, -1})
            if (is(g.*s_.flags.direc, facing)) throw_shot(self, shot_, facing);
        // Reached even when the facing is neither 1 nor -1: nothing is thrown, yet the cool-down
        // starts.
        g.*s_.shot_ready = 0;
        self.set_timer(timers::kVersusShotReady, kShotCooldown);
    }

    // Unlike the spikes, a shot neither reads nor clears the hurt flag, so two shots in quick
    // succession both count. Health may go below 0; the keeper treats that like 0.
    void hit(Self& self, Self& shot) const {
        self.sound_play(Snd::EXPLOSIVES);
        shot.destroy();
        self.game().*s_.health -= kVersusShotDamage;
    }

    // The other side's fighter falling onto this one from above its reach:
    // a life lost, the stomper bounced up, and this fighter back at its
    // start, its speeds kept.
    void stomped(Self& self, Self& stomper) const {
        bool from_above = false;
        self.with_all(s_.opponent_fighter, [&](Self& o) {
            // The faller comes first: the opponent drops onto this fighter. Swapping the two would
            // charge the life to the one who jumped.
            if (falls_onto(o, self, kStompReach)) from_above = true;
        });
        // A touch from the side costs nothing.
        if (!from_above) return;
        self.sound_play(Snd::SQUISH);
        self.game().*s_.lives -= 1;
        stomper.set_motion(90, kStompBounce);
        self.effect(eng::EffectKind::Smoke, 0, 0, eng::EffectSize::Medium, kDeepRed, true);
        self.create(T::BLOODSPLATTERENEMY, 0, 0);
        self.x = self[kStartX];
        self.y = self[kStartY];
        if (self.dice(5)) self.sound_play(Snd::HEEAHH);
    }

    // Without stops_on_platforms the fighter is only marked as standing; land_from_above is left
    // out. Flat floors run both steps for either side.
    void platform(Self& self, Self& floor) const {
        if (s_.stops_on_platforms) land_from_above(self, floor);
        stand(self, s_.flags);
    }
    void flat_floor(Self& self, Self& floor) const {
        land_from_above(self, floor);
        stand(self, s_.flags);
    }
    void solid_floor(Self& self) const { land_on_solid(self, keys_.body, s_.flags); }
    // Added to the current vertical speed, not put in its place, so the speed at contact carries
    // into the bounce.
    void spring(Self& self) const { self.vspeed += keys_.body.spring_impulse; }

    const VersusSide& side() const { return s_; }

   private:
    // A reference, so the table must outlive the fighter; both tables are namespace constants.
    const VersusSide& s_;
    TwoBody body_;
    KeyStage keys_;
    Throw shot_;
};

// The shared pickups: the main game's health, lives and continues.
void potion(Self& self, Self& item) {
    self.sound_play(Snd::MAGICDOWN);
    self.set_health(100);
    item.destroy();
}
void life_orb(Self& self, Self& orb) {
    self.sound_play(Snd::LIFESOUND);
    self.add_lives(1);
    orb.destroy();
}
// A single coin that brings the shared count to exactly 300 is a continue.
void coin(Self& self, Self& c) {
    GameState& g = self.game();
    g.coins += 1;
    c.destroy();
    // From 299, one coin makes 300: a continue is added and the count restarts at 0. From 298 it
    // makes 299 and the method ends here.
    if (!is(g.coins, kContinueCoins)) return;
    self.sound_play(Snd::DISAPPEARSOUND);
    g.unocontinue += 1;
    g.coins = 0;
}

void define_side(eng::Types& types, const VersusSide& s) {
    const VersusSide* side = &s;  // the table lives for the whole run
    types.define(s.placeholder).sprite(Spr::mercilessR).on_create([side](Self& self) {
        // Tested once, at creation, so the choice must be in GameState before the placeholder
        // appears. Otherwise the placeholder stays as it is.
        if (is(self.game().*side->chosen, 1)) self.change(side->fighter, true);
    });

    // The handlers hold copies of this pointer, which keeps the Fighter alive after define_side
    // returns.
    const auto f = std::make_shared<const Fighter>(s);
    eng::TypeBuilder t = types.define(s.fighter);
    // As a child of the placeholder, the fighter is also met by the other side's collision with
    // s.opponent. Its own creation handler replaces the placeholder's, so it does not try to
    // change again.
    t.parent(s.placeholder)
        .sprite(Spr::mercilessR)
        .on_create([f](Self& self) { f->create(self); })
        .on_main([f](Self& self) { f->main_update(self); })
        .on_timer(timers::kVersusShotReady,
                  [side](Self& self) { self.game().*side->shot_ready = 1; })
        .on_joy_button(s.joystick, kJoyJump, [f](Self& self) { f->stick_jump(self); })
        .on_joy_button(s.joystick, kJoyShot, [f](Self& self) { f->shoot(self); })
        .on_collision(s.opponent, [f](Self& self, Self& o) { f->stomped(self, o); })
        .on_collision(T::MAINFLOORSOLID, [f](Self& self, Self&) { f->solid_floor(self); })
        .on_collision(T::MAINFLOORFLAT, [f](Self& self, Self& fl) { f->flat_floor(self, fl); })
        .on_collision(T::HEALTHPOTION, potion)
        .on_collision(T::LIFEORB, life_orb)
        .on_collision(T::CONTINUETOKEN, collect_continue_token)
        .on_collision(T::SPRINGPAD, [f](Self& self, Self&) { f->spring(self); });
    // Only the opponent's shots are registered, so a fighter's own shots do not hurt it.
    for (const TypeId shot : {s.opponent_shot_r, s.opponent_shot_l})
        t.on_collision(shot, [f](Self& self, Self& o) { f->hit(self, o); });
    for (const TypeId floor : {T::MOVINGFLOOR, T::ONEWAYPLATFORM})
        t.on_collision(floor, [f](Self& self, Self& fl) { f->platform(self, fl); });
    if (s.keyboard)
        t.on_key(kKeyJump, [f](Self& self) {
             f->key_jump(self);
         }).on_key(kKeyShot, [f](Self& self) { f->shoot(self); });
    if (s.splashes)
        t.on_collision(T::WATERICEE, [](Self& self, Self&) { splash_into_water(self); });
    // The box's power prize is fixed to player two's global. Turning takes_coins on for player one
    // would also need the target chosen by side.
    if (s.takes_coins)
        t.on_collision(T::COINONE, coin).on_collision(T::ITEMSRANDOM, [](Self& self, Self& box) {
            take_item_box(self, box, &GameState::powertypetwo);
        });
}

}  // namespace

void define_versus(eng::World& world) {
    for (const VersusSide* s : {&kVersusOne, &kVersusTwo}) define_side(world.types(), *s);
    define_versus_match(world.types());
}

}  // namespace game
