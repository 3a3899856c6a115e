// The sound logic: which sounds play, on the engine's own frame clock. An
// audio backend mirrors it; the game reads only this, so a headless run
// behaves exactly as one with a sound device.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"

namespace eng {

class AudioBackend;

class Sounds {
   public:
    struct Voice {
        std::int64_t started = 0;  // frame
        bool loop = false;
    };
    struct Replacement {
        std::string file;  // a plain file name of the music folder
        int length = 0;
    };
    struct Start {
        std::int64_t frame;
        SoundId sound;
    };

    void attach(const Catalog* catalog, AudioBackend* backend) {
        catalog_ = catalog;
        backend_ = backend;
    }

    // One voice per sound: playing a sound that plays restarts it.
    void play(SoundId s, std::int64_t frame, bool loop = false);
    void stop(SoundId s);
    void stop_all();
    bool is_playing(SoundId s, std::int64_t frame) const;
    // Forgets voices that have ended.
    void expire(std::int64_t frame);

    // Replaces a sound for the rest of the run by a file of the music folder,
    // named by a plain file name (music_file_path); the sound takes the
    // file's length. False, and nothing changed, when the name is not plain
    // or the backend cannot read the file. Replacing a sound again by the
    // file it already holds reads nothing.
    bool replace(SoundId s, const std::string& music_file);
    int length(SoundId s) const;

    const std::map<SoundId, Voice>& voices() const { return voices_; }
    const std::map<SoundId, Replacement>& replaced() const { return replaced_; }
    // The sounds started since the current frame began, in order; earlier
    // frames' starts are kept only as counts, so that the record stays the
    // same size however long the game runs.
    const std::vector<Start>& started() const { return started_; }
    void begin_frame() { started_.clear(); }
    // How often each sound was started in the run (a record for the state
    // dump and tests; not game state).
    const std::map<SoundId, std::int64_t>& start_counts() const { return start_counts_; }
    std::int64_t starts(SoundId s) const;
    std::int64_t starts() const { return all_starts_; }
    // A loaded game's sounds: the output is stopped, the replacements are
    // read again and the voices start again from their beginnings (the
    // logic keeps the saved start frames and lengths).
    void restore(std::map<SoundId, Voice> voices, std::map<SoundId, Replacement> replaced);

   private:
    const Catalog* catalog_ = nullptr;
    AudioBackend* backend_ = nullptr;
    std::map<SoundId, Voice> voices_;
    std::map<SoundId, Replacement> replaced_;
    std::vector<Start> started_;
    std::map<SoundId, std::int64_t> start_counts_;
    std::int64_t all_starts_ = 0;
};

// What a sound device does with the logic's decisions.
class AudioBackend {
   public:
    virtual ~AudioBackend() = default;
    virtual void play(SoundId s, bool loop) = 0;
    virtual void stop(SoundId s) = 0;
    virtual void stop_all() = 0;
    // Loads a replacement from a file path; its length in frames, or -1 when
    // unreadable (the sound then stays as it was).
    virtual int load_replacement(SoundId s, const std::string& path) = 0;
};

}  // namespace eng
