// The water enemies: the biters' cycle of swimming, turning and leaping
// with its one splash, and the serpent's and the turtle's turns.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "enemies/template.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// The pond below spans y 300 to 460 and x 0 to 2000, so a biter placed at kSwimY starts 60 under
// the surface.
constexpr double kWaterTop = 300;
constexpr double kSwimY = 360;

struct Biter {
    TypeId swim, leap, turned;
    double side;  // -1 swimming left, 1 right
    TypeId water;
    TypeId turn_marker;
};
// The marker that turns a swimmer carries the letter of the new heading: a left swimmer (side -1)
// turns at TURNMARKERR and becomes the right one. The expectations multiply by side, so one test
// body serves both directions.
const Biter kBiters[] = {
    {T::BITEL, T::BITEATTACKL, T::BITER, -1, T::WATERICEE, T::TURNMARKERR},
    {T::BITER, T::BITEATTACKR, T::BITEL, 1, T::WATERICEE, T::TURNMARKERL},
    {T::BBITEL, T::BBITEATTACKL, T::BBITER, -1, T::REDWATERS, T::TURNMARKERR},
    {T::BBITER, T::BBITEATTACKR, T::BBITEL, 1, T::REDWATERS, T::TURNMARKERL},
};

struct Pond : EnemyStage {
    explicit Pond(TypeId water) { h.make_sized(water, 0, kWaterTop, 2000, 160); }
};

TEST(Biters, LeapAtPlayerOneAheadAndAboveAndSwimOnTheLeapsWay) {
    for (const Biter& b : kBiters) {
        SCOPED_TRACE(b.swim);
        Pond s(b.water);
        Self f = s.make(b.swim, 1000, kSwimY);
        s.h.step();
        EXPECT_DOUBLE_EQ(f.hspeed, 6 * b.side);
        // Behind it, nothing; ahead and 40 above, the leap.
        Self p = s.one(f.x - 100 * b.side, kSwimY - 40 + 12);
        s.h.step();
        EXPECT_TRUE(f.is(b.swim));
        p.x = f.x + 100 * b.side;
        const bool big = game::enemy_kind(b.swim) == game::EnemyKind::Big;
        // Starts at 2 so that a change shows: the leap of a Big kind must bring it to 0, while the
        // leap of the other kind must leave the 2 alone.
        s.h.g().hurtbigenemy = 2;
        s.h.step();
        ASSERT_TRUE(f.is(b.leap));
        EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, big ? 0 : 2);
        p.x = 100;
        // A marker that would turn a swimmer lies across the leap.
        const double x0 = f.x, y0 = f.y;
        // The marker spans y 100 to 500 and the leap climbs from about 360 to about 199, so its
        // path crosses the marker 150 along the way; a leap that turned there could not land some
        // 340 further on.
        s.h.make_sized(b.turn_marker, x0 + 150 * b.side, kWaterTop - 200, 32, 400);
        const int splashes = s.h.starts_of(Snd::SPLASH);
        s.h.step(19);
        // A speed of 12 at 45 degrees is about 8.49 a frame on each axis, so 19 frames climb about
        // 161 and all 40 cover about 339 sideways. The tolerances of 12 and 9 below leave roughly
        // one frame of movement free.
        EXPECT_NEAR(f.y, y0 - 19 * 12 * std::sqrt(0.5), 1e-6) << "19 frames up";
        s.h.step(21);
        ASSERT_TRUE(f.is(b.swim)) << "back to swimming after 40 frames";
        EXPECT_NEAR((f.x - x0) * b.side, 340, 12);
        EXPECT_NEAR(f.y, y0, 9);
        EXPECT_DOUBLE_EQ(f.hspeed, 6 * b.side);
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH) - splashes, 1) << "one splash, at the start";
    }
}

TEST(Biters, TurnAtTheFarMarkerAndSplashWhenALeapFromTheAirEntersTheWater) {
    for (const Biter& b : kBiters) {
        SCOPED_TRACE(b.swim);
        Pond s(b.water);
        Self f = s.make(b.swim, 1000, kSwimY);
        s.h.g().hurtbigenemy = 2;
        s.touch(b.turn_marker, f);
        EXPECT_TRUE(f.is(b.turned));
        EXPECT_DOUBLE_EQ(f.hspeed, -6 * b.side);
        if (game::enemy_kind(b.swim) == game::EnemyKind::Big) {
            EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0);
        }

        // Dropped into the water from above, the leap splashes once its
        // origin is in (its box reaches the water a frame earlier), once.
        Self high = s.make(b.leap, 600, kWaterTop - 60);
        // Straight down at 12 a frame, three frames take it from y 240 to 276, still above the
        // surface at 300, so no splash may exist yet.
        high.set_motion(270, 12);
        s.h.step(3);
        EXPECT_EQ(s.h.count(T::WATERSPLASH), 0);
        s.h.step(36);
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH), 1);
    }
}

TEST(WaterEnemies, TheSerpentSetsItsHeadingAtMarkersTheTurtleNegatesItAtEveryFrame) {
    EnemyStage s;
    Self serpent = s.make(T::SEASERPENTT, 1000, 300);
    Self turtle = s.make(T::TURTLEGOD, 1000, 400);
    s.h.step();
    EXPECT_DOUBLE_EQ(serpent.hspeed, -12);
    EXPECT_DOUBLE_EQ(turtle.hspeed, 6);
    // A wide marker under both, two frames long.
    eng::Instance* left = s.h.make_sized(T::TURNMARKERL, 700, 200, 600, 300);
    s.h.step();
    EXPECT_DOUBLE_EQ(serpent.hspeed, -12);
    EXPECT_DOUBLE_EQ(turtle.hspeed, -6);
    EXPECT_EQ(turtle.sprite(), Spr::turtlegodL);
    // Both stay within the marker's x 700 to 1300, so this second frame tells the two rules apart:
    // setting -12 again changes nothing, while negating -6 gives 6.
    s.h.step();
    EXPECT_DOUBLE_EQ(serpent.hspeed, -12) << "a heading set, not turned back";
    EXPECT_DOUBLE_EQ(turtle.hspeed, 6) << "still on the marker: turned back";
    // The left marker has to go first, or both markers would act on the pair in the same frame.
    s.h.world.destroy(left);
    s.h.make_sized(T::TURNMARKERR, 700, 200, 600, 300);
    s.h.step();
    EXPECT_DOUBLE_EQ(serpent.hspeed, 12);
    EXPECT_EQ(serpent.sprite(), Spr::seasepentR);
    EXPECT_EQ(turtle.sprite(), Spr::turtlegodR);
}

}  // namespace
