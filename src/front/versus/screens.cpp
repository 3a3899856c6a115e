/*
 * Registers the types of the versus select rooms and moves their cursors. The road runs from
 * player one's fighter to player two's and on to the arena; at each stop a cursor touching a tile,
 * with button 1 down on its joystick, opens the next room. Fighter choices are kept in the game
 * state, while an arena choice is simply the room entered. All three cursors move through
 * step_versus_cursor, which turns a stick code into a direction on each axis.
 */
#include "front/versus/screens.h"

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/input.h"

namespace game {

using eng::Self;

namespace {

// Stick codes 97..105 in keypad order: the column says left or right, the row
// up or down.
int stick_dx(int code) {
    // The code must lie in 97..105. Code 97 gives -1 (left), 98 gives 0 and 99 gives 1 (right);
    // 101 is the centre, 0 on both axes.
    return (code - 97) % 3 - 1;
}
int stick_dy(int code) {
    // Positive is down the screen: 97 to 99 give 1 and 103 to 105 give -1.
    return 1 - (code - 97) / 3;
}

// A fighter select: the cursor, its joystick, the tile it confirms on, the
// code it sets and the room that follows.
struct FighterSelect {
    eng::TypeId cursor;
    int sprite, joystick;
    eng::TypeId tile;
    int tile_sprite;
    // A pointer to the GameState member, so one set of handlers serves both players.
    double GameState::*code;
    const char* next;
};
constexpr FighterSelect kFighterSelects[] = {
    {T::mPLAYERSELECTONE, Spr::versusgemone, 1, T::mPONESEL, Spr::versusportraitone,
     &GameState::mpone, kVersusSelectTwo},
    {T::mPLAYERSELECTTWO, Spr::versusgemtwo, 2, T::mPTWOSEL, Spr::versusportraittwo,
     &GameState::mptwo, kVersusArenaSelect},
};

// The arena tiles and the rooms they open.
struct ArenaTile {
    eng::TypeId tile;
    int sprite;
    const char* room;
};
constexpr ArenaTile kArenaTiles[] = {
    {T::mARENAONE, Spr::tilearenaone, "VERSUSARENAONE"},
    {T::mARENATWO, Spr::tilearenatwo, "VERSUSARENATWO"},
    {T::mARENATHREE, Spr::tilearenathree, "VERSUSARENATHREE"},
    {T::mARENAFOUR, Spr::tilearenafour, "VERSUSARENAFOUR"},
};
constexpr int kArenaJoystick = 1;

// The players' labels: white, font 6, centred on the label's position.
struct Label {
    eng::TypeId type;
    const char* text;
};
constexpr Label kLabels[] = {{T::PONETEXT, "PLAYER ONE"}, {T::PTWOTEXT, "PLAYER TWO"}};
constexpr eng::FontId kLabelFont = 6;

// The arena select leaves its drawing settings in force in the arena.
constexpr eng::FontId kArenaFont = 5;
constexpr int kArenaColour = kBloodRed;

// Handlers capture copies of the row's values, not the loop variable. Creating a fighter cursor
// resets its code to 0, so coming back to a select room discards the earlier choice.
void define_selects(eng::Types& types) {
    for (const FighterSelect& s : kFighterSelects) {
        const int joystick = s.joystick;
        const auto code = s.code;
        const char* next = s.next;
        types.define(s.tile).sprite(s.tile_sprite);
        types.define(s.cursor)
            .sprite(s.sprite)
            .depth(-10)
            .on_create([code](Self& self) { self.game().*code = 0; })
            .on_main([joystick](Self& self) { step_versus_cursor(self, joystick); })
            .on_collision(s.tile, [joystick, code, next](Self& self, Self&) {
                if (!self.joy_button_down(joystick, 1)) return;
                self.game().*code = 1;
                self.room_goto(next);
            });
    }

    eng::TypeBuilder arena =
        types.define(T::mLEVELSELECTOR).sprite(Spr::arenagem).depth(-10).on_main([](Self& self) {
            step_versus_cursor(self, kArenaJoystick);
        });
    for (const ArenaTile& a : kArenaTiles) {
        const char* room = a.room;
        types.define(a.tile).sprite(a.sprite);
        // Each pass adds one more collision handler to the same selector type.
        arena.on_collision(a.tile, [room](Self& self, Self&) {
            if (!self.joy_button_down(kArenaJoystick, 1)) return;
            self.set_font(kArenaFont);
            self.set_halign(eng::HAlign::Center);
            self.set_colour(kArenaColour);
            self.room_goto(room);
        });
    }
}

void define_labels_and_exits(eng::Types& types) {
    for (const Label& l : kLabels) {
        const char* text = l.text;
        types.define(l.type).on_draw([text](Self& self) {
            self.set_font(kLabelFont);
            self.set_halign(eng::HAlign::Center);
            self.set_colour(kWhite);
            self.draw_text(self.x, self.y, text);
        });
    }
    // The exit button's depth of -20 draws it in front of the cursors at -10.
    types.define(T::mRESET).on_key(eng::key::Home, [](Self& self) { self.room_goto("INTRO"); });
    types.define(T::mEXIT)
        .sprite(Spr::btn_EXIT)
        .depth(-20)
        .on({eng::Ev::MouseLeftPressed}, [](Self& self) { self.room_goto("INTRO"); });
}

}  // namespace

void step_versus_cursor(Self& self, int joystick) {
    const int code = self.stick_code(joystick);
    // Horizontal movement comes first, so the vertical test starts from the new x and a diagonal
    // cannot cut into a bound at a corner. From x 100 going right, the test is made at 112 and the
    // cursor moves to 108.
    const int dx = stick_dx(code), dy = stick_dy(code);
    if (dx != 0 && !self.place_meeting(self.x + dx * kVersusCursorLook, self.y, T::SELECTBOUND))
        self.x += dx * kVersusCursorStep;
    if (dy != 0 && !self.place_meeting(self.x, self.y + dy * kVersusCursorLook, T::SELECTBOUND))
        self.y += dy * kVersusCursorStep;
}

void define_versus_screens(eng::World& world) {
    define_selects(world.types());
    define_labels_and_exits(world.types());
}

}  // namespace game
