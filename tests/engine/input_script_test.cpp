// The input script: held tokens per frame range, presses following from
// changes, strict refusal of bad lines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/input.h"

namespace {

TEST(InputScript, RangesHoldTokensAndQueueAnswersOnce) {
    const auto s = eng::InputScript::parse(
        "# comment\n0-2 key:A pad:1\n2 joy2:down-left mouse:10,20 mouse:left\n"
        "3 pad:stick=0.5,-1 answer:text=hello answer:no\n");
    std::deque<eng::DialogAnswer> answers;
    const auto f0 = s.state_at(0, &answers);
    EXPECT_TRUE(f0.keys['A']);
    EXPECT_TRUE(f0.pad_face[1]);
    const auto f2 = s.state_at(2, &answers);
    EXPECT_TRUE(f2.keys['A']);
    EXPECT_EQ(eng::stick_code(f2.joy[2].x, f2.joy[2].y), eng::stick::DownLeft);
    EXPECT_TRUE(f2.mouse_left);
    EXPECT_EQ(f2.mouse_x, 10);
    const auto f3 = s.state_at(3, &answers);
    EXPECT_FALSE(f3.keys['A']);
    EXPECT_EQ(f3.stick_x, 0.5);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].kind, eng::DialogAnswer::Text);
    EXPECT_EQ(answers[0].text, "hello");
    s.state_at(3, &answers);
    EXPECT_EQ(answers.size(), 4u);  // asked again for the same frame, queued again
}

TEST(InputScript, OverlappingLinesMergeInFileOrderAskedInAnyOrder) {
    const auto s = eng::InputScript::parse(
        "5-9 pad:stick=0.5,0\n0-20 pad:stick=-0.25,0 key:A\n7 pad:stick=1,0 answer:yes\n"
        "3 key:B answer:no\n");
    // Frames asked as a load that goes back would ask them.
    const struct {
        std::int64_t frame;
        double stick_x;
        bool b;
        std::size_t answers;
    } cases[] = {{7, 1, false, 1},  {3, -0.25, true, 1}, {6, -0.25, false, 0}, {0, -0.25, false, 0},
                 {21, 0, false, 0}, {7, 1, false, 1},    {4, -0.25, false, 0}};
    for (const auto& c : cases) {
        std::deque<eng::DialogAnswer> answers;
        const auto d = s.state_at(c.frame, &answers);
        EXPECT_EQ(d.stick_x, c.stick_x) << c.frame;
        EXPECT_EQ(d.keys['A'], c.frame <= 20) << c.frame;
        EXPECT_EQ(d.keys['B'], c.b) << c.frame;
        EXPECT_EQ(answers.size(), c.answers) << c.frame;
    }
}

TEST(InputScript, AFramesCostDoesNotGrowWithTheScript) {
    // Every frame of a script of n one-frame lines, with one line held
    // throughout. The index makes that about n log n steps, a moment; a walk
    // over every line each frame would be n * n, 1e10 steps here, which
    // takes minutes.
    constexpr std::int64_t n = 100'000;
    std::string text = "0-" + std::to_string(n) + " key:B\n";
    for (std::int64_t f = 0; f < n; ++f)
        text += std::to_string(f) + (f % 2 ? " key:A\n" : " key:A answer:yes\n");
    const auto s = eng::InputScript::parse(text);
    std::deque<eng::DialogAnswer> answers;
    std::int64_t held = 0;
    for (std::int64_t f = 0; f < n; ++f) {
        const auto d = s.state_at(f, &answers);
        held += d.keys['A'] && d.keys['B'];
    }
    EXPECT_EQ(held, n);
    EXPECT_EQ(answers.size(), static_cast<std::size_t>(n / 2));
}

TEST(InputScript, BadLinesAreRefusedWithTheirNumber) {
    for (const char* bad : {"x key:A", "5-2 key:A", "3", "1 key:F1", "1 pad:5", "1 joy1:b9",
                            "1 pad:stick=2,0", "1 mouse:1", "1 answer:maybe", "1 keyA"}) {
        try {
            eng::InputScript::parse(std::string("0 key:B\n") + bad + "\n");
            ADD_FAILURE() << "accepted: " << bad;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(e.message.find("line 2"), std::string::npos) << e.message;
        }
    }
}

TEST(InputScript, ABadTokenIsShownALinesWorth) {
    const struct {
        std::string line, says;
    } cases[] = {
        {"1 key:\x1b[2J", "line 1: unknown input 'key:\\x1B[2J'"},
        {"1 " + std::string(1'000'000, 'k'), "line 1: unknown input 'kkkk"},
        {std::string(1'000'000, '7') + " key:A", "line 1: bad frame number '7777"},
        {"1-" + std::string(1'000'000, '7') + " key:A", "line 1: bad frame range '1-777"},
    };
    for (const auto& c : cases) {
        try {
            eng::InputScript::parse(c.line + "\n");
            ADD_FAILURE() << "accepted: " << c.says;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos) << e.message.substr(0, 300);
            EXPECT_LT(e.message.size(), 200u);
        }
    }
}

TEST(InputModel, StickCodesInKeypadOrder) {
    // The nine positions at full travel; then the dead zone (a circle of
    // radius 0.35) and the sector edges, 22.5 degrees either side of each
    // direction.
    const struct {
        double x, y;
        int code;
    } sticks[] = {
        {0, 0, 101},          {0.1, 0.1, 101},      {-1, 1, 97},          {0, 1, 98},
        {1, 1, 99},           {-1, 0, 100},         {1, 0, 102},          {-1, -1, 103},
        {0, -1, 104},         {1, -1, 105},         {0.4, -1, 104},       {0.5, -1, 105},
        {0.34, 0, 101},       {0.36, 0, 102},       {0.24, -0.24, 101},   {0.26, -0.26, 105},
        {0.924, -0.378, 102}, {0.920, -0.391, 105}, {-0.378, 0.924, 98},  {-0.391, 0.920, 97},
        {-0.924, 0.378, 100}, {-0.920, 0.391, 97},  {0.378, -0.924, 104}, {0.391, -0.920, 105},
        {-0.3, -0.8, 104},    {-0.92, -0.39, 103},  {0.39, 0.92, 99}};
    for (const auto& s : sticks) EXPECT_EQ(eng::stick_code(s.x, s.y), s.code) << s.x << "," << s.y;
}

TEST(InputModel, TheGamepadStickReadsOneOnlyAtTheEndOfItsTravel) {
    // Raw axis -> value after the dead zone: exactly +-1 only at the raw
    // extreme, so a stick pushed most of the way reads less.
    const struct {
        double raw;
        double lo, hi;  // the value lies in [lo, hi]
    } axes[] = {{1.0, 1.0, 1.0},       {-1.0, -1.0, -1.0},      {0.0, 0.0, 0.0},
                {0.19, 0.0, 0.0},      {-0.19, 0.0, 0.0},       {0.6, 0.4, 0.6},
                {0.999, 0.99, 0.9999}, {-0.999, -0.9999, -0.99}};
    for (const auto& a : axes) {
        const double v = eng::stick_axis(a.raw);
        EXPECT_GE(v, a.lo) << a.raw;
        EXPECT_LE(v, a.hi) << a.raw;
        if (a.lo != a.hi) {
            EXPECT_NE(std::fabs(v), 1.0) << a.raw;
        }
    }
    // A controller's 16-bit reading: only the two ends of the range are +-1.
    EXPECT_EQ(eng::axis_from_int16(32767), 1.0);
    EXPECT_EQ(eng::axis_from_int16(-32768), -1.0);
    EXPECT_EQ(eng::axis_from_int16(0), 0.0);
    for (const int v : {32766, 32000, -32767, -32000}) {
        EXPECT_LT(std::fabs(eng::stick_axis(eng::axis_from_int16(v))), 1.0) << v;
        EXPECT_GT(std::fabs(eng::stick_axis(eng::axis_from_int16(v))), 0.95) << v;
    }
    eng::Input in;
    eng::DeviceState d;
    d.stick_x = eng::axis_from_int16(32767);
    d.stick_y = eng::axis_from_int16(-32000);
    in.sample(d);
    EXPECT_EQ(in.pad_stick_x(), 1.0);
    EXPECT_GT(in.pad_stick_y(), -1.0);
}

TEST(InputModel, PressesAndTheKeyboardPad) {
    eng::Input in;
    eng::DeviceState d;
    d.keys[eng::key::Left] = true;
    d.keys['Z'] = true;
    eng::mirror_keyboard_to_pad(d);
    in.sample(d);
    EXPECT_TRUE(in.pad_dir_down(eng::PadDir::Left));
    EXPECT_TRUE(in.pad_face_pressed(1));
    EXPECT_EQ(in.stick_code(1), eng::stick::Left);
    EXPECT_TRUE(in.joy_button_down(1, 1));
    EXPECT_TRUE(in.key_pressed(eng::key::Left));
    in.sample(d);
    EXPECT_FALSE(in.key_pressed(eng::key::Left));
    EXPECT_TRUE(in.key_down(eng::key::Left));
    in.sample(eng::DeviceState{});
    EXPECT_TRUE(in.key_released(eng::key::Left));
    EXPECT_TRUE(in.pad_face_released(1));

    eng::DeviceState with_pad;
    with_pad.controllers = 1;
    with_pad.keys[eng::key::Left] = true;
    eng::mirror_keyboard_to_pad(with_pad);
    EXPECT_FALSE(with_pad.pad_dir[0]);
}

}  // namespace
