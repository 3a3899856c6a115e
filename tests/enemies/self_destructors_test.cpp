// The self-destructors: stand, walk right, and blow up beside player one.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/template.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;

// The reach is a distance aside at which it must blow up, and burst_dy is the burst's height
// against the ground, negative being higher.
struct Row {
    TypeId type;
    double walk;
    double reach;
    TypeId burst;
    double burst_dy;
    int right_sprite;
};
const Row kRows[] = {
    {T::KAMIKAZE, 8, 60, T::EXPLODETOPLAYER, -20, Spr::kamikazwalkR},
    {T::ARTICDUDE, 6, 100, T::ICETOPLAYER, 0, Spr::articheadR},
};

TEST(SelfDestructors, StandFortyFramesThenWalkRight) {
    for (const Row& r : kRows) {
        test::EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(r.type));
        Self e = s.make(r.type, 500);
        EXPECT_EQ(game::enemy_kind(r.type), game::EnemyKind::Big);
        // Together with the two steps below this makes 41: the frame of its making and the 40 of
        // its stand.
        s.h.step(39);
        EXPECT_EQ(e.x, 500);
        s.h.step(2);  // made between frames, its first frame is the timer's own
        EXPECT_DOUBLE_EQ(e.hspeed, r.walk);
        EXPECT_EQ(e.sprite(), r.right_sprite);
    }
}

TEST(SelfDestructors, BlowUpTheFramePlayerOneIsLevelBesideThemEvenStanding) {
    // Each type is tried on both sides at four places: at its reach it blows up, but not 40
    // farther out, not at its reach 120 higher, and not only 10 aside, so being too close does not
    // count either.
    for (const Row& r : kRows)
        for (const double side : {-1.0, 1.0})
            for (const auto& [dx, dy, blows] :
                 {std::tuple{r.reach, 0.0, true}, std::tuple{r.reach + 40, 0.0, false},
                  std::tuple{r.reach, -120.0, false}, std::tuple{10.0, 0.0, false}}) {
                test::EnemyStage s;
                SCOPED_TRACE(s.h.world.types().name(r.type));
                SCOPED_TRACE(testing::Message() << side * dx << ", " << dy);
                Self e = s.make(r.type, 800);
                // Kept for the check after the step, when the enemy may be gone.
                const eng::InstanceId id = e.id();
                s.one(800 + side * dx, test::EnemyStage::kGround + dy);
                s.h.step();
                EXPECT_EQ(!s.alive(id), blows);
                // This has to stop the test on failure, because the burst is fetched just below.
                ASSERT_EQ(s.h.count(r.burst), blows ? 1 : 0);
                if (!blows) continue;
                const Self b = s.h.first_self(r.burst);
                EXPECT_EQ(b.x, 800);
                EXPECT_EQ(b.y, test::EnemyStage::kGround + r.burst_dy);
            }
}

}  // namespace

namespace {

TEST(SelfDestructors, AHeadFromTheCannonKeepsTheCannonsFlight) {
    test::EnemyStage s;
    s.make(T::ICECANNONRIGHT, 1500, 480);
    s.h.step();
    ASSERT_EQ(s.h.count(T::ARTICDUDE), 1);
    const eng::InstanceId id = s.h.first_self(T::ARTICDUDE).id();
    // The cannon sets this speed, so it is read from the new head and not written as a number; the
    // loop then holds every later frame to it.
    const double flight = s.h.world.find(id)->motion.hspeed;
    EXPECT_LT(flight, -10);
    // Up and away over the plain (the timer's walk is shown above); only
    // the floor step's gravity bends it.
    for (int f = 0; f < 25; ++f) {
        s.h.step();
        // Looked up by id in each frame, so that a head that has ended shows as null before its
        // motion is read.
        const eng::Instance* head = s.h.world.find(id);
        ASSERT_NE(head, nullptr) << f;
        EXPECT_DOUBLE_EQ(head->motion.hspeed, flight) << f;
        // Still rising after 25 frames, it has not come down to a floor, and the 40 frames of the
        // stand are not over.
        EXPECT_LT(head->motion.vspeed, 0) << f;
    }
}

}  // namespace
