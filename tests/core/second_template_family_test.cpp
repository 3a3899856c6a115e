// The template's second family, the fighters that cheats unlock among
// them: the codes that make each member, each member's throw by scheme and
// facing, its sprites through the template's rules, the alternate dragon
// slayer's climbing idle, the head hunters' aim up and down with its
// knives, and the facing-tested harm that an aim up or down passes by.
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
#include "weapons/throws.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::SpriteId;
using eng::TypeId;
namespace stick = eng::stick;

// Drives the fighters through short scenes of a few steps: a test sets the facing and mode in the
// game state, holds a key or stick position, steps the world, then reads back shots, sprites,
// timers and flags. The scenes share one set of numbers for the facing `direc`: 1 right, -1 left,
// 2 up, -2 down and 0 none. Order matters throughout, since state and input have to be in place
// before the step that reads them, and a shot's starting point can only be worked out right after
// its first move.
constexpr int kA = 'A', kD = 'D', kW = 'W', kS = 'S', kK = 'K';
constexpr double kPi = 3.14159265358979323846;
constexpr double kX = test::GroundStage::kX, kGround = test::GroundStage::kGround;

// The inherited constructors take the fighter's type and, optionally, whether the stick is used;
// the keyboard scenes leave the second argument out.
struct Stage : test::GroundStage {
    using GroundStage::GroundStage;
    // A climbable column around the fighter, grabbed and held.
    void hang() {
        // With a width of 32 from kX - 16 the column is centred on the fighter's x, and it reaches
        // from y 100 down to 400.
        put(T::CLIMBABLE, kX - 16, 100, 32, 300);
        // Set directly, so the scene starts already holding on, without an up input that could
        // itself change the aim or the sprite.
        h.g().hanged = 1;
    }
};

struct Member {
    double code;
    TypeId type;
};
// The codes are not continuous: 18, 19, 24 and 25 belong to fighters outside this family. Two
// tests walk this whole table, so a new member added here also needs an entry behind
// game::throw_of, which the cool-down test dereferences without a check.
const Member kMembers[] = {
    {14, T::GATEKEEPER},  {15, T::GATEKEEPERALT},  {16, T::DRAGONSLAYER}, {17, T::DRAGONSLAYERALT},
    {20, T::HHUNTER},     {21, T::HHUNTERALT},     {22, T::WATERANGEL},   {23, T::WATERANGELALT},
    {26, T::EMERALDKING}, {27, T::EMERALDKINGALT}, {28, T::SENORELOTE},   {29, T::SENORELOTEALT},
    {30, T::DONVINCHI},   {31, T::DONVINCHIALT},   {32, T::CRONIN},       {33, T::CRONINALT},
};

// The shot made last frame: its type and where it was made, at what speed
// and toward where (its one move since taken back; `rise`, the upward pull
// of its own first update).
void expect_shot(test::GameHarness& h, TypeId type, double dy, double speed, double dir,
                 double rise = 0) {
    // Fatal on purpose of the reads below: with no shot there is nothing to look at, and with
    // several the first would be an arbitrary pick.
    ASSERT_EQ(h.count(type), 1);
    const Self shot = h.first_self(type);
    const double rad = dir * kPi / 180;
    EXPECT_NEAR(shot.hspeed, speed * std::cos(rad), 1e-9);
    // Angles run counter-clockwise while y grows downward, hence the minus. At speed 30 and dir 90
    // the shot has hspeed 0 and vspeed -30; a reaper thrown level with rise 0.8 has vspeed -0.8.
    EXPECT_NEAR(shot.vspeed, -speed * std::sin(rad) - rise, 1e-9);
    // Taking the speed off once undoes exactly one move, so this holds only when the caller has
    // run a single step since the throw.
    EXPECT_NEAR(shot.x - shot.hspeed, kX, 1e-9);
    EXPECT_NEAR(shot.y - shot.vspeed, kGround + dy, 1e-9);
}

// The room places only a PLAYERDUMMY; the code in pone decides which fighter stands there once the
// game has started, so pone is set before start. The lookup by PLAYERDUMMY also finds its
// children, and the type check then tells which one was made.
TEST(SecondTemplateFamily, EachCodeMakesItsMemberInTheTemplatesCreationState) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.code);
        test::GameHarness h;
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 500, 400);
        h.flow_rooms();
        h.g().pone = m.code;
        // These four start at 0, so the 1, 1, 6 and 1 expected below have to be written during the
        // start.
        h.g().okshoot = 0;
        h.g().oksuper = 0;
        h.g().superpow = 0;
        h.g().hurtme = 0;
        h.start();
        EXPECT_EQ(h.first_self(T::PLAYERDUMMY).type(), m.type);
        EXPECT_EQ(h.g().okshoot, 1);
        EXPECT_EQ(h.g().oksuper, 1);
        EXPECT_EQ(h.g().superpow, 6);
        EXPECT_EQ(h.g().hurtme, 1);
    }
}

// Runs 14 fighters through two schemes, two facings and two modes, 112 scenes in all. SENORELOTE
// and its alternate have no row, because a row describes a single shot and expect_shot insists on
// exactly one.
TEST(SecondTemplateFamily, EachMemberThrowsItsShotAndTheUltraShotFromBothSchemes) {
    struct Case {
        TypeId fighter;
        TypeId right, left;
        double dy, speed;
        double rise = 0;
    };
    // A row reads as fighter, shot to the right, shot to the left, height offset and speed.
    // HHUNTER, for example, throws from 14 above its own y at 30; facing left, that is dir 180 and
    // an hspeed of -30.
    const Case cases[] = {
        {T::GATEKEEPER, T::WEAPONtelekinises, T::WEAPONtelekinises, -25, 14},
        {T::GATEKEEPERALT, T::WEAPONtelekinises, T::WEAPONtelekinises, -25, 14},
        {T::DRAGONSLAYER, T::WEAPONfireR, T::WEAPONfireL, -25, 14},
        {T::DRAGONSLAYERALT, T::WEAPONfireR, T::WEAPONfireL, -25, 14},
        {T::HHUNTER, T::WEAPONknifeR, T::WEAPONknifeL, -14, 30},
        {T::HHUNTERALT, T::WEAPONknifeR, T::WEAPONknifeL, -14, 30},
        {T::WATERANGEL, T::WEAPONwatersphereR, T::WEAPONwatersphereL, -25, 12},
        {T::WATERANGELALT, T::WEAPONwatersphereR, T::WEAPONwatersphereL, -25, 12},
        // The scythes pull themselves up at 0.8 from their first update.
        {T::EMERALDKING, T::WEAPONreaperR, T::WEAPONreaperL, -25, 30, 0.8},
        {T::EMERALDKINGALT, T::WEAPONreaperR, T::WEAPONreaperL, -25, 30, 0.8},
        {T::DONVINCHI, T::WEAPONpizzathrow, T::WEAPONpizzathrow, -35, 30},
        {T::DONVINCHIALT, T::WEAPONpizzathrow, T::WEAPONpizzathrow, -35, 30},
        {T::CRONIN, T::WEAPONphoenixstarbirdR, T::WEAPONphoenixstarbirdL, -25, 30},
        {T::CRONINALT, T::WEAPONphoenixstarbirdR, T::WEAPONphoenixstarbirdL, -25, 30},
    };
    for (const Case& c : cases)
        for (const bool joystick : {false, true})
            for (const double facing : {1.0, -1.0})
                for (const bool ultra : {false, true}) {
                    SCOPED_TRACE(testing::Message() << c.fighter << " joystick " << joystick
                                                    << " facing " << facing << " ultra " << ultra);
                    // A new stage for each combination keeps one throw's cool-down and shots out
                    // of the next scene.
                    Stage s(c.fighter, joystick);
                    s.h.g().direc = facing;
                    s.h.g().iamultra = ultra ? 1 : 0;
                    s.shoot(joystick);
                    s.h.step();
                    const double dir = facing > 0 ? 0 : 180;
                    // The ultra shot ignores the row's offset and speed: it is the same for each
                    // fighter, 25 up and at 30, and only its direction follows the facing.
                    if (ultra)
                        expect_shot(s.h, T::WEAPONULTRA, -25, 30, dir);
                    else
                        expect_shot(s.h, facing > 0 ? c.right : c.left, c.dy, c.speed, dir, c.rise);
                    // Only the one shot: no shot of the other side, nor the
                    // fighter's own in ultra mode.
                    const int own =
                        s.h.count(c.right) + (c.right != c.left ? s.h.count(c.left) : 0);
                    // A type that serves both sides is counted once in `own`. Counted twice, the
                    // gatekeeper's single shot would come out as 2.
                    EXPECT_EQ(own, ultra ? 0 : 1);
                    EXPECT_EQ(s.h.g().okshoot, 0);
                    // The timer still reads its full 20 at the end of the step that threw, in
                    // ultra mode too.
                    EXPECT_EQ(s.me().timer(1), 20);
                }
}

// A facing of 0 matches no throw direction, yet the input is still spent: okshoot drops and timer
// 1 starts as if something had flown.
TEST(SecondTemplateFamily, WithoutAFacingNothingFliesYetTheCoolDownRunsAndAHeldInputThrowsEvery20) {
    const TypeId shots[] = {T::WEAPONtelekinises,     T::WEAPONfireR,
                            T::WEAPONfireL,           T::WEAPONknifeR,
                            T::WEAPONknifeL,          T::WEAPONknifeUP,
                            T::WEAPONknifeDW,         T::WEAPONwatersphereR,
                            T::WEAPONwatersphereL,    T::WEAPONreaperR,
                            T::WEAPONreaperL,         T::WEAPONpopcorn,
                            T::WEAPONpizzathrow,      T::WEAPONphoenixstarbirdR,
                            T::WEAPONphoenixstarbirdL};
    // Each member is checked against the whole list of shots, not just its own, so a stray shot of
    // another fighter would show up too.
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.type);
        Stage s(m.type);
        s.h.g().direc = 0;
        s.shoot(false);
        s.h.step();
        for (const TypeId t : shots) EXPECT_EQ(s.h.count(t), 0);
        EXPECT_EQ(s.h.g().okshoot, 0);
        EXPECT_EQ(s.me().timer(1), 20);

        // Facing right with the input held on: a new shot in frames 21, 41, 61.
        s.h.g().direc = 1;
        // A shot can stay alive over many frames. Remembering its id makes it count only in the
        // frame where it first appears.
        std::set<eng::InstanceId> seen;
        std::vector<int> frames;
        // The step above was frame 1, so counting goes on from 2. The cool-down begun there lasts
        // 20 frames, which puts the first throw at 21; stopping at 65 takes in the third at 61 and
        // ends before a fourth at 81.
        for (int frame = 2; frame <= 65; ++frame) {
            s.h.step();
            for (const TypeId t : shots)
                for (Instance* i : s.h.world.instances_of(t))
                    if (seen.insert(i->id).second) frames.push_back(frame);
        }
        // Each throw makes its count of shots at once (the popcorn's seven).
        std::vector<int> want;
        // Each frame is entered as often as the throw has shots: a count of 1 gives 21, 41, 61,
        // while a count of 7 gives seven entries for each of those frames, 21 in all.
        for (const int frame : {21, 41, 61})
            want.insert(want.end(), static_cast<size_t>(game::throw_of(m.type)->count), frame);
        EXPECT_EQ(frames, want);
    }
}

// Puts a fighter into one pose, runs one step and compares the sprite it ends with. The two sprite
// columns allow the schemes to differ, though they agree in each row here.
TEST(SecondTemplateFamily, SpritesFollowTheTemplatesRules) {
    enum Pose { Stand, Walk, Jump, Shoot, Climb };
    struct Case {
        TypeId fighter;
        Pose pose;
        bool right;
        SpriteId key, joy;  // what each scheme shows
    };
    const Case cases[] = {
        {T::GATEKEEPER, Stand, true, Spr::keeperR, Spr::keeperR},
        {T::GATEKEEPER, Jump, true, Spr::keeperR, Spr::keeperR},
        {T::GATEKEEPER, Shoot, false, Spr::keeperL, Spr::keeperL},
        {T::GATEKEEPER, Walk, false, Spr::keeperLwalk, Spr::keeperLwalk},
        {T::GATEKEEPER, Climb, true, Spr::keeperclimb, Spr::keeperclimb},
        {T::GATEKEEPERALT, Jump, false, Spr::keeperAltL, Spr::keeperAltL},
        {T::DRAGONSLAYER, Stand, true, Spr::dslayerR, Spr::dslayerR},
        {T::DRAGONSLAYER, Stand, false, Spr::dslayerL, Spr::dslayerL},
        {T::DRAGONSLAYER, Walk, true, Spr::dslayerwalkR, Spr::dslayerwalkR},
        {T::DRAGONSLAYER, Walk, false, Spr::dslayerwalkL, Spr::dslayerwalkL},
        {T::DRAGONSLAYER, Jump, true, Spr::dslayerflipR, Spr::dslayerflipR},
        {T::DRAGONSLAYER, Jump, false, Spr::dslayerflipL, Spr::dslayerflipL},
        {T::DRAGONSLAYER, Shoot, true, Spr::dslayershootR, Spr::dslayershootR},
        {T::DRAGONSLAYER, Shoot, false, Spr::dslayershootL, Spr::dslayershootL},
        {T::DRAGONSLAYER, Climb, true, Spr::kzclimb, Spr::kzclimb},
        {T::DRAGONSLAYERALT, Jump, true, Spr::dslayeraltflipR, Spr::dslayeraltflipR},
        {T::DRAGONSLAYERALT, Climb, true, Spr::kzaltclimb, Spr::kzaltclimb},
        {T::HHUNTERALT, Jump, true, Spr::headhunterAltR, Spr::headhunterAltR},
        {T::WATERANGEL, Jump, true, Spr::wangelR, Spr::wangelR},
        {T::WATERANGELALT, Walk, true, Spr::wangelAltWalkR, Spr::wangelAltWalkR},
        {T::EMERALDKING, Walk, false, Spr::emeraldLwalk, Spr::emeraldLwalk},
        {T::EMERALDKING, Jump, true, Spr::emeraldR, Spr::emeraldR},
        {T::EMERALDKINGALT, Shoot, false, Spr::emeraldLAlt, Spr::emeraldLAlt},
        {T::EMERALDKINGALT, Climb, true, Spr::emeraldclimbalt, Spr::emeraldclimbalt},
        {T::SENORELOTE, Walk, true, Spr::eloteR, Spr::eloteR},
        {T::SENORELOTE, Jump, false, Spr::elotejumpL, Spr::elotejumpL},
        {T::SENORELOTEALT, Jump, true, Spr::elotejumpRAlt, Spr::elotejumpRAlt},
        {T::SENORELOTEALT, Climb, true, Spr::eloteclimbAlt, Spr::eloteclimbAlt},
        {T::DONVINCHI, Stand, false, Spr::donvinchiL, Spr::donvinchiL},
        {T::DONVINCHI, Shoot, true, Spr::donvinchiR, Spr::donvinchiR},
        {T::DONVINCHIALT, Walk, false, Spr::donvinchiwalkLAlt, Spr::donvinchiwalkLAlt},
        {T::DONVINCHIALT, Climb, true, Spr::donvinchiAltclimb, Spr::donvinchiAltclimb},
        {T::CRONIN, Jump, true, Spr::croninflyR, Spr::croninflyR},
        {T::CRONIN, Walk, true, Spr::croninR, Spr::croninR},
        {T::CRONIN, Climb, true, Spr::croninclimb, Spr::croninclimb},
        {T::CRONINALT, Jump, true, Spr::croninAltR, Spr::croninAltR},
        {T::CRONINALT, Stand, false, Spr::croninAltL, Spr::croninAltL},
    };
    for (const Case& c : cases)
        for (const bool joystick : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.fighter << " pose " << c.pose << " right "
                                            << c.right << " joystick " << joystick);
            Stage s(c.fighter, joystick);
            GameState& g = s.h.g();
            Self f = s.me();
            // A sprite that no row expects, so a pose whose update leaves the sprite alone cannot
            // pass by chance.
            f.set_sprite(Spr::mercilessRAlt);
            const int side = c.right ? stick::Right : stick::Left;
            const int side_key = c.right ? kD : kA;
            g.direc = c.right ? 1 : -1;
            // Cooling down: no new shot, only the pose; the keys' stand
            // sprite shows only then.
            g.okshoot = c.pose == Climb ? 1 : 0;
            switch (c.pose) {
                case Stand:
                    if (joystick) s.h.stick(stick::Neutral);
                    break;
                case Walk:
                case Jump:
                    // Jump shares Walk's held side input and differs only in being off the ground:
                    // y is raised to 200, and the jump flags say that a jump is under way.
                    if (c.pose == Jump) {
                        f.y = 200;
                        g.jump = 1;
                        g.jumpok = 0;
                    }
                    if (joystick)
                        s.h.stick(side);
                    else
                        s.h.hold_key(side_key);
                    break;
                case Shoot:
                    // The stick is set to rest first, so the pose comes from the shot input and
                    // the facing, not from a held side.
                    if (joystick) s.h.stick(stick::Neutral);
                    s.shoot(joystick);
                    break;
                case Climb:
                    // Unlike hang(), this leaves hanged alone: the held up input has to take hold
                    // of the column within the one step.
                    s.h.make_sized(T::CLIMBABLE, kX - 16, 200, 32, 200);
                    if (joystick)
                        s.h.stick(stick::Up);
                    else
                        s.h.hold_key(kW);
                    break;
            }
            s.h.step();
            EXPECT_EQ(s.me().sprite(), joystick ? c.joy : c.key);
        }
}

// Hanging with the stick at rest, the dragon slayer's frame starts over in
// every update; the alternate's runs on, also in the stand sprite that the
// facing step puts over the climb sprite. On the keys both run on alike.
TEST(SecondTemplateFamily, TheAlternateDragonSlayersClimbingFrameRunsOnWithTheStickAtRest) {
    // `runs_on` tells whether the picture frame advances over the four steps, and `shown` is the
    // sprite a stick row ends with.
    struct Case {
        TypeId fighter;
        bool joystick;
        double direc;
        SpriteId shown;
        bool runs_on;
    };
    const Case cases[] = {
        {T::DRAGONSLAYER, true, 1, Spr::dslayerR, false},
        {T::DRAGONSLAYERALT, true, 1, Spr::dslayerRalt, true},
        {T::DRAGONSLAYER, true, 0, Spr::kzclimb, false},
        {T::DRAGONSLAYERALT, true, 0, Spr::kzaltclimb, true},
        {T::DRAGONSLAYER, false, 0, Spr::kzclimb, true},
        {T::DRAGONSLAYERALT, false, 0, Spr::kzaltclimb, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fighter << " joystick " << c.joystick << " direc " << c.direc);
        Stage s(c.fighter, c.joystick);
        s.hang();
        s.me().y = 300;  // on the column, off the ground
        // Stick rows start in a stand sprite, so where the climb sprite is expected it has to be
        // put on by the update.
        s.me().set_sprite(c.joystick ? Spr::dslayerR : Spr::kzclimb);
        s.h.g().direc = c.direc;
        if (c.joystick) s.h.stick(stick::Neutral);
        // Collects the distinct frames seen. A frame reset in each update yields the same value
        // four times, so a set of one; an animation left running yields more.
        std::set<double> frames;
        for (int i = 0; i < 4; ++i) {
            s.h.step();
            frames.insert(s.me().image_index.get());
        }
        // With no key held nothing replaces the sprite given above, so keyboard rows expect
        // kzclimb for both fighters and `shown` counts only for the stick.
        EXPECT_EQ(s.me().sprite(), c.joystick ? c.shown : Spr::kzclimb);
        EXPECT_EQ(frames.size() > 1, c.runs_on);
        EXPECT_EQ(s.h.g().hanged, 1);
    }
}

// The diagonals count as sides: UpLeft gives -1, not 2. Hanging on a column makes no difference to
// the stick, unlike to the keys W and S.
TEST(HeadHunter, TheStickAimsStraightUpAndDownAndEverythingElseTurnsOrKeeps) {
    struct Case {
        int code;
        double direc;  // 9: as before
    };
    const Case cases[] = {
        {stick::Up, 2},    {stick::Down, -2},     {stick::UpLeft, -1},
        {stick::Left, -1}, {stick::DownLeft, -1}, {stick::UpRight, 1},
        {stick::Right, 1}, {stick::DownRight, 1}, {stick::Neutral, 9},
    };
    for (const TypeId t : {T::HHUNTER, T::HHUNTERALT})
        for (const bool hanging : {false, true})
            for (const Case& c : cases)
                for (const double before : {2.0, -1.0}) {
                    SCOPED_TRACE(testing::Message() << t << " hanging " << hanging << " stick "
                                                    << c.code << " before " << before);
                    Stage s(t, true);
                    if (hanging) s.hang();
                    s.h.g().direc = before;
                    s.h.stick(c.code);
                    s.h.step();
                    EXPECT_EQ(s.h.g().direc, c.direc == 9 ? before : c.direc);
                }
}

// With several keys held the later rule wins: S over W gives -2, either side key over W gives its
// side, and A over D gives -1. Off the column W and S leave the facing as it was.
TEST(HeadHunter, WAndSAimOnlyWhileClimbingAndASideKeyHasTheLastWord) {
    struct Case {
        bool hanging;
        std::vector<int> keys;
        double direc;
    };
    const Case cases[] = {
        {true, {kW}, 2},      {true, {kS}, -2},    {true, {kW, kS}, -2},
        {true, {kW, kA}, -1}, {true, {kW, kD}, 1}, {true, {kA, kD}, -1},
        {false, {kW}, -1},    {false, {kS}, -1},   {false, {kW, kS}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hanging " << c.hanging << " keys " << c.keys.size()
                                        << " want " << c.direc);
        Stage s(T::HHUNTER);
        if (c.hanging) s.hang();
        // The starting value is what the three rows without a column must still show after the
        // step.
        s.h.g().direc = -1;
        for (const int k : c.keys) s.h.hold_key(k);
        s.h.step();
        EXPECT_EQ(s.h.g().direc, c.direc);
    }
}

// The aim is written straight into direc, and since no aiming input is held it is still there when
// the shot is made. That lets the up and down knives be thrown from the ground.
TEST(HeadHunter, EachAimThrowsItsKnifeAndAnAimUpOrDownInUltraModeThrowsNothing) {
    struct Case {
        double direc;
        TypeId knife;
        double dir;
    };
    const Case cases[] = {{1, T::WEAPONknifeR, 0},
                          {-1, T::WEAPONknifeL, 180},
                          {2, T::WEAPONknifeUP, 90},
                          {-2, T::WEAPONknifeDW, 270}};
    const TypeId knives[] = {T::WEAPONknifeR, T::WEAPONknifeL, T::WEAPONknifeUP, T::WEAPONknifeDW};
    for (const bool joystick : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "joystick " << joystick << " direc " << c.direc);
            Stage s(T::HHUNTERALT, joystick);
            s.h.g().direc = c.direc;
            s.shoot(joystick);
            s.h.step();
            expect_shot(s.h, c.knife, -14, 30, c.dir);
            int all = 0;
            // expect_shot looks at one type only; the sum over all four knives rules out a second
            // knife flying another way.
            for (const TypeId k : knives) all += s.h.count(k);
            EXPECT_EQ(all, 1);
        }
    for (const double aim : {2.0, -2.0}) {
        SCOPED_TRACE(aim);
        Stage s(T::HHUNTER);
        s.h.g().direc = aim;
        s.h.g().iamultra = 1;
        s.shoot(false);
        s.h.step();
        // The throw is used up although nothing flies, so an aim up or down in ultra mode costs
        // the full cool-down.
        EXPECT_EQ(s.h.g().okshoot, 0);
        EXPECT_EQ(s.me().timer(1), 20);
        // Held through the cool-down, nothing at all flies.
        for (int i = 0; i < 20; ++i) {
            // Twenty more steps cover frames 2 to 21, and so include the frame in which the held
            // input throws again.
            s.h.step();
            EXPECT_EQ(s.h.count(T::WEAPONULTRA), 0);
            for (const TypeId k : knives) EXPECT_EQ(s.h.count(k), 0);
        }
    }
}

// The shot input runs before the main update, so the first throw with the
// stick up still flies the way the last frame's aim pointed.
TEST(HeadHunter, TheFirstThrowAfterTheStickReachesUpFliesTheOldWay) {
    Stage s(T::HHUNTER, true);
    s.h.stick(stick::Up);
    s.shoot(true);
    s.h.step();
    // The fighter starts out facing right, which is the aim this first knife takes; direc turns to
    // 2 later in the same step.
    EXPECT_EQ(s.h.count(T::WEAPONknifeR), 1);
    EXPECT_EQ(s.h.count(T::WEAPONknifeUP), 0);
    EXPECT_EQ(s.h.g().direc, 2);
    // The stick and the shot input stay held, so the cool-down ends in frame 21 and the second
    // knife takes the new aim.
    s.h.step(20);
    EXPECT_EQ(s.h.count(T::WEAPONknifeUP), 1);
}

// The walk sprite stays from a right walk to the stick straight up; in
// keyboard play the climb sprite stays on the floor after the climbable is
// left with an aim up, until A or D, and the aim carries into the next room.
TEST(HeadHunter, TheAimKeepsTheLastSpriteAndOutlastsTheClimbableAndTheRoom) {
    {
        Stage s(T::HHUNTER, true);
        s.h.stick(stick::Right);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), Spr::headhunterWalkR);
        s.h.stick(stick::Up);
        // Several steps, so that a sprite change coming a frame or two late would be noticed as
        // well.
        s.h.step(3);
        EXPECT_EQ(s.me().sprite(), Spr::headhunterWalkR);
        EXPECT_EQ(s.h.g().direc, 2);
    }

    // Two rooms are needed here, each placing its own PLAYERDUMMY, so the scene is built by hand.
    // Code 20 makes HHUNTER in both, and keyjoy 0 selects keyboard play.
    test::GameHarness h;
    eng::RoomDef& r = h.stage("FIRST");
    h.place(r, T::PLAYERDUMMY, kX, kGround);
    eng::RoomDef& next = h.stage("NEXT");
    h.place(next, T::PLAYERDUMMY, kX, kGround);
    h.flow_rooms();
    h.g().pone = 20;
    h.g().keyjoy = 0;
    h.start();
    h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 40);
    Instance* column = h.make_sized(T::CLIMBABLE, kX - 16, 100, 32, 300);
    Self f = h.first_self(T::HHUNTER);
    // Puts the fighter beside no edge of the column, which spans y 100 to 400, so W both takes
    // hold and aims up in the same step.
    f.y = 300;
    h.g().direc = 1;
    h.hold_key(kW);
    h.step();
    EXPECT_EQ(h.g().hanged, 1);
    EXPECT_EQ(h.g().direc, 2);
    EXPECT_EQ(f.sprite(), Spr::headhunterClimb);
    // From here no key is held, so neither the aim nor the climb sprite is given a reason to
    // change.
    h.release_keys();
    // Off the column and down onto the floor, no key held.
    h.self(column).destroy();
    h.g().hanged = 0;
    // Starts the fall 20 above the floor; ten steps are enough to land, which the exact y and
    // jumpok confirm before the sprite is looked at.
    f.y = kGround - 20;
    h.step(10);
    EXPECT_EQ(f.y, kGround);
    EXPECT_EQ(h.g().jumpok, 1);
    EXPECT_EQ(f.sprite(), Spr::headhunterClimb);
    h.hold_key(kK);
    h.step();
    h.release_keys();
    // The upward knife flies from the floor, where W itself could not have set that aim.
    EXPECT_EQ(h.count(T::WEAPONknifeUP), 1);

    h.world.request_room("NEXT");
    h.step();
    // Fatal, because the checks after it would mean nothing if the room had not changed.
    ASSERT_EQ(h.world.room().name, "NEXT");
    // The facing is kept in the game state and not in the fighter, so the fighter of the new room
    // takes over the aim of 2.
    EXPECT_EQ(h.g().direc, 2);
    h.step(20);
    h.hold_key(kK);
    h.step();
    EXPECT_EQ(h.count(T::WEAPONknifeUP), 1);
    h.release_keys();
    h.hold_key(kD);
    h.step();
    EXPECT_EQ(h.g().direc, 1);
    // Looked up afresh, since `f` was taken from the first room and NEXT places a fighter of its
    // own.
    EXPECT_EQ(h.first_self(T::HHUNTER).sprite(), Spr::headhunterWalkR);
}

// Harm that looks at the facing passes an aim up or down (and no facing) by;
// a stomp and an enemy shot do not look.
TEST(HeadHunter, AnAimUpOrDownPassesFacingTestedHarmButNotStompsOrShots) {
    // Numbers for three types that exist only in this test. Each is a bare child of one enemy
    // parent, so the touch is handled by what the parent and the fighter define.
    constexpr TypeId kSmall = 90021, kBig = 90022, kSoft = 90023;
    enum Harm { Hazard, SmallSide, BigSide, SoftSide, Walker, Skull, SmallStomp, EnemyShot };
    const Harm harms[] = {Hazard, SmallSide, BigSide,    SoftSide,
                          Walker, Skull,     SmallStomp, EnemyShot};
    for (const Harm harm : harms)
        for (const double direc : {2.0, -2.0, 0.0, 1.0}) {
            // Eight harms by four facings give 32 scenes, each in its own game, so health or a
            // spent hurtme never carries over.
            SCOPED_TRACE(testing::Message() << "harm " << harm << " direc " << direc);
            test::GameHarness h;
            const std::pair<TypeId, TypeId> kinds[] = {
                {kSmall, T::ENEMYDUMMYSM}, {kBig, T::ENEMYDUMMYLG}, {kSoft, T::ENEMYDUMMYSOFT}};
            for (const auto& [type, parent] : kinds) {
                h.world.types().declare(type, "TESTENEMY" + std::to_string(type));
                h.world.types().define(type).parent(parent).sprite(Spr::boneyR);
            }
            h.start();
            h.world.set_health(100);
            h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 40);
            Self f = h.self(h.make(T::HHUNTER, kX, kGround));
            h.g().keyjoy = 0;
            h.g().hurtme = 1;
            h.g().direc = direc;
            // A baseline taken before the step, so that the soft enemy's case counts only a cry
            // started by the touch.
            const int yelps = h.starts_of(Snd::HEEYAH);
            Instance* foe = nullptr;
            switch (harm) {
                case Hazard:
                    h.make_sized(T::HAZARDDUMMY, kX - 8, kGround - 40, 16, 16);
                    break;
                case SmallSide:
                case SmallStomp:
                    foe = h.make(kSmall, kX, kGround);
                    break;
                case BigSide:
                    foe = h.make(kBig, kX, kGround);
                    break;
                case SoftSide:
                    foe = h.make(kSoft, kX, kGround);
                    break;
                case Walker:
                    foe = h.make(h.still(T::SLAVEMONSTER), kX, kGround);
                    break;
                case Skull:
                    foe = h.make(T::BLSKULLS, kX, kGround - 30);
                    break;
                case EnemyShot:
                    h.make(h.still(T::DEMONIOSHOT), kX, kGround - 30);
                    break;
            }
            // The same enemy serves for the side touch and the stomp; what makes it a stomp is the
            // fighter being 13 higher and falling at 3.
            if (harm == SmallStomp) {
                f.y = kGround - 13;
                f.vspeed = 3;
            }
            // Kept by id because the step may remove the enemy, after which the pointer could not
            // be used. Harms without an enemy leave a default id that is not looked up.
            const eng::InstanceId foe_id = foe ? foe->id : eng::InstanceId{};
            h.step();
            const bool sideways = direc == 1 || direc == -1;
            switch (harm) {
                case SmallStomp:
                    // A stomped enemy may be gone or merely marked dead; both pass, and the result
                    // is the same for each facing.
                    if (const Instance* i = h.world.find(foe_id)) {
                        EXPECT_FALSE(i->alive);
                    }
                    break;
                case EnemyShot:
                    // Health has to fall for all four facings, 0 included, since the shot does not
                    // ask which way the fighter looks.
                    EXPECT_LT(h.world.health(), 100);
                    break;
                case SoftSide:
                    // The soft enemy is judged by its sound alone: a new cry for facing 1, none
                    // for 2, -2 or 0.
                    EXPECT_EQ(h.starts_of(Snd::HEEYAH) > yelps, sideways);
                    break;
                default:
                    // hurtme was set to 1 above and drops to 0 when harm lands, so a 1 left
                    // standing means the touch passed by.
                    EXPECT_EQ(h.g().hurtme, sideways ? 0 : 1);
                    // Harm shows in different ways, so either a hurt object or lost health counts;
                    // with an aim up, down or none, neither may appear.
                    EXPECT_EQ(h.count(T::HURTBIG) + h.count(T::HURTS) > 0 || h.world.health() < 100,
                              sideways);
                    break;
            }
        }
}

}  // namespace
