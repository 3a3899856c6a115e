// Player two's anchor PLAYERDUMMYTWO: its set-up and turn into the fighter
// that `ptwo` names, the contacts every player-two fighter shares, and the
// revive timer that brings player two back at player one after a death.
// Player two shares health, lives, score, coins and continues with player
// one; its deaths cost none of them.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/player_two/body.h"
#include "core/timer_slots.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;

namespace {

// The anchor's countdowns, apart from the fighters' (core/timer_slots.h).
constexpr int kComboTimer = timers::kTwoComboClear;
constexpr int kLayerTimer = timers::kTwoRelicLayer;
constexpr double kComboClear = 600;  // frames after the last main-floor contact
constexpr double kLayerAfterEntry = 100;
constexpr double kRelicFlash = 8;
constexpr int kRelicLayer = 7;
constexpr BodyNumbers kBody{};  // the anchor lands as the fighters' bodies do
constexpr double kStompSpring = 10;
constexpr double kBigEnemyHits = 3;
constexpr double kBodyPartsSpread = 40;
constexpr double kQuicksandGravity = 0.2;
constexpr double kContinueCoins = 600;
constexpr int kReviveTimer = 0;
constexpr double kReviveDelay = 60;

struct Amount {
    eng::TypeId type;
    double amount;
};
constexpr Amount kScoreItems[] = {{T::BONUSHUNDRED, 100}, {T::BONUSTHOUSAND, 1000}};
constexpr Amount kCoinBundles[] = {
    {T::COINTEN, 10}, {T::COINFIFTY, 50}, {T::COINHUNDRED, 100}, {T::COINTWOHUNDRED, 200}};
constexpr eng::TypeId kGrabbingHands[] = {T::GRASSHANDR,  T::GRASSHANDL, T::DESERTHANDR,
                                          T::DESERTHANDL, T::BLOODHANDR, T::BLOODHANDL};

void create_anchor(Self& self) {
    GameState& g = self.game();
    g.fallndietwo = 0;
    g.ptwodead = 0;
    self.set_timer(kLayerTimer, kLayerAfterEntry);
    self.image_blend = kPlayerTwoTint;
    self.image_alpha = 1;
    self.sound_play(Snd::LIFESOUND);
    g.defaultshake_x = self.view(0).port_x;
    g.defaultshake_y = self.view(0).port_y;
    g.oksupertwo = 1;
    g.hangedtwo = 0;
    g.okshoottwo = 1;
    g.superpowtwo = 6;
    g.hurtmetwo = 1;
    self.gravity_direction = 270;
    const eng::TypeId fighter = two_fighter_for_code(g.ptwo);
    if (fighter != eng::kNoType) self.change(fighter, two_fighter_runs_creation(g.ptwo));
}

void start_hurt_flash(const Self& self) {
    self.set_timeline(Tl::HURTFLASHTWO, 0, true, false);
}

// Player two's coin bundles: what lies above 600 is lost with the continue.
void add_coins(const Self& self, double n) {
    GameState& g = self.game();
    g.coins += n;
    if (g.coins >= kContinueCoins) {
        self.sound_play(Snd::DISAPPEARSOUND);
        g.unocontinue += 1;
        g.coins = 0;
    }
}

bool stomps(const Self& two, const Self& enemy) {
    return two.vspeed > 0 && two.y < enemy.y + two.sprite_height();
}

void touch_small(Self& self, Self& enemy) {
    GameState& g = self.game();
    if (stomps(self, enemy)) {
        g.enemygothit += 1;
        self.set_motion(90, kStompSpring);
        self.sound_play(Snd::SQUISH);
        self.create_at(T::ISCREAM, 0, 0);
        self.create_at(T::BLOODSPLATTERENEMY, enemy.x, enemy.y);
        enemy.destroy();
        if (g.enemygothit > 2) show_combo(self);
    } else if (g.enemygothit < 3) {
        self.add_score(100);
    }
    if (is(g.hurtmetwo, 1)) start_hurt_flash(self);
}

void touch_big(Self& self, Self& enemy) {
    if (!stomps(self, enemy)) return;
    GameState& g = self.game();
    g.enemygothit += 1;
    g.hurtbigenemy += 1;
    self.set_motion(90, kStompSpring);
    self.create_at(T::RANDOMGROWL, 0, 0);
    if (is(g.hurtbigenemy, kBigEnemyHits)) {
        for (const double dx : {0.0, kBodyPartsSpread, -kBodyPartsSpread})
            self.create_at(T::BODYPARTS, enemy.x + dx, enemy.y);
        enemy.destroy();
    } else if (is(g.enemygothit, 3)) {
        show_combo(self);
    }
}

// A grabbing hand takes player two: blood, a revive timer, and gone. The
// hand then takes its own turn in the same contact, so a grab ends alike
// whichever of the two meets the other first in a frame.
void taken_by_hand(Self& self, Self& hand) {
    self.game().ptwodead = 1;
    self.create_at(T::TWOPLAYEREVIVE, 0, 0);
    self.create_at(T::BLOODSFX, self.x, self.y);
    self.destroy();
    hand_takes_player_two(hand, self);
}

void define_contacts(eng::TypeBuilder& a) {
    a.on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) {
        self.set_timer(kComboTimer, kComboClear);
        land_on_solid(self, kBody, kPlayerTwo);
    });
    a.on_collision(T::MAINFLOORFLAT, [](Self& self, Self& floor) {
        self.set_timer(kComboTimer, kComboClear);
        land_from_above(self, floor);
        stand(self, kPlayerTwo);
    });
    for (const eng::TypeId t : {T::MOVINGFLOOR, T::VMOVINGFLOOR, T::JUMPREADYFLOOR})
        a.on_collision(t, [](Self& self, Self&) { self.game().jumpoktwo = 1; });
    a.on_collision(T::LANDINGFLOOR, [](Self& self, Self&) { stand(self, kPlayerTwo); });
    for (const Amount& c : kCoinBundles)
        a.on_collision(c.type, [n = c.amount](Self& self, Self& bundle) {
            self.sound_play(Snd::CPUSELECTHIGH);
            bundle.destroy();
            add_coins(self, n);
        });
    for (const Amount& item : kScoreItems)
        a.on_collision(item.type, [n = item.amount](Self& self, Self& it) {
            self.sound_play(Snd::CPUSELECTDOWN);
            self.add_score(n);
            it.destroy();
        });
    a.on_collision(T::FLAGRED, [](Self& self, Self& flag) {
        reach_checkpoint(self.game(), self.room());
        self.sound_play(Snd::DISAPPEARSOUND);
        self.create_at(T::FLAGBLAC, flag.x, flag.y);
        flag.destroy();
    });
    a.on_collision(T::GETDMATCH, [](Self& self, Self& relic) {
        self.sound_play(Snd::PHOEX);
        relic.destroy();
        self.layer_show(kRelicLayer, true);
        self.set_timer(kLayerTimer, kRelicFlash);
        self.game().igotdmatch = 1;
    });
    a.on_collision(T::ENEMYWEAPONDUMMY, [](Self& self, Self&) {
        if (is(self.game().hurtmetwo, 1)) start_hurt_flash(self);
    });
    a.on_collision(T::HAZARDDUMMY, [](Self& self, Self&) {
        start_hurt_flash(self);
        self.game().hurtmetwo = 0;
    });
    a.on_collision(T::QUICKSAND,
                   [](Self& self, Self&) { self.set_gravity(kQuicksandGravity, 270); });
    for (const eng::TypeId hand : kGrabbingHands) a.on_collision(hand, taken_by_hand);
    a.on_collision(T::ENEMYDUMMYSM, touch_small);
    a.on_collision(T::ENEMYDUMMYLG, touch_big);
}

}  // namespace

void define_anchor_two(eng::World& world) {
    eng::Types& types = world.types();
    eng::TypeBuilder anchor =
        types.define(T::PLAYERDUMMYTWO)
            .sprite(Spr::playerdummy)
            .on_create(create_anchor)
            .on_timer(kComboTimer,
                      [](Self& self) {
                          self.game().enemygothit = 0;
                          self.with_all(T::DRAWCOMBOSYSTEM, [](Self& c) { c.destroy(); });
                      })
            .on_timer(kLayerTimer, [](Self& self) { self.layer_show(kRelicLayer, false); })
            .on_late([](Self& self) { self.game().outtwoplayer = 0; });
    define_contacts(anchor);

    // The revive timer: 60 frames after a death one new player two at player
    // one. Of two timers that run out together only the first revives, for
    // the new anchor's creation clears `ptwodead`. With player one gone (its
    // death sequence), there is nowhere to revive: the stage's restart brings
    // player two back instead.
    types.define(T::TWOPLAYEREVIVE)
        .on_create([](Self& self) { self.set_timer(kReviveTimer, kReviveDelay); })
        .on_timer(kReviveTimer, [](Self& self) {
            if (is(self.game().ptwodead, 1))
                self.with_first(T::PLAYERDUMMY, [&self](Self& one) {
                    self.create_at(T::PLAYERDUMMYTWO, one.x, one.y);
                });
            self.destroy();
        });
}

void define_player_two(eng::World& world) {
    define_anchor_two(world);
    define_two_roster(world.types());
    define_merciless_two(world.types());
    define_urek_two(world.types());
}

}  // namespace game
