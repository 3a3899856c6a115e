// The platform-free side of the modal dialogs: which inputs answer them, what
// they show, and their answers. An input already held when a dialog opens is
// ignored until it is released; an answer is taken on the release of the
// input that gives it (moving a choice happens on the press). The SDL dialogs
// run this over the real devices; tests drive it with DeviceState sequences.
#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/input.h"

namespace eng {

// What a dialog is asked to do by one input.
enum class DialogAction { Yes, No, Confirm, Cancel, Left, Right, Up, Down, Next, Erase };

// Inputs pressed and released between two readings of the devices, with the
// ones held at the opening left out until they have been let go.
class DialogInputs {
   public:
    struct Change {
        std::vector<DialogAction> pressed;   // each action at most once a reading
        std::vector<DialogAction> released;  // of inputs pressed while the dialog was open
        bool mouse_pressed = false, mouse_released = false;
    };

    // `typing`: letters, digits and the space go into a text field, so they
    // answer nothing; with no controller connected the virtual pad (the
    // keyboard mirrored) is then ignored as well.
    explicit DialogInputs(bool typing = false) : typing_(typing) {}

    void open(const DeviceState& d);
    Change feed(const DeviceState& d);

   private:
    static constexpr size_t kSources = 290;
    using Bits = std::bitset<kSources>;
    Bits down_of(const DeviceState& d) const;
    static void actions_of(size_t source, bool typing, std::vector<DialogAction>& out);

    bool typing_;
    Bits prev_, armed_;  // armed: pressed while the dialog was open
};

// One dialog: a yes/no question, a message, a text prompt or a file choice.
class ModalDialog {
   public:
    enum class Kind { YesNo, Message, Prompt, FileChoice };

    static ModalDialog yes_no(std::string question);
    static ModalDialog message(std::string text);
    static ModalDialog prompt(std::string question, std::string preset);
    static ModalDialog file_choice(std::string title, std::vector<std::string> choices);

    // The devices as the dialog opens.
    void open(const DeviceState& d);
    // A later reading of the devices; true once the dialog is answered.
    bool feed(const DeviceState& d);

    Kind kind() const { return kind_; }
    bool done() const { return done_; }
    // The answer to a yes/no question (no when cancelled).
    bool yes() const { return yes_; }
    // The typed text or the chosen file; nothing when cancelled.
    const std::optional<std::string>& answer() const { return answer_; }

    // What the dialog shows, in screen coordinates (640 x 480), text in font 0.
    std::vector<DrawCommand> overlay() const;

    int focus() const { return focus_; }
    int selected() const { return selected_; }
    const std::string& field() const { return field_; }

    static constexpr size_t kMaxField = 64;
    static constexpr int kListRows = 12;

   private:
    struct Box {
        double x1, y1, x2, y2;
        bool contains(double x, double y) const { return x >= x1 && x < x2 && y >= y1 && y < y2; }
    };
    ModalDialog(Kind kind, std::string text);
    void act(DialogAction a);
    void finish(bool yes, std::optional<std::string> answer);
    void press_button(int b);
    void type(const std::string& text);
    std::vector<std::string> labels() const;
    std::vector<std::string> lines() const;
    Box panel() const;
    Box button_box(int b) const;
    Box row_box(int visible_row) const;
    Box field_box() const;
    // What the pointer is on: a button (0..), a list row (100 + index), or -1.
    int target_at(double x, double y) const;

    Kind kind_;
    std::string text_;
    std::vector<std::string> choices_;
    DialogInputs inputs_;
    std::string field_;
    bool preset_selected_ = false;  // the preset is replaced by the first character typed
    int focus_ = 0;                 // the button that Enter presses
    int selected_ = 0;              // the chosen row of a file choice
    int scroll_ = 0;                // the first row shown
    int mouse_target_ = -1;         // what the pointer was on when its button went down
    bool done_ = false;
    bool yes_ = false;
    std::optional<std::string> answer_;
};

}  // namespace eng
