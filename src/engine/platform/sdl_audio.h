// Sound output through SDL2_mixer, mirroring the sound logic (engine/sound.h),
// and the silent backend of a headless run, which reads replacement files
// exactly as the sound device does so that both runs replace the same sounds.
#pragma once

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/sound.h"

namespace eng {

// The length in frames (30 a second, rounded up, at least 1) of a sound
// file of `seconds`.
int frames_of_seconds(double seconds);

// Effects play on a mixer channel each: a replay restarts the channel.
// Music tracks and replacement files stream through the mixer's one music
// stream, so that long files are not decoded into memory; of several music
// tracks playing at once in the logic, the one started last is heard.
class SdlAudio : public AudioBackend {
   public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the sound device and makes a sound for every catalogue entry: a
    // file assets_dir/sound/NAME.ogg or NAME.wav, or else a placeholder
    // synthesised from the entry. False when no device can be opened: the
    // game then runs silent (replacements are still read, as headless).
    bool open(const Catalog& catalog, const std::string& assets_dir);
    bool is_open() const;

    void play(SoundId s, bool loop) override;
    void stop(SoundId s) override;
    void stop_all() override;
    int load_replacement(SoundId s, const std::string& path) override;

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Plays nothing. Replacement files are measured through SDL2_mixer on SDL's
// dummy audio driver (opened at the first replacement), so a file counts as
// readable exactly when the sound device would read it.
class SilentAudio : public AudioBackend {
   public:
    SilentAudio();
    ~SilentAudio() override;
    SilentAudio(const SilentAudio&) = delete;
    SilentAudio& operator=(const SilentAudio&) = delete;

    void play(SoundId, bool) override {}
    void stop(SoundId) override {}
    void stop_all() override {}
    int load_replacement(SoundId s, const std::string& path) override;

   private:
    bool ensure_mixer();
    bool tried_ = false;
    bool opened_ = false;  // this backend opened the dummy device
};

}  // namespace eng
