// The older enemy templates: their motion, the older gravity rule with its
// cap, and the fall speed they keep at the ground.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/type_ids.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using test::EnemyStage;

// The speed is signed, negative to the left, and must hold in every frame of the fall; gravity is
// what each frame adds to the fall speed.
struct Row {
    eng::TypeId type;
    double hspeed;
    double gravity;  // 0: it never falls
    bool reverses;
};
const Row kRows[] = {
    {T::APPEARENEMY, 0, 0, false},
    {T::NORM, 6, 0, true},
    {T::LARGENORM, -12, 0.5, true},
    {T::STANDANDSHOOT, 0, 0.5, false},
    {T::ANGLESTANDANDSHOOT, 0, 0.5, false},
    {T::FLOATER, -12, 0.2, true},
    {T::CLIMBERS, 0, 0, false},
};

TEST(LegacyTemplates, WalkFallByTheOlderRuleUpToTwelveAndKeepTheirSpeedAtTheGround) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        Self e = s.make(r.type, 1100, 60);  // wholly inside the room
        // An at_ground of -1 means the ground is not reached yet; a fall speed is never negative
        // here, so the two cannot be confused.
        double fastest = 0, previous = 0, at_ground = -1;
        for (int f = 0; f < 90; ++f) {
            s.h.step();
            EXPECT_DOUBLE_EQ(e.hspeed, r.hspeed);
            fastest = std::max(fastest, e.vspeed.get());
            // The gain is compared only below the cap, as the frame that reaches 12 may add less
            // than a full step. At 0.5 a frame the cap comes after 24 frames, at 0.2 after 60,
            // both within the 90.
            if (at_ground < 0 && e.vspeed < 12 - 1e-9 && e.vspeed > 0) {
                EXPECT_NEAR(e.vspeed - previous, r.gravity, 1e-9) << "frame " << f;
            }
            if (at_ground < 0 && e.y >= EnemyStage::kGround - 1) at_ground = e.vspeed;
            previous = e.vspeed;
        }
        if (r.gravity == 0) {
            EXPECT_DOUBLE_EQ(e.y, 60) << "never falls";
            continue;
        }
        EXPECT_NEAR(fastest, 12, 1e-9);
        EXPECT_DOUBLE_EQ(e.vspeed, at_ground) << "no landing";
        EXPECT_DOUBLE_EQ(e.gravity, 0);
    }
}

TEST(LegacyTemplates, TheWalkersReverseAtEitherMarker) {
    for (const Row& r : kRows) {
        if (!r.reverses) continue;
        SCOPED_TRACE(r.type);
        EnemyStage s;
        Self e = s.make(r.type, 1000, 300);
        s.h.step();
        s.touch(T::TURNMARKERR, e);
        // Both markers flip the sign instead of setting a side: LARGENORM goes from -12 to 12 at
        // the first and back to -12 at the second.
        EXPECT_DOUBLE_EQ(e.hspeed, -r.hspeed);
        s.touch(T::TURNMARKERL, e);
        EXPECT_DOUBLE_EQ(e.hspeed, r.hspeed);
    }
}

}  // namespace
