// The throwers and the attack-pose shooters: the rhythm of each, the boxes
// it looks in, and the re-aiming of the stars and skulls in flight.
#include <gtest/gtest.h>

#include <set>

#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// Collects every instance of a type that was alive at the end of some frame.
struct Seen {
    std::set<eng::InstanceId> ids;
    void look(EnemyStage& s, TypeId t) {
        for (eng::Instance* i : s.all(t)) ids.insert(i->id);
    }
    int count() const { return static_cast<int>(ids.size()); }
};

TEST(Throwers, TheGrassNinjaRunsAtSixAndThrowsOneArrowInAHundredAndForty) {
    EnemyStage s;
    const Self ninja = s.make(T::GRASSNINJA, 1400);
    s.h.step();
    Self p = s.one(0);
    std::vector<int> arrows;
    for (int f = 1; f <= 300; ++f) {
        p.x = ninja.x - 200;
        const int before = s.h.starts_of(Snd::ARROW);
        s.h.step();
        EXPECT_DOUBLE_EQ(ninja.hspeed, -6) << "frame " << f;
        if (s.h.starts_of(Snd::ARROW) > before) arrows.push_back(f);
    }
    ASSERT_EQ(arrows.size(), 3U);
    EXPECT_EQ(arrows[1] - arrows[0], 140);
    EXPECT_EQ(arrows[2] - arrows[1], 140);
    // The sprite changes only at the markers.
    EXPECT_EQ(ninja.sprite(), Spr::grassgoblinR);
    s.touch(T::TURNMARKERR, ninja);
    EXPECT_DOUBLE_EQ(ninja.hspeed, 4);
}

TEST(Throwers, TheBoneThrowerThrowsEveryTwentyFramesToItsLeftOnly) {
    for (const double side : {-200.0, 200.0}) {
        SCOPED_TRACE(side);
        EnemyStage s;
        const Self thrower = s.make(T::BONEATTACKLEFT, 1000);
        s.one(1000 + side);
        Seen bones;
        for (int f = 0; f < 100; ++f) {
            s.h.step();
            bones.look(s, T::BONEKILLWEAPONL);
            if (side < 0 && f == 0) {
                EXPECT_EQ(thrower.sprite(), Spr::bonethrowL);
            }
        }
        EXPECT_EQ(bones.count(), side < 0 ? 5 : 0);
        EXPECT_DOUBLE_EQ(thrower.hspeed, 0);
    }
}

// One star in every frame that player one is 200 to its left and 200 below;
// every star, old and new, is set at him again.
TEST(Throwers, TheWorshipperThrowsAStarAFrameAndReaimsThemAll) {
    EnemyStage s;
    s.h.make_sized(T::MAINFLOORSOLID, 900, 300, 200, 32);
    const Self w = s.make(T::WORSHIPPERL, 1000, 300);
    Self p = s.one(800, 300);  // level with it: not in the box
    s.h.step(5);
    EXPECT_EQ(s.h.count(T::EnemyStarL), 0);
    p.y = 500;
    for (int f = 0; f < 5; ++f) {
        p.x = 800 + 3 * f;  // he walks on within the box; the stars follow
        s.h.step();
    }
    const auto stars = s.all(T::EnemyStarL);
    EXPECT_EQ(stars.size(), 5U);
    for (eng::Instance* i : stars) {
        const Self star = s.h.self(i);
        EXPECT_NEAR(star.direction, eng::point_direction(star.x, star.y, p.x, p.y), 1e-9);
        EXPECT_DOUBLE_EQ(star.speed, 10);
    }
    EXPECT_DOUBLE_EQ(w.y, 300);
}

// The skull throwers throw every 12 frames; each throw re-aims every skull
// of its type in the room, the other thrower's too.
TEST(Throwers, TheSkullThrowersThrowEveryTwelveFramesAndReaimEachOthersSkulls) {
    EnemyStage s;
    const Self dead = s.make(T::DEADONE, 600);
    const Self carnal = s.make(T::CARNAL, 1200);
    Self p = s.one(800);
    Seen skulls;
    for (int f = 0; f < 36; ++f) {
        s.h.step();
        skulls.look(s, T::WHITESKULLR);
    }
    EXPECT_EQ(skulls.count(), 3);
    EXPECT_EQ(dead.sprite(), Spr::deadonefightR);
    EXPECT_EQ(carnal.sprite(), Spr::bloodcarnalR) << "no fight sprites";

    // Player one steps into the other thrower's box: its throw re-aims the
    // first one's skull in flight.
    p.y = 300;  // out of the first thrower's box
    s.h.step(12);
    const Self old_skull = s.h.self(s.all(T::WHITESKULLR).back());
    p.x = 1400;
    p.y = EnemyStage::kGround;
    s.h.step();
    EXPECT_GT(s.all(T::WHITESKULLR).size(), 1U);
    EXPECT_NEAR(old_skull.direction,
                eng::point_direction(old_skull.xprevious, old_skull.yprevious, 1400, p.y), 1e-9);
}

// Seeing player one, a pirate turns to him at 4 and shoots; 100 frames of
// pose, 100 of walking, then it may shoot again. Only DARKERSINNER turns at
// a wall.
TEST(Throwers, ThePiratesPoseAHundredFramesAndWalkAHundredBetweenShots) {
    struct Row {
        TypeId type;
        int walk_right, attack_right;
        bool walls;
    };
    const Row rows[] = {
        {T::PIRATEFACE, Spr::pirataR, Spr::piratashootR, false},
        {T::DARKERSINNER, Spr::sinner2R, Spr::sinner2Rattack, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self pirate = s.make(r.type, 400);
        Self p = s.one(0);
        Seen shots;
        std::vector<int> frames;
        for (int f = 1; f <= 201; ++f) {
            p.x = pirate.x + 200;
            s.h.step();
            const int before = shots.count();
            shots.look(s, T::PIRATESHOTR);
            if (shots.count() > before) frames.push_back(f);
            if (f == 1) {
                EXPECT_EQ(pirate.sprite(), r.attack_right);
                EXPECT_DOUBLE_EQ(pirate.hspeed, 4);
            }
            if (f == 100) {
                EXPECT_EQ(pirate.sprite(), r.attack_right);
            }
            if (f == 102) {
                EXPECT_EQ(pirate.sprite(), r.walk_right);
            }
        }
        EXPECT_EQ(frames, (std::vector<int>{1, 201}));
        s.touch(T::WALLBLOCK, pirate);
        EXPECT_DOUBLE_EQ(pirate.hspeed, r.walls ? -4 : 4);
    }
}

}  // namespace
