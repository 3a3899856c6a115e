// The bombs: the grenade rests where it lands and bursts 20 frames after the
// throw; the eggs climb, dive 10 frames after the throw and burst on the
// first main floor; both fall no faster than the cap and go without a burst
// when they leave view 0.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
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

namespace {

// The bombs that nothing throws: dropped where a test puts them.
struct Drop {
    TypeId type;
    double gravity;
    bool rests;  // stops on a main floor and lies there
};
constexpr Drop kDrops[] = {
    {T::WEAPONproximityR, 0.5, true},
    {T::WEAPONdetonateRplayerone, 0.5, true},
    {T::WEAPONdetonateRplayertwo, 0.5, true},
    {T::WEAPONhatchR, 0.5, true},
    {T::WEAPONhatchL, 0.5, true},
    {T::WEAPONbonepowder, 0.1, false},
};

// Puts the instance's box bottom on `top`.
void stand_on(Self& s, double top) {
    s.y = s.y + (top - s.bbox_bottom());
}

TEST(Bombs, TheOtherBombsFallByTheirGravityCutToTwentyAndRestOnAMainFloor) {
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(d.type);
        {  // in the air: g, and a fall above 20 cut to 20 before the frame's gravity
            test::GameHarness h;
            h.start();
            Self b = h.self(h.make(d.type, 300, 100));
            b.set_motion(270, 30);
            h.step();
            EXPECT_DOUBLE_EQ(b.gravity, d.gravity);
            EXPECT_NEAR(b.vspeed, 20 + d.gravity, 1e-9);
            EXPECT_NEAR(b.y - b.yprevious, 20 + d.gravity, 1e-9);
        }
        // A main floor one pixel below holds it; one a pixel further down
        // does not.
        for (const double gap : {0.0, 1.0}) {
            SCOPED_TRACE(gap);
            test::GameHarness h;
            h.start();
            h.make_sized(T::MAINFLOORFLAT, 0, 400 + gap, 2000, 16);
            Self b = h.self(h.make(d.type, 300, 100));
            stand_on(b, 400);
            h.step();
            EXPECT_DOUBLE_EQ(b.gravity, gap > 0 ? d.gravity : 0);
        }
        if (!d.rests) continue;
        for (const TypeId floor : {T::MAINFLOORSOLID, T::MAINFLOORFLAT}) {
            SCOPED_TRACE(floor);
            test::GameHarness h;
            h.start();
            h.make_sized(floor, 0, 400, 2000, 32);
            Self b = h.self(h.make(d.type, 300, 390));
            b.set_motion(0, 4);
            h.step(14);  // settled within the hatching eggs' 20 frames
            ASSERT_TRUE(b.alive());
            const double x = b.x, y = b.y;
            h.step(4);
            EXPECT_EQ(b.speed, 0);
            EXPECT_EQ(b.gravity, 0);
            EXPECT_EQ(b.x, x);
            EXPECT_EQ(b.y, y);
            EXPECT_NEAR(b.bbox_bottom(), 400, 8);
        }
    }
}

TEST(Bombs, LeavingViewZeroOrTouchingTheEdgeEndsTheMineDetonatorsAndHatchingEggsQuietly) {
    for (const Drop& d : kDrops) {
        if (!d.rests) continue;
        SCOPED_TRACE(d.type);
        for (const bool edge : {false, true}) {
            test::GameHarness h;
            h.start();
            const eng::InstanceId id = h.make(d.type, edge ? 2 : 600, 100)->id;
            if (!edge) h.self(h.world.find(id)).set_motion(0, 30);
            h.step(edge ? 1 : 5);
            EXPECT_FALSE(test::alive(h, id)) << edge;
            EXPECT_EQ(h.count(T::EXPLODETOENEMY), 0);
            EXPECT_EQ(h.count(T::WEAPONspidysR) + h.count(T::WEAPONspidysL), 0);
        }
    }
}

// An enemy whose box lies `gap` pixels beside the mine's, on either side,
// small or big, the mine in the air or resting on a floor.
TEST(Bombs, AMineBurstsWhenAnEnemyBoxComesWithinTenPixelsInTheAirOrOnTheFloor) {
    struct Case {
        TypeId enemy;
        int side;  // 1 right of the mine, -1 left
    };
    const Case cases[] = {{T::GROSS, 1}, {T::GROSS, -1}, {T::SKINNED, 1}, {T::SKINNED, -1}};
    for (const Case& c : cases)
        for (const bool on_floor : {false, true})
            for (const double gap : {9.0, 11.0}) {
                SCOPED_TRACE(testing::Message() << c.enemy << " side " << c.side << " floor "
                                                << on_floor << " gap " << gap);
                test::GameHarness h;
                h.start();
                if (on_floor) h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
                Self mine = h.self(h.make(T::WEAPONproximityR, 300, 400));
                const eng::InstanceId id = mine.id();
                Self foe = h.self(h.make(h.still(c.enemy), 0, 410));
                foe.x = c.side > 0 ? foe.x + (mine.bbox_right() + gap - foe.bbox_left())
                                   : foe.x + (mine.bbox_left() - gap - foe.bbox_right());
                h.step();
                const bool bursts = gap < 10;
                EXPECT_EQ(test::alive(h, id), !bursts);
                EXPECT_EQ(h.count(T::EXPLODETOENEMY), bursts ? 1 : 0);
                EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES) > 0, bursts);
                if (bursts) {
                    EXPECT_EQ(h.first_self(T::EXPLODETOENEMY).x, 300);
                }
            }
}

struct Detonators {
    Detonators() {
        h.devices.controllers = 2;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
    }
    eng::InstanceId make(TypeId t, double x) {
        Self d = h.self(h.make(t, x, 400));
        return d.id();
    }
    void button(int joystick, bool down) {
        h.devices.joy[static_cast<size_t>(joystick)].buttons[2] = down;
    }
    int blasts() { return h.count(T::EXPLODETOENEMY); }
    bool alive(eng::InstanceId id) { return test::alive(h, id); }
    test::GameHarness h;
};

TEST(Bombs, EachArmingOfADetonatorAllowsOneDetonationOnItsPlayersButtonTwo) {
    {  // made 10 frames apart, the button held throughout
        Detonators d;
        const eng::InstanceId first = d.make(T::WEAPONdetonateRplayerone, 300);
        d.button(1, true);
        d.h.step(10);
        const eng::InstanceId second = d.make(T::WEAPONdetonateRplayerone, 500);
        d.h.step(40);  // made between frames, each counts from the next
        EXPECT_EQ(d.blasts(), 0);
        EXPECT_EQ(d.h.g().okdetonate, 0);
        d.h.step();  // 50 frames after the first
        EXPECT_EQ(d.blasts(), 1);
        EXPECT_FALSE(d.alive(first));
        EXPECT_TRUE(d.alive(second));
        EXPECT_EQ(d.h.g().okdetonate, 0);
        d.h.step(9);
        EXPECT_TRUE(d.alive(second));
        d.h.step();  // 50 frames after the second
        EXPECT_FALSE(d.alive(second));
    }
    {  // both armed before the press: one detonation, and none after it
        Detonators d;
        const eng::InstanceId a = d.make(T::WEAPONdetonateRplayerone, 300);
        const eng::InstanceId b = d.make(T::WEAPONdetonateRplayerone, 500);
        d.h.step(60);
        EXPECT_EQ(d.h.g().okdetonate, 1);
        d.button(1, true);
        d.h.step();
        EXPECT_EQ(d.alive(a) + d.alive(b), 1);
        d.h.step(60);
        EXPECT_EQ(d.alive(a) + d.alive(b), 1);
        EXPECT_EQ(d.blasts() + d.h.count(T::WEAPONdetonateRplayerone), 1);
    }
    {  // each joystick sets off its own player's detonators only
        Detonators d;
        const eng::InstanceId one = d.make(T::WEAPONdetonateRplayerone, 300);
        const eng::InstanceId two = d.make(T::WEAPONdetonateRplayertwo, 500);
        d.h.step(50);
        d.button(2, true);
        d.h.step(3);
        EXPECT_TRUE(d.alive(one));
        EXPECT_FALSE(d.alive(two));
        EXPECT_EQ(d.h.g().okdetonate, 1);
        EXPECT_EQ(d.h.g().okdetonatetwo, 0);
        d.button(2, false);
        d.button(1, true);
        d.h.step();
        EXPECT_FALSE(d.alive(one));
    }
}

TEST(Bombs, AHatchingEggReleasesFourSpidersOfItsSideTwentyFramesAfterItsCreation) {
    struct Case {
        TypeId egg, spider;
        bool in_water;
    };
    const Case cases[] = {{T::WEAPONhatchR, T::WEAPONspidysR, true},
                          {T::WEAPONhatchL, T::WEAPONspidysL, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.egg);
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
        if (c.in_water) h.make_sized(T::WATERICEE, 200, 300, 200, 100);
        const eng::InstanceId id = h.make(c.egg, 300, 400)->id;
        for (int f = 0; f < 20; ++f) {  // made between frames: it counts from the next
            const int splashes = h.starts_of(Snd::SPLASH);
            h.step();
            EXPECT_EQ(h.starts_of(Snd::SPLASH) - splashes, c.in_water ? 1 : 0) << f;
        }
        EXPECT_EQ(h.count(T::WATERSPLASH) > 0, c.in_water);
        EXPECT_EQ(h.count(c.spider), 0);
        const int splashes = h.starts_of(Snd::SPLASH);
        h.step();
        EXPECT_FALSE(test::alive(h, id));
        EXPECT_EQ(h.count(c.spider), 4);
        EXPECT_EQ(h.count(T::WEAPONspidysR) + h.count(T::WEAPONspidysL), 4);
        EXPECT_GT(h.starts_of(Snd::SPLASH), splashes);
        for (eng::Instance* s : h.world.instances_of(c.spider)) EXPECT_EQ(h.self(s).xprevious, 300);
    }
}

TEST(Bombs, HatchedSpidersRunAtTwelveHalfTheTimeAtEightAQuarterAndStandAQuarter) {
    test::GameHarness h;
    h.world.rng().reseed(7);
    h.start();
    h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
    for (int i = 0; i < 100; ++i)
        h.make(i % 2 ? T::WEAPONhatchR : T::WEAPONhatchL, 20 + 6 * i, 400);
    h.step(21);
    int fast = 0, slow = 0, still = 0;
    for (const TypeId t : {T::WEAPONspidysR, T::WEAPONspidysL})
        for (eng::Instance* i : h.world.instances_of(t)) {
            const Self s = h.self(i);
            const double sign = t == T::WEAPONspidysR ? 1 : -1;
            if (s.hspeed * sign == 12)
                ++fast;
            else if (s.hspeed * sign == 8)
                ++slow;
            else if (s.hspeed == 0)
                ++still;
        }
    EXPECT_EQ(fast + slow + still, 400);
    EXPECT_NEAR(fast, 200, 40);
    EXPECT_NEAR(slow, 100, 30);
    EXPECT_NEAR(still, 100, 30);
}

// A spider given its motion by the test (hatched ones pick their own).
Self spider(test::GameHarness& h, double x, double y, double hspeed, double vspeed = 0) {
    Self s = h.self(h.make(T::WEAPONspidysR, x, y));
    s.hspeed = hspeed;
    s.vspeed = vspeed;
    return s;
}

TEST(Bombs, SpidersSettleByThePlatformRuleLandOnlyFromAboveAndNeverTurn) {
    {  // a fall onto solid ground; it stands on it and walks on
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
        Self s = spider(h, 300, 350, 8);
        h.step();
        EXPECT_DOUBLE_EQ(s.gravity, 0.1);
        h.step(40);
        EXPECT_EQ(s.y, 400);
        EXPECT_EQ(s.vspeed, 0);
        EXPECT_EQ(s.hspeed, 8);
    }
    {  // a standing spider rides a moving platform floor
        test::GameHarness h;
        h.start();
        Self floor = h.self(h.make_sized(T::MAINFLOOR, 200, 400, 400, 16));
        floor.hspeed = 3;
        Self s = spider(h, 300, 400, 0);
        h.step(3);
        EXPECT_EQ(s.y, 400);
        EXPECT_NEAR(s.x, 309, 1e-9);
    }
    // Falling into a solid floor's corner: from just above it lands on the
    // top; from beside it, deeper down, it does not.
    for (const double y : {399.0, 420.0}) {
        SCOPED_TRACE(y);
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 500, 400, 100, 64);
        Self s = spider(h, 495, y, 0, 2);
        h.step();
        const bool lands = y < 401;
        EXPECT_EQ(s.vspeed == 0, lands);
        if (lands) {
            EXPECT_EQ(s.y, 400);
        }
    }
    {  // markers and walls leave it walking; view 0 is its end
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
        h.make(T::TURNMARKERL, 340, 350);
        h.make(T::WALLBLOCK, 400, 350);
        Self s = spider(h, 300, 400, 12);
        const eng::InstanceId id = s.id();
        h.step(12);
        ASSERT_TRUE(test::alive(h, id));
        EXPECT_EQ(s.hspeed, 12);
        h.step(20);
        EXPECT_FALSE(test::alive(h, id));
    }
}

TEST(Bombs, BonePowderFallsThroughEverythingInSilverSmokeForExactlyTwentyFrames) {
    test::GameHarness h;
    h.start();
    h.make_sized(T::MAINFLOORSOLID, 0, 120, 2000, 32);
    Self p = h.self(h.make(T::WEAPONbonepowder, 300, 100));
    const eng::InstanceId id = p.id();
    p.vspeed = 4;
    for (int f = 0; f < 20; ++f) {  // made between frames: it counts from the next
        h.world.effects().clear();
        h.step();
        ASSERT_TRUE(test::alive(h, id)) << f;
        int smokes = 0;
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == eng::EffectKind::Smoke && e.size == eng::EffectSize::Large &&
                e.colour == 12632256 && e.above && e.x == 300 && e.y == p.yprevious)
                ++smokes;
        EXPECT_EQ(smokes, 1) << f;
    }
    EXPECT_GT(p.bbox_top(), 152);  // below the floor it fell through
    h.step();
    EXPECT_FALSE(test::alive(h, id));
}

}  // namespace
