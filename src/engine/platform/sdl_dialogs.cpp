/*
 * Runs one modal dialog at a time and blocks the caller until it ends. Each question builds a
 * ModalDialog, which run() drives by alternately showing its overlay through show_ and feeding it
 * the devices read back. A failed show sets closed_ for good, so later dialogs return without
 * drawing anything.
 */
#include "engine/platform/sdl_dialogs.h"

#include <SDL.h>

namespace eng {

bool SdlDialogs::run(ModalDialog& dialog) {
    // Cleared first, so devices_at_close() never reports the devices of an earlier dialog when
    // this one shows no frame.
    closing_.reset();
    if (closed_) return false;
    DeviceState d;
    if (!show_(dialog.overlay(), d)) {
        closed_ = true;
        return false;
    }
    dialog.open(d);
    closing_ = d;
    do {
        if (!show_(dialog.overlay(), d)) {
            closed_ = true;
            return false;
        }
        closing_ = d;
    } while (!dialog.feed(d));
    return true;
}

bool SdlDialogs::ask_yes_no(const std::string& question) {
    ModalDialog d = ModalDialog::yes_no(question);
    return run(d) && d.yes();
}

void SdlDialogs::message(const std::string& text) {
    ModalDialog d = ModalDialog::message(text);
    run(d);
}

std::optional<std::string> SdlDialogs::prompt_text(const std::string& question,
                                                   const std::string& preset) {
    ModalDialog d = ModalDialog::prompt(question, preset);
    // Text input that was already on stays on afterwards.
    const bool was_active = SDL_IsTextInputActive() == SDL_TRUE;
    SDL_StartTextInput();
    const bool answered = run(d);
    if (!was_active) SDL_StopTextInput();
    return answered ? d.answer() : std::nullopt;
}

std::optional<std::string> SdlDialogs::choose_file(const std::string& title,
                                                   const std::vector<std::string>& choices) {
    ModalDialog d = ModalDialog::file_choice(title, choices);
    return run(d) ? d.answer() : std::nullopt;
}

}  // namespace eng
