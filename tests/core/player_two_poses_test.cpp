// Player two's poses: the standard rules by stick, button 2, the jump flags
// and the facing; UREKTWO's four buttons, shocker and bolt with its own pose
// table; MEGALUSTWO's axe, picked up and shown.
#include <gtest/gtest.h>

#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_two/body.h"
#include "engine/input.h"
#include "support/two_stage.h"

namespace {

using eng::Self;
using eng::SpriteId;
namespace stick = eng::stick;

constexpr SpriteId kBefore = Spr::playerdummy;  // a sprite no rule shows

class TwoPoses : public test::TwoStage {
   protected:
    // One frame with the stick, button 2 and the flags as given, from a
    // known sprite; the sprite and facing it ends with.
    struct Pose {
        SpriteId sprite;
        double directwo;
    };
    Pose frame(Self& p, int code, bool shot, double standing, double jumping, double facing) {
        stick2(code);
        button2(game::kTwoShot, shot);
        h.g().jumpoktwo = standing;
        h.g().jumptwo = jumping;
        h.g().directwo = facing;
        p.set_sprite(kBefore);
        p.x = kX;
        p.y = kY;
        h.step();
        return {p.sprite(), h.g().directwo};
    }
    // Every held button of joystick 2 released.
    void release_all() {
        for (int b = 1; b <= 8; ++b) button2(b, false);
    }
};

TEST_F(TwoPoses, TheStandardRulesByStickButtonFlagsAndFacing) {
    struct Case {
        eng::TypeId fighter;
        int stick;
        bool shot;
        double standing, jumping, facing;
        Pose want;
    };
    const Case cases[] = {
        // Sideways: turns, walks standing, flips in a jump; DYNAMOTWO flips
        // in its stand pose, TESHINTWO walks in the other costume's stand.
        {T::DYNAMOTWO, stick::Right, false, 1, 0, -1, {Spr::dynamoRwalk, 1}},
        {T::DYNAMOTWO, stick::DownLeft, true, 1, 0, 1, {Spr::dynamoLwalk, -1}},
        {T::DYNAMOTWO, stick::UpRight, false, 0, 1, -1, {Spr::dynamoR, 1}},
        {T::CHARLIETWO, stick::Left, false, 0, 1, 1, {Spr::charlieflipL, -1}},
        {T::TESHINTWO, stick::DownRight, false, 1, 0, 1, {Spr::teshinAltR, 1}},
        // Neither standing nor jumping: turned, the sprite left.
        {T::DYNAMOTWO, stick::Right, false, 0, 0, -1, {kBefore, 1}},
        // Centred: shoot with button 2, else stand, on the ground or not.
        {T::DYNAMOTWO, stick::Neutral, true, 1, 0, -1, {Spr::dynamoshootL, -1}},
        {T::DYNAMOTWO, stick::Neutral, true, 0, 1, 1, {Spr::dynamoshootR, 1}},
        {T::DYNAMOTWO, stick::Neutral, false, 0, 1, 1, {Spr::dynamoR, 1}},
        {T::GATEKEEPERTWO, stick::Neutral, true, 1, 0, 1, {Spr::keeperR, 1}},
        // Straight up or down, and no facing with the stick centred: nothing.
        {T::DYNAMOTWO, stick::Up, false, 1, 0, 1, {kBefore, 1}},
        {T::DYNAMOTWO, stick::Down, true, 1, 0, -1, {kBefore, -1}},
        {T::DYNAMOTWO, stick::Neutral, false, 1, 0, 0, {kBefore, 0}},
        {T::DYNAMOTWO, stick::Neutral, true, 1, 0, 0, {kBefore, 0}},
    };
    Self p = start(4);
    h.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << h.world.types().name(c.fighter) << " stick " << c.stick
                                        << " shot " << c.shot << " facing " << c.facing);
        p.change(c.fighter, false);
        const Pose got = frame(p, c.stick, c.shot, c.standing, c.jumping, c.facing);
        EXPECT_EQ(got.sprite, c.want.sprite);
        EXPECT_EQ(got.directwo, c.want.directwo);
    }
}

TEST_F(TwoPoses, TurnsAgainstAWallAndNothingWithoutInput) {
    Self p = start(4);
    h.make_sized(T::MAINFLOORSOLID, kX - 40, kY - 100, 24, 100);  // a wall on the left
    h.step();
    EXPECT_EQ(frame(p, stick::Left, false, 1, 0, 1).sprite, Spr::dynamoLwalk);
    EXPECT_EQ(p.x, kX);  // the wall stopped the step, not the turn
    EXPECT_EQ(h.g().directwo, -1);
    h.g().keyjoytwo = 0;
    const Pose off = frame(p, stick::Right, true, 1, 0, -1);
    EXPECT_EQ(off.sprite, kBefore);
    EXPECT_EQ(off.directwo, -1);
}

TEST_F(TwoPoses, ClimbSpriteStaysOnGrabAndAfterARelease) {
    Self p = start(4);
    h.make_sized(T::CLIMBABLE, kX - 16, kY - 200, 32, 200);
    h.step();
    // The grab's frame: the climb block's sprite, the pose rules skipped.
    EXPECT_EQ(frame(p, stick::Up, false, 1, 0, 1).sprite, Spr::dynamoclimb);
    EXPECT_EQ(h.g().hangedtwo, 1);
    // Let go off the climbable with the stick still up: the climb sprite stays.
    p.x = kX + 300;
    stick2(stick::Up);
    h.step();
    EXPECT_EQ(h.g().hangedtwo, 0);
    EXPECT_EQ(p.sprite(), Spr::dynamoclimb);
}

TEST_F(TwoPoses, FlipsInTheFirstFrameOfAJumpAndShootsInPoseWhileTheShotCools) {
    Self p = start(2);
    h.step();
    h.g().directwo = 1;
    stick2(stick::Right);
    button2(game::kTwoJump);
    h.step();
    EXPECT_EQ(p.sprite(), Spr::charlieflipR);
    release_all();
    stick2(stick::Neutral);
    h.step(40);
    button2(game::kTwoShot);
    std::set<eng::InstanceId> shots;
    for (int f = 0; f < 10; ++f) {
        h.step();
        EXPECT_EQ(p.sprite(), Spr::charlieshootR);
        for (const eng::Instance* s : h.world.instances_of(T::WEAPONbullet)) shots.insert(s->id);
    }
    EXPECT_EQ(shots.size(), 1u);
}

// --- UREKTWO ------------------------------------------------------------------

class UrekTwo : public TwoPoses {
   protected:
    int count_new(eng::TypeId t, std::set<eng::InstanceId>& seen) {
        const size_t before = seen.size();
        for (const eng::Instance* i : h.world.instances_of(t)) seen.insert(i->id);
        return static_cast<int>(seen.size() - before);
    }
};

TEST_F(UrekTwo, StrikesEveryTenFramesStandingOnlyAndSharesTheWaitWithTheBolt) {
    Self p = start(1);
    h.step();
    h.g().directwo = 1;
    button2(game::kTwoStrike);
    std::set<eng::InstanceId> hits, bolts;
    std::vector<int> strike_frames;
    for (int f = 0; f < 30; ++f) {
        h.step();
        if (count_new(T::WEAPONurekshockerR, hits)) strike_frames.push_back(f);
        EXPECT_EQ(p.sprite(), Spr::urekshockerR);
    }
    EXPECT_EQ(strike_frames, (std::vector<int>{0, 10, 20}));
    const Self hit = h.self(h.world.find(*hits.rbegin()));
    EXPECT_EQ(hit.x, p.x);
    EXPECT_EQ(hit.speed, 0);
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 0);  // button 3 never the super
    // The bolt waits out the strike's ten frames; the strike a bolt's twenty.
    release_all();
    h.step(20);
    button2(game::kTwoStrike);
    h.step();
    button2(game::kTwoStrike, false);
    button2(game::kTwoShot);
    int first_bolt = -1;
    for (int f = 1; f <= 12 && first_bolt < 0; ++f) {
        h.step();
        if (count_new(T::WEAPONthunderR, bolts)) first_bolt = f;
    }
    EXPECT_EQ(first_bolt, 10);
    button2(game::kTwoShot, false);
    button2(game::kTwoStrike);
    int next_strike = -1;
    for (int f = 1; f <= 22 && next_strike < 0; ++f) {
        h.step();
        if (count_new(T::WEAPONurekshockerR, hits)) next_strike = f;
    }
    EXPECT_EQ(next_strike, 20);
}

TEST_F(UrekTwo, NoStrikeInTheAirOrWithoutAFacingButTheWaitStarts) {
    Self p = start(1);
    h.step();
    h.g().directwo = 0;
    button2(game::kTwoStrike);
    h.step();
    EXPECT_EQ(h.count(T::WEAPONurekshockerR) + h.count(T::WEAPONurekshockerL), 0);
    EXPECT_EQ(h.g().okshoottwo, 0);
    release_all();
    h.step(12);
    EXPECT_EQ(h.g().okshoottwo, 1);
    h.g().directwo = -1;
    p.y = kY - 300;  // in the air
    h.g().jumpoktwo = 0;
    h.g().jumptwo = 1;
    button2(game::kTwoStrike);
    h.step();
    EXPECT_EQ(h.count(T::WEAPONurekshockerL), 0);
    EXPECT_EQ(h.g().okshoottwo, 1);
    EXPECT_EQ(p.sprite(), Spr::urekshockerL);  // the pose comes from the table alone
}

TEST_F(UrekTwo, PoseTableByButtonsStickAndFacingNeverTurns) {
    struct Case {
        std::vector<int> buttons;
        int stick;
        double facing;
        SpriteId want;
    };
    const Case cases[] = {
        {{}, stick::Neutral, 1, Spr::urekR},
        {{}, stick::UpLeft, -1, Spr::urekWalkL},
        {{game::kTwoJump}, stick::Neutral, -1, Spr::urekL},
        {{game::kTwoJump}, stick::DownRight, 1, Spr::urekWalkR},
        {{game::kTwoShot}, stick::Right, 1, Spr::urekshootR},
        {{game::kTwoShot}, stick::Neutral, -1, Spr::urekshootL},
        {{game::kTwoStrike}, stick::Left, -1, Spr::urekwalkshockerL},
        {{game::kTwoStrike}, stick::Neutral, 1, Spr::urekshockerR},
        // No rule: two buttons, button 4, up or down, against the facing, no facing.
        {{game::kTwoShot, game::kTwoStrike}, stick::Neutral, 1, kBefore},
        {{game::kTwoSuperFour}, stick::Neutral, 1, kBefore},
        {{}, stick::Up, 1, kBefore},
        {{}, stick::Down, -1, kBefore},
        {{}, stick::Left, 1, kBefore},
        {{}, stick::Neutral, 0, kBefore},
    };
    Self p = start(1);
    h.make_sized(T::MAINFLOORSOLID, kX - 40, kY - 100, 24, 100);  // walls on both sides
    h.make_sized(T::MAINFLOORSOLID, kX + 16, kY - 100, 24, 100);
    h.g().superpowtwo = 0;  // button 4 makes nothing here
    h.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.stick << " facing " << c.facing << " "
                                        << c.buttons.size() << " buttons");
        release_all();
        bool shot = false;
        for (int b : c.buttons) {
            button2(b);
            shot = shot || b == game::kTwoShot;
        }
        const Pose got = frame(p, c.stick, shot, 1, 0, c.facing);
        EXPECT_EQ(got.sprite, c.want);
        EXPECT_EQ(got.directwo, c.facing);  // the table and a blocked walk never turn
    }
}

TEST_F(UrekTwo, SuperOnButtonFourAndTheOtherCostumeOnTheStandardBody) {
    Self p = start(1);
    h.step();
    h.g().powertypetwo = 3;
    button2(game::kTwoStrike);
    h.step();
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 0);
    release_all();
    button2(game::kTwoSuperFour);
    h.step();
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 1);
    EXPECT_EQ(h.g().superpowtwo, 5);
    release_all();
    // UREKALTTWO: button 3 the super, its stand sprite as the jump pose.
    p.change(T::UREKALTTWO, false);
    h.step(45);
    button2(game::kTwoStrike);
    h.step();
    EXPECT_EQ(h.count(T::TWOPHONIXPOWERrapture), 2);
    release_all();
    EXPECT_EQ(frame(p, stick::Right, false, 0, 1, 1).sprite, Spr::urekAltR);
}

TEST(UrekBolt, FallsFromAboveThroughTheRoomAndGoesBelowIt) {
    test::GameHarness h;
    h.room("TESTSTAGE", 2000, 1000);
    h.start();
    Self bolt = h.self(h.make(T::WEAPONthunderR, 300, -200));
    bolt.set_motion(270, 60);
    const eng::InstanceId id = bolt.id();
    h.step(15);  // across the whole room and on below it
    ASSERT_NE(h.world.find(id), nullptr);
    EXPECT_TRUE(h.world.find(id)->alive);
    h.step(12);
    const eng::Instance* gone = h.world.find(id);
    EXPECT_TRUE(gone == nullptr || !gone->alive);
}

// --- MEGALUSTWO -----------------------------------------------------------------

class MegalusTwo : public TwoPoses {};

TEST_F(MegalusTwo, ShowsTheAxeOnlyOnceOneIsPickedUpAndForTheRestOfTheRun) {
    Self p = start(5);
    h.g().axecollecttwo = 0;
    h.step();
    EXPECT_EQ(frame(p, stick::Neutral, false, 1, 0, 1).sprite, Spr::megalusR);
    EXPECT_EQ(frame(p, stick::Neutral, true, 1, 0, -1).sprite, Spr::megalusL);
    EXPECT_EQ(frame(p, stick::Right, false, 0, 1, 1).sprite, Spr::megaluswalkR);
    // A landed axe of player one's kind is not taken.
    stick2(stick::Neutral);
    p.x = kX;
    const eng::InstanceId landed = h.make(T::AXEPROPR, kX, kY - 20)->id;
    h.step();
    EXPECT_TRUE(alive(landed));
    EXPECT_EQ(h.g().axecollecttwo, 0);
    // Two props in one frame: each one sounds and goes.
    const int sounds = h.starts_of(Snd::DISAPPEARSOUND);
    const eng::InstanceId a = h.make(T::AXEPROPTWOR, kX, kY - 20)->id;
    const eng::InstanceId b = h.make(T::AXEPROPTWOL, kX + 4, kY - 20)->id;
    h.step();
    EXPECT_FALSE(alive(a));
    EXPECT_FALSE(alive(b));
    EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND) - sounds, 2);
    EXPECT_EQ(h.g().axecollecttwo, 1);
    EXPECT_EQ(frame(p, stick::Neutral, false, 1, 0, 1).sprite, Spr::megalusaxeR);
    EXPECT_EQ(frame(p, stick::Left, false, 1, 0, 1).sprite, Spr::megalusaxewalkL);
    EXPECT_EQ(frame(p, stick::Left, false, 0, 1, 1).sprite, Spr::megalusaxewalkL);
    EXPECT_EQ(frame(p, stick::Neutral, true, 1, 0, 1).sprite, kBefore);  // button 2 at rest
    // A revive brings a new anchor, which keeps the axe.
    p.destroy();
    release_all();
    Self again = h.self(h.make(T::PLAYERDUMMYTWO, kX, kY));
    ASSERT_EQ(again.type(), T::MEGALUSTWO);
    EXPECT_EQ(frame(again, stick::Neutral, false, 1, 0, -1).sprite, Spr::megalusaxeL);
}

TEST_F(MegalusTwo, TheOtherCostumeTakesTheAxeAlikeAndThrowsKeepTheFlag) {
    Self p = start(21);
    h.g().axecollecttwo = 0;
    h.step();
    const eng::InstanceId a = h.make(T::AXEPROPTWOL, kX, kY - 20)->id;
    h.step();
    EXPECT_FALSE(alive(a));
    EXPECT_EQ(h.g().axecollecttwo, 1);
    h.g().directwo = 1;
    button2(game::kTwoShot);
    h.step(41);
    EXPECT_EQ(h.count(T::WEAPONaxeR) + h.count(T::AXEPROPR), 3);
    EXPECT_EQ(h.g().axecollecttwo, 1);
    EXPECT_EQ(p.type(), T::MEGALUSALTTWO);
}

}  // namespace
