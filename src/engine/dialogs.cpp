#include "engine/dialogs.h"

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
    return a && a->kind == DialogAnswer::Yes;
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
    if (a->kind == DialogAnswer::Yes) return preset;
    return std::nullopt;
}

std::optional<std::string> ScriptedDialogs::choose_file(const std::string& title,
                                                        const std::vector<std::string>& choices) {
    shown_.push_back(title);
    auto a = next();
    if (!a || a->kind != DialogAnswer::File) return std::nullopt;
    for (const auto& c : choices)
        if (c == a->text) return c;
    return std::nullopt;
}

}  // namespace eng
