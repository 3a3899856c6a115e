// The gamepad generation (MERCILESS, ARGUS, ARGUSALT) and the joystick
// generation (UREK, CHARLIE): device reading, walking and its step rule,
// climbing, jumps, floors and water, shots and melee hits, hazards, the fall
// out of the room, and a stage run of fighter code 0.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "engine/input.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::PadDir;
using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

// A fighter of the generations on the joystick scheme, with view 0 around
// (1000, 500) so that no shot leaves it at once (support/fighter_stage.h).
struct Stage : test::FighterStage {
    Stage() : FighterStage(true) {
        h.world.views()[0].x = 680;
        h.world.views()[0].y = 260;
        h.world.set_lives(3);
    }
    Self fighter(TypeId t, double x = 1000, double y = 500) { return make_fighter(t, x, y); }
    bool alive() { return h.world.find(fid) != nullptr; }
    void pad(PadDir d, bool down = true) { h.devices.pad_dir[static_cast<size_t>(d)] = down; }
    void face(int b, bool down = true) { h.devices.pad_face[static_cast<size_t>(b)] = down; }
    void release() {
        h.devices.pad_dir = {};
        h.devices.pad_face = {};
        h.devices.joy[1].buttons = {};
        h.stick(stick::Neutral);
    }
};

constexpr TypeId kPad[] = {T::MERCILESS, T::ARGUS, T::ARGUSALT};

// --- The roster rows: code, type, shot and melee hit per facing ----------

TEST(Generations, EachFighterThrowsItsShotAndSwingsItsHitByFacing) {
    struct Row {
        double code;
        TypeId type;
        bool pad;  // the gamepad's buttons; else joystick 1's
        TypeId shot_r, shot_l;
        double dy;
        TypeId hit_r, hit_l;
    };
    const Row rows[] = {
        {0, T::MERCILESS, true, T::WEAPONvikingaxeR, T::WEAPONvikingaxeL, 0,
         T::WEAPONmercilessswingR, T::WEAPONmercilessswingL},
        {4, T::ARGUS, true, T::WEAPONvikingaxeR, T::WEAPONvikingaxeL, 0, T::WEAPONargusswingR,
         T::WEAPONargusswingL},
        {5, T::ARGUSALT, true, T::WEAPONvikingaxeR, T::WEAPONvikingaxeL, 0, T::WEAPONargusswingR,
         T::WEAPONargusswingL},
        {5, T::ARGUSALT, false, T::WEAPONvikingaxeR, T::WEAPONvikingaxeL, 0, T::WEAPONargusswingR,
         T::WEAPONargusswingL},
        {2, T::UREK, false, T::WEAPONshockerR, T::WEAPONshockerL, -34, T::WEAPONurekshockerR,
         T::WEAPONurekshockerL},
        {6, T::CHARLIE, false, T::WEAPONbullet, T::WEAPONbullet, -24, T::WEAPONcharliehammerR,
         T::WEAPONcharliehammerL},
    };
    for (const Row& r : rows)
        for (const double side : {1.0, -1.0}) {
            SCOPED_TRACE(testing::Message()
                         << "code " << r.code << " pad " << r.pad << " side " << side);
            EXPECT_EQ(game::fighter_for_code(r.code), r.type);
            EXPECT_TRUE(game::built_in_generations(r.type));
            Stage s;
            s.ground();
            s.fighter(r.type);
            s.h.g().direc = side;
            s.h.step();  // a frame on the ground: still, standing
            if (r.pad)
                s.face(2);
            else
                s.h.joy_button(2);
            s.h.step();
            const TypeId shot = side > 0 ? r.shot_r : r.shot_l;
            ASSERT_EQ(s.h.count(shot), 1);
            Self sh = s.h.first_self(shot);
            EXPECT_NEAR(sh.x, 1000 + 30 * side, 1e-6);  // one frame of flight at 30
            EXPECT_NEAR(sh.y, 500 + r.dy, 1e-6);
            EXPECT_NEAR(sh.hspeed, 30 * side, 1e-6);
            s.release();
            s.h.step(25);  // the cool-down is over
            if (r.pad)
                s.face(3);
            else
                s.h.joy_button(3);
            s.h.step();
            EXPECT_EQ(s.h.count(side > 0 ? r.hit_r : r.hit_l), 1);
        }
    EXPECT_FALSE(game::built_in_generations(T::MERCILESSALT));
    EXPECT_FALSE(game::built_in_generations(T::SENTRYALT));
}

// --- The gamepad generation --------------------------------------------

TEST(PadCreation, ArgusAloneStartsStandingReadyAndKeepsInwater) {
    for (const TypeId t : kPad) {
        SCOPED_TRACE(t);
        Stage s;
        GameState& g = s.h.g();
        g.jump = 1;
        g.jumpok = 0;
        g.still = 0;
        g.inwater = 1;
        g.enemygothit = 3;
        g.okswing = 0;
        g.hide = 1;
        s.fighter(t);
        const bool argus = t == T::ARGUS;
        EXPECT_EQ(g.jump, argus ? 0 : 1);
        EXPECT_EQ(g.jumpok, argus ? 1 : 0);
        EXPECT_EQ(g.still, argus ? 1 : 0);
        EXPECT_EQ(g.inwater, argus ? 1 : 0);
        EXPECT_EQ(g.enemygothit, t == T::MERCILESS ? 3 : 0);
        EXPECT_EQ(g.okswing, 1);
        EXPECT_EQ(g.hide, 0);
        EXPECT_EQ(g.superpow, 6);
    }
}

TEST(Generations, PickupsAndTheLowHealthWarning) {
    for (const TypeId t : {T::MERCILESS, T::ARGUSALT, T::UREK}) {
        SCOPED_TRACE(t);
        Stage s;
        s.ground();
        s.fighter(t);
        GameState& g = s.h.g();
        g.coins = 599;
        s.h.world.set_health(25);
        s.h.step();
        // Below 26 the flash starts over in every main update.
        s.h.step();
        EXPECT_EQ(s.me().timeline(), Tl::HURTFLASH);
        EXPECT_EQ(s.me().timeline_position(), 0);
        for (const TypeId item : {T::COINONE, T::HEALTHPOTION, T::LIFEORB, T::CONTINUETOKEN})
            s.h.make(item, 1000, 480);
        s.h.step();
        EXPECT_EQ(g.coins, 0);
        EXPECT_EQ(g.unocontinue, 2);  // the 600th coin and the token
        EXPECT_EQ(s.h.world.health(), 100);
        EXPECT_EQ(s.h.world.lives(), 4);
        EXPECT_EQ(s.h.count(T::COINONE) + s.h.count(T::CONTINUETOKEN), 0);
    }
}

TEST(PadWalk, StepsElevenPointEightLeftClimbsAStepRightStopsAtIt) {
    struct Case {
        double side, rise, moved, y_after;
    };
    const Case cases[] = {
        {-1, 0, 11.8, 500}, {1, 0, 11.8, 500}, {-1, 8, 11.8, 492}, {1, 8, 0, 500}, {-1, 9, 0, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << " rise " << c.rise);
        Stage s;
        s.ground();
        if (c.rise > 0)
            s.put(T::MAINFLOORSOLID, c.side > 0 ? 1018 : 782, 500 - c.rise, 200, c.rise);
        s.fighter(T::MERCILESS);
        s.h.g().direc = -c.side;
        s.pad(c.side > 0 ? PadDir::Right : PadDir::Left);
        s.h.step();
        EXPECT_NEAR(s.me().x, 1000 + c.side * c.moved, 1e-9);
        EXPECT_NEAR(s.me().y, c.y_after, 1e-9);
        // Only the plain step turns the fighter.
        EXPECT_EQ(s.h.g().direc, c.rise == 0 ? c.side : -c.side);
    }
}

TEST(PadWalk, BothWaysHeldStepsLeftThenRightAndEndsWalkingRight) {
    Stage s;
    s.ground();
    s.fighter(T::MERCILESS);
    s.pad(PadDir::Left);
    s.pad(PadDir::Right);
    s.h.step();
    EXPECT_NEAR(s.me().x, 1000, 1e-9);
    EXPECT_EQ(s.h.g().direc, 1);
    EXPECT_EQ(s.me().sprite(), Spr::mercilesswalkR);
    // Letting go shows the stand sprite of that side.
    s.release();
    s.pad(PadDir::Left);
    s.h.step();
    s.release();
    s.h.step();
    EXPECT_EQ(s.me().sprite(), Spr::mercilessL);
}

TEST(PadClimb, UpGrabsStepsOfEightAndButtonOneLetsGo) {
    Stage s;
    s.ground();
    s.put(T::CLIMBABLE, 990, 300, 20, 200);
    s.fighter(T::MERCILESS);
    s.pad(PadDir::Up);
    s.h.step();
    EXPECT_EQ(s.h.g().hanged, 1);
    EXPECT_NEAR(s.me().y, 492, 1e-9);
    EXPECT_EQ(s.me().sprite(), Spr::mercilessclimb);
    s.h.step(3);
    EXPECT_NEAR(s.me().y, 468, 1e-9);
    s.release();
    s.pad(PadDir::Left);
    s.h.step();
    EXPECT_NEAR(s.me().x, 992, 1e-9);
    EXPECT_EQ(s.h.g().direc, -1);
    // Hanging, the melee does nothing; button 1 lets go and falls.
    s.release();
    s.face(3);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONmercilessswingL), 0);
    s.release();
    s.face(1);
    s.h.step();
    EXPECT_EQ(s.h.g().hanged, 0);
    s.release();
    s.h.step(20);
    EXPECT_NEAR(s.me().y, 500, 2);
    EXPECT_EQ(s.h.g().jumpok, 1);
}

TEST(PadJump, TwentyUpFromGroundOrBesideAFloorAndNoneInTheAir) {
    {
        Stage s;
        s.ground();
        s.fighter(T::MERCILESS);
        s.face(1);
        s.h.step();
        EXPECT_EQ(s.h.g().jump, 1);
        EXPECT_EQ(s.h.g().jumpok, 0);
        EXPECT_NEAR(s.me().vspeed, -20, 1e-9);  // no gravity yet: it stood on solid ground
        EXPECT_EQ(s.me().sprite(), Spr::mercilessflipR);
        // Held, it jumps again at the landing.
        int jumps = 0;
        for (int i = 0; i < 100; ++i) {
            const double before = s.me().vspeed;
            s.h.step();
            if (s.me().vspeed < -15 && before >= 0) ++jumps;
        }
        EXPECT_EQ(jumps, 2);  // up 20, down again at 15.5 a frame at most
    }
    {
        // A flat floor 40 pixels aside, one pixel lower, is enough.
        Stage s;
        s.put(T::MAINFLOORFLAT, 1030, 500, 100, 16);
        s.fighter(T::MERCILESS, 1000, 500);
        s.face(1);
        s.h.step();
        EXPECT_LT(s.me().vspeed, -18);
    }
    {
        // In the air with jumpok still 1: the jump flags but no rise.
        Stage s;
        s.fighter(T::MERCILESS, 1000, 300);
        s.face(1);
        s.h.step();
        EXPECT_EQ(s.h.g().jump, 1);
        EXPECT_EQ(s.h.g().jumpok, 0);
        EXPECT_GT(s.me().vspeed, 0);
    }
}

TEST(PadAttacks, AxesEveryTwentyFramesAndTheSwingWaitsForStillness) {
    Stage s;
    s.ground();
    s.fighter(T::MERCILESS);
    s.face(2);
    EXPECT_EQ(s.distinct_over(T::WEAPONvikingaxeR, 45), 3);
    EXPECT_EQ(s.me().sprite(), Spr::mercilessshootR);
    s.release();
    s.h.step(40);
    // Walking, no swing; the first frame without a pad button swings.
    s.pad(PadDir::Left);
    s.face(3);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONmercilessswingL), 0);
    const int screams = s.h.starts_of(Snd::HEEAHH);
    s.pad(PadDir::Left, false);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONmercilessswingL), 1);
    EXPECT_EQ(s.h.starts_of(Snd::HEEAHH), screams + 1);  // facing left it shouts
    EXPECT_EQ(s.me().sprite(), Spr::mercilessswingL);
}

TEST(PadFloors, SpringAddsAndOnlyArgusBanksOnRidesAndSprings) {
    for (const TypeId t : kPad) {
        SCOPED_TRACE(t);
        {
            Stage s;
            s.fighter(t, 1000, 300);
            s.me().vspeed = 14.5;
            s.put(T::SPRINGPAD, 980, 290, 40, 20);
            s.h.step();
            // 14.5 + 1 of gravity, then the spring's -26.
            EXPECT_NEAR(s.me().vspeed, 14.5 + 1 - 26, 1e-9);
        }
        {
            Stage s;
            s.h.g().newcomboscore = 400;
            s.fighter(t, 1000, 300);
            s.put(T::SPRINGPAD, 980, 290, 40, 20);
            s.h.step();
            EXPECT_EQ(s.h.world.score(), t == T::ARGUS ? 400 : 0);
        }
    }
}

TEST(PadFloors, AMovingFloorCarriesTwiceItsSpeed) {
    Stage s;
    Instance* mf = s.put(T::MOVINGFLOOR, 900, 500, 200, 16);
    s.h.self(mf).hspeed = 6;
    s.fighter(T::MERCILESS, 1000, 502);
    s.h.step(2);
    const double x0 = s.me().x;
    s.h.step();
    EXPECT_NEAR(s.me().x - x0, 12, 1e-6);
    EXPECT_EQ(s.h.g().jumpok, 1);
}

TEST(PadWater, OneSplashPerStayForTheGamepadButArgusaltSplashesEveryFrame) {
    for (const TypeId t : kPad) {
        SCOPED_TRACE(t);
        Stage s;
        s.put(T::MAINFLOORSOLID, 0, 700, 2000, 40);
        s.put(T::WATERICEE, 800, 450, 400, 300);
        s.fighter(t, 1000, 699);
        const int before = s.h.starts_of(Snd::SPLASH);
        s.h.step(10);
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH) - before, t == T::ARGUSALT ? 10 : 1);
    }
}

TEST(PadHazard, MercilessIsHurtOnceArgusDiesAtOnce) {
    {
        Stage s;
        s.ground();
        s.fighter(T::MERCILESS);
        s.put(T::HAZARDDUMMY, 990, 480, 20, 20);
        s.h.step(5);
        EXPECT_EQ(s.h.count(T::HURTBIG), 1);
        EXPECT_EQ(s.h.g().hurtme, 0);
    }
    struct Case {
        double direc, lives_after;
    };
    for (const Case c : {Case{1, 2}, Case{-1, 1}}) {
        SCOPED_TRACE(c.direc);
        Stage s;
        s.ground();
        s.fighter(T::ARGUS);
        s.h.g().direc = c.direc;
        s.put(T::HAZARDDUMMY, 990, 480, 20, 20);
        s.h.step();
        EXPECT_FALSE(s.alive());
        EXPECT_EQ(s.h.world.lives(), c.lives_after);
        EXPECT_EQ(s.h.count(T::TIMETODIE), 1);
        EXPECT_EQ(s.h.world.health(), 100);  // the health path stays out of it
    }
    {
        Stage s;  // no guard, no death
        s.ground();
        s.fighter(T::ARGUS);
        s.h.g().hurtme = 0;
        s.put(T::HAZARDDUMMY, 990, 480, 20, 20);
        s.h.step(3);
        EXPECT_TRUE(s.alive());
    }
}

TEST(PadFall, OutThroughTheBottomKillsOutThroughASideDoesNot) {
    {
        Stage s;
        s.fighter(T::MERCILESS, 1000, 980);
        s.me().vspeed = 14.5;
        s.h.step(10);
        EXPECT_EQ(s.h.g().fallndie, 1);
        EXPECT_EQ(s.h.world.health(), 0);
        EXPECT_GE(s.h.count(T::ISCREAM), 2);  // a scream every late update
    }
    {
        Stage s;
        s.ground();
        s.fighter(T::MERCILESS, 1990, 500);
        s.pad(PadDir::Right);
        s.h.step(10);
        EXPECT_EQ(s.h.g().fallndie, 0);
        EXPECT_EQ(s.h.world.health(), 100);
    }
}

// Walking off the room's right side (no wall, the ground ends with the room)
// and falling on below its bottom: the joystick generation notes the fall in
// every frame outside the room and dies; the gamepad generation notes it only
// as it leaves the room, through the side, and falls on.
TEST(JoyFall, OffASideAndBelowTheBottomKillsTheJoystickGenerationOnly) {
    const struct {
        TypeId type;
        bool dies;
    } cases[] = {{T::UREK, true}, {T::CHARLIE, true}, {T::MERCILESS, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Stage s;
        s.ground();
        s.fighter(c.type, 1980, 500);
        s.pad(PadDir::Right);
        s.h.stick(stick::Right);
        s.h.step(8);  // past the side, still above the bottom
        s.release();
        EXPECT_EQ(s.h.g().fallndie, 0);
        s.h.step(40);
        EXPECT_GT(s.me().y, 1000);
        EXPECT_EQ(s.h.g().fallndie, c.dies ? 1 : 0);
        EXPECT_EQ(s.h.world.health(), c.dies ? 0 : 100);
    }
}

TEST(ArgusAlt, JoystickButtonsOnlyWithKeyjoyAndTheUltraShotOnButtonTwo) {
    {
        Stage s;
        s.ground();
        s.fighter(T::ARGUSALT);
        s.h.g().keyjoy = 0;
        s.h.joy_button(1);
        s.h.joy_button(2);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONvikingaxeR), 0);
        EXPECT_EQ(s.h.g().jump, 0);
        s.release();
        s.face(2);  // the gamepad still works
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONvikingaxeR), 1);
    }
    {
        Stage s;
        s.ground();
        s.fighter(T::ARGUSALT);
        s.h.g().iamultra = 1;
        s.h.joy_button(2);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONULTRA), 1);
        s.release();
        s.h.step(25);
        s.face(2);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONvikingaxeR), 1);
    }
    {
        Stage s;
        s.ground();
        s.fighter(T::ARGUSALT);
        s.h.joy_button(4);  // powertype 0: nothing
        s.h.step();
        EXPECT_EQ(s.h.g().superpow, 6);
        s.h.g().powertype = 3;
        s.h.step();
        EXPECT_EQ(s.h.g().superpow, 5);
        EXPECT_EQ(s.h.count(T::PHOENIXPOWERrapture), 1);
    }
}

// --- The joystick generation -------------------------------------------

TEST(JoyFighter, WithoutKeyjoyItFallsAndLandsButNeitherWalksNorShoots) {
    Stage s;
    s.ground();
    s.fighter(T::UREK, 1000, 450);
    s.h.g().keyjoy = 0;
    s.h.stick(stick::Right);
    s.h.joy_button(2);
    s.h.step(20);
    EXPECT_NEAR(s.me().x, 1000, 1e-9);
    EXPECT_NEAR(s.me().y, 500, 1);
    EXPECT_EQ(s.h.count(T::WEAPONshockerR), 0);
}

TEST(JoyFighter, WalksOnTheStickAndClimbsByItsTable) {
    {
        Stage s;
        s.ground();
        s.fighter(T::CHARLIE);
        s.h.stick(stick::DownLeft);
        s.h.step();
        EXPECT_NEAR(s.me().x, 1000 - 11.8, 1e-9);
        EXPECT_EQ(s.h.g().direc, -1);
        EXPECT_EQ(s.me().sprite(), Spr::charlieLwalk);
        s.h.stick(stick::Neutral);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), Spr::charlieL);
    }
    struct Case {
        int code;
        double dx, dy, direc;
    };
    const Case cases[] = {{stick::Up, 0, -8, 1},      {stick::UpLeft, -8, -8, 1},
                          {stick::UpRight, 8, -8, 1}, {stick::Left, -8, 0, -1},
                          {stick::DownLeft, 0, 8, 1}, {stick::Neutral, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Stage s;
        s.put(T::CLIMBABLE, 900, 200, 200, 400);
        s.fighter(T::UREK, 1000, 400);
        s.h.stick(stick::Up);
        s.h.step();  // grabs and climbs 8
        ASSERT_EQ(s.h.g().hanged, 1);
        const double x0 = s.me().x, y0 = s.me().y;
        s.h.stick(c.code);
        s.h.step();
        EXPECT_NEAR(s.me().x - x0, c.dx, 1e-9);
        EXPECT_NEAR(s.me().y - y0, c.dy, 1e-9);
        EXPECT_EQ(s.h.g().direc, c.direc);
    }
}

TEST(JoyFighter, TheSpriteFollowsStickAndButtonsOrStaysAsItWas) {
    constexpr eng::SpriteId kBefore = Spr::urekclimb;
    struct Case {
        int code;
        bool b1, b2, b3;
        eng::SpriteId shown;
    };
    const Case cases[] = {
        {stick::Neutral, false, false, false, Spr::urekR},
        {stick::Neutral, true, false, false, Spr::urekR},  // button 1 either way
        {stick::DownRight, false, false, false, Spr::urekWalkR},
        {stick::UpRight, false, true, false, Spr::urekshootR},
        {stick::Neutral, true, true, false, kBefore},  // shooting while jumping
        {stick::Up, false, false, false, kBefore},
        {stick::Down, false, true, false, kBefore},
        {stick::Neutral, false, false, true, Spr::urekshockerR},  // the melee's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.b1 << c.b2 << c.b3);
        Stage s;
        s.ground();
        s.fighter(T::UREK).set_sprite(kBefore);
        s.h.stick(c.code);
        s.h.joy_button(1, c.b1);
        s.h.joy_button(2, c.b2);
        s.h.joy_button(3, c.b3);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.shown);
    }
}

TEST(JoyFighter, ShotMeleeAndSuperShareTheirReadyFlags) {
    {
        // CHARLIE strikes again 12 frames after a strike; the shot waits too.
        Stage s;
        s.ground();
        s.fighter(T::CHARLIE);
        s.h.step();
        s.h.joy_button(3);
        EXPECT_EQ(s.distinct_over(T::WEAPONcharliehammerR, 25), 3);
        s.release();
        s.h.step(15);
        s.h.joy_button(2);
        s.h.g().iamultra = 1;
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONULTRA), 1);
        EXPECT_EQ(s.h.count(T::WEAPONbullet), 0);
    }
    {
        // No facing: the shot button makes nothing but still cools down.
        Stage s;
        s.ground();
        s.fighter(T::UREK);
        s.h.g().direc = 0;
        s.h.joy_button(2);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONshockerR) + s.h.count(T::WEAPONshockerL), 0);
        EXPECT_EQ(s.h.g().okshoot, 0);
    }
    {
        // Six super powers a life, one per 40 frames, by powertype.
        Stage s;
        s.ground();
        s.fighter(T::UREK);
        s.h.g().powertype = 1;
        s.h.joy_button(4);
        EXPECT_EQ(s.distinct_over(T::PHOENIXPOWERblast, 300), 6);
        EXPECT_EQ(s.h.g().superpow, 0);
    }
}

TEST(JoyFighter, SplashesOnceInWaterWadesAndJumpsFifteen) {
    Stage s;
    s.put(T::MAINFLOORSOLID, 0, 700, 2000, 40);
    s.put(T::WATERICEE, 800, 450, 400, 300);
    s.fighter(T::UREK, 1000, 699);
    const int before = s.h.starts_of(Snd::SPLASH);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WATERSPLASH), 1);
    s.h.step(9);
    EXPECT_EQ(s.h.starts_of(Snd::SPLASH) - before, 1);
    s.h.joy_button(1);
    s.h.step();
    EXPECT_LT(s.me().vspeed, -13);
}

// --- Fighter code 0 in a stage ------------------------------------------

// The anchor turns into MERCILESS; the player walks right, jumps onto a
// ledge and throws the axe at a walker on it.
TEST(MercilessStage, WalksJumpsAndKillsAWalker) {
    test::GameHarness h;
    h.place(h.stage("STAGE", 2000, 1000), T::PLAYERDUMMY, 200, 590);  // drops onto the ground
    h.flow_rooms();
    h.g().pone = 0;
    h.start();
    h.world.set_health(100);
    Instance* a = h.first(T::PLAYERDUMMY);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type, T::MERCILESS);
    h.make_sized(T::MAINFLOORSOLID, 0, 600, 2000, 40);
    h.make_sized(T::MAINFLOORSOLID, 600, 560, 1400, 40);  // a 40-pixel ledge
    Instance* foe = h.make(T::MRCRAWLY, 1300, 558);
    const eng::InstanceId foe_id = foe->id;
    auto pad = [&](PadDir d, bool down) { h.devices.pad_dir[static_cast<size_t>(d)] = down; };
    auto face = [&](int b, bool down) { h.devices.pad_face[static_cast<size_t>(b)] = down; };
    auto me = [&] { return h.first_self(T::PLAYERDUMMY); };

    pad(PadDir::Right, true);
    h.step(30);  // walks into the ledge's foot and stops there
    EXPECT_GT(me().x, 500);
    EXPECT_LT(me().x, 600);
    EXPECT_EQ(me().sprite(), Spr::mercilesswalkR);
    face(1, true);
    h.step(6);  // up over the ledge
    EXPECT_EQ(me().sprite(), Spr::mercilessflipR);
    pad(PadDir::Right, false);
    face(1, false);
    h.step(40);
    EXPECT_NEAR(me().y, 560, 1);
    EXPECT_GT(me().x, 600);
    EXPECT_EQ(h.g().jump, 0);
    face(2, true);
    h.step(40);
    EXPECT_EQ(h.world.find(foe_id), nullptr);  // the axe felled it
}

}  // namespace
