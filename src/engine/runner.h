// The program's command line and its run loop, headless or in a window.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/world.h"

namespace eng {

struct GameSetup {
    // Declares the game's types, catalogues, globals and room code.
    std::function<void(World&)> define;
    // The assets folder; empty means assets_dir().
    std::string assets;
};

struct Options {
    bool headless = false;
    std::string room;  // a room name or a path to a .tmj file
    std::optional<std::int64_t> frames;
    std::vector<std::pair<std::string, double>> sets;
    std::optional<std::uint64_t> seed;
    std::string input;
    std::string dump;
    std::string screenshot;             // the last frame as PNG
    std::int64_t screenshot_every = 0;  // and every N frames a PNG in screenshot_dir
    std::string screenshot_dir;
    bool bench = false;
    bool help = false;
};

// Parses the command line; throws LoadError with a usage message.
Options parse_options(const std::vector<std::string>& args);
std::string usage();

// The assets folder: $OSKARA_ASSETS when set; else an assets folder that
// holds rooms/ beside the program (program_dir/assets, or
// program_dir/../share/oskara/assets as `cmake --install` lays it out);
// else the source tree's assets/. program_dir defaults to the running
// program's folder.
std::string assets_dir();
std::string assets_dir(const std::string& program_dir);

// Builds the world, enters the start room and runs frames, headless or in a
// window, until the frame limit, the game's end or the window's closing.
// Returns the exit status: 0, 1 for a refused room or script, a window that
// cannot open or a file that cannot be written, 2 for a usage error.
int run_program(const std::vector<std::string>& args, const GameSetup& setup, std::ostream& out,
                std::ostream& err);

}  // namespace eng
