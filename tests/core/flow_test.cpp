// The game's flow: the new-game reset of PRESENTS, the coin clearer, the
// continue screen and the game-over screen.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::PadDir;

TEST(NewGameReset, PresentsRestoresTheDefaultsAndLeavesTheRestAlone) {
    test::GameHarness h;
    h.room("PRESENTS");
    h.room("WARHAMMERONE");
    GameState& g = h.g();
    // Everything the reset owns away from its default.
    for (const eng::GlobalSlot& s : h.world.globals().slots())
        if (s.reset) *s.value = s.initial + 7;
    // What it must leave alone.
    g.keyjoy = 1;
    g.jump = 1;
    g.jumpok = 1;
    g.igotjai = 1;
    g.igotdstaff = 4;
    h.world.set_score(1234);
    h.world.set_health(-20);
    h.world.set_lives(1000);

    h.start();
    EXPECT_EQ(h.world.globals().reset_count(), 131);  // with `checkpointroom`
    for (const eng::GlobalSlot& s : h.world.globals().slots()) {
        if (!s.reset) continue;
        EXPECT_EQ(*s.value, s.initial) << s.name;
    }
    EXPECT_EQ(g.hurtme, 1);
    EXPECT_EQ(g.jumpoktwo, 1);
    EXPECT_EQ(g.playmusik, 1);
    EXPECT_EQ(g.restartok, 1);
    EXPECT_EQ(g.livesstartcheat, 0);
    EXPECT_EQ(g.direc, 0);
    EXPECT_EQ(h.world.lives(), 5);
    EXPECT_EQ(h.world.score(), 1234);
    EXPECT_EQ(h.world.health(), -20);
    EXPECT_EQ(g.keyjoy, 1);
    EXPECT_EQ(g.jump, 1);
    EXPECT_EQ(g.jumpok, 1);
    EXPECT_EQ(g.igotjai, 1);
    EXPECT_EQ(g.igotdstaff, 4);

    // PRESENTS itself holds the splash: the reset leads nowhere by itself.
    h.step();
    EXPECT_EQ(h.world.room_name(), "PRESENTS");
}

TEST(NewGameReset, StartCoinsZeroClearsCoinsOnEveryEntryButNotContinues) {
    test::GameHarness h;
    eng::RoomDef& r = h.room("SHOP");
    h.place(r, T::STARTCOINSZERO, 0, 0);
    h.g().coins = 550;
    h.g().unocontinue = 2;
    h.g().restartok = 0;
    h.start();
    EXPECT_EQ(h.g().coins, 0);
    EXPECT_EQ(h.g().unocontinue, 2);
    EXPECT_EQ(h.g().restartok, 1);
    h.g().coins = 30;
    h.world.request_restart();
    h.step();
    EXPECT_EQ(h.g().coins, 0);
}

// The continue room: the cursor at (320, 256) between YES at 208 and NO at
// 432 (128 x 64 tiles, the cursor 16 x 16, all centred on their origins).
class ContinueScreen : public ::testing::Test {
   protected:
    void build(double cursor_x = 320, double cursor_y = 256) {
        eng::RoomDef& r = h.room("CONTINUE");
        h.place(r, T::CONTINUEYES, 208, 256);
        h.place(r, T::CONTINUENO, 432, 256);
        h.place(r, T::CONTINUESELECT, cursor_x, cursor_y);
        for (const Bound& b : bounds) h.place(r, T::SOLIDPLYBLK, b.x, b.y);
        h.flow_rooms({"PRESENTS", "WARHAMMERONE", "LANDSOFOSKARA"});
        h.start();
    }
    eng::Self cursor() { return h.first_self(T::CONTINUESELECT); }
    void hold(PadDir d, bool on = true) { h.devices.pad_dir[static_cast<size_t>(d)] = on; }

    struct Bound {
        double x, y;
    };
    std::vector<Bound> bounds;
    test::GameHarness h;
};

TEST_F(ContinueScreen, TheFirstHeldDirectionMovesEightPixelsAndNeverDiagonally) {
    build();
    hold(PadDir::Up);
    hold(PadDir::Left);
    h.step();
    EXPECT_EQ(cursor().x, 312);
    EXPECT_EQ(cursor().y, 256);
    hold(PadDir::Left, false);
    hold(PadDir::Down);
    h.step(2);  // up is examined before down
    EXPECT_EQ(cursor().x, 312);
    EXPECT_EQ(cursor().y, 240);
}

TEST_F(ContinueScreen, ABoundMarkerRefusesTheWholeStep) {
    // A 32 x 32 marker whose right edge is 5 pixels left of the cursor's box.
    bounds = {{275, 240}};
    build();
    hold(PadDir::Left);
    hold(PadDir::Up);
    h.step(3);
    EXPECT_EQ(cursor().x, 320);  // left is held and refused: up does not count
    EXPECT_EQ(cursor().y, 256);
    hold(PadDir::Left, false);
    hold(PadDir::Right);
    h.step(2);
    EXPECT_EQ(cursor().x, 336);
}

TEST_F(ContinueScreen, YesSpendsAContinueRefillsLivesAndGoesToTheWorldMap) {
    h.g().unocontinue = 3;
    h.g().coins = 120;
    h.world.set_score(900);
    build(288, 256);               // two steps right of YES
    h.devices.pad_face[1] = true;  // already held before the tile is reached
    h.step();
    EXPECT_EQ(h.world.room_name(), "CONTINUE");  // touching neither tile: nothing
    hold(PadDir::Left);
    h.step();  // x 280: the cursor's box only touches YES (half-open boxes)
    EXPECT_EQ(h.world.room_name(), "CONTINUE");
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.world.lives(), 5);
    EXPECT_EQ(h.g().unocontinue, 2);
    EXPECT_EQ(h.g().coins, 120);
    EXPECT_EQ(h.world.score(), 900);
}

TEST_F(ContinueScreen, NoStartsANewGameAtPresents) {
    h.g().unocontinue = 2;
    build(432, 256);
    h.devices.pad_face[1] = true;
    h.step();
    EXPECT_EQ(h.world.room_name(), "PRESENTS");
    EXPECT_EQ(h.g().unocontinue, 0);
    EXPECT_EQ(h.world.lives(), 5);
}

TEST_F(ContinueScreen, WithoutContinuesNeitherTileActs) {
    build(208, 256);
    h.devices.pad_face[1] = true;
    h.step(3);
    EXPECT_EQ(h.world.room_name(), "CONTINUE");
    EXPECT_EQ(h.world.lives(), 0);
}

TEST(GameOver, ShowsGameOverForTwoHundredFramesThenPresents) {
    test::GameHarness h;
    eng::RoomDef& r = h.room("DEATH");
    h.place(r, T::DEATHCONTROL, 0, 0);
    h.flow_rooms({"PRESENTS", "WARHAMMERONE"});
    h.world.sounds().play(Snd::PHOEX, 0, true);
    h.start();
    EXPECT_FALSE(h.world.sounds().is_playing(Snd::PHOEX, h.world.frame()));
    EXPECT_EQ(h.starts_of(Snd::deathsound), 1);
    EXPECT_FALSE(h.world.sounds().voices().at(Snd::deathsound).loop);
    h.devices.pad_face[1] = true;  // input does not end it early
    for (int f = 1; f < 200; ++f) {
        h.step();
        ASSERT_EQ(h.world.room_name(), "DEATH") << f;
        int texts = 0;
        for (const eng::DrawCommand& c : h.drawn()) {
            if (c.op != eng::DrawOp::Text) continue;
            ++texts;
            EXPECT_EQ(c.text, "Game Over");
            EXPECT_EQ(c.font, 0);
            EXPECT_EQ(c.halign, eng::HAlign::Center);
            EXPECT_EQ(c.x, 320);
            EXPECT_EQ(c.y, 240);
        }
        ASSERT_EQ(texts, 1) << f;
    }
    h.step();
    EXPECT_EQ(h.world.room_name(), "PRESENTS");
    EXPECT_EQ(h.starts_of(Snd::deathsound), 1);
}

}  // namespace
