// A duel in the first versus arena, played from a script for both sides:
// player one on the keyboard, player two on joystick 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "core/game.h"
#include "engine/runner.h"

namespace {

nlohmann::json duel(const std::string& frames) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    const std::vector<std::string> args = {"--headless",
                                           "--frames",
                                           frames,
                                           "--seed",
                                           "3",
                                           "--room",
                                           "VERSUSARENAONE",
                                           "--set",
                                           "mpone=1",
                                           "--set",
                                           "mptwo=1",
                                           "--set",
                                           "mPONEhealth=100",
                                           "--set",
                                           "mPTWOhealth=100",
                                           "--input",
                                           OSKARA_SOURCE_DIR "/tests/fixtures/versus_duel.input",
                                           "--dump",
                                           "-"};
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

const nlohmann::json* instance(const nlohmann::json& dump, const std::string& type) {
    for (const auto& i : dump["instances"])
        if (i["type"] == type) return &i;
    return nullptr;
}

TEST(VersusDuel, ShotsAndAStompDecideTheFirstExchange) {
    // Over the pool on the spring, then the shots cross.
    const nlohmann::json mid = duel("200");
    EXPECT_GT((*instance(mid, "mMERCILESSone"))["x"].get<double>(), 1472);  // the far bank
    const nlohmann::json& g = mid["globals"];
    EXPECT_LT(g["mPONEhealth"].get<double>(), 100);
    EXPECT_LT(g["mPTWOhealth"].get<double>(), 100);
    EXPECT_EQ(g["mPONElives"], 5);

    // The stomp: a life of player one's, which starts again at its place.
    const nlohmann::json end = duel("300");
    const nlohmann::json& e = end["globals"];
    EXPECT_EQ(e["mPONElives"], 4);
    EXPECT_EQ(e["mPTWOlives"], 5);
    EXPECT_EQ(e["mPONEhealth"], 20);  // the shots and one spike hit
    EXPECT_EQ(e["mPTWOhealth"], 50);
    const nlohmann::json* one = instance(end, "mMERCILESSone");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ((*one)["x"], 176);  // where its placeholder stood
    EXPECT_EQ((*one)["y"], 800);
    EXPECT_EQ(end["room"], "VERSUSARENAONE");
}

}  // namespace
