// The stage's floors and effects as the fighters meet them: moving floors
// between turn markers, the raft that the listed fighters drive, the falling,
// wrapping and acting floors and blocks, the splash, the blood throws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;

struct Floors {
    Floors() {
        h.plain_players();
        h.start();
    }
    Self put(TypeId t, double left, double top, double w, double ht) {
        return h.self(h.make_sized(t, left, top, w, ht));
    }
    // A player's body with no rules of its own that apply here: a fighter
    // type whose behaviour comes later, given the anchor's 32 x 64 picture
    // (feet at its position).
    Self body(TypeId t, double x, double foot_y) {
        const Self b = h.self(h.make(t, x, foot_y));
        b.set_sprite(Spr::playerdummy);
        return b;
    }
    void move_away(const Self& b) { b.x = -500; }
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

TEST(Floors, OnlyTheListedFightersDriveTheRaftAndTheyTurnItRightAtOnce) {
    struct Case {
        TypeId fighter;
        bool drives;
    };
    const Case cases[] = {
        {T::MERCILESS, true},        {T::CRONINALT, true},       {T::BLACKSTARALT, true},
        {T::KARTHUNEALTTWO, true},   {T::SENTRYALTTWO, true},    {T::ARGUSALT, false},
        {T::JOYDUMMY, false},        {T::EMERALDKING, false},    {T::SENORELOTEALT, false},
        {T::DONVINCHIALTTWO, false}, {T::EMERALDKINGTWO, false}, {T::EMERALDKINGALT, false},
        {T::SENORELOTE, false},      {T::DONVINCHI, false},      {T::DONVINCHIALT, false},
        {T::CRONIN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fighter);
        Floors s;
        const Self raft = s.put(T::RIVERMOVINGFLOOR, 900, 500, 96, 16);
        const Self f = s.body(c.fighter, 950, 502);
        s.h.step(5);
        EXPECT_EQ(raft.hspeed, c.drives ? 6 : 0);
        EXPECT_EQ(raft.x, c.drives ? 924 : 900);  // set going in the first frame
        // Moving left, as a marker sends it: a driver turns it right in the
        // first frame of its touch; anyone else leaves it going left.
        s.h.world.set(&raft.inst(), eng::Field::hspeed, -6);
        f.x = raft.x + 50;
        s.h.step();
        EXPECT_EQ(raft.hspeed, c.drives ? 6 : -6);
        EXPECT_EQ(raft.vspeed, 0);
    }
}

TEST(Floors, TheRaftsDriversAreTheRostersLessTheRidersAndAllComeBeforeTheMarkers) {
    Floors s;
    std::vector<TypeId> drivers;
    for (const auto& c : s.h.world.types().resolved(T::RIVERMOVINGFLOOR).collisions)
        if (c.partner != T::TURNMARKERL && c.partner != T::TURNMARKERR)
            drivers.push_back(c.partner);
    EXPECT_EQ(drivers.size(), 65U);  // 35 of player one's 42 fighters, 30 of player two's 36
    // Numbered below the markers, so the drive runs before a marker's turn.
    for (const TypeId t : drivers) {
        EXPECT_LT(t, T::TURNMARKERL) << t;
        EXPECT_LT(t, T::TURNMARKERR) << t;
    }
}

TEST(Floors, TheTemplateFighterRidesTheMovingFloorAndTheRaftTwoPixelsDeep) {
    for (const TypeId floor_type : {T::MOVINGFLOOR, T::RIVERMOVINGFLOOR}) {
        SCOPED_TRACE(floor_type);
        Floors s;
        const Self floor = s.put(floor_type, 900, 500, 96, 16);
        const Self f = s.h.self(s.h.make(T::MERCILESSALT, 950, 502));
        s.h.step();
        const double offset = f.x - floor.x;
        for (int i = 0; i < 20; ++i) {
            s.h.step();
            ASSERT_NEAR(f.foot_y(), floor.y + 2, 1e-9);
            ASSERT_NEAR(f.x - floor.x, offset, 1e-9);
        }
        EXPECT_NE(floor.hspeed, 0);
        // The fighter on the raft drives it right.
        if (floor_type == T::RIVERMOVINGFLOOR) {
            EXPECT_EQ(floor.hspeed, 6);
        }
    }
}

TEST(Floors, ARaftCarryingAFighterWaitsAtItsFarMarkerAndShuttlesOnceLeft) {
    Floors s;
    s.put(T::TURNMARKERL, 600, 440, 16, 64);
    s.put(T::TURNMARKERR, 1000, 440, 16, 64);
    const Self raft = s.put(T::RIVERMOVINGFLOOR, 640, 500, 96, 16);
    const Self f = s.h.self(s.h.make(T::MERCILESSALT, 680, 502));
    double furthest = 0;
    for (int i = 0; i < 150; ++i) {
        s.h.step();
        furthest = std::max(furthest, double(raft.bbox_right()));
        ASSERT_NEAR(f.foot_y(), raft.y + 2, 1e-9);  // aboard all along
    }
    // The drive runs before the marker's turn, so the marker has the last
    // word: the raft rocks in place at the marker instead of passing it.
    EXPECT_LE(furthest, 1000 + 6);
    EXPECT_GE(furthest, 1000);
    EXPECT_GT(raft.x, 1000 - 96 - 13);
    f.destroy();
    double nearest = 1e9;
    for (int i = 0; i < 120; ++i) {
        s.h.step();
        ASSERT_EQ(std::fabs(raft.hspeed), 6);
        nearest = std::min(nearest, double(raft.bbox_left()));
    }
    EXPECT_LE(nearest, 616);  // back at the near marker
    EXPECT_GE(nearest, 616 - 6);
}

TEST(Floors, TheLiftRisesForEver) {
    Floors s;
    const Self lift = s.put(T::VMOVINGFLOOR, 300, 100, 96, 16);
    s.h.step(60);
    EXPECT_EQ(lift.vspeed, -10);
    EXPECT_EQ(lift.y, 100 - 600);
}

TEST(Floors, TheJadeFloorFallsOnItsTwentiethContactAndOnlyThen) {
    // Contacts add up over gaps; it falls in the frame of the twentieth.
    {
        Floors s;
        const Self jade = s.put(T::JADEFLOORLINEE, 900, 500, 96, 16);
        const Self one = s.body(T::PLAYERDUMMY, 950, 510);
        s.h.step(10);
        s.move_away(one);
        s.h.step(5);
        one.x = 950;
        s.h.step(9);
        EXPECT_EQ(jade.vspeed, 0);
        EXPECT_EQ(jade.y, 500);
        s.h.step();
        EXPECT_EQ(jade.direction, 270);
        EXPECT_EQ(jade.speed, 15);
        s.move_away(one);
        s.h.step(40);  // falls on whatever the count, and goes once out of the room
        EXPECT_EQ(s.h.count(T::JADEFLOORLINEE), 0);
    }
    // Nineteen, then both players in one frame: 21, never 20, so it stays.
    {
        Floors s;
        const Self jade = s.put(T::JADEFLOORLINEE, 900, 500, 96, 16);
        const Self one = s.body(T::PLAYERDUMMY, 950, 510);
        s.h.step(19);
        const Self two = s.body(T::PLAYERDUMMYTWO, 960, 510);
        s.h.step();
        s.move_away(one);
        s.move_away(two);
        s.h.step(60);
        EXPECT_EQ(jade.speed, 0);
        EXPECT_EQ(jade.y, 500);
    }
}

TEST(Floors, TheWrappingFloorsComeBackInAtTheOppositeEdge) {
    Floors s;  // the room is 1000 high
    std::vector<Self> streams;
    for (int i = 0; i < 30; ++i) streams.push_back(s.put(T::VMOVLIGHTFLOOR, 40 * i, 880, 32, 16));
    bool seen16 = false, seen20 = false;
    for (const Self& v : streams) {
        ASSERT_EQ(v.vspeed, std::floor(v.vspeed));
        ASSERT_GE(v.vspeed, 16);
        ASSERT_LE(v.vspeed, 20);
        seen16 = seen16 || v.vspeed == 16;
        seen20 = seen20 || v.vspeed == 20;
    }
    EXPECT_TRUE(seen16 && seen20);
    const Self v = streams.front();
    const double speed = v.vspeed;
    bool wrapped = false;
    for (int i = 0; i < 20; ++i) {
        const double before = v.y;
        s.h.step();
        ASSERT_LT(v.y, 1000 + speed);
        ASSERT_EQ(v.vspeed, speed);
        if (v.y < before) {
            wrapped = true;
            EXPECT_NEAR(v.y, before + speed - 1000, 1e-9);
        }
    }
    EXPECT_TRUE(wrapped);

    // The still glacier is ground and stays put; carried out of the room it
    // would come back in at the other edge.
    const Self ice = s.put(T::VERTGLACIER, 500, 300, 96, 24);
    EXPECT_TRUE(ice.is(T::MAINFLOORSOLID));
    s.h.step(5);
    EXPECT_EQ(ice.y, 300);
    EXPECT_EQ(ice.speed, 0);
    ice.y = 1100;
    s.h.step();
    EXPECT_EQ(ice.y, 100);
}

// The grounds that are kinds of solid ground are solid themselves (a type's
// solidity is its own, not its parent's): a fighter walks into none of them.
TEST(Floors, EverySolidGroundKindBlocksAWalk) {
    for (const TypeId ground : {T::MAINFLOORSOLID, T::VERTGLACIER, T::PURPLEFLOORSOLID}) {
        SCOPED_TRACE(ground);
        Floors s;
        s.put(ground, 500, 300, 96, 32);
        const Self b = s.body(T::PLAYERDUMMY, 400, 330);
        EXPECT_TRUE(b.place_free(470, 330));
        EXPECT_FALSE(b.place_free(500, 330));  // its right half would stand in the block
    }
}

TEST(Floors, TheBlocksActOnEitherPlayerInEveryFrameOfContact) {
    for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        SCOPED_TRACE(player);
        Floors s;
        // The bounce block turns the vertical motion round, frame after frame.
        s.put(T::DUNGEONDBLOC, 400, 300, 200, 200);
        const Self bounced = s.body(player, 500, 450);
        s.h.world.set(&bounced.inst(), eng::Field::vspeed, 3);
        for (const double expected : {-3, 3, -3, 3}) {
            s.h.step();
            ASSERT_EQ(bounced.vspeed, expected);
        }
        // The push block sends a player straight down at 8, each frame anew.
        s.put(T::ROCBLU, 1000, 300, 200, 200);
        const Self pushed = s.body(player, 1100, 350);
        for (int i = 0; i < 3; ++i) {
            pushed.set_hv(5, -4);
            s.h.step();
            ASSERT_EQ(pushed.hspeed, 0);
            ASSERT_EQ(pushed.vspeed, 8);
        }
        // The purple floor starts its animation.
        const Self purple = s.put(T::PURPLEFLOORSOLID, 1500, 300, 64, 32);
        purple.image_speed = 0;
        s.h.step();
        EXPECT_EQ(purple.sprite(), Spr::purplefloorsolid);
        s.body(player, 1530, 310);
        s.h.step();
        EXPECT_EQ(purple.sprite(), Spr::purplefloorone);
        EXPECT_EQ(purple.image_speed, 1);
        s.h.step();
        EXPECT_EQ(purple.image_index, 2);  // a frame further each frame
    }
}

TEST(Floors, RubbleCrumblesIntoSmokeAtPlayerOneOnly) {
    for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        SCOPED_TRACE(player);
        Floors s;
        const Self rubble = s.h.self(s.h.make(T::RUBBLEMOVING, 500, 400));
        const double speed = std::fabs(rubble.hspeed);
        EXPECT_EQ(speed, std::floor(speed));
        EXPECT_GE(speed, 16);
        EXPECT_LE(speed, 20);
        s.body(player, rubble.x + rubble.hspeed, 430);
        s.h.step();
        const bool one = player == T::PLAYERDUMMY;
        EXPECT_EQ(s.h.count(T::RUBBLEMOVING), one ? 0 : 1);
        EXPECT_EQ(s.h.starts_of(Snd::EMBERS), one ? 1 : 0);
        int smoke = 0;
        for (const eng::Effect& e : s.h.world.effects())
            smoke += e.kind == eng::EffectKind::Smoke && e.size == eng::EffectSize::Medium &&
                     e.colour == 8388672 && e.above;
        EXPECT_EQ(smoke, one ? 1 : 0);
    }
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
