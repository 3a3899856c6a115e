// Two players in the first stage: player two comes in with player one and
// plays on joystick 2 alone, checked in the state dump of a scripted run.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

namespace {

nlohmann::json run_two_players(const std::string& frames) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    std::ostringstream out, err;
    const int code = eng::run_program(
        {"--headless", "--room", "WARHAMMERONE", "--set", "pone=1", "--set", "twoplayer=1", "--set",
         "ptwo=2", "--set", "keyjoytwo=1", "--frames", frames, "--seed", "3", "--input",
         OSKARA_SOURCE_DIR "/tests/fixtures/two_players.input", "--dump", "-"},
        setup, out, err);
    EXPECT_EQ(code, 0) << err.str();
    return nlohmann::json::parse(out.str());
}

// The instances of a type in the dump.
std::vector<nlohmann::json> of_type(const nlohmann::json& dump, const std::string& type) {
    std::vector<nlohmann::json> found;
    for (const auto& i : dump["instances"])
        if (i["type"] == type) found.push_back(i);
    return found;
}

TEST(TwoPlayers, PlayerTwoWalksAndJumpsThroughTheStageOnJoystickTwo) {
    const nlohmann::json first = run_two_players("1");
    const auto two_at_entry = of_type(first, "CHARLIETWO");
    ASSERT_EQ(two_at_entry.size(), 1u);  // made at player one's place, as `ptwo` names
    const auto one_at_entry = of_type(first, "MERCILESSALT");
    ASSERT_EQ(one_at_entry.size(), 1u);
    EXPECT_LT(std::abs(two_at_entry[0]["x"].get<double>() - one_at_entry[0]["x"].get<double>()),
              12.0);  // one step of the walk apart

    const nlohmann::json later = run_two_players("200");
    EXPECT_EQ(later["room"], "WARHAMMERONE");
    const auto two = of_type(later, "CHARLIETWO");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_GT(two[0]["x"].get<double>(), 2000);  // over the steps, the pool and the hazard
    const auto one = of_type(later, "MERCILESSALT");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0]["x"], one_at_entry[0]["x"]);  // the keyboard and joystick 1 stayed idle
    EXPECT_EQ(later["score"], 1000);               // the score item on the way, shared
    EXPECT_EQ(later["health"], 100);               // the hazard only flashes player two
}

}  // namespace
