// The program as a player meets it: a scripted run through the first stage
// to game over and the new game after it, checked in the state dump.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "core/game.h"
#include "engine/runner.h"

namespace {

nlohmann::json run_game(const std::string& frames) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    std::ostringstream out, err;
    const int code =
        eng::run_program({"--headless", "--room", "WARHAMMERONE", "--set", "pone=1", "--set",
                          "lives=2", "--frames", frames, "--seed", "3", "--input",
                          OSKARA_SOURCE_DIR "/tests/fixtures/first_stage.input", "--dump", "-"},
                         setup, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return nlohmann::json::parse(out.str());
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

    // "Game Over" stands for 200 frames; then the new game begins in the
    // first stage with five lives and everything but the score forgotten.
    const nlohmann::json again = run_game("1150");
    EXPECT_EQ(again["room"], "WARHAMMERONE");
    EXPECT_EQ(again["lives"], 5);
    EXPECT_EQ(again["globals"]["coins"], 0);
    EXPECT_EQ(again["globals"]["checkpoint"], 0);
}

}  // namespace
