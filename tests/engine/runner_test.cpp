// The program's headless runner: options, exit codes, and identical runs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/runner.h"
#include "engine/self.h"

namespace {

// Counts the frames an instance has run; the dump shows it under this name.
const eng::ValueKey kSteps{"steps"};

// A game of one type that wanders at random and turns right while the
// right arrow is held.
eng::GameSetup wander_game() {
    eng::GameSetup g;
    g.assets = OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets";
    g.define = [](eng::World& w) {
        // This is the first sprite added, so its index is 0, the number given to sprite() below.
        w.catalog().sprites.add(eng::SpriteInfo::whole("box16", 16, 16));
        w.types().declare(1, "TESTWANDERER");
        w.types()
            .define(1)
            .sprite(0)
            .on_main([](eng::Self& self) {
                // The random draws in each frame make the course depend on the seed, which the
                // comparison of two seeds relies on.
                self.set_motion(self.random(360), 1 + self.irandom(3));
                self[kSteps] += 1;
            })
            .on_key(eng::key::Right, [](eng::Self& self) { self.x += 2; });
    };
    return g;
}

struct RunResult {
    int code;
    std::string out, err;
};

// Runs the program inside the test process with a fresh setup each time, so nothing of one run's
// world reaches the next. The fixture paths in the arguments are relative, so the tests must be
// started from the source tree's root.
RunResult run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = eng::run_program(args, wander_game(), out, err);
    return {code, out.str(), err.str()};
}

TEST(Runner, SameSeedAndScriptGiveIdenticalDumps) {
    // A dump to "-" goes to the output stream, where run() catches it for comparison.
    const std::vector<std::string> args = {
        "--headless", "--room",  "tests/fixtures/bounce_room.tmj", "--frames", "60", "--seed",
        "7",          "--input", "tests/fixtures/wander.input",    "--dump",   "-"};
    const RunResult a = run(args), b = run(args);
    ASSERT_EQ(a.code, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // The main handler runs once a frame, so 60 frames give a count of 60, written as 60.0 because
    // values are doubles.
    EXPECT_NE(a.out.find("\"frame\": 60"), std::string::npos);
    EXPECT_NE(a.out.find("\"steps\": 60.0"), std::string::npos);
    auto other = args;
    // Index 6 is the value after "--seed". A different dump shows that the seed is really used,
    // without which the equality above would prove little.
    other[6] = "8";
    EXPECT_NE(run(other).out, a.out);
}

// Code 2 is for a command line that is wrong in itself, including a --set of a global the game
// lacks; code 1 is for a room or script that is refused.
TEST(Runner, UsageErrorsExitTwoAndRefusalsExitOne) {
    const struct {
        std::vector<std::string> args;
        int code;
        const char* says;
    } cases[] = {
        {{"--headless", "--frames"}, 2, "needs a value"},
        {{"--headless", "--frames", "ten"}, 2, "whole number"},
        {{"--headless", "--bogus"}, 2, "unknown option"},
        {{"--headless", "--set", "lives"}, 2, "NAME=VALUE"},
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--set", "nosuch=1"},
         2,
         "no global 'nosuch'"},
        {{"--headless", "--room", "NOSUCHROOM"}, 1, "unknown room"},
        {{"--headless", "--room", "tests/fixtures/missing.tmj"}, 1, "cannot be read"},
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--input",
          "tests/fixtures/bad.input"},
         1,
         "line 2"},
        // Scripts that are not a file, or too large to be one.
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--frames", "1", "--input",
          "tests/fixtures/missing.input"},
         1,
         "missing.input: cannot be read"},
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--frames", "1", "--input",
          "tests/fixtures"},
         1,
         "tests/fixtures: is not a regular file"},
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--frames", "1", "--input",
          "/dev/zero"},
         1,
         "/dev/zero: is not a regular file"},
        {{"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--frames", "1", "--input",
          "tests/fixtures/huge.input"},
         1,
         "huge.input: is larger than 8 MiB"},
    };
    {
        std::ofstream bad("tests/fixtures/bad.input");
        bad << "0 key:A\n5 key:NOPE\n";
        // Opening the stream creates the empty file that resize_file needs, as it cannot make one.
        std::ofstream huge("tests/fixtures/huge.input");
    }
    // 8u << 20 is 8,388,608 bytes, so the file is one byte over the limit.
    std::filesystem::resize_file("tests/fixtures/huge.input", (8u << 20) + 1);  // sparse
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.back().substr(0, 80) << ": " << r.err.substr(0, 300);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 300);
    }
    // The loop uses only EXPECT checks, so a failed case still reaches this clean-up.
    std::remove("tests/fixtures/bad.input");
    std::remove("tests/fixtures/huge.input");
}

TEST(Runner, OutsideTextInMessagesIsShownALinesWorth) {
    // An escape byte and 100,000 letters: the first must come out as the visible text \x1B, the
    // second must be cut short.
    const std::string odd = "\x1b[2J" + std::string(100'000, 'w');
    const std::string room = "tests/fixtures/bounce_room.tmj";
    // Each case sends the odd text through another option. The last two fail because the dump's
    // folder is missing and because a folder cannot be made beneath a regular file.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--headless", "--bogus" + odd}, "unknown option '--bogus\\x1B[2Jwww"},
        {{"--headless", "--set", odd}, "not '\\x1B[2Jwww"},
        {{"--headless", "--room", odd}, "unknown room '\\x1B[2Jwww"},
        {{"--headless", "--room", room, "--set", odd + "=1"}, "no global '\\x1B[2Jwww"},
        {{"--headless", "--room", room, "--input", odd}, "oskara: \\x1B[2Jwww"},
        {{"--headless", "--room", odd + ".tmj"}, "oskara: \\x1B[2Jwww"},
        {{"--headless", "--room", room, "--frames", "1", "--dump", "tests/nosuch/" + odd},
         "cannot write the dump to tests/nosuch/\\x1B[2Jwww"},
        {{"--headless", "--room", room, "--frames", "1", "--screenshot-every", "1",
          room + "/" + odd},
         "cannot make the screenshot folder tests/fixtures/bounce_room.tmj/\\x1B[2Jwww"},
    };
    for (const auto& c : cases) {
        const RunResult r = run(c.args);
        EXPECT_NE(r.code, 0);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err.substr(0, 300);
        // The bound is far below the 100,000 letters passed in, so a message that repeats its
        // argument whole fails.
        EXPECT_LT(r.err.size(), 600u) << r.err.substr(0, 300);  // the usage included
    }
}

TEST(Runner, SetAppliesBeforeTheStartRoom) {
    // Nothing in the test game touches lives or score, so the dump after one frame must still show
    // the values given, unless entering the room resets them.
    const RunResult r = run({"--headless", "--room", "tests/fixtures/bounce_room.tmj", "--frames",
                             "1", "--set", "lives=3", "--set", "score=50", "--dump", "-"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"lives\": 3.0"), std::string::npos);
    EXPECT_NE(r.out.find("\"score\": 50.0"), std::string::npos);
}

}  // namespace

// Where the game looks for its assets: the variable, then a folder beside
// the program (as built there, or as installed), then the source tree.
TEST(Runner, AssetsAreFoundBesideTheProgramUnlessTheVariableSaysWhere) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "oskara_assets_dir_test";
    // The folder has a fixed name, so leavings of a broken-off run are cleared first.
    fs::remove_all(root);
    fs::create_directories(root / "flat" / "assets" / "rooms");
    fs::create_directories(root / "prefix" / "bin");
    fs::create_directories(root / "prefix" / "share" / "oskara" / "assets" / "rooms");
    fs::create_directories(root / "bare" / "assets");  // no rooms: not an assets folder
    const std::string source = OSKARA_SOURCE_DIR "/assets";
    const char* before = std::getenv("OSKARA_ASSETS");
    // The text is copied because the pointer from getenv may no longer be valid once the
    // environment changes; afterwards it is only tested for null.
    const std::string kept = before ? before : "";
    // A variable set by the user would win over every folder tried below.
    unsetenv("OSKARA_ASSETS");
    // The program member is the folder that holds the program, not the program file: prefix/bin
    // leads to prefix/share/oskara/assets. An empty folder name falls back to the source tree.
    const struct {
        fs::path program;
        std::string expected;
    } cases[] = {
        {root / "flat", (root / "flat" / "assets").string()},
        {root / "prefix" / "bin", (root / "prefix" / "share" / "oskara" / "assets").string()},
        {root / "bare", source},
        {"", source},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::assets_dir(c.program.string()), c.expected);
    setenv("OSKARA_ASSETS", "/somewhere/else", 1);
    // The flat folder would match by itself, so this shows that the variable comes first, and that
    // its value is returned as given.
    EXPECT_EQ(eng::assets_dir((root / "flat").string()), "/somewhere/else");
    // The environment is shared by the whole process, so later tests need it back. The null test
    // keeps a variable that was unset apart from one set to an empty text.
    if (before)
        setenv("OSKARA_ASSETS", kept.c_str(), 1);
    else
        unsetenv("OSKARA_ASSETS");
    fs::remove_all(root);
}
