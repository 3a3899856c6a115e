// The bombs: the grenade rests where it lands and bursts 20 frames after the
// throw; the eggs climb, dive 10 frames after the throw and burst on the
// first main floor; both fall no faster than the cap and go without a burst
// when they leave view 0.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kPi = 3.14159265358979323846;

struct Field {
    Field() {
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 40);
    }
    // A bomb thrown from (x, y) toward dir at speed.
    Self bomb(TypeId t, double x, double y, double dir, double speed) {
        Self b = h.self(h.make(t, x, y));
        b.set_motion(dir, speed);
        return b;
    }
    test::GameHarness h;
};

TEST(Bombs, AGrenadeLandsStopsAndBurstsTwentyFramesAfterTheThrowKillingTheFoesAround) {
    Field f;
    const Self g = f.bomb(T::WEAPONgrenaderR, 300, 386, 350, 30);
    const eng::InstanceId id = g.id();
    f.h.step(3);
    ASSERT_NE(f.h.world.find(id), nullptr);
    EXPECT_EQ(g.speed, 0);  // struck the floor and stopped
    const double rest_x = g.x;
    // A foe beside it, out of the grenade's reach but within its blast.
    const eng::InstanceId foe = f.h.make(f.h.still(T::GROSS), rest_x + 30, 400)->id;
    f.h.step(17);  // made before the first step: thrown in that step
    EXPECT_EQ(g.x, rest_x);
    EXPECT_EQ(g.gravity, 0);  // held on the floor
    EXPECT_EQ(f.h.count(T::EXPLODETOENEMY), 0);
    EXPECT_NE(f.h.world.find(foe), nullptr);
    const int sounds = f.h.starts_of(Snd::EXPLOSIVES);
    f.h.step();  // the 20th frame
    EXPECT_EQ(f.h.world.find(id), nullptr);
    ASSERT_EQ(f.h.count(T::EXPLODETOENEMY), 1);
    EXPECT_EQ(f.h.first_self(T::EXPLODETOENEMY).x, rest_x);
    EXPECT_GT(f.h.starts_of(Snd::EXPLOSIVES), sounds);
    EXPECT_EQ(f.h.world.find(foe), nullptr);
}

TEST(Bombs, EggsDiveAfterTenFramesAndBurstOnEitherMainFloor) {
    struct Case {
        TypeId egg;
        double throw_dir, dive_dir;
    };
    const Case cases[] = {{T::WEAPONeggsploderR, 30, 320}, {T::WEAPONeggsploderL, 150, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.egg);
        test::GameHarness h;
        h.start();
        Self e = h.self(h.make(c.egg, 300, 300));
        e.set_motion(c.throw_dir, 10);
        h.step(10);  // made before the first step: thrown in that step
        EXPECT_NEAR(e.hspeed, 10 * std::cos(c.throw_dir * kPi / 180), 1e-9);  // as thrown
        h.step();
        const double dir = c.dive_dir * kPi / 180;
        EXPECT_NEAR(e.hspeed, 10 * std::cos(dir), 1e-9);
        EXPECT_NEAR(e.vspeed, -10 * std::sin(dir) + 0.5, 1e-9);  // and one frame's gravity
    }
    for (const TypeId floor : {T::MAINFLOORSOLID, T::MAINFLOORFLAT}) {
        SCOPED_TRACE(floor);
        test::GameHarness h;
        h.start();
        h.make_sized(floor, 0, 400, 2000, 16);
        const eng::InstanceId id = h.make(T::WEAPONeggsploderR, 300, 390)->id;
        h.self(h.world.find(id)).set_motion(270, 10);
        h.step();
        EXPECT_EQ(h.world.find(id), nullptr);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), 1);
    }
}

TEST(Bombs, TheFallIsCutToTwentyAndLeavingViewZeroEndsABombWithoutABurst) {
    for (const TypeId t : {T::WEAPONgrenaderR, T::WEAPONeggsploderR, T::WEAPONeggsploderL}) {
        SCOPED_TRACE(t);
        test::GameHarness h;
        h.room("TESTSTAGE", 2000, 8000).views[0].view.visible = false;
        h.start();
        const eng::InstanceId id = h.make(t, 1000, 10)->id;
        h.self(h.world.find(id)).set_motion(270, 30);
        for (int i = 0; i < 8; ++i) {
            h.step();
            ASSERT_NE(h.world.find(id), nullptr);
            EXPECT_LE(h.self(h.world.find(id)).vspeed, 20.5);
        }
    }
    for (const TypeId t : {T::WEAPONgrenaderR, T::WEAPONeggsploderR}) {
        SCOPED_TRACE(t);
        test::GameHarness h;
        h.start();
        const eng::InstanceId id = h.make(t, 600, 100)->id;
        h.self(h.world.find(id)).set_motion(0, 30);
        h.step(5);
        EXPECT_EQ(h.world.find(id), nullptr);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), 0);
    }
}

}  // namespace
