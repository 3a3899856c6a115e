// The whole program run headless from its first room, as a player starts
// it: seed 3, an input script of tests/fixtures, and the world's dump after
// the given frames.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

namespace test {

inline nlohmann::json program_run(const std::string& script, int frames) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    const std::vector<std::string> args = {"--headless",
                                           "--seed",
                                           "3",
                                           "--dump",
                                           "-",
                                           "--frames",
                                           std::to_string(frames),
                                           "--input",
                                           OSKARA_SOURCE_DIR "/tests/fixtures/" + script};
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

// How many instances of a type the dump holds.
inline int count_in_dump(const nlohmann::json& dump, const std::string& type) {
    int n = 0;
    for (const auto& i : dump["instances"]) n += i["type"] == type ? 1 : 0;
    return n;
}

}  // namespace test
