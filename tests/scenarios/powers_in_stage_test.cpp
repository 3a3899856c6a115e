// The super powers and the shadow shots in the first stage as it ships.
#include <gtest/gtest.h>

#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

// Player two in the first stage as the fighter of `ptwo`, on joystick 2.
void enter_with_player_two(test::GameHarness& h, double ptwo) {
    h.load_shipped_rooms();
    h.world.set_lives(5);
    h.g().pone = 1;
    h.g().twoplayer = 1;
    h.g().ptwo = ptwo;
    h.g().keyjoytwo = 1;
    h.devices.controllers = 2;
    ASSERT_TRUE(h.world.start("WARHAMMERONE"));
    h.step();
}

TEST(PowersInStage, TheKarthuneShootsTheWalkerAndLandsWhereTheShotStruck) {
    test::GameHarness h;
    enter_with_player_two(h, 11);
    ASSERT_EQ(h.count(T::KARTHUNETWO), 1);
    ASSERT_EQ(h.count(T::GROSS), 1);
    Self k = h.first_self(T::KARTHUNETWO);
    // The room's walker brought 250 pixels ahead of player two, inside the
    // view that follows player one.
    Self walker = h.first_self(T::GROSS);
    const eng::InstanceId walker_id = walker.id();
    walker.x = k.x + 250;
    walker.y = k.y;
    h.g().directwo = 1;
    h.devices.joy[2].buttons[2] = true;
    h.step();
    h.devices.joy[2].buttons[2] = false;
    ASSERT_EQ(h.count(T::KZFIREPTWOR), 1);
    const eng::InstanceId shot = h.first(T::KZFIREPTWOR)->id;
    double shot_x = 0, shot_y = 0;
    for (int f = 0; f < 40 && h.world.find(shot) && h.world.find(shot)->alive; ++f) {
        shot_x = h.world.find(shot)->x + 14;  // where it stands after the next motion
        shot_y = h.world.find(shot)->y;
        h.step();
    }
    const eng::Instance* gone = h.world.find(walker_id);
    EXPECT_TRUE(!gone || !gone->alive);
    // Placed there in the frame of the kill, then its own rules from there.
    EXPECT_NEAR(k.x, shot_x, 12);
    EXPECT_NEAR(k.y, shot_y, 30);
    EXPECT_GE(h.world.score(), 100);
}

}  // namespace
