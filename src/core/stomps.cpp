// Player one's side of a touch with an enemy of a kind: a fall onto a small
// or big enemy stomps it, any other touch hurts through a hurt carrier, and a
// harmless enemy costs nothing. Stomps without a landing count towards the
// combo, whose display DRAWCOMBOSYSTEM pays 200 points a stomp.
#include <cmath>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "enemies/contact.h"

namespace game {

using eng::Self;

namespace {

constexpr double kStompSpring = 10;  // the fighter's bounce off a stomped enemy
constexpr double kBigEnemyHits = 3;
constexpr double kBodyPartsSpread = 40;
constexpr double kComboBonus = 200;  // points a counted stomp
constexpr int kComboTimer = 0;
constexpr double kComboLife = 300;
constexpr int kComboColour = kCrimson;
constexpr eng::FontId kComboFont = 6;
constexpr double kComboDepth = -10001;  // over the HUD's band

// A stomp: falling, with the fighter's y above the enemy's y plus the height
// of the fighter's own sprite.
bool stomps(const Self& fighter, const Self& enemy) {
    return falls_onto(fighter, enemy, fighter.sprite_height());
}

// A side contact: the cool-down is lifted first, so only one carrier of the
// type at a time guards player one.
void side_contact(const Self& fighter, eng::TypeId carrier) {
    GameState& g = fighter.game();
    g.hurtme = 1;
    if (!faces_a_side(g.direc) || fighter.exists(carrier)) return;
    fighter.sound_play(Snd::HEEYAH);
    fighter.create_at(carrier, 0, 0);
    g.hurtme = 0;
}

void touch_small(Self& fighter, Self& enemy) {
    if (!stomps(fighter, enemy)) {
        side_contact(fighter, T::HURTS);
        return;
    }
    GameState& g = fighter.game();
    g.enemygothit += 1;
    fighter.set_motion(90, kStompSpring);
    fighter.sound_play(Snd::SQUISH);
    fighter.create_at(T::ISCREAM, 0, 0);
    fighter.create_at(T::BLOODSPLATTERENEMY, enemy.x, enemy.y);
    enemy.destroy();
    if (g.enemygothit > 2) show_combo(fighter);
}

// The big enemy takes three hits on the counter it shares with every big
// enemy and the weapons; its own destruction sets the counter back to 0.
void touch_big(Self& fighter, Self& enemy) {
    if (!stomps(fighter, enemy)) {
        side_contact(fighter, T::HURTBIG);
        return;
    }
    GameState& g = fighter.game();
    g.enemygothit += 1;
    g.hurtbigenemy += 1;
    fighter.set_motion(90, kStompSpring);
    fighter.create_at(T::RANDOMGROWL, 0, 0);
    if (eng::approx_eq(g.hurtbigenemy, kBigEnemyHits)) {
        for (const double dx : {0.0, kBodyPartsSpread, -kBodyPartsSpread})
            fighter.create_at(T::BODYPARTS, enemy.x + dx, enemy.y);
        enemy.destroy();
    }
    if (eng::approx_eq(g.enemygothit, 3)) show_combo(fighter);
}

// A harmless enemy never hurts. It yelps when bumped where it stands on a
// floor, which lifts no cool-down and takes no health.
void touch_soft(Self& fighter, Self& enemy) {
    GameState& g = fighter.game();
    if (g.hide != 0 || !eng::approx_eq(g.hurtme, 1)) return;
    if (!enemy.place_meeting(enemy.x, enemy.y + 1, T::MAINFLOOR)) return;
    if (!faces_a_side(g.direc)) return;
    fighter.sound_play(Snd::HEEYAH);
    g.hurtme = 0;
}

std::string whole(double v) {
    return std::to_string(std::llround(v));
}

void draw_combo(Self& self) {
    GameState& g = self.game();
    const double vx = self.view(0).x, vy = self.view(0).y;
    self.set_colour(kComboColour);
    self.set_font(kComboFont);
    self.set_halign(eng::HAlign::Left);
    self.draw_text(vx + 20, vy + 160, whole(g.enemygothit));
    self.draw_text(vx + 60, vy + 160, "x COMBO");
    g.newcomboscore = kComboBonus * g.enemygothit;
    self.draw_text(vx + 20, vy + 180, whole(g.newcomboscore));
}

void pay_combo(Self& self) {
    GameState& g = self.game();
    self.add_score(g.newcomboscore);
    g.enemygothit = 0;
    g.newcomboscore = 0;
    self.with_all(T::DRAWCOMBOSYSTEM, [](Self& c) { c.destroy(); });
}

}  // namespace

void show_combo(const eng::Scope& s) {
    if (!s.exists(T::DRAWCOMBOSYSTEM)) s.create_at(T::DRAWCOMBOSYSTEM, 0, 0);
}

void define_stomps(eng::World& world) {
    eng::Types& types = world.types();
    types.define(T::PLAYERDUMMY)
        .on_collision(T::ENEMYDUMMYSM, touch_small)
        .on_collision(T::ENEMYDUMMYLG, touch_big)
        .on_collision(T::ENEMYDUMMYSOFT, touch_soft);
    types.define(T::DRAWCOMBOSYSTEM)
        .depth(kComboDepth)
        .on_create([](Self& self) {
            self.sound_play(Snd::AMAZING);
            self.set_timer(kComboTimer, kComboLife);
        })
        .on_timer(kComboTimer, pay_combo)
        .on_draw(draw_combo);
    // The walkers that carry their own stomp belong to no enemy kind.
    define_stompable_walkers(types);
}

}  // namespace game
