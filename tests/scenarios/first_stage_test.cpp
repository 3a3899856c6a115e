// The program as a player meets it, checked in the state dump: the road from
// a fresh start through the splash, the intro and the title to the fighter
// select and the world map, on through the first stage to its exit and a save
// on the map that a second run loads; and a scripted run through the first
// stage to game over and the new game after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"
#include "support/temp_data_home.h"

namespace {

nlohmann::json run(std::vector<std::string> args, const std::string& frames,
                   const std::string& input) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    for (const char* a : {"--headless", "--seed", "3", "--dump", "-"}) args.push_back(a);
    args.insert(args.end(),
                {"--frames", frames, "--input", OSKARA_SOURCE_DIR "/tests/fixtures/" + input});
    std::ostringstream out, err;
    const int code = eng::run_program(args, setup, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return nlohmann::json::parse(out.str());
}

nlohmann::json run_game(const std::string& frames) {
    return run({"--room", "WARHAMMERONE", "--set", "pone=1", "--set", "lives=2"}, frames,
               "first_stage.input");
}

nlohmann::json run_front(const std::string& frames) {
    return run({}, frames, "front_road.input");
}

int count(const nlohmann::json& dump, const std::string& type) {
    int n = 0;
    for (const auto& i : dump["instances"]) n += i["type"] == type ? 1 : 0;
    return n;
}

// What the map shows: every instance by type and place.
std::multiset<std::tuple<std::string, double, double>> placed(const nlohmann::json& dump) {
    std::multiset<std::tuple<std::string, double, double>> out;
    for (const auto& i : dump["instances"])
        out.emplace(i["type"].get<std::string>(), i["x"].get<double>(), i["y"].get<double>());
    return out;
}

int started(const nlohmann::json& dump, const std::string& sound) {
    return dump["sound_start_counts"].value(sound, 0);
}

TEST(FirstStage, CoinsWaterHazardAndTwoLivesEndInGameOverThenANewGame) {
    const nlohmann::json over = run_game("800");
    EXPECT_EQ(over["room"], "DEATH");
    EXPECT_EQ(over["lives"], 0);
    EXPECT_EQ(over["globals"]["coins"], 5);       // the row of coins on the flat floor
    EXPECT_EQ(over["globals"]["checkpoint"], 1);  // the flag on the way to the hazard
    EXPECT_EQ(over["globals"]["unocontinue"], 0);
    EXPECT_EQ(started(over, "SPLASH"), 1);  // the second life starts at the flag, past the pool
    EXPECT_EQ(started(over, "HEEAHH"), 2);  // one scream per death

    // "Game Over" stands for 200 frames; then the new game begins at the
    // splash with five lives and everything but the score forgotten.
    const nlohmann::json again = run_game("950");
    EXPECT_EQ(again["room"], "PRESENTS");
    EXPECT_EQ(again["lives"], 5);
    EXPECT_EQ(again["globals"]["coins"], 0);
    EXPECT_EQ(again["globals"]["checkpoint"], 0);
    EXPECT_EQ(again["globals"]["pone"], 0);
}

TEST(FrontRoad, SplashIntroTitleStartAndTheTemplateFighterLeadThroughTheMapIntoTheFirstStage) {
    struct Stop {
        const char* frames;
        const char* room;
    };
    // The splash's 200 frames, the intro's 300, the title until its start
    // entry, the select until the pick.
    for (const Stop& s : {Stop{"199", "PRESENTS"}, Stop{"200", "INTROPAN"}, Stop{"499", "INTROPAN"},
                          Stop{"500", "INTRO"}, Stop{"660", "INTRO"}, Stop{"661", "WARRIORSELECT"}})
        EXPECT_EQ(run_front(s.frames)["room"], s.room) << s.frames;

    const nlohmann::json map = run_front("710");
    EXPECT_EQ(map["room"], "LANDSOFOSKARA");
    EXPECT_EQ(map["lives"], 5);
    EXPECT_EQ(map["globals"]["pone"], 1);
    EXPECT_EQ(map["globals"]["keyjoy"], 1);
    EXPECT_EQ(map["globals"]["towarhammerone"], 1);
    EXPECT_EQ(map["globals"]["twoplayer"], 0);
    EXPECT_EQ(started(map, "makerjingle"), 1);
    EXPECT_EQ(started(map, "MAGICDOWN"), 1);

    // The first stage's tile is open: into the stage with the picked fighter.
    const nlohmann::json stage = run_front("740");
    EXPECT_EQ(stage["room"], "WARHAMMERONE");
    EXPECT_EQ(count(stage, "MERCILESSALT"), 1);
}

// The road on, with the keyboard alone and with a pad: through the first
// stage to its exit, a save on the map, and a second run that loads it.
TEST(FrontRoad, TheFirstStageLeadsToItsExitAndTheMapSavedThereIsLoadedByASecondRun) {
    for (const char* road : {"front_road.input", "front_road_pad.input"}) {
        SCOPED_TRACE(road);
        const test::TempDataHome home;

        // Just before the exit the fighter is still in the stage, the next
        // stage locked; through the exit the map shows its tile open, and
        // the save tile writes the typed name.
        const nlohmann::json stage = run({}, "1200", road);
        EXPECT_EQ(stage["room"], "WARHAMMERONE");
        EXPECT_EQ(stage["globals"]["towarhammertwo"], 0);
        const nlohmann::json saved = run({}, "1280", road);
        EXPECT_EQ(saved["room"], "LANDSOFOSKARA");
        EXPECT_EQ(saved["globals"]["towarhammertwo"], 1);
        EXPECT_EQ(count(saved, "TWOWARHAMMER"), 1);
        EXPECT_EQ(count(saved, "GREYTWOWARHAMMER"), 0);
        EXPECT_TRUE(std::filesystem::is_regular_file(home.saves() + "/road.sav"));

        // The second run reaches the map from a fresh start with the next
        // stage locked; after the load tile it holds the saved map: the same
        // tiles in the same places, the same flags, lives, health and score.
        const nlohmann::json fresh = run({}, "789", "front_road_load.input");
        EXPECT_EQ(fresh["room"], "LANDSOFOSKARA");
        EXPECT_EQ(fresh["globals"]["towarhammertwo"], 0);
        EXPECT_EQ(count(fresh, "GREYTWOWARHAMMER"), 1);
        const nlohmann::json loaded = run({}, "800", "front_road_load.input");
        EXPECT_EQ(loaded["room"], "LANDSOFOSKARA");
        EXPECT_EQ(loaded["globals"], saved["globals"]);
        EXPECT_EQ(placed(loaded), placed(saved));
        for (const char* v : {"lives", "health", "score"}) EXPECT_EQ(loaded[v], saved[v]) << v;

        // The save holds the state the frame after it starts from: 300
        // frames on, the loaded game is the saving game (the save in frame
        // 1270, the load in frame 790).
        nlohmann::json saving = run({}, "1571", road);
        nlohmann::json resumed = run({}, "1091", "front_road_load.input");
        for (nlohmann::json* d : {&saving, &resumed}) {
            d->erase("frame");
            d->erase("sounds_started");
            d->erase("sound_start_counts");
        }
        EXPECT_EQ(resumed, saving);
    }
}

}  // namespace
