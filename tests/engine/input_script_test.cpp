// The input script: held tokens per frame range, presses following from
// changes, strict refusal of bad lines.
#include <gtest/gtest.h>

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

TEST(InputModel, StickCodesPressesAndTheKeyboardPad) {
    const struct {
        double x, y;
        int code;
    } sticks[] = {{0, 0, 101},  {0.1, 0.1, 101}, {-1, 1, 97},    {0, 1, 98},
                  {1, 1, 99},   {-1, 0, 100},    {1, 0, 102},    {-1, -1, 103},
                  {0, -1, 104}, {1, -1, 105},    {0.4, -1, 104}, {0.5, -1, 105}};
    for (const auto& s : sticks) EXPECT_EQ(eng::stick_code(s.x, s.y), s.code) << s.x << "," << s.y;

    EXPECT_EQ(eng::stick_axis(1.0), 1.0);
    EXPECT_EQ(eng::stick_axis(-1.0), -1.0);
    EXPECT_LT(eng::stick_axis(0.999), 1.0);
    EXPECT_EQ(eng::stick_axis(0.1), 0.0);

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
