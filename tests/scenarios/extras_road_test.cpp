// A keyboard player from a fresh start finds the extras: the title's about
// entry, the cheat screen, the all-levels code, and back through the title
// and the fighter select to a world map with the unlock-all tile, which opens
// every stage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/program_run.h"
#include "support/temp_data_home.h"

namespace {

nlohmann::json run(int frames) {
    return test::program_run("extras_road.input", frames);
}

int count(const nlohmann::json& dump, const std::string& type) {
    return test::count_in_dump(dump, type);
}

TEST(ExtrasRoad, TheAllLevelsCodeOpensEveryStageFromTheMap) {
    test::TempDataHome home;
    const nlohmann::json cheats = run(700);
    EXPECT_EQ(cheats["room"], "CHEATS");
    const nlohmann::json entered = run(925);
    EXPECT_EQ(entered["room"], "CHEATS");
    EXPECT_EQ(entered["globals"]["alllev"], 1);
    EXPECT_EQ(count(entered, "ALLLEVLOGO"), 1);

    const nlohmann::json map = run(1180);
    EXPECT_EQ(map["room"], "LANDSOFOSKARA");
    EXPECT_EQ(count(map, "LEVELOPENCNTRL"), 1);
    EXPECT_EQ(count(map, "BOSSFOREST"), 0);  // locked before the tile is used

    const nlohmann::json opened = run(1300);
    EXPECT_EQ(opened["room"], "LANDSOFOSKARA");
    for (const char* tile : {"BOSSFOREST", "TWOZEOSEK", "TWOICE"})
        EXPECT_EQ(count(opened, tile), 1) << tile;
}

}  // namespace
