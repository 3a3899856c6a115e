// The player-two fighter body on joystick 2: floors and rides, water,
// climbing and walking, the jump, shot and super buttons, and MERCILESSTWO's
// strike, super, rejoin, fall and turtle ride.
#include <gtest/gtest.h>

#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_two/body.h"
#include "engine/input.h"
#include "support/two_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

class TwoBody : public test::TwoStage {};

TEST_F(TwoBody, FallsAndLandsWithoutInputButWalksOnlyWithIt) {
    Self p = start(2);
    p.y = kY - 100;
    // With input off the held stick must do nothing while gravity still works. At 0.6 a frame the
    // 100 pixels take under 20 frames, so 40 leave time to land and settle.
    h.g().keyjoytwo = 0;
    stick2(stick::Right);
    h.step(40);
    EXPECT_EQ(p.x, kX);
    EXPECT_NEAR(p.y, kY, 1e-6);
    EXPECT_EQ(p.vspeed, 0);
    EXPECT_EQ(h.g().jumpoktwo, 1);
    h.g().keyjoytwo = 1;
    h.step();
    EXPECT_NEAR(p.x, kX + 11.8, 1e-6);
    EXPECT_EQ(h.g().directwo, 1);
}

TEST_F(TwoBody, AFastFallOntoAMovingPlatformIsHalvedOnceOrTwice) {
    struct Case {
        double vspeed, floor_below, after;
    };
    // A fall of 14 is halved twice with the floor 5 pixels below (14 to 7 to 3.5) and once with it
    // 10 below. A fall of 6 is too slow to be braked, and a floor 20 below is out of reach.
    const Case cases[] = {{14, 5, 3.5}, {14, 10, 7}, {6, 5, 6}, {14, 20, 14}};
    Self p = start(2, false);
    const game::TwoBody body{game::TwoProfile{}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor_below);
        p.x = kX;
        p.y = kY;
        const Self floor = h.self(h.make(T::MOVINGFLOOR, kX - 48, kY + c.floor_below));
        p.vspeed = c.vspeed;
        // The block is called directly, without a step, so no other movement changes the speed
        // before it is checked.
        body.floor_block(p);
        EXPECT_EQ(p.vspeed, c.after);
        EXPECT_EQ(p.gravity, 0.6);
        // Removed before the next case, or the nearer floor would decide that one too.
        floor.destroy();
    }
    // A raft alone halves nothing.
    const Self raft = h.self(h.make(T::RIVERMOVINGFLOOR, kX - 48, kY + 5));
    p.vspeed = 14;
    body.floor_block(p);
    EXPECT_EQ(p.vspeed, 14);
    raft.destroy();
}

TEST_F(TwoBody, RidesRaftsAndPlatformsUnlessRising) {
    Self p = start(2, false);
    const game::TwoBody body{game::TwoProfile{}};
    for (const TypeId floor : {T::RIVERMOVINGFLOOR, T::MOVINGFLOOR}) {
        SCOPED_TRACE(h.world.types().name(floor));
        const Self f = h.self(h.make(floor, kX - 48, kY - 1));
        // No step runs in this test, so the floor itself stays put; the 6 pixels the fighter gains
        // come from the floor's speed.
        f.set_hv(6, 0);
        p.x = kX;
        p.y = kY;
        p.vspeed = 0;
        body.floor_block(p);
        EXPECT_EQ(p.x, kX + 6);
        EXPECT_EQ(p.y, kY + 1);  // the foot point 2 pixels into the floor
        EXPECT_EQ(p.vspeed, 0);
        EXPECT_EQ(p.gravity, 0);
        p.x = kX;
        p.y = kY;
        // Same place, but rising: the fighter is not carried and gravity stays on, so a jump can
        // leave a moving floor.
        p.vspeed = -3;
        body.floor_block(p);
        EXPECT_EQ(p.x, kX);
        EXPECT_EQ(p.gravity, 0.6);
        f.destroy();
    }
}

TEST_F(TwoBody, WaterPullsHarderCapsTheFallAndHoldsAHangingFighter) {
    Self p = start(2, false);
    const game::TwoBody body{game::TwoProfile{}};
    h.make_sized(T::WATERICEE, kX - 100, kY - 100, 200, 200);
    p.vspeed = 20;
    p.hspeed = 5;
    // The floor block runs first, as it sets gravity to 0.6 in the air and the water block then
    // raises it to 1. In the other order the floor's value would win.
    body.floor_block(p);
    body.water_block(p);
    EXPECT_EQ(p.gravity, 1);
    EXPECT_EQ(p.vspeed, 14.5);
    EXPECT_EQ(p.hspeed, 0);  // no MovingFloor carries it
    // Hanging overrides the water's pull: the capped 14.5 becomes 0 and gravity goes off, so a
    // climber does not sink.
    h.g().hangedtwo = 1;
    body.water_block(p);
    EXPECT_EQ(p.vspeed, 0);
    EXPECT_EQ(p.gravity, 0);
}

TEST_F(TwoBody, ClimbsInEightPixelStepsByTheStick) {
    struct Case {
        int code;
        double dx, dy, directwo;
    };
    // Up is negative y. The upward diagonals move both ways but only UpRight turns the facing,
    // while the downward diagonals go straight down and leave it alone.
    const Case cases[] = {
        {stick::Up, 0, -8, 0},      {stick::UpRight, 8, -8, 1},  {stick::UpLeft, -8, -8, 0},
        {stick::Left, -8, 0, -1},   {stick::Right, 8, 0, 1},     {stick::Down, 0, 8, 0},
        {stick::DownLeft, 0, 8, 0}, {stick::DownRight, 0, 8, 0}, {stick::Neutral, 0, 0, 0},
    };
    Self p = start(2, false);
    h.make_sized(T::CLIMBABLE, kX - 200, kY - 200, 400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        p.x = kX;
        p.y = kY;
        p.set_motion(0, 0);
        // Set by hand because only a stick held straight up grabs; without it the other directions
        // would not start out climbing.
        h.g().hangedtwo = 1;
        h.g().directwo = 0;
        stick2(c.code);
        h.step();
        EXPECT_EQ(p.x, kX + c.dx);
        EXPECT_EQ(p.y, kY + c.dy);
        EXPECT_EQ(h.g().directwo, c.directwo);
        EXPECT_EQ(h.g().hangedtwo, 1);
        EXPECT_EQ(p.sprite(), Spr::charlieclimb);
    }
    // Blocked on the left: no move, but the facing turns.
    h.make_sized(T::MAINFLOORSOLID, kX - 30, kY - 100, 10, 200);
    // Only the position is reset. The neutral case before left the fighter hanging with directwo
    // at 0, so the -1 below comes from this step. The wall spans kX - 30 to kX - 20.
    p.x = kX;
    p.y = kY;
    stick2(stick::Left);
    h.step();
    EXPECT_EQ(p.x, kX);
    EXPECT_EQ(h.g().directwo, -1);
}

TEST_F(TwoBody, GrabsOnlyWithTheStickStraightUpAndLetsGoOffTheClimbable) {
    Self p = start(2);
    h.make_sized(T::CLIMBABLE, kX - 20, kY - 200, 40, 200);
    stick2(stick::UpRight);
    h.step();
    EXPECT_EQ(h.g().hangedtwo, 0);
    EXPECT_NEAR(p.x, kX + 11.8, 1e-6);  // walked instead
    // The walk moved the fighter, so it goes back to the middle of the climbable, which reaches 20
    // pixels to either side.
    p.x = kX;
    stick2(stick::Up);
    h.step();
    EXPECT_EQ(h.g().hangedtwo, 1);
    EXPECT_EQ(p.y, kY - 8);
    // Far off to the side the hanging ends and the walk moves in that frame.
    p.x = kX + 200;
    // The climbable ends at kX + 20. One step must both clear hangedtwo and walk the usual 11.8
    // pixels, with no idle frame between.
    stick2(stick::Right);
    h.step();
    EXPECT_EQ(h.g().hangedtwo, 0);
    EXPECT_NEAR(p.x, kX + 211.8, 1e-6);
}

TEST_F(TwoBody, WalkingLeftStepsUpALowEdgeWalkingRightDoesNot) {
    Self p = start(1);  // UREKTWO: only the walk and climb blocks turn it
    h.make_sized(T::MAINFLOORSOLID, kX - 120, kY - 6, 100, 6);
    h.make_sized(T::MAINFLOORSOLID, kX + 20, kY - 6, 100, 6);
    // The two edges mirror each other: 6 pixels high and 20 pixels away. To the right the low edge
    // blocks like a wall; to the left the fighter moves 11.8 pixels and is lifted by 6.
    stick2(stick::Right);
    h.step();
    EXPECT_EQ(p.x, kX);
    EXPECT_EQ(h.g().directwo, 0);
    stick2(stick::Left);
    h.step();
    EXPECT_NEAR(p.x, kX - 11.8, 1e-6);
    EXPECT_NEAR(p.y, kY - 6, 1e-6);
    EXPECT_EQ(h.g().directwo, 0);  // the step up leaves the facing
}

TEST_F(TwoBody, JumpsFromTheGroundOnJoystickTwoOnly) {
    Self p = start(2);
    h.joy_button(1);  // joystick 1 is player one's
    // Both joysticks are present, so the jump fails to start because the button belongs to the
    // other joystick, not because joystick 2 is missing.
    h.devices.controllers = 2;
    h.step();
    EXPECT_EQ(p.vspeed, 0);
    h.joy_button(1, false);
    button2(game::kTwoJump);
    h.step();
    // Exactly -15: gravity has not yet taken its 0.6 in the frame of the jump.
    EXPECT_EQ(p.vspeed, -15);
    EXPECT_EQ(h.g().jumptwo, 1);
    EXPECT_EQ(h.g().jumpoktwo, 0);
    // High in the air nothing holds: only the flags.
    p.y = kY - 300;
    p.vspeed = 2;
    // The button is still down, yet the speed goes from 2 to 2.6 by gravity alone instead of back
    // to -15.
    h.step();
    EXPECT_NEAR(p.vspeed, 2.6, 1e-6);
    EXPECT_EQ(h.g().jumptwo, 1);
}

TEST_F(TwoBody, ShotEveryTwentyFramesWhileHeldFacingASide) {
    Self p = start(2);
    h.g().directwo = 1;
    button2(game::kTwoShot);
    int shots = 0;
    // Shots fall on frames 0, 20 and 40, so 41 frames are the fewest that show three.
    for (int f = 0; f < 41; ++f) {
        h.step();
        // The timer reads 20 just in the frame that starts the cool-down, which makes it a count
        // of shots that does not depend on how long bullets live.
        if (p.timer(1) == 20) ++shots;
        if (f == 0) {
            ASSERT_EQ(h.count(T::WEAPONbullet), 1);
            const Self b = h.first_self(T::WEAPONbullet);
            EXPECT_EQ(b.y, kY - 24);
            EXPECT_EQ(b.direction, 0);
            EXPECT_EQ(b.speed, 30);
        }
    }
    EXPECT_EQ(shots, 3);

    // Facing no side: no shot, but the cool-down all the same.
    button2(game::kTwoShot, false);
    // Longer than the 20-frame cool-down, so the next press finds the fighter ready.
    h.step(25);
    h.g().directwo = 0;
    // Sound starts are compared rather than live bullets, since earlier bullets may have gone or
    // still be flying.
    const int bullets = h.starts_of(Snd::EXPLOSIVES);
    button2(game::kTwoShot);
    h.step();
    EXPECT_EQ(h.g().okshoottwo, 0);
    EXPECT_EQ(p.timer(1), 20);
    EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), bullets);
}

TEST_F(TwoBody, SuperPowersUseTheSixCharges) {
    start(2);
    button2(game::kTwoSuper);
    // With no power chosen the held button costs nothing: all six charges stay and oksupertwo
    // remains 1.
    h.g().powertypetwo = 0;
    h.step();
    EXPECT_EQ(h.g().superpowtwo, 6);
    EXPECT_EQ(h.g().oksupertwo, 1);
    h.g().powertypetwo = 3;
    // The button stays down for 300 frames, long enough to use every charge; after the sixth the
    // count rests at 0 and no further power appears.
    h.step(300);
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 6);
    EXPECT_EQ(h.g().superpowtwo, 0);
}

TEST_F(TwoBody, SpringPadThrowsUp) {
    Self p = start(2, false);
    h.make(T::SPRINGPAD, kX - 16, kY - 8);
    h.step();
    // One frame's gravity of 0.6 and the pad's throw of 26 upward together give -25.4.
    EXPECT_NEAR(p.vspeed, 0.6 - 26, 1e-6);
}

// Inherits the stage and helpers unchanged; the separate name groups the tests of this fighter's
// own rules.
class MercilessTwo : public TwoBody {};

TEST_F(MercilessTwo, StrikesEveryTwelveFramesWhileStandingAndFiresTheSuperOnButtonFour) {
    Self p = start(0);
    h.step();
    h.g().directwo = 1;
    h.g().jumptwo = 0;
    h.g().jumpoktwo = 1;
    button2(game::kTwoStrike);
    // A strike can last several frames, so its ids are gathered in a set and each one counts once.
    // Every 12 frames within 30 means frames 0, 12 and 24: three strikes.
    std::set<eng::InstanceId> hits;
    for (int f = 0; f < 30; ++f) {
        h.step();
        if (const eng::Instance* hit = h.first(T::WEAPONmercilessswingR)) hits.insert(hit->id);
    }
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(p.sprite(), Spr::mercilessswingR);
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 0);
    button2(game::kTwoStrike, false);

    // In a jump no strike.
    h.step(12);
    h.g().jumptwo = 1;
    h.g().jumpoktwo = 0;
    p.y = kY - 300;
    button2(game::kTwoStrike);
    h.step();
    EXPECT_EQ(h.g().okshoottwo, 1);
    button2(game::kTwoStrike, false);

    h.g().powertypetwo = 3;
    // A single charge with the button held for 50 frames must give one power, not one per frame.
    h.g().superpowtwo = 1;
    button2(game::kTwoSuperFour);
    h.step(50);
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 1);
    EXPECT_EQ(h.g().superpowtwo, 0);
}

TEST_F(MercilessTwo, RejoinsAtPlayerOneOnceOutOfViewEvenWithoutInput) {
    Self p = start(0);
    // Still in view, so the button must not replace the body.
    button2(game::kTwoRejoin);
    h.step();
    EXPECT_TRUE(alive(p.id()));
    button2(game::kTwoRejoin, false);

    p.x = 1500;  // out of view 0
    h.step();
    EXPECT_EQ(h.g().outtwoplayer, 1);
    h.step();
    EXPECT_EQ(h.g().outtwoplayer, 1);  // its own late update keeps it
    h.g().keyjoytwo = 0;
    h.g().superpowtwo = 2;
    button2(game::kTwoRejoin);
    // The button stays down throughout: the old body is swapped for a new one without a frame in
    // which player two has none or two.
    for (int f = 0; f < 10; ++f) {
        h.step();
        ASSERT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
    }
    EXPECT_FALSE(alive(p.id()));
    const Self back = h.first_self(T::PLAYERDUMMYTWO);
    EXPECT_EQ(back.type(), T::MERCILESSTWO);
    EXPECT_EQ(back.x, kOneX);
    // The count was set to 2 just before, so 6 shows that rejoining refills the charges.
    EXPECT_EQ(h.g().superpowtwo, 6);
}

TEST_F(MercilessTwo, FallingOutOfTheRoomKillsAndRevivesAtPlayerOne) {
    Self p = start(0, false);
    h.step();
    p.x = -100;  // out at the side: it lives on
    h.step(2);
    EXPECT_TRUE(alive(p.id()));
    p.x = kX;
    h.step();
    p.y = 1050;  // the room is 1000 high
    p.vspeed = 20;
    // Read before the fall and compared after the revival, as player two's death must not cost one
    // of the shared lives.
    const double lives = h.world.lives();
    h.step();
    EXPECT_FALSE(alive(p.id()));
    EXPECT_EQ(h.g().ptwodead, 1);
    EXPECT_EQ(h.starts_of(Snd::HEEAHH), 1);
    EXPECT_EQ(h.count(T::BLOODSFX), 1);
    // Time for the death to play out and the new body to appear; fallndietwo must be back at 0,
    // ready for another fall.
    h.step(60);
    ASSERT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMYTWO).x, kOneX);
    EXPECT_EQ(h.world.lives(), lives);
    EXPECT_EQ(h.g().fallndietwo, 0);
}

TEST_F(MercilessTwo, RidesTheTurtle) {
    // The turtle takes the platform's picture, so the same offsets put it under the feet as in the
    // platform tests.
    h.world.types().define(T::TURTLEGOD).sprite(Spr::movingfloor);
    Self p = start(0, false);
    const Self turtle = h.self(h.make(T::TURTLEGOD, kX - 48, kY - 1));
    turtle.set_hv(6, 0);
    h.step(5);
    // Five frames at 6 pixels make 30, and the feet rest 2 pixels into the turtle as they do on a
    // platform.
    EXPECT_NEAR(p.x, kX + 30, 1e-6);
    EXPECT_NEAR(p.y, turtle.y + 2, 1e-6);
}

TEST_F(MercilessTwo, PoseTableByButtonsStickAndFacing) {
    Self p = start(0);
    h.g().directwo = 1;
    h.step();
    EXPECT_EQ(p.sprite(), Spr::mercilessR);
    button2(game::kTwoJump);
    h.step();
    EXPECT_EQ(p.sprite(), Spr::mercilessflipR);
    button2(game::kTwoJump, false);
    // Pushing left against a wall while facing right matches no rule.
    h.make_sized(T::MAINFLOORSOLID, kX - 40, kY - 100, 20, 100);
    p.y = kY;
    p.set_motion(0, 0);
    // A step with the stick at rest leaves the jump pose behind, so the sprite remembered below is
    // the one held before the push.
    h.step();
    stick2(stick::Left);
    const eng::SpriteId before = p.sprite();
    h.step();
    // A blocked walk keeps the facing, unlike a blocked climb, which turns it. Facing right with
    // the stick left then fits no pose, and the old sprite stays.
    EXPECT_EQ(h.g().directwo, 1);
    EXPECT_EQ(p.sprite(), before);
}

}  // namespace
