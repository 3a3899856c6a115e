// Two players in the first stage: player two comes in with player one and
// plays on joystick 2 alone, checked in the state dump of a scripted run; and
// two players on one keyboard from a fresh start, through the select and the
// map into the stage; and the road of two controllers and a mouse.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

namespace {

nlohmann::json run_script(std::vector<std::string> args, const std::string& frames,
                          const std::string& script) {
    eng::GameSetup setup;
    setup.define = game::define_game;
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    args.insert(args.end(), {"--headless", "--frames", frames, "--seed", "3", "--input",
                             OSKARA_SOURCE_DIR "/tests/fixtures/" + script, "--dump", "-"});
    std::ostringstream out, err;
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    return nlohmann::json::parse(out.str());
}

nlohmann::json run_two_players(const std::string& frames) {
    return run_script({"--room", "WARHAMMERONE", "--set", "pone=1", "--set", "twoplayer=1", "--set",
                       "ptwo=2", "--set", "keyjoytwo=1"},
                      frames, "two_players.input");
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

// Every fighter of the later roster plays the same run through the stage.
TEST(TwoPlayers, EveryLaterFighterWalksAndJumpsThroughTheStage) {
    const std::pair<int, const char*> fighters[] = {
        {9, "DRAGONSLAYERTWO"},   {25, "DRAGONSLAYERALTTWO"}, {10, "DIADEMTWO"},
        {26, "DIADEMALTTWO"},     {11, "KARTHUNETWO"},        {27, "KARTHUNEALTTWO"},
        {12, "HHUNTERTWO"},       {28, "HHUNTERALTTWO"},      {13, "WATERANGELTWO"},
        {29, "WATERANGELALTTWO"}, {14, "SENTRYTWO"},          {30, "SENTRYALTTWO"},
        {31, "EMERALDKINGTWO"},   {32, "EMERALDKINGALTTWO"},  {33, "SENORELOTETWO"},
        {34, "SENORELOTEALTTWO"}, {35, "DONVINCHITWO"},       {36, "DONVINCHIALTTWO"},
    };
    for (const auto& [code, type] : fighters) {
        SCOPED_TRACE(type);
        const nlohmann::json d =
            run_script({"--room", "WARHAMMERONE", "--set", "pone=1", "--set", "twoplayer=1",
                        "--set", "ptwo=" + std::to_string(code), "--set", "keyjoytwo=1"},
                       "200", "two_players.input");
        EXPECT_EQ(d["room"], "WARHAMMERONE");
        const auto two = of_type(d, type);
        ASSERT_EQ(two.size(), 1u);
        EXPECT_GT(two[0]["x"].get<double>(), 2000);
        EXPECT_EQ(d["score"], 1000);
        EXPECT_EQ(d["health"], 100);
    }
}

// With no controller the arrows and Z, X drive joystick 2 (player two) and
// A, D, J player one's keyboard fighter, so two can play on one keyboard.
TEST(TwoPlayers, TwoPlayersOnOneKeyboardFromAFreshStart) {
    struct Fighters {
        double one_x, one_y, two_x, two_y;
        bool shot;
    };
    const auto at = [](const std::string& frames) {
        const nlohmann::json d = run_script({}, frames, "two_players_road.input");
        EXPECT_EQ(d["room"], "WARHAMMERONE") << frames;
        EXPECT_EQ(d["globals"]["keyjoytwo"], 1);  // switched on by player two's button
        const auto one = of_type(d, "JOSHUA"), two = of_type(d, "MERCILESSTWO");
        EXPECT_EQ(one.size(), 1u) << frames;
        EXPECT_EQ(two.size(), 1u) << frames;
        if (one.empty() || two.empty()) return Fighters{};
        return Fighters{one[0]["x"], one[0]["y"], two[0]["x"], two[0]["y"],
                        !of_type(d, "WEAPONphoenixballR").empty()};
    };
    const Fighters entry = at("913"), walked = at("954"), shooting = at("987"), later = at("1044");
    EXPECT_GT(walked.two_x, entry.two_x + 200);     // player two walked right on the arrows
    EXPECT_EQ(walked.one_x, entry.one_x);           // player one stood
    EXPECT_LT(shooting.two_y, walked.two_y - 100);  // in the air on Z
    EXPECT_TRUE(shooting.shot);                     // and shooting on X
    EXPECT_GT(later.one_x, entry.one_x + 200);      // player one walked on D
    EXPECT_LT(later.one_y, entry.one_y);            // and jumped on J
    EXPECT_EQ(later.two_x, walked.two_x);           // player two stood
}

// From a fresh start with two players on the road, player two on joystick 2
// takes the power box, shoots, jumps for the coins and takes the potion.
TEST(TwoPlayers, PlayerTwoTakesThePowerBoxCoinsAndThePotion) {
    struct Seen {
        double two_x, two_y, score, coins;
        bool box, potion, shot;
    };
    const auto at = [](const std::string& frames) {
        const nlohmann::json d = run_script({}, frames, "two_players_pickups.input");
        EXPECT_EQ(d["room"], "WARHAMMERONE") << frames;
        const auto two = of_type(d, "MERCILESSTWO");
        EXPECT_EQ(two.size(), 1u) << frames;
        if (two.empty()) return Seen{};
        return Seen{two[0]["x"],
                    two[0]["y"],
                    d["score"],
                    d["globals"]["coins"],
                    !of_type(d, "POWERBOX").empty(),
                    !of_type(d, "HEALTHPOTION").empty(),
                    !of_type(d, "WEAPONphoenixballR").empty()};
    };
    const Seen entry = at("913"), boxed = at("929"), shooting = at("936"), jumping = at("952"),
               end = at("1184");
    EXPECT_TRUE(entry.box);
    EXPECT_TRUE(entry.potion);
    EXPECT_LT(boxed.two_x, entry.two_x - 80);  // walked left into the box
    EXPECT_FALSE(boxed.box);
    EXPECT_EQ(boxed.score, 1000);  // the frame it showed: a thousand points
    EXPECT_TRUE(shooting.shot);
    EXPECT_LT(jumping.two_y, entry.two_y - 40);
    EXPECT_GE(end.coins, 1);  // the coins above the start, shared
    EXPECT_FALSE(end.potion);
    EXPECT_GT(end.two_x, 2700);
}

// The two-player road with two controllers and a mouse, from a fresh start:
// "two players" and player one's pad pick, then on player two's select a
// mouse pick, the second controller's button 1 and the map, and the first
// stage with both fighters.
TEST(TwoPlayers, TheRoadThroughPlayerTwosSelectWithTwoControllersAndAMouse) {
    struct Seen {
        std::string room;
        double ptwo, keyjoytwo;
        bool plate, button, one, two;
    };
    const auto at = [](const std::string& frames) {
        const nlohmann::json d = run_script({}, frames, "two_players_mouse_road.input");
        return Seen{d["room"],
                    d["globals"]["ptwo"],
                    d["globals"]["keyjoytwo"],
                    !of_type(d, "NAMECHARLIE").empty(),
                    !of_type(d, "JOYPTWO").empty(),
                    of_type(d, "MERCILESS").size() == 1,
                    of_type(d, "CHARLIETWO").size() == 1};
    };
    const Seen chosen = at("701");
    EXPECT_EQ(chosen.room, "WARRIORSELECTTWO");  // straight from the pad's pick
    const Seen picked = at("721");
    EXPECT_EQ(picked.room, "WARRIORSELECTTWO");
    EXPECT_EQ(picked.ptwo, 2);
    EXPECT_TRUE(picked.plate && picked.button);
    EXPECT_EQ(picked.keyjoytwo, 0);
    const Seen map = at("767");
    EXPECT_EQ(map.room, "LANDSOFOSKARA");
    EXPECT_EQ(map.keyjoytwo, 1);
    EXPECT_EQ(map.ptwo, 2);  // the cursor stood off the Merciless tile: button 1 took no pick
    const Seen stage = at("800");
    EXPECT_EQ(stage.room, "WARHAMMERONE");
    EXPECT_TRUE(stage.one && stage.two);
}

// A right click on the Karthune tile of player two's select: the alternate
// costume comes into the first stage, walks right and throws its shadow shot.
TEST(TwoPlayers, ARightClickOnPlayerTwosSelectBringsInTheOtherCostume) {
    const auto at = [](const std::string& frames) {
        return run_script({}, frames, "two_players_karthune_road.input");
    };
    const nlohmann::json picked = at("721");
    EXPECT_EQ(picked["room"], "WARRIORSELECTTWO");
    EXPECT_EQ(picked["globals"]["ptwo"], 27);
    const nlohmann::json entry = at("800"), shooting = at("845");
    EXPECT_EQ(entry["room"], "WARHAMMERONE");
    const auto came = of_type(entry, "KARTHUNEALTTWO");
    ASSERT_EQ(came.size(), 1u);
    const auto two = of_type(shooting, "KARTHUNEALTTWO");
    const auto shots = of_type(shooting, "KZFIREPTWOR");
    ASSERT_EQ(two.size(), 1u);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GT(two[0]["x"].get<double>(), came[0]["x"].get<double>() + 200);
    EXPECT_GT(shots[0]["x"].get<double>(), two[0]["x"].get<double>());
}

}  // namespace
