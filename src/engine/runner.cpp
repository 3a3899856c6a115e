#include "engine/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "engine/dialogs.h"
#include "engine/dump.h"
#include "engine/messages.h"
#include "engine/platform/art.h"
#include "engine/platform/render.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_window.h"
#include "engine/tiled.h"

namespace eng {

namespace {

bool parse_int(const std::string& s, std::int64_t& out) {
    if (s.empty() || s.size() > 18) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    out = std::stoll(s);
    return true;
}

bool parse_real(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// The largest input script: hours of play at a line a frame. The cap keeps
// a wrong file (a disk image, /dev/zero) from being read into memory.
constexpr std::uintmax_t kMaxScriptBytes = 8u << 20;

// An input script's text: only a regular file of at most kMaxScriptBytes.
std::string read_script(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string file = shown(path);
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) throw LoadError{file + ": cannot be read"};
    if (!fs::is_regular_file(status)) throw LoadError{file + ": is not a regular file"};
    const auto size = fs::file_size(path, ec);
    if (ec) throw LoadError{file + ": cannot be read"};
    if (size > kMaxScriptBytes) throw LoadError{file + ": is larger than 8 MiB"};
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError{file + ": cannot be read"};
    // Read no more than its size and a byte, should the file grow meanwhile.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxScriptBytes) throw LoadError{file + ": is larger than 8 MiB"};
    return text;
}

}  // namespace

std::string usage() {
    return "usage: oskara [--headless] [--room NAME|FILE.tmj] [--frames N] [--set NAME=VALUE]...\n"
           "              [--seed N] [--input FILE] [--dump FILE|-] [--screenshot FILE.png]\n"
           "              [--screenshot-every N DIR] [--bench]\n";
}

Options parse_options(const std::vector<std::string>& args) {
    Options o;
    auto fail = [](const std::string& why) { throw LoadError{why + "\n" + usage()}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) fail("option " + a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--bench") {
            o.bench = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--room") {
            o.room = value();
        } else if (a == "--frames") {
            std::int64_t n = 0;
            if (!parse_int(value(), n) || n < 0) fail("--frames needs a whole number of frames");
            o.frames = n;
        } else if (a == "--set") {
            const std::string& v = value();
            const auto eq = v.find('=');
            double d = 0;
            if (eq == std::string::npos || eq == 0 || !parse_real(v.substr(eq + 1), d))
                fail("--set needs NAME=VALUE with a number, not '" + shown(v) + "'");
            o.sets.emplace_back(v.substr(0, eq), d);
        } else if (a == "--seed") {
            std::int64_t n = 0;
            if (!parse_int(value(), n)) fail("--seed needs a whole number");
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--input") {
            o.input = value();
        } else if (a == "--dump") {
            o.dump = value();
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--screenshot-every") {
            std::int64_t n = 0;
            if (!parse_int(value(), n) || n <= 0)
                fail("--screenshot-every needs a number of frames above 0, then a folder");
            o.screenshot_every = n;
            o.screenshot_dir = value();
        } else {
            fail("unknown option '" + shown(a) + "'");
        }
    }
    return o;
}

std::string assets_dir() {
    if (const char* env = std::getenv("OSKARA_ASSETS"); env && *env) return env;
#ifdef OSKARA_SOURCE_DIR
    return std::string(OSKARA_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

int run_program(const std::vector<std::string>& args, const GameSetup& setup, std::ostream& out,
                std::ostream& err) {
    const std::string assets = setup.assets.empty() ? assets_dir() : setup.assets;
    Options opt;
    try {
        opt = parse_options(args);
    } catch (const LoadError& e) {
        err << "oskara: " << e.message;
        return 2;
    }
    if (opt.help) {
        out << usage();
        return 0;
    }

    World world;
    if (setup.define) setup.define(world);
    world.globals().init_all();

    std::string start;
    InputScript script;
    try {
        load_room_folder(assets + "/rooms", world.rooms(), world.types(), world.catalog());
        start = world.rooms().first();
        if (!opt.room.empty()) {
            if (opt.room.size() > 4 && opt.room.substr(opt.room.size() - 4) == ".tmj") {
                RoomDef r = load_tiled_room(opt.room, world.types(), world.catalog());
                start = r.name;
                world.rooms().add(std::move(r));
            } else if (world.rooms().get(opt.room)) {
                start = opt.room;
            } else {
                throw LoadError{"unknown room '" + shown(opt.room) + "'"};
            }
        }
        if (!opt.input.empty()) script = InputScript::parse(read_script(opt.input));
    } catch (const LoadError& e) {
        err << "oskara: " << e.message << "\n";
        return 1;
    }
    if (start.empty()) {
        err << "oskara: the game has no rooms\n";
        return 1;
    }

    for (const auto& [name, v] : opt.sets) {
        if (name == "lives")
            world.set_lives(v);
        else if (name == "health")
            world.set_health(v);
        else if (name == "score")
            world.set_score(v);
        else if (double* g = world.globals().find(name))
            *g = v;
        else {
            err << "oskara: --set: the game has no global '" << shown(name) << "'\n" << usage();
            return 2;
        }
    }
    if (opt.screenshot_every > 0) {
        std::error_code ec;
        std::filesystem::create_directories(opt.screenshot_dir, ec);
        if (ec || !std::filesystem::is_directory(opt.screenshot_dir)) {
            err << "oskara: cannot make the screenshot folder " << shown(opt.screenshot_dir)
                << "\n";
            return 1;
        }
    }

    // Pictures and fonts, for the window and the screenshots.
    std::unique_ptr<Art> art;
    if (!opt.headless || !opt.screenshot.empty() || opt.screenshot_every > 0)
        art = std::make_unique<Art>(world.catalog(), assets);
    std::unique_ptr<SdlPlatform> window;
    if (!opt.headless) {
        window = std::make_unique<SdlPlatform>(*art);
        std::string why;
        if (!window->open(world.catalog(), assets, why)) {
            err << "oskara: cannot open the game window: " << why
                << "\noskara: run with --headless to play without one\n";
            return 1;
        }
    }

    // A script plays its own inputs and answers its own dialogs, in a window
    // too, so that a scripted run is the same run either way.
    const bool scripted = opt.headless || !opt.input.empty();
    std::deque<DialogAnswer> answers;
    ScriptedDialogs script_dialogs(answers, &err);
    SilentAudio silent;
    world.set_dialogs(scripted ? &script_dialogs : window->dialogs());
    world.sounds().attach(&world.catalog(), window ? window->audio() : &silent);
    if (!scripted) world.set_direct_keys([&](int k) { return window->key_down_now(k); });
    world.rng().reseed(opt.seed.value_or(1));
    world.start(start);

    Canvas shot;
    // The frame just run as a picture: the window's, or drawn now.
    auto frame_picture = [&]() -> const Canvas& {
        if (window) return window->canvas();
        render_frame(world, *art, shot);
        return shot;
    };
    auto write_shot = [&](const std::string& path) {
        if (save_png(frame_picture().image(), path)) return true;
        err << "oskara: cannot write the screenshot " << shown(path) << "\n";
        return false;
    };

    std::vector<double> times;
    bool written = true;
    while (!world.ended() && (!opt.frames || world.frame() < *opt.frames)) {
        DeviceState d;
        if (window && !window->pump(d)) break;  // the player closed the window
        if (scripted) {
            d = script.state_at(world.frame(), &answers);
            mirror_keyboard_to_pad(d);
        }
        const auto t0 = std::chrono::steady_clock::now();
        world.step(d);
        const auto t1 = std::chrono::steady_clock::now();
        if (opt.bench) times.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        if (window) window->present(world);
        if (opt.screenshot_every > 0 && world.frame() % opt.screenshot_every == 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/frame_%06lld.png",
                          static_cast<long long>(world.frame()));
            written = write_shot(opt.screenshot_dir + name) && written;
        }
        if (window) window->wait_frame();
    }
    if (!opt.screenshot.empty()) written = write_shot(opt.screenshot) && written;

    if (!opt.dump.empty()) {
        const std::string text = dump_state(world).dump(1) + "\n";
        if (opt.dump == "-") {
            out << text;
        } else {
            std::ofstream f(opt.dump, std::ios::binary);
            if (!f || !(f << text)) {
                err << "oskara: cannot write the dump to " << shown(opt.dump) << "\n";
                return 1;
            }
        }
    }
    if (opt.bench && !times.empty()) {
        std::vector<double> sorted = times;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : times) sum += t;
        auto pct = [&](double p) {
            return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
        };
        err << "frames " << times.size() << "  mean " << sum / static_cast<double>(times.size())
            << " us  median " << pct(0.5) << " us  p95 " << pct(0.95) << " us  max "
            << sorted.back() << " us\n";
    }
    return written ? 0 : 1;
}

}  // namespace eng
