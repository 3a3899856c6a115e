// The fliers: the swoopers' aims, the bats, the eye bats' paths, the
// vampire, and the spawners' flocks.
#include <gtest/gtest.h>

#include <algorithm>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/core.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// Places a flier or a spawner on a fresh stage with player one at a set offset, then reads back
// speed, heading, sprites and sound counts. Aims are compared with the angle from the flier to
// him, and the eye bats' paths are judged by distance from their start. The growl and song tests
// set player one's x from the flier's before each step, since its own motion would otherwise
// change the distance between them.
TEST(Swoopers, FlyAtPlayerOneInTheirBoxesAndTheCrowIsReAimedAfterItsMove) {
    struct Row {
        TypeId type;
        double dx, dy;  // the left box
        bool sees_right;
        bool late;  // aimed again after the frame's motion
        int sprite;
    };
    for (const Row& r : {Row{T::AVIARY, -200, 50, true, true, Spr::CrowFlyL},
                         Row{T::VULTURE, -100, 240, false, false, Spr::vulturefly},
                         Row{T::BATHEMOTHL, -200, 50, false, true, Spr::bathemoth}})
        for (const double side : {1.0, -1.0}) {
            EnemyStage s;
            SCOPED_TRACE(s.h.world.types().name(r.type));
            SCOPED_TRACE(side);
            // With dx negative, side -1 puts him in the left box and side 1 in its mirror image:
            // for AVIARY at x 800 and 1200, both at y 290.
            Self f = s.make(r.type, 1000, 200);
            // The player's feet 40 below the box's middle row.
            const Self one = s.one(1000 + side * -r.dx, 200 + r.dy + 40);
            s.h.step();
            if (side > 0 && !r.sees_right) {
                EXPECT_DOUBLE_EQ(f.speed, 0);
                continue;
            }
            EXPECT_DOUBLE_EQ(f.speed, 10);
            const double from_x = r.late ? f.x : f.xprevious, from_y = r.late ? f.y : f.yprevious;
            EXPECT_NEAR(f.direction, eng::point_direction(from_x, from_y, one.x, one.y), 1e-9);
            // On the right side only AVIARY gets past the continue above, so the fixed CrowFlyR is
            // the crow's alone.
            if (r.type != T::BATHEMOTHL) {
                EXPECT_EQ(f.sprite(), side < 0 ? r.sprite : Spr::CrowFlyR);
            }
        }
}

TEST(Bats, TheHangingBatDropsABatAimedOnceAtEight) {
    EnemyStage s;
    s.make(T::HUNGBATZ, 1000, 100);
    Self one = s.one(1000, 350);
    s.h.step();
    ASSERT_EQ(s.h.count(T::HUNGBATZ), 0);
    ASSERT_EQ(s.h.count(T::BATZ), 1);
    Self bat = s.h.first_self(T::BATZ);
    EXPECT_DOUBLE_EQ(bat.speed, 8);
    EXPECT_DOUBLE_EQ(bat.direction, 270);
    // A bat that aimed again would swing to the left; a heading still at 270, straight down, shows
    // that it aims once.
    one.x = 400;
    s.h.step(5);
    EXPECT_DOUBLE_EQ(bat.direction, 270);
}

TEST(Bats, EyeBatsFlyTheirPathsThereAndBack) {
    for (const TypeId type : {T::EYEBATZa, T::EYEBATZb, T::EYEBATZc}) {
        EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(type));
        Self bat = s.make(type, 600, 400);
        double farthest = 0;
        bool back = false;
        for (int f = 0; f < 400 && !back; ++f) {
            s.h.step();
            const double d = eng::point_distance(600, 400, bat.x, bat.y);
            farthest = std::max(farthest, d);
            // The bat sets out from distance 0, so without the 150 condition its first small steps
            // could already pass for a return.
            back = farthest > 150 && d < 4;
        }
        EXPECT_TRUE(back);
        EXPECT_LE(farthest, std::hypot(400, 200));
    }
}

TEST(Vampire, StompedForTwoHundredElseAStandardTouchAndAGrowlEveryHundredFrames) {
    {
        EnemyStage s;
        Self v = s.make(T::VAMPIERE, 800);
        const eng::InstanceId id = v.id();
        Self one = s.one(806, EnemyStage::kGround + 50);
        one.vspeed = 3;
        s.h.step();
        EXPECT_FALSE(s.alive(id));
        EXPECT_EQ(s.h.world.score(), 200);
        EXPECT_EQ(s.health(), 100);
    }
    EnemyStage s;
    Self v = s.make(T::VAMPIERE, 800);
    Self one = s.one(800);
    // The growls fall on frames 1 and 101 and a third would need frame 201, so 150 frames give
    // two. The first hit starts the cool-down and nothing here lifts it, so health stays at 95.
    for (int f = 0; f < 150; ++f) {
        one.x = v.x;
        s.h.step();
    }
    EXPECT_EQ(s.health(), 95);
    EXPECT_EQ(s.h.starts_of(Snd::HEEAHH), 1);
    EXPECT_EQ(s.h.starts_of(Snd::BLAH), 2);
}

TEST(Vampire, FliesAtElevenOnlyWhenNotHeadingRight) {
    for (const double heading : {0.0, 180.0}) {
        EnemyStage s;
        SCOPED_TRACE(heading);
        Self v = s.make(T::VAMPIERE, 800);
        v.set_motion(heading, 6);
        // Heading right, it ignores him although he stands ahead of it. Heading left, it finds him
        // 100 to the left and higher up, hence an angle between 90 and 180.
        s.one(heading == 0 ? 1000 : 700, EnemyStage::kGround - 30);
        s.h.step();
        if (heading == 0) {
            EXPECT_DOUBLE_EQ(v.speed, 6);
            continue;
        }
        EXPECT_DOUBLE_EQ(v.speed, 11);
        EXPECT_GT(v.direction, 90);
        EXPECT_LT(v.direction, 180);
        EXPECT_EQ(v.sprite(), Spr::vampierewingsL);
    }
}

TEST(Spawners, LaunchTheirFlocksLeftAtTwelveAbovePlayerOne) {
    struct Row {
        TypeId spawner;
        TypeId flier, last;
        int count;
        bool in_room;  // x within the room, y 300 to 40 above him; else x to 20000, y 100 to 20
    };
    for (const Row& r : {Row{T::DRAGONCREATE, T::DRAGONLEFT, eng::kNoType, 1, false},
                         Row{T::BIRDCREATE, T::PARADISEBIRD, eng::kNoType, 20, true},
                         Row{T::PIRAHNACREATE, T::BBITEL, T::BBITER, 20, true},
                         Row{T::DOVEFLYCREATE, T::DOVEFLY, eng::kNoType, 20, false},
                         Row{T::SOLDIERFLYCREATE, T::SOLDIERFLY, eng::kNoType, 20, false}}) {
        EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(r.spawner));
        // He must exist before the spawner, whose flock is there as soon as it is made, without a
        // step. Heights are measured from his y of 600: 300 to 560 in the room, else 500 to 580.
        s.one(500, 600);
        s.make(r.spawner, 100, 100);
        ASSERT_EQ(static_cast<int>(s.all(r.flier).size()), r.count);
        // Only PIRAHNACREATE has a last flier of another type, which makes 21 in all.
        if (r.last != eng::kNoType) {
            EXPECT_EQ(s.all(r.last).size(), 1u);
        }
        double widest = 0;
        for (const TypeId t : {r.flier, r.last}) {
            if (t == eng::kNoType) continue;
            for (eng::Instance* i : s.all(t)) {
                const Self f = s.h.self(i);
                widest = std::max(widest, f.x.get());
                EXPECT_GE(f.x, 0);
                EXPECT_LE(f.x, r.in_room ? 2000 : 20000);
                EXPECT_GE(f.y, r.in_room ? 300 : 500);
                EXPECT_LE(f.y, r.in_room ? 560 : 580);
                EXPECT_DOUBLE_EQ(f.direction, 180);
                EXPECT_DOUBLE_EQ(f.speed, 12);
            }
        }
        // The single dragon is left out: it may have any x from 0 to 20000, so it can land inside
        // the room.
        if (r.count == 20 && !r.in_room) {
            EXPECT_GT(widest, 2000) << "beyond the room";
        }
    }
}

TEST(Spawners, TheParadiseBirdSingsEveryFrameWithPlayerOneToItsLeft) {
    EnemyStage s;
    Self bird = s.make(T::PARADISEBIRD, 1000, 400);
    Self one = s.one(700, 400 + 1 + 32);
    for (int f = 0; f < 4; ++f) {
        // Keeps him 300 to the left as the bird moves on; four starts in four frames mean the song
        // has no pause.
        one.x = bird.x - 300;
        s.h.step();
    }
    EXPECT_EQ(s.h.starts_of(Snd::BIRD), 4);
}

}  // namespace
