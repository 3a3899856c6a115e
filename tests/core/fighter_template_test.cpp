// The fighter template (MERCILESSALT): walking and its slope step, climbing,
// rides, water, jumps and their probes, shots, super powers, landings,
// springs, splashes, hazards and the pickups it collects itself.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/input.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

// These are both the key codes and the keyboard scheme's controls: A and D walk, W and S climb up
// and down, J jumps, K shoots and L uses the super power. On a climbable A and D also move the
// fighter sideways.
constexpr int kA = 'A', kD = 'D', kW = 'W', kS = 'S', kJ = 'J', kK = 'K', kL = 'L';

// The template fighter on the keyboard scheme (support/fighter_stage.h).
struct Stage : test::FighterStage {
    // The origin is at the feet, and the mask reaches 16 pixels to each side and 64 up. A fighter
    // at (1000, 500) therefore covers x 984 to 1016 and y 436 to 500, and the positions of floors,
    // water, pads and hazards in these tests are measured from that box.
    Self fighter(double x, double y) { return make_fighter(T::MERCILESSALT, x, y); }
};

TEST(FighterWalk, StepsElevenPointEightAndClimbsAStepOfAtMostEightPixels) {
    struct Case {
        double rise;  // the step ahead, 0 for none
        double moved, y_after;
    };
    // The fighter is lifted by the exact rise, fractions included: a step of 3.5 ends at y 496.5
    // and one of 8 at 492. One pixel more and the whole move is dropped, so a rise of 9 leaves x
    // at 1000 instead of walking up to the step.
    const Case cases[] = {{0, 11.8, 500}, {3.5, 11.8, 496.5}, {8, 11.8, 492}, {9, 0, 500}};
    for (const bool joystick : {false, true})
        for (const double side : {1.0, -1.0})
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << "joystick " << joystick << ", side " << side
                                                << ", rise " << c.rise);
                Stage s;
                s.ground();
                // The step begins 2 pixels beyond the fighter's mask.
                if (c.rise > 0)
                    s.put(T::MAINFLOORSOLID, side > 0 ? 1018 : 782, 500 - c.rise, 200, c.rise);
                s.fighter(1000, 500);
                // The fighter first faces away from the walk, so the facing and sprite checked
                // below must come from this frame's input. They turn even in the case with a rise
                // of 9, where the fighter does not move.
                s.h.g().direc = -side;
                if (joystick) {
                    s.h.g().keyjoy = 1;
                    s.h.stick(side > 0 ? stick::Right : stick::Left);
                } else {
                    s.h.hold_key(side > 0 ? kD : kA);
                }
                s.h.step();
                EXPECT_NEAR(s.me().x, 1000 + side * c.moved, 1e-9);
                EXPECT_NEAR(s.me().y, c.y_after, 1e-9);
                EXPECT_EQ(s.h.g().direc, side);
                EXPECT_EQ(s.me().sprite(),
                          side > 0 ? Spr::mercilessRwalkAlt : Spr::mercilessLwalkAlt);
            }
}

// Each block builds a new stage, so no facing, speed or held input carries over from one block to
// the next.
TEST(FighterWalk, StickDiagonalsDownWalkStraightDownDoesNotAndKeysBothWalkLeftThenRight) {
    {
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().keyjoy = 1;
        s.h.stick(stick::DownLeft);
        s.h.step();
        EXPECT_NEAR(s.me().x, 988.2, 1e-9);
        EXPECT_EQ(s.h.g().direc, -1);
        EXPECT_EQ(s.me().sprite(), Spr::mercilessLwalkAlt);
        s.h.stick(stick::Down);
        s.h.step();
        EXPECT_NEAR(s.me().x, 988.2, 1e-9);
        EXPECT_EQ(s.h.g().direc, -1);
    }
    {
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        // With both keys held the two steps of 11.8 cancel out, which leaves x at 1000, while the
        // facing and the sprite stay with the left walk. A change to the order or to the
        // conditions of the two walks shows up here.
        s.h.hold_key(kA);
        s.h.hold_key(kD);
        s.h.step();
        EXPECT_NEAR(s.me().x, 1000, 1e-9);
        EXPECT_EQ(s.h.g().direc, -1);
        EXPECT_EQ(s.me().sprite(), Spr::mercilessLwalkAlt);
    }
    {  // with keyjoy neither 0 nor 1 the fighter only falls
        Stage s;
        s.fighter(1000, 500);
        // There is no ground in this block, so one frame of gravity gives a vertical speed of 0.6.
        // The facing and the sprite keep their right-hand values although both D and the stick ask
        // for a walk.
        s.h.g().keyjoy = 2;
        s.h.hold_key(kD);
        s.h.stick(stick::Right);
        s.h.step();
        EXPECT_EQ(s.me().x, 1000);
        EXPECT_NEAR(s.me().vspeed, 0.6, 1e-9);
        EXPECT_EQ(s.h.g().direc, 1);
        EXPECT_EQ(s.me().sprite(), Spr::mercilessRAlt);
    }
    {  // each scheme ignores the other's inputs
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().keyjoy = 1;
        s.h.hold_key(kD);
        s.h.step();
        EXPECT_EQ(s.me().x, 1000);
        // D has to be let go before the keyboard scheme comes back, or it would walk the fighter
        // and hide whether the stick was ignored.
        s.h.release_keys();
        s.h.g().keyjoy = 0;
        s.h.stick(stick::Right);
        s.h.step();
        EXPECT_EQ(s.me().x, 1000);
    }
}

TEST(FighterClimb, MovesInEightPixelStepsOnBothSchemes) {
    struct Case {
        bool joystick;
        int input;  // a key, or a stick code
        double dx, dy, vspeed_after;
    };
    // Going down with the stick drops the sideways part: both lower diagonals move straight down,
    // while both upper ones move 8 pixels on each axis. The schemes also differ with no input,
    // where the keyboard lets gravity act and the neutral stick does not.
    const Case cases[] = {
        {false, kW, 0, -8, 0},
        {false, kA, -8, 0, 0},
        {false, kD, 8, 0, 0},
        {false, kS, 0, 8, 0},
        {false, 0, 0, 0, 0.6},  // nothing held: slides down the climbable
        {true, stick::Up, 0, -8, 0},
        {true, stick::UpRight, 8, -8, 0},
        {true, stick::UpLeft, -8, -8, 0},
        {true, stick::Right, 8, 0, 0},
        {true, stick::Left, -8, 0, 0},
        {true, stick::Down, 0, 8, 0},
        {true, stick::DownLeft, 0, 8, 0},
        {true, stick::DownRight, 0, 8, 0},
        {true, stick::Neutral, 0, 0, 0},  // holds in place
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "joystick " << c.joystick << ", input " << c.input);
        Stage s;
        s.put(T::CLIMBABLE, 800, 100, 400, 600);
        s.fighter(1000, 500);
        s.h.g().keyjoy = c.joystick ? 1 : 0;
        // Grab first: the grab input climbs one step up at once.
        if (c.joystick)
            s.h.stick(stick::Up);
        else
            s.h.hold_key(kW);
        s.h.step();
        ASSERT_EQ(s.h.g().hanged, 1);
        ASSERT_EQ(s.me().y, 492);
        s.h.release_keys();
        // Input 0 stands for no key on the keyboard and is skipped there. A stick code is passed
        // on as it is, Neutral included, because Neutral is a case of its own.
        if (c.joystick)
            s.h.stick(c.input);
        else if (c.input != 0)
            s.h.hold_key(c.input);
        s.h.step();
        EXPECT_NEAR(s.me().x, 1000 + c.dx, 1e-9);
        // The grab has already used one step, so the count starts at 492. The speed is added
        // because it moves the fighter in the same frame: with no key held it ends at 492.6, still
        // hanging.
        EXPECT_NEAR(s.me().y, 492 + c.dy + c.vspeed_after, 1e-9);
        EXPECT_NEAR(s.me().vspeed, c.vspeed_after, 1e-9);
        EXPECT_EQ(s.h.g().hanged, 1);
    }
}

TEST(FighterClimb, AClimbIntoASolidIsNotMadeAndLeavingTheClimbableLetsGo) {
    Stage s;
    s.put(T::CLIMBABLE, 800, 100, 400, 600);
    s.put(T::MAINFLOORSOLID, 900, 400, 200, 20);  // 16 pixels above the mask
    s.fighter(1000, 500);
    s.h.hold_key(kW);
    s.h.step(3);
    // The mask's top starts at 436 and the solid's underside is at 420. Two steps bring the top to
    // exactly 420, where it touches without overlapping; a third would put it at 412, inside the
    // solid, so it is refused as a whole and not shortened.
    EXPECT_EQ(s.me().y, 484);  // two steps of 8 fit, the third does not
    s.h.release_keys();
    s.h.hold_key(kD);
    s.h.step();
    EXPECT_EQ(s.me().x, 1008);
    // The climbable ends at x 1200, so the mask no longer meets it here. The grip is tested again
    // in each frame: losing the overlap is enough to clear hanged, with no jump or key release
    // needed.
    s.me().x = 1500;  // away from the climbable
    s.h.step();
    EXPECT_EQ(s.h.g().hanged, 0);
}

TEST(FighterClimb, OnTheKeyboardAHangingFighterSlidesDownAndLetsGoBelowTheClimbable) {
    Stage s;
    s.put(T::CLIMBABLE, 800, 300, 400, 220);  // down to y 520
    s.fighter(1000, 500);
    s.h.hold_key(kW);
    s.h.step();
    ASSERT_EQ(s.h.g().hanged, 1);
    s.h.release_keys();
    int frames = 0;
    // The limit of 60 frames ends the loop if the grip is never lost, and the check of hanged
    // after it then reports the failure instead of the test running for ever.
    while (s.h.g().hanged == 1 && frames < 60) {
        s.h.step();
        ++frames;
    }
    EXPECT_EQ(s.h.g().hanged, 0);
    // The mask's top is 64 above the feet, so the fighter must have slid from 492 to at least 584
    // before it lets go. The lower limit on the frames shows that this is a gradual slide and not
    // a drop in one frame.
    EXPECT_GE(s.me().y - 64, 520);  // the mask has left the climbable
    EXPECT_GT(frames, 10);
}

TEST(FighterRide, TheRaftCarriesSixPerFrameTwoPixelsDeepAndAJumpEndsTheRide) {
    Stage s;
    Instance* raft = s.put(T::RIVERMOVINGFLOOR, 900, 500, 96, 16);
    s.fighter(950, 502);
    // The feet start at 502, two pixels below the raft's top at 500, so the first frame already
    // counts as contact. The raft stands still until then, which is why the carrying is measured
    // only from the next frame on.
    s.h.step();  // the touch sets the raft going
    EXPECT_EQ(s.h.self(raft).hspeed, 6);
    for (int i = 0; i < 4; ++i) {
        const double before = s.me().x;
        s.h.step();
        EXPECT_NEAR(s.me().x - before, 6, 1e-9);
        EXPECT_NEAR(s.me().foot_y() - raft->y, 2, 1e-9);
    }
    // A raft that also moves up or down keeps the foot as deep inside.
    for (const double sink : {3.0, -3.0}) {
        // The ride has to follow the raft on both axes. If it added only the sideways speed, a
        // raft moving 3 pixels down or up would change the depth of 2 to -1 or 5.
        s.h.world.set(raft, eng::Field::vspeed, sink);
        s.h.step();
        EXPECT_NEAR(s.me().foot_y() - raft->y, 2, 1e-9) << sink;
    }
    s.h.hold_key(kJ);
    const double before = s.me().x;
    s.h.step();
    // The raft is still moving, but the frame of the jump adds none of its 6 pixels: the jump
    // takes effect before the fighter could be carried once more.
    EXPECT_EQ(s.me().x, before);
    EXPECT_LT(s.me().vspeed, -14);
}

TEST(FighterRide, AMovingFloorCarriesTheFighterAndAFastFallOntoARideIsHalved) {
    {
        Stage s;
        Instance* floor = s.put(T::MOVINGFLOOR, 900, 500, 96, 16);
        s.fighter(948, 502);
        s.h.step();
        // The distance is taken after the first frame, once the floor carries the fighter.
        // Comparing distances rather than positions keeps the test independent of the floor's own
        // speed and direction.
        const double offset = s.me().x - floor->x;
        for (int i = 0; i < 4; ++i) {
            s.h.step();
            EXPECT_NEAR(s.me().x - floor->x, offset, 1e-9);
            EXPECT_NEAR(s.me().y - floor->y, 2, 1e-9);
        }
    }
    for (const TypeId ride : {T::MOVINGFLOOR, T::RIVERMOVINGFLOOR}) {
        SCOPED_TRACE(ride);
        Stage s;
        s.put(ride, 900, 500, 96, 16);
        Self f = s.fighter(948, 492);
        f.vspeed = 10;  // would reach the floor this frame
        s.h.step();
        // The speed is halved before gravity is added: 10 / 2 + 0.6 = 5.6, where the other order
        // would give 5.3. The fighter thus moves from 492 to 497.6 and ends the frame just above
        // the floor at 500 instead of inside it.
        EXPECT_NEAR(s.me().vspeed, 5.6, 1e-9);
        EXPECT_NEAR(s.me().y, 497.6, 1e-9);
    }
}

TEST(FighterWater, GravityCapAndFloorsInWaterAndNoneOfItOutside) {
    struct Case {
        std::string name;
        double x;
        TypeId floor;  // under the foot point, or directly below for the solid
        double vspeed, hspeed;
        bool hanged;
        double vspeed_after, hspeed_after, gravity_after;
    };
    // Water raises gravity from 0.6 to 1, limits a fast fall and, with no carrier, stops sideways
    // motion: a sideways speed of 5 becomes 0 inside, while 3 is kept outside. A solid under the
    // feet and hanging both switch gravity off and clear the vertical speed.
    const Case cases[] = {
        {"fast fall in water", 1000, eng::kNoType, 20, 0, false, 15.5, 0, 1},
        {"fast fall out of water", 1500, eng::kNoType, 20, 3, false, 20.6, 3, 0.6},
        {"solid directly below", 1000, T::MAINFLOORSOLID, 0, 0, false, 0, 0, 0},
        {"no carrier stops", 1000, eng::kNoType, 0, 5, false, 1, 0, 1},
        {"horizontal carrier", 1000, T::HMOVLIGHTFLOOR, 0, 0, false, 1, 6.5, 1},
        {"vertical carrier", 1000, T::VMOVINGFLOOR, 0, 0, false, -9, 0, 1},
        {"hanging", 1000, eng::kNoType, 5, 0, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.put(T::WATERICEE, 800, 300, 400, 400);
        // The solid's top lies exactly at the feet, so it is below the fighter without overlapping
        // it. The carriers start at 498 instead, because they are looked for at the foot point,
        // which must lie inside them.
        if (c.floor == T::MAINFLOORSOLID) s.put(c.floor, 900, 500, 200, 40);
        if (c.floor == T::HMOVLIGHTFLOOR || c.floor == T::VMOVINGFLOOR)
            s.put(c.floor, 950, 498, 96, 16);
        Self f = s.fighter(c.x, 500);
        f.vspeed = c.vspeed;
        f.hspeed = c.hspeed;
        s.h.g().hanged = c.hanged ? 1 : 0;
        s.h.step();
        EXPECT_NEAR(s.me().vspeed, c.vspeed_after, 1e-9);
        EXPECT_NEAR(s.me().hspeed, c.hspeed_after, 1e-9);
        EXPECT_NEAR(s.me().gravity, c.gravity_after, 1e-9);
    }
}

// The water covers x 1000 to 1200. At x 990 the mask reaches 1006 and overlaps it, but the entry
// is decided by the origin. The inwater flag then holds back further splashes until the origin has
// left the water.
TEST(FighterWater, OneSplashPerEntryAndNoneWhileTheOriginStaysOut) {
    Stage s;
    s.put(T::WATERICEE, 1000, 500, 200, 200);
    s.ground(660);
    Self f = s.fighter(990, 660);  // the mask touches the water, the origin does not
    s.h.step();
    EXPECT_EQ(s.h.count(T::WATERSPLASH), 0);
    EXPECT_EQ(s.h.g().inwater, 0);
    f.x = 1100;
    s.h.step();
    ASSERT_EQ(s.h.count(T::WATERSPLASH), 1);
    EXPECT_EQ(s.h.g().inwater, 1);
    const Self splash = s.h.first_self(T::WATERSPLASH);
    EXPECT_EQ(splash.x, 1100 - 21);
    EXPECT_EQ(splash.y, 660 - 57);
    s.h.step(2);  // walking on in the water
    EXPECT_EQ(s.h.count(T::WATERSPLASH), 1);
    // Leaving must clear inwater, or the second entry would be taken for the same stay and make no
    // splash. Leaving itself makes none, since the total after coming back is 2.
    f.x = 900;
    s.h.step();
    EXPECT_EQ(s.h.g().inwater, 0);
    f.x = 1100;
    s.h.step();
    EXPECT_EQ(s.h.count(T::WATERSPLASH), 2);
    EXPECT_EQ(s.h.starts_of(Snd::SPLASH), 2);
}

TEST(FighterJump, TheKeyboardWaitsForALandingTheJoystickDoesNot) {
    {
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        // The flags say that a jump is still under way although the fighter stands on ground. The
        // keyboard jump asks for jumpok and so stays down in this frame; the joystick jump below
        // starts from the same flags and gets its full speed of -15.
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        s.h.hold_key(kJ);
        s.h.step();
        EXPECT_EQ(s.me().vspeed, 0);
    }
    {
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().keyjoy = 1;
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        s.h.joy_button(1);
        s.h.step();
        EXPECT_NEAR(s.me().vspeed, -15, 1e-9);
    }
}

TEST(FighterJump, HoldingTheJumpKeyJumpsAgainAfterTheLanding) {
    Stage s;
    s.ground();
    s.fighter(1000, 500);
    s.h.hold_key(kJ);
    int jumps = 0;
    double last = 0;
    for (int i = 0; i < 120; ++i) {
        s.h.step();
        // A jump starts at -15 and is still at -14.4 one frame later, so the speed alone would
        // count it twice. Asking that the frame before was not rising counts each jump once.
        if (s.me().vspeed < -14 && last >= 0) ++jumps;
        last = s.me().vspeed;
        ASSERT_LE(s.me().y, 500);  // never sinks into the ground
    }
    EXPECT_GE(jumps, 2);
}

TEST(FighterShot, OneShotEveryTwentyFramesWhileHeldOnBothSchemes) {
    for (const bool joystick : {false, true})
        for (const double facing : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "joystick " << joystick << ", facing " << facing);
            Stage s;
            s.ground(400);
            s.fighter(300, 400);
            s.h.g().direc = facing;
            if (joystick) {
                s.h.g().keyjoy = 1;
                s.h.joy_button(2);
            } else {
                s.h.hold_key(kK);
            }
            const TypeId shot = facing > 0 ? T::WEAPONphoenixballR : T::WEAPONphoenixballL;
            s.h.step();
            ASSERT_EQ(s.h.count(shot), 1);
            const Self first = s.h.first_self(shot);
            EXPECT_EQ(first.x, 300 + 30 * facing);  // moved once since its creation
            EXPECT_EQ(first.y, 375);
            EXPECT_EQ(first.hspeed, 30 * facing);
            // The count covers frames 2 to 41 and includes the shot of frame 1, which is still in
            // the room. With a cool-down of 20 frames the held input fires again at 21 and 41,
            // which makes three different shots.
            EXPECT_EQ(s.distinct_over(shot, 40), 3);  // frames 1, 21 and 41
        }
}

TEST(FighterShot, NoFacingNoShotButTheCoolDownAndTheUltraShotInUltraMode) {
    {
        Stage s;
        s.ground(400);
        s.fighter(300, 400);
        s.h.g().direc = 0;
        s.h.hold_key(kK);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONphoenixballR) + s.h.count(T::WEAPONphoenixballL), 0);
        // The cool-down is spent even though nothing was fired. Countdown 1 of the fighter gives
        // okshoot back, so a fighter without a facing still waits the full 20 frames before its
        // next try.
        EXPECT_EQ(s.h.g().okshoot, 0);
        EXPECT_EQ(s.me().timer(1), 20);
    }
    for (const bool joystick : {false, true}) {
        SCOPED_TRACE(joystick);
        Stage s;
        s.ground(400);
        s.fighter(300, 400);
        s.h.g().iamultra = 1;
        s.h.g().direc = -1;
        if (joystick) {
            s.h.g().keyjoy = 1;
            s.h.joy_button(2);
        } else {
            s.h.hold_key(kK);
        }
        s.h.step();
        ASSERT_EQ(s.h.count(T::WEAPONULTRA), 1);
        EXPECT_EQ(s.h.count(T::WEAPONphoenixballL), 0);
        const Self ultra = s.h.first_self(T::WEAPONULTRA);
        EXPECT_EQ(ultra.x, 270);
        EXPECT_EQ(ultra.y, 375);
        EXPECT_EQ(ultra.hspeed, -30);
        // The ultra shot also switches the picture from view 0 to view 1. It leaves from the same
        // place and at the same speed as the normal shot and takes its place, so no normal shot
        // appears beside it.
        EXPECT_FALSE(s.h.world.views()[0].visible);
        EXPECT_TRUE(s.h.world.views()[1].visible);
        s.h.step();
        EXPECT_EQ(ultra.sprite(), Spr::phoenixlightL);
    }
}

// The jump, shot and super inputs answer only in their own scheme.
TEST(FighterInputs, EachSchemeIgnoresTheOthersJumpShotAndSuper) {
    struct Case {
        double keyjoy;
        int key;     // a key held, or 0
        int button;  // a joystick button held, or 0
    };
    const Case cases[] = {{1, kJ, 0}, {1, kK, 0}, {1, kL, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "keyjoy " << c.keyjoy << ", key " << c.key << ", button " << c.button);
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().keyjoy = c.keyjoy;
        // A power must be chosen here, since with powertype 0 even an accepted super input would
        // make nothing and the checks on superpow and PHOENIXPOWERthunder would prove nothing.
        s.h.g().powertype = 2;
        if (c.key != 0) s.h.hold_key(c.key);
        if (c.button != 0) s.h.joy_button(c.button);
        s.h.step();
        EXPECT_EQ(s.me().vspeed, 0);
        EXPECT_EQ(s.h.g().jump, 0);
        EXPECT_EQ(s.h.g().jumpok, 1);
        EXPECT_EQ(s.h.g().okshoot, 1);
        EXPECT_EQ(s.h.count(T::WEAPONphoenixballR), 0);
        EXPECT_EQ(s.h.g().superpow, 6);
        EXPECT_EQ(s.h.count(T::PHOENIXPOWERthunder), 0);
    }
}

TEST(FighterSuper, ThePowerFollowsPowertypeAndCountsItsUses) {
    struct Case {
        double powertype;
        TypeId made;
        double x, y;
    };
    const Case cases[] = {
        {0, eng::kNoType, 0, 0},
        {1, T::PHOENIXPOWERblast, 0, 0},
        {2, T::PHOENIXPOWERthunder, 420, 290},  // the centre of view 0
        {3, T::PHOENIXPOWERrapture, 0, 0},
        {4, T::PHOENIXPOWERuprising, 0, 0},
        {5, eng::kNoType, 0, 0},
    };
    const TypeId powers[] = {T::PHOENIXPOWERblast, T::PHOENIXPOWERthunder, T::PHOENIXPOWERrapture,
                             T::PHOENIXPOWERuprising};
    for (const bool joystick : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << "joystick " << joystick << ", powertype " << c.powertype);
            Stage s;
            // View 0 is moved off the origin to show that thunder follows it: 100 + 320 = 420 and
            // 50 + 240 = 290. The other powers are made at (0, 0) wherever the view or the fighter
            // is.
            s.h.world.views()[0].x = 100;
            s.h.world.views()[0].y = 50;
            s.ground();
            s.fighter(1000, 500);
            s.h.g().powertype = c.powertype;
            if (joystick) {
                s.h.g().keyjoy = 1;
                s.h.joy_button(3);
            } else {
                s.h.hold_key(kL);
            }
            s.h.step();
            int made = 0;
            for (const TypeId p : powers) made += s.h.count(p);
            // A powertype outside 1 to 4 costs nothing: the six uses stay and oksuper remains 1,
            // so there is no cool-down either. This differs from a shot without a facing, which
            // does start its cool-down.
            if (c.made == eng::kNoType) {
                EXPECT_EQ(made, 0);
                EXPECT_EQ(s.h.g().superpow, 6);
                EXPECT_EQ(s.h.g().oksuper, 1);
                continue;
            }
            ASSERT_EQ(made, 1);
            ASSERT_EQ(s.h.count(c.made), 1);
            EXPECT_EQ(s.h.first_self(c.made).x, c.x);
            EXPECT_EQ(s.h.first_self(c.made).y, c.y);
            EXPECT_EQ(s.h.g().superpow, 5);
            EXPECT_EQ(s.h.g().oksuper, 0);
        }
}

TEST(FighterSuper, HeldItFiresOncePerFortyFramesUntilTheSixUsesAreGone) {
    Stage s;
    s.ground();
    s.fighter(1000, 500);
    s.h.g().powertype = 2;
    s.h.hold_key(kL);
    s.h.step(81);  // frames 1, 41 and 81
    EXPECT_EQ(s.h.g().superpow, 3);
    // The remaining three uses go at frames 121, 161 and 201. The key stays held long after that,
    // so superpow must stop at 0 and not run below it.
    s.h.step(400);
    EXPECT_EQ(s.h.g().superpow, 0);
    s.h.step(100);
    EXPECT_EQ(s.h.count(T::PHOENIXPOWERthunder), 0);  // each goes after 30 frames
}

TEST(FighterLanding, OnSolidGroundWithinTwelvePixels) {
    struct Case {
        std::string name;
        double y, vspeed;
        double y_after;
    };
    // Ground top at 500; a ceiling from 300 to 332 over the rising case.
    const Case cases[] = {
        {"falls 10.6 from 10 above", 490, 10, 500},
        {"falls 30.6 from 30 above: stops 12 lower", 470, 30, 482},
        {"rises into the ceiling", 400, -10, 396},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.ground();
        s.put(T::MAINFLOORSOLID, 900, 300, 200, 32);
        Self f = s.fighter(1000, c.y);
        f.vspeed = c.vspeed;
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        // Each of the three cases pays the waiting combo once into the score and clears it, the
        // bump against the ceiling included, because touching a solid from below counts as a
        // landing too.
        s.h.g().newcomboscore = 70;
        s.h.g().enemygothit = 3;
        const double score = s.h.world.score();
        s.h.step();
        EXPECT_NEAR(s.me().y, c.y_after, 1e-9);
        EXPECT_EQ(s.me().vspeed, 0);
        EXPECT_EQ(s.h.g().jumpok, 1);
        EXPECT_EQ(s.h.g().jump, 0);
        EXPECT_EQ(s.h.world.score() - score, 70);
        EXPECT_EQ(s.h.g().newcomboscore, 0);
        EXPECT_EQ(s.h.g().enemygothit, 0);
    }
}

TEST(FighterLanding, TheComboDisplayGoes140FramesAfterTheLastFloorContact) {
    Stage s;
    s.ground();
    s.h.make(T::DRAWCOMBOSYSTEM, 0, 0);
    Self f = s.fighter(1000, 490);
    f.vspeed = 10;
    s.h.step();
    // The first step makes the landing, and the display survives 139 more and goes on the 140th.
    // The fighter stands on the ground all this time, so merely resting there must not start the
    // countdown again.
    s.h.step(139);
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 1);
    s.h.step();
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 0);
}

TEST(FighterSpring, EachFrameOfContactTakes26FromTheVerticalSpeed) {
    struct Case {
        double pad_height, y;
        int frames;
        double vspeed_after;
    };
    // The fall meets the pad at speed 10, and 10 - 26 = -16. On the low pad the next frame is
    // already clear of it and only adds gravity, giving -15.4. In the tall pad the fighter is
    // still inside after that frame, so another 26 is taken: -41.4.
    const Case cases[] = {{16, 494, 1, -16}, {16, 494, 2, -15.4}, {200, 560, 2, -41.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pad_height << " " << c.frames);
        Stage s;
        s.put(T::SPRINGPAD, 984, 500, 32, c.pad_height);
        Self f = s.fighter(1000, c.y);
        f.vspeed = 9.4;  // 10 when it meets the pad
        s.h.step(c.frames);
        EXPECT_NEAR(s.me().vspeed, c.vspeed_after, 1e-9);
    }
}

TEST(FighterPickups, CoinsContinuesLivesAndHealthOnTheFighter) {
    struct Case {
        double coins;
        int touched;
        double coins_after, continues_after;
    };
    // The continue is given when the count is exactly 600, and the coins then go back to 0. The
    // test is made for each coin, so 598 with two coins in one frame works too. A count that
    // already stands at 600 goes on to 601 and gives nothing.
    const Case cases[] = {{599, 1, 0, 1}, {598, 2, 0, 1}, {10, 1, 11, 0}, {600, 1, 601, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().coins = c.coins;
        s.h.g().unocontinue = 0;
        for (int i = 0; i < c.touched; ++i) {
            Instance* coin = s.h.make(T::COINONE, 1000, 470);
            s.h.world.change_type(coin, T::COINONE, false);  // not a bundle
        }
        s.h.step();
        EXPECT_EQ(s.h.count(T::COINONE), 0);
        EXPECT_EQ(s.h.g().coins, c.coins_after);
        EXPECT_EQ(s.h.g().unocontinue, c.continues_after);
        EXPECT_EQ(s.h.starts_of(Snd::DISAPPEARSOUND), c.continues_after);
    }
    Stage s;
    s.ground();
    s.fighter(1000, 500);
    s.h.world.set_health(30);
    s.h.world.set_lives(2);
    s.h.g().unocontinue = 1;
    s.h.make(T::CONTINUETOKEN, 1000, 470);
    s.h.make(T::LIFEORB, 1000, 470);
    s.h.make(T::HEALTHPOTION, 1000, 470);
    // All three pickups lie inside the mask, so a single frame must collect them together, without
    // one contact ending the search for the others. Health is filled from 30 to 100.
    s.h.step();
    EXPECT_EQ(s.h.g().unocontinue, 2);
    EXPECT_EQ(s.h.world.lives(), 3);
    EXPECT_EQ(s.h.world.health(), 100);
    EXPECT_EQ(s.h.count(T::CONTINUETOKEN) + s.h.count(T::LIFEORB) + s.h.count(T::HEALTHPOTION), 0);
    EXPECT_EQ(s.h.starts_of(Snd::LIFESOUND), 1);
    EXPECT_EQ(s.h.starts_of(Snd::MAGICDOWN), 1);
}

// The relic's flash runs on a countdown of the anchor's own, so the shot's
// cool-down on the fighter's countdown 1 keeps its full length.
TEST(FighterPickups, ARelicRightAfterAShotLeavesTheShotCoolDownWhole) {
    test::GameHarness h;
    h.stage();
    h.start();
    h.g().keyjoy = 0;
    h.g().direc = 1;
    h.make_sized(T::MAINFLOORSOLID, 0, 500, 2000, 40);
    h.make(T::MERCILESSALT, 1000, 500);
    h.hold_key(kK);
    h.step();
    ASSERT_EQ(h.g().okshoot, 0);
    // K is released so that okshoot can be seen coming back. If it were still held, the fighter
    // would fire again as soon as the cool-down ended and the flag would be 0 once more.
    h.release_keys();
    h.make(T::GETTHAMAN, 1000, 480);
    h.step();
    EXPECT_TRUE(h.world.layers()[3].visible);
    h.step(4);
    EXPECT_FALSE(h.world.layers()[3].visible);
    h.step(14);  // 20 frames since the shot
    EXPECT_EQ(h.g().okshoot, 0);
    h.step();
    EXPECT_EQ(h.g().okshoot, 1);
}

TEST(FighterSprites, EachSchemeChoosesTheSpriteByItsRules) {
    struct Case {
        std::string name;
        bool joystick;
        double jump, jumpok, okshoot, direc;
        int key_or_stick;  // a key (0 none) or a stick code
        bool button2;
        eng::SpriteId expected;
    };
    const eng::SpriteId start = Spr::mercilessRwalkAlt;  // what it showed before
    // The keyboard changes the sprite only for an input or while cooling down at rest, and
    // otherwise leaves it alone. The neutral stick sets a standing or shooting sprite in every
    // frame, even in a jump, unless there is no facing to choose a side by.
    const Case cases[] = {
        {"key: D in a jump", false, 1, 0, 1, 1, kD, false, Spr::mercilessAltFlipR},
        {"key: A in a jump", false, 1, 0, 1, 1, kA, false, Spr::mercilessAltFlipL},
        {"key: K fires and shows the shot", false, 0, 1, 1, -1, kK, false, Spr::mercilessShootLAlt},
        {"key: at rest while cooling", false, 0, 1, 0, -1, 0, false, Spr::mercilessLAlt},
        {"key: at rest with the shot ready keeps it", false, 0, 1, 1, 1, 0, false, start},
        {"key: in a jump with nothing held keeps it", false, 1, 0, 0, 1, 0, false, start},
        {"joy: neutral stands", true, 0, 1, 1, -1, stick::Neutral, false, Spr::mercilessLAlt},
        {"joy: neutral in a jump stands", true, 1, 0, 1, 1, stick::Neutral, false,
         Spr::mercilessRAlt},
        {"joy: neutral with button 2 shoots", true, 0, 1, 1, 1, stick::Neutral, true,
         Spr::mercilessShootRAlt},
        {"joy: side in a jump", true, 1, 0, 1, 1, stick::UpLeft, false, Spr::mercilessAltFlipL},
        {"joy: up or down keeps it", true, 0, 1, 1, 1, stick::Down, false, start},
        {"joy: neutral without a facing keeps it", true, 0, 1, 1, 0, stick::Neutral, false, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.ground();
        Self f = s.fighter(1000, 500);
        // The walk sprite is a marker: no case that changes the sprite expects this one, so
        // finding it afterwards means that the frame left the sprite alone.
        f.set_sprite(start);
        GameState& g = s.h.g();
        g.keyjoy = c.joystick ? 1 : 0;
        g.jump = c.jump;
        g.jumpok = c.jumpok;
        g.okshoot = c.okshoot;
        g.direc = c.direc;
        if (c.joystick) {
            s.h.stick(c.key_or_stick);
            s.h.joy_button(2, c.button2);
        } else if (c.key_or_stick != 0) {
            s.h.hold_key(c.key_or_stick);
        }
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.expected);
    }
}

TEST(FighterSprites, HangingWithTheStickNeutralHoldsAndShowsTheStandSprite) {
    Stage s;
    s.put(T::CLIMBABLE, 800, 100, 400, 600);
    s.fighter(1000, 500);
    s.h.g().keyjoy = 1;
    s.h.stick(stick::Up);
    s.h.step();
    EXPECT_EQ(s.me().sprite(), Spr::mercilessaltclimb);
    s.h.stick(stick::Neutral);
    // Several frames are run because a slide would add up. The grab left the fighter at 492, and
    // it must still be there with gravity off, while the sprite goes from climbing to standing.
    s.h.step(3);
    EXPECT_EQ(s.me().sprite(), Spr::mercilessRAlt);
    EXPECT_EQ(s.me().y, 492);
    EXPECT_EQ(s.me().gravity, 0);
}

TEST(FighterLowHealth, BelowTwentySixTheFlashStartsAgainEveryFrameUnlessUltra) {
    struct Case {
        double health, ultra;
        bool flashing;
    };
    for (const Case& c : {Case{25, 0, true}, Case{26, 0, false}, Case{10, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.health << " ultra " << c.ultra);
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.world.set_health(c.health);
        s.h.g().iamultra = c.ultra;
        s.h.step(5);
        EXPECT_EQ(s.me().timeline() == Tl::HURTFLASH, c.flashing);
        // Ultra mode shows its small star at the fighter every frame instead.
        int stars = 0;
        // The list still holds the stars of all five frames, so a total of 5 means one per frame.
        // Kind, size, colour and place are all compared to leave out other effects.
        for (const eng::Effect& e : s.h.world.effects())
            if (e.kind == eng::EffectKind::Star && e.size == eng::EffectSize::Small &&
                e.colour == 12775676 && e.x == 1000 && e.y == 500)
                ++stars;
        EXPECT_EQ(stars, c.ultra == 1 ? 5 : 0);
        if (c.flashing) {
            // A flash started only once would have moved on after five frames. Position 0 shows
            // that it was started again in the last one.
            EXPECT_EQ(s.me().timeline_position(), 0);
        }
    }
}

TEST(FighterHazard, OneHurtCarrierPerGuardAndNoneWithoutAFacing) {
    // Only a facing of right or left is hurt; 0 (no side input yet) and the
    // aiming fighters' up and down are not.
    for (const double facing : {1.0, -1.0, 0.0, 2.0, -2.0}) {
        SCOPED_TRACE(facing);
        const bool hurt = facing == 1 || facing == -1;
        Stage s;
        s.ground();
        s.put(T::HAZARDDUMMY, 980, 470, 40, 30);
        s.fighter(1000, 500);
        s.h.g().direc = facing;
        s.h.g().hurtme = 1;
        // The hazard overlaps the mask during all five frames, yet only one carrier appears,
        // because the first hurt sets hurtme to 0 and that blocks the next. Without a right or
        // left facing the guard is not used up and stays 1.
        EXPECT_EQ(s.distinct_over(T::HURTBIG, 5), hurt ? 1 : 0);
        EXPECT_EQ(s.h.g().hurtme, hurt ? 0 : 1);
    }
}

}  // namespace
