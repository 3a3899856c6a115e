// The ancient emperor: its walk (10, then 14 from the first marker on), the
// volley test 20 frames after it last touched the left-hand marker, fired
// only at a player one about 100 pixels to its right, the dice that size the
// volley, and the guard that blocks a second volley within 20 frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/values.h"
#include "support/boss_arena.h"

namespace {

using eng::Self;
using test::BossArena;
using test::kArenaGround;

// Reads 1 after a volley; the tests set it back to 0 where they need the next volley to be free to
// fire.
inline const eng::ValueKey empshot{"empshot"};

// Keeps the order in which with_all visits the shots, which the dice test compares exactly. It
// also checks on the way that each shot flies right.
std::vector<double> shot_speeds(const Self& any) {
    std::vector<double> speeds;
    any.with_all(T::EMPERORSHOT, [&](Self& s) {
        speeds.push_back(s.speed);
        EXPECT_EQ(s.direction, 0);
    });
    return speeds;
}

TEST(AncientEmperor, TheVolleyTestComesTwentyFramesAfterTheLastMarkerFrameForAPlayerToItsRight) {
    // Where player one stands from the emperor: 100 to its right, or to its left.
    for (const double dx : {100.0, 160.0, -100.0}) {
        SCOPED_TRACE(dx);
        BossArena a(T::ANCIENTEMPEROR, 1200, kArenaGround, {1000, 1400});
        a.h.plain_players();
        const Self emperor = a.boss();
        const Self player = a.player(0, 0);
        std::vector<double> speeds;
        // -1 stands for not seen yet; a volley that is still -1 after the loop means that none was
        // fired in 200 frames.
        int last_touch = -1, volley = -1;
        for (int frame = 0; frame < 200 && volley < 0; ++frame) {
            // The player is put back before each step, so the distance stays at dx while the
            // emperor walks, and the motion is cleared so that he does not drift.
            player.x = emperor.x + dx;
            player.y = emperor.y;
            player.set_motion(0, 0);
            a.h.step();
            if (frame == 0) {
                EXPECT_EQ(emperor.hspeed, 10);
            }
            // Notes a speed only when it differs from the last one, so the list reads as the legs
            // of the walk: 10, then -14, then 14.
            if (speeds.empty() || speeds.back() != emperor.hspeed) speeds.push_back(emperor.hspeed);
            // Overwritten in each frame of contact, so it ends as the last one, from which the 20
            // frames are counted.
            if (emperor.place_meeting(emperor.x, emperor.y, T::TURNMARKERR)) last_touch = frame;
            if (a.h.count(T::EMPERORSHOT) > 0) volley = frame;
        }
        EXPECT_EQ(speeds.front(), 10);
        EXPECT_EQ(speeds[1], -14);
        EXPECT_EQ(speeds[2], 14);
        ASSERT_GE(last_touch, 0);
        if (dx == 100) {
            ASSERT_EQ(volley - last_touch, 20);
            const Self shot = a.h.first_self(T::EMPERORSHOT);
            EXPECT_NEAR(shot.y, emperor.y - 88, 1e-9);
            EXPECT_EQ(a.boss()[empshot], 1);
        } else {
            EXPECT_EQ(volley, -1) << "player one out of reach";
        }
    }
}

// Of 2000 volleys, 100 should have three shots, 190 two and the other 1710 one. The margins of 40
// and 55 are about four standard deviations (9.7 and 13.1), wide enough for chance but not for
// clearly different odds.
TEST(AncientEmperor, TheDiceGiveThreeShotsOneTimeInTwentyAndTwoNineteenTimesIn200) {
    BossArena a(T::ANCIENTEMPEROR, 2000, kArenaGround);
    a.h.plain_players();
    const Self emperor = a.boss();
    emperor.set_motion(0, 0);
    const Self player = a.player(0, 0);
    int three = 0, two = 0, one = 0;
    for (int n = 0; n < 2000; ++n) {
        player.x = emperor.x + 100;
        player.y = emperor.y;
        // The volleys come two frames apart, well within the 20 guarded frames, so the guard has
        // to be cleared by hand each time.
        emperor[empshot] = 0;
        // Starts the volley test directly through timer 2, without a walk to the marker; two steps
        // give the timer time to run out.
        emperor.set_timer(2, 1);
        a.h.step(2);
        const std::vector<double> speeds = shot_speeds(emperor);
        if (speeds == std::vector<double>{12, 8, 16})
            ++three;
        else if (speeds == std::vector<double>{12, 16})
            ++two;
        else if (speeds == std::vector<double>{12})
            ++one;
        else
            ADD_FAILURE() << "a volley of " << speeds.size();
        // Removes this volley, so the next round reads the speeds of its own shots alone.
        emperor.with_all(T::EMPERORSHOT, [](Self& s) { s.destroy(); });
    }
    EXPECT_EQ(three + two + one, 2000);
    EXPECT_NEAR(three, 100, 40);  // 1/20
    EXPECT_NEAR(two, 190, 55);    // 19/200
}

TEST(AncientEmperor, ASecondTestWithinTwentyFramesOfAVolleyFiresNothing) {
    BossArena a(T::ANCIENTEMPEROR, 2000, kArenaGround);
    a.h.plain_players();
    const Self emperor = a.boss();
    emperor.set_motion(0, 0);
    const Self player = a.player(0, 0);
    // A test 10 frames after the volley, and one 21 frames after it.
    struct Case {
        int after;
        bool fires;
    };
    for (const Case c : {Case{10, false}, Case{21, true}}) {
        SCOPED_TRACE(c.after);
        emperor[empshot] = 0;
        player.x = emperor.x + 100;
        player.y = emperor.y;
        emperor.set_timer(2, 1);
        a.h.step(2);
        ASSERT_GT(a.h.count(T::EMPERORSHOT), 0);
        // Clears the first volley away, so the count after the second test can come from that test
        // alone.
        emperor.with_all(T::EMPERORSHOT, [](Self& s) { s.destroy(); });
        // Lets 9 or 20 frames pass before the second test is armed. The guard is left as the
        // volley set it, since its lapse is what the two cases tell apart.
        a.h.step(c.after - 1);
        player.x = emperor.x + 100;
        emperor.set_timer(2, 1);
        a.h.step(2);
        EXPECT_EQ(a.h.count(T::EMPERORSHOT) > 0, c.fires);
        emperor.with_all(T::EMPERORSHOT, [](Self& s) { s.destroy(); });
        // Longer than the 20 guarded frames, so the guard of this case has run out before the next
        // case begins.
        a.h.step(30);
    }
}

}  // namespace
