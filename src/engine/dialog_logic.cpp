/*
 * Turns device states into the answer of a modal dialog and lists the drawing commands that show
 * it. Each state fed in is flattened into one set of bits and compared with the one before, and
 * the presses and releases found become dialog actions. Moves and erasing act on the press,
 * answers on the release. The mouse is matched against the boxes that the drawing also uses, and
 * both ways end in the same button handler. A dialog must be opened before it is first fed, so
 * that what is already held does not count.
 */
#include "engine/dialog_logic.h"

#include <algorithm>

namespace eng {

namespace {

// Where each input sits among the sources a dialog follows.
constexpr size_t kPadFace = 256;    // + button - 1
// The blocks must not overlap: 4 directions fill 260 to 263, two joysticks of 8 buttons 264 to
// 279, and their directions 280 to 287.
constexpr size_t kPadDir = 260;     // + PadDir
constexpr size_t kJoyButton = 264;  // + (joystick - 1) * 8 + button - 1
constexpr size_t kJoyDir = 280;     // + (joystick - 1) * 4 + left/right/up/down
constexpr size_t kMouseLeft = 288;
constexpr size_t kMouseRight = 289;

// Indexed by offset within a direction block, so the order must match both blocks: source 286
// gives (286 - 280) % 4 = 2, Up.
constexpr DialogAction kDirs[4] = {DialogAction::Left, DialogAction::Right, DialogAction::Up,
                                   DialogAction::Down};

// Actions that press a button and so may close the dialog; feed holds them back until the release.
bool is_answer(DialogAction a) {
    return a == DialogAction::Yes || a == DialogAction::No || a == DialogAction::Confirm ||
           a == DialogAction::Cancel;
}

void add_once(std::vector<DialogAction>& v, DialogAction a) {
    if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

// Red sits in the low byte: rgb(255, 0, 0) is 255 and rgb(0, 0, 255) is 16711680.
constexpr int rgb(int r, int g, int b) {
    return r | (g << 8) | (b << 16);
}
constexpr int kWhite = rgb(255, 255, 255);
constexpr int kGold = rgb(230, 190, 80);
constexpr int kPanel = rgb(24, 20, 32);
constexpr int kButton = rgb(60, 50, 70);
constexpr int kChosen = rgb(150, 30, 30);
constexpr double kLine = 18;
constexpr size_t kWrap = 50;  // characters a line of the panel holds
// Bounds the panel's height: a prompt of ten lines is 24 + 180 + 40 + 60 = 304 high, within the
// 480 of the screen.
constexpr size_t kMaxLines = 10;

}  // namespace

// --- inputs -------------------------------------------------------------------

DialogInputs::Bits DialogInputs::down_of(const DeviceState& d) const {
    Bits b;
    for (size_t k = 0; k < 256; ++k) b[k] = d.keys[k];
    // While typing with no controller, the pad is only the keyboard mirrored.
    const bool pads = !typing_ || d.controllers > 0;
    if (pads) {
        for (size_t f = 1; f <= 4; ++f) b[kPadFace + f - 1] = d.pad_face[f];
        for (size_t p = 0; p < 4; ++p) b[kPadDir + p] = d.pad_dir[p];
        for (size_t j = 1; j <= 2; ++j) {
            const auto& joy = d.joy[j];
            for (size_t k = 1; k <= 8; ++k) b[kJoyButton + (j - 1) * 8 + k - 1] = joy.buttons[k];
            const int code = stick_code(joy.x, joy.y);
            const size_t base = kJoyDir + (j - 1) * 4;
            // A diagonal sets two sources, so a stick held up-left gives both Left and Up.
            b[base + 0] = code == stick::Left || code == stick::UpLeft || code == stick::DownLeft;
            b[base + 1] =
                code == stick::Right || code == stick::UpRight || code == stick::DownRight;
            b[base + 2] = code == stick::Up || code == stick::UpLeft || code == stick::UpRight;
            b[base + 3] =
                code == stick::Down || code == stick::DownLeft || code == stick::DownRight;
        }
    }
    b[kMouseLeft] = d.mouse_left;
    b[kMouseRight] = d.mouse_right;
    return b;
}

// Adds what source s means to out. Yes is not Confirm: Yes presses the first button wherever the
// focus is, Confirm the focused one.
void DialogInputs::actions_of(size_t s, bool typing, std::vector<DialogAction>& out) {
    if (s < 256) {
        const int k = static_cast<int>(s);
        if (k == key::Enter) add_once(out, DialogAction::Confirm);
        if (k == key::Escape) add_once(out, DialogAction::Cancel);
        if (k == key::Tab) add_once(out, DialogAction::Next);
        if (k == key::Left) add_once(out, DialogAction::Left);
        if (k == key::Right) add_once(out, DialogAction::Right);
        if (k == key::Up) add_once(out, DialogAction::Up);
        if (k == key::Down) add_once(out, DialogAction::Down);
        // In a prompt Y, N and space are text, so they must not answer; Backspace edits only
        // there.
        if (typing) {
            if (k == key::Backspace) add_once(out, DialogAction::Erase);
        } else {
            if (k == 'Y') add_once(out, DialogAction::Yes);
            if (k == 'N') add_once(out, DialogAction::No);
            if (k == key::Space) add_once(out, DialogAction::Confirm);
        }
        return;
    }
    // The + 8 and + 9 are the second joystick's first two buttons.
    if (s == kPadFace || s == kJoyButton || s == kJoyButton + 8) add_once(out, DialogAction::Yes);
    if (s == kPadFace + 1 || s == kJoyButton + 1 || s == kJoyButton + 9)
        add_once(out, DialogAction::No);
    if (s >= kPadDir && s < kPadDir + 4) add_once(out, kDirs[s - kPadDir]);
    if (s >= kJoyDir && s < kJoyDir + 8) add_once(out, kDirs[(s - kJoyDir) % 4]);
}

void DialogInputs::open(const DeviceState& d) {
    // What is held now was pressed before the dialog: it can be pressed (and
    // so count) only after it has been let go.
    prev_ = down_of(d);
    armed_.reset();
}

DialogInputs::Change DialogInputs::feed(const DeviceState& d) {
    const Bits down = down_of(d);
    const Bits pressed = down & ~prev_;
    const Bits released = prev_ & ~down & armed_;  // only what was pressed in the dialog
    // Must follow the line above, which needs the old armed_. The mask drops a source once it is
    // up, so each press gives at most one release.
    armed_ = (armed_ | pressed) & down;
    prev_ = down;
    Change c;
    for (size_t s = 0; s < kSources; ++s) {
        if (pressed[s]) actions_of(s, typing_, c.pressed);
        if (released[s]) actions_of(s, typing_, c.released);
    }
    // The left button has no action of its own, since its meaning depends on where the pointer is.
    c.mouse_pressed = pressed[kMouseLeft];
    c.mouse_released = released[kMouseLeft];
    return c;
}

// --- dialogs --------------------------------------------------------------------

ModalDialog::ModalDialog(Kind kind, std::string text)
    : kind_(kind), text_(std::move(text)), inputs_(kind == Kind::Prompt) {}

ModalDialog ModalDialog::yes_no(std::string question) {
    return ModalDialog(Kind::YesNo, std::move(question));
}

ModalDialog ModalDialog::message(std::string text) {
    return ModalDialog(Kind::Message, std::move(text));
}

ModalDialog ModalDialog::prompt(std::string question, std::string preset) {
    ModalDialog d(Kind::Prompt, std::move(question));
    d.type(preset);
    // Set after type, which clears the flag at the first character it accepts. An empty field has
    // nothing to select.
    d.preset_selected_ = !d.field_.empty();
    return d;
}

ModalDialog ModalDialog::file_choice(std::string title, std::vector<std::string> choices) {
    ModalDialog d(Kind::FileChoice, std::move(title));
    d.choices_ = std::move(choices);
    return d;
}

void ModalDialog::open(const DeviceState& d) {
    inputs_.open(d);  // what was typed before the dialog opened is dropped
}

// Takes one device state and returns whether the dialog is finished; after that, further states
// are ignored and the answer stays.
bool ModalDialog::feed(const DeviceState& d) {
    if (done_) return true;
    const DialogInputs::Change c = inputs_.feed(d);
    // Text goes in before the released answers are handled, so a character arriving together with
    // the release of Enter is still part of the answer.
    if (kind_ == Kind::Prompt) type(d.text);
    for (const DialogAction a : c.pressed)
        if (!is_answer(a)) act(a);
    // Remembers what the press landed on, -1 for nothing. The click counts only if the release
    // hits the same target, so sliding off a button cancels it.
    if (c.mouse_pressed) mouse_target_ = d.mouse_in ? target_at(d.mouse_x, d.mouse_y) : -1;
    if (c.mouse_released) {
        const int t = d.mouse_in ? target_at(d.mouse_x, d.mouse_y) : -1;
        if (t >= 0 && t == mouse_target_) {
            // Targets below 100 are buttons and those from 100 are files: 103 is choices_[3].
            if (t < 100) {
                press_button(t);
            } else if (t - 100 == selected_) {
                press_button(0);  // a second click on the chosen file opens it
            } else {
                selected_ = t - 100;
            }
        }
        mouse_target_ = -1;
    }
    for (const DialogAction a : c.released) {
        // A click above or an earlier action may have finished the dialog; without this, Yes and
        // No released together would both run and the later would overwrite the answer.
        if (done_) break;
        if (is_answer(a)) act(a);
    }
    return done_;
}

void ModalDialog::type(const std::string& text) {
    for (const char c : text) {
        // Bytes of a multi-byte character fail whether char is signed (negative, below 32) or
        // unsigned (above 126).
        if (c < 32 || c > 126) continue;  // printable ASCII only
        // Comes after the filter, so a control character does not wipe the preset; the first
        // printable one replaces it whole.
        if (preset_selected_) {
            field_.clear();
            preset_selected_ = false;
        }
        if (field_.size() < kMaxField) field_.push_back(c);
    }
}

// An absent answer means a refusal or a dialog that returns no text; a prompt confirmed with an
// empty field gives an empty string instead.
void ModalDialog::finish(bool yes, std::optional<std::string> answer) {
    done_ = true;
    yes_ = yes;
    answer_ = std::move(answer);
}

// b is a position in labels(): 0 agrees, 1 refuses.
void ModalDialog::press_button(int b) {
    switch (kind_) {
        case Kind::YesNo:
            finish(b == 0, std::nullopt);
            break;
        case Kind::Message:
            finish(true, std::nullopt);
            break;
        case Kind::Prompt:
            if (b == 0)
                finish(true, field_);
            else
                finish(false, std::nullopt);
            break;
        case Kind::FileChoice:
            // With no files OPEN does nothing and the dialog stays up until cancelled; the test
            // also keeps selected_ from indexing an empty list.
            if (b != 0)
                finish(false, std::nullopt);
            else if (!choices_.empty())
                finish(true, choices_[static_cast<size_t>(selected_)]);
            break;
    }
}

void ModalDialog::act(DialogAction a) {
    const int buttons = static_cast<int>(labels().size());
    switch (a) {
        case DialogAction::Yes:
            press_button(0);
            break;
        case DialogAction::No:
        case DialogAction::Cancel:
            // A message has no second button, so refusing it acknowledges it.
            if (kind_ == Kind::Message)
                press_button(0);
            else
                press_button(1);
            break;
        case DialogAction::Confirm:
            press_button(focus_);
            break;
        case DialogAction::Left:
            focus_ = std::max(0, focus_ - 1);
            break;
        case DialogAction::Right:
            focus_ = std::min(buttons - 1, focus_ + 1);
            break;
        case DialogAction::Next:
            // Next wraps where Left and Right stop at the ends: from the second of two buttons it
            // goes to (1 + 1) % 2 = 0.
            focus_ = (focus_ + 1) % buttons;
            break;
        case DialogAction::Up:
        case DialogAction::Down:
            if (kind_ == Kind::FileChoice && !choices_.empty()) {
                const int last = static_cast<int>(choices_.size()) - 1;
                selected_ = std::clamp(selected_ + (a == DialogAction::Up ? -1 : 1), 0, last);
                // Scrolls just far enough to keep the chosen file visible: from scroll_ 0, moving
                // to index kListRows makes scroll_ 1 and puts it in the last row.
                if (selected_ < scroll_) scroll_ = selected_;
                if (selected_ >= scroll_ + kListRows) scroll_ = selected_ - kListRows + 1;
            }
            break;
        case DialogAction::Erase:
            // A selected preset goes as a whole, as it does when typed over; otherwise one
            // character goes.
            if (preset_selected_) {
                field_.clear();
                preset_selected_ = false;
            } else if (!field_.empty()) {
                field_.pop_back();
            }
            break;
    }
}

// --- layout and drawing -----------------------------------------------------------

std::vector<std::string> ModalDialog::labels() const {
    switch (kind_) {
        case Kind::YesNo:
            return {"YES", "NO"};
        case Kind::Message:
            return {"OK"};
        case Kind::Prompt:
            return {"OK", "CANCEL"};
        case Kind::FileChoice:
            return {"OPEN", "CANCEL"};
    }
    return {};
}

// The text broken into lines at its line breaks and between words.
std::vector<std::string> ModalDialog::lines() const {
    std::vector<std::string> out;
    size_t start = 0;
    // With <= rather than <, an empty text still gives one empty line, and so does a line break at
    // the very end.
    while (start <= text_.size() && out.size() < kMaxLines) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        std::string para = text_.substr(start, end - start);
        while (para.size() > kWrap && out.size() < kMaxLines) {
            // The search includes position 50, so a space right after 50 characters still leaves a
            // full line. A word of 60 letters has no space to break at and is cut into 50 and 10.
            const size_t space = para.rfind(' ', kWrap);
            const bool at_space = space != std::string::npos && space > 0;
            const size_t cut = at_space ? space : kWrap;
            out.push_back(para.substr(0, cut));
            // Removes the space at the break too, but no letter when a word was cut.
            para.erase(0, at_space ? cut + 1 : cut);
        }
        if (out.size() < kMaxLines) out.push_back(para);
        start = end + 1;
    }
    return out;
}

ModalDialog::Box ModalDialog::panel() const {
    // The list panel has a fixed size, however many files there are.
    if (kind_ == Kind::FileChoice) return {100, 60, 540, 60 + 44 + kListRows * 20 + 60};
    const double text_h = static_cast<double>(lines().size()) * kLine;
    const double h = 24 + text_h + (kind_ == Kind::Prompt ? 40 : 0) + 60;
    // Centred on y = 240: a prompt of one line is 24 + 18 + 40 + 60 = 142 high and spans 169 to
    // 311.
    return {100, 240 - h / 2, 540, 240 + h / 2};
}

ModalDialog::Box ModalDialog::button_box(int b) const {
    const int n = static_cast<int>(labels().size());
    const double w = 110, gap = 20;
    // Centres the row of buttons on x = 320: two start at 200 and 330, a single one at 265.
    const double left = 320 - (n * w + (n - 1) * gap) / 2 + b * (w + gap);
    const Box p = panel();
    return {left, p.y2 - 44, left + w, p.y2 - 16};
}

// Counts rows from the top of the visible list; callers add scroll_ to get the file.
ModalDialog::Box ModalDialog::row_box(int visible_row) const {
    const Box p = panel();
    const double top = p.y1 + 44 + visible_row * 20;
    return {p.x1 + 20, top, p.x2 - 20, top + 20};
}

ModalDialog::Box ModalDialog::field_box() const {
    const Box p = panel();
    // Repeats the panel's sum, so the two must change together: the 6 above and 26 of height fit
    // the 40 that panel adds for a prompt.
    const double top = p.y1 + 24 + static_cast<double>(lines().size()) * kLine + 6;
    return {p.x1 + 30, top, p.x2 - 30, top + 26};
}

int ModalDialog::target_at(double x, double y) const {
    const int n = static_cast<int>(labels().size());
    for (int b = 0; b < n; ++b)
        if (button_box(b).contains(x, y)) return b;
    if (kind_ == Kind::FileChoice) {
        for (int r = 0; r < kListRows; ++r) {
            const int index = scroll_ + r;
            if (index >= static_cast<int>(choices_.size())) break;
            // Gives the file's index, not the row's, so press and release match only on the same
            // file even if the list scrolls in between.
            if (row_box(r).contains(x, y)) return 100 + index;
        }
    }
    return -1;
}

// Lists the commands from back to front: dimming, panel, contents, then buttons.
std::vector<DrawCommand> ModalDialog::overlay() const {
    std::vector<DrawCommand> out;
    auto rect = [&](const Box& b, int colour, double alpha, bool outline) {
        DrawCommand c;
        c.op = DrawOp::Rect;
        c.x = b.x1;
        c.y = b.y1;
        c.x2 = b.x2;
        c.y2 = b.y2;
        c.colour = colour;
        c.alpha = alpha;
        c.outline = outline;
        out.push_back(c);
    };
    auto text = [&](double x, double y, std::string s, int colour, HAlign align) {
        DrawCommand c;
        c.op = DrawOp::Text;
        c.x = x;
        c.y = y;
        c.text = std::move(s);
        c.font = 0;
        c.colour = colour;
        c.halign = align;
        out.push_back(c);
    };
    auto clip = [](const std::string& s, size_t n) {
        // The dots count towards n: a title of 60 characters becomes its first 47 and three dots,
        // 50 in all.
        return s.size() <= n ? s : s.substr(0, n - 3) + "...";
    };

    rect({0, 0, 640, 480}, 0, 0.55, false);  // the frozen frame, dimmed
    const Box p = panel();
    rect(p, kPanel, 0.95, false);
    rect(p, kGold, 1, true);

    if (kind_ == Kind::FileChoice) {
        text(320, p.y1 + 14, clip(text_, kWrap), kGold, HAlign::Center);
        if (choices_.empty()) text(320, p.y1 + 60, "(no saved games)", kWhite, HAlign::Center);
        for (int r = 0; r < kListRows; ++r) {
            const int index = scroll_ + r;
            if (index >= static_cast<int>(choices_.size())) break;
            const Box row = row_box(r);
            if (index == selected_) rect(row, kChosen, 1, false);
            text(row.x1 + 6, row.y1 + 2, clip(choices_[static_cast<size_t>(index)], 48), kWhite,
                 HAlign::Left);
        }
    } else {
        double y = p.y1 + 20;
        for (const std::string& line : lines()) {
            text(320, y, line, kWhite, HAlign::Center);
            y += kLine;
        }
    }
    if (kind_ == Kind::Prompt) {
        const Box f = field_box();
        rect(f, 0, 1, false);
        rect(f, kWhite, 1, true);
        // Keeps the end of a long field in view, where typing happens: of 50 characters the first
        // 6 are hidden.
        std::string shown = field_.size() > 44 ? field_.substr(field_.size() - 44) : field_;
        // The underscore marks where the next character goes; a selected preset has none and is
        // gold, since typing replaces it.
        if (!preset_selected_) shown += "_";
        text(f.x1 + 6, f.y1 + 5, shown, preset_selected_ ? kGold : kWhite, HAlign::Left);
    }
    const std::vector<std::string> names = labels();
    for (int b = 0; b < static_cast<int>(names.size()); ++b) {
        const Box box = button_box(b);
        rect(box, b == focus_ ? kChosen : kButton, 1, false);
        rect(box, kGold, 1, true);
        text((box.x1 + box.x2) / 2, box.y1 + 6, names[static_cast<size_t>(b)], kWhite,
             HAlign::Center);
    }
    return out;
}

}  // namespace eng
