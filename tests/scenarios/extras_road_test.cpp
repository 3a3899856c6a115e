// A keyboard player from a fresh start finds the extras: the title's about
// entry, the cheat screen, the all-levels code, and back through the title
// and the fighter select to a world map with the unlock-all tile, which opens
// every stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"
#include "support/temp_data_home.h"

namespace {

nlohmann::json run(const std::string& frames) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    const std::vector<std::string> args = {
        "--headless", "--seed",  "3",
        "--dump",     "-",       "--frames",
        frames,       "--input", OSKARA_SOURCE_DIR "/tests/fixtures/extras_road.input"};
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

int count(const nlohmann::json& dump, const std::string& type) {
    int n = 0;
    for (const auto& i : dump["instances"]) n += i["type"] == type ? 1 : 0;
    return n;
}

TEST(ExtrasRoad, TheAllLevelsCodeOpensEveryStageFromTheMap) {
    test::TempDataHome home;
    const nlohmann::json cheats = run("700");
    EXPECT_EQ(cheats["room"], "CHEATS");
    const nlohmann::json entered = run("925");
    EXPECT_EQ(entered["room"], "CHEATS");
    EXPECT_EQ(entered["globals"]["alllev"], 1);
    EXPECT_EQ(count(entered, "ALLLEVLOGO"), 1);

    const nlohmann::json map = run("1180");
    EXPECT_EQ(map["room"], "LANDSOFOSKARA");
    EXPECT_EQ(count(map, "LEVELOPENCNTRL"), 1);
    EXPECT_EQ(count(map, "BOSSFOREST"), 0);  // locked before the tile is used

    const nlohmann::json opened = run("1300");
    EXPECT_EQ(opened["room"], "LANDSOFOSKARA");
    for (const char* tile : {"BOSSFOREST", "TWOZEOSEK", "TWOICE"})
        EXPECT_EQ(count(opened, tile), 1) << tile;
}

}  // namespace
