// Modal dialogs: the calling handler waits for the answer while the frame
// loop pauses.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/input.h"

namespace eng {

class Dialogs {
   public:
    virtual ~Dialogs() = default;
    // True for yes.
    virtual bool ask_yes_no(const std::string& question) = 0;
    virtual void message(const std::string& text) = 0;
    // The typed text, or nothing when cancelled.
    virtual std::optional<std::string> prompt_text(const std::string& question,
                                                   const std::string& preset) = 0;
    // One of `choices` (file names), or nothing when cancelled.
    virtual std::optional<std::string> choose_file(const std::string& title,
                                                   const std::vector<std::string>& choices) = 0;
    // A message of the engine's own (a refused save file): shown like a
    // message, but not part of the game's dialogs, so a headless run takes no
    // queued answer for it.
    virtual void notice(const std::string& text) { message(text); }
    // The devices as the last dialog closed, when they were read during it;
    // the world's input takes them as the state still held.
    virtual std::optional<DeviceState> devices_at_close() const { return std::nullopt; }
};

// Headless dialogs take the answers that the input script queued, and
// answer no or cancel when none is queued. The engine's notices also go to
// `notices` (standard error in a run), so a refused save is never silent.
class ScriptedDialogs : public Dialogs {
   public:
    explicit ScriptedDialogs(std::deque<DialogAnswer>& queue, std::ostream* notices = nullptr)
        : queue_(queue), notices_(notices) {}
    bool ask_yes_no(const std::string& question) override;
    void message(const std::string& text) override;
    std::optional<std::string> prompt_text(const std::string& question,
                                           const std::string& preset) override;
    std::optional<std::string> choose_file(const std::string& title,
                                           const std::vector<std::string>& choices) override;
    void notice(const std::string& text) override;
    const std::vector<std::string>& shown() const { return shown_; }

   private:
    std::optional<DialogAnswer> next();
    std::deque<DialogAnswer>& queue_;
    std::ostream* notices_;
    std::vector<std::string> shown_;  // every question and message, for tests
};

}  // namespace eng
