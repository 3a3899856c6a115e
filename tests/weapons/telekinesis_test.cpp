// The telekinesis family: the foe a levitation shot touches is flung
// straight up and stays a foe, and every levitation shot in the room goes.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "weapons/families.h"

namespace {

using test::kFoeX;
using test::kFoeY;
using test::kShotDx;
using test::kShotDy;

// A member of the family that is not a levitation shot: a shot type of the
// test's own, with no handlers of its own.
constexpr eng::TypeId kOtherMember = 9210;

// Whether the foe is moving as a lift leaves it: straight up at 28.
bool lifted(test::GameHarness& h, eng::InstanceId foe) {
    const eng::Self f = h.self(h.world.find(foe));
    return eng::approx_eq(f.speed, 28) && eng::approx_eq(f.direction, 90);
}

// A world in which the levitation shot and the stand-in are members, both
// with one picture.
void join(test::GameHarness& h) {
    h.world.types().declare(kOtherMember, "TESTLIFTSHOT");
    for (const eng::TypeId t : {eng::TypeId{T::WEAPONtelekinises}, kOtherMember})
        h.world.types().define(t).parent(T::WMTELEKINISES).sprite(Spr::phoenixballR);
}

// One levitation shot on one foe of each class.
TEST(TelekinesisFamily, EachClassIsLiftedOrPassed) {
    struct Case {
        eng::TypeId foe;
        bool lifted;
        int coin;
    };
    const Case cases[] = {
        {T::GROSS, true, 0},                                    // lift
        {T::GHASTLY, true, 0},                                  // bloodless elsewhere, lifted here
        {T::DRAGONLEFT, true, 1},                               // coin lift
        {T::BREAKABLEBLOCK, true, 0},                           // lifted like a foe, not broken
        {T::CODELESSFOE, true, 0},    {T::MRCRAWLY, false, 0},  // no reaction
        {T::SPOOKY, false, 0},        {T::SOLDIERFLY, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foe);
        test::GameHarness h;
        join(h);
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const eng::TypeId placed = h.world.find(foe)->type;
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = h.make_sized(T::WEAPONtelekinises, sx, sy, 48, 48)->id;
        h.step();
        ASSERT_TRUE(alive(h, foe)) << "a lifted foe stays a foe";
        EXPECT_EQ(h.world.find(foe)->type, placed);
        EXPECT_EQ(lifted(h, foe), c.lifted);
        EXPECT_EQ(alive(h, shot), !c.lifted);
        EXPECT_EQ(coins(h), c.coin);
        if (c.coin) {
            EXPECT_DOUBLE_EQ(h.first(T::COINONE)->x, sx);
            EXPECT_DOUBLE_EQ(h.first(T::COINONE)->y, sy);
        }
        EXPECT_EQ(h.world.score(), 0);
        EXPECT_EQ(h.world.effects().size(), size_t{0});
    }
}

// The first levitation shot that lifts a foe clears every levitation shot in
// the room, wherever it flies; other members of the family are left.
TEST(TelekinesisFamily, OneLiftClearsEveryLevitationShot) {
    test::GameHarness h;
    join(h);
    // View 0 over the whole room, so that no shot leaves it by itself.
    eng::View& view = h.room().views[0].view;
    view.w = 2000;
    view.h = 1000;
    h.start();
    const eng::InstanceId foe = foe_at(h, T::GROSS);
    const eng::InstanceId passed = foe_at(h, T::MRCRAWLY, 900);
    eng::Instance* hitter = h.make_sized(T::WEAPONtelekinises, 200, 100, 48, 48);
    h.make_sized(T::WEAPONtelekinises, 900 + kShotDx, kFoeY + kShotDy, 48, 48);  // passes it
    h.make(T::WEAPONtelekinises, 1500, 100);
    const eng::InstanceId other = h.make(kOtherMember, 1700, 100)->id;
    h.step();
    ASSERT_EQ(h.count(T::WEAPONtelekinises), 3) << "nothing ends them before the hit";
    // The first shot is brought over the foe.
    h.self(hitter).x = h.world.find(foe)->x + kShotDx;
    h.self(hitter).y = h.world.find(foe)->y + kShotDy;
    h.step();
    EXPECT_EQ(h.count(T::WEAPONtelekinises), 0);
    EXPECT_TRUE(lifted(h, foe));
    EXPECT_TRUE(alive(h, other));
    EXPECT_FALSE(lifted(h, passed));
}

// A member that is not a levitation shot survives its lift, so while it
// overlaps a foe the lift comes again each frame, and a coin foe drops a
// coin each time.
TEST(TelekinesisFamily, AMemberThatSurvivesLiftsOnEveryFrameOfContact) {
    test::GameHarness h;
    join(h);
    h.start();
    const eng::InstanceId foe = foe_at(h, T::DRAGONLEFT);
    // Large enough to keep the rising foe in reach for three frames.
    const eng::InstanceId other = h.make_sized(kOtherMember, kFoeX, 100, 400, 600)->id;
    h.step(3);
    EXPECT_TRUE(alive(h, other));
    EXPECT_TRUE(alive(h, foe));
    EXPECT_EQ(coins(h), 3);
    EXPECT_TRUE(lifted(h, foe));
    EXPECT_EQ(h.world.score(), 0);
}

}  // namespace
