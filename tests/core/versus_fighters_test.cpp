// The versus fighters on a small arena: the placeholders and the creation,
// the physics of both sides, fighter one's stick and keyboard stages, the
// jumps, the shots and their hits, the stomp, the landings and the pickups.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/versus/versus.h"
#include "engine/input.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using game::kVersusOne;
using game::kVersusTwo;
using game::VersusSide;
namespace stick = eng::stick;

// Every global by name, to see which ones a step changed.
std::map<std::string, double> globals_of(const GameState& g) {
    // Keys are the names as spelled in the list and values widen to double, so tests can edit an
    // expected copy by string. Indexing with a misspelt name adds a new entry, which makes the
    // later comparison fail rather than pass unnoticed.
    std::map<std::string, double> m;
#define OSKARA_GLOBAL_COPY(name, initial, reset) m[#name] = g.name;
    OSKARA_GLOBALS(OSKARA_GLOBAL_COPY)
#undef OSKARA_GLOBAL_COPY
    return m;
}

// Fixture for the tests below. A test calls start() once to build the room and turn the
// placeholders into fighters, then moves them with aloft(), sets the sticks, buttons or keys,
// steps the world and reads the globals through each side's member pointers. The framework builds
// a new fixture, and so a new harness, for each test.
class Versus : public ::testing::Test {
   protected:
    // The placeholders' places; the ground's top is at kY unless left out.
    static constexpr double kOneX = 300, kTwoX = 700, kY = 400;
    // The left edge of view 1, so kView1X + 300 is a place in fighter two's view and plain 300 one
    // in fighter one's.
    static constexpr double kView1X = 1000;

    Versus() { h.devices.controllers = 2; }

    // The arena: view 0 over the left of the room and view 1 over the
    // right, both shown.
    void start(double one = 1, double two = 1, bool ground = true) {
        // Both choices must be written before h.start(), because the placeholders read them when
        // the room begins.
        h.g().mpone = one;
        h.g().mptwo = two;
        eng::RoomDef& r = h.room("ARENA", 2000, 1000);
        r.views[0].view.visible = true;
        r.views[1].view.visible = true;
        r.views[1].view.x = kView1X;
        h.place(r, T::mPONEdummy, kOneX, kY);
        h.place(r, T::mPTWOdummy, kTwoX, kY);
        h.start();
        // The placeholders go into the room's definition, but the ground is made in the running
        // world, so it has to follow h.start(). Tests that build their own floors pass false.
        if (ground) h.make_sized(T::MAINFLOORSOLID, 0, kY, 2000, 32);
    }
    // Looks the fighter up by type, so it is meant for use after start() with that side chosen.
    Self fighter(const VersusSide& s) { return h.first_self(s.fighter); }
    // Reaches a global through the member pointer a VersusSide holds, so one loop body can serve
    // both sides; the reference can be read or assigned.
    double& flag(game::StateField f) { return h.g().*f; }
    // The lookup by id gives null once the instance is gone, and an instance that is still stored
    // may already be dead or inactive, so all three are tested.
    bool alive(const Self& s) const {
        const eng::Instance* i = h.world.find(s.id());
        return i && i->alive && i->active;
    }

    // Takes a code from 97 to 105 and uses code - 97 as the row: 97 gives (-1, 1), 101 the centre
    // (0, 0) and 105 gives (1, -1). Positive y is down. The position holds over later steps, so a
    // test puts the stick back to Neutral itself.
    void stick_of(const VersusSide& s, int code) {
        static constexpr double kAxis[9][2] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0}, {0, 0},
                                               {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
        h.devices.joy[static_cast<size_t>(s.joystick)].x = kAxis[code - 97][0];
        h.devices.joy[static_cast<size_t>(s.joystick)].y = kAxis[code - 97][1];
    }
    // A pressed button stays down through the following steps until a call with down = false,
    // which is how the tests hold fire over a cool-down.
    void button_of(const VersusSide& s, int b, bool down = true) {
        h.devices.joy[static_cast<size_t>(s.joystick)].buttons[static_cast<size_t>(b)] = down;
    }
    // The fighter standing still in the air, away from the other one.
    Self aloft(const VersusSide& s, double x, double y) {
        // This moves the existing fighter, and the result is a handle to that same instance, so
        // handles taken earlier see the new place too. Only position and speeds change: flags such
        // as jumpok or hanged keep what the last step left.
        Self f = fighter(s);
        f.x = x;
        f.y = y;
        f.set_hv(0, 0);
        return f;
    }

    test::GameHarness h;
};

// Pointers, not copies, because the loops tell the sides apart by comparing with &kVersusOne.
const VersusSide* const kSides[] = {&kVersusOne, &kVersusTwo};

TEST_F(Versus, APlaceholderBecomesItsFighterOnlyWhenChosenAndTheCreationSetsOnlyItsOwn) {
    // None of these is exactly 1. The 2 would expose a test for "at least 1" and the 0.5 one for
    // "not zero".
    for (const double chosen : {0.0, 2.0, 0.5}) {
        test::GameHarness other;
        other.g().mpone = chosen;
        other.g().mptwo = chosen;
        eng::RoomDef& r = other.room("ARENA");
        other.place(r, T::mPONEdummy, kOneX, kY);
        other.place(r, T::mPTWOdummy, kTwoX, kY);
        // Taken after the choices are written and before the start, so a global touched by the
        // start shows up as a difference.
        const auto before = globals_of(other.g());
        other.start();
        EXPECT_EQ(other.count(T::mMERCILESSone) + other.count(T::mMERCILESStwo), 0) << chosen;
        EXPECT_EQ(other.count(T::mPONEdummy) + other.count(T::mPTWOdummy), 2);
        EXPECT_EQ(globals_of(other.g()), before);
    }

    // What the main game left stays.
    GameState& g = h.g();
    // Values unlike those a fresh start would be expected to give, written before start(), so that
    // a creation which resets one of them fails the comparison below.
    g.direc = -1;
    g.jumpok = 0;
    g.jump = 1;
    g.hanged = 1;
    g.inwater = 1;
    g.directwo = 1;
    g.jumptwo = 1;
    g.mPONEhealth = 37;
    auto expected = globals_of(g);
    // start() writes these two itself, after the copy was made, so they are added by hand.
    expected["mpone"] = expected["mptwo"] = 1;
    start();
    // With the four flags below, these are the only globals the creation may change. Health is not
    // among them: mPONEhealth must still be 37.
    for (const char* set : {"mPONElives", "mPTWOlives"}) expected[set] = 5;
    for (const char* set : {"mPONEhurt", "mPTWOhurt", "mOKSHOOTONE", "mOKSHOOTTWO"})
        expected[set] = 1;
    // Comparing whole maps also catches a change to a global that nobody thought to list.
    EXPECT_EQ(globals_of(g), expected);

    const Self one = fighter(kVersusOne), two = fighter(kVersusTwo);
    EXPECT_EQ(one.image_blend, game::kWhite);
    EXPECT_EQ(two.image_blend, game::kSilver);
    EXPECT_EQ(two.image_alpha, 1);
    EXPECT_TRUE(one.view(0).visible);
    for (const Self& f : {one, two}) EXPECT_EQ(f.gravity_direction, 270);
    // The fighter remembers where its placeholder stood; a stomped fighter is sent back there.
    EXPECT_EQ(one[game::kStartX], kOneX);
    EXPECT_EQ(two[game::kStartY], kY);
}

TEST_F(Versus, BothSidesBrakeOntoPlatformsRideRaftsAndWade) {
    start(1, 1, false);
    for (const VersusSide* s : kSides) {
        SCOPED_TRACE(s->joystick);
        const double x = s == &kVersusOne ? 500 : 1500;  // each on its own floors
        // A fall at 14 with a platform 5 below is halved twice, then falls on.
        const Self f = aloft(*s, x, 200);
        Self floor = h.self(h.make_sized(T::MOVINGFLOOR, x - 200, 205, 400, 16));
        f.vspeed = 14;
        h.step();
        // 14 becomes 7, then 3.5, and this frame's gravity of 0.6 is added afterwards: 4.1.
        EXPECT_NEAR(f.vspeed, 3.5 + 0.6, 1e-9);
        // Each floor is removed before the next part, or it would still take part in the falls
        // that follow.
        floor.destroy();

        // A raft is ridden 2 pixels deep and stays where it is.
        Self raft = h.self(h.make_sized(T::RIVERMOVINGFLOOR, x - 200, 300, 400, 16));
        aloft(*s, x, 299);
        h.step(5);
        // The raft's top is at 300, so resting 2 deep means 302, and five steps are enough to
        // settle there from 299.
        EXPECT_EQ(f.y, 302);
        EXPECT_EQ(raft.x, x - 200);
        EXPECT_EQ(raft.speed, 0);
        raft.destroy();

        // Water pulls at 1 and caps the fall at 14.5 before the motion adds it.
        Self water = h.self(h.make_sized(T::WATERICEE, x - 200, 500, 400, 400));
        // 20 is above the cap, so the result shows the order: cut to 14.5 first, then 1 of
        // gravity, giving 15.5. Pulling first and capping last would give 14.5.
        aloft(*s, x, 600).vspeed = 20;
        h.step();
        EXPECT_EQ(f.gravity, 1);
        EXPECT_EQ(f.vspeed, 14.5 + 1);
        water.destroy();
        f.set_hv(0, 0);
    }
}

TEST_F(Versus, FighterOneSplashesOncePerEntryIntoWaterAndFighterTwoNever) {
    start(1, 1, false);
    h.make_sized(T::WATERICEE, 400, 500, 400, 200);
    // inwater remembers that fighter one is already under, so it must be 0 for the first step to
    // count as an entry.
    h.g().inwater = 0;
    Self one = aloft(kVersusOne, 500, 600);
    Self two = aloft(kVersusTwo, 700, 600);
    const auto splashes = [&] { return h.starts_of(Snd::SPLASH); };
    h.step(3);
    // Both fighters began in the water and three steps passed, yet there is one sound: staying
    // under adds none, and neither does fighter two.
    EXPECT_EQ(splashes(), 1);
    EXPECT_EQ(h.g().inwater, 1);
    one.y = 300;  // out
    h.step();
    EXPECT_EQ(h.g().inwater, 0);
    one.y = 600;  // in again
    h.step();
    EXPECT_EQ(splashes(), 2);
    EXPECT_EQ(h.count(T::WATERSPLASH), 2);
    // Fighter one stays under meanwhile, so a new splash here could only come from fighter two's
    // entry.
    two.y = 300;  // fighter two in and out changes nothing
    h.step();
    two.y = 600;
    h.step();
    EXPECT_EQ(splashes(), 2);
}

TEST_F(Versus, FighterOneReadsTheStickAndTheKeysInOneFrame) {
    start();
    GameState& g = h.g();
    Self one = fighter(kVersusOne);
    // Landing is what sets jumpok. From rest, a drop of 10 at 0.6 per step takes six steps (9
    // after five, 12.6 after six), so ten are enough.
    one.y -= 10;  // lands: standing
    h.step(10);
    ASSERT_EQ(g.jumpok, 1);
    // A shot needs a facing of 1 or -1, so it is set here rather than left to chance.
    g.direc = 1;

    // The shot key and button together fire once per cool-down.
    h.hold_key('K');
    button_of(kVersusOne, 2);
    h.step(60);
    // The cool-down is 20 steps, so the shots fall on steps 1, 21 and 41. If the key and the
    // button each fired, there would be more.
    EXPECT_EQ(h.starts_of(Snd::EMBERS), 3);
    h.release_keys();
    button_of(kVersusOne, 2, false);
    // The last shot was on step 41, so its cool-down is over before the walking starts.
    h.step(20);

    // The stick and D each walk a step.
    const double x = one.x;
    stick_of(kVersusOne, stick::Right);
    h.hold_key('D');
    h.step();
    EXPECT_NEAR(one.x, x + 23.6, 1e-9);

    // A key's pose over the stick's.
    h.release_keys();
    // The stick asks for left and the key for right. The right-hand sprite and facing win because
    // the keyboard stage runs after the stick's and overwrites them.
    stick_of(kVersusOne, stick::Left);
    h.hold_key('D');
    h.step();
    EXPECT_EQ(one.sprite(), Spr::mercilesswalkR);
    EXPECT_EQ(g.direc, 1);
    h.release_keys();
    stick_of(kVersusOne, stick::Neutral);
}

TEST_F(Versus, OnAVineTheSticksAtRestAndUpLeftDifferBySide) {
    start();
    GameState& g = h.g();
    // A vine that does not swing, over the whole room down to the ground.
    const Self vine = h.self(h.make_sized(h.still(T::VINE), 0, 0, 2000, 390));
    // The instance's origin need not be the corner of its box, so it is shifted until the box
    // begins at (0, 0) and spans the room.
    vine.x -= vine.bbox_left();
    vine.y -= vine.bbox_top();
    struct Case {
        const VersusSide* side;
        eng::SpriteId at_rest;
        double frame;
        double facing_after_up_left;
    };
    // A frame of -1 means the frame is not checked. Fighter one lets go of the climbing pose at
    // rest and turns left on up-left; fighter two keeps the pose on frame 0 and its facing.
    const Case cases[] = {{&kVersusOne, Spr::mercilessR, -1, -1},
                          {&kVersusTwo, Spr::mercilessclimb, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side->joystick);
        Self f = aloft(*c.side, c.side == &kVersusOne ? 300 : 900, 300);
        g.*c.side->flags.direc = 1;
        stick_of(*c.side, stick::Up);
        h.step();
        EXPECT_EQ(g.*c.side->flags.hanged, 1);
        // A frame other than 0, so the reset is visible: reset and then advanced it reads 1, left
        // alone it would read 2.5.
        f.image_index = 1.5;
        stick_of(*c.side, stick::Neutral);
        h.step();
        EXPECT_EQ(f.sprite(), c.at_rest);
        if (c.frame >= 0) {
            EXPECT_EQ(f.image_index, c.frame + 1);  // the animation's step after
        }
        const double x = f.x, y = f.y;
        // The stick moves both fighters 8 up and 8 left; only the facing differs. It was set to 1
        // above, so a turn shows as -1.
        stick_of(*c.side, stick::UpLeft);
        h.step();
        EXPECT_EQ(f.x, x - 8);
        EXPECT_EQ(f.y, y - 8);
        EXPECT_EQ(g.*c.side->flags.direc, c.facing_after_up_left);
        stick_of(*c.side, stick::Neutral);
    }
}

TEST_F(Versus, JumpsByKeyAreGatedAndByButtonAreNot) {
    enum Input { Key, Button };
    enum Ground { None, SolidBeside, MainFloorFar };
    struct Case {
        const VersusSide* side;
        Input input;
        double jumpok, jump;
        Ground ground;
        bool rises;
    };
    const Case cases[] = {
        // The key: from standing only, flags set even with nothing below.
        {&kVersusOne, Key, 1, 0, None, false},
        {&kVersusOne, Key, 1, 0, MainFloorFar, true},
        {&kVersusOne, Key, 0, 0, MainFloorFar, false},
        {&kVersusOne, Key, 1, 1, MainFloorFar, false},
        {&kVersusOne, Key, 1, 0, SolidBeside, false},
        // The button: ungated, with the solid ground beside.
        {&kVersusOne, Button, 0, 1, SolidBeside, true},
        {&kVersusOne, Button, 0, 1, MainFloorFar, true},
        {&kVersusOne, Button, 1, 0, None, false},
        {&kVersusTwo, Button, 0, 1, SolidBeside, true},
        {&kVersusTwo, Button, 0, 1, MainFloorFar, true},
        {&kVersusTwo, Button, 1, 0, None, false},
    };
    start(1, 1, false);
    GameState& g = h.g();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side->joystick << " " << c.input << " " << c.jumpok
                                        << c.jump << " " << c.ground);
        const double x = c.side == &kVersusOne ? 300 : 900, y = 300;
        Self f = aloft(*c.side, x, y);
        // A small fall to begin with, so both outcomes are distinct: 2 + 0.6 = 2.6 without a jump,
        // -15 + 0.6 = -14.4 with one.
        f.vspeed = 2;
        g.*c.side->flags.jumpok = c.jumpok;
        g.*c.side->flags.jump = c.jump;
        // Set in each case, because hanged must be cleared whether or not the fighter rises.
        g.*c.side->flags.hanged = 1;
        // A sliver of ground just past the fighter's right edge, which only
        // the probes 10 to the side reach; or a main floor 40 to the side.
        eng::Instance* floor =
            c.ground == SolidBeside    ? h.make_sized(T::MAINFLOORSOLID, x + 16, y, 4, 32)
            : c.ground == MainFloorFar ? h.make_sized(T::MAINFLOOR, x + 30, y, 10, 16)
                                       : nullptr;
        if (c.input == Key) h.hold_key('J');
        if (c.input == Button) button_of(*c.side, 1);
        h.step();
        h.release_keys();
        button_of(*c.side, 1, false);
        EXPECT_NEAR(f.vspeed, c.rises ? -15 + 0.6 : 2.6, 1e-9);
        EXPECT_EQ(g.*c.side->flags.hanged, 0);
        // Taking the jump is not the same as rising. The key with jumpok 1, jump 0 and nothing
        // below sets both flags although the speed stays 2.6; the button sets them in each of its
        // cases.
        const bool took = c.input == Button || (c.jumpok == 1 && c.jump == 0);
        if (took) {
            EXPECT_EQ(g.*c.side->flags.jumpok, 0);
            EXPECT_EQ(g.*c.side->flags.jump, 1);
        }
        // Null when the case has no ground. A floor left behind would be found by the next case's
        // probes.
        if (floor) h.self(floor).destroy();
    }
}

TEST_F(Versus, ShotsLeaveAboveTheFighterAndEachHitCostsTen) {
    start();
    GameState& g = h.g();
    // A shot is removed once outside its own side's view, so fighter two has to fire from inside
    // view 1.
    fighter(kVersusTwo).x = kView1X + 300;  // in its own view
    h.step();
    for (const VersusSide* s : kSides) {
        SCOPED_TRACE(s->joystick);
        const Self f = fighter(*s);
        for (const double facing : {1.0, -1.0}) {
            g.*s->flags.direc = facing;
            button_of(*s, 2);
            h.step();
            button_of(*s, 2, false);
            ASSERT_EQ(h.count(facing > 0 ? s->shot_r : s->shot_l), 1);
            const Self shot = h.first_self(facing > 0 ? s->shot_r : s->shot_l);
            EXPECT_EQ(shot.x, f.x + 30 * facing);
            EXPECT_EQ(shot.y, f.y - 25);
            EXPECT_EQ(shot.speed, 30);
            EXPECT_EQ(shot.direction, facing > 0 ? 0 : 180);
            shot.destroy();
            h.step(20);
        }
        // Facing neither side: no shot, but the cool-down all the same.
        g.*s->flags.direc = 0;
        button_of(*s, 2);
        h.step();
        EXPECT_EQ(h.count(s->shot_r) + h.count(s->shot_l), 0);
        // The cool-down starts from the press, not from a shot being made.
        EXPECT_EQ(flag(s->shot_ready), 0);
        g.*s->flags.direc = 1;
        // The button is still held. Nineteen steps give nothing and the twentieth fires, which
        // pins the cool-down to exactly 20.
        h.step(19);
        EXPECT_EQ(h.count(s->shot_r), 0);
        h.step();
        ASSERT_EQ(h.count(s->shot_r), 1);
        button_of(*s, 2, false);
        h.self(h.first(s->shot_r)).destroy();
    }

    // Each hit of the other side's shot: -10, on below 0. Both fighters
    // stand in both views, where the shots that reach them fly.
    h.world.views()[1].x = 0;
    fighter(kVersusTwo).x = 500;
    for (const VersusSide* s : kSides) {
        // The creation leaves health as it was, so the test supplies the starting 100.
        flag(s->health) = 100;
        const Self f = fighter(*s);
        // Eleven hits: the tenth brings health to 0 and the eleventh to -10. Passing zero costs no
        // life, as the checks after the loops show.
        for (double left = 90; left >= -10; left -= 10) {
            Self shot = h.self(h.make(s->opponent_shot_l, f.x, f.y - 25));
            h.step();
            EXPECT_FALSE(alive(shot));
            EXPECT_EQ(flag(s->health), left);
        }
    }
    EXPECT_EQ(g.mPONElives, 5);
    EXPECT_EQ(g.mPTWOlives, 5);
}

TEST_F(Versus, EachSidesShotGoesOnceWhollyOutsideItsOwnView) {
    start();
    struct Case {
        TypeId shot;
        double x;
        bool stays;
    };
    const Case cases[] = {
        {T::mphoenixRpone, 300, true},
        {T::mphoenixLpone, 300, true},
        {T::mphoenixRpone, kView1X + 300, false},
        {T::mphoenixLpone, kView1X + 300, false},
        {T::mphoenixRptwo, kView1X + 300, true},
        {T::mphoenixLptwo, kView1X + 300, true},
        {T::mphoenixRptwo, 300, false},
        {T::mphoenixLptwo, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot << " " << c.x);
        // At y 100 the shots are far above the fighters at 400, so one that vanishes was removed
        // by its view and not by a hit.
        Self shot = h.self(h.make(c.shot, c.x, 100));
        h.step(2);
        EXPECT_EQ(alive(shot), c.stays);
        if (alive(shot)) shot.destroy();
    }
}

TEST_F(Versus, AStompNeedsTheOtherFallingWithinReachAndSendsTheStompedBackToItsStart) {
    start(1, 1, false);
    GameState& g = h.g();
    // The stomped fighter stands on a block at (1200, 300); the other comes
    // down beside it, its y `below` under the stomped one's when they meet,
    // at `vspeed` before this frame's gravity of 0.6.
    h.make_sized(T::MAINFLOORSOLID, 1184, 300, 18, 32);
    const auto meet = [&](const VersusSide& s, double below, double vspeed) {
        const VersusSide& other = s.fighter == T::mMERCILESSone ? kVersusTwo : kVersusOne;
        Self f = aloft(s, 1200, 300);
        f.hspeed = 3;
        // Starts the stomper short by one frame's motion. For below 56 and vspeed 0.4 it starts at
        // 355, moves 1.0 and meets at 356.
        Self stomper = aloft(other, 1220, 300 + below - (vspeed + 0.6));
        stomper.vspeed = vspeed;
        h.step();
        return std::pair{f, stomper};
    };
    struct Case {
        double below, vspeed;
        bool stomps;
    };
    // 56 is the last distance within reach and 57 the first outside. With gravity added, -1.6
    // becomes -1, still rising, and -0.6 becomes exactly 0, which does not count as falling.
    const Case cases[] = {{56, 0.4, true}, {57, 0.4, false}, {56, -1.6, false}, {56, -0.6, false}};
    for (const VersusSide* s : kSides) {
        const VersusSide& other = s == &kVersusOne ? kVersusTwo : kVersusOne;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << s->joystick << " " << c.below << " " << c.vspeed);
            flag(s->lives) = 5;
            flag(other.lives) = 5;
            // Score, sounds and blood add up over the cases, so each case is measured against the
            // values just before it.
            const double score = h.world.score();
            const int squish = h.starts_of(Snd::SQUISH), blood = h.count(T::BLOODLEFT);
            const auto [f, stomper] = meet(*s, c.below, c.vspeed);
            EXPECT_EQ(flag(s->lives), c.stomps ? 4 : 5);
            EXPECT_EQ(flag(other.lives), 5);
            EXPECT_EQ(h.starts_of(Snd::SQUISH), squish + (c.stomps ? 1 : 0));
            if (!c.stomps) continue;
            EXPECT_EQ(stomper.hspeed, 0);
            EXPECT_NEAR(stomper.vspeed, -8, 1e-9);
            // hspeed is still 3, so landing exactly on the start shows that the return comes after
            // this frame's motion.
            EXPECT_EQ(f.x, f[game::kStartX]);
            EXPECT_EQ(f.y, f[game::kStartY]);
            EXPECT_EQ(f.hspeed, 3);  // its speeds kept
            EXPECT_EQ(h.world.score(), score + 100);
            EXPECT_EQ(h.count(T::BLOODLEFT), blood + 2);
        }
    }

    // The scream comes one time in five.
    g.mPONElives = 5;
    const int screams = h.starts_of(Snd::HEEAHH);
    // At one in five, 200 stomps give about 40 screams. The limits of 21 to 64 are wide enough for
    // ordinary chance, yet tell the rate from none or always. Lives run down to -195 without
    // anything stopping the stomps.
    for (int i = 0; i < 200; ++i) meet(kVersusOne, 40, 0.4);
    EXPECT_EQ(g.mPONElives, 5 - 200);
    EXPECT_GT(h.starts_of(Snd::HEEAHH) - screams, 20);
    EXPECT_LT(h.starts_of(Snd::HEEAHH) - screams, 65);
}

TEST_F(Versus, LandingsDifferBySideAndBankNoCombo) {
    enum Stop { Stops, Flags, Neither };
    struct Case {
        const VersusSide* side;
        TypeId floor;
        double from;  // the previous y below the floor's top
        Stop result;
    };
    // One pixel below the top still stops a fighter on the flat floor, two only resets the jump
    // flags while the fall goes on. The one-way platform and the moving floor stop fighter one
    // alone.
    const Case cases[] = {
        {&kVersusOne, T::MAINFLOORFLAT, 1, Stops},  {&kVersusOne, T::MAINFLOORFLAT, 2, Flags},
        {&kVersusOne, T::ONEWAYPLATFORM, 1, Stops}, {&kVersusOne, T::ONEWAYPLATFORM, 2, Flags},
        {&kVersusOne, T::MOVINGFLOOR, -3, Stops},   {&kVersusTwo, T::MAINFLOORFLAT, 1, Stops},
        {&kVersusTwo, T::MAINFLOORFLAT, 2, Flags},  {&kVersusTwo, T::ONEWAYPLATFORM, 1, Flags},
        {&kVersusTwo, T::MOVINGFLOOR, -3, Flags},
    };
    start(1, 1, false);
    GameState& g = h.g();
    // Non-zero marks, so that a landing which paid out or cleared a combo would be noticed at the
    // end.
    g.newcomboscore = 50;
    g.enemygothit = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side->joystick << " " << c.floor << " " << c.from);
        const double x = c.side == &kVersusOne ? 300 : 900, top = 500;
        Self floor = h.self(h.make_sized(c.floor, x - 200, top, 400, 16));
        floor.set_hv(0, 0);
        // The flags of a fighter in mid-jump. Both must flip on touching the floor, even in the
        // cases where it falls on through.
        g.*c.side->flags.jumpok = 0;
        g.*c.side->flags.jump = 1;
        Self f = aloft(*c.side, x, top + c.from);
        f.vspeed = 4;
        h.step();
        if (c.result == Stops) {
            // From 501 the fall would reach 505.6; instead the fighter is put back up on the top
            // at 500.
            EXPECT_EQ(f.y, top);
            EXPECT_EQ(f.vspeed, 0);
        } else {
            EXPECT_GT(f.y, top + c.from);
        }
        EXPECT_EQ(g.*c.side->flags.jumpok, 1);
        EXPECT_EQ(g.*c.side->flags.jump, 0);
        floor.destroy();
    }

    // Solid ground: moved onto it, at most 12.
    for (const VersusSide* s : kSides)
        for (const double gap : {5.0, 20.0}) {
            const double x = s == &kVersusOne ? 300 : 900, top = 500;
            Self ground = h.self(h.make_sized(T::MAINFLOORSOLID, x - 200, top, 400, 32));
            Self f = aloft(*s, x, top - gap);
            f.vspeed = 30;
            h.step();
            // A gap of 5 is closed fully, to 500. A gap of 20 is closed by 12 only, to 492, and
            // the speed is still zeroed there, 8 above the ground.
            EXPECT_EQ(f.y, top - std::max(0.0, gap - 12));
            EXPECT_EQ(f.vspeed, 0);
            ground.destroy();
        }
    EXPECT_EQ(h.world.score(), 0);
    EXPECT_EQ(g.newcomboscore, 50);
    EXPECT_EQ(g.enemygothit, 2);
}

TEST_F(Versus, PickupsChangeTheSharedCountsOnly) {
    // The expected health, lives and continues are the main game's shared ones, not the versus
    // fighters' own.
    struct Case {
        const VersusSide* side;
        TypeId pickup;
        double health, lives, continues;
        bool taken;
    };
    const Case cases[] = {
        {&kVersusOne, T::HEALTHPOTION, 100, 3, 0, true}, {&kVersusOne, T::LIFEORB, 40, 4, 0, true},
        {&kVersusOne, T::CONTINUETOKEN, 40, 3, 1, true}, {&kVersusOne, T::COINONE, 40, 3, 0, false},
        {&kVersusTwo, T::HEALTHPOTION, 100, 3, 0, true}, {&kVersusTwo, T::LIFEORB, 40, 4, 0, true},
        {&kVersusTwo, T::CONTINUETOKEN, 40, 3, 1, true},
    };
    start();
    GameState& g = h.g();
    h.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.side->joystick << " " << c.pickup);
        // Starting counts are rewritten for each case, so a potion shows as 40 to 100, an orb as 3
        // to 4 and a token as 0 to 1.
        h.world.set_health(40);
        h.world.set_lives(3);
        g.unocontinue = 0;
        g.coins = 10;
        for (const VersusSide* s : kSides) flag(s->health) = 100;
        const Self f = fighter(*c.side);
        Self item = h.self(h.make(c.pickup, f.x, f.y - 20));
        h.step();
        EXPECT_EQ(h.world.health(), c.health);
        EXPECT_EQ(h.world.lives(), c.lives);
        EXPECT_EQ(g.unocontinue, c.continues);
        EXPECT_EQ(alive(item), !c.taken);
        EXPECT_EQ(g.coins, 10);
        // Two fighters at 5 lives each, and below two at 100 health: the pickups leave the versus
        // counts alone.
        EXPECT_EQ(g.mPONElives + g.mPTWOlives, 10);
        EXPECT_EQ(g.mPONEhealth + g.mPTWOhealth, 200);
        if (alive(item)) item.destroy();
    }

    // Fighter two's coin: a continue at exactly 300, silently below it.
    const Self two = fighter(kVersusTwo);
    for (const double coins : {100.0, 299.0, 300.0}) {
        SCOPED_TRACE(coins);
        g.coins = coins;
        g.unocontinue = 0;
        const int sounds = h.starts_of(Snd::DISAPPEARSOUND);
        h.make(T::COINONE, two.x, two.y - 20);
        h.step();
        // Only 299 + 1 hits 300 and empties the coins. 100 goes to 101, and 300 goes to 301 with
        // no continue, so the test is for equality, not for reaching 300.
        const bool continues = coins == 299;
        EXPECT_EQ(g.coins, continues ? 0 : coins + 1);
        EXPECT_EQ(g.unocontinue, continues ? 1 : 0);
        EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND), sounds + (continues ? 1 : 0));
    }

    // Fighter two's item box, by the frame it shows.
    const TypeId box = h.still(T::ITEMSRANDOM);
    g.coins = 299;
    for (const double frame : {13.0, 19.0}) {
        Self b = h.self(h.make(box, two.x, two.y - 20));
        // The frame decides what the box gives, so its animation is stopped before the frame is
        // chosen.
        b.image_speed = 0;
        b.image_index = frame;
        h.step();
        EXPECT_FALSE(alive(b));
    }
    // Between them the two frames add one coin and set powertypetwo to 4.
    EXPECT_EQ(g.coins, 300);  // the box's coin grants no continue
    EXPECT_EQ(g.powertypetwo, 4);
    // Fighter one leaves a box alone.
    Self b = h.self(h.make(box, fighter(kVersusOne).x, kY - 20));
    h.step();
    EXPECT_TRUE(alive(b));
}

}  // namespace
