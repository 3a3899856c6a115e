// Screenshots from the command line, headless and in a window, and the
// window's clean end when the player closes it.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/platform/art.h"
#include "engine/platform/sdl_window.h"
#include "engine/runner.h"
#include "engine/self.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

// A red square that moves one pixel a frame; with close_at > 0 the player
// closes the window in that frame.
eng::GameSetup square_game(int close_at = 0) {
    eng::GameSetup g;
    g.assets = OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets";
    // Both lambdas copy close_at, because they run after this function has returned.
    g.define = [close_at](eng::World& w) {
        w.types().declare(1, "TESTWANDERER");
        w.types().define(1).on_draw([close_at](eng::Self& self) {
            if (self.x > 200) return;  // the second wanderer draws nothing
            const double f = static_cast<double>(self.world().frame());
            self.set_colour(255);
            // The left edge is at 10 plus the frame number, so a picture tells which frame it
            // shows: in frame 24 the square covers x = 34 to 43.
            self.draw_rect(10 + f, 10, 19 + f, 19);
            if (close_at > 0 && self.world().frame() == close_at) {
                // The event only joins SDL's queue here. The frame being drawn is finished before
                // the window reads it and ends the run.
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        });
    };
    return g;
}

// What one run of the program left behind: its exit code and the text of its two streams.
struct Outcome {
    int code;
    std::string out, err;
};

// Runs the whole program in this process, with string streams for its output. The arguments start
// with the first option, without a program name.
Outcome run(std::vector<std::string> args, const eng::GameSetup& g = square_game()) {
    std::ostringstream out, err;
    const int code = eng::run_program(args, g, out, err);
    return {code, out.str(), err.str()};
}

std::filesystem::path scratch(const std::string& what) {
    // The process id keeps test programs running side by side out of each other's files. Clearing
    // the directory first removes what an earlier run with the same id may have left, for instance
    // after a failed assertion skipped the clean-up.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("oskara_shot_" + what + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// No display is needed: SDL's dummy drivers stand in for the screen and the
// sound device.
void without_a_display() {
    // SDL reads these variables when it starts its video and audio, so they must be set before the
    // program or a window is opened. The final 1 replaces a value that is already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The path is relative, so the tests have to run from the directory that holds tests/.
const std::vector<std::string> kRoom = {"--room", "tests/fixtures/bounce_room.tmj"};

std::vector<std::string> with_room(std::vector<std::string> args) {
    args.insert(args.end(), kRoom.begin(), kRoom.end());
    return args;
}

TEST(Screenshot, LastFrameAndEveryNthFrameAreWrittenAsPng) {
    const auto dir = scratch("every");
    const Outcome r =
        run(with_room({"--headless", "--frames", "25", "--screenshot", (dir / "last.png").string(),
                       "--screenshot-every", "10", (dir / "frames").string()}));
    ASSERT_EQ(r.code, 0) << r.err;
    const auto last = eng::load_png((dir / "last.png").string());
    ASSERT_TRUE(last.has_value());
    ASSERT_EQ(last->w, 640);
    ASSERT_EQ(last->h, 480);
    // The room's grey, and the square drawn in the last frame run (24).
    EXPECT_EQ(last->at(5, 5), (eng::Rgba{128, 128, 128, 255}));
    EXPECT_EQ(last->at(34, 10), test::kRed);
    EXPECT_EQ(last->at(43, 19), test::kRed);
    EXPECT_EQ(last->at(33, 10), (eng::Rgba{128, 128, 128, 255}));
    const auto ten = eng::load_png((dir / "frames" / "frame_000010.png").string());
    const auto twenty = eng::load_png((dir / "frames" / "frame_000020.png").string());
    ASSERT_TRUE(ten && twenty);
    // The number in the file name counts the frames run. The tenth frame is drawn with the frame
    // counter at 9, so the square begins at 10 + 9 = 19; in the twentieth it begins at 29.
    EXPECT_EQ(ten->at(19, 10), test::kRed);
    EXPECT_EQ(twenty->at(29, 10), test::kRed);
    // Only multiples of ten are written, and the run of 25 frames ends before the thirtieth.
    EXPECT_FALSE(std::filesystem::exists(dir / "frames" / "frame_000005.png"));
    EXPECT_FALSE(std::filesystem::exists(dir / "frames" / "frame_000030.png"));
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, BadScreenshotOptionsAreRefused) {
    // A command line that makes no sense gives code 2. A run that starts but cannot write its
    // picture gives code 1 and a message.
    EXPECT_EQ(run(with_room({"--headless", "--screenshot-every", "0", "/tmp/x"})).code, 2);
    // The room option follows the 5, so the word found where the directory belongs is --room.
    EXPECT_EQ(run(with_room({"--headless", "--screenshot-every", "5"})).code, 2);
    const Outcome unwritable =
        run(with_room({"--headless", "--frames", "1", "--screenshot", "/nonexistent/dir/a.png"}));
    EXPECT_EQ(unwritable.code, 1);
    EXPECT_NE(unwritable.err.find("cannot write the screenshot"), std::string::npos);
}

TEST(Screenshot, WindowShowsTheSamePictureAsAHeadlessRun) {
    without_a_display();
    const auto dir = scratch("window");
    const Outcome windowed =
        run(with_room({"--frames", "6", "--screenshot", (dir / "window.png").string()}));
    ASSERT_EQ(windowed.code, 0) << windowed.err;
    const Outcome headless = run(with_room(
        {"--headless", "--frames", "6", "--screenshot", (dir / "headless.png").string()}));
    ASSERT_EQ(headless.code, 0) << headless.err;
    const auto a = eng::load_png((dir / "window.png").string());
    const auto b = eng::load_png((dir / "headless.png").string());
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->px == b->px);
    // Two equal but empty pictures would pass the comparison above. In the last of six frames,
    // number 5, the square starts at x = 15.
    EXPECT_EQ(a->at(15, 15), test::kRed);
    std::filesystem::remove_all(dir);
}

TEST(Screenshot, ClosingTheWindowEndsTheRunCleanlyAtThatFrame) {
    without_a_display();
    // No frame limit is given, so it is the quit event that has to end the run. The dump goes to
    // the output stream, where the frame number can be read.
    const Outcome r = run(with_room({"--dump", "-"}), square_game(3));
    ASSERT_EQ(r.code, 0) << r.err;
    // The window is closed while frame 3 is drawn; that frame still completes, which leaves the
    // counter at 4.
    EXPECT_NE(r.out.find("\"frame\": 4"), std::string::npos) << r.out.substr(0, 200);
}

TEST(Window, ScreenIsScaledByWholeStepsWithSquarePixelsAndLetterboxed) {
    without_a_display();
    test::Harness h;
    const eng::TypeId t = h.type("PAINTER")
                              .on_draw([](eng::Self& self) {
                                  self.set_colour(255);
                                  self.draw_rect(0, 0, 9, 9);
                                  self.set_colour(16711680);
                                  // Red in the first corner and blue in the last one mark both
                                  // ends of the 640 x 480 screen, so its place and its scale can
                                  // be checked together.
                                  self.draw_rect(630, 470, 639, 479);
                              })
                              .id();
    h.place(h.room(), t, 0, 0);
    h.start();
    h.step();
    eng::Art art(h.world.catalog(), "/nonexistent");
    eng::SdlPlatform window(art);
    std::string why;
    ASSERT_TRUE(window.open(h.world.catalog(), "/nonexistent", why)) << why;
    // The scale is the largest whole number that fits both ways, and the rest is shared equally
    // between the two sides. A 1400 x 1000 window fits twice the screen, 1280 x 960, leaving (1400
    // - 1280) / 2 = 60 and (1000 - 960) / 2 = 20.
    const struct {
        int w, h;         // the window
        int x, y, scale;  // where the screen lands and how large
    } cases[] = {
        {640, 480, 0, 0, 1}, {1280, 960, 0, 0, 2}, {1400, 1000, 60, 20, 2}, {700, 700, 30, 110, 1}};
    SDL_Window* shown_in = nullptr;  // the one window there is
    // Windows of earlier tests may have used up the low ids, so the search goes on until an id
    // belongs to a live window.
    for (Uint32 id = 1; id < 100 && !shown_in; ++id) shown_in = SDL_GetWindowFromID(id);
    ASSERT_NE(shown_in, nullptr);
    for (const auto& k : cases) {
        SDL_SetWindowSize(shown_in, k.w, k.h);
        eng::DeviceState d;
        // Lets the window take in the events of the resize before the next picture is presented.
        // The result is false only once the player has closed the window.
        ASSERT_TRUE(window.pump(d));
        window.present(h.world);
        const std::optional<eng::Image> shown = window.window_pixels();
        ASSERT_TRUE(shown.has_value());
        ASSERT_EQ(shown->w, k.w);
        ASSERT_EQ(shown->h, k.h);
        const int s = k.scale;
        EXPECT_EQ(shown->at(k.x, k.y), test::kRed) << k.w << "x" << k.h;
        EXPECT_EQ(shown->at(k.x + 10 * s - 1, k.y + 10 * s - 1), test::kRed) << k.w << "x" << k.h;
        EXPECT_EQ(shown->at(k.x + 10 * s, k.y), test::kBlack) << k.w << "x" << k.h;
        // The screen's last pixel must be blue, which shows that the whole screen fits at this
        // scale.
        EXPECT_EQ(shown->at(k.x + 640 * s - 1, k.y + 480 * s - 1), test::kBlue)
            << k.w << "x" << k.h;
        if (k.x > 0) {
            EXPECT_EQ(shown->at(k.x - 1, k.y), test::kBlack) << "letterbox";
        }
    }
}

TEST(Window, DialogOverlaysLieOverTheFrozenFrameWithoutBuildingUp) {
    without_a_display();
    test::Harness h;
    const eng::TypeId t = h.type("PAINTER")
                              .on_draw([](eng::Self& self) {
                                  self.set_colour(16777215);
                                  self.draw_rect(0, 0, 639, 479);
                              })
                              .id();
    h.place(h.room(), t, 0, 0);
    h.start();
    h.step();
    eng::Art art(h.world.catalog(), "/nonexistent");
    eng::SdlPlatform window(art);
    std::string why;
    ASSERT_TRUE(window.open(h.world.catalog(), "/nonexistent", why)) << why;
    // The overlay needs a presented frame to lie on, so this comes before the first dialog frame.
    window.present(h.world);
    // A dialog dims the screen at half alpha, frame after frame.
    std::vector<eng::DrawCommand> dim(1);
    // The rectangle starts at (0, 0) by default, and its far corner is included, so it covers the
    // whole screen.
    dim[0].op = eng::DrawOp::Rect;
    dim[0].x2 = 639;
    dim[0].y2 = 479;
    dim[0].colour = 0;
    dim[0].alpha = 0.5;
    std::optional<eng::Image> first;
    for (int i = 0; i < 3; ++i) {
        eng::DeviceState d;
        ASSERT_TRUE(window.show_overlay(dim, d));
        const auto shown = window.window_pixels();
        ASSERT_TRUE(shown.has_value());
        if (!first) first = shown;
        EXPECT_TRUE(shown->px == first->px) << "dialog frame " << i;
    }
    // Half-transparent black over white gives 255 * 0.5, about 128. Had the dimming built up, the
    // second frame would be near 64 and differ from the first.
    EXPECT_NEAR(first->at(100, 100).r, 128, 1);
    EXPECT_EQ(window.canvas().at(100, 100), test::kWhite) << "the game's frame is kept";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    eng::DeviceState d;
    EXPECT_FALSE(window.show_overlay(dim, d)) << "closing the window ends the dialog";
    // The overlay has already taken the quit event from the queue, so the window has to remember
    // that it was closed.
    EXPECT_FALSE(window.pump(d));
}

}  // namespace
