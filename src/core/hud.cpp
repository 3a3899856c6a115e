// The stage HUD: the status band at the top of view 0, health 100 on stage
// entry, and the game's only handlers of no more health (player one's death
// sequence) and no more lives (continue or game over).
#include <cmath>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "stage/effects.h"

namespace game {

using eng::Self;

namespace {

constexpr int kBandColour = kDarkPurple;
constexpr eng::FontId kHudFont = 3;
// Bar-colour choice 6 of the health bar: red. Back-colour choice 0 is no
// background; the back is drawn in the band's own colour over the band, which
// shows as none.
constexpr int kBarColour = kRed;
constexpr int kNoBack = kBandColour;

std::string whole(double v) {
    return std::to_string(std::llround(v));
}

void draw_band(const Self& self) {
    const GameState& g = self.game();
    const eng::View& view = shown_view(self);
    const double vx = view.x, vy = view.y;
    self.set_alpha(1);
    self.set_colour(kBandColour);
    self.draw_rect(vx, vy + 30, vx + 640, vy + 56);
    self.draw_sprite(Spr::hudportrait, self.image_index, vx + 4, vy + 24);
    self.draw_healthbar(vx + 110, vy + 30, vx + 420, vy + 55, self.health(), kNoBack, kBarColour);
    self.set_colour(kUntinted);
    self.set_font(kHudFont);
    self.set_halign(eng::HAlign::Left);
    if (g.livesstartcheat == 0)
        self.draw_text(vx + 50, vy + 34, "LIVES:" + whole(self.lives()));
    else if (g.livesstartcheat == 1)
        self.draw_text(vx + 50, vy + 34, "CHT");
    self.draw_text(vx + 480, vy + 34, "SCORE: " + whole(self.score()));
    self.draw_sprite(Spr::hudcoin, self.image_index, vx + 418, vy + 42);
    self.draw_text(vx + 450, vy + 34, whole(g.coins));
    if (g.twoplayer == 0 && g.pone == 4) self.draw_text(vx + 116, vy + 34, "Rivur ovo Zuvoro");
}

}  // namespace

void death_sequence(const Self& self) {
    self.create_at(T::ISCREAM, 0, 0);
    self.with_all(T::PLAYERDUMMY,
                  [&](Self& p) { self.create_at(T::BLOODSPLATTER, p.x + 40, p.y); });
    self.create_at(T::TIMETODIE, 0, 0);
    self.destroy();
    self.deactivate_type(T::PLAYERDUMMY);
}

void define_hud(eng::World& world) {
    eng::Types& types = world.types();
    types.define(T::HEALTHSELECT).visible(false).on_create([](Self& self) {
        self.create_at(T::HEALTHLIVESNVIEW, 0, 0);
    });
    types.define(T::HEALTHLIVESNVIEW)
        .depth(-10000)  // the band lies over everything in the stage
        .on_create([](Self& self) { self.set_health(100); })
        .on_late([](Self& self) {
            GameState& g = self.game();
            if (g.super < 0)
                g.super = 0;
            else if (g.supertwo < 0)
                g.supertwo = 0;
        })
        .on_draw([](Self& self) { draw_band(self); })
        .on_no_health([](Self& self) { death_sequence(self); })
        .on_no_lives(
            [](Self& self) { self.room_goto(self.game().unocontinue > 0 ? "CONTINUE" : "DEATH"); });
    types.define(T::BLOODSPLATTER)
        .on_create([](Self& self) {
            self.add_lives(-1);
            self.set_timer(0, 100);
            throw_blood(self, {{21, -10}, {21, 5}});
        })
        .on_timer(0, [](Self& self) {
            if (self.lives() > 0)
                self.room_restart();
            else if (eng::approx_eq(self.lives(), 0))
                self.room_goto("DEATH");
        });
    types.define(T::TIMETODIE)
        .on_create([](Self& self) { self.set_timer(0, 140); })
        .on_timer(0, [](Self& self) { self.room_restart(); });
    types.define(T::ISCREAM).on_create([](Self& self) { self.sound_play(Snd::HEEAHH); });
}

}  // namespace game
