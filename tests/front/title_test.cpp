// The title room: its three variants, the scrollers and the logo, the two
// menus with their cursor and entries, the attract timer; the controller
// that switches the title to its first alternate variant; the about room.
#include <gtest/gtest.h>

#include <functional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::PadDir;
using test::GameHarness;

// The title room as the game lays it out: music aside, the scroller and the
// bats first, the variant chooser after them, the attract timer and the
// cursor's two bounds.
struct Title {
    GameHarness h;
    // The rooms named are the ones the title can leave for. A test passes fewer, or none, to see
    // what a choice does when its target is missing.
    explicit Title(int altintro,
                   std::vector<std::string> rooms = {"WARRIORSELECT", "ABOUTOSKARA"}) {
        eng::RoomDef& r = h.stage("INTRO", 640, 480);
        h.place(r, T::MAINSCROLL, 320, 440);
        h.place(r, T::INTROPROPBAT, 80, 90);
        h.place(r, T::INTROPROPBAT, 420, 130);
        h.place(r, T::VICTORBACKCHANGE, 0, 0);
        h.place(r, T::WAITFORSCENE, 0, 0);
        h.place(r, T::MENUBOUND, 160, 240);
        h.place(r, T::MENUBOUND, 160, 380);
        for (const std::string& n : rooms) h.room(n);
        // Has to come before start(): the variant is already applied when start() returns, so a
        // later change would not reach it.
        h.g().altintro = altintro;
        h.start();
    }
    // Steps until `done` holds; false after `max` frames.
    bool until(const std::function<bool()>& done, int max = 400) {
        // The condition is tested before each step, so one that already holds costs no frame, and
        // once more after the last step. With max 400 that is up to 400 steps and 401 tests.
        for (int f = 0; f < max; ++f) {
            if (done()) return true;
            h.step();
        }
        return done();
    }
    // A direction stays down until it is released by a second call with false; stepping does not
    // clear it.
    void hold(PadDir d, bool down = true) { h.devices.pad_dir[static_cast<size_t>(d)] = down; }
    void face(bool down = true) { h.devices.pad_face[1] = down; }
    // The title's button, then the menu up and its cursor ready.
    void open_menu(bool alternate = false) {
        // The alternate title does not answer the pad and the standard one does not answer the
        // keyboard, so each needs its own input.
        if (alternate)
            h.hold_key('Q');
        else
            face();
        h.step();
        // Released after one frame: a button still down when the cursor becomes ready would choose
        // the first entry at once.
        h.release_keys();
        face(false);
        // A failed ASSERT leaves this helper only, not the test that called it, which then runs on
        // without a menu.
        ASSERT_TRUE(until([&] { return h.count(T::SELECTORMAIN) == 1; }));
        // The cursor takes no input in its first 20 frames; after these steps the next input acts
        // at once.
        h.step(20);
    }
    // The cursor must exist, as first() is used here without a check.
    double cursor_y() { return h.first(T::SELECTORMAIN)->y; }
};

TEST(TitleVariant, AltintroPicksTheLayersThePropsAndTheScroller) {
    struct Case {
        int altintro;
        bool layers[4];  // 0, 1, 2, 7
        int bats, waterfalls;
        eng::TypeId scroller;
    };
    const Case cases[] = {
        {0, {true, false, false, true}, 2, 0, T::MAINSCROLL},
        {1, {false, true, false, false}, 0, 1, T::MAINSCROLL},
        {2, {false, false, true, true}, 2, 0, T::MAINSCROLLALT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.altintro);
        Title t(c.altintro);
        const int layers[4] = {0, 1, 2, 7};
        // Checked before any step, so the layers and props must already be right when the room has
        // started.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(t.h.world.layers()[layers[i]].visible, c.layers[i]);
        EXPECT_EQ(t.h.count(T::INTROPROPBAT), c.bats);
        EXPECT_EQ(t.h.count(T::ATLANWATERFALL), c.waterfalls);
        if (c.waterfalls) {
            EXPECT_EQ(t.h.first(T::ATLANWATERFALL)->x, 84);
            EXPECT_EQ(t.h.first(T::ATLANWATERFALL)->y, 660);
        }
        EXPECT_EQ(t.h.count(c.scroller), 1);
        // The sum shows the scroller was exchanged: the other type is gone, not left running
        // beside it.
        EXPECT_EQ(t.h.count(T::MAINSCROLL) + t.h.count(T::MAINSCROLLALT), 1);
        // The changed scroller ran its creation again: a second drawer.
        EXPECT_EQ(t.h.count(T::BYMAKER), c.altintro == 2 ? 2 : 1);
        t.h.step();
        EXPECT_EQ(t.h.first(c.scroller)->motion.hspeed, 1);
    }
}

TEST(TitleScroller, TheStandardOneAnswersThePadTheAlternateOneAnyKey) {
    struct Case {
        int altintro;
        std::function<void(GameHarness&)> press;
        bool answers;
        eng::TypeId logo;
        double y;
    };
    const auto pad = [](GameHarness& h) { h.devices.pad_face[1] = true; };
    const auto key = [](GameHarness& h) { h.hold_key('Q'); };
    const auto joy = [](GameHarness& h) { h.joy_button(1); };
    // The joystick works on both titles. The pad works only with 0 and the key only with 2, so the
    // two false rows guard against one scroller taking over the other's input.
    const Case cases[] = {
        {0, pad, true, T::MAINLOGOAPPEAR, 176},    {0, joy, true, T::MAINLOGOAPPEAR, 176},
        {0, key, false, T::MAINLOGOAPPEAR, 176},   {2, pad, false, T::MAINLOGOALTAPPEAR, 164},
        {2, key, true, T::MAINLOGOALTAPPEAR, 164}, {2, joy, true, T::MAINLOGOALTAPPEAR, 164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.altintro << " " << c.answers);
        Title t(c.altintro);
        c.press(t.h);
        t.h.step();
        EXPECT_EQ(t.h.count(c.logo), c.answers ? 1 : 0);
        EXPECT_EQ(t.h.count(T::MAINSCROLL) + t.h.count(T::MAINSCROLLALT), c.answers ? 0 : 1);
        // Without an answer there is no logo, so the checks on its place would have nothing to
        // read.
        if (!c.answers) continue;
        EXPECT_EQ(t.h.first(c.logo)->x, 320);
        EXPECT_EQ(t.h.first(c.logo)->y, c.y);
        // The drawers stay with the logo and draw the two title lines.
        int lines = 0;
        for (const eng::DrawCommand& d : t.h.drawn())
            if (d.op == eng::DrawOp::Text && d.font == 3 && d.colour == 16711808 && d.x == 320 &&
                (d.y == 14 || d.y == 30) && d.halign == eng::HAlign::Center)
                ++lines;
        // Each drawer draws both lines: 2 with one drawer, 4 on the alternate title, which has
        // two. The check after this one is needed because 0 lines from 0 drawers would pass here.
        EXPECT_EQ(lines, 2 * t.h.count(T::BYMAKER));
        EXPECT_GE(t.h.count(T::BYMAKER), 1);
    }
}

TEST(TitleMenu, TheSettledLogoBuildsTheMenuAHundredFramesLaterAndClearsTheCheckpoint) {
    struct Item {
        eng::TypeId type;
        double x, y;
    };
    const Item standard[] = {{T::SELECTORMAIN, 400, 284},
                             {T::GAMESTARTNOW, 400, 284},
                             {T::COMING, 400, 314},
                             {T::EXITGAMEZ, 400, 344}};
    const Item alternate[] = {{T::SELECTORMAIN, 400, 284},    {T::GAMESTARTNOW, 400, 284},
                              {T::GAMESTARTNOWTWO, 400, 314}, {T::MERCILESSMENU, 320, 194},
                              {T::SOUNDTESTSELECT, 320, 224}, {T::CHEATSSELECT, 320, 254}};
    for (const int alt : {0, 2}) {
        SCOPED_TRACE(alt);
        Title t(alt);
        // Set after the room has started, so that clearing it can only come from what follows; it
        // has to last through the 99 frames and go together with the menu's arrival.
        t.h.g().checkpoint = 1;
        if (alt == 2)
            t.h.hold_key('Q');
        else
            t.face();
        const eng::TypeId builder = alt == 2 ? T::MAINSTARTALT : T::MAINSTART;
        // The builder takes the logo's place once that has settled. How long the logo travels is
        // left open; the hundred frames are counted from the builder's first appearance.
        ASSERT_TRUE(t.until([&] { return t.h.count(builder) == 1; }));
        EXPECT_EQ(t.h.count(T::MAINLOGOAPPEAR) + t.h.count(T::MAINLOGOALTAPPEAR), 0);
        t.h.step(99);
        EXPECT_EQ(t.h.count(T::SELECTORMAIN), 0);
        EXPECT_EQ(t.h.g().checkpoint, 1);
        t.h.step();
        EXPECT_EQ(t.h.g().checkpoint, 0);
        // Generic because the two lists differ in length, 4 and 6, and are separate array types.
        // The ASSERT on the count stops the lambda before first() is used on an entry that is not
        // there.
        const auto check = [&](const auto& items) {
            for (const Item& i : items) {
                ASSERT_EQ(t.h.count(i.type), 1) << i.type;
                EXPECT_EQ(t.h.first(i.type)->x, i.x) << i.type;
                EXPECT_EQ(t.h.first(i.type)->y, i.y) << i.type;
            }
        };
        if (alt == 2)
            check(alternate);
        else
            check(standard);
    }
}

TEST(TitleCursor, WaitsTwentyFramesThenStepsEveryFourteenAndStopsSilentlyAtTheBounds) {
    Title t(0);
    t.face();
    t.h.step();
    // The button is let go before the cursor exists; held on, it would take the first entry
    // instead of letting the direction move the cursor.
    t.face(false);
    t.hold(PadDir::Down);  // held all along
    ASSERT_TRUE(t.until([&] { return t.h.count(T::SELECTORMAIN) == 1; }));
    // Counted from the cursor's appearance: 19 frames without a move, the 20th moves it by 30,
    // from 284 to 314. With the direction still held the next move comes 14 frames later, not 13.
    t.h.step(19);
    EXPECT_EQ(t.cursor_y(), 284) << "not ready for its first 20 frames";
    t.h.step();
    EXPECT_EQ(t.cursor_y(), 314);
    EXPECT_EQ(t.h.starts_of(Snd::CPULOW), 1);
    t.h.step(13);
    EXPECT_EQ(t.cursor_y(), 314);
    t.h.step();
    EXPECT_EQ(t.cursor_y(), 344);
    // The bound below: refused without a sound, and the cursor waits again.
    t.h.step(14);
    EXPECT_EQ(t.cursor_y(), 344);
    EXPECT_EQ(t.h.starts_of(Snd::CPULOW), 2);
    // The timer is back at its full 14 right after the refusal, so a refused move costs the same
    // wait as a real one. That is why the way up below also goes in steps of 14.
    EXPECT_EQ(t.h.first(T::SELECTORMAIN)->timers[0], 14);
    t.hold(PadDir::Down, false);
    t.hold(PadDir::Up);
    t.h.step(14);
    EXPECT_EQ(t.cursor_y(), 314);
    t.h.step(14);
    EXPECT_EQ(t.cursor_y(), 284);
    t.h.step(14);
    EXPECT_EQ(t.cursor_y(), 284) << "the bound above";
    // Four moves were made, two down and two up; neither refusal added a sound.
    EXPECT_EQ(t.h.starts_of(Snd::CPULOW), 4);
    // The face button comes first: held with a direction, it chooses.
    t.hold(PadDir::Up, false);
    // Lets the wait from the last refusal run out, so that button and direction both reach a ready
    // cursor in the same frame. Had the direction won, the cursor would have moved to 314 and the
    // room would have stayed.
    t.h.step(14);
    t.face();
    t.hold(PadDir::Down);
    t.h.step();
    EXPECT_EQ(t.h.world.room_name(), "WARRIORSELECT");
}

TEST(TitleCursor, HoldingTheButtonFromTheTitleTakesTheStartAsSoonAsTheCursorIsReady) {
    Title t(0);
    t.face();
    // The button is not released here, unlike in open_menu, so the choice made on the 20th frame
    // shows that no fresh press is needed.
    ASSERT_TRUE(t.until([&] { return t.h.count(T::SELECTORMAIN) == 1; }));
    t.h.step(19);
    EXPECT_EQ(t.h.world.room_name(), "INTRO");
    t.h.step();
    EXPECT_EQ(t.h.world.room_name(), "WARRIORSELECT");
}

TEST(TitleEntries, StartSetsLivesAndTheFirstStageAboutAndExitLeaveThemAlone) {
    struct Case {
        int cheat, steps;
        const char* room;  // after the choice; "" for the game's end
        int towarhammerone;
        double lives;
    };
    // The steps count entries down from the top: 0 is the start, 1 the about room, 2 the exit.
    // Lives are set to 3 beforehand, so 3 in the last two rows means they were not touched.
    const Case cases[] = {
        {0, 0, "WARRIORSELECT", 1, 5},
        {1, 0, "WARRIORSELECT", 1, 1000},
        {1, 1, "ABOUTOSKARA", 0, 3},
        {0, 2, "", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cheat << " " << c.steps);
        Title t(0);
        GameState& g = t.h.g();
        g.livesstartcheat = c.cheat;
        // Values the choice must leave as they are, each different from 0 so that a general reset
        // would show in the checks at the end.
        g.coins = 50;
        g.towarhammertwo = 1;
        g.unocontinue = 2;
        t.h.world.set_lives(3);
        t.h.world.set_score(700);
        t.open_menu();
        t.hold(PadDir::Down);
        // The cursor is ready after open_menu, so the first move takes one frame and each further
        // one 14. Two moves take 15 frames: 284, 314, 344.
        for (int s = 0; s < c.steps; ++s) t.h.step(s == 0 ? 1 : 14);
        t.hold(PadDir::Down, false);
        // After a move the cursor has to wait again, and a press before that is over would not be
        // taken yet.
        t.h.step(14);
        t.face();
        t.h.step();
        EXPECT_EQ(t.h.world.ended(), std::string(c.room).empty());
        if (!t.h.world.ended()) {
            EXPECT_EQ(t.h.world.room_name(), c.room);
        }
        EXPECT_EQ(g.towarhammerone, c.towarhammerone);
        EXPECT_EQ(t.h.world.lives(), c.lives);
        // The flag doubles as the expected number of sounds: one when the game starts, none for
        // the other entries.
        EXPECT_EQ(t.h.starts_of(Snd::MAGICDOWN), c.towarhammerone);
        EXPECT_EQ(g.coins, 50);
        EXPECT_EQ(g.towarhammertwo, 1);
        EXPECT_EQ(g.unocontinue, 2);
        EXPECT_EQ(t.h.world.score(), 700);
    }
}

TEST(TitleEntries, WithoutTheSelectRoomTheStartTintsAndDisarmsAndTheTitleStays) {
    Title t(0, {});
    t.open_menu();
    t.face();
    t.h.step();
    EXPECT_EQ(t.h.world.room_name(), "INTRO") << "a room the game lacks is ignored";
    EXPECT_EQ(t.h.g().towarhammerone, 1);
    // The failed room change leaves the cursor and the entry in place, so the marks the choice put
    // on them can be read. The two differ only in alpha.
    const eng::Instance* cursor = t.h.first(T::SELECTORMAIN);
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(cursor->image_blend, 255);
    EXPECT_EQ(cursor->image_alpha, 0.5);
    const eng::Instance* start = t.h.first(T::GAMESTARTNOW);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->image_blend, 255);
    EXPECT_EQ(start->image_alpha, 1);
}

TEST(TitleEntries, TheAlternateMenuStartsAtOnceWhenTheArmedCursorMovesBackUp) {
    // No target rooms are given, so the title stays after the start and its menu can still be
    // counted.
    Title t(2, {});
    t.open_menu(true);
    EXPECT_EQ(t.h.count(T::CHEATSSELECT), 1);
    t.hold(PadDir::Down);
    t.h.step();
    t.hold(PadDir::Down, false);
    EXPECT_EQ(t.cursor_y(), 314);
    t.h.step(14);
    // Pressed for one frame on the second entry and then released. The 20 frames that follow are
    // longer than the cursor's wait, so the press had its time to act and the cursor can move
    // again.
    t.face();
    t.h.step();
    t.face(false);
    t.h.step(20);
    EXPECT_EQ(t.h.g().towarhammerone, 0) << "its second entry does nothing";
    EXPECT_EQ(t.h.count(T::CHEATSSELECT), 1);
    t.hold(PadDir::Up);
    t.h.step();
    EXPECT_EQ(t.cursor_y(), 284);
    EXPECT_EQ(t.h.g().towarhammerone, 1) << "still armed: no second press";
    // The start also takes these two entries off the menu while the third stays; the count of 1
    // before the move shows they had been there.
    EXPECT_EQ(t.h.count(T::CHEATSSELECT) + t.h.count(T::SOUNDTESTSELECT), 0);
    EXPECT_EQ(t.h.count(T::MERCILESSMENU), 1);
}

TEST(AttractTimer, TheTitleGoesToThePrologueAtFrameThirteenHundredEvenWithTheMenuOpen) {
    for (const bool prologue : {true, false}) {
        SCOPED_TRACE(prologue);
        std::vector<std::string> rooms = {"WARRIORSELECT"};
        if (prologue) rooms.push_back("PROLOGUEONE");
        Title t(0, rooms);
        t.open_menu();
        t.hold(PadDir::Down);  // busy on the menu
        // Opening the menu takes a number of frames that is not fixed, so the rest is worked out
        // from the frame counter: at frame 200, 1099 steps would remain. open_menu makes at most 1
        // + 400 + 20 = 421 steps, so the difference stays positive.
        t.h.step(1299 - static_cast<int>(t.h.world.frame()));
        EXPECT_EQ(t.h.world.room_name(), "INTRO");
        t.h.step();
        // Without the prologue room the change is ignored and the title simply goes on.
        EXPECT_EQ(t.h.world.room_name(), prologue ? "PROLOGUEONE" : "INTRO");
    }
}

TEST(ControlAll, SwitchesToTheFirstVariantAndReturnsFiveHundredFramesAfterTheFirstPress) {
    GameHarness h;
    eng::RoomDef& r = h.stage("UNNAMED", 640, 480);
    // At 2 a frame the layer reads -4, -2, 0, so it lands on exactly 0 after three frames and can
    // be stopped there.
    r.layers[1].y = -6;
    r.layers[1].vspeed = 2;
    h.place(r, T::CONTROLALL, 0, 0);
    h.room("INTRO");
    h.world.sounds().play(Snd::conquered, 0, true);
    h.start();
    EXPECT_EQ(h.g().altintro, 1);
    EXPECT_FALSE(h.world.sounds().is_playing(Snd::conquered, h.world.frame()));
    // The first press is seen in the next step, which begins the wait. The steps of 100, 200 and
    // 200 make 500, and the one after them is 500 frames past that first step. A wait restarted by
    // the second press would still have most of its time to run.
    h.joy_button(1);
    h.step(100);
    EXPECT_EQ(h.world.layers()[1].y, 0) << "the layer rests where its offset is 0";
    EXPECT_EQ(h.world.layers()[1].vspeed, 0);
    h.joy_button(1, false);
    h.step(200);
    h.joy_button(1);  // a later press does not restart the wait
    h.step(200);
    EXPECT_EQ(h.world.room_name(), "UNNAMED");
    h.step();
    EXPECT_EQ(h.world.room_name(), "INTRO");
}

TEST(ControlAll, ALayerThatNeverReadsExactlyZeroSlidesOn) {
    GameHarness h;
    eng::RoomDef& r = h.stage("UNNAMED", 640, 480);
    // From -5 the layer reads -3, -1, 1 and so passes 0 without landing on it. Ten frames give -5
    // + 20 = 15, with the speed unchanged.
    r.layers[1].y = -5;
    r.layers[1].vspeed = 2;
    h.place(r, T::CONTROLALL, 0, 0);
    h.start();
    h.step(10);
    EXPECT_EQ(h.world.layers()[1].y, 15);
    EXPECT_EQ(h.world.layers()[1].vspeed, 2);
}

TEST(AboutRoom, ShowsTheGameAndItsControlsAndFaceButtonTwoGoesBack) {
    GameHarness h;
    h.place(h.room("ABOUTOSKARA", 640, 480), T::ABOUTPAGE, 0, 0);
    h.room("INTRO");
    h.start();
    h.devices.pad_face[1] = true;  // still held from the menu: stays
    h.step(3);
    EXPECT_EQ(h.world.room_name(), "ABOUTOSKARA");
    // Each flag stays true once a matching line is found, so the order of drawing does not matter.
    // The name must be a whole text, while the controls may stand inside a longer one.
    bool name = false, keys = false;
    for (const eng::DrawCommand& c : h.drawn()) {
        name = name || (c.op == eng::DrawOp::Text && c.text == "OSKARA");
        keys = keys || (c.op == eng::DrawOp::Text && c.text.find("J jumps") != std::string::npos);
    }
    EXPECT_TRUE(name);
    EXPECT_TRUE(keys);
    // Button one is still down, so this also shows that holding it does not block button two.
    h.devices.pad_face[2] = true;
    h.step();
    EXPECT_EQ(h.world.room_name(), "INTRO");
}

}  // namespace
