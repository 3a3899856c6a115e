// The ambushers, the transformers and the riders' charge and fade: who
// wakes them, what they become, and the big forms' ends and changes, which
// set the shared hit counter back to 0.
#include <gtest/gtest.h>

#include <tuple>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// Sets one enemy on a stage, moves player anchors around it and steps until it wakes, changes or
// ends. Most changes keep the same instance under a new type, so a handle taken before the change
// still reads its type, speed and sprite after it; the corpse is the exception and gives way to
// another instance. Where a big form is involved, the tests set hurtbigenemy to 2 just before a
// change or end, because its reset would not show if it already stood at 0.
constexpr double kGround = EnemyStage::kGround;

// The bush looks into a box on either side of it. A player 100 to the left makes it rustle and
// drop the zombie, one 100 to the right makes it rustle only, and one 300 away does neither.
TEST(Ambushers, TheBushZombieDropsOnlyForPlayerOneBelowItsLeft) {
    // Player one's place below the bush (his x offset, his width), whether
    // the zombie drops and whether the bush rustles.
    for (const auto& [dx, width, drops, rustles] :
         {std::tuple{-100.0, 1.0, true, true}, std::tuple{100.0, 1.0, false, true},
          std::tuple{0.0, 8.0, false, true},  // in both boxes: held
          std::tuple{-300.0, 1.0, false, false}}) {
        SCOPED_TRACE(testing::Message() << dx << " x" << width);
        EnemyStage s;
        Self z = s.make(T::ZOMBYINBUSH, 1000, 360);
        Self p = s.one(1000 + dx);
        // Stretching the player eight times lets one instance reach into both boxes at once, the
        // case in which the zombie is held back.
        p.image_xscale = width;
        const int before = s.h.starts_of(Snd::DEADLILONE);
        s.h.step(2);
        EXPECT_EQ(s.h.starts_of(Snd::DEADLILONE) > before, rustles);
        EXPECT_DOUBLE_EQ(z.gravity, drops ? 0.5 : 0);
        EXPECT_EQ(z.y > 360, drops);
    }
}

TEST(Ambushers, TheBushZombieFallsOnAloneAndLandsAsTheChargingZombieOnEitherFloor) {
    for (const bool flat : {false, true}) {
        SCOPED_TRACE(flat ? "flat floor" : "solid ground");
        EnemyStage s;
        if (flat) s.h.make_sized(T::MAINFLOORFLAT, 900, 440, 200, 16);
        Self z = s.make(T::ZOMBYINBUSH, 1000, 300);
        Self p = s.one(900, 440);
        s.h.step();
        p.x = 1600;  // gone at once: the fall goes on
        s.h.step(5);
        EXPECT_TRUE(z.is(T::ZOMBYINBUSH));
        // Gravity adds 0.5 a frame, so a fall that lost it when the player left would stay near
        // 0.5. A speed above 2.5 shows that it kept pulling.
        EXPECT_GT(z.vspeed, 2.5);
        // The limit of 40 frames turns a zombie that never lands into a failed check instead of an
        // endless loop.
        for (int f = 0; f < 40 && z.is(T::ZOMBYINBUSH); ++f) s.h.step();
        EXPECT_TRUE(z.is(T::ZOMBYAMBUSH));
        if (flat) {
            EXPECT_GT(z.y, 440) << "changed where it first met the floor";
        } else {
            EXPECT_DOUBLE_EQ(z.y, kGround) << "landed on the ground";
        }
    }
}

// A player 100 away on either side wakes the corpse, while one 220 away does not. The corpse
// itself is removed and a CREEPAPPEAR takes its place, which later gives way to the CREEPER.
TEST(Ambushers, TheCorpseRisesAsACreeperForEitherPlayer) {
    for (const auto& [anchor, dx, wakes] :
         {std::tuple{T::PLAYERDUMMY, 100.0, true}, std::tuple{T::PLAYERDUMMY, -100.0, true},
          std::tuple{T::PLAYERDUMMYTWO, 100.0, true}, std::tuple{T::PLAYERDUMMYTWO, -100.0, true},
          std::tuple{T::PLAYERDUMMY, 220.0, false}}) {
        SCOPED_TRACE(testing::Message() << anchor << " at " << dx);
        EnemyStage s;
        Self corpse = s.make(T::CREEPSTIFF, 1000);
        s.player(anchor, 1000 + dx);
        s.h.g().hurtbigenemy = 2;
        s.h.step();
        EXPECT_EQ(s.alive(corpse.id()), !wakes);
        ASSERT_EQ(s.h.count(T::CREEPAPPEAR), wakes ? 1 : 0);
        if (!wakes) continue;
        EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0) << "a big enemy's end";
        // Set to 2 again, so that the second change has to clear the counter by itself.
        s.h.g().hurtbigenemy = 2;
        // The rise lasts as long as its animation; the extra frame leaves room for the change at
        // its end.
        s.h.step(s.h.frames_of(Spr::creeprise) + 1);
        EXPECT_EQ(s.h.count(T::CREEPAPPEAR), 0);
        ASSERT_EQ(s.h.count(T::CREEPER), 1);
        const Self creeper = s.h.first_self(T::CREEPER);
        EXPECT_DOUBLE_EQ(creeper.y, kGround);
        EXPECT_NEAR(creeper.x, 1000, 20);
        EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0);
    }
}

// The player stands to the left of a man walking right. The side picks the type, SKINNEDATTACKL,
// but the sprite and the later speed of 12 follow the old heading to the right.
TEST(Transformers, TheSkinnedManAttacksTheWayItWalkedAndBurstsIntoBlood) {
    EnemyStage s;
    Self m = s.make(T::SKINNED, 1000);
    s.h.step();  // walking right at 4
    s.one(m.x - 100);
    s.h.g().hurtbigenemy = 2;
    s.h.step();
    ASSERT_TRUE(m.is(T::SKINNEDATTACKL));
    EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0) << "the change ran the big enemy's end";
    EXPECT_DOUBLE_EQ(m.speed, 0);
    EXPECT_GT(m.timer(0), 55) << "armed for 60 frames";
    s.h.step();
    EXPECT_EQ(m.sprite(), Spr::skinnedactionR) << "faces the way it walked";
    s.touch(T::TURNMARKERR, m);
    EXPECT_DOUBLE_EQ(m.hspeed, 12);
    const double score = s.h.world.score();
    s.h.g().hurtbigenemy = 2;
    // The attack has two possible ends, its animation and timer 0. The animation is the shorter,
    // so the burst comes when its last frame has been shown.
    s.h.step(s.h.frames_of(Spr::skinnedactionR));
    ASSERT_TRUE(m.is(T::BLOODSPLATTERENEMY)) << "before its 60 frames run out";
    EXPECT_DOUBLE_EQ(s.h.world.score() - score, 100);
    EXPECT_EQ(s.h.count(T::BLOODLEFT), 2);
    EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0);
    EXPECT_EQ(m.sprite(), eng::kNoSprite) << "the body does not stay behind";
}

// Twenty frames near player two give exactly one growl from the skinned man and none from the
// thief, and neither changes type.
TEST(Transformers, PlayerTwoOnlyMakesTheSkinnedManGrowlAndNeverWakesTheThief) {
    for (const TypeId type : {T::SKINNED, T::THIEFMAN}) {
        EnemyStage s;
        Self e = s.make(type, 1000);
        Self two = s.two(1100);
        const int before = s.h.starts_of(Snd::DEADLILONE);
        for (int f = 0; f < 20; ++f) {
            two.x = e.x + (f < 10 ? 100 : 0);  // beside it, then on it
            s.h.step();
        }
        EXPECT_TRUE(e.is(type));
        EXPECT_EQ(s.h.starts_of(Snd::DEADLILONE) - before, type == T::SKINNED ? 1 : 0);
    }
}

// A roll of 100 frames at 12 covers about 1200 pixels, from 1500 down to 300 or from 400 up to
// 1600. The two starts leave room for that in either direction.
TEST(Transformers, TheThiefRollsAwayAtTwelveAndEndsHundredFramesLater) {
    // Its start, player one's side, the form, its speed and the marker in its
    // way that would turn a walker back.
    for (const auto& [x, dx, form, heading, marker] :
         {std::tuple{1500.0, 200.0, T::THIEFMANROLLL, -12.0, T::TURNMARKERR},
          std::tuple{400.0, -200.0, T::THIEFMANROLLR, 12.0, T::TURNMARKERL}}) {
        EnemyStage s;
        Self t = s.make(T::THIEFMAN, x);
        s.one(x + dx);
        s.h.step();
        ASSERT_TRUE(t.is(form));
        EXPECT_DOUBLE_EQ(t.hspeed, heading);
        // The marker stands 240 pixels ahead, 20 frames of rolling, so the thief has passed it
        // well before the speed is checked after 60 frames.
        s.h.make_sized(marker, x + heading * 20, kGround - 100, 32, 100);
        s.h.g().hurtbigenemy = 2;
        s.h.step(60);
        EXPECT_DOUBLE_EQ(t.hspeed, heading) << "no marker turns it";
        EXPECT_DOUBLE_EQ(t.y, kGround);
        s.h.step(38);
        EXPECT_TRUE(s.alive(t.id()));
        s.h.step(2);
        EXPECT_FALSE(s.alive(t.id())) << "the big enemy's timer 0";
        EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0);
        // Running out of time leaves no debris, unlike the break-up at a player's touch in the
        // next test.
        EXPECT_EQ(s.h.count(T::BODYPARTS), 0);
    }
}

TEST(Transformers, TheRollingThiefBreaksUpAtAnyTouchAndFallsWithItsGravity) {
    for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        EnemyStage s;
        Self t = s.make(T::THIEFMAN, 1000);
        // Player one has to wake the thief even when player two is the one it will hit, because
        // player two never does.
        s.one(1200);
        s.h.step();
        // The anchor stands 300 pixels along the roll, which takes 25 frames at 12, so 30 frames
        // are enough to reach it.
        s.player(anchor, 700);
        s.h.step(30);
        EXPECT_FALSE(s.alive(t.id()));
        ASSERT_EQ(s.h.count(T::BODYPARTS), 1);
        EXPECT_NEAR(s.h.first_self(T::BODYPARTS).x, 700, 40);
    }
    // Changed in the air, it keeps the thief's gravity 0.1 and falls
    // through the ground; a wall turns it back.
    EnemyStage s;
    Self t = s.make(T::THIEFMAN, 1000, 300);
    s.one(1200, 300);
    s.h.step();
    ASSERT_TRUE(t.is(T::THIEFMANROLLL));
    EXPECT_DOUBLE_EQ(t.gravity, 0.1);
    // At gravity 0.1, 80 frames of falling from rest come to roughly 320 pixels, enough to pass
    // the ground clearly if nothing stops the thief.
    s.h.step(80);
    EXPECT_GT(t.y, kGround + 50);
    s.touch(T::WALLBLOCK, t);
    EXPECT_DOUBLE_EQ(t.hspeed, 12);
}

// The charge doubles the speed from 6 to 12 and keeps the side the horseman is facing. Dropped
// from 240, it is still at 6 when the others have charged.
TEST(Riders, TheHorsemanChargesOnceAlongALevelHeading) {
    // Placed on the ground, turned right by a marker, or dropped from high up.
    for (const auto& [start_y, turn_right, charge] :
         {std::tuple{kGround, false, -12.0}, std::tuple{kGround, true, 12.0},
          std::tuple{240.0, false, -6.0}}) {
        SCOPED_TRACE(testing::Message() << start_y << (turn_right ? " turned" : ""));
        EnemyStage s;
        Self r = s.make(T::HORSEANDMAN, 1000, start_y);
        s.h.step(3);
        if (turn_right) s.touch(T::TURNMARKERR, r);
        s.h.step(34);
        EXPECT_DOUBLE_EQ(std::abs(r.hspeed), 6) << "before its timer";
        s.h.step(30);
        EXPECT_DOUBLE_EQ(r.hspeed, charge);
        if (charge > 0) {
            EXPECT_EQ(r.sprite(), Spr::draconianwarriorsR);
        }
        // Without a charge there is nothing for a marker to end, so the dropped rider stops here.
        if (std::abs(charge) < 12) continue;
        s.touch(turn_right ? T::TURNMARKERL : T::TURNMARKERR, r);
        EXPECT_DOUBLE_EQ(std::abs(r.hspeed), 6) << "a marker ends the charge";
    }
}

// The player's side makes no difference, only the rider's heading: riding right gives an alpha of
// 0.5, riding left leaves it at 1.
TEST(Riders, TheDarkRiderFadesForHundredFramesOnlyRidingRight) {
    for (const bool right : {true, false}) {
        for (const double side : {200.0, -200.0}) {
            SCOPED_TRACE(testing::Message() << (right ? "right " : "left ") << side);
            EnemyStage s;
            Self r = s.make(T::DARKMANHORSE, 1000);
            s.h.step();
            if (right) s.touch(T::TURNMARKERR, r);
            Self p = s.one(1600);
            p.x = r.x + side;
            s.h.step();
            // The player is in reach for a single frame, so the fade has to run on without him. It
            // still shows 98 frames later and is over 2 frames after that.
            p.x = 100;
            EXPECT_DOUBLE_EQ(r.image_alpha, right ? 0.5 : 1);
            s.h.step(98);
            EXPECT_DOUBLE_EQ(r.image_alpha, right ? 0.5 : 1);
            s.h.step(2);
            EXPECT_DOUBLE_EQ(r.image_alpha, 1);
        }
    }
}

}  // namespace
