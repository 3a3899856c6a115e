// The cheat screen as the game lays it out (assets/rooms/CHEATS.tmj): the
// blocks and their steps, the cursor on the stick, the code entry with each
// stored code, and the hint bar.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "front/cheats/cheats.h"
#include "support/game_harness.h"

namespace {

using test::GameHarness;

constexpr eng::TypeId kBlocks[] = {T::CHEATBLOCKONE, T::CHEATBLOCKTWO, T::CHEATBLOCKTHREE,
                                   T::CHEATBLOCKFOUR, T::CHEATBLOCKFIVE};
constexpr double kEnterX = 440, kExitX = 500;

struct CheatRoom {
    GameHarness h;
    CheatRoom() {
        h.load_shipped_rooms();
        EXPECT_TRUE(h.world.start("CHEATS"));
        h.devices.controllers = 1;
    }
    eng::Instance* cursor() { return h.first(T::SELBLOCKER); }
    int frame(int b) { return static_cast<int>(h.first(kBlocks[b])->image_index); }
    void set_code(const game::CheatCode& code) {
        for (int b = 0; b < game::kCheatBlocks; ++b) h.first(kBlocks[b])->image_index = code[b];
    }
    void face(int b, bool down = true) { h.devices.pad_face[static_cast<size_t>(b)] = down; }
    void stick(double x) { h.devices.stick_x = x; }
    // Face button 1 for one frame, the cursor standing at x.
    void press_at(double x) {
        cursor()->x = x;
        face(1);
        h.step();
        face(1, false);
    }
};

TEST(CheatBlocks, StepUnderTheCursorOnlyWrappingAndOncePerTwentyFrames) {
    const struct {
        int start;
        bool one, two;
        int after;
    } cases[] = {
        {7, true, false, 0},  // up wraps
        {0, false, true, 7},  // down wraps
        {3, true, true, 4},   // both held: up
        {5, false, false, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        CheatRoom r;
        r.h.first(T::CHEATBLOCKONE)->image_index = c.start;
        r.h.first(T::CHEATBLOCKTWO)->image_index = c.start;
        r.face(1, c.one);
        r.face(2, c.two);
        r.h.step();
        EXPECT_EQ(r.frame(0), c.after);
        EXPECT_EQ(r.frame(1), c.start);  // not under the cursor
    }
    // Held, a block steps again 20 frames after each step.
    CheatRoom r;
    r.face(1);
    std::vector<int> steps;
    for (int f = 1; f <= 45; ++f) {
        const int before = r.frame(0);
        r.h.step();
        if (r.frame(0) != before) steps.push_back(f);
    }
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[1] - steps[0], 20);
    EXPECT_EQ(steps[2] - steps[1], 20);
    EXPECT_EQ(r.h.starts_of(Snd::CPUSELECTHIGH), 3);
}

TEST(CheatCursor, StepsSixtyOnAFullPushEveryTenFramesAndNeverIntoABound) {
    CheatRoom r;
    const double start = r.cursor()->x;
    r.stick(0.95);  // most of the way is not enough
    r.h.step(15);
    EXPECT_EQ(r.cursor()->x, start);
    r.stick(1);
    r.h.step();
    EXPECT_EQ(r.cursor()->x, start + 60);
    r.h.step(9);
    EXPECT_EQ(r.cursor()->x, start + 60);
    r.h.step();
    EXPECT_EQ(r.cursor()->x, start + 120);
    // Against the bound at the left end: the sound every 10 frames, no move.
    r.stick(-1);
    r.h.step(40);
    EXPECT_EQ(r.cursor()->x, start);
    const int sounds = r.h.starts_of(Snd::CPUSELECTDOWN);
    r.h.step(20);
    EXPECT_EQ(r.cursor()->x, start);
    EXPECT_EQ(r.h.starts_of(Snd::CPUSELECTDOWN), sounds + 2);
    // With the stick pushed, face button 1 reaches neither tile.
    r.cursor()->x = kExitX;
    r.stick(1);
    r.face(1);
    r.h.step(3);
    EXPECT_EQ(r.h.world.room_name(), "CHEATS");
}

TEST(CheatEntry, EachStoredCodeSetsItsFlagAndSaysSoInPlaceOfTheHeading) {
    const auto& table = game::cheats();
    ASSERT_EQ(table.size(), 11u);
    for (const game::Cheat& c : table) {
        SCOPED_TRACE(c.text);
        CheatRoom r;
        r.h.g().*c.flag = c.value == 0 ? 7 : 0;  // something else before
        r.set_code(c.code);
        r.press_at(kEnterX);
        EXPECT_EQ(r.h.g().*c.flag, c.value);
        ASSERT_EQ(r.h.count(c.confirmation), 1);
        EXPECT_EQ(r.h.first(c.confirmation)->x, 320);
        EXPECT_EQ(r.h.first(c.confirmation)->y, 440);
        EXPECT_EQ(r.h.count(T::CHEATMENULOGO), 0);
        EXPECT_EQ(r.h.starts_of(Snd::PHOEX), 1);
        r.h.step();
        bool drawn = false;
        for (const eng::DrawCommand& d : r.h.drawn())
            drawn = drawn || (d.op == eng::DrawOp::Text && d.text == c.text && d.y == 440);
        EXPECT_TRUE(drawn);
    }
}

TEST(CheatEntry, ALaterCheatReplacesTheLinesOfTheOthers) {
    CheatRoom r;
    const auto& t = game::cheats();
    for (const int n : {1, 2, 3}) {  // the three title cheats in turn
        r.set_code(t[static_cast<size_t>(n)].code);
        r.press_at(kEnterX);
        r.h.step(40);
    }
    EXPECT_EQ(r.h.g().altintro, 0);
    EXPECT_EQ(r.h.count(T::ORIGINALINTROLOGO), 1);
    EXPECT_EQ(r.h.count(T::ALTINTROLOGO) + r.h.count(T::ALTTWOINTROLOGO), 0);
    for (const int n : {4, 5}) {  // the lives on, then off
        r.set_code(t[static_cast<size_t>(n)].code);
        r.press_at(kEnterX);
        r.h.step(40);
    }
    EXPECT_EQ(r.h.g().livesstartcheat, 0);
    EXPECT_EQ(r.h.count(T::THOUSANDLIVESOFFLOGO), 1);
    EXPECT_EQ(r.h.count(T::THOUSANDLIVESLOGO) + r.h.count(T::ORIGINALINTROLOGO), 0);
}

TEST(CheatEntry, NoMatchChangesNothingButDeafensBothTilesAHeldButtonRepeats) {
    CheatRoom r;
    r.press_at(kEnterX);  // every block on the skull: no code
    EXPECT_EQ(r.h.count(T::CHEATMENULOGO), 1);
    EXPECT_EQ(r.h.starts_of(Snd::PHOEX), 0);
    r.cursor()->x = kExitX;
    r.face(1);
    r.h.step(38);
    EXPECT_EQ(r.h.world.room_name(), "CHEATS");  // EXIT deaf for 40 frames
    r.h.step(3);
    EXPECT_EQ(r.h.world.room_name(), "INTRO");

    // Held on ENTER with a code, the cheat is applied again every 40 frames.
    CheatRoom held;
    held.set_code(game::cheats()[0].code);
    held.cursor()->x = kEnterX;
    held.face(1);
    held.h.step(81);
    EXPECT_EQ(held.h.starts_of(Snd::PHOEX), 3);
    EXPECT_EQ(held.h.count(T::ALLLEVLOGO), 3);

    // Entering again shows the heading and no line; the flag stays.
    ASSERT_TRUE(held.h.world.start("CHEATS"));
    EXPECT_EQ(held.h.count(T::CHEATMENULOGO), 1);
    EXPECT_EQ(held.h.count(T::ALLLEVLOGO), 0);
    EXPECT_EQ(held.h.g().alllev, 1);
}

TEST(CheatHints, EveryLineComesUpAndSpellsItsCode) {
    GameHarness h;
    h.load_shipped_rooms();
    std::set<int> seen;
    for (int visit = 0; visit < 300 && seen.size() < 11; ++visit) {
        ASSERT_TRUE(h.world.start("CHEATS"));
        h.step();
        const int n = static_cast<int>(h.g().showcheat);
        ASSERT_GE(n, 0);
        ASSERT_LE(n, 10);
        seen.insert(n);
        // The bar first, then its line in white, then the heading in that white.
        int bar = -1, line = -1, heading = -1;
        const auto& drawn = h.drawn();
        for (int i = 0; i < static_cast<int>(drawn.size()); ++i) {
            const eng::DrawCommand& d = drawn[static_cast<size_t>(i)];
            if (d.op == eng::DrawOp::Rect && d.y == 400) bar = i;
            if (d.op == eng::DrawOp::Text && d.text == game::cheat_hint(n)) line = i;
            if (d.op == eng::DrawOp::Text && d.text == "ENTER YOUR CHEAT") {
                heading = i;
                EXPECT_EQ(d.colour, 16777215);
            }
        }
        EXPECT_LT(bar, line);
        EXPECT_LT(line, heading);
    }
    EXPECT_EQ(seen.size(), 11u);

    EXPECT_EQ(game::cheat_hint(4), "ENTER CHEAT: HAMMER, CROWN, STAR, CROWN, HAMMER");
    EXPECT_EQ(game::cheat_hint(0), "ENTER CHEAT: STAR, CROWN, EYE, CROWN, STAR");
    std::set<int> spelt;
    for (int n = 0; n < game::kCheatHints; ++n) spelt.insert(game::cheat_of_hint(n));
    EXPECT_EQ(spelt.count(-1), 1u);  // the line of six symbols
    EXPECT_EQ(spelt.count(6), 0u);   // the king's code is in no line
    EXPECT_EQ(spelt.size(), 11u);
}

}  // namespace
