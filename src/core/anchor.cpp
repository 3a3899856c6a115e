// Player one's anchor PLAYERDUMMY: stage entry, the turn into the chosen
// fighter, and the contacts every fighter shares (score pickups, coin
// bundles, the continue token, the checkpoint flag, hiding spots, quicksand,
// the ultra star and the relics).
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/timer_slots.h"

namespace game {

using eng::Self;

namespace {

// The anchor's own countdowns, apart from the fighters' (core/timer_slots.h).
constexpr int kStageEndTimer = timers::kStageEnd;
constexpr int kFlashTimerLayer4 = timers::kRelicLayer4;
constexpr int kFlashTimerLayer3 = timers::kRelicLayer3;
constexpr int kFlashTimerLayer7 = timers::kRelicLayer7;
constexpr int kRelicFlash = 4;  // frames a relic's layer shows
constexpr int kSabreEnd = 240;  // frames from the sabre to the world map

// A pickup and how much it gives: points for the score pickups, coins for the
// bundles.
struct PickupAmount {
    eng::TypeId type;
    double amount;
};
constexpr PickupAmount kScorePickups[] = {
    {T::BONUSHUNDRED, 100},
    {T::BONUSTHOUSAND, 1000},
};

constexpr PickupAmount kCoinBundles[] = {
    {T::COINTEN, 10},
    {T::COINFIFTY, 50},
    {T::COINHUNDRED, 100},
    {T::COINTWOHUNDRED, 200},
};

// A relic: its flag and the value it gets, the layer it flashes and the
// countdown that hides the layer again (-1: the layer stays shown).
struct Relic {
    eng::TypeId type;
    double GameState::*flag;
    double value;
    int layer;
    int flash_timer;
    bool ends_stage;
};
constexpr Relic kRelics[] = {
    {T::GETJAI, &GameState::igotjai, 1, 4, kFlashTimerLayer4, false},
    {T::GETAGHASTLY, &GameState::igotghastly, 1, 3, kFlashTimerLayer3, false},
    {T::GETEMERALDKING, &GameState::igotkemerald, 1, 3, kFlashTimerLayer3, false},
    {T::GETTHAMAN, &GameState::igotthaman, 1, 3, kFlashTimerLayer3, false},
    {T::STAFFOUREK, &GameState::igotdstaff, 4, 7, kFlashTimerLayer7, false},
    {T::SENTRYSABRE, &GameState::igotdlightsabre, 1, 7, kFlashTimerLayer7, true},
    {T::CMOON, &GameState::igotdmoon, 1, 7, kFlashTimerLayer7, false},
    // Layer 0 is a stage's backdrop: hiding it after the flash would blank the
    // stage, so the red skull leaves it shown.
    {T::GETREDSKULL, &GameState::igotredskull, 1, 0, -1, false},
};

// Counts a coin pickup; every 600 coins become one continue, at most one per
// pickup, the excess carried over.
void add_coins(const Self& self, double n) {
    GameState& g = self.game();
    g.coins += n;
    if (g.coins > 599) {
        self.sound_play(Snd::DISAPPEARSOUND);
        g.unocontinue += 1;
        g.coins -= 600;
    }
}

void define_contacts(eng::TypeBuilder& anchor) {
    for (const PickupAmount& p : kScorePickups)
        anchor.on_collision(p.type, [points = p.amount](Self& self, Self& other) {
            self.sound_play(Snd::CPUSELECTDOWN);
            self.add_score(points);
            other.destroy();
        });
    for (const PickupAmount& b : kCoinBundles)
        anchor.on_collision(b.type, [coins = b.amount](Self& self, Self& other) {
            self.sound_play(Snd::CPUSELECTHIGH);
            other.destroy();
            add_coins(self, coins);
        });
    anchor.on_collision(T::CONTINUETOKEN, [](Self& self, Self& other) {
        self.game().unocontinue += 1;
        self.sound_play(Snd::DISAPPEARSOUND);
        other.destroy();
    });
    anchor.on_collision(T::FLAGRED, [](Self& self, Self& other) {
        reach_checkpoint(self.game(), self.room());
        self.set_health(100);
        self.sound_play(Snd::DISAPPEARSOUND);
        self.create_at(T::FLAGBLAC, other.x, other.y);
        other.destroy();
    });
    anchor.on_collision(T::HIDINGSPOT, [](Self& self, Self& other) {
        self.game().hide = eng::approx_eq(self.x, other.x) ? 1 : 0;
    });
    anchor.on_collision(T::QUICKSAND, [](Self& self, Self&) {
        self.game().insand = 1;
        self.set_gravity(0.2, 270);
    });
    anchor.on_collision(T::ULTRASTARBOUNCER, [](Self& self, Self& other) {
        self.game().iamultra = 1;
        self.sound_play(Snd::PHOEX);
        self.effect(eng::EffectKind::Firework, self.x, self.y, eng::EffectSize::Large, kUltraColour,
                    true);
        self.image_blend = kUltraColour;
        self.image_alpha = 0.6;
        other.destroy();
    });
    for (const Relic& r : kRelics)
        anchor.on_collision(r.type, [r](Self& self, Self& other) {
            self.sound_play(Snd::PHOEX);
            if (r.flash_timer >= 0) self.set_timer(r.flash_timer, kRelicFlash);
            other.destroy();
            self.layer_show(r.layer, true);
            self.game().*r.flag = r.value;
            if (r.ends_stage) self.set_timer(kStageEndTimer, kSabreEnd);
        });
    anchor.on_collision(T::GETDMATCH, [](Self& self, Self& other) {
        self.set_timeline(Tl::FLASHY, 0, true, false);
        self.sound_play(Snd::PHOEX);
        self.game().igotdmatch = 1;
        other.destroy();
    });
}

}  // namespace

void define_anchor(eng::World& world) {
    eng::TypeBuilder anchor =
        world.types()
            .define(T::PLAYERDUMMY)
            .sprite(Spr::playerdummy)
            // Stage entry, phase 1: the placed anchor clears the per-stage values
            // and brings in player two.
            .on_create([](Self& self) {
                GameState& g = self.game();
                g.enemygothit = 0;
                g.hurtbigenemy = 0;
                g.fallndie = 0;
                g.hide = 0;
                if (g.twoplayer == 1) self.create(T::PLAYERDUMMYTWO, 0, 0);
            })
            // Phase 3: untinted, hurtable, followed by view 0, and turned into the
            // fighter that `pone` names (an unknown code leaves the anchor).
            .on_room_start([](Self& self) {
                self.game().hide = 0;
                self.game().hurtme = 1;
                tint_all(self, T::PLAYERDUMMY, kUntinted, 1);
                self.view(0).follow = self.id();
                const eng::TypeId fighter = fighter_for_code(self.game().pone);
                if (fighter != eng::kNoType) self.change(fighter, true);
            })
            .on_room_end([](Self& self) { self.game().iamultra = 0; })
            .on_timer(kStageEndTimer, [](Self& self) { self.room_goto("LANDSOFOSKARA"); })
            .on_timer(kFlashTimerLayer4, [](Self& self) { self.layer_show(4, false); })
            .on_timer(kFlashTimerLayer3, [](Self& self) { self.layer_show(3, false); })
            .on_timer(kFlashTimerLayer7, [](Self& self) { self.layer_show(7, false); });
    define_contacts(anchor);
}

}  // namespace game
