// Player one's shots and the stand-in super powers: where they go and when
// they end.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

TEST(Shots, PhoenixBallsAreWeaponsAndEndOnLeavingViewZeroOrTheRoom) {
    struct Case {
        eng::TypeId type;
        double x, y, dir;
        int frames_alive;  // at 30 pixels a frame
    };
    const Case cases[] = {
        {T::WEAPONphoenixballR, 300, 200, 0, 11},    // out of view 0 past x 656
        {T::WEAPONphoenixballL, 300, 200, 180, 10},  // out of view 0 before x -16
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        test::GameHarness h;
        h.start();
        Self shot = h.self(h.make(c.type, c.x, c.y));
        shot.set_motion(c.dir, 30);
        EXPECT_TRUE(shot.is(T::WM));
        EXPECT_EQ(h.starts_of(Snd::EMBERS), 1);
        h.step(c.frames_alive - 1);
        EXPECT_EQ(h.count(c.type), 1);
        h.step(2);
        EXPECT_EQ(h.count(c.type), 0);
    }
}

TEST(Shots, ThePowersGoAfterAWhileAndTheShakingOnesPutViewZeroBack) {
    struct Case {
        double powertype;
        eng::TypeId type;
        int life;
        bool settles;
    };
    const Case cases[] = {{1, T::PHOENIXPOWERblast, 60, true},
                          {2, T::PHOENIXPOWERthunder, 30, false},
                          {3, T::PHOENIXPOWERrapture, 60, false},
                          {4, T::PHOENIXPOWERuprising, 60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        test::GameHarness h;
        h.start();
        h.make(T::MAINFLOORSOLID, 200, 300);
        h.make(T::MERCILESSALT, 220, 300);
        h.g().keyjoy = 0;
        h.g().powertype = c.powertype;
        h.g().defaultshake_x = 5;
        h.g().defaultshake_y = 7;
        h.hold_key('L');
        h.step();  // the fighter makes the power
        h.release_keys();
        ASSERT_EQ(h.count(c.type), 1);
        h.world.views()[0].port_x = 40;  // as a quake leaves it
        h.step(c.life - 1);
        EXPECT_EQ(h.count(c.type), 1);
        h.step();
        EXPECT_EQ(h.count(c.type), 0);
        EXPECT_EQ(h.world.views()[0].port_x, c.settles ? 5 : 40);
        EXPECT_EQ(h.world.views()[0].port_y, c.settles ? 7 : 0);
    }
}

}  // namespace
