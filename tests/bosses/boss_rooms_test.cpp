// The boss rooms load and hold their boss, player one's fighter on the
// ground and the HUD; a walking boss is level with a fighter standing on the
// same ground, so that its contact harm can reach him; each boss tile of the
// map leads into its room.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game.h"
#include "engine/runner.h"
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

struct LaterRoom {
    const char* room;
    eng::TypeId boss;
    eng::TypeId tile;  // the open boss tile of the map
    double GameState::*tile_flag;
    bool walks;  // on the fighter's ground
};
const LaterRoom kLaterRooms[] = {
    {"CITYOFLIGHTBOSS", T::MANOBLUEBOSS, T::BOSSFIERY, &GameState::tofieryboss, true},
    {"SANDSBOSS", T::WINDGODBOSS, T::BOSSSANDS, &GameState::tosandsboss, false},
    {"WATERFRONTBOSS", T::TAKAR, T::BOSSWATER, &GameState::towaterboss, false},
    {"BRIMSTONEBOSS", T::DUNGEONBOSS, T::BOSSDUNGEON, &GameState::todungeonboss, true},
    {"HEIGHTSBOSS", T::BLINDICEMAN, T::BOSSHEIGHTS, &GameState::toheightsboss, false},
    {"EMERALDBOSS", T::ANCIENTEMPEROR, T::BOSSEMERALD, &GameState::toemeraldboss, true},
    {"LANDOFCOLDWATERBOSS", T::MANOFFROST, T::BOSSICE, &GameState::toiceboss, true},
    {"RIVERBOSS", T::CADABARBOSS, T::BOSSDEMONSKULL, &GameState::toriverthreea, false},
    {"CREEPERSBOSS", T::BIGCREEPERFOUR, T::BOSSCREEPERS, &GameState::togroundboss, true},
    // The finale's first room: the throne stands level with the fighter.
    {"RUVIDOZATHRONE", T::RUVIDOZATHRONED, T::BOSSDARKNESS, &GameState::todarkboss, true},
};

TEST(BossRooms, TheLaterBossRoomsHoldTheirBossOnTheFightersGroundAndTheHud) {
    for (const LaterRoom& c : kLaterRooms) {
        SCOPED_TRACE(c.room);
        Rooms r(c.room);
        ASSERT_TRUE(r.started);
        test::GameHarness& h = r.h;
        h.step(20);
        ASSERT_EQ(h.count(c.boss), 1);
        ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
        EXPECT_EQ(h.count(T::HEALTHSELECT), 1);
        EXPECT_EQ(h.count(T::BOSSMUS), 1);
        EXPECT_EQ(h.count(T::OPENMENU), 1);
        const eng::Self fighter = h.first_self(T::MERCILESSALT);
        const eng::Self boss = h.first_self(c.boss);
        EXPECT_EQ(fighter.vspeed, 0) << "on the ground";
        EXPECT_EQ(fighter.y, h.world.room().height - 64);
        if (c.walks) {
            EXPECT_EQ(boss.y, fighter.y);
        }
        EXPECT_EQ(h.world.health(), 100) << "nothing reaches player one at the start";
    }
    // The ice man hangs over a trench in the ground, one cell deep, so that
    // a fighter who falls in jumps out again rather than falling for ever.
    Rooms r("HEIGHTSBOSS");
    const eng::Self man = r.h.first_self(T::BLINDICEMAN);
    const double bottom = r.h.world.room().height;
    EXPECT_EQ(r.h.world.instance_position(man.x, bottom - 48, T::MAINFLOORSOLID), nullptr);
    EXPECT_NE(r.h.world.instance_position(man.x, bottom - 16, T::MAINFLOORSOLID), nullptr);
}

TEST(BossRooms, TheFinalesHallsHoldTheirPartsWhereTheFightNeedsThem) {
    {
        Rooms r("RUVIDOZAHALL");
        r.h.step(20);
        EXPECT_EQ(r.h.first_self(T::RUVIDOZASHOOTERR).x, 10);
        EXPECT_EQ(r.h.first_self(T::RUVIDOZASHOOTERL).x, 1170);
        EXPECT_EQ(r.h.first_self(T::RUVIDOZASHOOTERL).speed, 0) << "both wait";
        EXPECT_EQ(r.h.first_self(T::RUVIDOZASHOOTERR).speed, 0);
        EXPECT_EQ(r.h.g().ruvidozakill, 20);
        EXPECT_EQ(r.h.world.room().width, 1280);
    }
    {
        Rooms r("RUVIDOZALAST");
        r.h.step(20);
        const eng::Self form = r.h.first_self(T::RUVIDOZAKILL);
        EXPECT_LT(form.x, r.h.first_self(T::MERCILESSALT).x);
        EXPECT_EQ(r.h.count(T::ULTRASTARBOUNCER), 1);
        EXPECT_EQ(r.h.world.room().width, 4800);
        EXPECT_EQ(r.h.world.health(), 100);
    }
    {
        Rooms r("WORLDEATER");
        r.h.step(20);
        const double ground = r.h.first_self(T::MERCILESSALT).y;
        EXPECT_EQ(r.h.first_self(T::MARTRANFINAL).y, ground);
        EXPECT_EQ(r.h.count(T::MARTRANTENTA), 3);
        for (eng::Instance* t : r.h.world.instances_of(T::MARTRANTENTA)) EXPECT_EQ(t->y, ground);
        EXPECT_EQ(r.h.count(T::BOSSMUS), 1);
        EXPECT_EQ(r.h.count(T::HEALTHSELECT), 1);
    }
}

TEST(BossRooms, EachBossTileLeadsIntoItsRoom) {
    for (const LaterRoom& c : kLaterRooms) {
        SCOPED_TRACE(c.room);
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = 1;
        h.g().*c.tile_flag = 1;
        ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
        h.step();
        ASSERT_EQ(h.count(c.tile), 1) << "the tile is open";
        const eng::Self tile = h.first_self(c.tile);
        const eng::Self cursor = h.first_self(T::LEVSELL);
        cursor.x = tile.x;
        cursor.y = tile.y;
        h.devices.pad_face[2] = true;
        h.step();
        EXPECT_EQ(h.world.room_name(), c.room);
    }
}

TEST(BossRooms, EachDeathOpensItsNextStagesTileOnTheMap) {
    struct Case {
        const char* room;
        const char* input;  // tests/fixtures/
        const char* frames;
        std::vector<const char*> open;  // the map's open tiles afterwards
    };
    const Case cases[] = {
        {"CITYOFLIGHTBOSS", "boss_cityoflight.input", "1260", {"ONESANDS"}},
        {"SANDSBOSS", "boss_sands.input", "2500", {"ONEGODS"}},
        {"WATERFRONTBOSS", "boss_waterfront.input", "1800", {"ONERIVER"}},
        // The beast's fighter stays in the arena: the death alone opens both.
        {"BRIMSTONEBOSS", "boss_brimstone_stay.input", "1520", {"THREEDUNGEON", "ONESTONEHEIGHTS"}},
        {"HEIGHTSBOSS", "boss_heights.input", "940", {"ONEEMERALD"}},
        {"EMERALDBOSS", "boss_emerald_stay.input", "2280", {"ONEICE"}},
        {"LANDOFCOLDWATERBOSS", "boss_coldwater.input", "1660", {"ONEDARKNESS"}},
        {"RIVERBOSS", "boss_river.input", "2700", {"ONEUNDERGROUND"}},
        {"CREEPERSBOSS", "boss_creepers.input", "1200", {"ONEWATERS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        eng::GameSetup setup;
        setup.define = game::define_game;
        setup.assets = OSKARA_SOURCE_DIR "/assets";
        const std::string script = OSKARA_SOURCE_DIR "/tests/fixtures/" + std::string(c.input);
        const std::vector<std::string> args = {
            "--headless", "--seed", "3",     "--room", c.room,  "--frames", c.frames, "--dump", "-",
            "--input",    script,   "--set", "pone=1", "--set", "keyjoy=0", "--set",  "lives=5"};
        std::ostringstream out, err;
        ASSERT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
        const nlohmann::json end = nlohmann::json::parse(out.str());
        ASSERT_EQ(end["room"], "LANDSOFOSKARA");
        std::vector<std::string> types;
        for (const auto& i : end["instances"]) types.push_back(i["type"]);
        for (const char* tile : c.open)
            EXPECT_NE(std::find(types.begin(), types.end(), tile), types.end()) << tile;
    }
}

// The gate across an arena's way on holds a fighter walking right through
// the whole fight, the frames of the boss's counted hits among it, and is
// gone in the frame after its death has made the dead queue.
TEST(BossRooms, TheGateStandsUntilTheBosssDeadQueueIsMade) {
    struct Case {
        const char* room;
        eng::TypeId boss, exit;
        double GameState::*kill;
        double GameState::*way_on;
    };
    const Case cases[] = {
        {"BRIMSTONEBOSS", T::DUNGEONBOSS, T::TOHEIGHTSONE, &GameState::dungeonbosskill,
         &GameState::toheightsone},
        {"EMERALDBOSS", T::ANCIENTEMPEROR, T::TOICEONE, &GameState::emperorbosskill,
         &GameState::toiceone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Rooms r(c.room);
        test::GameHarness& h = r.h;
        h.hold_key('D');
        h.step(90);
        ASSERT_EQ(h.count(T::DUNGEONGATE), 1);
        const double gate = h.first_self(T::DUNGEONGATE).x;
        EXPECT_LT(gate, h.first_self(c.exit).x) << "the way on lies beyond it";
        const double held = h.first_self(T::MERCILESSALT).x;
        EXPECT_LT(held, gate);
        h.step(10);
        EXPECT_EQ(h.first_self(T::MERCILESSALT).x, held) << "still at the gate";

        // Two counted hits, then the killing contact.
        h.g().*c.kill = 2;
        for (int hit = 0; hit < 3; ++hit) {
            SCOPED_TRACE(hit);
            ASSERT_EQ(h.count(T::BOSSDEADQUEU), 0);
            const eng::Self boss = h.first_self(c.boss);
            h.world.set_sprite(h.make(T::WM, boss.x, boss.y - 40), Spr::phoenixballR);
            for (int frame = 0; frame < 12; ++frame) {
                EXPECT_EQ(h.count(T::DUNGEONGATE), 1) << frame;
                h.step();
                if (h.count(T::BOSSDEADQUEU) > 0) break;
            }
        }
        EXPECT_EQ(h.g().*c.kill, 0);
        ASSERT_EQ(h.count(T::BOSSDEADQUEU), 1);
        h.step();
        EXPECT_EQ(h.count(T::DUNGEONGATE), 0);
        h.step(40);
        EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA") << "through the gate to the way on";
        EXPECT_EQ(h.g().*c.way_on, 1);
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
