// The ogre titan: its walk set by the turn markers (8 to the first, 6 after),
// its contact harm through the hurt carrier (15 health, no second hurt until
// the flash is over), and its timeline's steering of every blue fireball.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

constexpr double kGround = 600;

struct Arena {
    explicit Arena(double ogre_x = 2000) {
        eng::RoomDef& r = h.stage("STAGE", 4000, 1000);
        r.placed.push_back({T::MAINFLOORSOLID, 0, kGround, {{"image_xscale", 62.5}}});
        h.place(r, T::TURNMARKERR, 1000, kGround - 64);
        h.place(r, T::TURNMARKERL, 3000, kGround - 64);
        h.place(r, T::OGRETITAN, ogre_x, kGround);
        h.flow_rooms();
        h.start();
    }
    Self ogre() { return h.first_self(T::OGRETITAN); }
    test::GameHarness h;
};

TEST(OgreTitan, WalksLeftAtEightThenPacesAtSixBetweenTheMarkers) {
    Arena a;
    const Self ogre = a.ogre();
    a.h.step();
    EXPECT_EQ(ogre.hspeed, -8);
    EXPECT_EQ(ogre.y, kGround) << "level with a player standing on the same ground";
    int turns = 0;
    double last = ogre.hspeed;
    for (int frame = 0; frame < 900; ++frame) {
        a.h.step();
        ASSERT_EQ(ogre.y, kGround);
        ASSERT_EQ(ogre.vspeed, 0);
        const double h = ogre.hspeed;
        if (h != last) {
            // Only a marker turns it, and every turn is to 6 the other way.
            ++turns;
            EXPECT_EQ(std::fabs(h), 6) << frame;
            EXPECT_TRUE(ogre.bbox_left() <= 1016 || ogre.bbox_right() >= 3000) << frame;
        }
        last = h;
        ASSERT_GE(ogre.bbox_left(), 1016 - 8);
        ASSERT_LE(ogre.bbox_right(), 3000 + 8);
    }
    // 1000 pixels at 8, then 1984-pixel stretches at 6 (331 frames each).
    EXPECT_EQ(turns, 3);
    EXPECT_EQ(ogre.sprite(), ogre.hspeed > 0 ? Spr::titanR : Spr::titanL);
}

TEST(OgreTitan, AContactCostsFivePlusTheCarriersTenAndHurtsAgainOnlyAfterTheFlash) {
    Arena a;
    const Self ogre = a.ogre();
    ogre.set_motion(180, 0);
    ogre.set_timeline_running(false);
    a.h.step();
    // Player one stands still in the ogre, facing right, not jumping.
    a.h.make(T::PLAYERDUMMY, ogre.x, ogre.y);
    a.h.g().direc = 1;
    a.h.g().jump = 0;
    a.h.g().hurtme = 1;
    const double health = a.h.world.health();
    a.h.step();
    EXPECT_EQ(a.h.world.health(), health - 5);
    EXPECT_EQ(a.h.count(T::HURTS), 1);
    EXPECT_EQ(a.h.g().hurtme, 0);
    EXPECT_EQ(a.h.starts_of(Snd::HEEAHH), 1);
    // The flash takes its 10 and keeps the cool-down while it runs.
    int frames = 0;
    while (a.h.starts_of(Snd::HEEAHH) == 1 && frames < 60) {
        a.h.step();
        ++frames;
        if (a.h.count(T::HURTS) == 1 && a.h.starts_of(Snd::HEEAHH) == 1) {
            ASSERT_EQ(a.h.g().hurtme, 0);
        }
    }
    EXPECT_GT(frames, 20);
    EXPECT_EQ(a.h.starts_of(Snd::HEEAHH), 2) << "the next contact once the flash is over";
    EXPECT_EQ(a.h.world.health(), health - 15 - 5);
    EXPECT_EQ(a.h.count(T::HURTS), 1);
}

TEST(OgreTitan, ItsTimelineReaimsEveryBlueFireballAtPlayerOneSixTimesALoop) {
    Arena a;
    const Self ogre = a.ogre();
    ogre.set_motion(180, 0);
    const Self player = a.h.self(a.h.make(T::PLAYERDUMMY, 1500, 300));
    // Still doubles: the fireballs' own fall and fuse play no part here.
    const Self balls[] = {
        a.h.self(a.h.make(a.h.still(T::BLUEFIREBALL), 2500, 200)),
        a.h.self(a.h.make(a.h.still(T::BLUEFIREBALL), 800, 500)),
    };
    for (const Self& b : balls) b.set_motion(270, 1);
    // From the ogre's creation, one loop of its timeline: 90 frames.
    EXPECT_EQ(ogre.timeline(), Tl::FOLLOWBLAST);
    EXPECT_EQ(ogre.timeline_position(), 0);
    int aims = 0;
    for (int frame = 0; frame < 90; ++frame) {
        a.h.step();
        bool aimed = false;
        for (const Self& b : balls) {
            if (b.speed != 10) continue;
            aimed = true;
            const double want = eng::point_direction(b.xprevious, b.yprevious, player.x, player.y);
            EXPECT_NEAR(b.direction, want, 1e-9);
            b.set_motion(270, 1);
        }
        if (aimed) ++aims;
    }
    EXPECT_EQ(aims, 6);
}

}  // namespace
