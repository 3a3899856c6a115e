// The stage's floors and effects as the fighters meet them: moving floors
// between turn markers, the raft that waits for a fighter, the splash, the
// blood throws.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;

struct Floors {
    Floors() { h.start(); }
    Self put(TypeId t, double left, double top, double w, double ht) {
        return h.self(h.make_sized(t, left, top, w, ht));
    }
    test::GameHarness h;
};

TEST(Floors, MoversStartAtTheirSpeedAndTurnOnceAtEachMarker) {
    struct Case {
        TypeId type;
        double speed;
    };
    const Case cases[] = {{T::MOVINGFLOOR, 6}, {T::HMOVLIGHTFLOOR, 6.5}, {T::GLACIER, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Floors s;
        s.put(T::TURNMARKERL, 600, 400, 16, 64);
        s.put(T::TURNMARKERR, 1200, 400, 16, 64);
        const Self floor = s.put(c.type, 900, 420, 96, 16);
        EXPECT_NEAR(std::fabs(floor.hspeed), c.speed, 1e-9);
        int turns = 0;
        double last = floor.hspeed;
        for (int i = 0; i < 600; ++i) {
            s.h.step();
            ASSERT_NEAR(std::fabs(floor.hspeed), c.speed, 1e-9);
            if (floor.hspeed * last < 0) ++turns;
            last = floor.hspeed;
            // Never further past a marker than one frame's travel.
            ASSERT_GT(floor.x, 600 - 96 - c.speed);
            ASSERT_LT(floor.x, 1216 + c.speed);
        }
        // Each way between the markers is 1200 - 616 - 96 = 488 pixels long.
        EXPECT_GE(turns, static_cast<int>(600 * c.speed / 488) - 1);
    }
}

TEST(Floors, TheRaftWaitsForATemplateFighterAndTheLiftRises) {
    Floors s;
    const Self raft = s.put(T::RIVERMOVINGFLOOR, 900, 500, 96, 16);
    const Self lift = s.put(T::VMOVINGFLOOR, 300, 500, 96, 16);
    s.h.step(5);
    EXPECT_EQ(raft.x, 900);
    EXPECT_EQ(lift.vspeed, -10);
    s.h.make(T::MERCILESSALT, 950, 502);
    s.h.step();
    EXPECT_EQ(raft.hspeed, 6);
    s.h.world.set(&raft.inst(), eng::Field::hspeed, -6);  // as a marker turns it
    s.h.step();
    EXPECT_EQ(raft.hspeed, -6);  // a moving raft is not started again
}

TEST(Effects, TheSplashSitsAboveLeftAndGoesAtTheEndOfItsAnimation) {
    Floors s;
    const Self splash = s.h.self(s.h.make(T::WATERSPLASH, 500, 400));
    EXPECT_EQ(splash.x, 479);
    EXPECT_EQ(splash.y, 343);
    s.h.step(10);
    EXPECT_EQ(s.h.count(T::WATERSPLASH), 0);
}

TEST(Effects, BloodThrowsFourDropsAndOnlyTheKillBloodScores) {
    struct Case {
        TypeId type;
        double score;
    };
    for (const Case& c : {Case{T::BLOODSPLATTERENEMY, 100}, Case{T::BLOODSFX, 0}}) {
        SCOPED_TRACE(c.type);
        Floors s;
        const double before = s.h.world.score();
        s.h.make(c.type, 500, 400);
        EXPECT_EQ(s.h.count(T::BLOODLEFT), 2);
        EXPECT_EQ(s.h.count(T::BLOODRIGHT), 2);
        EXPECT_EQ(s.h.world.score() - before, c.score);
        const Self drop = s.h.first_self(T::BLOODRIGHT);
        EXPECT_NEAR(drop.hspeed, 10 * std::cos(eng::kPi / 4), 1e-9);
        s.h.step();
        EXPECT_EQ(drop.gravity, 2);
        EXPECT_EQ(drop.gravity_direction, 270);
    }
}

}  // namespace
