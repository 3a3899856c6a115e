/*
 * Turns a command line into one run of the game and an exit status. run_program() parses the
 * options, then takes a Run through load, set and open, any of which can end it with a status, and
 * on to loop and write. The order matters: open() enters the start room, so the rooms, the input
 * script and the --set values must be in place by then. In the loop, a frame gathers input, steps
 * the world, and then shows or saves the picture.
 */
#include "engine/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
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
    // Eighteen characters hold at most 18 digits, which fit in 64 bits, so std::stoll below cannot
    // overflow.
    if (s.empty() || s.size() > 18) return false;
    size_t i = s[0] == '-' ? 1 : 0;
    // A lone minus sign has no digits and is refused.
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
    // The whole text must be used up, so "3x" is refused, and so are "inf" and "nan", which strtod
    // itself accepts.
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
    // The read asks for one byte more than the file held and normally stops short, so gcount()
    // rather than the stream's state tells how much came.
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
    // fail() does not return: the code after a call to it relies on the throw.
    auto fail = [](const std::string& why) { throw LoadError{why + "\n" + usage()}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option and moves i past it, so the loop does not read it as
        // an option. It is taken whatever it looks like: "--room --bench" asks for a room called
        // "--bench".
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
            // The text is split at the first '=', so "a=b=3" has the value "b=3" and is refused.
            // The test for npos must come first, because eq + 1 would wrap round to 0.
            if (eq == std::string::npos || eq == 0 || !parse_real(v.substr(eq + 1), d))
                fail("--set needs NAME=VALUE with a number, not '" + shown(v) + "'");
            o.sets.emplace_back(v.substr(0, eq), d);
        } else if (a == "--seed") {
            std::int64_t n = 0;
            if (!parse_int(value(), n)) fail("--seed needs a whole number");
            // A negative seed is allowed and wraps: -1 becomes the largest 64-bit value.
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
            // The second value() call takes the argument after the number, so the folder must
            // follow it directly.
            o.screenshot_dir = value();
        } else {
            fail("unknown option '" + shown(a) + "'");
        }
    }
    return o;
}

std::string assets_dir() {
    return assets_dir(program_dir());
}

std::string assets_dir(const std::string& program_dir) {
    namespace fs = std::filesystem;
    // A folder from the environment is returned as given, without a look at whether it exists.
    if (const char* env = std::getenv("OSKARA_ASSETS"); env && *env) return env;
    if (!program_dir.empty()) {
        for (const char* beside : {"assets", "../share/oskara/assets"}) {
            // A program in /usr/bin gives /usr/bin/assets first, then /usr/share/oskara/assets
            // once the ".." is folded away.
            const fs::path p = (fs::path(program_dir) / beside).lexically_normal();
            std::error_code ec;
            // The rooms folder inside is the test, so an assets folder without one is passed over.
            if (fs::is_directory(p / "rooms", ec)) return p.string();
        }
    }
#ifdef OSKARA_SOURCE_DIR
    return std::string(OSKARA_SOURCE_DIR) + "/assets";
#else
    return "assets";
#endif
}

namespace {

// One run of the program, in the order run_program takes its steps. Each
// step gives an exit status when the run must stop there.
class Run {
   public:
    Run(const Options& opt, const GameSetup& setup, std::ostream& out, std::ostream& err)
        : opt_(opt),
          assets_(setup.assets.empty() ? assets_dir() : setup.assets),
          out_(out),
          err_(err),
          script_dialogs_(answers_, &err) {
        // define() declares the types, catalogues and globals that the later steps look up, so it
        // must run before init_all() and before load().
        if (setup.define) setup.define(world_);
        world_.globals().init_all();
    }

    // The rooms, the start room and the input script.
    std::optional<int> load() {
        try {
            load_room_folder(assets_ + "/rooms", world_.rooms(), world_.types(), world_.catalog());
            start_ = world_.rooms().first();
            if (!opt_.room.empty()) {
                // The length test leaves a bare ".tmj" to be looked up as a room name.
                if (opt_.room.size() > 4 && opt_.room.substr(opt_.room.size() - 4) == ".tmj") {
                    RoomDef r = load_tiled_room(opt_.room, world_.types(), world_.catalog());
                    // The name is copied before r is moved away. The room joins the known rooms,
                    // replacing one of the same name, but the room order stays as it was.
                    start_ = r.name;
                    world_.rooms().add(std::move(r));
                } else if (world_.rooms().get(opt_.room)) {
                    start_ = opt_.room;
                } else {
                    throw LoadError{"unknown room '" + shown(opt_.room) + "'"};
                }
            }
            if (!opt_.input.empty()) script_ = InputScript::parse(read_script(opt_.input));
        } catch (const LoadError& e) {
            err_ << "oskara: " << e.message << "\n";
            return 1;
        }
        if (start_.empty()) {
            err_ << "oskara: the game has no rooms\n";
            return 1;
        }
        return std::nullopt;
    }

    // The values of --set, and the screenshot folder.
    std::optional<int> set() {
        // The values are applied in the order given, so the last of several for one name wins. The
        // names lives, health and score are matched before the game's globals.
        for (const auto& [name, v] : opt_.sets) {
            if (name == "lives")
                world_.set_lives(v);
            else if (name == "health")
                world_.set_health(v);
            else if (name == "score")
                world_.set_score(v);
            else if (double* g = world_.globals().find(name))
                *g = v;
            else {
                err_ << "oskara: --set: the game has no global '" << shown(name) << "'\n"
                     << usage();
                return 2;
            }
        }
        if (opt_.screenshot_every > 0) {
            std::error_code ec;
            // The folder is made before the first frame, so that a bad path ends the run at once
            // and not after frames have been played.
            std::filesystem::create_directories(opt_.screenshot_dir, ec);
            if (ec || !std::filesystem::is_directory(opt_.screenshot_dir)) {
                err_ << "oskara: cannot make the screenshot folder " << shown(opt_.screenshot_dir)
                     << "\n";
                return 1;
            }
        }
        return std::nullopt;
    }

    // Pictures, the window, sound and dialogs; then the start room.
    std::optional<int> open() {
        // Pictures are also needed without a window when screenshots are asked for, because
        // frame_picture() then draws the frame itself.
        if (!opt_.headless || !opt_.screenshot.empty() || opt_.screenshot_every > 0)
            art_ = std::make_unique<Art>(world_.catalog(), assets_);
        if (!opt_.headless) {
            window_ = std::make_unique<SdlPlatform>(*art_);
            std::string why;
            if (!window_->open(world_.catalog(), assets_, why)) {
                err_ << "oskara: cannot open the game window: " << why
                     << "\noskara: run with --headless to play without one\n";
                return 1;
            }
        }
        // A script plays its own inputs and answers its own dialogs, in a
        // window too, so that a scripted run is the same run either way.
        scripted_ = opt_.headless || !opt_.input.empty();
        // Without a script there is a window here, since a headless run counts as scripted;
        // window_ is therefore not null where it is used.
        world_.set_dialogs(scripted_ ? &script_dialogs_ : window_->dialogs());
        world_.sounds().attach(&world_.catalog(), window_ ? window_->audio() : &silent_);
        // A scripted run gets no direct keys, or the real keyboard could change its outcome.
        if (!scripted_) world_.set_direct_keys([this](int k) { return window_->key_down_now(k); });
        // The seed is set before start() because Create and room code may already draw numbers.
        // Without --seed it is 1, so plain runs repeat too.
        world_.rng().reseed(opt_.seed.value_or(1));
        world_.start(start_);
        return std::nullopt;
    }

    // The frames, until the game ends, the window closes or --frames is run.
    void loop() {
        // With --frames 0 no frame runs, and write() still reports the start room as it was
        // entered.
        while (!world_.ended() && (!opt_.frames || world_.frame() < *opt_.frames)) {
            DeviceState d;
            // The window is pumped in a scripted run too, so that it can be closed; the input it
            // gave is then replaced by the script's.
            if (window_ && !window_->pump(d)) break;  // the player closed the window
            if (scripted_) {
                // The script is asked for the frame about to run. It also gets answers_, the queue
                // that script_dialogs_ was built on.
                d = script_.state_at(world_.frame(), &answers_);
                mirror_keyboard_to_pad(d);
            }
            // The clock covers the step alone; drawing and waiting for the next frame stay out of
            // the --bench figures.
            const auto t0 = std::chrono::steady_clock::now();
            world_.step(d);
            const auto t1 = std::chrono::steady_clock::now();
            if (opt_.bench)
                times_.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            if (window_) window_->present(world_);
            // frame() is read after the step: with an interval of 10, frame 20 gives
            // /frame_000020.png.
            if (opt_.screenshot_every > 0 && world_.frame() % opt_.screenshot_every == 0) {
                char name[32];
                std::snprintf(name, sizeof name, "/frame_%06lld.png",
                              static_cast<long long>(world_.frame()));
                // write_shot() stands on the left so that it runs even after an earlier failure. A
                // failed picture does not stop the run but makes the exit status 1.
                written_ = write_shot(opt_.screenshot_dir + name) && written_;
            }
            if (window_) window_->wait_frame();
        }
    }

    // The last screenshot, the dump and the frame times; the exit status.
    int write() {
        if (!opt_.screenshot.empty()) written_ = write_shot(opt_.screenshot) && written_;
        if (!opt_.dump.empty()) {
            const std::string text = dump_state(world_).dump(1) + "\n";
            if (opt_.dump == "-") {
                out_ << text;
            } else {
                std::ofstream f(opt_.dump, std::ios::binary);
                // A dump that fails ends here, before the frame times are reported.
                if (!f || !(f << text)) {
                    err_ << "oskara: cannot write the dump to " << shown(opt_.dump) << "\n";
                    return 1;
                }
            }
        }
        if (opt_.bench && !times_.empty()) report_times();
        return written_ ? 0 : 1;
    }

   private:
    // The frame just run as a picture: the window's, or drawn now.
    const Canvas& frame_picture() {
        // Without a window the picture is drawn into shot_, so the reference shows this frame
        // until the next call draws over it.
        if (window_) return window_->canvas();
        render_frame(world_, *art_, shot_);
        return shot_;
    }
    bool write_shot(const std::string& path) {
        if (save_png(frame_picture().image(), path)) return true;
        err_ << "oskara: cannot write the screenshot " << shown(path) << "\n";
        return false;
    }
    void report_times() const {
        std::vector<double> sorted = times_;
        std::sort(sorted.begin(), sorted.end());
        double sum = 0;
        for (double t : times_) sum += t;
        auto pct = [&](double p) {
            // The rank is rounded down: of 100 times, p95 is 0.95 * 99 = 94.05, so index 94. The
            // list must not be empty, which write() checks.
            return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1))];
        };
        err_ << "frames " << times_.size() << "  mean " << sum / static_cast<double>(times_.size())
             << " us  median " << pct(0.5) << " us  p95 " << pct(0.95) << " us  max "
             << sorted.back() << " us\n";
    }

    // Held by reference, so the options and both streams must outlive the Run.
    const Options& opt_;
    const std::string assets_;
    std::ostream& out_;
    std::ostream& err_;
    World world_;
    std::string start_;
    InputScript script_;
    // Declared before script_dialogs_, which is built on it in the constructor.
    std::deque<DialogAnswer> answers_;
    ScriptedDialogs script_dialogs_;
    SilentAudio silent_;
    std::unique_ptr<Art> art_;
    // Declared after art_, which it was built from, so that it is destroyed first.
    std::unique_ptr<SdlPlatform> window_;
    Canvas shot_;
    bool scripted_ = false;
    bool written_ = true;
    std::vector<double> times_;
};

}  // namespace

int run_program(const std::vector<std::string>& args, const GameSetup& setup, std::ostream& out,
                std::ostream& err) {
    Options opt;
    try {
        opt = parse_options(args);
    } catch (const LoadError& e) {
        err << "oskara: " << e.message;
        return 2;
    }
    // Help comes after the whole line is parsed, so a faulty option beside --help still ends with
    // status 2.
    if (opt.help) {
        out << usage();
        return 0;
    }
    Run run(opt, setup, out, err);
    // The steps run in this order, and the first to give a status ends the run without loop() or
    // write().
    for (auto step : {&Run::load, &Run::set, &Run::open})
        if (const std::optional<int> stop = (run.*step)()) return *stop;
    run.loop();
    return run.write();
}

}  // namespace eng
