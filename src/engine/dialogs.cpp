/*
 * Answers dialogs from a scripted queue in headless runs, and gives handlers the calls that open a
 * dialog and wait for it. A scripted dialog records its text and then takes one answer from the
 * front of the queue, so answers must be queued in the order in which the dialogs open; a notice
 * takes none. The calls made by handlers go to whatever dialogs the world holds, and give no or an
 * empty result when it holds none. Once a dialog has closed they refresh the world's input before
 * they return.
 */
#include "engine/dialogs.h"

#include <ostream>

#include "engine/save.h"
#include "engine/self.h"

namespace eng {

std::optional<DialogAnswer> ScriptedDialogs::next() {
    if (queue_.empty()) return std::nullopt;
    DialogAnswer a = queue_.front();
    queue_.pop_front();
    return a;
}

bool ScriptedDialogs::ask_yes_no(const std::string& question) {
    shown_.push_back(question);
    auto a = next();
    // An answer of another kind is used up as well and counts as no.
    return a && a->kind == DialogAnswer::Yes;
}

void ScriptedDialogs::notice(const std::string& text) {
    shown_.push_back(text);
    if (notices_) *notices_ << "oskara: " << text << "\n";
}

void ScriptedDialogs::message(const std::string& text) {
    shown_.push_back(text);
    next();  // an answer of any kind closes a message
}

std::optional<std::string> ScriptedDialogs::prompt_text(const std::string& question,
                                                        const std::string& preset) {
    shown_.push_back(question);
    auto a = next();
    if (!a) return std::nullopt;
    if (a->kind == DialogAnswer::Text) return a->text;
    // A queued yes accepts the preset as it stands, while a queued text replaces it.
    if (a->kind == DialogAnswer::Yes) return preset;
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::choose_file(const std::string& title,
                                                        const std::vector<std::string>& choices) {
    shown_.push_back(title);
    auto a = next();
    if (!a || a->kind != DialogAnswer::File) return std::nullopt;
    // A queued name that is not among the choices reads as a cancel, though its answer is spent.
    for (const auto& c : choices)
        if (c == a->text) return c;
    return std::nullopt;
}

}  // namespace eng

// --- what handlers call ----------------------------------------------------------

namespace eng {

namespace {

// After a dialog the devices are read afresh: what is held as it closes
// counts as held, and nothing as newly pressed, from now on.
void after_dialog(World& w, const Dialogs& d) {
    // Scripted dialogs report no closing state, so for them the last sample stays and just the
    // history is reset.
    if (auto closing = d.devices_at_close()) w.input().sample(*closing);
    w.input().reset_history();
}

}  // namespace

bool Scope::ask_yes_no(const std::string& question) const {
    Dialogs* d = w_->dialogs();
    if (!d) return false;
    const bool yes = d->ask_yes_no(question);
    after_dialog(*w_, *d);
    return yes;
}

void Scope::show_message(const std::string& text) const {
    Dialogs* d = w_->dialogs();
    if (!d) return;
    d->message(text);
    after_dialog(*w_, *d);
}

std::optional<std::string> Scope::prompt_text(const std::string& question,
                                              const std::string& preset) const {
    Dialogs* d = w_->dialogs();
    if (!d) return std::nullopt;
    auto text = d->prompt_text(question, preset);
    after_dialog(*w_, *d);
    return text;
}

std::optional<std::string> Scope::choose_save(const std::string& title) const {
    Dialogs* d = w_->dialogs();
    if (!d) return std::nullopt;
    auto file = d->choose_file(title, list_saves());
    after_dialog(*w_, *d);
    return file;
}

}  // namespace eng
