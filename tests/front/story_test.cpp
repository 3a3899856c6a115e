// The story that plays by itself: the prologue from the title and back, the
// river trigger into the river scene and on to the map, the king on the
// cliffs, the delayed caption, the gods scene with its doves, and the road to
// the Darkthrone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using test::GameHarness;

bool playing(GameHarness& h, eng::SoundId s) {
    return h.world.sounds().is_playing(s, h.world.frame());
}

// Waiting on the title: four prologue rooms, each its own length, and the
// title again. Buttons held all through the prologue shorten nothing.
TEST(Prologue, TheTitlePlaysTheFourRoomsAndReturnsWhateverIsPressed) {
    struct Leg {
        const char* room;
        int frames;
        int unholy_starts;  // by the end of the leg
        bool unholy;        // still playing at the end of the leg
    };
    const Leg legs[] = {
        {"INTRO", 1300, 0, false},      {"PROLOGUEONE", 400, 1, true},
        {"PROLOGUETWO", 400, 1, true},  {"PROLOGUETHREE", 400, 1, true},
        {"PROLOGUEFOUR", 560, 2, true},
    };
    for (const bool pressing : {false, true}) {
        SCOPED_TRACE(pressing ? "buttons held" : "no input");
        GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = 7;
        h.g().keyjoy = 0;
        h.g().keyjoytwo = 0;
        ASSERT_TRUE(h.world.start("INTRO"));
        for (const Leg& l : legs) {
            SCOPED_TRACE(l.room);
            if (pressing && std::string(l.room) != "INTRO") {
                h.devices.pad_face[1] = true;
                h.joy_button(1);
                h.hold_key(eng::key::Enter);
            }
            h.step(l.frames - 1);
            EXPECT_EQ(h.world.room_name(), l.room);
            EXPECT_EQ(h.starts_of(Snd::unholy), l.unholy_starts);
            EXPECT_EQ(playing(h, Snd::unholy), l.unholy);
            h.step();
        }
        EXPECT_EQ(h.world.room_name(), "INTRO");
        EXPECT_FALSE(playing(h, Snd::unholy));
        EXPECT_EQ(h.g().pone, 1);
        EXPECT_EQ(h.g().keyjoy, 1);
        EXPECT_EQ(h.g().keyjoytwo, 1);
    }
}

TEST(Prologue, TheFiguresStandStillAndTheLightGlowsSlowly) {
    GameHarness h;
    eng::RoomDef& r = h.room("PROLOGUETWO");
    h.place(r, T::PRLGSTEER, 100, 400);
    h.place(r, T::PRLGSTEERB, 300, 400);
    h.place(r, T::LIGHTMYSTICS, 300, 200);
    h.start();
    h.step(10);
    const struct {
        eng::TypeId type;
        int sprite;
        double speed;
    } cases[] = {
        {T::PRLGSTEER, Spr::draconianwarriorsR, 0},
        {T::PRLGSTEERB, Spr::dragonwarriorsblacR, 0},
        {T::LIGHTMYSTICS, Spr::mysticlight, 0.2},
    };
    for (const auto& c : cases) {
        const eng::Self s = h.first_self(c.type);
        EXPECT_EQ(s.sprite(), c.sprite);
        EXPECT_DOUBLE_EQ(s.image_speed, c.speed);
        EXPECT_NEAR(s.image_index, 10 * c.speed, 1e-9);
    }
}

// The caption of the last prologue room: made 440 frames in, it keeps 180
// pixels below view 0's corner and rests on its last frame.
TEST(Prologue, TheCaptionComesAt440BelowTheViewsCornerAndRestsOnItsLastFrame) {
    GameHarness h;
    eng::RoomDef& r = h.room("PROLOGUEFOUR", 2000, 1000);
    r.views[0].view.x = 300;
    r.views[0].view.y = 100;
    h.place(r, T::WARHAMWORDSAPPEAR, 0, 0);
    h.start();
    h.step(439);
    EXPECT_EQ(h.count(T::WARHAMMERWORDS), 0);
    h.step();
    ASSERT_EQ(h.count(T::WARHAMMERWORDS), 1);
    h.world.views()[0].x = 340;
    h.step();
    const eng::Self words = h.first_self(T::WARHAMMERWORDS);
    EXPECT_DOUBLE_EQ(words.x, 340);
    EXPECT_DOUBLE_EQ(words.y, 280);
    h.step(40);
    EXPECT_EQ(words.sprite(), Spr::wordsohammer);
    EXPECT_DOUBLE_EQ(words.image_index, 19);
    EXPECT_DOUBLE_EQ(words.image_speed, 0);
    EXPECT_EQ(h.count(T::WARHAMMERWORDS), 1);
}

// Two triggers touched in one frame: one laugh, one wait, one room change,
// the stage going on meanwhile; the river scene then ends on the map with
// the stage's exit flag untouched.
TEST(RiverScene, TwoTriggersFireOnceAndTheSceneEndsOnTheMap) {
    GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 1;
    h.world.set_lives(5);
    ASSERT_TRUE(h.world.start("RIVERTWO"));
    h.step();
    ASSERT_EQ(h.count(T::RIVERCNTRLSTART), 1);
    const eng::Self trigger = h.first_self(T::RIVERCNTRLSTART);
    h.make(T::RIVERCNTRLSTART, trigger.x, trigger.y);
    const eng::Self one = h.first_self(T::PLAYERDUMMY);
    one.x = trigger.x;
    one.y = trigger.y - 8;
    const int laughs = h.starts_of(Snd::EVILLAUGH);
    h.step();
    EXPECT_EQ(h.starts_of(Snd::EVILLAUGH), laughs + 1);
    EXPECT_EQ(h.count(T::RIVERCNTRLSTART), 0);
    EXPECT_EQ(h.count(T::RIVERCTSCNCNTRL), 1);
    h.step(99);
    EXPECT_EQ(h.world.room_name(), "RIVERTWO");
    h.step();
    ASSERT_EQ(h.world.room_name(), "RIVERSCENE");
    h.step(299);
    EXPECT_EQ(h.world.room_name(), "RIVERSCENE");
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().toriverthree, 0);
}

// The king rises with the cliff pieces that stood at his creation; a piece
// made after him stays; at the bound all stop.
TEST(RiverScene, TheKingCarriesTheCliffsThatStoodBeforeHimUpToTheBound) {
    GameHarness h;
    eng::RoomDef& r = h.room("RIVERSCENE", 640, 1200);
    h.place(r, T::CUTSCNKINCLIFF, 320, 900);
    h.place(r, T::CUTSCNKINCLIFF, 192, 964);
    h.place(r, T::CUTSCNKINGCLIFFS, 320, 900);
    h.place(r, T::CUTSCNKINCLIFF, 448, 964);
    h.place(r, T::MENUBOUND, 120, 200);
    h.start();
    const auto cliffs = h.world.instances_of(T::CUTSCNKINCLIFF);
    ASSERT_EQ(cliffs.size(), 3u);
    const eng::Self king = h.first_self(T::CUTSCNKINGCLIFFS);
    EXPECT_DOUBLE_EQ(king.vspeed, -3.6);
    EXPECT_DOUBLE_EQ(h.self(cliffs[0]).vspeed, -3.6);
    EXPECT_DOUBLE_EQ(h.self(cliffs[1]).vspeed, -3.6);
    EXPECT_DOUBLE_EQ(h.self(cliffs[2]).vspeed, 0);
    int frames = 0;
    while (king.vspeed != 0 && frames < 400) {
        h.step();
        ++frames;
    }
    // The king's top reaches the bound's bottom edge (216) from 836.
    EXPECT_EQ(frames, static_cast<int>(std::ceil((836 - 216) / 3.6)));
    const double risen = 900 - king.y;
    h.step(20);
    EXPECT_DOUBLE_EQ(900 - king.y, risen);
    EXPECT_DOUBLE_EQ(900 - h.self(cliffs[0]).y, risen);
    EXPECT_DOUBLE_EQ(964 - h.self(cliffs[1]).y, risen);
    EXPECT_DOUBLE_EQ(h.self(cliffs[2]).y, 964);
}

// The gods scene as its room lays it out.
struct Gods {
    GameHarness h;
    Gods() {
        eng::RoomDef& r = h.room("GODSSCENE", 2016, 480);
        h.place(r, T::CUTMERCGOD, 1440, 400);
        h.place(r, T::GODDOVES, 0, 0);
        h.place(r, T::GODSSCENEFOLLOW, 96, 400);
        h.place(r, T::SELECTBOUND, 1200, 368);
        h.room("LANDSOFOSKARA");
        h.start();
    }
};

TEST(GodsScene, TwentyDovesSetOutLeftFromAroundTheGod) {
    Gods s;
    const auto doves = s.h.world.instances_of(T::DOVEFLY);
    ASSERT_EQ(doves.size(), 20u);
    for (eng::Instance* d : doves) {
        const eng::Self dove = s.h.self(d);
        EXPECT_DOUBLE_EQ(dove.x, std::floor(dove.x));
        EXPECT_DOUBLE_EQ(dove.y, std::floor(dove.y));
        EXPECT_GE(dove.x, 0);
        EXPECT_LE(dove.x, 1000);
        EXPECT_GE(dove.y, 400 - 200);
        EXPECT_LE(dove.y, 400 + 20);
        EXPECT_DOUBLE_EQ(dove.hspeed, -12);
        EXPECT_DOUBLE_EQ(dove.vspeed, 0);
    }
}

// The walker stops at the bound and stays on it; the caption comes 20 frames
// after the first contact, its words 100 later, the map 820 after the contact.
TEST(GodsScene, TheWalkerStopsAtTheBoundAndTheCaptionAndTheMapFollowOnTime) {
    Gods s;
    GameHarness& h = s.h;
    const eng::Self walker = h.first_self(T::GODSSCENEFOLLOW);
    EXPECT_DOUBLE_EQ(walker.hspeed, 4);
    int frames = 0;
    while (walker.hspeed != 0 && frames < 400) {
        h.step();
        ++frames;
    }
    ASSERT_EQ(walker.hspeed, 0);
    const double stop = walker.x;
    EXPECT_GT(walker.bbox_right(), 1200);
    EXPECT_LE(walker.bbox_right(), 1204);
    h.step(19);
    EXPECT_EQ(h.count(T::WORDSCUTGODS), 0);
    h.step();
    ASSERT_EQ(h.count(T::WORDSCUTGODS), 1);
    const eng::Self words = h.first_self(T::WORDSCUTGODS);
    EXPECT_DOUBLE_EQ(words.x, 1250);
    EXPECT_DOUBLE_EQ(words.y, 360);
    EXPECT_DOUBLE_EQ(walker.x, stop);
    h.step(99);
    EXPECT_NE(words.sprite(), Spr::wordsgods);
    h.step();
    EXPECT_EQ(words.sprite(), Spr::wordsgods);
    h.step(30);
    EXPECT_DOUBLE_EQ(words.image_index, 13);
    EXPECT_DOUBLE_EQ(words.image_speed, 0);
    EXPECT_EQ(h.count(T::WORDSCUTGODS), 1);
    h.step(820 - 20 - 100 - 30 - 1);
    EXPECT_EQ(h.world.room_name(), "GODSSCENE");
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
}

// The road to the Darkthrone: the mover rises in silence for 800 frames,
// then opens the first stage of the Darkthrone on the map, silencing what
// plays as it leaves.
TEST(DarkthroneRoad, TheMoverRisesInSilenceAndOpensTheFirstStageOfTheDarkthrone) {
    GameHarness h;
    h.load_shipped_rooms();
    h.world.sounds().play(Snd::warhammer, h.world.frame(), true);
    ASSERT_TRUE(playing(h, Snd::warhammer));
    ASSERT_TRUE(h.world.start("DARKTHRONEROAD"));
    EXPECT_FALSE(playing(h, Snd::warhammer));
    const eng::Self mover = h.first_self(T::CUTSCENECNTRL);
    const double y0 = mover.y;
    EXPECT_DOUBLE_EQ(mover.vspeed, -3.4);
    h.step(799);
    EXPECT_EQ(h.world.room_name(), "DARKTHRONEROAD");
    EXPECT_EQ(h.g().todarkone, 0);
    EXPECT_NEAR(y0 - mover.y, 3.4 * 799, 1e-6);
    // The view rides the mover all the way up.
    const eng::View& v = h.world.views()[0];
    EXPECT_GT(mover.y, v.y);
    EXPECT_LT(mover.y, v.y + v.h);
    h.world.sounds().play(Snd::warhammer, h.world.frame(), true);
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().todarkone, 1);
    EXPECT_FALSE(playing(h, Snd::warhammer));
    h.step();
    EXPECT_EQ(h.count(T::ONEDARKNESS), 1);
}

}  // namespace
