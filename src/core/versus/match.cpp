#include <cmath>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/versus/versus.h"

namespace game {

using eng::Self;

namespace {

constexpr double kStartHealth = 100;
constexpr double kSpikeDamage = 20, kSpikeGuard = 60;
constexpr int kSpikeTimer = 0;
constexpr double kBoundPush = 20;
constexpr int kMatchFont = 6;

// Where the keeper draws a side's numbers: from the left and top edges of
// the side's view, shifted by the keeper's own position.
struct SideNumbers {
    const VersusSide* side;
    int view;
    double dx;
};
const SideNumbers kNumbers[] = {{&kVersusOne, 0, 20}, {&kVersusTwo, 1, 1200}};
constexpr double kLivesDy = -180, kHealthDy = -160;

// The side that loses when a side runs out of lives, tested in this order:
// player one first, so both out in one frame is player two's win.
struct Result {
    const VersusSide* loser;
    const char* message;
};
const Result kResults[] = {{&kVersusOne, "PLAYER TWO WINS"}, {&kVersusTwo, "PLAYER ONE WINS"}};

std::string whole(double v) {
    return std::to_string(std::llround(v));
}

void start_match(Self& self) {
    GameState& g = self.game();
    for (const VersusSide* s : {&kVersusOne, &kVersusTwo}) {
        g.*s->lives = kVersusLives;
        g.*s->health = kStartHealth;
    }
}

// A side at no health loses a life every frame; at most one side a frame,
// player one's first. Health below 0 counts too: it never rises again.
void drain_lives(Self& self) {
    GameState& g = self.game();
    for (const VersusSide* s : {&kVersusOne, &kVersusTwo})
        if (g.*s->health <= 0) {
            g.*s->lives -= 1;
            return;
        }
}

// Its own font, alignment and colour, whatever drew before.
void draw_numbers(Self& self) {
    const GameState& g = self.game();
    self.set_font(kMatchFont);
    self.set_halign(eng::HAlign::Center);
    self.set_colour(kWhite);
    for (const SideNumbers& n : kNumbers) {
        const eng::View& v = self.view(n.view);
        const double x = self.x + v.x + n.dx;
        self.draw_text(x, self.y + v.y + kLivesDy, whole(g.*n.side->lives));
        self.draw_text(x, self.y + v.y + kHealthDy, whole(g.*n.side->health));
    }
}

void check_result(Self& self) {
    const GameState& g = self.game();
    for (const Result& r : kResults)
        if (g.*r.loser->lives <= 0) {
            self.show_message(r.message);
            self.room_goto(kVersusAfterMatch);
            return;
        }
}

void fall(Self& fighter, const VersusSide& s) {
    fighter.create_at(T::BODYPARTS, fighter.x, fighter.y);
    fighter.game().*s.lives -= 1;
    fighter.x = fighter[kStartX];
    fighter.y = fighter[kStartY];
}

void spikes(Self& spikes, const VersusSide& s) {
    GameState& g = spikes.game();
    if (!is(g.*s.hurt, 1)) return;
    g.*s.health -= kSpikeDamage;
    g.*s.hurt = 0;
    spikes.set_timer(kSpikeTimer, kSpikeGuard);
}

void guards_back(Self& self) {
    GameState& g = self.game();
    for (const VersusSide* s : {&kVersusOne, &kVersusTwo}) g.*s->hurt = 1;
}

}  // namespace

void define_versus_match(eng::Types& types) {
    types.define(T::mHEALTHNVIEW).on_create(start_match).on_late(drain_lives).on_draw(draw_numbers);
    types.define(T::mLIVES).on_late(check_result);

    // The bounds push a fighter back in, 20 a frame, with no test for solids.
    for (const auto& [bound, dir] : {std::pair{T::OUTOFBOUNDSL, 1.0}, {T::OUTOFBOUNDSR, -1.0}}) {
        const double push = dir * kBoundPush;
        eng::TypeBuilder b = types.define(bound).sprite(Spr::solidplyblk).visible(false);
        for (const VersusSide* s : {&kVersusOne, &kVersusTwo})
            b.on_collision(s->fighter, [push](Self&, Self& f) {
                f.reverse_h();
                f.x += push;
            });
    }

    eng::TypeBuilder bar = types.define(T::FALLBAR).sprite(Spr::solidplyblk).visible(false);
    eng::TypeBuilder ice =
        types.define(T::mICESPIKES).sprite(Spr::frosttrap).on_timer(kSpikeTimer, guards_back);
    for (const VersusSide* s : {&kVersusOne, &kVersusTwo}) {
        bar.on_collision(s->fighter, [s](Self&, Self& f) { fall(f, *s); });
        ice.on_collision(s->fighter, [s](Self& self, Self&) { spikes(self, *s); });
    }
}

}  // namespace game
