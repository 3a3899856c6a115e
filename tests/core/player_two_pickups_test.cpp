// Player two's pickups into the shared counts, and the power box: its prize
// by the frame shown, for both players' prize tables.
#include <gtest/gtest.h>

#include <optional>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/power_box.h"
#include "support/two_stage.h"

namespace {

using eng::Self;

class TwoPickups : public test::TwoStage {
   protected:
    // A pickup made where player two stands, touched in the next step.
    eng::InstanceId touch(eng::TypeId type) {
        // The id is kept rather than the instance, because the pickup may be destroyed during the
        // step; the test can still ask afterwards whether it is alive.
        const eng::InstanceId id = h.make(type, kX, kY - 20)->id;
        h.step();
        return id;
    }
};

TEST_F(TwoPickups, SingleCoinsGiveAContinueOnlyLandingOnExactlyThreeHundred) {
    struct Case {
        eng::TypeId fighter;
        double coins_before, coins_after, continues;
        int sounds, selects;
    };
    // The standard body is silent; the four-button MERCILESSTWO plays a
    // select sound on every coin.
    const Case cases[] = {{T::CHARLIETWO, 299, 0, 1, 1, 0},
                          {T::CHARLIETWO, 300, 301, 0, 0, 0},
                          {T::CHARLIETWO, 10, 11, 0, 0, 0},
                          {T::MERCILESSTWO, 299, 0, 1, 1, 1},
                          {T::MERCILESSTWO, 300, 301, 0, 0, 1}};
    Self p = start(2);
    h.g().keyjoytwo = 0;  // pickups are taken whatever the input
    h.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << h.world.types().name(c.fighter) << " " << c.coins_before);
        // The body changes type in place, so p stays valid and one stage serves both fighters.
        p.change(c.fighter, false);
        h.g().coins = c.coins_before;
        h.g().unocontinue = 0;
        // Sound starts add up over the whole test, so each case compares with the number before
        // its own coin.
        const int sounds = h.starts_of(Snd::DISAPPEARSOUND);
        const int selects = h.starts_of(Snd::CPUSELECTDOWN);
        const eng::InstanceId coin = touch(T::COINONE);
        EXPECT_FALSE(alive(coin));
        EXPECT_EQ(h.g().coins, c.coins_after);
        EXPECT_EQ(h.g().unocontinue, c.continues);
        EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND) - sounds, c.sounds);
        EXPECT_EQ(h.starts_of(Snd::CPUSELECTDOWN) - selects, c.selects);
    }
}

TEST_F(TwoPickups, TokenOrbAndPotionFillTheSharedCountsWithoutInput) {
    start(2);
    h.g().keyjoytwo = 0;
    h.step();
    // Half way to a continue: the token must add one without spending or clearing these coins.
    h.g().coins = 150;
    h.world.set_health(30);
    h.world.set_lives(3);
    touch(T::CONTINUETOKEN);
    EXPECT_EQ(h.g().unocontinue, 1);
    EXPECT_EQ(h.g().coins, 150);
    EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND), 1);
    touch(T::HEALTHPOTION);
    EXPECT_EQ(h.world.health(), 100);
    EXPECT_EQ(h.starts_of(Snd::MAGICDOWN), 1);
    // Taken just before the orb, so life sounds started earlier in the test do not count.
    const int lifesounds = h.starts_of(Snd::LIFESOUND);
    touch(T::LIFEORB);
    EXPECT_EQ(h.world.lives(), 4);
    EXPECT_EQ(h.starts_of(Snd::LIFESOUND) - lifesounds, 1);
    // The three counts are added, so the sum is zero only if every pickup was used up.
    EXPECT_EQ(h.count(T::CONTINUETOKEN) + h.count(T::HEALTHPOTION) + h.count(T::LIFEORB), 0);
}

// What player two's touch of a box showing a frame gives.
struct Outcome {
    // The defaults equal the values set before each touch below, so a case names just what its
    // prize changes. Change one side and the other must follow.
    double powertypetwo = 0, lives = 3, health = 40, coins = 299, score = 0;
};

TEST_F(TwoPickups, TheBoxGivesThePrizeOfTheFrameItShows) {
    struct Case {
        double frame;
        Outcome want;
    };
    // Samples of each prize's frames, such as 21 and 23 for the same power. The last three match
    // no prize: 30 is past the final frame, 12.5 is a fraction and -1 is negative. Such a box is
    // still used up, with its sound and firework.
    const Case cases[] = {
        {0, {.powertypetwo = 2}},
        {4, {.lives = 4}},
        {7, {.health = 100}},
        {10, {.powertypetwo = 1}},
        {13, {.coins = 300}},
        {16, {.powertypetwo = 3}},
        {20, {.powertypetwo = 4}},
        {21, {.powertypetwo = 5}},
        {23, {.powertypetwo = 5}},
        {24, {.score = 100}},
        {28, {.score = 1000}},
        {30, {}},
        {12.5, {}},
        {-1, {}},
    };
    start(2);
    h.g().keyjoytwo = 0;
    h.step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        h.g().powertypetwo = 0;
        h.g().coins = 299;
        h.g().unocontinue = 0;
        h.world.set_lives(3);
        h.world.set_health(40);
        h.world.set_score(0);
        Self box = h.self(h.make(T::POWERBOX, kX, kY - 20));
        // The animation is stopped, or the step could move the box on to another frame before the
        // touch reads it.
        box.image_speed = 0;
        box.image_index = c.frame;
        // Emptied so that the single effect checked below must come from this box.
        h.world.effects().clear();
        const int booms = h.starts_of(Snd::EXPLOSIVES);
        h.step();
        EXPECT_FALSE(alive(box.id()));
        EXPECT_EQ(h.g().powertypetwo, c.want.powertypetwo);
        EXPECT_EQ(h.world.lives(), c.want.lives);
        EXPECT_EQ(h.world.health(), c.want.health);
        EXPECT_EQ(h.g().coins, c.want.coins);
        // Holds for frame 13 as well: its coin brings the count to 300 without the trade that a
        // single coin makes there.
        EXPECT_EQ(h.g().unocontinue, 0);
        EXPECT_EQ(h.world.score(), c.want.score);
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES) - booms, 1);
        ASSERT_EQ(h.world.effects().size(), 1u);
        const eng::Effect& e = h.world.effects().front();
        EXPECT_EQ(e.kind, eng::EffectKind::Firework);
        EXPECT_EQ(e.size, eng::EffectSize::Small);
        EXPECT_EQ(e.colour, game::kViolet);
    }
}

TEST_F(TwoPickups, ABoxCoinLandingOnThreeHundredGivesNoContinueNorDoesTheNextCoin) {
    start(9);  // DRAGONSLAYERTWO: the later fighters take the same pickups
    h.step();
    h.g().coins = 299;
    Self box = h.self(h.make(T::POWERBOX, kX, kY - 20));
    box.image_speed = 0;
    box.image_index = 13;  // one coin
    h.step();
    EXPECT_EQ(h.g().coins, 300);
    // The count is now 300, so this coin makes 301 and misses the exact mark. Getting to 300 by a
    // box therefore forfeits that continue.
    touch(T::COINONE);
    EXPECT_EQ(h.g().coins, 301);
    EXPECT_EQ(h.g().unocontinue, 0);
}

TEST_F(TwoPickups, OfTwoBoxesTheFirstDecidesWhicheverIsTouched) {
    start(2);
    h.step();
    // Made first and out of reach, so this is the box whose frame is read although the other one
    // is touched and destroyed.
    Self far = h.self(h.make(T::POWERBOX, kX + 400, kY - 20));
    Self near = h.self(h.make(T::POWERBOX, kX, kY - 20));
    for (Self* b : {&far, &near}) b->image_speed = 0;
    far.image_index = 27;  // score + 1000
    near.image_index = 0;  // thunder
    h.step();
    EXPECT_FALSE(alive(near.id()));
    EXPECT_TRUE(alive(far.id()));
    EXPECT_EQ(h.world.score(), 1000);
    // The touched box's own frame 0 would have set this to 2, as in the table above.
    EXPECT_EQ(h.g().powertypetwo, 0);
}

TEST(PowerBox, StaysABoxShowingItsThirtyFramesOneAFrame) {
    test::GameHarness h;
    h.start();
    Self box = h.self(h.make(T::POWERBOX, 100, 100));
    EXPECT_EQ(box.sprite(), Spr::powerbox);
    EXPECT_EQ(h.frames_of(Spr::powerbox), game::kBoxFrames);
    // After 30 steps the 30 frames have wrapped to 0, and the 31st shows frame 1.
    h.step(31);
    EXPECT_TRUE(h.world.find(box.id())->alive);
    EXPECT_EQ(h.world.find(box.id())->type, T::POWERBOX);
    EXPECT_DOUBLE_EQ(box.image_index, 1);
    // Player one's table is the same, with its own power global.
    h.g().powertype = 0;
    Self taker = h.self(h.make(T::PLAYERDUMMY, 100, 100));
    // The steps above needed the animation; now it is stopped so the frame set next is the one
    // taken.
    box.image_speed = 0;
    box.image_index = 16;
    // The member pointer chooses which global receives the power. Frame 16 gives 3 as it does for
    // player two, and powertypetwo stays at 0.
    game::take_item_box(taker, box, &GameState::powertype);
    EXPECT_EQ(h.g().powertype, 3);
    EXPECT_EQ(h.g().powertypetwo, 0);
    // No step follows the call, so the box may still be found but marked dead, or be gone already;
    // either counts as taken.
    const eng::Instance* gone = h.world.find(box.id());
    EXPECT_TRUE(gone == nullptr || !gone->alive);
}

}  // namespace
