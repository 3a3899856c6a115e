// The breathers and egg layers: the breath's side, place, sounds and
// rhythm, the random heading after it, the penguins' eggs, and BOLA's trail.
#include <gtest/gtest.h>

#include "assets/colours.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

struct Row {
    TypeId type;
    int attack_left;
    int walk_left;
    bool hiss;   // ICEE and ZOMBIETWO
    bool ember;  // EMBER
};

// clang-format off
const Row kRows[] = {
    {T::DISMAT,      Spr::dismatattackL,  Spr::dismatL,     false, true},
    {T::DARKSINNER,  Spr::sinnerLattack,  Spr::sinnerL,     true,  true},
    {T::ICEEPENGUIN, Spr::icepenguiniceL, Spr::icepenguinL, true,  false},
    {T::MANEATER,    Spr::dismatattackL,  Spr::maneaterL,   false, true},
    {T::SNAKES,      Spr::dismatattackL,  Spr::snakerL,     false, true},
    {T::REPTILLA,    Spr::dismatattackL,  Spr::reptillianL, false, true},
    {T::BONEBEASTA,  Spr::dismatattackL,  Spr::bonebeastL,  false, true},
};
// clang-format on

// With player one in both boxes each breathes to the left, from (21, 28),
// with its sounds; 40 frames of pose, then 100 of rest: 140 between breaths.
TEST(Breathers, EachBreathesLeftFirstAndAgainAHundredAndFortyFramesLater) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self b = s.make(r.type, 1000);
        Self left = s.one(0), right = s.one(0);
        const int breath_sound = r.ember ? Snd::EMBER : Snd::ICEE;
        std::vector<int> breaths;
        for (int f = 1; f <= 145; ++f) {
            left.x = b.x - 200;
            right.x = b.x + 200;
            const int before = s.h.starts_of(breath_sound);
            s.h.world.effects().clear();
            s.h.step();
            if (s.h.starts_of(breath_sound) == before) continue;
            breaths.push_back(f);
            if (breaths.size() > 1) continue;
            EXPECT_EQ(b.sprite(), r.attack_left);
            EXPECT_DOUBLE_EQ(b.hspeed, -4);
            EXPECT_EQ(s.h.starts_of(Snd::ZOMBIETWO), r.hiss ? 1 : 0);
            EXPECT_EQ(s.h.starts_of(Snd::EMBER), r.ember ? 1 : 0);
            // The breath reached the left player at once: its flash, at
            // the middle of its picture, tells where it was made.
            EXPECT_DOUBLE_EQ(s.health(), 90);
            ASSERT_FALSE(s.h.world.effects().empty());
            const TypeId breath = r.ember && !r.hiss ? T::FLAMEBREATHL : T::COLDBREATHL;
            const eng::SpriteInfo& pic =
                *s.h.world.sprite_info(s.h.world.types().get(breath)->sprite);
            EXPECT_DOUBLE_EQ(s.h.world.effects()[0].x,
                             b.xprevious + 21 - pic.xorigin + pic.width / 2.0);
            EXPECT_DOUBLE_EQ(s.h.world.effects()[0].y,
                             b.yprevious + 28 - pic.yorigin + pic.height / 2.0);
        }
        ASSERT_EQ(breaths.size(), 2U);
        EXPECT_EQ(breaths[1] - breaths[0], 140);
    }
}

TEST(Breathers, ThePoseHoldsFortyFramesThenTheWalkingSpritesShow) {
    EnemyStage s;
    const Self b = s.make(T::DISMAT, 1000);
    s.one(800);
    s.h.step();
    b.set_motion(180, 4);  // keep the heading the dice may change
    s.h.step(38);
    EXPECT_EQ(b.sprite(), Spr::dismatattackL);
    s.h.step(2);
    b.set_motion(180, 4);
    s.h.step();
    EXPECT_EQ(b.sprite(), Spr::dismatL);
}

// The heading after a pose: left one time in two, right one in four, kept
// one in four, over 400 seeded draws.
TEST(Breathers, AfterThePoseTheHeadingIsLeftHalfTheTimeRightAQuarter) {
    EnemyStage s;
    const Self b = s.make(T::DISMAT, 1000);
    s.h.step();
    int left = 0, right = 0, kept = 0;
    for (int i = 0; i < 400; ++i) {
        b.x = 1000;
        b.set_motion(0, 2);  // a speed that only "kept" leaves
        b.set_timer(0, 1);
        s.h.step(2);  // set between frames, it runs in the second
        if (eng::approx_eq(b.hspeed, -4)) ++left;
        if (eng::approx_eq(b.hspeed, 4)) ++right;
        if (eng::approx_eq(b.hspeed, 2)) ++kept;
    }
    EXPECT_EQ(left + right + kept, 400);
    EXPECT_NEAR(left / 400.0, 0.5, 0.05);
    EXPECT_NEAR(right / 400.0, 0.25, 0.05);
    EXPECT_NEAR(kept / 400.0, 0.25, 0.05);
}

// Heading exactly left a penguin lays nothing; heading right it turns to
// player one on either side and lays, the soldier 70 pixels behind itself.
TEST(EggLayers, ThePenguinsLayTowardEitherSideButNeverHeadingLeft) {
    struct Case {
        TypeId type;
        double heading;
        double side;  // where player one stands
        bool lays;
        double turn;    // its speed after the turn
        double behind;  // the egg's offset
    };
    const Case cases[] = {
        {T::PENGUIN, 180, -40, false, 0, 0},        {T::PENGUIN, 180, 40, false, 0, 0},
        {T::PENGUIN, 0, -40, true, -6, 0},          {T::PENGUIN, 0, 40, true, 6, 0},
        {T::SOLDIERPENGUIN, 180, -40, false, 0, 0}, {T::SOLDIERPENGUIN, 0, -40, true, -12, 70},
        {T::SOLDIERPENGUIN, 0, 40, true, 12, -70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " heading " << c.heading << " at " << c.side);
        EnemyStage s;
        const Self penguin = s.make(c.type, 1000);
        s.h.step();
        penguin.set_motion(c.heading, 6);
        Self p = s.one(0);
        p.x = penguin.x + c.side;
        const int squish = s.h.starts_of(Snd::SQUISH);
        s.h.step();
        ASSERT_EQ(s.h.count(T::EGGWEAPON), c.lays ? 1 : 0);
        if (!c.lays) continue;
        EXPECT_DOUBLE_EQ(penguin.hspeed, c.turn);
        EXPECT_DOUBLE_EQ(s.h.first_self(T::EGGWEAPON).x - penguin.xprevious, c.behind);
        EXPECT_EQ(s.h.starts_of(Snd::SQUISH) - squish, 1);
        // The egg bursts harmlessly 80 frames on.
        s.h.step(80);
        EXPECT_EQ(s.h.count(T::EGGWEAPON), 0);
        EXPECT_EQ(s.h.count(T::EXPLODETOPLAYER), 1);
    }
}

// While player one is in a box BOLA drops an orb a frame (40 alive at most),
// FART at most once in 100 frames; 100 frames after its last orb it rushes
// on at 12. Heading exactly right it sheds nothing.
TEST(EggLayers, BolaTrailsFortyOrbsAtMostAndRushesAHundredFramesAfterTheLast) {
    EnemyStage s;
    const Self bola = s.make(T::BOLA, 1600);
    Self p = s.one(0);
    for (int f = 0; f < 20; ++f) {
        p.x = bola.x + 200;
        s.h.step();
    }
    EXPECT_EQ(s.h.count(T::GOOIEORB), 0) << "heading right";
    bola.set_motion(180, 6);
    int most = 0;
    for (int f = 0; f < 150; ++f) {
        p.x = bola.x - 200;
        s.h.step();
        most = std::max(most, s.h.count(T::GOOIEORB));
    }
    EXPECT_EQ(most, 40);
    EXPECT_EQ(s.h.starts_of(Snd::FART), 2);
    p.y = 100;  // out of every box
    s.h.step(99);
    EXPECT_DOUBLE_EQ(bola.speed, 6);
    s.h.step();
    EXPECT_DOUBLE_EQ(bola.speed, 12);
    EXPECT_DOUBLE_EQ(bola.hspeed, -12);
}

}  // namespace
