// The game's flow between rooms: the new-game reset of PRESENTS, the coin
// clearer, the continue screen, the game-over screen and the stand-in world
// map.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

void new_game_reset(const eng::Scope& s) {
    s.world().globals().reset_new_game();
    s.set_lives(5);
}

namespace {

// The cursor's step, in pixels per frame, and the pad directions in the order
// in which they are examined: only the first one held counts.
constexpr double kCursorStep = 8;
struct CursorMove {
    eng::PadDir dir;
    double dx, dy;
};
constexpr CursorMove kCursorMoves[] = {
    {eng::PadDir::Left, -kCursorStep, 0},
    {eng::PadDir::Right, kCursorStep, 0},
    {eng::PadDir::Up, 0, -kCursorStep},
    {eng::PadDir::Down, 0, kCursorStep},
};

// Whether a choice on the continue screen may be taken this frame: face
// button 1 is held (no fresh press needed) while continues remain.
bool choosing(const Self& self) {
    return self.game().unocontinue > 0 && self.input().pad_face_down(1);
}

void define_continue_screen(eng::Types& types) {
    types.define(T::CONTINUESELECT)
        .sprite(Spr::continuecursor)
        .on_main([](Self& self) {
            for (const CursorMove& m : kCursorMoves) {
                if (!self.input().pad_dir_down(m.dir)) continue;
                const double nx = self.x + m.dx, ny = self.y + m.dy;
                if (!self.place_meeting(nx, ny, T::SOLIDPLYBLK)) {
                    self.x = nx;
                    self.y = ny;
                }
                return;
            }
        })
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

    // PRESENTS starts every new game. Until the front end exists it leads
    // straight into the first stage with fighter code 1; the front-end rooms
    // replace that road.
    world.rooms().on_create("PRESENTS", [](eng::Scope& s) {
        new_game_reset(s);
        s.game().pone = 1;
        s.room_goto("WARHAMMERONE");
    });

    // A stand-in for the world map until the front end builds it: it goes on
    // to the first stage, so that a continue or the sabre relic plays on.
    world.rooms().on_create("LANDSOFOSKARA", [](eng::Scope& s) { s.room_goto("WARHAMMERONE"); });
}

}  // namespace game
