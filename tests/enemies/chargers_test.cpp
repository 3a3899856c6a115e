// The chargers, the pumpkin's floors and touch, the lungers and the hopper.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// Puts one enemy at a time on a fresh stage, sets player one at a chosen offset, steps whole
// frames and reads the enemy's motion back. The first two tests share the table below, whose last
// flag tells whether a heading of exactly 0 still lets the enemy charge. Where a heading matters,
// set_motion overwrites the motion creation gave. Longer tests move player one away midway, so
// that elapsed frames or a marker decide what follows.
struct Charger {
    TypeId type;
    double walk;    // its speed before the charge
    double charge;  // the charge's speed
    bool looks_heading_right;
};
const Charger kChargers[] = {
    {T::HEADLESSMONSTER, 4, 6, false},
    {T::ZOMBYAMBUSH, 4, 6, false},
    {T::RUNE, 6, 9, true},
    {T::PUMPKINDEMONIO, 6, 16, false},
};

// Runs 16 stages: four types, two headings, two sides. RUNE charges in all four of its cases, the
// others only when heading 180, so 10 charge and 6 walk on.
TEST(Chargers, ChargeAtPlayerOneTwoHundredAwayUnlessHeadingExactlyRight) {
    for (const Charger& c : kChargers)
        for (const double heading : {0.0, 180.0})
            for (const double side : {-200.0, 200.0}) {
                EnemyStage s;
                SCOPED_TRACE(s.h.world.types().name(c.type));
                SCOPED_TRACE(testing::Message() << "heading " << heading << ", at " << side);
                Self e = s.make(c.type, 800);
                e.set_motion(heading, c.walk);
                s.one(800 + side);
                s.h.step();
                if (heading == 0 && !c.looks_heading_right) {
                    EXPECT_DOUBLE_EQ(e.speed, c.walk);
                    EXPECT_DOUBLE_EQ(e.direction, 0);
                    continue;
                }
                EXPECT_DOUBLE_EQ(e.speed, c.charge);
                EXPECT_DOUBLE_EQ(e.direction, side < 0 ? 180 : 0);
                // EXPECT_DOUBLE_EQ leaves next to no slack around 0, so even the tiny sine that
                // rounding gives at 180 degrees would fail: the charge must be level.
                EXPECT_DOUBLE_EQ(e.vspeed, 0);
            }
}

TEST(Chargers, NeitherTooNearNorAboveIsChargedAt) {
    for (const Charger& c : kChargers)
        for (const auto& [dx, dy] : {std::pair{-60.0, 0.0}, std::pair{-200.0, -150.0}}) {
            EnemyStage s;
            SCOPED_TRACE(s.h.world.types().name(c.type));
            Self e = s.make(c.type, 800);
            // At this heading each row charges a player 200 to the left in the test above, so here
            // only his position can hold it back.
            e.set_motion(180, c.walk);
            s.one(800 + dx, EnemyStage::kGround + dy);
            s.h.step();
            EXPECT_DOUBLE_EQ(e.speed, c.walk);
        }
}

TEST(Chargers, TheRuneRushesOnAtTwelveWhenRestedAndChargesAtNineAgain) {
    EnemyStage s;
    Self rune = s.make(T::RUNE, 1900);
    Self one = s.one(1700);
    s.h.step();
    one.x = 100;  // out of sight
    // The charge was frame 1, so these are frames 2 to 100 and the rush starts on frame 101. At 9
    // a frame the rune covers some 900 pixels, which from 1900 still leaves it far from player
    // one.
    s.h.step(99);
    EXPECT_DOUBLE_EQ(rune.speed, 9);
    s.h.step();
    EXPECT_DOUBLE_EQ(rune.speed, 12);
    EXPECT_DOUBLE_EQ(rune.direction, 180);
    one.x = rune.x + 200;
    s.h.step();
    EXPECT_DOUBLE_EQ(rune.speed, 9);
    EXPECT_DOUBLE_EQ(rune.direction, 0);
}

TEST(Chargers, TheHeadlessKeepsItsRunUntilAMarker) {
    EnemyStage s;
    Self e = s.make(T::HEADLESSMONSTER, 800);
    e.set_motion(180, 4);
    Self one = s.one(600);
    s.h.step();
    EXPECT_EQ(e.sprite(), Spr::headlessL);
    EXPECT_DOUBLE_EQ(e.image_speed, 1.6);
    one.x = 1900;
    s.h.step(10);
    EXPECT_DOUBLE_EQ(e.speed, 6);
    s.touch(T::TURNMARKERR, e);
    EXPECT_DOUBLE_EQ(e.speed, 4);
}

TEST(Chargers, ThePumpkinChargesOnceAndHeadsLeftAtSixAHundredFramesLater) {
    EnemyStage s;
    Self p = s.make(T::PUMPKINDEMONIO, 200);
    p.set_motion(180, 6);
    Self one = s.one(400);
    s.h.step();  // heading left, it sees him on its right
    EXPECT_DOUBLE_EQ(p.direction, 0);
    EXPECT_DOUBLE_EQ(p.speed, 16);
    one.x = 100;
    s.h.step(100);
    EXPECT_DOUBLE_EQ(p.direction, 180);
    EXPECT_DOUBLE_EQ(p.speed, 6);
    // A player 200 to the left of a pumpkin heading left sets off a first charge in the table
    // test, so a speed still at 6 shows the charge is spent.
    one.x = p.x - 200;
    s.h.step();
    EXPECT_DOUBLE_EQ(p.speed, 6) << "no second charge";
}

TEST(Chargers, ThePumpkinFallsAtMostTwentyAFrameAndRestsOnTheGround) {
    EnemyStage s;
    Self p = s.make(T::PUMPKINDEMONIO, 800, -3000);
    p.set_motion(0, 0);
    double fastest = 0;
    // At the cap of 20, 250 frames cover at most 5000 pixels; a higher drop needs more frames to
    // reach the ground before the checks.
    for (int f = 0; f < 250; ++f) {
        s.h.step();
        fastest = std::max(fastest, p.y - p.yprevious);
    }
    EXPECT_DOUBLE_EQ(fastest, 20);
    EXPECT_EQ(p.y, EnemyStage::kGround);
    EXPECT_DOUBLE_EQ(p.gravity, 0);
}

TEST(Chargers, ThePumpkinIsStompedFromAboveElseCostsFiveAFrameToEitherPlayer) {
    for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        for (const auto& [depth, stomped] : {std::pair{40.0, true}, std::pair{42.0, false}}) {
            EnemyStage s;
            SCOPED_TRACE(testing::Message() << anchor << " at depth " << depth);
            Self p = s.make(T::PUMPKINDEMONIO, 800);
            p.set_motion(0, 0);
            const eng::InstanceId id = p.id();
            // Made 4 higher and falling at 4, the player is at kGround + depth when the contact is
            // tested.
            Self pl = s.player(anchor, 800, EnemyStage::kGround + depth - 4);
            pl.vspeed = 4;
            s.h.step();
            EXPECT_EQ(!s.alive(id), stomped);
            if (stomped) {
                EXPECT_EQ(s.h.world.score(), 200);
            }
        }
        EnemyStage s;
        Self p = s.make(T::PUMPKINDEMONIO, 800);
        p.set_motion(0, 0);
        s.h.g().directwo = 1;
        Self pl = s.player(anchor, 800);
        for (int f = 0; f < 3; ++f) {
            // Put back and stopped before each step, or motion left by a touch could end the
            // overlap. Three frames at 5 take health from 100 to 85.
            pl.x = 800;
            pl.set_motion(0, 0);
            s.h.step();
        }
        EXPECT_EQ(s.health(), 85);
    }
}

// Player one is 40 pixels away, not 140. This mirrors the chargers' rule: here exactly 180 is the
// heading that prevents the move.
TEST(Lungers, TurnOnPlayerOneFortyAwayUnlessHeadingExactlyLeft) {
    struct Row {
        TypeId type;
        double lunge;
        int left, right;
        double gravity;
    };
    for (const Row& r :
         {Row{T::PHANTOMHORSEjump, 6, Spr::PhantomHorseJumpL, Spr::PhantomHorseJumpR, 0.5},
          Row{T::POLARBEAR, 8, Spr::smkwbearL, Spr::smkwbearR, 0}})
        for (const double heading : {0.0, 180.0})
            for (const double side : {-40.0, 40.0}) {
                EnemyStage s;
                SCOPED_TRACE(s.h.world.types().name(r.type));
                SCOPED_TRACE(testing::Message() << "heading " << heading << ", at " << side);
                Self e = s.make(r.type, 800);
                e.set_motion(heading, 6);
                s.one(800 + side);
                s.h.step();
                if (heading == 180) {
                    EXPECT_DOUBLE_EQ(e.direction, 180);
                    EXPECT_DOUBLE_EQ(e.speed, 6);
                    continue;
                }
                EXPECT_DOUBLE_EQ(e.direction, side < 0 ? 180 : 0);
                // For the horse heading 0 with player one on the right, speed 6 and direction 0
                // are what it had before, so only the sprite and gravity show that it lunged.
                EXPECT_DOUBLE_EQ(e.speed, r.lunge);
                EXPECT_EQ(e.sprite(), side < 0 ? r.left : r.right);
                EXPECT_DOUBLE_EQ(e.gravity, r.gravity);
            }
}

TEST(Hopper, StandsForeverAloneAndHopsRightWithPlayerOneInBothBoxes) {
    EnemyStage s;
    Self d = s.make(T::DEMONIOTWO, 800);
    s.h.step(500);
    EXPECT_EQ(d.x, 800);
    EXPECT_DOUBLE_EQ(d.speed, 0);
    s.one(760);
    s.one(840);
    s.h.step();
    EXPECT_DOUBLE_EQ(d.direction, 45);
    EXPECT_DOUBLE_EQ(d.speed, 4);
    // A left hop lands heading exactly left; 100 frames on it walks right.
    EnemyStage t;
    Self e = t.make(T::DEMONIOTWO, 800);
    Self one = t.one(760);
    t.h.step();
    EXPECT_DOUBLE_EQ(e.direction, 135);
    one.x = 100;
    int frames = 0;
    // The 100 frames count from the landing, so the total must exceed 100. The limit of 400 turns
    // a hopper that never walks into a failed check, not an endless loop.
    while (!(e.direction == 0 && e.speed == 6) && frames < 400) {
        t.h.step();
        ++frames;
    }
    EXPECT_LT(frames, 400);
    EXPECT_GT(frames, 100);
    t.one(e.x + 40);
    t.h.step();
    EXPECT_DOUBLE_EQ(e.speed, 6) << "it hops no more";
}

}  // namespace
