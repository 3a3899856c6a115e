// Every stage thing the game defines is met on the road: each type of the
// stage and enemy groups of tools/types.txt, each pickup and each relic
// stands in a room that a stage tile opens on the way through the game (the
// bonus stages that only the unlock-all tile opens do not count), unless
// only code makes it, it is exempt for a reason given below, or its room is
// still to be built.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "bosses/template.h"
#include "engine/tiled.h"
#include "front/map/map.h"
#include "support/game_harness.h"

namespace {

using eng::TypeId;

// The stage tiles that only the unlock-all tile opens: their rooms are
// bonuses and repeat what the road holds.
const TypeId kBonusTiles[] = {T::THREEGODS, T::ONEZEOSEK, T::ONEJUNGLE, T::THREEWATERS,
                              T::ONECOLDMOON};

// Rooms of the road that no tile names: the boss rooms a boss room leads on to.
const std::vector<std::string> kRoadRoomsBeyondTiles = {"RUVIDOZAHALL", "RUVIDOZALAST",
                                                        "WORLDEATER"};

// The pickups and the relics (their groups hold other things besides).
const char* const kPickupsAndRelics[] = {
    "HIDINGSPOT",     "HEALTHPOTION", "BONUSHUNDRED", "BONUSTHOUSAND",  "LIFEORB",
    "CONTINUETOKEN",  "COINONE",      "COINTEN",      "COINFIFTY",      "COINHUNDRED",
    "COINTWOHUNDRED", "ITEMSRANDOM",  "GETAGHASTLY",  "GETEMERALDKING", "STAFFOUREK",
    "SENTRYSABRE",    "GETDMATCH",    "CMOON",        "GETJAI",         "GETTHAMAN",
    "GETREDSKULL"};

// Made only by code: effects, bursts, shots, attack forms and what
// spawners, launchers and controllers create.
const char* const kMadeByCode[] = {
    // the lightning of the thunder cycles
    "THUNDERFLASH", "THUNDERFLSHLINE",
    // one-shot sounds, blood, gore, body parts, splashes and points
    "RANDOMGROWL", "BLOODSFX", "BLOODSPLATTERENEMY", "BLOODLEFT", "BLOODRIGHT", "DEATHSCREAM",
    "PARTXLONE", "PARTXLTWO", "PARTXLTHREE", "PARTXLFOUR", "PARTBODYONE", "PARTBODYTWO",
    "PARTBODYTHREE", "PARTBODYFOUR", "BONEXLONE", "BONEXLTWO", "BONEXLTHREE", "BONEXLFOUR",
    "BONEPROPa", "BONEPROPb", "BONEPROPc", "BONEPROPd", "BUBBLEUP", "TELEFLAMEPROP", "BURNTPARTS",
    "XLBURNTPARTS", "BODYPARTS", "BODYXLPARTS", "WATERSPLASH", "POINTS", "BLOODSPLASH",
    "THOUSPOINTS",
    // explosions and the quake
    "QUAKES", "EXPLODETOENEMY", "ICETOPLAYER", "EXPLODETOPLAYER", "PURPLEEXPLODETOENEMY",
    "PURPLEXPLOTOPLAYER", "EXPLODETOALL",
    // freezing
    "ICEDPONE", "ICEDPTWO", "ICEBREAKER", "ICEBREAKERPTWO", "ICEBREAKERTONONE",
    // the hands' grabs and the spikes' falls
    "GRASSGRABR", "GRASSGRABL", "DESERTGRABR", "DESERTGRABL", "BLOODGRABR", "BLOODGRABL",
    "ICESPIKEFALL", "SPIKEUNDERFALL",
    // what the launchers, fences and drippers make
    "BLSKULLS", "FIREPOPLEFT", "FIREPOPRIGHT", "DRAGBREATHL", "DRAGBREATHR", "BATFENCEANIM",
    "ELECTRIC", "ACIDDRIP",
    // the foes' attack forms and what the spawners send
    "SKINNEDATTACKR", "SKINNEDATTACKL", "ZOMBYAMBUSH", "BITEATTACKL", "BITEATTACKR", "BBITEATTACKL",
    "BBITEATTACKR", "THIEFMANROLLR", "THIEFMANROLLL", "PARADISEBIRD", "CREEPAPPEAR", "BATZ",
    "DOVEFLY", "SOLDIERFLY",
    // the foes' shots and breaths
    "DEMONIOSHOT", "EGGWEAPON", "BATKILLWEAPON", "BONEKILLWEAPONL", "GRIMSHOTR", "GRIMSHOTL",
    "ENEMYSNAKER", "ENEMYSNAKEL", "DragonFire", "GOOIEORB", "BLUEFIREBALL", "ICEBALLL",
    "ICEBALLSPTWENTY", "ICEBALLSPTEN", "ICEBALLSPFIVE", "EMPERORSHOT", "BLUETOREDREVERSAL",
    "PIRATESHOTL", "PIRATESHOTR", "ENEMYMERMAIDBUBBLY", "ENEMYDISMATBUBBLY", "ENEMYSPIKEBUBBLY",
    "ENEMYWEAPONLEVITATE", "WOODARROWZ", "BANG", "COLDBREATHL", "COLDBREATHR", "FLAMEBREATHL",
    "FLAMEBREATHR", "EnemyStarL", "WHITESKULLL", "WHITESKULLR"};

// Defined, never placed on the road, for the reason given.
const char* const kExempt[] = {
    // parent types: the game tests against them, rooms place their children
    "ENEMYDUMMYSOFT", "ENEMYDUMMYSM", "ENEMYDUMMYLG", "ENEMYWEAPONDUMMY", "MovingFloor",
    "VertMovFloor",
    // the legacy enemy templates, which no stage of the game uses
    "APPEARENEMY", "NORM", "LARGENORM", "STANDANDSHOOT", "ANGLESTANDANDSHOOT", "FLOATER",
    "CLIMBERS",
    // the boss rooms' floors, under bosses that end their falls on them
    "BOSSFLOOR", "FLOORKIND77", "FLOORKIND128",
    // player two's floor markers, which no stage places (player two lands by
    // the floors player one stands on)
    "JUMPREADYFLOOR", "LANDINGFLOOR", "FLOORTYPEA", "FLOORTYPEB",
    // what only a bonus stage shows: its title and its backdrop
    "LEV41LOGOWATERFRONT", "COLDMOONBACK"};

// Their rooms are still to be built; each name leaves this list as its room
// comes.
const char* const kNotYet[] = {
    // clang-format off
    // the Kingdom of Ruvidoza
    "LEV101DARKNESS",
    "LEV102DARKNESS",
    "LEVEL103DARKNESS",
    "ThunderCycleA",
    "ThunderCycleB",
    "ThunderCycleC",
    "HORSEANDMAN",
    "DARKMANHORSE",
    "PRIESTHORSEMAN",
    "DARKTARMON",
    // the relics of the stages
    "GETAGHASTLY",
    "GETEMERALDKING",
    "STAFFOUREK",
    "SENTRYSABRE",
    "CMOON",
    "MOONBOUNCE",
    // clang-format on
};

// The names of the stage and enemy groups of tools/types.txt.
std::vector<std::string> stage_and_enemy_types() {
    std::ifstream in(OSKARA_SOURCE_DIR "/tools/types.txt");
    std::vector<std::string> out;
    std::string line, group;
    while (std::getline(in, line)) {
        if (line.rfind("# === ", 0) == 0) {
            group = line;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        if (group != "# === stage ===" && group != "# === enemies ===") continue;
        if (line.find('=') != std::string::npos) continue;  // a second name of a type
        std::istringstream words(line);
        std::string name;
        words >> name;
        out.push_back(name);
    }
    return out;
}

struct Road {
    Road() {
        eng::load_room_folder(std::string(OSKARA_SOURCE_DIR) + "/assets/rooms", rooms,
                              h.world.types(), h.world.catalog());
        std::vector<std::string> names = kRoadRoomsBeyondTiles;
        for (const game::StageTile& tile : game::stage_tiles())
            if (!tile.room.empty() && std::find(std::begin(kBonusTiles), std::end(kBonusTiles),
                                                tile.open) == std::end(kBonusTiles))
                names.emplace_back(tile.room);
        for (const std::string& name : names)
            if (const eng::RoomDef* r = rooms.get(name))
                for (const eng::PlacedInstance& p : r->placed) placed.insert(p.type);
    }
    TypeId find(const std::string& name) const { return h.world.types().find(name); }

    test::GameHarness h;
    eng::Rooms rooms;
    std::set<TypeId> placed;
};

template <std::size_t N>
bool listed(const char* const (&list)[N], const std::string& name) {
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

TEST(TypeCoverage, EveryStageTypePickupAndRelicStandsInARoomOfTheRoad) {
    const Road road;
    std::vector<std::string> names = stage_and_enemy_types();
    names.insert(names.end(), std::begin(kPickupsAndRelics), std::end(kPickupsAndRelics));
    std::string missing;
    for (const std::string& name : names) {
        const TypeId t = road.find(name);
        ASSERT_NE(t, eng::kNoType) << name;
        if (road.placed.count(t) || listed(kMadeByCode, name) || listed(kExempt, name) ||
            listed(kNotYet, name))
            continue;
        missing += " " + name;
    }
    EXPECT_EQ(missing, "") << "place these in a room of the road, or say why not";
}

// The lists stay true: a name on them is a type of those groups, a placed
// type leaves the not-yet list, and nothing the road places counts as made
// only by code or exempt.
TEST(TypeCoverage, TheListsNameOnlyWhatTheyAreFor) {
    const Road road;
    std::vector<std::string> names = stage_and_enemy_types();
    names.insert(names.end(), std::begin(kPickupsAndRelics), std::end(kPickupsAndRelics));
    const std::set<std::string> known(names.begin(), names.end());
    auto check = [&](const char* const* begin, const char* const* end, const char* what) {
        for (const char* const* n = begin; n != end; ++n) {
            SCOPED_TRACE(std::string(what) + " " + *n);
            EXPECT_TRUE(known.count(*n));
            EXPECT_FALSE(road.placed.count(road.find(*n))) << "placed on the road";
        }
    };
    check(std::begin(kMadeByCode), std::end(kMadeByCode), "made by code:");
    check(std::begin(kExempt), std::end(kExempt), "exempt:");
    check(std::begin(kNotYet), std::end(kNotYet), "not yet:");
}

// The bonus stages are bonuses: no exit and no boss opens their tiles.
TEST(TypeCoverage, OnlyTheUnlockAllTileOpensTheBonusStages) {
    for (const game::StageTile& tile : game::stage_tiles()) {
        if (std::find(std::begin(kBonusTiles), std::end(kBonusTiles), tile.open) ==
            std::end(kBonusTiles))
            continue;
        for (const game::StageExit& e : game::stage_exits()) EXPECT_NE(e.flag, tile.flag);
        for (const game::BossProfile& b : game::boss_profiles()) {
            EXPECT_NE(b.unlock, tile.flag);
            EXPECT_NE(b.also, tile.flag);
        }
    }
}

}  // namespace
