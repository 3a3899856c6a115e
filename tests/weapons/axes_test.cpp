// The thrown axes: they fly as thrown, dive 10 frames later (the right one at
// 300 degrees, the left at 210), and on a main floor or the bound marker
// become a lying axe that moves on until a main floor stops it.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kPi = 3.14159265358979323846;

// The second pair flies as the first without the firework, and both of it
// splash.
TEST(Axes, TheRightAxeSplashesAndEachDivesTenFramesAfterTheThrow) {
    struct Case {
        TypeId axe;
        double throw_dir, dive_dir;
        int splashes;
        bool firework;
    };
    const Case cases[] = {{T::WEAPONaxeR, 0, 300, 1, true},
                          {T::WEAPONaxeL, 180, 210, 0, true},
                          {T::WEAPONAXETWOR, 0, 300, 1, false},
                          {T::WEAPONAXETWOL, 180, 210, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axe);
        test::GameHarness h;
        h.start();
        h.world.effects().clear();
        Self a = h.self(h.make(c.axe, 300, 200));
        EXPECT_EQ(h.starts_of(Snd::SPLASH), c.splashes);
        ASSERT_EQ(h.world.effects().size(), c.firework ? 1U : 0U);
        if (c.firework) {
            const eng::Effect& e = h.world.effects().front();
            EXPECT_EQ(e.kind, eng::EffectKind::Firework);
            EXPECT_EQ(e.size, eng::EffectSize::Medium);
            EXPECT_EQ(e.colour, 16711808);
        }
        a.set_motion(c.throw_dir, 10);
        h.step(10);  // made before the first step: thrown in that step
        EXPECT_EQ(a.vspeed, 0);
        h.step();
        const double dir = c.dive_dir * kPi / 180;
        EXPECT_NEAR(a.hspeed, 10 * std::cos(dir), 1e-9);
        EXPECT_NEAR(a.vspeed, -10 * std::sin(dir), 1e-9);
    }
}

TEST(Axes, AnAxeBecomesALyingAxeOnAFloorOrTheBoundMarkerAndAFloorStopsIt) {
    struct Case {
        TypeId axe, prop, floor;
    };
    const Case cases[] = {{T::WEAPONaxeR, T::AXEPROPR, T::MAINFLOORFLAT},
                          {T::WEAPONaxeL, T::AXEPROPL, T::MAINFLOORSOLID},
                          {T::WEAPONAXETWOR, T::AXEPROPR, T::MAINFLOORSOLID},
                          {T::WEAPONAXETWOL, T::AXEPROPL, T::MAINFLOORFLAT}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.axe);
        test::GameHarness h;
        h.start();
        h.make_sized(c.floor, 0, 400, 2000, 16);
        Self a = h.self(h.make(c.axe, 300, 390));
        const eng::InstanceId id = a.id();
        a.set_motion(270, 10);
        h.step(2);  // touches the floor in the second frame
        ASSERT_NE(h.world.find(id), nullptr);
        EXPECT_EQ(a.type(), c.prop);
        h.step(2);
        EXPECT_EQ(a.speed, 0);
        EXPECT_NEAR(a.bbox_bottom(), 400, 1e-9);  // on the floor's top
        const double y = a.y;
        h.step(5);
        EXPECT_EQ(a.y, y);  // lying there
    }
    for (const TypeId axe : {T::WEAPONaxeR, T::WEAPONAXETWOR}) {
        // the bound marker in the air: a lying axe that dives on to the floor
        SCOPED_TRACE(axe);
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 40);
        // The marker has no picture of its own here: given one, 16 x 64.
        h.self(h.make(T::SELECTBOUND, 296, 160)).set_mask(Spr::turnmarker);
        Self a = h.self(h.make(axe, 300, 190));
        a.set_motion(300, 10);
        h.step();
        EXPECT_EQ(a.type(), T::AXEPROPR);
        EXPECT_EQ(a.speed, 10);
        h.step(40);
        EXPECT_EQ(a.type(), T::AXEPROPR);
        EXPECT_EQ(a.speed, 0);
        EXPECT_NEAR(a.bbox_bottom(), 400, 1e-9);
    }
}

TEST(Axes, FlyingAndLyingAxesGoWhenTheyLeaveViewZero) {
    for (const TypeId t : {T::WEAPONaxeL, T::WEAPONAXETWOR, T::AXEPROPR}) {
        SCOPED_TRACE(t);
        test::GameHarness h;
        h.start();
        const eng::InstanceId id = h.make(t, 600, 100)->id;
        h.self(h.world.find(id)).set_motion(0, 30);
        h.step(5);
        EXPECT_EQ(h.world.find(id), nullptr);
    }
}

}  // namespace
