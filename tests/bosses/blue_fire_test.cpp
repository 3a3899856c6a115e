// The man of blue fire: its fan of six fireballs 10 frames after it last
// touched the left-hand marker, with its attack pose for 10 frames; the
// fireball's one hurt (not of a player falling onto it), and its course
// mirrored 20 frames after it leaves the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/game_state.h"
#include "support/boss_arena.h"

namespace {

using eng::Self;
using test::BossArena;
using test::kArenaGround;

TEST(BlueFire, TheFanComesTenFramesAfterTheLastFrameOnTheLeftMarkerWithTenFramesOfPose) {
    BossArena a(T::MANOBLUEBOSS, 1300, kArenaGround, {1000, 3000});
    const Self boss = a.boss();
    boss.set_motion(180, 12);
    int last_touch = -1, fan = -1, pose_frames = 0;
    for (int frame = 0; frame < 80 && fan < 0; ++frame) {
        a.h.step();
        if (boss.place_meeting(boss.x, boss.y, T::TURNMARKERR)) last_touch = frame;
        if (a.h.count(T::BLUEFIREBALLL) > 0) fan = frame;
    }
    ASSERT_GE(last_touch, 0);
    ASSERT_EQ(fan - last_touch, 10);
    EXPECT_GT(boss.hspeed, 0) << "turned right at the marker";
    std::vector<double> dirs;
    boss.with_all(T::BLUEFIREBALLL, [&](Self& ball) {
        EXPECT_EQ(ball.speed, 12);
        dirs.push_back(ball.direction);
    });
    EXPECT_EQ(dirs, (std::vector<double>{300, 330, 0, 30, 60, 90}));
    EXPECT_EQ(a.h.g().manoblueattack, 1);
    for (int frame = 0; frame < 20; ++frame) {
        if (boss.sprite() == Spr::manoblueattackR) ++pose_frames;
        a.h.step();
    }
    EXPECT_EQ(pose_frames, 10);
    EXPECT_EQ(boss.sprite(), Spr::manoblueR);
    EXPECT_EQ(a.h.g().manoblueattack, 0);
    EXPECT_EQ(a.h.count(T::BLUEFIREBALLL), 6) << "one fan a visit";
}

TEST(BlueFire, ABallHurtsTenOnceButNotAPlayerFallingOntoItAndArmsItsTurn) {
    struct Case {
        double vspeed, dy;  // player one's, and its y below the ball's
        bool hurts;
    };
    for (const Case c : {Case{0, 20, true}, Case{0, 4, true}, Case{3, 4, false}, Case{3, 7, false},
                         Case{3, 8, true}, Case{-3, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.vspeed) + " " + std::to_string(c.dy));
        BossArena a(T::MANOBLUEBOSS, 3500, kArenaGround);
        const Self ball = a.h.self(a.h.make(T::BLUEFIREBALLL, 1000, 300));
        const Self player = a.player(1000, 300 + c.dy - c.vspeed);
        player.vspeed = c.vspeed;
        const double health = a.h.world.health();
        a.h.step();
        EXPECT_EQ(a.h.world.health(), health - (c.hurts ? 10 : 0));
        EXPECT_EQ(ball.timer(0), 180);
        // A second touch, standing: only a ball that has not hurt yet hurts.
        player.vspeed = 0;
        player.y = 320;
        a.h.step();
        EXPECT_EQ(a.h.world.health(), health - 10);
        EXPECT_TRUE(ball.alive());
    }
}

TEST(BlueFire, TwentyFramesAfterLeavingTheRoomABallMirrorsItsCourse) {
    // direction: mirrored
    const std::pair<double, double> mirrored[] = {{300, 60}, {330, 30}, {0, 0},
                                                  {30, 330}, {60, 300}, {90, 270}};
    for (const auto& [from, to] : mirrored) {
        BossArena a(T::MANOBLUEBOSS, 3500, kArenaGround);
        const Self ball = a.h.self(a.h.make(T::BLUEFIREBALLL, 1000, 300));
        ball.set_motion(from, 12);
        ball.set_timer(0, 1);
        a.h.step(2);  // set between frames, it runs in the second
        EXPECT_EQ(ball.direction, to) << from;
        EXPECT_EQ(ball.sprite(), Spr::boomerangL);
    }
    // Out through the top, back 20 frames later; out through a side, gone.
    BossArena a(T::MANOBLUEBOSS, 3500, kArenaGround);
    const Self up = a.h.self(a.h.make(T::BLUEFIREBALLL, 1000, 30));
    up.set_motion(90, 12);
    const Self side = a.h.self(a.h.make(T::BLUEFIREBALLL, 3990, 300));
    side.set_motion(0, 12);
    int left_at = -1;
    for (int frame = 0; frame < 40; ++frame) {
        a.h.step();
        if (left_at < 0 && up.bbox_bottom() < 0) left_at = frame;
        if (left_at >= 0 && frame - left_at < 20) {
            ASSERT_EQ(up.direction, 90) << frame;
        }
    }
    EXPECT_EQ(up.direction, 270);
    const eng::Instance* gone = a.h.world.find(side.id());
    EXPECT_TRUE(gone == nullptr || !gone->alive);
}

}  // namespace
