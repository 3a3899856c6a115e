// The dialogs of a windowed run: drawn in the game's own style over the
// frozen last frame and answered with the keyboard, a pad or the mouse
// (engine/dialog_logic.h holds the rules; this runs them over the window).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/dialog_logic.h"
#include "engine/dialogs.h"
#include "engine/draw.h"

namespace eng {

class SdlDialogs : public Dialogs {
   public:
    // Shows the frozen last frame with `overlay` drawn over it in screen
    // coordinates, waits about a frame, handles the window's events and
    // fills `devices` (with the typed text); false once the window is closed.
    using Show = std::function<bool(const std::vector<DrawCommand>& overlay, DeviceState& devices)>;

    explicit SdlDialogs(Show show) : show_(std::move(show)) {}

    bool ask_yes_no(const std::string& question) override;
    void message(const std::string& text) override;
    std::optional<std::string> prompt_text(const std::string& question,
                                           const std::string& preset) override;
    std::optional<std::string> choose_file(const std::string& title,
                                           const std::vector<std::string>& choices) override;
    std::optional<DeviceState> devices_at_close() const override { return closing_; }

    // The window was closed during a dialog: every later dialog answers no
    // or cancel at once.
    bool window_closed() const { return closed_; }

   private:
    // Runs the dialog until it is answered; false when the window closed.
    bool run(ModalDialog& dialog);

    Show show_;
    std::optional<DeviceState> closing_;
    bool closed_ = false;
};

}  // namespace eng
