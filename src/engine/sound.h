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
        std::string file;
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

    // Replaces a sound for the rest of the run; false (and nothing changed)
    // when the backend cannot read the file.
    bool replace(SoundId s, const std::string& file);
    int length(SoundId s) const;

    const std::map<SoundId, Voice>& voices() const { return voices_; }
    const std::map<SoundId, Replacement>& replaced() const { return replaced_; }
    const std::vector<Start>& started() const { return started_; }
    void restore(std::map<SoundId, Voice> voices, std::map<SoundId, Replacement> replaced);

   private:
    const Catalog* catalog_ = nullptr;
    AudioBackend* backend_ = nullptr;
    std::map<SoundId, Voice> voices_;
    std::map<SoundId, Replacement> replaced_;
    std::vector<Start> started_;
};

// What a sound device does with the logic's decisions.
class AudioBackend {
   public:
    virtual ~AudioBackend() = default;
    virtual void play(SoundId s, bool loop) = 0;
    virtual void stop(SoundId s) = 0;
    virtual void stop_all() = 0;
    // Loads a replacement; its length in frames, or -1 when unreadable.
    virtual int load_replacement(SoundId s, const std::string& file) = 0;
};

}  // namespace eng
