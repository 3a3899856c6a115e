// The blind ice man and the man of frost: the ice man's float at its height,
// its drops in their order and its dead queue that stops the quake; the man
// of frost's timeline restarted at a random place by every creation, its
// blasts with three aimed ice balls, and its turn in every frame on a marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/boss_arena.h"

namespace {

using eng::Self;
using test::BossArena;
using test::kArenaGround;

TEST(BlindIceMan, FloatsAtItsHeightAndTheMarkersSetItsHeading) {
    // Above the ground, level with the markers' upper half.
    BossArena a(T::BLINDICEMAN, 1500, 500, {1000, 2000});
    const Self man = a.boss();
    std::vector<double> speeds;
    for (int frame = 0; frame < 300; ++frame) {
        a.h.step();
        ASSERT_EQ(man.y, 500);
        ASSERT_EQ(man.vspeed, 0);
        // Only a change of speed is recorded. A marker that negated the speed in each frame of
        // contact would add further entries, such as 6, -6, 6, -6, while one that sets a heading
        // adds a single entry per contact.
        if (speeds.empty() || speeds.back() != man.hspeed) speeds.push_back(man.hspeed);
    }
    EXPECT_EQ(speeds, (std::vector<double>{6, -6, 6})) << "no reversal on a marker: a heading";
    EXPECT_EQ(man.sprite(), Spr::wiseicemanR);
}

TEST(BlindIceMan, DropsIceBallsStraightDownFromItselfAndEveryOtherTimeFromItsLowerRight) {
    BossArena a(T::BLINDICEMAN, 1500, 200);
    const Self man = a.boss();
    // Indexed by the number of balls already dropped: the first two leave from the ice man's own
    // position, and from the third on the lower right and his own position take turns.
    const double offsets[][2] = {{0, 0}, {0, 0},     {250, 140}, {0, 0},     {250, 140},
                                 {0, 0}, {250, 140}, {0, 0},     {250, 140}, {0, 0}};
    std::vector<eng::InstanceId> seen;
    std::vector<long> drops;
    for (int frame = 0; frame < 200; ++frame) {
        a.h.step();
        man.with_all(T::ICEBALLL, [&](Self& ball) {
            // A ball lives for many frames and is visited in each of them. It is measured only
            // when first seen, because the sums below undo exactly one frame of movement.
            if (std::find(seen.begin(), seen.end(), ball.id()) != seen.end()) return;
            seen.push_back(ball.id());
            // Keeps an eleventh ball from reading past the table. The assertion leaves only the
            // lambda, so the frame loop goes on.
            ASSERT_LT(drops.size(), std::size(offsets));
            const double* d = offsets[drops.size()];
            SCOPED_TRACE(drops.size());
            drops.push_back(a.h.world.frame());
            EXPECT_EQ(ball.hspeed, 0);
            EXPECT_NEAR(ball.vspeed, 30.8, 1e-9) << "30 down, and its own gravity";
            // The ball starts from where the ice man stood before this frame's move, so his hspeed
            // is taken back out. The ball's own vspeed is taken out below: from height 200 with
            // offset 140 it starts at 340 and is first seen at 370.8.
            EXPECT_NEAR(ball.x - (man.x - man.hspeed), d[0], 1e-9);
            EXPECT_NEAR(ball.y - ball.vspeed - man.y, d[1], 1e-9);
        });
    }
    ASSERT_EQ(drops.size(), 10u);
    for (size_t k = 1; k < drops.size(); ++k) EXPECT_EQ(drops[k] - drops[k - 1], 20);
}

TEST(BlindIceMan, ItsDeadQueueStopsEveryQuakeAndGoesToTheMap400FramesLater) {
    BossArena a(T::BLINDICEMAN, 1500, 200);
    a.h.make(T::CONTROLQUAKE);
    a.h.make(T::CONTROLQUAKE);
    a.h.step();
    a.h.make(T::BLINDICEMANDEADQUEU);
    // Counted before the next step, so the quakes must already go while the queue is being
    // created. Two were made to show that it does not stop at the first.
    EXPECT_EQ(a.h.count(T::CONTROLQUAKE), 0);
    // Made between frames, it goes to the map in the 401st frame after.
    for (int frame = 0; frame < 400; ++frame) {
        a.h.step();
        ASSERT_EQ(a.h.world.room_name(), "STAGE") << frame;
    }
    a.h.step();
    EXPECT_EQ(a.h.world.room_name(), "LANDSOFOSKARA");
}

TEST(ManOfFrost, EveryCreationRestartsEveryTimelineAtADrawUpTo130AndResetsTheCounter) {
    BossArena a(T::MANOFFROST, 1500, kArenaGround);
    const Self first = a.boss();
    std::vector<double> starts;
    for (int n = 0; n < 40; ++n) {
        // Neither value can pass the checks below by being left over: 500 lies outside 0 to 130,
        // and 5 is not the 20 that a creation must set.
        first.set_timeline_position(500);
        a.h.g().frostkill = 5;
        const Self other = a.h.self(a.h.make(T::MANOFFROST, 3000, kArenaGround));
        // The older one is checked too, since a creation must restart the timelines of those
        // already there and not only its own.
        for (const Self* f : {&first, &other}) {
            EXPECT_EQ(f->timeline(), Tl::ICERBALLS);
            EXPECT_GE(f->timeline_position(), 0);
            EXPECT_LE(f->timeline_position(), 130);
            starts.push_back(f->timeline_position());
        }
        EXPECT_EQ(a.h.g().frostkill, 20);
        other.destroy();
    }
    std::sort(starts.begin(), starts.end());
    // The starts are random, so only the spread of the 80 recorded values is tested, with loose
    // bounds at both ends.
    EXPECT_LT(starts.front(), 45) << "some first passes keep all three blasts";
    EXPECT_GT(starts.back(), 90) << "some skip two";
}

TEST(ManOfFrost, EachMomentSetsOffABlastAndThreeIceBallsAimedFromHighAbove) {
    BossArena a(T::MANOFFROST, 1500, kArenaGround);
    a.h.plain_players();
    const Self player = a.player(900, 400);
    const Self frost = a.boss();
    // Replaces the random start, so that all three blasts fall within the 140 frames.
    frost.set_timeline_position(0);
    std::vector<long> blasts;
    std::vector<eng::InstanceId> seen;
    for (int frame = 0; frame < 140; ++frame) {
        a.h.step();
        // The player is put back after every step, so the next aim is taken at exactly (900, 400)
        // whatever moved it meanwhile.
        player.x = 900;
        player.y = 400;
        player.set_motion(0, 0);
        std::optional<Self> blast;
        frost.with_all(T::PURPLEXPLOTOPLAYER, [&](Self& b) {
            if (std::find(seen.begin(), seen.end(), b.id()) == seen.end()) blast.emplace(b);
        });
        if (!blast) continue;
        seen.push_back(blast->id());
        blasts.push_back(a.h.world.frame());
        EXPECT_NEAR(blast->x, frost.x - frost.hspeed, 1e-9);
        std::vector<Self> balls;
        for (const eng::TypeId t : {T::ICEBALLSPTWENTY, T::ICEBALLSPTEN, T::ICEBALLSPFIVE}) {
            std::optional<Self> newest;
            // The last one visited stays, which counts on with_all going through the instances in
            // order of creation. Balls from earlier blasts may still be flying.
            frost.with_all(t, [&](Self& b) { newest.emplace(b); });
            ASSERT_TRUE(newest);
            balls.push_back(*newest);
        }
        // The common start of the three balls: 304 above the man of frost, at his place before
        // this frame's move. The aim below is computed from here and not from where the balls are
        // now.
        const double x = frost.x - frost.hspeed, y = frost.y - frost.vspeed - 304;
        const double speeds[] = {20, 10, 5};
        for (size_t k = 0; k < 3; ++k) {
            const Self& b = balls[k];
            EXPECT_NEAR(b.speed, speeds[k], 1e-9);
            EXPECT_NEAR(b.x - b.hspeed, x, 1e-9);
            EXPECT_NEAR(b.y - b.vspeed, y, 1e-9);
            EXPECT_NEAR(b.direction, eng::point_direction(x, y, 900, 400), 1e-6)
                << b.x << " " << b.y << " " << x << " " << y;
        }
        // The ids stand for the order of creation: the ball of speed 20 first, then 10, then 5.
        EXPECT_LT(balls[0].id(), balls[1].id());
        EXPECT_LT(balls[1].id(), balls[2].id());
    }
    ASSERT_EQ(blasts.size(), 3u);
    EXPECT_EQ(blasts[1] - blasts[0], 45);
    EXPECT_EQ(blasts[2] - blasts[1], 45);
}

TEST(ManOfFrost, AMarkerNegatesItsWalkInEveryFrameOfContact) {
    BossArena a(T::MANOFFROST, 1040, kArenaGround, {1000, 0});
    const Self frost = a.boss();
    frost.set_timeline_running(false);
    a.h.step();
    std::vector<double> speeds;
    for (int frame = 0; frame < 4; ++frame) {
        a.h.step();
        speeds.push_back(frost.hspeed);
        // The alternation proves something only while contact lasts. Moves of 8 and -8 cancel out,
        // so he stays on the marker.
        EXPECT_TRUE(frost.place_meeting(frost.x, frost.y, T::TURNMARKERR));
    }
    EXPECT_EQ(speeds, (std::vector<double>{8, -8, 8, -8}));
}

}  // namespace
