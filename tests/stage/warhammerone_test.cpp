// The first stage room as the fighter template meets it: walking right from
// the start climbs the low steps, drops into the pool with one splash, jumps
// out over its ledge and reaches the far side of the stage. From the ledge
// above the pool a fighter boards the raft; beyond the step at the stage's
// end a jade bridge drops a fighter who lingers on it, and the foes there
// fall to the fighter's shots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/tiled.h"
#include "support/game_harness.h"

namespace {

struct Stage {
    Stage() {
        h.load_shipped_rooms();
        h.g().pone = 1;
        h.g().keyjoy = 0;
        EXPECT_TRUE(h.world.start("WARHAMMERONE"));
        h.step();
    }
    eng::Self fighter() { return h.first_self(T::MERCILESSALT); }
    // Puts the fighter at (x, y) facing right and, once the view has caught
    // up with it (a shot outside view 0 ends at once), fires one shot.
    void shoot_from(double x, double y) {
        const eng::Self f = fighter();
        f.x = x;
        f.y = y;
        h.g().direc = 1;
        h.step();
        h.hold_key('K');
        h.step();
        h.release_keys();
    }
    int coins() {
        int n = 0;
        for (const eng::TypeId t :
             {T::COINONE, T::COINTEN, T::COINFIFTY, T::COINHUNDRED, T::COINTWOHUNDRED})
            n += h.count(t);
        return n;
    }
    test::GameHarness h;
};

TEST(WarhammerOne, WalkingRightCrossesStepsPoolAndLedge) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 1;
    h.g().keyjoy = 0;
    ASSERT_TRUE(h.world.start("WARHAMMERONE"));
    h.step();
    ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
    const eng::Self f = h.first_self(T::MERCILESSALT);
    h.hold_key('D');
    double lowest = 0, highest_on_steps = 1e9;
    int entries = 0;
    double was_in = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        h.hold_key('J', frame == 150 || frame == 190);
        h.step();
        lowest = std::max(lowest, double(f.y));
        if (f.x > 704 && f.x < 896) highest_on_steps = std::min(highest_on_steps, double(f.y));
        if (h.g().inwater == 1 && was_in == 0) ++entries;
        was_in = h.g().inwater;
    }
    EXPECT_EQ(highest_on_steps, 782);  // up the 6, 12 and 18 pixel steps
    EXPECT_EQ(lowest, 940);            // the pool's bottom
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(h.starts_of(Snd::SPLASH), 1);
    EXPECT_GT(f.x, 2900);
    EXPECT_EQ(f.y, 800);
}

TEST(WarhammerOne, FromTheLedgeTheFighterBoardsTheRaftAndRidesItToTheFarBank) {
    Stage s;
    const eng::Self raft = s.h.first_self(T::RIVERMOVINGFLOOR);
    const eng::Self f = s.fighter();
    f.x = 1190;
    f.y = 640;
    s.h.hold_key('D');
    s.h.step(5);  // off the ledge's end
    s.h.release_keys();
    s.h.step(150);
    EXPECT_NEAR(f.foot_y(), raft.y + 2, 1e-9);
    EXPECT_GT(f.x, raft.bbox_left());
    EXPECT_LT(f.x, raft.bbox_right());
    // It waits at the far marker while the fighter stays aboard.
    EXPECT_GE(raft.bbox_right(), 1800 - 6);
    EXPECT_LE(raft.bbox_right(), 1800 + 6);
}

TEST(WarhammerOne, TheJadeBridgeDropsAFighterWhoStandsOnItTwentyFrames) {
    Stage s;
    const eng::Self jade = s.h.first_self(T::JADEFLOORLINEE);
    const eng::Self f = s.fighter();
    f.x = 3900;
    f.y = 800;
    s.h.step(19);
    EXPECT_EQ(jade.y, 800);
    EXPECT_EQ(f.y, 800);
    s.h.step(30);
    EXPECT_EQ(s.h.count(T::JADEFLOORLINEE), 0);  // fell out of the room
    EXPECT_GT(f.y, 800);                         // the fighter is down in the pit
    EXPECT_LT(f.y, 960);
}

TEST(WarhammerOne, ShotsKillTheFoesBeyondTheStep) {
    Stage s;
    ASSERT_EQ(s.h.count(T::GROSS), 1);
    s.shoot_from(3380, 800);
    s.h.step(20);
    EXPECT_EQ(s.h.count(T::GROSS), 0);

    // The dragon on the ice ledge drops a coin.
    const int coins = s.coins();
    s.shoot_from(4070, 650);
    s.h.step(20);
    EXPECT_EQ(s.h.count(T::DRAGONLEFT), 0);
    EXPECT_EQ(s.coins(), coins + 1);

    s.shoot_from(4420, 800);
    s.h.step(20);
    EXPECT_EQ(s.h.count(T::TARMON), 0);

    // The blocks go first; the foe behind them falls to the next shot.
    s.shoot_from(4610, 800);
    s.h.step(20);
    EXPECT_LT(s.h.count(T::BREAKABLEBLOCK), 2);
    EXPECT_EQ(s.h.count(T::SPOOKY), 1);
    s.shoot_from(4610, 800);
    s.h.step(20);
    EXPECT_EQ(s.h.count(T::SPOOKY), 0);
}

}  // namespace

namespace {

// A fighter on the joystick scheme can climb a wall by jumping against it;
// the ceiling over the room keeps it in at both ends, and the end wall's
// face above the door is the exit too.
TEST(WarhammerOne, ClimbingAnEndWallKeepsTheFighterInOrLeadsOut) {
    struct Case {
        double x;
        int stick;  // keypad code: 97 + 3 is left, 97 + 5 right
        bool leaves;
    };
    for (const Case& c : {Case{200, 100, false}, Case{4500, 102, true}}) {
        SCOPED_TRACE(c.x);
        Stage s;
        s.h.g().keyjoy = 1;
        const eng::Self f = s.fighter();
        f.x = c.x;
        f.y = 790;
        bool left_room = false;
        for (int frame = 0; frame < 400 && s.h.world.room_name() == "WARHAMMERONE"; ++frame) {
            s.h.stick(c.stick);
            s.h.joy_button(1, frame % 15 < 6);
            s.h.step();
            if (const eng::Instance* m = s.h.first(T::MERCILESSALT))
                left_room = left_room || m->x < 0 || m->x > 4800 || m->y < 0;
        }
        EXPECT_FALSE(left_room) << "never over the ceiling or past a wall";
        EXPECT_EQ(s.h.world.room_name() == "LANDSOFOSKARA", c.leaves);
    }
}

}  // namespace

namespace {

// Argus's swing makes the walkers of the far side vanish; the water angel,
// player two on the second joystick, carries them off in bubbles.
TEST(WarhammerOne, ArgusMakesTheWalkersVanishAndTheWaterAngelBubblesThem) {
    for (const bool angel : {false, true}) {
        SCOPED_TRACE(angel ? "the water angel" : "Argus");
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = 4;  // the select's third tile
        h.g().keyjoy = 0;
        if (angel) {
            h.g().twoplayer = 1;
            h.g().keyjoytwo = 1;
            h.g().ptwo = 13;
        }
        ASSERT_TRUE(h.world.start("WARHAMMERONE"));
        h.step();
        const eng::Self argus = h.first_self(T::ARGUS);
        for (const eng::TypeId walker : {T::GROSS, T::DRAGONLEFT}) {
            SCOPED_TRACE(walker);
            ASSERT_EQ(h.count(walker), 1);
            const eng::Self foe = h.first_self(walker);
            const double score = h.world.score();
            const int remnants = h.count(T::DISAPPEARPROP);
            // The fighter beside the walker, facing it, and the view caught up.
            argus.x = foe.x - 40;
            argus.y = foe.y;
            h.g().direc = 1;
            if (angel) {
                const eng::Self two = h.first_self(T::WATERANGELTWO);
                two.x = foe.x - 60;
                two.y = foe.y;
                h.g().directwo = 1;
            }
            h.step(2);
            if (angel) {
                h.devices.controllers = 2;
                h.devices.joy[2].buttons[2] = true;
            } else {
                h.devices.pad_face[3] = true;  // C on the keys
            }
            h.step();
            h.devices = {};
            h.step(5);
            EXPECT_EQ(h.count(walker), 0);
            if (angel) {
                EXPECT_EQ(h.count(T::BUBBLEUP), 1);
                EXPECT_EQ(h.world.score(), score) << "a bubble pays nothing";
            } else {
                EXPECT_EQ(h.count(T::DISAPPEARPROP), remnants + 1);
                EXPECT_EQ(h.world.score(), score + 200);
            }
            h.step(25);  // the swing or the throw rearms
        }
    }
}

}  // namespace

namespace {

// The second template family in the first stage, on the joystick: each
// member throws its own shot; the head hunter also throws up and down.
TEST(WarhammerOne, TheSecondTemplateFamilyThrowsItsOwnShotsThere) {
    struct Case {
        double pone;
        eng::TypeId fighter, shot;
    };
    const Case cases[] = {
        {14, T::GATEKEEPER, T::WEAPONtelekinises},
        {17, T::DRAGONSLAYERALT, T::WEAPONfireR},
        {20, T::HHUNTER, T::WEAPONknifeR},
        {23, T::WATERANGELALT, T::WEAPONwatersphereR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pone);
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = c.pone;
        h.g().keyjoy = 1;
        ASSERT_TRUE(h.world.start("WARHAMMERONE"));
        h.stick(eng::stick::Right);
        h.step(3);
        ASSERT_EQ(h.count(c.fighter), 1);
        h.stick(eng::stick::Neutral);
        h.joy_button(2);
        h.step();
        EXPECT_EQ(h.count(c.shot), 1);
        if (c.fighter != T::HHUNTER) continue;
        for (const auto& [code, knife] : {std::pair{eng::stick::Up, T::WEAPONknifeUP},
                                          std::pair{eng::stick::Down, T::WEAPONknifeDW}}) {
            h.stick(code);
            h.step(20);
            EXPECT_EQ(h.count(knife), 1) << code;
        }
    }
}

}  // namespace
