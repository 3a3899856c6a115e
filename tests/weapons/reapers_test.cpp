// The returning scythes: out as thrown, one turn toward where player one
// stands, gone a fixed time after the throw; the left ice reaper's own kills.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_two/body.h"
#include "support/foes.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

bool gone(test::GameHarness& h, eng::InstanceId id) {
    return !test::alive(h, id);
}

TEST(Reapers, EachTurnsTowardPlayerOneOnceAndGoesAtItsTime) {
    struct Case {
        TypeId reaper;
        int turn, end;  // frames after the throw
        double lift;    // upward gravity while it flies
    };
    const Case cases[] = {
        {T::WEAPONreaperR, 8, 26, 0.8},
        {T::WEAPONreaperL, 8, 26, 0.8},
        {T::WEAPONbloodreaperR, 18, 36, 0},
        {T::WEAPONbloodreaperL, 18, 36, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaper);
        test::GameHarness h;
        // Both views see the whole room: the reapers end on leaving either.
        eng::RoomDef& room = h.room("TESTSTAGE", 4000, 1000);
        for (const int v : {0, 1}) {
            room.views[v].view.w = 4000;
            room.views[v].view.h = 1000;
        }
        h.plain_players();
        h.start();
        h.make(T::PLAYERDUMMY, 200, 500);
        Self r = h.self(h.make(c.reaper, 1000, 500));
        const eng::InstanceId id = r.id();
        EXPECT_EQ(h.starts_of(Snd::MAGICDOWN), 1);
        r.set_motion(0, 30);
        h.step(c.turn);  // thrown in the first step: the turn comes in the next
        EXPECT_NEAR(r.hspeed, 30, 1e-9) << "still flying out";
        EXPECT_NEAR(r.gravity, c.lift, 1e-9);
        h.step();
        // 20 toward him, and the ice reapers' lift goes on bending it.
        EXPECT_NEAR(r.speed, 20, c.lift + 1e-9);
        EXPECT_LT(r.hspeed, 0) << "back toward player one";
        h.step(c.end - c.turn - 1);
        EXPECT_FALSE(gone(h, id));
        h.step();
        EXPECT_TRUE(gone(h, id));
    }
}

TEST(Reapers, TheLeftIceReaperEndsItsOwnFoesWithoutBlood) {
    for (const TypeId reaper : {T::WEAPONreaperL, T::WEAPONreaperR}) {
        SCOPED_TRACE(reaper);
        test::GameHarness h;
        h.start();
        const eng::InstanceId foe = test::foe_at(h, T::GROSS);
        const eng::InstanceId shot = h.make(reaper, test::kFoeX, test::kFoeY - 20)->id;
        h.step();
        const bool own = reaper == T::WEAPONreaperL;
        // The right reaper freezes the foe as its ice family does; the left
        // one's own handler ends it without ice.
        EXPECT_FALSE(test::alive(h, foe));
        EXPECT_FALSE(test::alive(h, shot));
        EXPECT_EQ(h.world.score(), 100);
        EXPECT_EQ(h.count(T::ICEDENEMY), own ? 0 : 1);
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), 0);
    }
}

// Player two's emerald fighter (code 31) throws the ice reaper of its facing
// from 25 pixels above its feet at 30.
TEST(Reapers, PlayerTwosEmeraldFighterThrowsTheReaperOfItsFacing) {
    struct Case {
        double facing;
        TypeId reaper;
        double dir;
    };
    const Case cases[] = {{1, T::WEAPONreaperR, 0}, {-1, T::WEAPONreaperL, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reaper);
        test::GameHarness h;
        h.g().pone = 99;
        h.g().ptwo = 31;
        h.g().keyjoytwo = 1;
        h.devices.controllers = 2;
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 500, 400);
        h.flow_rooms();
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, 400, 1000, 32);
        Self p = h.self(h.make(T::PLAYERDUMMYTWO, 300, 400));
        ASSERT_EQ(p.type(), T::EMERALDKINGTWO);
        h.g().directwo = c.facing;
        h.devices.joy[2].buttons[game::kTwoShot] = true;
        h.step();
        ASSERT_EQ(h.count(c.reaper), 1);
        const Self s = h.first_self(c.reaper);
        EXPECT_DOUBLE_EQ(s.xprevious, p.xprevious);
        EXPECT_DOUBLE_EQ(s.yprevious, p.yprevious - 25);
        // Thrown at 30 toward its facing, then lifted by one frame's 0.8.
        EXPECT_NEAR(s.hspeed, c.dir == 0 ? 30 : -30, 1e-9);
        EXPECT_NEAR(s.vspeed, -0.8, 1e-9);
    }
}

}  // namespace
