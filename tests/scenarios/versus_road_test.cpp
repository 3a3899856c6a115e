// Two players from a fresh start find the versus road: the title's about
// entry, VERSUS on the about page, both fighter selects on their own
// joysticks, the arena select, the pit arena with both chosen fighters, a
// match to its end, the return match's select, and Home back to the title.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "support/program_run.h"
#include "support/temp_data_home.h"

namespace {

nlohmann::json run(int frames) {
    return test::program_run("versus_road.input", frames);
}

int count(const nlohmann::json& dump, const std::string& type) {
    return test::count_in_dump(dump, type);
}

TEST(VersusRoad, FromTheTitleThroughBothSelectsAndAMatchToTheReturnMatchAndBack) {
    test::TempDataHome home;
    const struct {
        int frames;
        const char* room;
        int pone, ptwo;
    } steps[] = {
        {689, "ABOUTOSKARA", 0, 0},
        {692, "VERSUSSELECTONE", 0, 0},
        {713, "VERSUSSELECTTWO", 1, 0},
        {731, "VERSUSSELECTTWO", 1, 0},
        {733, "VERSUSARENASELECT", 1, 1},
        {756, "VERSUSARENATWO", 1, 1},
        {1018, "VERSUSARENATWO", 1, 1},
        {1020, "VERSUSSELECTONE", 0, 1},
        {1092, "INTRO", 0, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.frames);
        const nlohmann::json dump = run(s.frames);
        EXPECT_EQ(dump["room"], s.room);
        EXPECT_EQ(dump["globals"]["mpone"], s.pone);
        EXPECT_EQ(dump["globals"]["mptwo"], s.ptwo);
        if (s.room == std::string("VERSUSSELECTONE") && s.ptwo == 1) {
            // Player one fell into the pit five times: player two won, and
            // the return match's select came.
            EXPECT_EQ(dump["globals"]["mPONElives"], 0);
            EXPECT_EQ(dump["globals"]["mPTWOlives"], 5);
        }
        if (s.room != std::string("VERSUSARENATWO")) continue;
        // Both codes were chosen, so both placeholders became their fighters.
        EXPECT_EQ(count(dump, "mMERCILESSone"), 1);
        EXPECT_EQ(count(dump, "mMERCILESStwo"), 1);
    }
}

}  // namespace
