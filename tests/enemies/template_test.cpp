// The enemy template on GROSS: the platform step (falling, the fast-fall
// brake, riding a moving floor), the landing, the patrol turns and the
// sprite by heading.
#include <gtest/gtest.h>

#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "enemies/template.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;

struct Stage {
    test::GameHarness h;
    Stage() { h.start(); }
    Instance* put(eng::TypeId t, double left, double top, double w, double ht) {
        return h.make_sized(t, left, top, w, ht);
    }
    // A marker or wall block stretched over (left, top, w, ht); the wall
    // has no picture of its own, so it borrows the marker's.
    Instance* block(eng::TypeId t, double left, double top, double w, double ht) {
        Instance* b = h.make(t, left, top);
        h.world.set_sprite(b, Spr::turnmarker);
        h.world.set(b, eng::Field::image_xscale, w / 16);
        h.world.set(b, eng::Field::image_yscale, ht / 64);
        return b;
    }
    Self gross(double x, double y) { return h.self(h.make(T::GROSS, x, y)); }
};

TEST(PlatformStep, AFallAwayFromFloorsIsUncappedAndKeepsItsSprite) {
    Stage s;
    Self g = s.gross(1000, 300);
    s.h.step();
    // The first frame starts from rest heading right: the heading sprite.
    EXPECT_EQ(g.sprite(), Spr::grossR);
    EXPECT_DOUBLE_EQ(g.gravity, 0.1);
    g.set_sprite(Spr::grossL);
    s.h.step(100);
    EXPECT_EQ(g.sprite(), Spr::grossL) << "neither 0 nor 180 while falling";
    EXPECT_FALSE(eng::approx_eq(g.direction, 0));
    EXPECT_DOUBLE_EQ(g.hspeed, 4);
    EXPECT_NEAR(g.vspeed, 10.1, 1e-9) << "no cap away from a floor";
}

TEST(PlatformStep, AFastFallIsHalvedWithinOneFrameOfAFloor) {
    struct Case {
        const char* what;
        double y, vspeed, after;  // vspeed after one frame (the brake, then gravity)
    };
    // A flat floor's top at 500; GROSS's mask ends at its y.
    const Case cases[] = {
        {"fast, floor within the fall", 495, 10, 5.1},
        {"fast, floor beyond the fall", 480, 10, 10.1},
        {"at 6 no brake", 497, 6, 6.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.put(T::MAINFLOORFLAT, 800, 500, 400, 16);
        Self g = s.gross(1000, c.y);
        g.vspeed = c.vspeed;
        s.h.step();
        EXPECT_NEAR(g.vspeed, c.after, 1e-9);
    }
}

TEST(PlatformStep, StandsTwoPixelsDeepAndRidesAMovingFloor) {
    Stage s;
    Self floor = s.h.self(s.put(T::MAINFLOORFLAT, 800, 500, 400, 16));
    floor.hspeed = 3;
    floor.vspeed = -1;
    Self g = s.gross(1000, 500);
    s.h.step();
    // Walking 4 and carried 3; set for where the floor stands after its move.
    EXPECT_DOUBLE_EQ(g.x, 1007);
    EXPECT_DOUBLE_EQ(g.y, floor.y);
    EXPECT_DOUBLE_EQ(g.foot_y(), floor.y + 2);
    EXPECT_DOUBLE_EQ(g.vspeed, 0);
    EXPECT_DOUBLE_EQ(g.gravity, 0);
    EXPECT_EQ(g[game::platformm], static_cast<double>(floor.id()));
    s.h.step(10);
    EXPECT_DOUBLE_EQ(g.x, 1007 + 10 * 7);
    EXPECT_DOUBLE_EQ(g.y, floor.y);
}

TEST(PlatformStep, RisingThroughAFloorIsNotCaught) {
    Stage s;
    s.put(T::MAINFLOORFLAT, 800, 500, 400, 16);
    Self g = s.gross(1000, 505);
    g.vspeed = -0.25;
    s.h.step();
    EXPECT_DOUBLE_EQ(g.gravity, 0.1);
    EXPECT_NEAR(g.y, 504.85, 1e-9);
    s.h.step(3);  // vspeed reaches 0 or more with the foot still inside: placed
    EXPECT_DOUBLE_EQ(g.y, 500);
    EXPECT_DOUBLE_EQ(g.vspeed, 0);
}

// On solid ground and on a flat floor a walker and the fighter stand at the
// same y, so that the level test of the contact harm rule sees them level.
TEST(PlatformStep, AWalkerAndTheFighterStandLevelOnTheGround) {
    for (const eng::TypeId ground : {T::MAINFLOORSOLID, T::MAINFLOORFLAT}) {
        SCOPED_TRACE(ground);
        Stage s;
        s.h.g().direc = 1;
        s.put(ground, 0, 500, 2000, 32);
        Self g = s.gross(600, 470);
        Self f = s.h.self(s.h.make(T::MERCILESSALT, 1000, 480));
        s.h.step(40);
        EXPECT_DOUBLE_EQ(f.vspeed, 0);
        EXPECT_DOUBLE_EQ(f.y, 500);
        EXPECT_DOUBLE_EQ(g.y, 500);
        EXPECT_DOUBLE_EQ(g.vspeed, 0);
        // It walks on: the ground does not hold it back.
        const double x = g.x;
        s.h.step();
        EXPECT_DOUBLE_EQ(g.x, x + 4);
    }
}

TEST(Landing, AFallOntoSolidGroundEndsResting) {
    Stage s;
    s.put(T::MAINFLOORSOLID, 0, 500, 2000, 32);
    Self g = s.gross(1000, 497);
    g.vspeed = 5;
    s.h.step();
    EXPECT_DOUBLE_EQ(g.y, 500) << "moved down to touch the ground";
    EXPECT_DOUBLE_EQ(g.vspeed, 0);
    EXPECT_DOUBLE_EQ(g.x, 1000) << "put back before the landing";
    s.h.step();
    EXPECT_DOUBLE_EQ(g.gravity, 0);
    EXPECT_DOUBLE_EQ(g.y, 500);
}

TEST(PatrolTurns, MarkersSetTheHeadingAndWallsReverseIt) {
    struct Case {
        const char* what;
        eng::TypeId obstacle;
        double hspeed, vspeed;  // GROSS's motion as it meets the obstacle
        double after_h, after_v;
    };
    const Case cases[] = {
        {"right marker sends it right", T::TURNMARKERR, -4, 0, 4, 0},
        {"left marker sends it left", T::TURNMARKERL, 4, 0, -4, 0},
        {"a marker in mid-air stops the fall", T::TURNMARKERL, 4, 3, -4, 0},
        {"a wall reverses, the fall goes on", T::WALLBLOCK, 4, 3, -4, 3.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.block(c.obstacle, 1004, 200, 16, 400);
        Self g = s.gross(1000, 300);
        g.set_hv(c.hspeed, c.vspeed);
        s.h.step();
        EXPECT_NEAR(g.hspeed, c.after_h, 1e-9);
        EXPECT_NEAR(g.vspeed, c.after_v, 1e-9);
    }
}

TEST(PatrolTurns, TheTurnsSpriteShowsFromTheNextFrame) {
    Stage s;
    s.put(T::MAINFLOORSOLID, 0, 500, 2000, 32);
    s.block(T::TURNMARKERL, 1010, 400, 16, 100);
    Self g = s.gross(1000, 500);
    s.h.step();  // main update: right; then it walks into the marker
    EXPECT_DOUBLE_EQ(g.direction, 180);
    EXPECT_EQ(g.sprite(), Spr::grossR) << "the turn's frame keeps the former sprite";
    s.h.step();
    EXPECT_EQ(g.sprite(), Spr::grossL);
}

TEST(PatrolTurns, AWallReversesOnceAndTheWalkerWalksAway) {
    Stage s;
    s.put(T::MAINFLOORSOLID, 0, 500, 2000, 32);
    s.block(T::WALLBLOCK, 1018, 400, 8, 100);
    Self g = s.gross(1000, 500);
    s.h.step();  // reaches the wall in the first frame's motion
    EXPECT_DOUBLE_EQ(g.hspeed, -4);
    const double x = g.x;
    s.h.step(5);
    EXPECT_DOUBLE_EQ(g.hspeed, -4);
    EXPECT_DOUBLE_EQ(g.x, x - 20);
    EXPECT_EQ(g.sprite(), Spr::grossL);
    EXPECT_DOUBLE_EQ(g.direction, 180);
}

}  // namespace
