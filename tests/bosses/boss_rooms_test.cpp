// The two boss rooms load and hold their boss, player one's fighter on the
// ground and the HUD; the boss is level with a fighter standing on the same
// ground, so that its contact harm can reach him.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/tiled.h"
#include "support/game_harness.h"

namespace {

// The game with every room of the assets folder, started in `room` with the
// first fighter.
struct Rooms {
    explicit Rooms(const char* room) {
        h.load_shipped_rooms();
        h.g().pone = 1;
        started = h.world.start(room);
    }
    // Player one turns right and then stands and shoots for `frames`;
    // every room entered is noted.
    void stand_and_shoot(int frames) {
        h.hold_key('D');
        h.step();
        h.release_keys();
        h.hold_key('K');
        for (int i = 0; i < frames; ++i) {
            h.step();
            if (rooms.empty() || rooms.back() != h.world.room_name())
                rooms.push_back(h.world.room_name());
        }
    }
    test::GameHarness h;
    bool started = false;
    std::vector<std::string> rooms;
};

TEST(BossRooms, EachHoldsItsBossPlayerOneAndTheHud) {
    struct Case {
        const char* room;
        eng::TypeId boss;
    };
    for (const Case c :
         {Case{"WARHAMMERBOSS", T::OGRETITAN}, Case{"DARKSOULSBOSS", T::HORDEBOSS}}) {
        SCOPED_TRACE(c.room);
        Rooms r(c.room);
        ASSERT_TRUE(r.started);
        test::GameHarness& h = r.h;
        h.step(30);
        ASSERT_EQ(h.count(c.boss), 1);
        ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
        EXPECT_EQ(h.count(T::HEALTHSELECT), 1);
        const eng::Self fighter = h.first_self(T::MERCILESSALT);
        const eng::Self boss = h.first_self(c.boss);
        EXPECT_EQ(fighter.y, 416) << "on the ground";
        EXPECT_EQ(fighter.vspeed, 0);
        if (c.boss == T::OGRETITAN) {
            EXPECT_EQ(boss.y, fighter.y);
        }
        EXPECT_LT(fighter.x, boss.x);
        EXPECT_EQ(h.world.health(), 100) << "nothing reaches player one at the start";
    }
}

TEST(BossRooms, TheOgreTitanFallsToAFighterWhoStandsAndShoots) {
    Rooms r("WARHAMMERBOSS");
    r.stand_and_shoot(1600);
    EXPECT_EQ(r.h.g().toforestone, 1) << r.h.g().ogrekill << " " << r.h.world.health();
    EXPECT_EQ(r.h.g().ogrekill, 0);
    // 400 frames after its death the game is back on the world map.
    ASSERT_GE(r.rooms.size(), 2u);
    EXPECT_EQ(r.rooms[0], "WARHAMMERBOSS");
    EXPECT_EQ(r.rooms[1], "LANDSOFOSKARA");
}

TEST(BossRooms, TheHordeBossComesWithinReachOfAStandingFightersShots) {
    Rooms r("DARKSOULSBOSS");
    r.stand_and_shoot(600);
    EXPECT_LT(r.h.g().hordekill, 20);
    EXPECT_EQ(r.rooms, std::vector<std::string>{"DARKSOULSBOSS"});
}

}  // namespace
