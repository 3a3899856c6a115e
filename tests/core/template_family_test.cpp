// The template's own family: each member's throw by scheme and facing, its
// sprites where they differ from the template's, the creations that clear
// `hide`, the grenade fighters' spring, the axe cycle of the axe fighters,
// and the bombs' blasts, which spare the thrower.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/input.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::SpriteId;
using eng::TypeId;
namespace stick = eng::stick;

// The keyboard scheme's keys as the tests use them: D and A to go right and left, W to climb, K
// for the shot.
constexpr int kA = 'A', kD = 'D', kW = 'W', kK = 'K';
constexpr double kPi = 3.14159265358979323846;

// An empty stage with the ground's top at y 400 and a fighter standing on it
// at x 300, health full, ready to jump and shoot.
struct Stage {
    // The shared state is set before the fighter is made, so whatever the fighter's creation
    // writes comes last. A test that wants another value, such as `direc` or `axecollect`, has to
    // set it after the Stage is built.
    explicit Stage(TypeId t, bool joystick = false) {
        h.start();
        h.world.set_health(100);
        h.g().keyjoy = joystick ? 1 : 0;
        h.g().jumpok = 1;
        h.g().jump = 0;
        h.g().direc = 1;
        ground = h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 40);
        f = h.make(t, 300, 400);
    }
    Self me() { return h.self(f); }
    // Holds the shot input of the scheme.
    void shoot(bool joystick) {
        // The input stays down over the following steps until the test releases it, so a test that
        // steps on past the cool-down must let go first or it gets a second shot.
        if (joystick)
            h.joy_button(2);
        else
            h.hold_key(kK);
    }
    test::GameHarness h;
    Instance* ground = nullptr;
    Instance* f = nullptr;
};

// One step with the shot held both makes the shot and moves it once. The test works back from the
// state after that move to the point, speed and angle of the throw.
TEST(TemplateFamily, EachMemberThrowsItsShotFromItsPointAtItsSpeedAndAngle) {
    struct Case {
        TypeId fighter;
        bool joystick;
        TypeId right, left;
        // `dy` is measured from the fighter's y of 400, negative upwards. The directions are in
        // degrees, counted anticlockwise from the right.
        double dy, speed, dir_right, dir_left;
        double gravity;  // the shot's own, added before its first move
    };
    // Fighters whose throw height depends on the scheme have a row for each: SENTRYALT throws from
    // 25 above its y by keyboard and from 35 by joystick. Where `right` and `left` are the same
    // type, only the direction tells the facings apart.
    const Case cases[] = {
        {T::UREKALT, false, T::WEAPONshockerR, T::WEAPONshockerL, -34, 30, 0, 180, 0},
        {T::UREKALT, true, T::WEAPONshockerR, T::WEAPONshockerL, -34, 30, 0, 180, 0},
        {T::CHARLIEALT, false, T::WEAPONbullet, T::WEAPONbullet, -24, 30, 0, 180, 0},
        {T::CHARLIEALT, true, T::WEAPONbullet, T::WEAPONbullet, -24, 30, 0, 180, 0},
        {T::SENTRYALT, false, T::WEAPONlazerR, T::WEAPONlazerL, -25, 20, 0, 180, 0},
        {T::SENTRYALT, true, T::WEAPONlazerR, T::WEAPONlazerL, -35, 20, 0, 180, 0},
        {T::JOSHUA, false, T::WEAPONgrenaderR, T::WEAPONgrenaderR, -14, 30, 350, 190, 0.5},
        {T::JOSHUAALT, true, T::WEAPONgrenaderR, T::WEAPONgrenaderR, -14, 30, 350, 190, 0.5},
        {T::DYNAMO, false, T::WEAPONeggsploderR, T::WEAPONeggsploderL, -25, 10, 30, 150, 0.5},
        {T::DYNAMOALT, true, T::WEAPONeggsploderR, T::WEAPONeggsploderL, -25, 16, 30, 150, 0.5},
        {T::MEGALUS, false, T::WEAPONaxeR, T::WEAPONaxeL, -25, 10, 0, 180, 0},
        {T::MEGALUSALT, true, T::WEAPONaxeR, T::WEAPONaxeL, -56, 10, 0, 180, 0},
    };
    for (const Case& c : cases)
        for (const double facing : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message()
                         << c.fighter << " joystick " << c.joystick << " facing " << facing);
            Stage s(c.fighter, c.joystick);
            s.h.g().direc = facing;
            s.shoot(c.joystick);
            s.h.step();
            const TypeId type = facing > 0 ? c.right : c.left;
            // An assertion, since the lines below read that one shot; a failure here ends the
            // whole test, not just this case.
            ASSERT_EQ(s.h.count(type), 1);
            const Self shot = s.h.first_self(type);
            const double dir = (facing > 0 ? c.dir_right : c.dir_left) * kPi / 180;
            EXPECT_NEAR(shot.hspeed, c.speed * std::cos(dir), 1e-9);
            // The sine is negated because y grows downwards. JOSHUA facing right throws at 350
            // degrees with speed 30: sideways 30 * cos = 29.54, down 5.21, and 5.71 once the
            // gravity of 0.5 is added. DYNAMO at 30 degrees with speed 10 starts upwards at -5 and
            // reads -4.5.
            EXPECT_NEAR(shot.vspeed, -c.speed * std::sin(dir) + c.gravity, 1e-9);
            // It has moved once since its creation.
            EXPECT_NEAR(shot.x - shot.hspeed, 300, 1e-9);
            // Taking the one move back gives the starting point, for JOSHUA y 400 - 14 = 386.
            EXPECT_NEAR(shot.y - shot.vspeed, 400 + c.dy, 1e-9);
            EXPECT_EQ(s.h.g().okshoot, 0);
            // The cool-down still reads its full 20 at the end of the frame that fired.
            EXPECT_EQ(s.me().timer(1), 20);
        }
}

// Each member runs twice: in ultra mode with the Stage's facing of 1, and out of it with `direc`
// 0, which is neither side. Neither run may make a shot of the member's own, yet both start the
// cool-down.
TEST(TemplateFamily, UltraModeFiresTheUltraShotAndNoFacingFiresNothingButCoolsDown) {
    const TypeId members[] = {T::UREKALT, T::CHARLIEALT, T::SENTRYALT, T::JOSHUA,    T::JOSHUAALT,
                              T::DYNAMO,  T::DYNAMOALT,  T::MEGALUS,   T::MEGALUSALT};
    const TypeId own[] = {T::WEAPONshockerR,    T::WEAPONshockerL,    T::WEAPONbullet,
                          T::WEAPONlazerR,      T::WEAPONlazerL,      T::WEAPONgrenaderR,
                          T::WEAPONeggsploderR, T::WEAPONeggsploderL, T::WEAPONaxeR,
                          T::WEAPONaxeL};
    for (const TypeId m : members)
        for (const bool ultra : {true, false}) {
            SCOPED_TRACE(testing::Message() << m << " ultra " << ultra);
            Stage s(m);
            // An ordinary axe throw removes every lying axe, so this one surviving shows that the
            // throw's side effects are skipped too. At 200 pixels away it cannot be picked up
            // either.
            s.h.make(T::AXEPROPR, 500, 400);  // a lying axe, out of the way
            // MEGALUS's creation leaves this at 1; from 0, a pick-up would show.
            s.h.g().axecollect = 0;
            if (ultra)
                s.h.g().iamultra = 1;
            else
                s.h.g().direc = 0;
            s.shoot(false);
            s.h.step();
            EXPECT_EQ(s.h.count(T::WEAPONULTRA), ultra ? 1 : 0);
            for (const TypeId t : own) EXPECT_EQ(s.h.count(t), 0);
            EXPECT_EQ(s.h.count(T::AXEPROPR), 1);
            if (m == T::MEGALUS) {
                EXPECT_EQ(s.h.g().axecollect, 0);  // as the test set it
            }
            EXPECT_EQ(s.me().timer(1), 20);
        }
}

TEST(TemplateFamily, SpritesFollowTheTemplatesRulesWithEachMembersLooks) {
    enum Pose { JumpRight, JumpLeft, ShootRight, ShootLeft, Climb };
    struct Case {
        TypeId fighter;
        bool joystick;
        Pose pose;
        double axecollect;  // MEGALUS only
        SpriteId expected;
    };
    // No member here has this sprite as its own, so finding it afterwards means that no rule set a
    // sprite in that frame. MEGALUS expects this when it is in the shoot pose with its axe still
    // held.
    const SpriteId before = Spr::mercilessRAlt;  // what it showed before the frame
    const Case cases[] = {
        {T::UREKALT, false, JumpRight, 1, Spr::urekAltR},
        {T::UREKALT, true, JumpLeft, 1, Spr::urekAltL},
        {T::CHARLIEALT, false, JumpRight, 1, Spr::charlieflipAltR},
        {T::SENTRYALT, false, ShootRight, 1, Spr::sentryaltR},
        {T::SENTRYALT, true, ShootLeft, 1, Spr::sentryaltL},
        {T::JOSHUA, false, JumpLeft, 1, Spr::joshuaflipL},
        {T::DYNAMO, false, JumpRight, 1, Spr::dynamoR},
        {T::DYNAMOALT, true, JumpLeft, 1, Spr::dynamoAltL},
        {T::DYNAMOALT, false, ShootLeft, 1, Spr::dynamoAltShootL},
        {T::MEGALUS, true, JumpRight, 1, Spr::megalusaxewalkR},
        {T::MEGALUS, true, JumpRight, 0, Spr::megaluswalkR},
        {T::MEGALUS, false, JumpRight, 1, Spr::megalusaxeR},
        {T::MEGALUS, false, JumpLeft, 0, Spr::megalusL},
        {T::MEGALUS, false, ShootRight, 1, before},
        {T::MEGALUS, true, ShootRight, 1, before},
        {T::MEGALUS, false, ShootRight, 0, Spr::megalusR},
        {T::MEGALUS, true, ShootLeft, 0, Spr::megalusL},
        {T::MEGALUSALT, true, JumpRight, 1, Spr::megalusAltR},
        {T::MEGALUSALT, false, ShootRight, 1, Spr::megalusshootAltR},
        {T::UREKALT, false, Climb, 1, Spr::urekAltclimb},
        {T::CHARLIEALT, true, Climb, 1, Spr::charlieAltclimb},
        {T::SENTRYALT, false, Climb, 1, Spr::sentryaltclimb},
        {T::JOSHUAALT, true, Climb, 1, Spr::joshuaClimbAlt},
        {T::DYNAMO, false, Climb, 1, Spr::dynamoclimb},
        {T::MEGALUS, true, Climb, 0, Spr::megalusclimb},
        {T::MEGALUSALT, false, Climb, 1, Spr::megalusAltclimb},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fighter << " joystick " << c.joystick << " pose "
                                        << c.pose << " axe " << c.axecollect);
        Stage s(c.fighter, c.joystick);
        GameState& g = s.h.g();
        // Set after the Stage is built, because creating MEGALUS sets it to 1 and would undo the
        // rows with 0.
        g.axecollect = c.axecollect;
        Self f = s.me();
        f.set_sprite(before);
        // Only the jump and shoot poses have a side; the climb branch does not read this.
        const bool right = c.pose == JumpRight || c.pose == ShootRight;
        if (c.pose == JumpRight || c.pose == JumpLeft) {
            // The height and both jump flags must agree. 200 pixels up, one frame's fall cannot
            // reach the ground and turn the pose into a landing.
            f.y = 200;  // in the air
            g.jump = 1;
            g.jumpok = 0;
            if (c.joystick)
                s.h.stick(right ? stick::Right : stick::Left);
            else
                s.h.hold_key(right ? kD : kA);
        } else if (c.pose == Climb) {
            // The climbable spans x 284 to 316 and y 200 to 400, centred on the fighter's x of 300
            // and ending at its feet, so holding up finds it at once.
            s.h.make_sized(T::CLIMBABLE, 284, 200, 32, 200);
            if (c.joystick)
                s.h.stick(stick::Up);
            else
                s.h.hold_key(kW);
        } else {
            // For MEGALUS a real throw would also set `axecollect` to 0 before the sprite is
            // picked, and the rows that hold the axe would show the bare-handed sprite instead.
            g.okshoot = 0;  // cooling down: no new shot, only the pose
            g.direc = right ? 1 : -1;
            if (c.joystick) s.h.stick(stick::Neutral);
            s.shoot(c.joystick);
        }
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.expected);
    }
}

// CHARLIEALT is the counterexample: its creation leaves `hide` at 1, while the other two clear it.
TEST(TemplateFamily, TheShockerAndLaserFightersShowPlayerOneAgainAtCreation) {
    for (const TypeId t : {T::UREKALT, T::SENTRYALT, T::CHARLIEALT}) {
        SCOPED_TRACE(t);
        // A bare harness instead of a Stage, since `hide` must be 1 before the fighter exists and
        // the Stage makes its fighter in the constructor.
        test::GameHarness h;
        h.start();
        h.g().hide = 1;
        h.make(t, 300, 300);
        EXPECT_EQ(h.g().hide, t == T::CHARLIEALT ? 1 : 0);
        EXPECT_EQ(h.g().okshoot, 1);  // and the template's creation
    }
}

// MERCILESSALT is the counterexample: it gets the same bounce but stays in the jump state, so with
// D held in the next frame it shows its flip where the grenade fighters show their walk.
TEST(TemplateFamily, AGrenadeFighterRisesFromTheSpringCountingAsStanding) {
    struct Case {
        TypeId fighter;
        SpriteId walk_r;
        bool stands;
    };
    const Case cases[] = {{T::JOSHUA, Spr::joshuaRwalk, true},
                          {T::JOSHUAALT, Spr::joshuaWalkAltR, true},
                          {T::MERCILESSALT, Spr::mercilessAltFlipR, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fighter);
        // There is no ground here, so a change of the jump flags can only come from the spring.
        test::GameHarness h;
        h.start();
        h.g().keyjoy = 0;
        h.g().jump = 1;
        h.g().jumpok = 0;
        h.make_sized(T::SPRINGPAD, 284, 400, 32, 16);
        // Falling at 10 from y 394 would carry it to 404, past the pad's top at 400, so the
        // contact comes within the first step.
        Self f = h.self(h.make(c.fighter, 300, 394));
        f.vspeed = 9.4;  // 10 when it meets the pad
        h.step();
        EXPECT_NEAR(f.vspeed, -16, 1e-9);
        EXPECT_EQ(h.g().jump, c.stands ? 0 : 1);
        EXPECT_EQ(h.g().jumpok, c.stands ? 1 : 0);
        // Pressed only now, for the second frame: the sprite then depends on the jump flags that
        // the bounce left behind.
        h.hold_key(kD);
        h.step();
        EXPECT_EQ(f.sprite(), c.walk_r);
    }
}

// The steps build on each other: `axecollect` goes from 1 at creation to 0 by the throw, back to 1
// by the first pick-up, and stays 1 through the second.
TEST(TemplateFamily, MegalusHoldsItsAxeUntilItThrowsAndAgainOnceItPicksOneUp) {
    Stage s(T::MEGALUS);
    GameState& g = s.h.g();
    EXPECT_EQ(g.axecollect, 1);
    s.h.step();
    EXPECT_EQ(s.me().sprite(), Spr::megalusaxeR);  // at rest, facing right

    // A throw clears every lying axe, whoever threw it; the axe in flight
    // stays. The sprite rules of the same frame already pick the bare hand.
    Instance* flying = s.h.make(T::WEAPONaxeL, 500, 100);
    // The lying axes are 200 and 250 pixels from the fighter, out of its reach, so only the throw
    // can remove them.
    s.h.make(T::AXEPROPR, 100, 400);
    s.h.make(T::AXEPROPL, 550, 400);
    g.okshoot = 1;
    s.h.hold_key(kK);
    s.h.step();
    // Let go so that the steps below see pick-ups alone; another throw would clear the lying axes
    // itself.
    s.h.release_keys();
    EXPECT_EQ(g.axecollect, 0);
    EXPECT_EQ(s.h.count(T::AXEPROPR) + s.h.count(T::AXEPROPL), 0);
    EXPECT_EQ(s.h.count(T::WEAPONaxeR), 1);
    EXPECT_TRUE(flying->alive);
    EXPECT_EQ(s.me().sprite(), Spr::megalusR);  // the shoot pose without the axe

    // Each lying axe touched is picked up with its own sound, also when
    // MEGALUS already holds an axe again.
    const int sounds = s.h.starts_of(Snd::DISAPPEARSOUND);
    // Ten pixels above the fighter's feet and at its x, so they touch in the next step.
    s.h.make(T::AXEPROPL, 300, 390);
    s.h.step();
    EXPECT_EQ(g.axecollect, 1);
    EXPECT_EQ(s.h.count(T::AXEPROPL), 0);
    s.h.make(T::AXEPROPR, 300, 390);
    s.h.step();
    EXPECT_EQ(s.h.count(T::AXEPROPR), 0);
    EXPECT_EQ(s.h.starts_of(Snd::DISAPPEARSOUND), sounds + 2);
    EXPECT_EQ(g.axecollect, 1);
}

// The same throw and pick-ups as MEGALUS, but with `axecollect` held at 0 from the start: a
// pick-up by MEGALUS would turn it to 1, so 0 at the end shows that the alternate leaves it alone.
TEST(TemplateFamily, MegalusAltThrowsAndPicksUpAxesWithoutAnyCarryState) {
    Stage s(T::MEGALUSALT);
    GameState& g = s.h.g();
    g.axecollect = 0;
    s.h.make(T::AXEPROPR, 100, 400);
    s.h.hold_key(kK);
    s.h.step();
    s.h.release_keys();
    EXPECT_EQ(s.h.count(T::AXEPROPR), 0);
    EXPECT_EQ(s.h.count(T::WEAPONaxeR), 1);
    for (const TypeId prop : {T::AXEPROPR, T::AXEPROPL}) {
        s.h.make(prop, 300, 390);
        s.h.step();
        EXPECT_EQ(s.h.count(prop), 0);
    }
    EXPECT_EQ(g.axecollect, 0);
    // At rest it shows its one standing sprite although `axecollect` is 0, where MEGALUS would
    // switch to its bare hand.
    EXPECT_EQ(s.me().sprite(), Spr::megalusAltR);
}

TEST(TemplateFamily, TheBombsBlastSparesTheFighterStandingInIt) {
    for (const TypeId t : {T::JOSHUA, T::DYNAMO}) {
        SCOPED_TRACE(t);
        Stage s(t);
        // Thrown at its own feet: the egg dives at once into the ground.
        s.h.g().direc = 1;
        s.shoot(false);
        s.h.step();
        // The wait below can last 40 frames and the cool-down only 20, so a key still held would
        // throw a second bomb.
        s.h.release_keys();
        bool blasted = false;
        // The limit turns a bomb that never goes off into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 40 && !blasted; ++i) {
            s.h.step();
            blasted = s.h.count(T::EXPLODETOENEMY) > 0;
        }
        ASSERT_TRUE(blasted);
        // Moved onto the blast, the fighter stands in it.
        const Self blast = s.h.first_self(T::EXPLODETOENEMY);
        // Only x is moved; the fighter keeps its own height on the ground.
        s.me().x = blast.x.get();
        // Several frames rather than one, so that harm arriving after the first contact would also
        // show in the health.
        s.h.step(3);
        EXPECT_EQ(s.h.world.health(), 100);
    }
}

}  // namespace
