// The program as a player meets it, checked in the state dump: the road from
// a fresh start through the splash, the intro and the title to the fighter
// select and the world map; and a scripted run through the first stage to
// game over and the new game after it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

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

int started(const nlohmann::json& dump, const std::string& sound) {
    int n = 0;
    for (const auto& s : dump["sounds_started"]) n += s["sound"] == sound ? 1 : 0;
    return n;
}

TEST(FirstStage, CoinsWaterHazardAndTwoLivesEndInGameOverThenANewGame) {
    const nlohmann::json over = run_game("1000");
    EXPECT_EQ(over["room"], "DEATH");
    EXPECT_EQ(over["lives"], 0);
    EXPECT_EQ(over["globals"]["coins"], 5);       // the row of coins on the flat floor
    EXPECT_EQ(over["globals"]["checkpoint"], 1);  // the flag on the way to the hazard
    EXPECT_EQ(over["globals"]["unocontinue"], 0);
    EXPECT_EQ(started(over, "SPLASH"), 2);  // one splash per life's dive into the pool
    EXPECT_EQ(started(over, "HEEAHH"), 2);  // one scream per death

    // "Game Over" stands for 200 frames; then the new game begins at the
    // splash with five lives and everything but the score forgotten.
    const nlohmann::json again = run_game("1150");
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
    int fighters = 0;
    for (const auto& i : stage["instances"]) fighters += i["type"] == "MERCILESSALT" ? 1 : 0;
    EXPECT_EQ(fighters, 1);
}

}  // namespace
