// The horseback battle on the road: the unlock-all tile's battle tile leads
// into it, the rider rides it to its exit and the map opens the second
// Warhammer stage; riding on past the exit plays the road to the Darkthrone,
// which opens the Darkthrone's first stage on the map.
#include <gtest/gtest.h>

#include <string>

#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

// The battle's jumps (over the fords, onto the raised flat, over the pit),
// frames from the battle's start, as the battle's run script has them.
bool jumps_in(int frame) {
    for (const int start : {108, 165, 385, 527, 887})
        if (frame >= start && frame <= start + 2) return true;
    return false;
}

TEST(BattleRoad, TheBattleTileLeadsIntoTheBattleAndItsExitBackToTheMap) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 1;
    h.world.set_lives(5);
    h.g().tobattle = 1;  // as the unlock-all tile leaves it
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    h.step();
    ASSERT_EQ(h.count(T::ONEBATTLE), 1);
    test::put_map_cursor_on(h, T::ONEBATTLE);
    h.devices.pad_face[2] = true;
    h.step();
    h.devices = {};
    ASSERT_EQ(h.world.room_name(), "HORSEBATTLE");
    for (int f = 1; f <= 1100 && h.world.room_name() == "HORSEBATTLE"; ++f) {
        h.devices.pad_face[2] = h.devices.pad_face[3] = true;
        h.devices.pad_face[1] = jumps_in(f);
        h.step();
    }
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().towarhammertwo, 1);
    EXPECT_EQ(h.world.lives(), 5) << "the battle takes no life";
}

TEST(BattleRoad, RidingOnPastTheExitPlaysTheDarkthroneRoadToTheMap) {
    test::GameHarness h;
    h.load_shipped_rooms();
    ASSERT_TRUE(h.world.start("HORSEBATTLE"));
    const eng::Self rider = h.first_self(T::CUTSCNMERC);
    const eng::Self exit = h.first_self(T::TOWARHAMMERTWO);
    rider.x = exit.x + 200;  // past it
    for (int f = 0; f < 120 && h.world.room_name() == "HORSEBATTLE"; ++f) h.step();
    ASSERT_EQ(h.world.room_name(), "DARKTHRONEROAD");
    for (int f = 0; f < 1000 && h.world.room_name() == "DARKTHRONEROAD"; ++f) h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().todarkone, 1);
    EXPECT_EQ(h.g().towarhammertwo, 0);
}

// A rider that misses a jump is never held for good: fallen into the first
// ford, into the second or into the pit (the run's jump before each left
// out), it rides on out of the room area to the Darkthrone road.
TEST(BattleRoad, AMissedJumpNeverHoldsTheRiderInTheField) {
    for (const int missed : {108, 385, 527}) {
        SCOPED_TRACE(missed);
        test::GameHarness h;
        h.load_shipped_rooms();
        ASSERT_TRUE(h.world.start("HORSEBATTLE"));
        int f = 1;
        for (; f <= 1500 && h.world.room_name() == "HORSEBATTLE"; ++f) {
            h.devices.pad_face[2] = h.devices.pad_face[3] = true;
            h.devices.pad_face[1] = jumps_in(f) && (f < missed || f > missed + 2);
            h.step();
        }
        EXPECT_EQ(h.world.room_name(), "DARKTHRONEROAD") << "after " << f << " frames";
    }
}

}  // namespace
