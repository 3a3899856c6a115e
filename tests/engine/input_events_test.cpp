// Input events as handlers see them: joystick directions, the mouse over an
// instance through a scrolled view, presses once per press, the keyboard's
// virtual pad.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/runner.h"
#include "support/harness.h"

namespace {

using eng::stick::Down;
using eng::stick::DownLeft;
using eng::stick::DownRight;
using eng::stick::Left;
using eng::stick::Right;
using eng::stick::Up;
using eng::stick::UpLeft;
using eng::stick::UpRight;

TEST(InputEvents, AJoystickDiagonalRaisesItsTwoComponentsAsWell) {
    test::Harness h;
    auto t = h.type("TESTCURSOR");
    const std::pair<int, const char*> dirs[] = {
        {Left, "left"},      {Right, "right"},        {Up, "up"},
        {Down, "down"},      {DownLeft, "down-left"}, {DownRight, "down-right"},
        {UpLeft, "up-left"}, {UpRight, "up-right"}};
    for (const auto& [code, name] : dirs)
        t.on_joy_direction(2, code, [&h, n = std::string(name)](eng::Self&) { h.note(n); });
    t.on_joy_direction(1, Up, [&h](eng::Self&) { h.note("joy1 up"); });
    h.place(h.room(), t.id(), 0, 0);
    h.start();

    const struct {
        double x, y;
        std::vector<std::string> raised;  // in the input phase's order
    } cases[] = {
        {-1, -1, {"left", "up", "up-left"}},
        {1, -1, {"right", "up", "up-right"}},
        {-1, 1, {"left", "down", "down-left"}},
        {1, 1, {"right", "down", "down-right"}},
        {0, -1, {"up"}},
        {1, 0, {"right"}},
        {0.1, 0.1, {}},  // inside the dead zone
    };
    for (const auto& c : cases) {
        h.log.clear();
        h.devices = eng::DeviceState{};
        h.devices.joy[2].x = c.x;
        h.devices.joy[2].y = c.y;
        h.step();
        EXPECT_EQ(h.log, c.raised) << c.x << "," << c.y;
    }
}

TEST(InputEvents, ThePointerEntersIsHeldOverAndLeavesAnInstanceThroughAScrolledView) {
    test::Harness h;
    auto t = h.type("TESTTILE").sprite(h.box32);
    t.on({eng::Ev::MouseEnter}, [&h](eng::Self&) { h.note("enter"); })
        .on({eng::Ev::MouseLeave}, [&h](eng::Self&) { h.note("leave"); })
        .on({eng::Ev::MouseLeftHeld}, [&h](eng::Self&) { h.note("left"); })
        .on({eng::Ev::MouseRightHeld}, [&h](eng::Self&) { h.note("right"); })
        .on({eng::Ev::MouseLeftPressed}, [&h](eng::Self&) { h.note("click"); });
    auto& room = h.room("TESTWIDE", 2000, 480);
    auto& view = room.views[0].view;
    view.defined = view.visible = true;
    view.x = 1000;  // the screen shows the room from x 1000
    view.y = 100;
    h.place(room, t.id(), 1050, 150);  // on the screen at 50..82, 50..82
    h.start();

    const struct {
        double sx, sy;
        bool left, right;
        std::vector<std::string> raised;
    } frames[] = {
        {10, 10, false, false, {}},
        {60, 60, false, false, {"enter"}},
        {61, 61, true, false, {"left", "click"}},
        {62, 62, true, true, {"left", "right"}},
        {81, 81, true, false, {"left"}},
        {82, 60, true, false, {"leave"}},  // the mask's right edge is outside it
        {40, 60, false, false, {}},
        {50, 50, false, false, {"enter"}},
    };
    for (const auto& f : frames) {
        h.log.clear();
        h.devices = eng::DeviceState{};
        h.devices.mouse_in = true;
        h.devices.mouse_x = f.sx;
        h.devices.mouse_y = f.sy;
        h.devices.mouse_left = f.left;
        h.devices.mouse_right = f.right;
        h.step();
        EXPECT_EQ(h.log, f.raised) << f.sx << "," << f.sy;
    }
    EXPECT_EQ(h.world.mouse_x(), 1050);
    EXPECT_EQ(h.world.mouse_y(), 150);
}

TEST(InputEvents, AKeyPressedFiresOncePerPressAndReleasedOncePerRelease) {
    test::Harness h;
    h.type("TESTMENU")
        .on_key(eng::key::Enter, [&h](eng::Self&) { h.note("held"); })
        .on_key_pressed(eng::key::Enter, [&h](eng::Self&) { h.note("pressed"); })
        .on_key_released(eng::key::Enter, [&h](eng::Self&) { h.note("released"); })
        .on_key_pressed(eng::key::Shift, [&h](eng::Self&) { h.note("shift"); });
    h.place(h.room(), 1, 0, 0);
    h.start();
    const std::string held = "1110011";  // Enter over seven frames
    for (const char c : held) {
        h.devices = eng::DeviceState{};
        h.devices.keys[eng::key::Enter] = c == '1';
        h.devices.keys[eng::key::Shift] = true;  // held throughout
        h.step();
    }
    EXPECT_EQ(h.log, (std::vector<std::string>{"held", "pressed", "shift", "held", "held",
                                               "released", "held", "pressed", "held"}));
}

// The virtual pad: with no controller the arrows and Z X C V work gamepad 1
// and joystick 1, so a screen that answers only a pad takes the keyboard.
TEST(InputEvents, WithoutAControllerTheKeyboardWorksThePadAndJoystickOne) {
    test::Harness h;
    h.type("TESTPADSCREEN")
        .on_main([&h](eng::Self& self) {
            for (int b = 1; b <= 4; ++b)
                if (self.input().pad_face_pressed(b)) h.note("face " + std::to_string(b));
            if (self.input().pad_dir_down(eng::PadDir::Left)) h.note("pad left");
        })
        .on_joy_button(1, 3, [&h](eng::Self&) { h.note("joy button 3"); })
        .on_joy_direction(1, UpRight, [&h](eng::Self&) { h.note("joy up-right"); });
    h.place(h.room(), 1, 0, 0);
    h.start();

    const struct {
        std::vector<int> keys;
        int controllers;
        std::vector<std::string> raised;
    } cases[] = {
        {{'Z'}, 0, {"face 1"}},
        {{'X', 'V'}, 0, {"face 2", "face 4"}},
        {{'C'}, 0, {"joy button 3", "face 3"}},  // the input phase comes before the main update
        {{eng::key::Left}, 0, {"pad left"}},
        {{eng::key::Up, eng::key::Right}, 0, {"joy up-right"}},
        {{'Z', 'C', eng::key::Left}, 1, {}},  // a real controller takes over
    };
    for (const auto& c : cases) {
        h.log.clear();
        h.devices = eng::DeviceState{};
        h.step();  // nothing held in between, so that each case is a fresh press
        for (const int k : c.keys) h.devices.keys[static_cast<size_t>(k)] = true;
        h.devices.controllers = c.controllers;
        eng::mirror_keyboard_to_pad(h.devices);
        h.step();
        EXPECT_EQ(h.log, c.raised) << "case with key " << c.keys.front();
    }
}

// Player two's joystick on the keyboard: while fewer than two controllers
// are connected the arrows, Z X C V and B work joystick 2 as well; the keys
// work gamepad 1 and joystick 1 only while none is connected.
TEST(InputEvents, TheKeyboardWorksJoystickTwoWhileFewerThanTwoControllersAreConnected) {
    const struct {
        std::vector<int> keys;
        int controllers;
        int joy2_stick;
        std::vector<int> joy2_buttons;
        bool joy1_and_pad;  // the same keys reach joystick 1 and gamepad 1
    } cases[] = {
        {{eng::key::Right, 'Z'}, 0, eng::stick::Right, {1}, true},
        {{eng::key::Up, eng::key::Left, 'X', 'B'}, 1, eng::stick::UpLeft, {2, 8}, false},
        {{'C', 'V'}, 1, eng::stick::Neutral, {3, 4}, false},
        {{eng::key::Down, 'Z', 'B'}, 2, eng::stick::Neutral, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controllers);
        eng::DeviceState d;
        for (const int k : c.keys) d.keys[static_cast<size_t>(k)] = true;
        d.controllers = c.controllers;
        eng::mirror_keyboard_to_pad(d);
        eng::Input in;
        in.sample(d);
        EXPECT_EQ(in.stick_code(2), c.joy2_stick);
        for (int b = 1; b <= 8; ++b)
            EXPECT_EQ(
                in.joy_button_down(2, b),
                std::find(c.joy2_buttons.begin(), c.joy2_buttons.end(), b) != c.joy2_buttons.end())
                << b;
        const bool joy1 = in.stick_code(1) != eng::stick::Neutral || in.joy_button_down(1, 1) ||
                          in.pad_face_down(1) || in.pad_dir_down(eng::PadDir::Right);
        EXPECT_EQ(joy1, c.joy1_and_pad);
    }
}

// The arrows push the pad's stick to the end of its travel, so a screen that
// counts only a stick at exactly -1 or 1 answers the keyboard, but only while
// no controller is connected.
TEST(InputEvents, TheArrowsPushThePadsStickFullyWhileNoControllerIsConnected) {
    const struct {
        std::vector<int> keys;
        int controllers;
        double stick_x;
    } cases[] = {
        {{eng::key::Left}, 0, -1},
        {{eng::key::Right, eng::key::Up}, 0, 1},
        {{eng::key::Left, eng::key::Right}, 0, 0},
        {{eng::key::Right}, 1, 0},
    };
    for (const auto& c : cases) {
        eng::DeviceState d;
        for (const int k : c.keys) d.keys[static_cast<size_t>(k)] = true;
        d.controllers = c.controllers;
        eng::mirror_keyboard_to_pad(d);
        eng::Input in;
        in.sample(d);
        EXPECT_EQ(in.pad_stick_x(), c.stick_x) << c.keys.front() << " " << c.controllers;
    }
}

TEST(InputEvents, TheHeadlessRunnerMirrorsTheScriptsKeysOntoThePad) {
    eng::GameSetup g;
    g.assets = OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets";
    static int presses = 0;
    presses = 0;
    g.define = [](eng::World& w) {
        w.types().declare(1, "TESTPADSCREEN");
        w.types().define(1).on_main([](eng::Self& self) {
            if (self.input().pad_face_pressed(1)) ++presses;
            // Headless, the direct reading is the frame's reading.
            if (self.key_down_direct('Z') != self.key_down('Z')) presses = -100;
        });
        eng::RoomDef r;
        r.name = "TESTROOM";
        r.placed.push_back({1, 0, 0, {}});
        w.rooms().add(r);
        w.rooms().set_order({"TESTROOM"});
    };
    const std::string script = testing::TempDir() + "/pad.input";
    {
        std::ofstream f(script);
        f << "0-1 key:Z\n3 key:Z\n5 pad:1\n";
    }
    std::ostringstream out, err;
    const int code = eng::run_program(
        {"--headless", "--room", "TESTROOM", "--frames", "7", "--input", script}, g, out, err);
    ASSERT_EQ(code, 0) << err.str();
    EXPECT_EQ(presses, 3);
}

}  // namespace
