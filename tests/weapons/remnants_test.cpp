// The coin maker turns each enemy it crosses into one coin and flies on; the
// vanishing remnant pays and stands out its animation; the walking corpse
// walks, turns, falls and bursts.
#include <gtest/gtest.h>

#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

constexpr int kLightYellow = 8454143, kDarkRed = 128;
constexpr TypeId kUnnamedFoe = 5100;  // a small enemy that no family names

int effects_of(test::GameHarness& h, eng::EffectKind kind, eng::EffectSize size, int colour) {
    int n = 0;
    for (const eng::Effect& e : h.world.effects())
        if (e.kind == kind && e.size == size && e.colour == colour && e.above) ++n;
    return n;
}

TEST(CoinMaker, EveryEnemyItCrossesBecomesOneCoinWhereTheShotWasAndItFliesOn) {
    test::GameHarness h;
    h.start();
    h.world.types().declare(kUnnamedFoe, "TESTUNNAMEDFOE");
    h.world.types().define(kUnnamedFoe).parent(T::ENEMYDUMMYSM).sprite(Spr::codelessfoe);
    // A soft, a small, a big and an unnamed enemy in a row; the big one made
    // before the shot, so that its own answer to the family comes first.
    std::vector<eng::InstanceId> foes;
    foes.push_back(test::foe_at(h, T::PARADISEBIRD, 150));
    foes.push_back(test::foe_at(h, T::SKINNED, 250));
    h.world.effects().clear();
    const int embers = h.starts_of(Snd::EMBERS);
    Self shot = h.self(h.make(T::WEAPONcoinmakerR, 50, test::kFoeY - 20));
    EXPECT_EQ(h.starts_of(Snd::EMBERS), embers + 1);
    foes.push_back(test::foe_at(h, T::GROSS, 350));
    foes.push_back(h.make(kUnnamedFoe, 450, test::kFoeY)->id);
    shot.set_motion(0, 10);
    const eng::InstanceId id = shot.id();
    std::vector<double> contact_x;
    for (int f = 0; f < 50; ++f) {
        const int coins = test::coins(h);
        h.world.effects().clear();
        h.step();
        ASSERT_TRUE(test::alive(h, id)) << f;
        EXPECT_EQ(effects_of(h, eng::EffectKind::Smoke, eng::EffectSize::Medium, kLightYellow), 1);
        if (test::coins(h) > coins) {
            EXPECT_EQ(test::coins(h), coins + 1);
            contact_x.push_back(shot.x);
        }
    }
    for (const eng::InstanceId foe : foes) EXPECT_FALSE(test::alive(h, foe));
    ASSERT_EQ(contact_x.size(), 4U);
    std::vector<double> coin_x;
    for (const TypeId c : {T::COINONE, T::COINTEN, T::COINFIFTY, T::COINHUNDRED, T::COINTWOHUNDRED})
        for (eng::Instance* i : h.world.instances_of(c)) coin_x.push_back(h.self(i).x);
    std::sort(coin_x.begin(), coin_x.end());
    EXPECT_EQ(coin_x, contact_x);
    EXPECT_EQ(h.world.score(), 0);
    EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), 0);
    h.step(20);
    EXPECT_FALSE(test::alive(h, id));  // out of view 0
}

TEST(CoinMaker, GoesAtTheRoomsEdge) {
    test::GameHarness h;
    h.start();
    const eng::InstanceId id = h.make(T::WEAPONcoinmakerR, 2, 300)->id;
    h.step();
    EXPECT_FALSE(test::alive(h, id));
}

TEST(Remnants, TheVanishingRemnantPaysAtOnceAndStandsOutOneRunOfItsAnimation) {
    test::GameHarness h;
    h.start();
    Self r = h.self(h.make(T::DISAPPEARPROP, 300, 300));
    const eng::InstanceId id = r.id();
    EXPECT_EQ(h.world.score(), 100);
    EXPECT_EQ(r.speed, 0);
    const int frames = h.frames_of(Spr::disappearprop);
    ASSERT_GT(frames, 1);
    h.step(frames - 1);
    ASSERT_TRUE(test::alive(h, id));
    EXPECT_EQ(r.x, 300);
    EXPECT_EQ(r.y, 300);
    h.step();
    EXPECT_FALSE(test::alive(h, id));
    EXPECT_EQ(h.world.score(), 100);
}

// A corpse on the ground at x, walking toward `dir` at `speed`.
Self corpse(test::GameHarness& h, double x, double dir, double speed) {
    Self c = h.self(h.make(T::BLOODGOREPROP, x, 400));
    c.set_motion(dir, speed);
    return c;
}

TEST(Remnants, TheWalkingCorpseTurnsAtMarkersAndWallsWithItsWalkFollowingItsHeading) {
    struct Case {
        TypeId obstacle;
        double dir, speed;      // walking in
        double out, out_speed;  // after the contact
    };
    const Case cases[] = {
        {T::TURNMARKERL, 0, 6, 180, 12},
        {T::TURNMARKERR, 180, 6, 0, 12},
        {T::WALLBLOCK, 0, 6, 180, 6},
        {T::WALLBLOCK, 180, 12, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.obstacle << " " << c.dir);
        test::GameHarness h;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
        h.make(c.obstacle, 300, 340);
        Self b = corpse(h, c.dir == 0 ? 270 : 330, c.dir, c.speed);
        int f = 0;
        while (f < 10 && eng::approx_eq(b.direction, c.dir)) {
            h.step();
            ++f;
        }
        EXPECT_DOUBLE_EQ(b.direction, c.out);
        EXPECT_DOUBLE_EQ(b.speed, c.out_speed);
        b.image_index = 2;
        h.step();
        EXPECT_EQ(b.sprite(), c.out == 0 ? Spr::vampkillWalkR : Spr::vampkillWalkL);
        EXPECT_DOUBLE_EQ(b.image_index, 3);  // the frame kept, then one step on
    }
}

TEST(Remnants, TheWalkingCorpseWalksRightFallsLandsAndBurstsEightyFramesAfterItsCreation) {
    test::GameHarness h;
    h.start();
    h.make_sized(T::MAINFLOORSOLID, 0, 400, 2000, 32);
    Self b = h.self(h.make(T::BLOODGOREPROP, 100, 300));
    const eng::InstanceId id = b.id();
    EXPECT_DOUBLE_EQ(b.direction, 0);
    EXPECT_DOUBLE_EQ(b.speed, 6);
    h.step();
    EXPECT_DOUBLE_EQ(b.gravity, 0.1);
    EXPECT_EQ(b.sprite(), Spr::vampkillWalkR);
    h.step(60);
    EXPECT_EQ(b.y, 400);  // on the ground, walking on
    EXPECT_EQ(b.vspeed, 0);
    EXPECT_DOUBLE_EQ(b.hspeed, 6);
    h.step(19);  // made between frames: it counts from the next
    ASSERT_TRUE(test::alive(h, id));
    EXPECT_EQ(h.world.score(), 0);
    h.world.effects().clear();
    h.step();
    EXPECT_FALSE(test::alive(h, id));
    EXPECT_EQ(h.world.score(), 100);
    EXPECT_EQ(effects_of(h, eng::EffectKind::Smoke, eng::EffectSize::Medium, kDarkRed), 1);
}

}  // namespace
