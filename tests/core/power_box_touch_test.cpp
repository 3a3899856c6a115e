// Player one's touch of the power box: the prize of the frame the box
// shows, with player one's super power.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

// Each row builds a fresh game with known counters, lays a box held on one picture frame over the
// anchor, runs a single step and reads the counters back. A row lists the full set of values
// expected afterwards, so a prize that also moved a second counter would fail. The box's end, the
// sound and the firework are checked alike in each row, also where no counter changes.
constexpr int kViolet = 16711808;

TEST(PowerBox, PlayerOnesTouchGivesThePrizeOfTheBoxsFrame) {
    struct Case {
        double frame;
        double powertype, lives, health, coins, score;
    };
    // Before: powertype 0, lives 3, health 40, coins 299, score 0.
    const Case cases[] = {
        {0, 2, 3, 40, 299, 0},     {5, 0, 4, 40, 299, 0},  {7, 0, 3, 100, 299, 0},
        {11, 1, 3, 40, 299, 0},    {12, 0, 3, 40, 300, 0}, {17, 3, 3, 40, 299, 0},
        {20, 4, 3, 40, 299, 0},    {21, 5, 3, 40, 299, 0}, {24, 0, 3, 40, 299, 100},
        {29, 0, 3, 40, 299, 1000}, {30, 0, 3, 40, 299, 0}, {2.5, 0, 3, 40, 299, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame);
        test::GameHarness h;
        h.plain_players();
        h.start();
        h.world.set_lives(3);
        h.world.set_health(40);
        h.g().coins = 299;
        const Self one = h.self(h.make(T::PLAYERDUMMY, 300, 400));
        Self box = h.self(h.make(T::POWERBOX, 300, 380));
        // Taken before the step, because the box may already be gone from the world afterwards;
        // the check accepts a missing box as well as a dead one.
        const eng::InstanceId box_id = box.id();
        // Stops the animation, so the touch sees exactly the row's frame.
        box.image_speed = 0;
        box.image_index = c.frame;
        // Drops effects from the setup, so the size of 1 below counts the touch alone.
        h.world.effects().clear();
        h.step();
        const eng::Instance* left = h.world.find(box_id);
        EXPECT_TRUE(!left || !left->alive);
        EXPECT_EQ(h.g().powertype, c.powertype);
        EXPECT_EQ(h.g().powertypetwo, 0);
        EXPECT_EQ(h.world.lives(), c.lives);
        EXPECT_EQ(h.world.health(), c.health);
        EXPECT_EQ(h.g().coins, c.coins);
        EXPECT_EQ(h.g().unocontinue, 0);
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), 1);
        ASSERT_EQ(h.world.effects().size(), 1U);
        const eng::Effect& e = h.world.effects().front();
        EXPECT_EQ(e.kind, eng::EffectKind::Firework);
        EXPECT_EQ(e.colour, kViolet);
        EXPECT_EQ(e.x, one.x);
    }
}

}  // namespace
