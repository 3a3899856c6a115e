// Every stage and boss room played by a script with the template fighter
// (fighter code 1 on the keyboard or joystick scheme the script sets), from
// the room's start to the world map: a stage through its exit, a boss room
// through the boss's death. The run must lose no life on the way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

namespace {

struct StageRun {
    const char* room;
    const char* input;                   // tests/fixtures/
    const char* frames;                  // the run's length: the map is reached before its end
    const char* flag;                    // what the run opens on the map
    std::vector<const char*> sets = {};  // further --set NAME=VALUE
};

// One row a room: room, script, frames, flag[, {further sets}].
const std::vector<StageRun> kRuns = {
    {"LANDOFCOLDWATERTWO", "stage_landofcoldwatertwo.input", "1830", "toicethree"},
    {"DARKSOULSONE", "stage_darksoulsone.input", "1860", "toforesttwo"},
    {"WARHAMMERTHREE", "stage_warhammerthree.input", "2080", "towarhammerboss"},
    {"WARHAMMERONE", "stage_warhammerone.input", "770", "towarhammertwo", {"keyjoy=1"}},
    {"WARHAMMERBOSS", "boss_warhammer.input", "1010", "toforestone"},
    {"DARKSOULSBOSS", "boss_forest.input", "1400", "tofieryone"},
    {"WARHAMMERTWO", "stage_warhammertwo.input", "2220", "towarhammerthree"},
    {"WATERFRONTTWO", "stage_waterfronttwo.input", "2585", "towaterthree"},
    // stage rows
};

nlohmann::json play(const StageRun& r) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    std::vector<std::string> args = {
        "--headless", "--seed",  "3",
        "--room",     r.room,    "--set",
        "pone=1",     "--set",   "lives=5",
        "--frames",   r.frames,  "--dump",
        "-",          "--input", OSKARA_SOURCE_DIR "/tests/fixtures/" + std::string(r.input)};
    for (const char* s : r.sets) args.insert(args.end(), {"--set", s});
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

TEST(StageRuns, EveryScriptPlaysItsRoomToTheMapWithoutLosingALife) {
    for (const StageRun& r : kRuns) {
        SCOPED_TRACE(r.room);
        const nlohmann::json end = play(r);
        EXPECT_EQ(end["room"], "LANDSOFOSKARA");
        EXPECT_EQ(end["globals"][r.flag], 1);
        EXPECT_EQ(end["lives"], 5);
    }
}

}  // namespace
