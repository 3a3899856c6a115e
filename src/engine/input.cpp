/*
 * Turns raw device readings into stick codes and axis values, keeps the current and previous
 * samples, and can build a frame's readings from a text script. Presses and releases are
 * differences between the two samples, so sample() has to run once per frame.
 * mirror_keyboard_to_pad() edits a DeviceState in place, and Input sees its changes only if it
 * runs before sample() copies that state. A script is parsed once into lines and an interval tree
 * over their frame ranges; after that state_at() only reads them, merging the covering lines into
 * a fresh DeviceState.
 */
#include "engine/input.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/messages.h"

namespace eng {

namespace {
constexpr double kStickDeadZone = 0.35;  // of the joystick's radius
constexpr double kAxisDeadZone = 0.2;    // of the gamepad stick's axis
}  // namespace

int stick_code(double x, double y) {
    // The dead zone is a circle, not a limit on each axis: 0.3, 0.3 lies 0.42 from the centre and
    // counts as a diagonal, though neither axis alone would leave the zone.
    if (std::hypot(x, y) < kStickDeadZone) return stick::Neutral;
    // Angle counter-clockwise from right, y down.
    const double a = vector_dir(x, y);
    static constexpr int kSectors[8] = {stick::Right,  stick::UpRight,  stick::Up,
                                        stick::UpLeft, stick::Left,     stick::DownLeft,
                                        stick::Down,   stick::DownRight};
    // Adding 22.5 centres each sector on its direction: straight up is 90 degrees, 112.5 / 45 is
    // 2.5, so sector 2. The remainder folds angles from 337.5 upwards, which reach 8, back onto
    // Right.
    const int sector = static_cast<int>(std::floor((a + 22.5) / 45.0)) % 8;
    return kSectors[sector];
}

double stick_axis(double raw) {
    if (raw >= 1.0) return 1.0;
    if (raw <= -1.0) return -1.0;
    const double m = std::fabs(raw);
    // Scaling starts from the zone's edge, so the output rises from 0 without a jump: a raw 0.6
    // gives (0.6 - 0.2) / 0.8 = 0.5.
    if (m < kAxisDeadZone) return 0.0;
    // Scaled so that only the raw extreme reaches 1; anything short of it
    // stays below, however close.
    const double v =
        std::fmin((m - kAxisDeadZone) / (1.0 - kAxisDeadZone), std::nextafter(1.0, 0.0));
    return raw < 0 ? -v : v;
}

double axis_from_int16(int v) {
    if (v <= -32768) return -1.0;
    if (v >= 32767) return 1.0;
    // The negative half of the range is one step longer, so each half has its own divisor; -32767
    // stays just short of -1.
    return v < 0 ? v / 32768.0 : v / 32767.0;
}

void Input::sample(const DeviceState& d) {
    // The old sample must move to prev_ before now_ is overwritten; the other way round both would
    // be equal and no press would ever show.
    prev_ = now_;
    now_ = d;
}

int Input::stick_code(int j) const {
    if (j < 1 || j > 2) return stick::Neutral;
    const auto& s = now_.joy[static_cast<size_t>(j)];
    // The namespace is spelled out because the member of the same name hides the free function
    // here.
    return eng::stick_code(s.x, s.y);
}

bool Input::joy_button_down(int j, int b) const {
    // Slot 0 of both arrays is spare, so numbers are used as indexes directly; anything out of
    // range reads as not held.
    if (j < 1 || j > 2 || b < 1 || b > 8) return false;
    return now_.joy[static_cast<size_t>(j)].buttons[static_cast<size_t>(b)];
}

namespace {

// The arrows as a joystick's directions (two make a diagonal; opposite
// arrows cancel and leave the stick as it was).
void arrows_to_stick(const DeviceState& d, DeviceState::Joystick& j) {
    const bool left = d.keys[key::Left], right = d.keys[key::Right];
    const bool up = d.keys[key::Up], down = d.keys[key::Down];
    // An axis is overwritten only when exactly one of its arrows is held, so the other axis keeps
    // whatever a real stick gave it.
    if (left != right) j.x = left ? -1.0 : 1.0;
    if (up != down) j.y = up ? -1.0 : 1.0;
}

constexpr int kButtonKeys[4] = {'Z', 'X', 'C', 'V'};  // buttons 1 to 4
constexpr int kJoyTwoStartKey = 'B';                  // joystick 2's button 8

}  // namespace

void mirror_keyboard_to_pad(DeviceState& d) {
    if (d.controllers < 2) {
        auto& two = d.joy[2];
        arrows_to_stick(d, two);
        for (int b = 1; b <= 4; ++b)
            if (d.keys[static_cast<size_t>(kButtonKeys[b - 1])])
                two.buttons[static_cast<size_t>(b)] = true;
        if (d.keys[static_cast<size_t>(kJoyTwoStartKey)]) two.buttons[8] = true;
    }
    // With one controller the keyboard has already been given to joystick 2, and gamepad 1 and
    // joystick 1 keep their own readings.
    if (d.controllers > 0) return;
    const bool left = d.keys[key::Left], right = d.keys[key::Right];
    // The pad's stick too, at the end of its travel, for screens that read
    // only the stick's exact extremes.
    if (left != right) d.stick_x = left ? -1.0 : 1.0;
    const bool up = d.keys[key::Up], down = d.keys[key::Down];
    // Combined with the old value so that a direction already held is not cleared. Unlike the
    // stick, opposite arrows do not cancel here: both directions become held.
    d.pad_dir[static_cast<size_t>(PadDir::Left)] =
        d.pad_dir[static_cast<size_t>(PadDir::Left)] || left;
    d.pad_dir[static_cast<size_t>(PadDir::Right)] =
        d.pad_dir[static_cast<size_t>(PadDir::Right)] || right;
    d.pad_dir[static_cast<size_t>(PadDir::Up)] = d.pad_dir[static_cast<size_t>(PadDir::Up)] || up;
    d.pad_dir[static_cast<size_t>(PadDir::Down)] =
        d.pad_dir[static_cast<size_t>(PadDir::Down)] || down;
    auto& j = d.joy[1];
    arrows_to_stick(d, j);
    for (int b = 1; b <= 4; ++b) {
        if (d.keys[static_cast<size_t>(kButtonKeys[b - 1])]) {
            d.pad_face[static_cast<size_t>(b)] = true;
            j.buttons[static_cast<size_t>(b)] = true;
        }
    }
}

namespace {

bool parse_double(const std::string& s, double& out) {
    // strtod consumes nothing from an empty string, which would pass the end test below, so it is
    // refused first. That test rejects trailing characters such as "0.5x", and isfinite rejects
    // "inf", "nan" and overflow. `out` may be written even when the result is false.
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end == s.c_str() + s.size() && std::isfinite(out);
}

bool parse_frame(const std::string& s, std::int64_t& out) {
    // Twelve digits at most keep the number far inside 64 bits, so stoll cannot throw; the digit
    // check also rules out signs and blanks.
    if (s.empty() || s.size() > 12) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::stoll(s);
    return true;
}

int key_token(const std::string& k) {
    // Upper-case letters and digits are their own key codes. Lower-case letters are refused, and
    // -1 stands for an unknown name.
    if (k.size() == 1 && ((k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= '0' && k[0] <= '9')))
        return k[0];
    static const std::pair<const char*, int> kNamed[] = {
        {"ENTER", key::Enter},   {"SHIFT", key::Shift}, {"SPACE", key::Space},
        {"ESCAPE", key::Escape}, {"HOME", key::Home},   {"LEFT", key::Left},
        {"RIGHT", key::Right},   {"UP", key::Up},       {"DOWN", key::Down}};
    for (const auto& [name, code] : kNamed)
        if (k == name) return code;
    return -1;
}

bool joy_direction(const std::string& d, double& x, double& y) {
    static const struct {
        const char* name;
        double x, y;
    } kDirs[] = {{"left", -1, 0},      {"right", 1, 0},     {"up", 0, -1},
                 {"down", 0, 1},       {"up-left", -1, -1}, {"up-right", 1, -1},
                 {"down-left", -1, 1}, {"down-right", 1, 1}};
    for (const auto& e : kDirs) {
        if (d == e.name) {
            x = e.x;
            y = e.y;
            return true;
        }
    }
    return false;
}

// Applies one token; false when it is not a token of the script.
bool apply_token(const std::string& tok, DeviceState& s, std::vector<DialogAnswer>& answers) {
    // Only the first colon splits, so "answer:text=a:b" keeps "a:b" whole.
    const auto colon = tok.find(':');
    if (colon == std::string::npos) return false;
    const std::string dev = tok.substr(0, colon), arg = tok.substr(colon + 1);
    if (dev == "key") {
        const int k = key_token(arg);
        if (k < 0) return false;
        s.keys[static_cast<size_t>(k)] = true;
        return true;
    }
    if (dev == "pad") {
        if (arg.size() == 1 && arg[0] >= '1' && arg[0] <= '4') {
            s.pad_face[static_cast<size_t>(arg[0] - '0')] = true;
            return true;
        }
        static const std::pair<const char*, PadDir> kDirs[] = {{"left", PadDir::Left},
                                                               {"right", PadDir::Right},
                                                               {"up", PadDir::Up},
                                                               {"down", PadDir::Down}};
        for (const auto& [name, d] : kDirs) {
            if (arg == name) {
                s.pad_dir[static_cast<size_t>(d)] = true;
                return true;
            }
        }
        if (arg.rfind("stick=", 0) == 0) {
            const std::string v = arg.substr(6);
            const auto comma = v.find(',');
            double x = 0, y = 0;
            // Both numbers are checked before either is stored, so a refused token leaves the
            // stick alone. "pad:stick=-1,0.5" gives x = -1 and y = 0.5; values beyond 1 either way
            // are refused.
            if (comma == std::string::npos || !parse_double(v.substr(0, comma), x) ||
                !parse_double(v.substr(comma + 1), y) || std::fabs(x) > 1 || std::fabs(y) > 1)
                return false;
            s.stick_x = x;
            s.stick_y = y;
            return true;
        }
        return false;
    }
    if (dev == "joy1" || dev == "joy2") {
        auto& j = s.joy[dev == "joy1" ? 1 : 2];
        if (arg.size() == 2 && arg[0] == 'b' && arg[1] >= '1' && arg[1] <= '8') {
            j.buttons[static_cast<size_t>(arg[1] - '0')] = true;
            return true;
        }
        // A direction sets both axes, so a second one on the same line replaces the first:
        // "joy1:left joy1:up" ends as plain up, and a diagonal needs "joy1:up-left".
        return joy_direction(arg, j.x, j.y);
    }
    if (dev == "mouse") {
        if (arg == "left") {
            s.mouse_left = true;
            return true;
        }
        if (arg == "right") {
            s.mouse_right = true;
            return true;
        }
        const auto comma = arg.find(',');
        double x = 0, y = 0;
        if (comma == std::string::npos || !parse_double(arg.substr(0, comma), x) ||
            !parse_double(arg.substr(comma + 1), y))
            return false;
        s.mouse_x = x;
        s.mouse_y = y;
        // merge() copies a position only when this flag is set, so a line with just "mouse:left"
        // does not drag the pointer to 0, 0.
        s.mouse_in = true;
        return true;
    }
    // Answers go to the line's own queue, not into the device state. Tokens are split at blanks,
    // so a text or file answer cannot contain a space; an empty one is accepted.
    if (dev == "answer") {
        if (arg == "yes")
            answers.push_back({DialogAnswer::Yes, ""});
        else if (arg == "no")
            answers.push_back({DialogAnswer::No, ""});
        else if (arg == "cancel")
            answers.push_back({DialogAnswer::Cancel, ""});
        else if (arg.rfind("text=", 0) == 0)
            answers.push_back({DialogAnswer::Text, arg.substr(5)});
        else if (arg.rfind("file=", 0) == 0)
            answers.push_back({DialogAnswer::File, arg.substr(5)});
        else
            return false;
        return true;
    }
    return false;
}

// Held buttons and keys add up, while for sticks and the pointer the later line wins.
// `controllers` and `text` are not merged, since no token sets them, so a script's state reports
// no controller.
void merge(DeviceState& into, const DeviceState& from) {
    into.keys |= from.keys;
    for (size_t i = 0; i < into.pad_face.size(); ++i)
        into.pad_face[i] = into.pad_face[i] || from.pad_face[i];
    for (size_t i = 0; i < into.pad_dir.size(); ++i)
        into.pad_dir[i] = into.pad_dir[i] || from.pad_dir[i];
    // A stick at 0, 0 counts as not mentioned: a later line can move the stick elsewhere but
    // cannot bring it back to the centre.
    if (from.stick_x != 0.0 || from.stick_y != 0.0) {
        into.stick_x = from.stick_x;
        into.stick_y = from.stick_y;
    }
    for (size_t j = 1; j < into.joy.size(); ++j) {
        if (from.joy[j].x != 0.0 || from.joy[j].y != 0.0) {
            into.joy[j].x = from.joy[j].x;
            into.joy[j].y = from.joy[j].y;
        }
        for (size_t b = 0; b < into.joy[j].buttons.size(); ++b)
            into.joy[j].buttons[b] = into.joy[j].buttons[b] || from.joy[j].buttons[b];
    }
    if (from.mouse_in) {
        into.mouse_in = true;
        into.mouse_x = from.mouse_x;
        into.mouse_y = from.mouse_y;
    }
    into.mouse_left = into.mouse_left || from.mouse_left;
    into.mouse_right = into.mouse_right || from.mouse_right;
}

}  // namespace

InputScript InputScript::parse(const std::string& text) {
    InputScript script;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so that messages give the line's
        // place in the whole text.
        ++number;
        const auto hash = raw.find('#');
        std::istringstream words(hash == std::string::npos ? raw : raw.substr(0, hash));
        std::string range;
        if (!(words >> range)) continue;
        auto fail = [&](const std::string& why) {
            throw LoadError{"input script line " + std::to_string(number) + ": " + why};
        };
        Line line;
        const auto dash = range.find('-');
        // Without a dash the substring is the whole word. A word that starts with a dash gives an
        // empty first number, which is refused.
        if (!parse_frame(range.substr(0, dash), line.first))
            fail("bad frame number '" + shown(range) + "'");
        // A lone number covers that one frame; "30-45" includes both ends, 16 frames.
        line.last = line.first;
        if (dash != std::string::npos && !parse_frame(range.substr(dash + 1), line.last))
            fail("bad frame range '" + shown(range) + "'");
        if (line.last < line.first)
            fail("frame range ends before it starts: '" + shown(range) + "'");
        std::string tok;
        bool any = false;
        while (words >> tok) {
            if (!apply_token(tok, line.held, line.answers))
                fail("unknown input '" + shown(tok) + "'");
            any = true;
        }
        if (!any) fail("no inputs after the frame range");
        script.lines_.push_back(std::move(line));
    }
    // The tree stores indexes into lines_, so lines_ must be complete before it is built and keep
    // its order afterwards. An empty script leaves the root at kNone, and every frame then reads
    // as idle.
    std::vector<std::size_t> all(script.lines_.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    script.root_ = script.build(all);
    return script;
}

// The centre is the median of the lines' ends, so that at most half of the
// lines lie wholly on either side: the tree is at most log2(n) + 1 deep.
std::size_t InputScript::build(std::vector<std::size_t>& lines) {
    if (lines.empty()) return kNone;
    std::vector<std::int64_t> ends;
    ends.reserve(lines.size() * 2);
    for (const std::size_t i : lines) {
        ends.push_back(lines_[i].first);
        ends.push_back(lines_[i].last);
    }
    const auto mid = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
    std::nth_element(ends.begin(), mid, ends.end());
    const std::int64_t centre = *mid;
    std::vector<std::size_t> before, after, here;
    for (const std::size_t i : lines) {
        if (lines_[i].last < centre)
            before.push_back(i);
        else if (lines_[i].first > centre)
            after.push_back(i);
        else
            here.push_back(i);
    }
    // The caller's list is released before the recursion, so the lists of outer levels do not pile
    // up in memory.
    lines.clear();
    lines.shrink_to_fit();
    const std::size_t n = nodes_.size();
    // The two order lists grow by the same count at each node, so one begin index serves both. It
    // has to be read before the lines are inserted below.
    nodes_.push_back({centre, kNone, kNone, by_first_.size(), here.size()});
    std::stable_sort(here.begin(), here.end(), [&](std::size_t a, std::size_t b) {
        return lines_[a].first < lines_[b].first;
    });
    by_first_.insert(by_first_.end(), here.begin(), here.end());
    std::stable_sort(here.begin(), here.end(),
                     [&](std::size_t a, std::size_t b) { return lines_[a].last > lines_[b].last; });
    by_last_.insert(by_last_.end(), here.begin(), here.end());
    const std::size_t b = build(before);
    const std::size_t a = build(after);
    // Filled in by index after both calls, because building the children grows nodes_ and would
    // invalidate a reference taken earlier.
    nodes_[n].before = b;
    nodes_[n].after = a;
    return n;
}

DeviceState InputScript::state_at(std::int64_t frame, std::deque<DialogAnswer>* answers) const {
    // The lines that cover the frame: from each node on the way down, those
    // that reach it (a prefix of one of the node's orders).
    std::vector<std::size_t> hits;
    for (std::size_t n = root_; n != kNone;) {
        const Node& node = nodes_[n];
        const std::size_t end = node.begin + node.count;
        // Lines at this node reach its centre, so one covers an earlier frame exactly when it
        // starts by then, and the scan can stop at the first that starts later. With centre 20,
        // frame 7 takes 5-20 and then looks only in `before`, as lines in `after` start past 20.
        // Later frames mirror this with the last frames.
        if (frame < node.centre) {
            for (std::size_t k = node.begin; k < end && lines_[by_first_[k]].first <= frame; ++k)
                hits.push_back(by_first_[k]);
            n = node.before;
        } else if (frame > node.centre) {
            for (std::size_t k = node.begin; k < end && lines_[by_last_[k]].last >= frame; ++k)
                hits.push_back(by_last_[k]);
            n = node.after;
        } else {
            hits.insert(hits.end(), by_first_.begin() + static_cast<std::ptrdiff_t>(node.begin),
                        by_first_.begin() + static_cast<std::ptrdiff_t>(end));
            // At the centre itself the node's lines all match and neither child can hold another.
            break;
        }
    }
    // Merged in file order, as the script reads.
    std::sort(hits.begin(), hits.end());
    DeviceState s;
    for (const std::size_t i : hits) {
        const Line& line = lines_[i];
        merge(s, line.held);
        // Answers are queued only on a range's first frame: "10-20 answer:yes" gives one answer,
        // at frame 10. Asking for frame 10 again queues it again; a null `answers` skips this.
        if (answers && frame == line.first)
            for (const auto& a : line.answers) answers->push_back(a);
    }
    return s;
}

}  // namespace eng
