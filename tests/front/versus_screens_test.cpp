// The versus screens: the three select cursors and their tiles, the players'
// labels, and the ways back to the title from every versus room.
#include <gtest/gtest.h>

#include <string>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/input.h"
#include "support/game_harness.h"

namespace {

using test::GameHarness;

// Starts a real versus room through a harness, writes joystick, button, key or mouse state
// straight into the simulated devices, steps the world some frames and then compares positions,
// globals, draw state or the room's name. Device state stays as written until it is changed, so a
// press lasts over several steps and must be released by hand before the next one. Tests build a
// fresh world for each case, which keeps a room change or a set global from leaking into the next.
constexpr const char* kVersusRooms[] = {
    "VERSUSSELECTONE", "VERSUSSELECTTWO",  "VERSUSARENASELECT", "VERSUSARENAONE",
    "VERSUSARENATWO",  "VERSUSARENATHREE", "VERSUSARENAFOUR",
};

// Two controllers, so that each joystick is its own and the keyboard drives
// neither.
struct Versus {
    GameHarness h;
    // The shipped rooms must be loaded before the start, which looks the room up by name. A failed
    // start is only recorded, so the test body still runs on.
    explicit Versus(const std::string& room) {
        h.load_shipped_rooms();
        h.devices.controllers = 2;
        EXPECT_TRUE(h.world.start(room));
    }
    // Takes the numeric keypad's key codes, 97 to 105 for keys 1 to 9, as directions. The column
    // gives x and the row gives y, with y growing downwards: 103 (key 7) is 6 past 97, so x = 6 %
    // 3 - 1 = -1 and y = 1 - 6 / 3 = -1, up and left. 101 centres the stick.
    void stick(int joystick, int code) {
        h.devices.joy[joystick].x = (code - 97) % 3 - 1;
        h.devices.joy[joystick].y = 1 - (code - 97) / 3;
    }
    void button(int joystick, int b, bool down = true) {
        h.devices.joy[joystick].buttons[static_cast<size_t>(b)] = down;
    }
    // Asks for the first instance again after each destroy, so it ends only when none of the type
    // is left to find.
    void remove_all(eng::TypeId t) {
        while (eng::Instance* i = h.first(t)) h.world.destroy(i);
    }
    // Moves the cursor onto the middle of the tile.
    void put_on(eng::TypeId cursor, eng::TypeId tile) {
        const eng::Self t = h.first_self(tile);
        eng::Self c = h.first_self(cursor);
        c.x = (t.bbox_left() + t.bbox_right()) / 2;
        c.y = (t.bbox_top() + t.bbox_bottom()) / 2;
    }
};

struct Cursor {
    eng::TypeId type;
    const char* room;
    // Counted from 1, so that 3 - joystick is the other player's.
    int joystick;
};
constexpr Cursor kCursors[] = {
    {T::mPLAYERSELECTONE, "VERSUSSELECTONE", 1},
    {T::mPLAYERSELECTTWO, "VERSUSSELECTTWO", 2},
    {T::mLEVELSELECTOR, "VERSUSARENASELECT", 1},
};

TEST(VersusCursors, EachAxisStepsEightAFrameUntilABoundLiesWithinTwelve) {
    // The cursor's box is 16 wide around its point; `gap` is the room between
    // its edge and a bound beside it on the side it is pushed to (0: none).
    const struct {
        const char* name;
        int code;
        // The bound stops a step when less than 12 is free: at 12 the cursor still moves its 8, at
        // 11 it stays.
        double gap;
        double dx, dy;
    } cases[] = {
        {"left", 100, 0, -8, 0},
        {"right", 102, 0, 8, 0},
        {"up", 104, 0, 0, -8},
        {"down", 98, 0, 0, 8},
        {"up-left", 103, 0, -8, -8},
        {"down-right", 99, 0, 8, 8},
        {"neutral", 101, 0, 0, 0},
        {"right, bound at 12", 102, 12, 8, 0},
        {"right, bound at 11", 102, 11, 0, 0},
        {"up, bound at 11", 104, 11, 0, 0},
        {"left, bound at 4", 100, 4, 0, 0},
    };
    for (const Cursor& cur : kCursors) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(cur.room) + ": " + c.name);
            Versus v(cur.room);
            eng::Self self = v.h.first_self(cur.type);
            self.x = 320;
            self.y = 240;
            v.remove_all(T::SELECTBOUND);
            if (c.gap > 0) {
                // The same decoding as in stick(), giving the side on which the bound must stand.
                const double sx = (c.code - 97) % 3 - 1, sy = 1 - (c.code - 97) / 3;
                // A 32 x 32 bound whose near edge is `gap` past the cursor's.
                const double bx = sx > 0 ? 328 + c.gap : sx < 0 ? 312 - c.gap - 32 : 304;
                // With the cursor at 240 its box spans 232 to 248. Pushed up with a gap of 11, the
                // bound's top is 232 - 11 - 32 = 189 and its lower edge 221. On an axis without a
                // push, 224 centres the bound on the cursor.
                const double by = sy > 0 ? 248 + c.gap : sy < 0 ? 232 - c.gap - 32 : 224;
                v.h.make(T::SELECTBOUND, bx, by);
            }
            v.stick(cur.joystick, c.code);
            v.stick(3 - cur.joystick, 102);  // the other joystick moves nothing here
            v.h.step();
            const eng::Self after = v.h.first_self(cur.type);
            EXPECT_DOUBLE_EQ(after.x, 320 + c.dx);
            EXPECT_DOUBLE_EQ(after.y, 240 + c.dy);
            // After one step towards a bound the space left is smaller, so three equal steps can't
            // be expected here.
            if (c.gap > 0) continue;
            v.h.step(2);  // held on: no repeat delay
            EXPECT_DOUBLE_EQ(v.h.first_self(cur.type).x, 320 + 3 * c.dx);
            EXPECT_DOUBLE_EQ(v.h.first_self(cur.type).y, 240 + 3 * c.dy);
        }
    }
}

TEST(VersusCursors, TheShippedFencesStopACursorShortOfThem) {
    for (const Cursor& cur : kCursors) {
        SCOPED_TRACE(cur.room);
        Versus v(cur.room);
        for (const int code : {100, 102, 104, 98}) {
            v.stick(cur.joystick, code);
            // 80 frames of 8 make 640, the full width checked below, so the cursor has time to
            // reach the fence from any start. Each direction goes on from where the last one
            // ended.
            v.h.step(80);
            const eng::Self c = v.h.first_self(cur.type);
            EXPECT_FALSE(c.place_meeting(c.x, c.y, T::SELECTBOUND)) << code;
            EXPECT_TRUE(c.bbox_left() > 0 && c.bbox_right() < 640 && c.bbox_top() > 0 &&
                        c.bbox_bottom() < 480)
                << code;
        }
    }
}

TEST(VersusSelects, AFighterIsChosenOnlyWithItsOwnJoysticksButtonOneOnItsTile) {
    const struct {
        eng::TypeId cursor, tile;
        const char* room;
        // A pointer to member lets one body check both players' globals.
        double GameState::*code;
        int joystick;
        const char* next;
    } selects[] = {
        {T::mPLAYERSELECTONE, T::mPONESEL, "VERSUSSELECTONE", &GameState::mpone, 1,
         "VERSUSSELECTTWO"},
        {T::mPLAYERSELECTTWO, T::mPTWOSEL, "VERSUSSELECTTWO", &GameState::mptwo, 2,
         "VERSUSARENASELECT"},
    };
    for (const auto& s : selects) {
        SCOPED_TRACE(s.room);
        Versus v(s.room);
        EXPECT_EQ(v.h.g().*s.code, 0);  // the cursor's creation clears the choice
        // A new game could hold 0 by itself; a 7 that turns to 0 on the restart shows that
        // entering the room clears it.
        v.h.g().*s.code = 7;
        v.h.world.start(s.room);
        EXPECT_EQ(v.h.g().*s.code, 0);

        // Held from the screen before: the cursor starts on no tile.
        v.button(s.joystick, 1);
        v.h.step(5);
        EXPECT_EQ(v.h.world.room_name(), s.room);
        v.button(s.joystick, 1, false);

        v.put_on(s.cursor, s.tile);
        v.button(3 - s.joystick, 1);  // the other player's button
        v.button(s.joystick, 2);      // and another button of its own
        v.h.step(3);
        EXPECT_EQ(v.h.world.room_name(), s.room);
        EXPECT_EQ(v.h.g().*s.code, 0);

        // The two wrong buttons are still down, so the only change that can cause the move is this
        // press.
        v.button(s.joystick, 1);
        v.h.step();
        EXPECT_EQ(v.h.world.room_name(), s.next);
        EXPECT_EQ(v.h.g().*s.code, 1);
    }
}

TEST(VersusSelects, TheArenaSelectorLeavesItsDrawingSettingsAndEntersTheTilesArena) {
    const struct {
        eng::TypeId tile;
        const char* arena;
    } tiles[] = {{T::mARENAONE, "VERSUSARENAONE"},
                 {T::mARENATWO, "VERSUSARENATWO"},
                 {T::mARENATHREE, "VERSUSARENATHREE"},
                 {T::mARENAFOUR, "VERSUSARENAFOUR"}};
    for (const auto& t : tiles) {
        SCOPED_TRACE(t.arena);
        Versus v("VERSUSARENASELECT");
        v.button(1, 1);
        v.h.step(3);  // held on arrival: on no tile
        EXPECT_EQ(v.h.world.room_name(), "VERSUSARENASELECT");
        v.button(1, 1, false);
        v.put_on(T::mLEVELSELECTOR, t.tile);
        v.button(2, 1);
        v.h.step(2);
        EXPECT_EQ(v.h.world.room_name(), "VERSUSARENASELECT");
        v.button(1, 1);
        v.h.step();
        EXPECT_EQ(v.h.world.room_name(), t.arena);
        // The draw state belongs to the world and not to a room, so the selector's settings can
        // still be read after the change to the arena.
        const eng::DrawState& d = v.h.world.draw_state();
        EXPECT_EQ(d.font, 5);
        EXPECT_EQ(d.halign, eng::HAlign::Center);
        EXPECT_EQ(d.colour, game::kBloodRed);
    }
}

TEST(VersusLabels, DrawInFontSixCentredWhiteWhateverDrewBefore) {
    const struct {
        eng::TypeId type;
        const char* text;
    } labels[] = {{T::PONETEXT, "PLAYER ONE"}, {T::PTWOTEXT, "PLAYER TWO"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.text);
        Versus v("VERSUSARENATWO");
        eng::DrawState& d = v.h.world.draw_state();
        // Each of the three settings differs from the one expected below, so a label that relied
        // on what was set before it would fail.
        d.font = 2;
        d.halign = eng::HAlign::Right;
        d.colour = game::kBloodRed;
        // Only the label draws text: the arena's own labels and its match
        // numbers go.
        for (const eng::TypeId t : {T::PONETEXT, T::PTWOTEXT, T::mHEALTHNVIEW, T::mLIVES})
            v.remove_all(t);
        const eng::Instance* label = v.h.make(l.type, 300, 200);
        v.h.step();
        int found = 0;
        for (const eng::DrawCommand& c : v.h.drawn()) {
            if (c.op != eng::DrawOp::Text) continue;
            ++found;
            EXPECT_EQ(c.text, l.text);
            EXPECT_EQ(c.font, 6);
            EXPECT_EQ(c.halign, eng::HAlign::Center);
            EXPECT_EQ(c.colour, game::kWhite);
            EXPECT_DOUBLE_EQ(c.x, label->x);
            EXPECT_DOUBLE_EQ(c.y, label->y);
        }
        // Without this count, a label that drew no text would pass, as the loop would have nothing
        // to check.
        EXPECT_EQ(found, 1);
    }
}

// A point of the room as the screen shows it through view 0.
void click_at(Versus& v, double x, double y) {
    const eng::View& view = v.h.world.views()[0];
    v.h.devices.mouse_in = true;
    // Undoes the view's scaling. For a view 320 wide at 100 shown in a port 640 wide at 0, room x
    // 260 gives (260 - 100) * 640 / 320 = 320.
    v.h.devices.mouse_x = view.port_x + (x - view.x) * view.port_w / view.w;
    v.h.devices.mouse_y = view.port_y + (y - view.y) * view.port_h / view.h;
    v.h.devices.mouse_left = true;
}

TEST(VersusWaysOut, HomeOrAClickOnTheExitButtonLeadToTheTitleFromEveryVersusRoom) {
    for (const char* room : kVersusRooms) {
        SCOPED_TRACE(room);
        for (const bool home : {true, false}) {
            Versus v(room);
            GameState& g = v.h.g();
            // Values set by hand, to show that leaving for the title resets none of them.
            g.mPONElives = 3;
            g.mPTWOhealth = 40;
            g.mpone = 1;
            g.mptwo = 1;
            const eng::Self exit = v.h.first_self(T::mEXIT);
            if (home) {
                v.h.hold_key(eng::key::Home);
            } else {
                click_at(v, exit.bbox_right() + 4, exit.bbox_bottom() + 4);  // beside it
                v.h.step(2);
                EXPECT_EQ(v.h.world.room_name(), room);
                // The button goes up for a frame, so that the click on the exit is a new press and
                // not the missed one held on.
                v.h.devices.mouse_left = false;
                v.h.step();
                click_at(v, (exit.bbox_left() + exit.bbox_right()) / 2,
                         (exit.bbox_top() + exit.bbox_bottom()) / 2);
            }
            v.h.step();
            EXPECT_EQ(v.h.world.room_name(), "INTRO");
            EXPECT_EQ(g.mPONElives, 3);
            EXPECT_EQ(g.mPTWOhealth, 40);
            EXPECT_EQ(g.mpone, 1);
            EXPECT_EQ(g.mptwo, 1);
        }
    }
}

}  // namespace
