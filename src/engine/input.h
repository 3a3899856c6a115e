// The input model: the devices' state sampled once per frame, what handlers
// read of it, and the input script that drives it in a headless run.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core.h"

namespace eng {

// Key codes (the usual virtual-key numbers: letters and digits are their
// upper-case characters).
namespace key {
inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Control = 17, Alt = 18,
                     Escape = 27, Space = 32, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40,
                     F11 = 122;
}

// Keypad codes of a stick's nine positions.
namespace stick {
inline constexpr int DownLeft = 97, Down = 98, DownRight = 99, Left = 100, Neutral = 101,
                     Right = 102, UpLeft = 103, Up = 104, UpRight = 105;

// -1, 1 or 0 for a stick code's left, right or neither column.
inline int side(int code) {
    if (code == DownLeft || code == Left || code == UpLeft) return -1;
    if (code == DownRight || code == Right || code == UpRight) return 1;
    return 0;
}
}  // namespace stick

// Directional-pad directions of gamepad 1.
enum class PadDir { Left = 0, Right = 1, Up = 2, Down = 3 };

// What the devices say at one moment.
struct DeviceState {
    std::bitset<256> keys;
    std::array<bool, 5> pad_face{};   // 1..4
    std::array<bool, 4> pad_dir{};    // PadDir
    double stick_x = 0, stick_y = 0;  // raw left stick, -1..1
    struct Joystick {
        double x = 0, y = 0;            // raw axes, -1..1 (y down)
        std::array<bool, 9> buttons{};  // 1..8
    };
    std::array<Joystick, 3> joy{};    // 1 and 2
    double mouse_x = 0, mouse_y = 0;  // on the 640 x 480 screen
    bool mouse_in = false;            // the pointer is over the screen
    bool mouse_left = false, mouse_right = false;
    int controllers = 0;  // game controllers connected
    std::string text;     // characters typed since the last reading (for text prompts)
};

// Turns raw axes into the keypad code: neutral inside the dead zone,
// otherwise the 45-degree sector around the stick's angle.
int stick_code(double x, double y);

// A stick axis after the dead zone: exactly -1 or 1 only at the raw extreme.
double stick_axis(double raw);

// A controller's axis reading (-32768..32767) as a raw axis in -1..1: only
// the two ends of the range give exactly -1 and 1.
double axis_from_int16(int v);

class Input {
   public:
    // Takes the devices' state for the new frame.
    void sample(const DeviceState& d);
    // Forgets what was held, so that the next frame sees fresh presses only
    // for inputs held anew (after a dialog closes the devices are read again).
    void reset_history() { prev_ = now_; }

    const DeviceState& now() const { return now_; }
    const DeviceState& prev() const { return prev_; }

    bool key_down(int k) const { return valid(k) && now_.keys[static_cast<size_t>(k)]; }
    bool key_pressed(int k) const { return key_down(k) && !prev_.keys[static_cast<size_t>(k)]; }
    bool key_released(int k) const {
        return valid(k) && !now_.keys[static_cast<size_t>(k)] && prev_.keys[static_cast<size_t>(k)];
    }
    bool any_key_down() const { return now_.keys.any(); }

    int stick_code(int j) const;
    bool joy_button_down(int j, int b) const;

    bool pad_face_down(int b) const { return face(now_, b); }
    bool pad_face_pressed(int b) const { return face(now_, b) && !face(prev_, b); }
    bool pad_face_released(int b) const { return !face(now_, b) && face(prev_, b); }
    bool pad_dir_down(PadDir d) const { return now_.pad_dir[static_cast<size_t>(d)]; }
    bool pad_dir_pressed(PadDir d) const {
        return now_.pad_dir[static_cast<size_t>(d)] && !prev_.pad_dir[static_cast<size_t>(d)];
    }
    bool pad_dir_released(PadDir d) const {
        return !now_.pad_dir[static_cast<size_t>(d)] && prev_.pad_dir[static_cast<size_t>(d)];
    }
    double pad_stick_x() const { return stick_axis(now_.stick_x); }
    double pad_stick_y() const { return stick_axis(now_.stick_y); }

    bool mouse_left() const { return now_.mouse_left; }
    bool mouse_right() const { return now_.mouse_right; }
    bool mouse_left_pressed() const { return now_.mouse_left && !prev_.mouse_left; }

   private:
    static bool valid(int k) { return k >= 0 && k < 256; }
    static bool face(const DeviceState& d, int b) {
        return b >= 1 && b <= 4 && d.pad_face[static_cast<size_t>(b)];
    }
    DeviceState now_, prev_;
};

// With no controller connected the keyboard also works gamepad 1 and
// joystick 1: arrows for the directional pad and both sticks, Z X C V for
// buttons 1 to 4. With fewer than two connected, the same keys also work
// joystick 2 (player two's), and B its button 8.
void mirror_keyboard_to_pad(DeviceState& d);

// An answer queued for the next dialog.
struct DialogAnswer {
    enum Kind { Yes, No, Cancel, Text, File } kind = Cancel;
    std::string text;
};

// The input script: one line per frame range, `FIRST[-LAST] TOKEN...`.
class InputScript {
   public:
    // Throws LoadError naming the line on the first bad line.
    static InputScript parse(const std::string& text);

    // The devices' state on frame `frame`; answers that the script queues
    // on that frame are appended to `answers`. Frames may be asked in any
    // order; one costs the lines that cover it and the log of the script's
    // length, never a walk over the whole script.
    DeviceState state_at(std::int64_t frame, std::deque<DialogAnswer>* answers) const;

   private:
    struct Line {
        std::int64_t first = 0, last = 0;
        DeviceState held;
        std::vector<DialogAnswer> answers;
    };
    // A centred interval tree over the lines' ranges: a node holds the lines
    // that cover its centre; the lines wholly before it lie in `before`, those
    // wholly after in `after`.
    struct Node {
        std::int64_t centre = 0;
        std::size_t before = kNone, after = kNone;
        std::size_t begin = 0, count = 0;  // its lines in by_first_ and by_last_
    };
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t build(std::vector<std::size_t>& lines);

    std::vector<Line> lines_;
    std::vector<Node> nodes_;
    // Each node's lines, by first frame rising and by last frame falling.
    std::vector<std::size_t> by_first_, by_last_;
    std::size_t root_ = kNone;
};

}  // namespace eng
