// The game's flow between rooms: the new-game reset of PRESENTS, the coin
// clearer, the continue screen and the game-over screen. The road from
// PRESENTS to the title and on is the front end's (front/title/startup.cpp,
// front/title/title.cpp).
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/cursor.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

void new_game_reset(const eng::Scope& s) {
    s.world().globals().reset_new_game();
    s.set_lives(5);
}

namespace {

// Whether a choice on the continue screen may be taken this frame: face
// button 1 is held (no fresh press needed) while continues remain.
bool choosing(const Self& self) {
    return self.game().unocontinue > 0 && self.input().pad_face_down(1);
}

void define_continue_screen(eng::Types& types) {
    types.define(T::CONTINUESELECT)
        .sprite(Spr::continuecursor)
        .on_main([](Self& self) { step_cursor(self); })
        .on_collision(T::CONTINUEYES,
                      [](Self& self, Self&) {
                          if (!choosing(self)) return;
                          self.set_lives(5);
                          self.game().unocontinue -= 1;
                          self.room_goto("LANDSOFOSKARA");
                      })
        .on_collision(T::CONTINUENO, [](Self& self, Self&) {
            if (choosing(self)) self.room_goto("PRESENTS");
        });
    types.define(T::CONTINUEYES).sprite(Spr::btnYES);
    types.define(T::CONTINUENO).sprite(Spr::btnNO);
    types.define(T::SOLIDPLYBLK).sprite(Spr::solidplyblk);
}

void define_game_over(eng::Types& types) {
    types.define(T::DEATHCONTROL)
        .on_create([](Self& self) {
            self.set_timer(0, 200);
            self.sound_stop_all();
            self.sound_play(Snd::deathsound);
        })
        .on_draw([](Self& self) {
            // The screen sets no colour of its own: white shows on the black room.
            self.set_colour(kUntinted);
            self.set_alpha(1);
            self.set_font(0);
            self.set_halign(eng::HAlign::Center);
            self.draw_text(320, 240, "Game Over");
        })
        .on_timer(0, [](Self& self) { self.room_goto("PRESENTS"); });
}

}  // namespace

void define_flow(eng::World& world) {
    eng::Types& types = world.types();
    define_continue_screen(types);
    define_game_over(types);

    types.define(T::STARTCOINSZERO).on_create([](Self& self) {
        self.game().coins = 0;
        self.game().restartok = 1;
    });

    // PRESENTS starts every new game: the reset, then the maker's splash
    // that the room holds, which moves on to the intro pan after it in the
    // room order (front/title/startup.cpp).
    world.rooms().on_create("PRESENTS", [](eng::Scope& s) { new_game_reset(s); });
}

}  // namespace game
