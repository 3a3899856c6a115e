// The screens before the title (the splash, the intro pan and its props)
// and the small screen objects: the player-count buttons, the start buttons
// and the two timers that move a screen on.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "front/title/startup.h"
#include "support/game_harness.h"

namespace {

using test::GameHarness;

// The world's current frame is passed in, so the answer holds for this moment only; a test asks
// again after each step it cares about.
bool playing(GameHarness& h, eng::SoundId s) {
    return h.world.sounds().is_playing(s, h.world.frame());
}

// Counts the matches instead of stopping at the first, so a caller expecting 1 also fails when the
// same line is drawn twice. Positions are compared exactly, which works because callers pass whole
// pixels.
int texts_drawn(GameHarness& h, const std::string& text, int font, int colour, double x, double y) {
    int n = 0;
    for (const eng::DrawCommand& c : h.drawn())
        if (c.op == eng::DrawOp::Text && c.text == text && c.font == font && c.colour == colour &&
            c.x == x && c.y == y && c.halign == eng::HAlign::Center)
            ++n;
    return n;
}

TEST(Splash, TwoHundredFramesWhateverIsPressedWithTheJingleAtFrameTwenty) {
    GameHarness h;
    eng::RoomDef& r = h.room("PRESENTS", 640, 480);
    for (eng::TypeId t : {T::MUSMAKERPLAY, T::HANDBLOODY, T::BYKARTHUNE, T::MAKERLOGO})
        h.place(r, t, 100, 500);
    // Left empty: it only has to exist, second in the room order, for the splash to have somewhere
    // to go.
    h.room("INTROPAN");
    // Started as a loop before the room begins, so it cannot have ended by itself: the silence
    // after start() must come from the room.
    h.world.sounds().play(Snd::conquered, 0, true);
    h.start();
    EXPECT_FALSE(playing(h, Snd::conquered)) << "the hand silences the room";
    // Pad, key and joystick go down before the first step and stay down through the whole wait, so
    // an input read at any frame would end the loop's assertions early.
    h.devices.pad_face[1] = true;
    h.hold_key('Z');
    h.joy_button(1);
    // f is the number of steps made since the start. The loop covers 1 to 199, and the single step
    // after it is the 200th, the one that has to change the room.
    for (int f = 1; f < 200; ++f) {
        h.step();
        ASSERT_EQ(h.world.room_name(), "PRESENTS") << f;
        // The expected count is 0 up to frame 19 and 1 from frame 20 on, so this pins the start
        // frame and also catches a jingle that starts a second time.
        ASSERT_EQ(h.starts_of(Snd::makerjingle), f >= 20 ? 1 : 0) << f;
        ASSERT_EQ(texts_drawn(h, "KARTHUNE GAMES", 0, 16777215, 320, 300), 1) << f;
        ASSERT_EQ(h.first(T::HANDBLOODY)->y, 500 - f) << "the hand rises a pixel a frame";
    }
    // This line is recognised by font, colour and place alone; its wording is left open except
    // that it must not be empty.
    int rights = 0;
    for (const eng::DrawCommand& c : h.drawn())
        if (c.op == eng::DrawOp::Text && c.font == 3 && c.colour == 128 && c.x == 390 &&
            c.y == 200 && c.halign == eng::HAlign::Center && !c.text.empty())
            ++rights;
    EXPECT_EQ(rights, 1);
    h.step();
    EXPECT_EQ(h.world.room_name(), "INTROPAN") << "the next room in the room order";
}

TEST(IntroPan, TheMoverTravelsThenRestsAndTheTitleFollowsAtFrameThreeHundred) {
    GameHarness h;
    eng::RoomDef& r = h.room("INTROPAN", 1600, 480);
    h.place(r, T::LOGOMAKER, 320, 150);
    h.place(r, T::INTROMOVE, 320, 470);
    h.room("INTRO");
    h.start();
    ASSERT_NE(h.first(T::LOGOMAKER), nullptr);
    EXPECT_TRUE(playing(h, Snd::THUNDERANDRAIN));
    EXPECT_TRUE(h.world.sounds().voices().at(Snd::THUNDERANDRAIN).loop);
    EXPECT_DOUBLE_EQ(h.first(T::LOGOMAKER)->image_speed, 0.15);
    // The test places no such instance, so the one found here was made while the room started.
    ASSERT_EQ(h.count(T::INTROTHUND), 1);
    EXPECT_EQ(h.first(T::INTROTHUND)->x, 0);

    h.devices.pad_face[1] = true;  // nothing skips it
    h.hold_key(eng::key::Enter);
    // The id is kept so that the loop can tell the same mover from a new one made in its place.
    const eng::InstanceId mover = h.first(T::INTROMOVE)->id;
    double x = 320;
    int flashes_seen = 0, longest_flash = 0, flash_run = 0;
    for (int f = 1; f < 300; ++f) {
        h.step();
        ASSERT_EQ(h.world.room_name(), "INTROPAN") << f;
        const eng::Instance* m = h.first(T::INTROMOVE);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->id, mover);
        // The timer of its 230th frame stops it before that frame's motion.
        ASSERT_EQ(m->x, f < 230 ? x + 4 : x) << f;
        // Each frame is compared with the one before, so a single wrong frame is reported where it
        // happens. The total is checked after the loop: 229 moves of 4 from 320 end at 1236.
        x = m->x;
        const int lit = h.count(T::THUNDERFLASH);
        ASSERT_LE(lit, 1) << f;
        // Counts consecutive lit frames and falls back to 0 on a dark one; a run reaching 1 is a
        // new flash. Lit, lit, dark, lit gives 1, 2, 0, 1: two flashes, the longest 2 frames.
        // Flashes with no dark frame between them would count as one.
        flash_run = lit ? flash_run + 1 : 0;
        if (flash_run == 1) ++flashes_seen;
        longest_flash = std::max(longest_flash, flash_run);
    }
    EXPECT_EQ(x, 320 + 4 * 229);
    EXPECT_GE(flashes_seen, 6) << "three flashes a cycle, and more than one cycle";
    EXPECT_LE(longest_flash, 4);
    h.step();
    EXPECT_EQ(h.world.room_name(), "INTRO");
    EXPECT_TRUE(playing(h, Snd::THUNDERANDRAIN)) << "the storm goes on into the title";
}

TEST(IntroProps, EachMovesAsItsRowSaysAndTheWrappersComeBackOnTheOtherSide) {
    struct Case {
        eng::TypeId type;
        double hspeed, vspeed;
        bool wraps;
    };
    const Case cases[] = {
        {T::BIGCLOUDS, -3, 0, true}, {T::INTROPROPBAT, 4, 0, true}, {T::INTROPROPDOVE, 4, 0, true},
        {T::WARONHORSE, 6, 0, true}, {T::KINGONHORSE, 5, 0, true},  {T::ONTOPINTRO, 0, -4, false},
    };
    // Each prop gets its own harness, so none can meet or disturb another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        GameHarness h;
        h.room("TITLE", 640, 480);
        h.start();
        // Each sideways prop starts 20 pixels from the edge it heads for, so 60 frames carry it
        // well past. Without wrapping the cloud would be at 20 - 180 = -160 and the slowest
        // right-mover at 620 + 240 = 860, both outside the range checked below.
        const double x0 = c.hspeed < 0 ? 20 : 620;
        // The id is kept instead of the pointer, because find() gives null for an instance that
        // has been removed, and that is the first thing checked.
        const eng::InstanceId id = h.make(c.type, x0, 240)->id;
        h.step(60);
        const eng::Instance* p = h.world.find(id);
        ASSERT_NE(p, nullptr) << "no prop here is removed on leaving the room";
        EXPECT_EQ(p->motion.hspeed, c.hspeed);
        EXPECT_EQ(p->motion.vspeed, c.vspeed);
        if (c.wraps) {
            EXPECT_GT(p->x, 0);
            EXPECT_LT(p->x, 640) << "back in on the other side";
        } else {
            EXPECT_EQ(p->y, 240 - 4 * 60);
        }
    }

    GameHarness h;
    h.room("TITLE", 640, 480);
    h.start();
    eng::Instance* cloud = h.make(T::BIGCLOUDS, 300, 100);
    h.step();
    EXPECT_EQ(cloud->image_blend, 12632256);
    EXPECT_EQ(cloud->image_alpha, 0.5);
}

TEST(IntroProps, TheSinnerKeepsOneOfThreeSpeedsDrawnAboutEquallyOften) {
    GameHarness h;
    h.room("TITLE", 640, 480);
    h.start();
    int six = 0, eight = 0, nine = 0;
    // The speed is drawn at random, so the test takes 600 samples and allows a band of 50 either
    // side of the expected 200. The spread of such a count is about 11.5, so a fair draw hardly
    // ever leaves the band. The three counts adding up to 600 shows there is no fourth speed.
    for (int i = 0; i < 600; ++i) {
        const double v = h.make(T::SINNERINTRO, 100, 100)->motion.hspeed;
        six += v == 6;
        eight += v == 8;
        nine += v == 9;
    }
    EXPECT_EQ(six + eight + nine, 600);
    for (const int n : {six, eight, nine}) {
        EXPECT_GT(n, 150);
        EXPECT_LT(n, 250);
    }
    // One figure is followed for 40 frames to show that the speed is chosen at creation and not
    // drawn again.
    const eng::InstanceId s = h.first(T::SINNERINTRO)->id;
    const double v = h.world.find(s)->motion.hspeed;
    h.step(40);
    EXPECT_EQ(h.world.find(s)->motion.hspeed, v);
}

TEST(IntroProps, TheRisingFigureStopsOnItsMarkerAndRisesOutWithoutOne) {
    GameHarness h;
    h.room("TITLE", 640, 480);
    h.start();
    h.make(T::STOPMARKER, 100, 200);
    const eng::InstanceId stopped = h.make(T::ONTOPINTRO, 120, 400)->id;
    // Far enough to the side to miss the marker at x 100, so it serves as the control: 200 frames
    // at 4 pixels take it from 400 to -400.
    const eng::InstanceId free = h.make(T::ONTOPINTRO, 400, 400)->id;
    h.step(200);
    const eng::Instance* a = h.world.find(stopped);
    const eng::Instance* b = h.world.find(free);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr) << "it rises out of the room and stays";
    EXPECT_EQ(a->motion.speed(), 0);
    // Together the two bounds put y strictly between 200 and 280, so the figure halted below the
    // marker's own y and did not pass through.
    EXPECT_GT(a->y - 64, 200 - 64) << "it stopped against the marker";
    EXPECT_LT(a->y - 64, 216);
    EXPECT_EQ(b->y, 400 - 4 * 200);
}

TEST(IntroProps, DripsHangTheirRandomWaitThenFallAndGoWhenOutOfTheRoom) {
    GameHarness h;
    h.room("TITLE", 640, 480);
    h.start();
    h.make(T::BLOODDRIPPER, 300, 50);
    h.step();
    EXPECT_EQ(h.count(T::BLOODDRIPPY), 1) << "the first moment";
    eng::Instance* d = h.first(T::BLOODDRIPPY);
    ASSERT_NE(d, nullptr);
    EXPECT_GE(d->timers[0], 0);
    EXPECT_LE(d->timers[0], 100);
    EXPECT_EQ(d->motion.vspeed, 0);
    const eng::InstanceId first = d->id;
    int fell_at = -1;
    // Follows this one drip by id, so another made meanwhile does not confuse the result, and
    // stops once it is gone. 200 steps are enough: at most 101 of waiting, then 24 to cross 480
    // pixels at 20 a frame.
    for (int f = 1; f <= 200 && h.world.find(first); ++f) {
        h.step();
        const eng::Instance* i = h.world.find(first);
        // Only the first falling frame is kept; the test on fell_at stops later ones from
        // overwriting it.
        if (i && i->motion.vspeed == 20 && fell_at < 0) fell_at = f;
    }
    EXPECT_GE(fell_at, 1);
    EXPECT_LE(fell_at, 101);
    EXPECT_EQ(h.world.find(first), nullptr) << "removed once out of the room";
}

// --- player-count buttons, start buttons, timed screens --------------------

struct Buttons {
    GameHarness h;
    Buttons() {
        eng::RoomDef& r = h.room("SCREEN", 640, 480);
        h.place(r, T::YESTWOPLAYERS, 200, 200);
        h.place(r, T::NOTWOPLAYERS, 440, 200);
        h.place(r, T::MESTARTTWO, 320, 420);
        // Both destinations have to exist before a start button is clicked, since a change to a
        // room that is not there does not happen.
        h.flow_rooms({"LANDSOFOSKARA", game::kTwoPlayerStartRoom});
        h.start();
        h.devices.mouse_in = true;
    }
    // One frame with the left button held at (x, y); then one released.
    void click(double x, double y, int frames = 1) {
        h.devices.mouse_x = x;
        h.devices.mouse_y = y;
        h.devices.mouse_left = true;
        h.step(frames);
        h.devices.mouse_left = false;
        // The released frame lets the buttons see the mouse up before the next click. It is
        // skipped once the room has changed, so the new room is seen as it was entered.
        if (h.world.room_name() == "SCREEN") h.step();
    }
    int blend(eng::TypeId t) { return static_cast<int>(h.first(t)->image_blend); }
};

TEST(PlayerCount, EachChoiceLeavesOneStartButtonAndHighlightsOnlyItself) {
    Buttons b;
    EXPECT_EQ(b.h.count(T::MESTART), 0);
    b.click(200, 200, 5);  // held for several frames: the same as one
    EXPECT_EQ(b.h.count(T::MESTART), 1);
    EXPECT_EQ(b.h.first(T::MESTART)->x, 410);
    EXPECT_EQ(b.h.first(T::MESTART)->y, 340);
    EXPECT_EQ(b.h.g().twoplayer, 1);
    EXPECT_EQ(b.blend(T::YESTWOPLAYERS), 255);
    EXPECT_EQ(b.blend(T::NOTWOPLAYERS), 16777215);
    // The second choice is made with a start button already up, so a count of 1 means it did not
    // add another, and the blends show the highlight moved over.
    b.click(440, 200);
    EXPECT_EQ(b.h.count(T::MESTART), 1);
    EXPECT_EQ(b.h.g().twoplayer, 0);
    EXPECT_EQ(b.blend(T::YESTWOPLAYERS), 16777215);
    EXPECT_EQ(b.blend(T::NOTWOPLAYERS), 255);
    EXPECT_EQ(b.h.first(T::NOTWOPLAYERS)->image_alpha, 1);
    b.click(410, 340);
    EXPECT_EQ(b.h.world.room_name(), "LANDSOFOSKARA") << "one player: the world map";
    EXPECT_EQ(b.h.g().twoplayer, 0);
}

TEST(PlayerCount, TwoPlayersStartTheirOwnRoadAndTheMapButtonIgnoresTheCount) {
    {
        Buttons b;
        b.click(200, 200);
        b.click(410, 340);
        EXPECT_EQ(b.h.world.room_name(), game::kTwoPlayerStartRoom);
        EXPECT_EQ(b.h.g().twoplayer, 1);
    }
    {
        Buttons b;
        // Set after the room has started, so the value comes from no click in this room; that it
        // causes no highlight or start button shows those follow from the click, not from the
        // variable.
        b.h.g().twoplayer = 1;  // from an earlier visit: nothing is highlighted
        EXPECT_EQ(b.blend(T::YESTWOPLAYERS), 16777215);
        EXPECT_EQ(b.h.count(T::MESTART), 0);
        b.click(320, 420);
        EXPECT_EQ(b.h.world.room_name(), "LANDSOFOSKARA");
        EXPECT_EQ(b.h.g().twoplayer, 1);
    }
}

TEST(TimedScreens, TheTimerMovesOnAfterTwelveHundredFramesOrAtTheFirstKeyOrButton) {
    enum class Input { None, Key, Button };
    for (const Input in : {Input::None, Input::Key, Input::Button}) {
        SCOPED_TRACE(static_cast<int>(in));
        GameHarness h;
        h.place(h.room("SCREEN"), T::TIMER2NEXT, 0, 0);
        h.room(game::kTimedScreenTarget);
        // Input is set before start(), so the room never sees it go down; being held is enough,
        // and the very first step leaves.
        if (in == Input::Key) h.hold_key('Q');  // held from the previous screen
        if (in == Input::Button) h.joy_button(1);
        h.start();
        if (in != Input::None) {
            h.step();
            EXPECT_EQ(h.world.room_name(), game::kTimedScreenTarget);
            continue;
        }
        h.step(1199);
        EXPECT_EQ(h.world.room_name(), "SCREEN");
        h.step();
        EXPECT_EQ(h.world.room_name(), game::kTimedScreenTarget);
    }
}

TEST(TimedScreens, TheLoaderAlwaysWaitsThreeHundredFramesForTheNextRoom) {
    GameHarness h;
    h.place(h.room("LOADER"), T::LOADERNEXTLEV, 0, 0);
    h.room("AFTER");
    h.start();
    // The same kinds of input that end the other timer at once are held here from the start, and
    // the 300th step is still the one that leaves.
    h.hold_key('Q');
    h.joy_button(1);
    h.devices.pad_face[1] = true;
    h.step(299);
    EXPECT_EQ(h.world.room_name(), "LOADER");
    h.step();
    EXPECT_EQ(h.world.room_name(), "AFTER");
}

}  // namespace
