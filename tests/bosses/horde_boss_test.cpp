// The horde boss: its path to and fro with level stretches, the throws of its
// looping timeline (by the owner's heading, made by every horde boss), and its
// minions: the burst, the one hurt, the stomp and the puff near player one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/template.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

constexpr double kGround = 600;

// Sets one or more horde bosses on a floor at kGround and gives the tests ways to collect them and
// the minions they throw. Bosses are placed in the room before the start, while players and single
// minions are made afterwards in the running world. The path and throw tests let bosses move or
// stop them by hand; the minion tests place a minion and a player directly and look at one touch.
struct Arena {
    // Horde bosses standing at `xs` on wide ground.
    explicit Arena(std::vector<double> xs = {2000}) {
        eng::RoomDef& r = h.stage("STAGE", 4000, 1000);
        r.placed.push_back({T::MAINFLOORSOLID, 0, kGround, {{"image_xscale", 62.5}}});
        for (const double x : xs) h.place(r, T::HORDEBOSS, x, kGround);
        h.flow_rooms();
        h.start();
    }
    // Both this and new_minions search through the first horde boss, so they need an arena with at
    // least one.
    std::vector<Self> bosses() {
        std::vector<Self> out;
        h.first_self(T::HORDEBOSS).with_all(T::HORDEBOSS, [&out](Self& b) { out.push_back(b); });
        return out;
    }
    // Every minion made since `seen`, which it then holds too.
    std::vector<Self> new_minions(std::set<eng::InstanceId>& seen) {
        std::vector<Self> out;
        h.first_self(T::HORDEBOSS).with_all(T::NECROKILLPLAYER, [&](Self& m) {
            // The insert succeeds the first time an id is met, so a caller that passes the same
            // set every frame gets each minion once.
            if (seen.insert(m.id()).second) out.push_back(m);
        });
        return out;
    }
    Self minion(double x, double y, double dir, double speed) {
        const Self m = h.self(h.make(T::NECROKILLPLAYER, x, y));
        m.set_motion(dir, speed);
        return m;
    }
    Self player(double x, double y) { return h.self(h.make(T::PLAYERDUMMY, x, y)); }
    test::GameHarness h;
};

TEST(HordeBoss, RidesItsPathToAndFroFacingItsWayOnTheLevelStretches) {
    Arena a;
    const Self boss = a.h.first_self(T::HORDEBOSS);
    double min_x = 1e9, max_x = 0, top = 1e9;
    bool came_back = false;
    // The heading is kept from before the step, because the sprite is chosen from that one and not
    // from the heading the path gives later in the frame.
    double last_dir = boss.direction;
    for (int frame = 0; frame < 300; ++frame) {
        a.h.step();
        // The sprite follows the heading that the main update saw.
        if (last_dir == 180) {
            EXPECT_EQ(boss.sprite(), Spr::HordeWalkL) << frame;
        }
        if (last_dir == 0) {
            EXPECT_EQ(boss.sprite(), Spr::HordeWalkR) << frame;
        }
        last_dir = boss.direction;
        min_x = std::min(min_x, double(boss.x));
        max_x = std::max(max_x, double(boss.x));
        top = std::min(top, double(boss.y));
        // Counts as a return only if the far end at 1000 was reached before, so the start at 2000
        // does not satisfy it.
        if (min_x <= 1000 && boss.x >= 2000) came_back = true;
        // On the ground and on the ledge it heads exactly left or right and
        // shows the matching sprite; on the slopes neither.
        const bool level = boss.y == kGround || boss.y == kGround - 128;
        const bool sideways = boss.direction == 0 || boss.direction == 180;
        // The two ends are left out, since the path turns round there. Elsewhere level ground and
        // a sideways heading must come together or both be absent.
        if (boss.x != 2000 && boss.x != 1000) {
            EXPECT_EQ(level, sideways) << frame;
        }
        ASSERT_EQ(boss.speed, 8);
    }
    EXPECT_EQ(min_x, 1000);
    EXPECT_EQ(max_x, 2000);
    EXPECT_EQ(top, kGround - 128);
    EXPECT_TRUE(came_back);
}

TEST(HordeBoss, StartsItsTimelineAtARandomPositionAndResetsTheSharedCounter) {
    Arena a({1500, 2500});
    std::set<double> starts;
    // The start position is random, so only its range can be checked, 0 to 180 inclusive.
    for (const Self& b : a.bosses()) {
        EXPECT_EQ(b.timeline(), Tl::NECROTHROWONE);
        EXPECT_TRUE(b.inst().timeline.loop);
        EXPECT_GE(b.timeline_position(), 0);
        EXPECT_LE(b.timeline_position(), 180);
        EXPECT_EQ(b[game::hitme], 0);
    }
    EXPECT_EQ(a.h.g().hordekill, 20);
}

// The headings that throw are exactly 180 and 0, with minions at 145 and 35, mirror images of each
// other. Up (90) and a slope (225) throw nothing, though the timeline runs through the same
// moments.
TEST(HordeBoss, ThrowsTheWayTheOwnerHeadsAndEveryHordeBossThrows) {
    struct Case {
        double heading;
        double dir;                  // of the minions, 0 when none are thrown
        std::vector<double> speeds;  // one per moment, in order
    };
    const Case cases[] = {
        {180, 145, {16, 16, 20, 16, 20}},
        {0, 35, {20, 18, 16, 20, 20}},
        {90, 0, {}},
        {225, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        // Two bosses: only the first one's timeline runs, and each of its
        // moments makes both throw in its heading, whatever the second's.
        Arena a({1500, 2500});
        const std::vector<Self> bosses = a.bosses();
        for (const Self& b : bosses) {
            // Off its path the boss stays where it is, and the heading given below is not replaced
            // by the path's.
            b.path_end();
            b.set_timeline_running(false);
        }
        bosses[0].set_motion(c.heading, 0);
        // The second boss faces another way on purpose: if it threw by its own heading, its
        // minions would not match the first one's.
        bosses[1].set_motion(c.heading == 0 ? 180 : 0, 0);
        bosses[0].set_timeline(Tl::NECROTHROWONE, 0, true, true);
        std::set<eng::InstanceId> seen;
        std::vector<double> speeds;
        // 181 frames take the timeline once through positions 0 to 180.
        for (int frame = 0; frame < 181; ++frame) {
            a.h.step();
            const std::vector<Self> made = a.new_minions(seen);
            if (made.empty()) continue;
            ASSERT_EQ(made.size(), 2u);
            // A minion has already moved when it is seen, so xprevious gives the point it was
            // thrown from.
            EXPECT_EQ(made[0].xprevious, bosses[0].x);
            EXPECT_EQ(made[1].xprevious, bosses[1].x);
            // The horizontal speed is the throw's; gravity only bends it.
            const double speed = made[0].hspeed / eng::dcos(c.dir);
            EXPECT_NEAR(made[1].hspeed, made[0].hspeed, 1e-9);
            // Rounded to six decimals because the list is compared exactly with whole speeds.
            speeds.push_back(std::round(speed * 1e6) / 1e6);
        }
        EXPECT_EQ(speeds, c.speeds);
    }
}

TEST(HordeBoss, AMinionLeftAloneBurstsEightyFramesAfterItsThrow) {
    Arena a;
    const Self boss = a.h.first_self(T::HORDEBOSS);
    boss.path_end();
    boss.set_motion(180, 0);
    // Position 36 is one of the throwing moments, so the very next step makes the minion and the
    // 80 frames count from there.
    boss.set_timeline(Tl::NECROTHROWONE, 36, true, false);
    std::set<eng::InstanceId> seen;
    a.h.step();
    const std::vector<Self> made = a.new_minions(seen);
    ASSERT_EQ(made.size(), 1u);
    // The id outlives the instance, so the minion can still be asked for after its burst.
    const eng::InstanceId id = made[0].id();
    EXPECT_EQ(a.h.starts_of(Snd::EXPLOSIVES), 1);
    // 79 frames on it is still alive, and the single step further down is the eightieth.
    a.h.step(79);
    ASSERT_NE(a.h.world.find(id), nullptr);
    EXPECT_TRUE(a.h.world.find(id)->alive);
    EXPECT_EQ(a.h.count(T::PURPLEXPLOTOPLAYER), 0);
    EXPECT_EQ(made[0].y, kGround) << "it has landed and slides";
    EXPECT_EQ(made[0].direction, 180);
    EXPECT_EQ(made[0].sprite(), Spr::HordeLittleL);
    a.h.step();
    const eng::Instance* gone = a.h.world.find(id);
    EXPECT_TRUE(gone == nullptr || !gone->alive);
    EXPECT_EQ(a.h.count(T::PURPLEXPLOTOPLAYER), 1);
}

TEST(HordeBoss, AMinionHurtsOnceIsStompedOrPuffsNearPlayerOne) {
    {
        SCOPED_TRACE("sliding left into a standing player: 10 health once, then a puff");
        Arena a;
        a.player(1000, kGround);
        // One frame at 12 brings it to 1028, where it touches the player at 1000. The health must
        // not drop a second time in the frames before the puff.
        const Self m = a.minion(1040, kGround, 180, 12);
        const double health = a.h.world.health();
        a.h.step();
        EXPECT_EQ(a.h.world.health(), health - 10);
        EXPECT_EQ(m[eng::ValueKey{"hurt"}], 1);
        EXPECT_EQ(m.timer(0), 180);
        EXPECT_EQ(m.direction, 0) << "turned back by the touch";
        a.h.step(5);
        EXPECT_EQ(a.h.world.health(), health - 10);
        EXPECT_EQ(a.h.count(T::NECROKILLPLAYER), 0);
        EXPECT_EQ(a.h.count(T::MINIONPUFF), 1);
    }
    {
        SCOPED_TRACE("one that has hurt only turns back");
        Arena a;
        a.player(1000, kGround);
        const Self m = a.minion(1000, kGround, 180, 0.5);
        // Set by hand, as a touch that hurt would leave it, to see the turn without the loss of
        // health.
        m[eng::ValueKey{"hurt"}] = 1;
        const double health = a.h.world.health();
        a.h.step();
        EXPECT_EQ(a.h.world.health(), health);
        EXPECT_EQ(m.direction, 0);
    }
    {
        SCOPED_TRACE("a player falling onto it stomps it, though it could hurt");
        Arena a;
        const Self p = a.player(1000, kGround - 30);
        // Falling is what makes this touch a stomp. The minion has not hurt yet, so the unchanged
        // health shows that the stomp comes before the hurt.
        p.vspeed = 2;
        a.minion(1000, kGround, 180, 0.5);
        const double health = a.h.world.health();
        a.h.step();
        EXPECT_EQ(a.h.world.health(), health);
        EXPECT_EQ(a.h.count(T::NECROKILLPLAYER), 0);
        EXPECT_EQ(a.h.starts_of(Snd::SQUISH), 1);
        EXPECT_EQ(p.direction, 90);
        EXPECT_EQ(p.speed, 4);
    }
    {
        SCOPED_TRACE("flying right within 40 pixels of player one: a puff, no hurt");
        Arena a;
        a.player(1000, kGround - 100);
        // Both are 100 pixels above the ground, so the minion is still flying and meets the player
        // from the left.
        a.minion(950, kGround - 100, 0, 2);
        const double health = a.h.world.health();
        a.h.step();
        EXPECT_EQ(a.h.count(T::NECROKILLPLAYER), 0);
        EXPECT_EQ(a.h.count(T::MINIONPUFF), 1);
        a.h.step(10);
        EXPECT_EQ(a.h.count(T::MINIONPUFF), 0) << "the puff is gone after its animation";
        EXPECT_EQ(a.h.world.health(), health);
    }
}

}  // namespace
