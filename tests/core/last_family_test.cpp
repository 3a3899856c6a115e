// The last family of fighters: the members, their start state and throws;
// where their body differs from the template's (the step right, the fall
// halving, the one-way floor, the idle keys read directly); landing, spring
// and water; walking, facing and sprites; jumping and shooting.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "engine/input.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"
#include "weapons/throws.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

// Key codes are the uppercase letters. In these tests A and D walk left and right, J jumps and K
// throws the shot.
constexpr int kA = 'A', kD = 'D', kJ = 'J', kK = 'K';

// A member of the family on the keyboard scheme (support/fighter_stage.h).
struct Stage : test::FighterStage {
    // Tests that do not name a type run as GHOSTMAN, so they rely on behaviour the family is
    // expected to share.
    explicit Stage(TypeId fighter_type = T::GHOSTMAN) : type(fighter_type) {}
    // Creating the fighter overwrites part of the game state (oksuper, okshoot, superpow, hanged,
    // hurtme and inwater), so a test that needs its own values there has to set them after this
    // call. The facing and the jump flags survive it.
    Self fighter(double x, double y) { return make_fighter(type, x, y); }
    void scheme(bool joystick) { h.g().keyjoy = joystick ? 1 : 0; }

    TypeId type;
};

// What one member is expected to show and throw. Tests loop over these rows, so a value changed
// here moves the expectation in several tests at once.
struct Member {
    TypeId type;
    // More than one code may pick the same fighter: BLACKSTAR answers to 40, 42 and 43.
    std::vector<double> codes;
    eng::SpriteId stand_r, stand_l, walk_r, walk_l;
    TypeId shot_r, shot_l;
    // The height is how far above the fighter's origin the shot starts. The directions are in
    // degrees, 0 to the right and 90 up. The left one is a value of its own, not a mirror: 35
    // mirrored would be 145, while the table has 155.
    double height, dir_r, dir_l;
};

// The order of the rows matters: the climbing test pairs its own table with this one by index and
// stops if the types do not line up.
const Member kMembers[] = {
    {T::GARAGNTUAN,
     {34},
     Spr::gargantuanR,
     Spr::gargantuanL,
     Spr::gargantuanwalkR,
     Spr::gargantuanwalkL,
     T::WEAPONhammerR,
     T::WEAPONhammerL,
     50,
     35,
     155},
    {T::GARGANTUANALT,
     {35},
     Spr::gargantuanaltR,
     Spr::gargantuanaltL,
     Spr::gargantuanaltwalkR,
     Spr::gargantuanaltwalkL,
     T::WEAPONhammerR,
     T::WEAPONhammerL,
     50,
     35,
     155},
    {T::DIADEM,
     {18},
     Spr::osoldierR,
     Spr::osoldierL,
     Spr::osoldierWalkR,
     Spr::osoldierWalkL,
     T::WEAPONaxeR,
     T::WEAPONaxeL,
     35,
     0,
     180},
    {T::DIADEMALT,
     {19},
     Spr::osoldierAltR,
     Spr::osoldierAltL,
     Spr::osoldierWalkAltR,
     Spr::osoldierWalkAltL,
     T::WEAPONphoenixballR,
     T::WEAPONphoenixballL,
     35,
     0,
     180},
    {T::GHOSTMAN,
     {36},
     Spr::ghostmanR,
     Spr::ghostmanL,
     Spr::ghostmanWalkR,
     Spr::ghostmanWalkL,
     T::WEAPONskullfireR,
     T::WEAPONskullfireL,
     35,
     0,
     180},
    {T::GHOSTMANALT,
     {37},
     Spr::ghostmanAltR,
     Spr::ghostmanAltL,
     Spr::ghostmanAltWalkR,
     Spr::ghostmanAltWalkL,
     T::WEAPONbloodreaperR,
     T::WEAPONbloodreaperL,
     35,
     0,
     180},
    {T::BLOODGORE,
     {38},
     Spr::bloodgoreR,
     Spr::bloodgoreL,
     Spr::bloodgoreWalkR,
     Spr::bloodgoreWalkL,
     T::WEAPONbloodspitR,
     T::WEAPONbloodspitL,
     35,
     0,
     180},
    {T::BLOODGOREALT,
     {39},
     Spr::bloodgoreAltR,
     Spr::bloodgoreAltL,
     Spr::bloodgoreWalkAltR,
     Spr::bloodgoreWalkAltL,
     T::WEAPONbloodspitR,
     T::WEAPONbloodspitL,
     35,
     0,
     180},
    {T::BLACKSTAR,
     {40, 42, 43},
     Spr::blackstarR,
     Spr::blackstarL,
     Spr::blackstarRwalk,
     Spr::blackstarLwalk,
     T::WEAPONshockerR,
     T::WEAPONshockerL,
     35,
     0,
     180},
    {T::BLACKSTARALT,
     {41},
     Spr::blackstaraltR,
     Spr::blackstaraltL,
     Spr::blackstaraltwalkR,
     Spr::blackstaraltwalkL,
     T::WEAPONshockerR,
     T::WEAPONshockerL,
     35,
     0,
     180},
};

TEST(LastFamily, EachMemberByCodeWithItsStartStateAndSprites) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        for (const double code : m.codes) EXPECT_EQ(game::fighter_for_code(code), m.type) << code;
        EXPECT_TRUE(game::built_in_last_family(m.type));
        Stage s(m.type);
        GameState& g = s.h.g();
        // What the last life left behind.
        g.oksuper = 0;
        // Each value up to the view's visibility is set to something other than what a fresh
        // fighter should have, so a reset that is left out shows up as a failed check. The jump
        // flags and the facing are set too, but to prove that creation leaves them alone.
        g.okshoot = 0;
        g.superpow = 1;
        g.hanged = 1;
        g.hurtme = 0;
        g.inwater = 1;
        g.jump = 1;
        g.jumpok = 0;
        g.direc = 0;
        s.h.world.views()[0].visible = false;
        s.fighter(1000, 300);
        EXPECT_EQ(s.h.count(T::PLAYERDUMMY), 1);  // found as player one
        EXPECT_EQ(g.oksuper, 1);
        EXPECT_EQ(g.okshoot, 1);
        EXPECT_EQ(g.superpow, 6);
        EXPECT_EQ(g.hanged, 0);
        EXPECT_EQ(g.hurtme, 1);
        EXPECT_EQ(g.inwater, 0);
        EXPECT_TRUE(s.h.world.views()[0].visible);
        EXPECT_EQ(s.me().gravity_direction, 270);
        // The jump and the facing carry over.
        EXPECT_EQ(g.jump, 1);
        EXPECT_EQ(g.jumpok, 0);
        EXPECT_EQ(g.direc, 0);
        // With a facing of 0 neither side is chosen, and the new fighter still shows the
        // right-hand standing sprite.
        EXPECT_EQ(s.me().sprite(), m.stand_r);

        // Walking shows the walking sprites; a jump and the shot key the
        // standing ones, since no member has sprites of its own for them.
        s.ground();
        // The fighter was made at 300 and the ground is at 500, so it is still falling during
        // these few steps. No landing comes in between to change the flags set by hand.
        g.jump = 0;
        g.jumpok = 1;
        s.h.hold_key(kA);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), m.walk_l);
        s.h.release_keys();
        s.h.hold_key(kD);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), m.walk_r);
        // D stays down through this step, so the change from walking to standing comes from the
        // jump flags alone.
        g.jump = 1;
        g.jumpok = 0;
        s.h.step();
        EXPECT_EQ(s.me().sprite(), m.stand_r);
        s.h.release_keys();
        g.direc = -1;
        // An okshoot of 0 means the last shot is still cooling down, so K throws nothing here and
        // only its effect on the sprite is seen.
        g.okshoot = 0;
        s.h.hold_key(kK);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), m.stand_l);
    }
    // 17 and 44 lie just outside the family's lowest and highest codes, 18 and 43. 40.5 falls
    // between two valid codes and shows that a fraction is not rounded to a member.
    for (const double code : {-1.0, 17.0, 44.0, 40.5})
        EXPECT_FALSE(game::built_in_last_family(game::fighter_for_code(code))) << code;
}

TEST(LastFamily, EachMemberThrowsItsShotFromItsHeightOnBothSchemes) {
    for (const Member& m : kMembers)
        for (const bool joystick : {false, true})
            for (const double facing : {1.0, -1.0}) {
                SCOPED_TRACE(testing::Message() << m.type << (joystick ? " joystick" : " keys")
                                                << " facing " << facing);
                // A new stage for each combination keeps the cool-down and the flying shot of one
                // case out of the next: ten members, two schemes and two facings make forty
                // stages.
                Stage s(m.type);
                s.ground(400);
                s.fighter(300, 400);
                s.h.g().direc = facing;
                s.scheme(joystick);
                if (joystick)
                    s.h.joy_button(2);
                else
                    s.h.hold_key(kK);
                const TypeId shot = facing > 0 ? m.shot_r : m.shot_l;
                const TypeId other = facing > 0 ? m.shot_l : m.shot_r;
                s.h.step();
                EXPECT_EQ(s.h.count(other), 0);
                const eng::TypeDef* def = s.h.world.types().get(shot);
                // A shot type without a definition cannot be counted or measured, so its flight is
                // skipped here. The throw table test below still checks its numbers.
                if (def && def->defined) {  // some shots are built with their weapons
                    ASSERT_EQ(s.h.count(shot), 1);
                    // It has flown one frame of its throw.
                    const double dir = (facing > 0 ? m.dir_r : m.dir_l) * M_PI / 180;
                    const Self made = s.h.first_self(shot);
                    // For GARAGNTUAN facing right the direction is 35 degrees: x is 300 + 30 * cos
                    // 35, about 324.57, and y is 400 - 50 - 30 * sin 35, about 332.79. The sine is
                    // subtracted because y grows downward.
                    EXPECT_NEAR(made.x, 300 + 30 * std::cos(dir), 1e-9);
                    EXPECT_NEAR(made.y, 400 - m.height - 30 * std::sin(dir), 1e-9);
                }
                EXPECT_EQ(s.h.g().okshoot, 0);
                // The timer still reads its full 20 after the step that started it, so the frame
                // of the throw does not count toward the cool-down.
                EXPECT_EQ(s.me().timer(1), 20);
            }
}

// The throw table holds each member's shot: which, from where, how fast and
// toward where, alike on both schemes.
TEST(LastFamily, TheThrowTableHoldsEachMembersShot) {
    // This reads the table itself instead of flying the shots, so it also covers members whose
    // shot type has no definition yet.
    for (const Member& m : kMembers)
        for (const game::Scheme sc : {game::Scheme::Keyboard, game::Scheme::Joystick}) {
            SCOPED_TRACE(m.type);
            const game::Throw* t = game::throw_of(m.type, sc);
            // The null check has to be an ASSERT, since the lines after it read through the
            // pointer.
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->right, m.shot_r);
            EXPECT_EQ(t->left, m.shot_l);
            EXPECT_EQ(t->dx, 0);
            // Upward is negative, so a member with a height of 50 has a dy of -50.
            EXPECT_EQ(t->dy, -m.height);
            EXPECT_EQ(t->speed, 30);
            EXPECT_EQ(t->dir_right, m.dir_r);
            EXPECT_EQ(t->dir_left, m.dir_l);
        }
}

TEST(LastFamily, UltraModeFiresTheUltraShotFromTwentyFiveUpForEveryMember) {
    // The two types differ in their own throws, one rising at 35 degrees from 50 up and the other
    // level from 35 up. Equal results for both show that the ultra shot takes neither height nor
    // angle from the member.
    for (const TypeId type : {T::GARAGNTUAN, T::DIADEMALT}) {
        SCOPED_TRACE(type);
        Stage s(type);
        s.ground(400);
        s.fighter(300, 400);
        s.h.g().iamultra = 1;
        s.h.g().direc = 1;
        s.h.hold_key(kK);
        s.h.step();
        ASSERT_EQ(s.h.count(T::WEAPONULTRA), 1);
        EXPECT_EQ(s.h.count(T::WEAPONhammerR) + s.h.count(T::WEAPONphoenixballR), 0);
        const Self ultra = s.h.first_self(T::WEAPONULTRA);
        // 400 - 25 = 375. The shot flies level, so its first frame of flight leaves y as it was.
        EXPECT_EQ(ultra.y, 375);
        EXPECT_EQ(ultra.hspeed, 30);
        EXPECT_EQ(ultra.vspeed, 0);
    }
    {  // the other scheme's shot input fires nothing, not even the ultra shot
        Stage s;
        s.ground(400);
        s.fighter(300, 400);
        s.h.g().iamultra = 1;
        s.h.joy_button(2);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONULTRA), 0);
        // okshoot staying at 1 shows that the ignored button does not start a cool-down either.
        EXPECT_EQ(s.h.g().okshoot, 1);
    }
}

// Where the family's body differs from the template's, side by side.
TEST(LastFamilyDiffers, AStepRightIsRetriedLowerAndAStepLeftHigher) {
    struct Case {
        std::string name;
        TypeId type;
        double side;
        double x_moved;  // 0: blocked
    };
    const Case on_ground[] = {
        {"family, left onto the rise", T::BLACKSTAR, -1, 11.8},
        {"family, right stops before it", T::BLACKSTAR, 1, 0},
        {"template, left onto the rise", T::MERCILESSALT, -1, 11.8},
        {"template, right onto the rise", T::MERCILESSALT, 1, 11.8},
    };
    for (const Case& c : on_ground) {
        SCOPED_TRACE(c.name);
        Stage s(c.type);
        s.ground();
        // The gap is 18 pixels on both sides: the rise starts at 1018 on the right and ends at 982
        // on the left. A step of 11.8 closes it to 6.2, near enough for the body to touch.
        // Retrying higher clears the 6 pixels and ends on top at 494, while retrying lower only
        // pushes the body into the ground, so the step is refused.
        s.put(T::MAINFLOORSOLID, c.side > 0 ? 1018 : 782, 494, 200, 6);  // a 6-pixel rise
        s.fighter(1000, 500);
        s.h.hold_key(c.side > 0 ? kD : kA);
        s.h.step();
        EXPECT_NEAR(s.me().x, 1000 + c.side * c.x_moved, 1e-9);
        EXPECT_NEAR(s.me().y, c.x_moved > 0 ? 494 : 500, 1e-9);
        EXPECT_EQ(s.h.g().direc, c.side);  // the facing turns all the same
    }
    // In the air under a ledge that reaches 4 pixels into the top of the
    // shape: the family passes it 8 lower and settles 8 more; the template
    // is blocked.
    for (const TypeId type : {T::BLACKSTAR, T::MERCILESSALT}) {
        SCOPED_TRACE(type);
        Stage s(type);
        // The ledge's underside is at 240 and the body's top at 236. Moved 8 lower the top is at
        // 244 and clears the ledge, which is why the retry works here and fails on the ground.
        s.put(T::MAINFLOORSOLID, 1018, 200, 200, 40);
        s.fighter(1000, 300);
        s.h.hold_key(kD);
        s.h.step();
        if (type == T::BLACKSTAR) {
            EXPECT_NEAR(s.me().x, 1011.8, 1e-9);
            // 300 + 8 + 8 = 316, and then the frame's own fall is added. The speed is read back
            // from the fighter so that the check does not depend on how much gravity the frame
            // gave.
            EXPECT_NEAR(s.me().y, 316 + s.me().vspeed, 1e-9);
        } else {
            EXPECT_NEAR(s.me().x, 1000, 1e-9);
        }
    }
}

TEST(LastFamilyDiffers, FastFallsAreHalvedTwiceTowardAMovingFloorAndNeverTowardARaft) {
    struct Case {
        std::string name;
        TypeId type, floor;
        double y, vspeed_after, y_after;
    };
    // Floors' tops at 500; every fall starts at 14.
    const Case cases[] = {
        // 14 -> 7 -> 3.5 (the mask 7 lower still reaches it), + 0.6 gravity.
        {"family, moving floor", T::DIADEM, T::MOVINGFLOOR, 494, 4.1, 498.1},
        // Halved once, so it reaches the floor and lands.
        {"template, moving floor", T::MERCILESSALT, T::MOVINGFLOOR, 494, 0, 500},
        {"family, raft", T::DIADEM, T::RIVERMOVINGFLOOR, 490, 14.6, 504.6},
        {"template, raft", T::MERCILESSALT, T::RIVERMOVINGFLOOR, 490, 7.6, 497.6},
        // A fall of exactly 6 is not halved.
        {"family, six", T::DIADEM, T::MOVINGFLOOR, 490, 6.6, 496.6},
    };
    // For the raft at 490, the family keeps 14, gains 0.6 and ends at 504.6, already below the
    // floor's top. The template halves 14 to 7, gains 0.6 and ends at 497.6, still above it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s(c.type);
        // The floor spans 900 to 996, so the fighter at 948 is over its middle and no edge plays a
        // part.
        Instance* floor = s.put(c.floor, 900, 500, 96, 16);
        // The floor's sideways speed is zeroed so that only the fall decides the result.
        s.h.world.set(floor, eng::Field::hspeed, 0);
        Self f = s.fighter(948, c.y);
        // The start speed depends on the case's name. Renaming that row without changing this line
        // would start it at 14 and its expected numbers would no longer hold.
        f.vspeed = c.name == "family, six" ? 6 : 14;
        s.h.step();
        EXPECT_NEAR(s.me().vspeed, c.vspeed_after, 1e-9);
        EXPECT_NEAR(s.me().y, c.y_after, 1e-9);
    }
}

TEST(LastFamilyDiffers, TheLedgeFloorIsTheOneWayFloorTheTemplatesPlatformIsNot) {
    struct Case {
        TypeId type;
        bool ledge;  // the ledge floor, else the template's one-way platform
        bool lands;
    };
    // Each body is tried on both floors, so the rows prove the two rules apart: each lands on its
    // own kind of one-way floor and falls through the other's.
    const Case cases[] = {
        {T::BLOODGORE, true, true},
        {T::BLOODGORE, false, false},
        {T::MERCILESSALT, true, false},
        {T::MERCILESSALT, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.ledge ? " ledge" : " platform"));
        Stage s(c.type);
        if (c.ledge)
            s.ledge(950, 500);
        else
            s.put(T::ONEWAYPLATFORM, 950, 500, 96, 16);
        Self f = s.fighter(1000, 495);
        // A fall of 6 gains 0.6 of gravity, so without a landing the frame ends at 495 + 6.6 =
        // 501.6, past the floor's top at 500.
        f.vspeed = 6;
        // Starting in mid-jump makes the landing visible in the flags: jumpok goes back to 1 only
        // if the floor was taken as ground.
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        s.h.step();
        EXPECT_EQ(s.me().y, c.lands ? 500 : 501.6);
        EXPECT_EQ(s.h.g().jumpok, c.lands ? 1 : 0);
    }
}

TEST(LastFamilyDiffers, TheStandingSpritesAtRestReadTheKeysDirectly) {
    // The frame's held state says no key is down; the keyboard, read at the
    // moment, says `held` is.
    for (const TypeId type : {T::GHOSTMAN, T::MERCILESSALT})
        for (const int held : {0, kK, kA, kD}) {
            SCOPED_TRACE(testing::Message() << type << " key " << held);
            Stage s(type);
            s.ground();
            Self f = s.fighter(1000, 500);
            const eng::SpriteId walk =
                type == T::GHOSTMAN ? Spr::ghostmanWalkL : Spr::mercilessLwalkAlt;
            // Starting from the walking sprite separates the outcomes: it is still there if the
            // standing rule was held back, and gone if the rule ran.
            f.set_sprite(walk);
            s.h.g().direc = -1;
            // With okshoot at 1 a fighter at rest keeps its sprite anyway, so the direct reading
            // would make no visible difference. 0 brings the standing rule into play.
            s.h.g().okshoot = 0;
            s.h.world.set_direct_keys([held](int k) { return k == held; });
            s.h.step();
            // Facing left, the family's rule is held back by the shot key and by A, but not by D.
            // The template stands whichever key is reported.
            const bool kept = type == T::GHOSTMAN && (held == kK || held == kA);
            const eng::SpriteId stand = type == T::GHOSTMAN ? Spr::ghostmanL : Spr::mercilessLAlt;
            EXPECT_EQ(s.me().sprite(), kept ? walk : stand);
        }
}

TEST(LastFamilyContacts, SolidGroundBanksTheComboAndHoldsTheDisplayTimer) {
    Stage s(T::GARAGNTUAN);
    s.ground();
    s.h.make(T::DRAWCOMBOSYSTEM, 0, 0);
    Self f = s.fighter(1000, 470);
    f.vspeed = 30;  // stops 12 lower, short of the ground
    s.h.g().newcomboscore = 600;
    s.h.g().enemygothit = 3;
    // The score is compared as a difference, so whatever the world starts with does not matter.
    const double score = s.h.world.score();
    s.h.step();
    // 470 + 12 = 482, still 18 above the ground. The contact counts already, with the speed gone
    // and the combo banked, before the fighter stands at 500.
    EXPECT_NEAR(s.me().y, 482, 1e-9);
    EXPECT_EQ(s.me().vspeed, 0);
    EXPECT_EQ(s.h.world.score() - score, 600);
    EXPECT_EQ(s.h.g().enemygothit, 0);
    EXPECT_EQ(s.me().timer(3), 140);
    // The fighter goes on touching the ground for many of these frames, yet the score has still
    // grown by only 600 afterwards: a combo is banked once, not once for each frame of contact.
    s.h.step(60);  // lands and stands on
    EXPECT_EQ(s.me().y, 500);
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 1);
    EXPECT_EQ(s.h.world.score() - score, 600);
}

TEST(LastFamilyContacts, ASpringPushesEachFrameAndWaterSplashesOncePerEntry) {
    {
        Stage s;
        s.put(T::SPRINGPAD, 984, 500, 32, 200);
        Self f = s.fighter(1000, 560);
        f.vspeed = 9.4;
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        // Gravity alone would bring 9.4 to 10.6 in two frames. The result of -41.4 is 52 less,
        // which is what the pad's pushes add up to.
        s.h.step(2);
        EXPECT_NEAR(s.me().vspeed, -41.4, 1e-9);
        // The pad does not count as a landing: the jump flags stay as they were, so the fighter is
        // not given a new jump.
        EXPECT_EQ(s.h.g().jumpok, 0);
        EXPECT_EQ(s.h.g().jump, 1);
    }
    {  // the water begins 6 pixels right of the fighter's origin
        Stage s;
        s.ground();
        s.put(T::WATERICEE, 1006, 300, 994, 600);
        s.fighter(1000, 500);
        s.h.step();
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH), 0);
        s.h.hold_key(kD);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WATERSPLASH), 1);
        EXPECT_EQ(s.h.g().inwater, 1);
        // Two more frames inside the water must not repeat the sound. inwater is 1 by now, and the
        // splash belongs to the change from outside to inside.
        s.h.step(2);
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH), 1);
        s.h.release_keys();
        s.h.hold_key(kA);
        s.h.step(4);  // out again, seen by the next main update
        // inwater has to fall back to 0 before another entry can splash, so the test waits for
        // that before turning round.
        EXPECT_EQ(s.h.g().inwater, 0);
        s.h.release_keys();
        s.h.hold_key(kD);
        s.h.step(3);
        EXPECT_EQ(s.h.starts_of(Snd::SPLASH), 2);
    }
    {  // in water the fall is capped at 14.5 before the water's gravity of 1
        Stage s;
        s.put(T::WATERICEE, 0, 0, 2000, 1000);
        Self f = s.fighter(1000, 300);
        f.vspeed = 20;
        s.h.step();
        EXPECT_NEAR(s.me().vspeed, 15.5, 1e-9);
    }
}

TEST(LastFamilyWalk, TheFacingAndSpritesFollowTheOrderedRules) {
    struct Case {
        std::string name;
        bool joystick;
        double jump, jumpok, okshoot, direc;
        // -1 is a third value beside a key and none: it holds A and D together. It only has that
        // meaning in rows for the keyboard.
        int key_or_stick;  // a key (0 none) or a stick code
        bool button2;
        eng::SpriteId expected;
        double direc_after;
    };
    // No row expects this sprite as the outcome of a rule. Where it appears as the expected one,
    // it means that nothing touched the sprite.
    const eng::SpriteId start = Spr::bloodgoreWalkR;  // what it showed before
    const Case cases[] = {
        {"key: A and D walk left", false, 0, 1, 1, 1, -1, false, Spr::bloodgoreWalkL, -1},
        {"key: D in a jump stands", false, 1, 0, 1, -1, kD, false, Spr::bloodgoreR, 1},
        {"key: at rest with the shot ready keeps it", false, 0, 1, 1, 1, 0, false, start, 1},
        {"key: at rest while cooling stands", false, 0, 1, 0, 1, 0, false, Spr::bloodgoreR, 1},
        {"joy: neutral with button 2 stands", true, 0, 1, 1, -1, stick::Neutral, true,
         Spr::bloodgoreL, -1},
        {"joy: side in a jump stands", true, 1, 0, 1, 1, stick::UpLeft, false, Spr::bloodgoreL, -1},
        {"joy: off the ground, not jumping, walks", true, 0, 1, 1, 1, stick::DownLeft, false,
         Spr::bloodgoreWalkL, -1},
        {"joy: up keeps facing and sprite", true, 0, 1, 1, -1, stick::Up, false, start, -1},
        {"joy: neutral without a facing keeps it", true, 0, 1, 1, 0, stick::Neutral, false, start,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s(T::BLOODGORE);
        s.ground();
        Self f = s.fighter(1000, 500);
        f.set_sprite(start);
        GameState& g = s.h.g();
        s.scheme(c.joystick);
        // The jump flags are written by hand while the fighter stands at ground level. The rules
        // go by the flags, so a row can describe a jump without flying one.
        g.jump = c.jump;
        g.jumpok = c.jumpok;
        g.okshoot = c.okshoot;
        g.direc = c.direc;
        if (c.joystick) {
            s.h.stick(c.key_or_stick);
            s.h.joy_button(2, c.button2);
        } else if (c.key_or_stick == -1) {
            s.h.hold_key(kA);
            s.h.hold_key(kD);
        } else if (c.key_or_stick != 0) {
            s.h.hold_key(c.key_or_stick);
        }
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.expected);
        EXPECT_EQ(g.direc, c.direc_after);
    }
}

TEST(LastFamilyWalk, ReleasingDWithTheShotReadyKeepsTheWalkUntilTheShotKeyStands) {
    Stage s(T::BLOODGORE);
    s.ground(400);
    s.fighter(300, 400);
    s.h.hold_key(kD);
    s.h.step();
    EXPECT_EQ(s.me().sprite(), Spr::bloodgoreWalkR);
    s.h.release_keys();
    // With no key down and okshoot at 1 none of the rules picks a sprite, so the walking one stays
    // on a fighter that is standing still.
    s.h.step(3);
    EXPECT_EQ(s.me().sprite(), Spr::bloodgoreWalkR);
    s.h.hold_key(kK);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONbloodspitR), 1);
    EXPECT_EQ(s.me().sprite(), Spr::bloodgoreR);
    s.h.release_keys();
    // Thirty frames outlast the cool-down of twenty, so okshoot is 1 again. That brings back the
    // state in which a sprite is kept, now with the standing one showing.
    s.h.step(30);  // the cool-down has ended; nothing replaces the sprite
    EXPECT_EQ(s.h.g().okshoot, 1);
    EXPECT_EQ(s.me().sprite(), Spr::bloodgoreR);
}

TEST(LastFamilyJump, TheKeyboardJumpWaitsForALandingTheJoystickForcesIt) {
    {  // on the ground: -15 at once, and again after each landing while held
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.hold_key(kJ);
        s.h.step();
        // The frame of the jump shows the full -15 with no gravity added, unlike the joystick's
        // forced jump below, which reads -14.4.
        EXPECT_NEAR(s.me().vspeed, -15, 1e-9);
        EXPECT_EQ(s.h.g().jump, 1);
        EXPECT_EQ(s.h.g().jumpok, 0);
        int jumps = 1;
        // Rising at 15 against a gravity of 0.6 takes about 25 frames and falling back about as
        // many, so 120 frames leave room for at least one more landing and jump.
        for (int i = 0; i < 120; ++i) {
            const double before = s.me().vspeed;
            s.h.step();
            // The frame after a jump has a speed of -14.4, which is also below -14. Asking for a
            // speed of 0 or more just before it keeps one jump from being counted twice.
            if (s.me().vspeed < -14 && before >= 0) ++jumps;
        }
        EXPECT_GE(jumps, 2);
    }
    {  // in the air with jumpok still 1: no speed, yet the jump is taken
        Stage s;
        Self f = s.fighter(1000, 300);
        f.vspeed = 2;
        s.h.hold_key(kJ);
        s.h.step();
        EXPECT_NEAR(s.me().vspeed, 2.6, 1e-9);
        EXPECT_EQ(s.h.g().jump, 1);
        EXPECT_EQ(s.h.g().jumpok, 0);
    }
    {  // a main floor 40 pixels back still lets the jump start
        Stage s;
        // The floor ends at 980 and the fighter is at 1010, past its edge. 40 pixels back is 970,
        // which is over the floor.
        s.put(T::MAINFLOORFLAT, 900, 500, 80, 16);
        s.fighter(1010, 500);
        s.h.hold_key(kJ);
        s.h.step();
        EXPECT_LT(s.me().vspeed, -14);
    }
    {  // joystick: a solid main floor 10 pixels beside lifts it while held
        Stage s;
        s.scheme(true);
        s.put(T::MAINFLOORSOLID, 1017, 0, 6, 1000);
        Self f = s.fighter(1000, 500);
        f.vspeed = 3;
        s.h.joy_button(1);
        // jumpok is 0 from the first frame on, yet each frame starts again from -15 and gains 0.6.
        // The forced jump does not wait for jumpok as the keyboard's does.
        for (int i = 0; i < 3; ++i) {
            s.h.step();
            EXPECT_NEAR(s.me().vspeed, -15 + 0.6, 1e-9);
            EXPECT_EQ(s.h.g().jump, 1);
            EXPECT_EQ(s.h.g().jumpok, 0);
        }
        // The keyboard's jump does not probe it.
        Stage k;
        k.put(T::MAINFLOORSOLID, 1017, 0, 6, 1000);
        k.fighter(1000, 500);
        k.h.hold_key(kJ);
        k.h.step();
        EXPECT_NEAR(k.me().vspeed, 0.6, 1e-9);
    }
    {  // each jump input lets go of a climbable; J does nothing in joystick mode
        Stage s;
        s.ground();
        s.fighter(1000, 500);
        s.h.g().hanged = 1;
        s.scheme(true);
        s.h.hold_key(kJ);
        s.h.step();
        EXPECT_EQ(s.h.g().jump, 0);
    }
}

TEST(LastFamilyShot, OneShotEveryTwentyFramesAndNoneWithoutAFacing) {
    {
        Stage s(T::BLACKSTAR);
        s.ground(400);
        s.fighter(300, 400);
        s.h.hold_key(kK);
        // A shot stays in flight for several frames, so counting instances would count it again.
        // Collecting ids counts each shot once, even after it is gone.
        std::set<eng::InstanceId> ids;
        for (int i = 0; i < 41; ++i) {  // frames 1, 21 and 41
            s.h.step();
            for (Instance* shot : s.h.world.instances_of(T::WEAPONshockerR))
                if (shot->alive) ids.insert(shot->id);
        }
        EXPECT_EQ(ids.size(), 3u);
    }
    {
        Stage s(T::BLACKSTAR);
        s.ground(400);
        s.fighter(300, 400);
        s.h.g().direc = 0;
        s.h.hold_key(kK);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONshockerR) + s.h.count(T::WEAPONshockerL), 0);
        // Without a facing nothing is thrown, but the shot is still spent: okshoot drops to 0 and
        // the full cool-down runs.
        EXPECT_EQ(s.h.g().okshoot, 0);
        EXPECT_EQ(s.me().timer(1), 20);
    }
}

// The anchor's room end reaches a fighter that its death deactivated, so the
// next life starts without ultra mode.
TEST(LastFamilyLife, ADeathInUltraModeEndsUltraModeWithTheRoom) {
    // This needs the plain harness and a real room, because the room's end and the making of the
    // next fighter by the anchor are what is tested.
    test::GameHarness h;
    eng::RoomDef& r = h.stage("WARHAMMERONE");
    h.place(r, T::PLAYERDUMMY, 300, 400);
    // 36 is GHOSTMAN's code. It is set before the start so that the anchor finds it when it makes
    // the fighter.
    h.g().pone = 36;
    h.start();
    h.step();
    ASSERT_NE(h.first(T::GHOSTMAN), nullptr);
    h.g().iamultra = 1;
    // Deactivating the fighter stands in for its death. The restart is requested while it is
    // inactive, which is the state in which the room's end still has to reach it.
    h.world.deactivate(h.first(T::GHOSTMAN));
    h.world.request_restart();
    h.step(2);
    EXPECT_EQ(h.g().iamultra, 0);
    EXPECT_NE(h.first(T::GHOSTMAN), nullptr);
}

// --- Climbing ------------------------------------------------------------

// Each member's climbing sprite; kNone keeps the sprite shown. On the
// keyboard BLOODGORE and both BLACKSTARs leave the sprite at the W grab, but
// the climb up that W also makes shows the climbing sprite in the same
// update, as for the others.
TEST(LastFamilyClimb, EachMembersClimbingSpriteOnBothSchemesThenTheWalkingRules) {
    // The sprite shown beforehand is not one of the climbing sprites, so a member that keeps its
    // sprite can be told from one that changes it.
    constexpr eng::SpriteId kNone = eng::kNoSprite, kBefore = Spr::playerdummy;
    const struct {
        TypeId type;
        eng::SpriteId climb;
    } climbs[] = {{T::GARAGNTUAN, Spr::gargantuanclimb},
                  {T::GARGANTUANALT, kNone},
                  {T::DIADEM, Spr::diademclimb},
                  {T::DIADEMALT, kNone},
                  {T::GHOSTMAN, kNone},
                  {T::GHOSTMANALT, kNone},
                  {T::BLOODGORE, Spr::bloodgoreclimb},
                  {T::BLOODGOREALT, Spr::bloodgoreAltclimb},
                  {T::BLACKSTAR, Spr::blackstarClimb},
                  {T::BLACKSTARALT, Spr::blackstaraltclimb}};
    ASSERT_EQ(std::size(climbs), std::size(kMembers));
    for (size_t i = 0; i < std::size(kMembers); ++i) {
        const Member& m = kMembers[i];
        // The tables are matched by position, so a row added or moved in only one of them stops
        // the test here instead of comparing the wrong members.
        ASSERT_EQ(climbs[i].type, m.type);
        const eng::SpriteId climbing = climbs[i].climb == kNone ? kBefore : climbs[i].climb;
        for (const bool joystick : {false, true}) {
            SCOPED_TRACE(testing::Message() << m.type << (joystick ? " joystick" : " keyboard"));
            Stage s(m.type);
            s.scheme(joystick);
            // The climbable spans 900 to 1100 and 200 to 600, so the fighter stays on it through
            // all the steps. There is no ground, and hanging is what keeps it from falling.
            s.put(T::CLIMBABLE, 900, 200, 200, 400);
            // The sprite is set after creation, since creation puts the standing one on.
            s.fighter(1000, 400).set_sprite(kBefore);
            const auto up = [&](bool held) {
                if (joystick)
                    s.h.stick(held ? stick::Up : stick::Neutral);
                else
                    s.h.hold_key('W', held);
            };
            up(true);
            s.h.step();  // the grab and a step up
            ASSERT_EQ(s.h.g().hanged, 1);
            // One climbing step is 8 pixels up, 400 - 8 = 392, and it comes in the same frame as
            // the grab.
            EXPECT_NEAR(s.me().y, 392, 1e-9);
            EXPECT_EQ(s.me().sprite(), climbing);
            up(false);
            if (joystick) {
                // Held still: the climbing sprite, then the standing one.
                s.h.step();
                EXPECT_EQ(s.me().sprite(), m.stand_r);
                s.h.stick(stick::Down);
                s.h.step();
                // Members without a climbing sprite keep what they showed last. That is now the
                // standing sprite from the step before, not the one the test began with.
                EXPECT_EQ(s.me().sprite(), climbs[i].climb == kNone ? m.stand_r : climbing);
            } else {
                // A steps left on the vine and then shows the walk.
                s.h.hold_key(kA);
                s.h.step();
                // Sideways on the climbable a step is 8 pixels, 1000 - 8 = 992, not the 11.8 of
                // walking on the ground.
                EXPECT_NEAR(s.me().x, 992, 1e-9);
                EXPECT_EQ(s.me().sprite(), m.walk_l);
            }
            EXPECT_EQ(s.h.g().hanged, 1);
        }
    }
}

// --- Pickups, hazard, low health and the super power, alike in all ten ------

TEST(LastFamilyPickups, CoinsTokensPotionsAndTheHazardAlikeInEveryMember) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        const struct {
            // The 600th coin becomes a continue and the count starts over: 599 + 1 gives 0 coins
            // and one continue, while 598 + 1 stays at 599. The continues column also serves as
            // the expected number of times the sound plays.
            double coins, coins_after, continues;
        } coin_cases[] = {{599, 0, 1}, {598, 599, 0}};
        for (const auto& c : coin_cases) {
            Stage s(m.type);
            s.ground();
            s.fighter(1000, 500);
            s.h.g().coins = c.coins;
            s.h.g().unocontinue = 0;
            s.h.world.change_type(s.h.make(T::COINONE, 1000, 470), T::COINONE, false);
            s.h.step();
            EXPECT_EQ(s.h.g().coins, c.coins_after);
            EXPECT_EQ(s.h.g().unocontinue, c.continues);
            EXPECT_EQ(s.h.starts_of(Snd::DISAPPEARSOUND), c.continues);
            EXPECT_EQ(s.h.starts_of(Snd::CPUSELECTDOWN), 0);
        }
        Stage s(m.type);
        s.ground();
        s.fighter(1000, 500);
        s.h.g().coins = 250;
        s.h.world.set_health(5);
        s.h.make(T::CONTINUETOKEN, 1000, 470);
        s.h.make(T::HEALTHPOTION, 1000, 470);
        s.h.step();
        // The token gives its continue directly, without touching the coins. Starting from 250
        // rather than 0 shows that they are not cleared either.
        EXPECT_EQ(s.h.g().coins, 250);
        EXPECT_EQ(s.h.g().unocontinue, 1);
        EXPECT_EQ(s.h.world.health(), 100);
        // One carrier a guard on the hazard, and none without a facing.
        for (const double facing : {-1.0, 0.0}) {
            Stage hz(m.type);
            hz.ground();
            hz.put(T::HAZARDDUMMY, 980, 470, 40, 30);
            hz.fighter(1000, 500);
            hz.h.g().direc = facing;
            EXPECT_EQ(hz.distinct_over(T::HURTBIG, 20), facing == 0 ? 0 : 1);
        }
    }
}

TEST(LastFamilyPickups, TheLowHealthFlashBelowTwentySixOutsideUltraModeInEveryMember) {
    struct Case {
        double health, ultra;
        bool flashing;
    };
    // 25 and 26 sit on both sides of the limit. The health of 10 would flash by itself, so that
    // row shows that ultra mode alone holds the flash back.
    for (const Member& m : kMembers)
        for (const Case& c : {Case{25, 0, true}, Case{26, 0, false}, Case{10, 1, false}}) {
            SCOPED_TRACE(testing::Message() << m.type << " " << c.health << " " << c.ultra);
            Stage s(m.type);
            s.ground();
            s.fighter(1000, 500);
            s.h.world.set_health(c.health);
            s.h.g().iamultra = c.ultra;
            s.h.step(3);
            EXPECT_EQ(s.me().timeline() == Tl::HURTFLASH, c.flashing);
            if (c.flashing) {
                // Three frames have passed and the position is still 0, so the timeline does not
                // run on while health stays low.
                EXPECT_EQ(s.me().timeline_position(), 0);
            }
            EXPECT_EQ(s.h.world.health(), c.health);
        }
}

TEST(LastFamilySuper, EachPowertypeSixTimesFortyFramesApartOnItsOwnSchemeOnly) {
    // The powertype is the index into this array. Slot 0 is a filler so that types 1 to 4 line up
    // with their powers, and the counting below skips it.
    const TypeId powers[] = {eng::kNoType, T::PHOENIXPOWERblast, T::PHOENIXPOWERthunder,
                             T::PHOENIXPOWERrapture, T::PHOENIXPOWERuprising};
    const auto all_powers = [&](Stage& s) {
        int n = 0;
        for (const TypeId p : powers)
            if (p != eng::kNoType) n += s.h.count(p);
        return n;
    };
    for (const Member& m : kMembers)
        for (const double type : {0.0, 1.0, 2.0, 3.0, 4.0, 5.0})
            for (const bool joystick : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << m.type << " powertype " << type << " joy " << joystick);
                Stage s(m.type);
                s.scheme(joystick);
                s.ground();
                s.fighter(1000, 500);
                s.h.g().powertype = type;
                // The other scheme's super button first: nothing.
                if (joystick)
                    s.h.hold_key('L');
                else
                    s.h.joy_button(3);
                s.h.step(3);
                EXPECT_EQ(all_powers(s), 0);
                // Both inputs are let go, so nothing from the wrong-scheme part is still held when
                // the right button goes down.
                s.h.release_keys();
                s.h.joy_button(3, false);
                if (joystick)
                    s.h.joy_button(3);
                else
                    s.h.hold_key('L');
                const bool starts = type >= 1 && type <= 4;
                if (!starts) {
                    // Fifty frames are more than the forty between two uses, so a use that was
                    // merely delayed would show up as well.
                    s.h.step(50);
                    EXPECT_EQ(all_powers(s), 0);
                    EXPECT_EQ(s.h.g().superpow, 6);
                    continue;
                }
                const TypeId power = powers[static_cast<int>(type)];
                s.h.step();
                EXPECT_EQ(s.h.count(power), 1);
                EXPECT_EQ(s.h.g().superpow, 5);
                // The first use came in frame 1 and the input stays held. Through frame 40 the
                // count remains 5, and frame 41 makes the second use.
                s.h.step(39);
                EXPECT_EQ(s.h.g().superpow, 5);
                s.h.step();
                EXPECT_EQ(s.h.g().superpow, 4);
                // The four uses left fall in frames 81, 121, 161 and 201, and this runs to frame
                // 241. The input is still held then, so the count also has to stop at 0 and not go
                // below it.
                s.h.step(200);
                EXPECT_EQ(s.h.g().superpow, 0);
            }
}

}  // namespace
