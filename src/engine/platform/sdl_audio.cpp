#include "engine/platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include "engine/user_data.h"

namespace eng {

int frames_of_seconds(double seconds) {
    // A day is far beyond any real file; it keeps the arithmetic in range.
    const double s = std::clamp(seconds, 0.0, 86400.0);
    // The 1e-9 keeps rounding noise just above a whole frame from adding another one. For example
    // 2.0 s gives 60 frames and 2.01 s gives ceil(60.3) = 61, while zero or negative lengths end
    // at the minimum of 1.
    return std::max(1, static_cast<int>(std::ceil(s * 30.0 - 1e-9)));
}

namespace {

constexpr int kSynthRate = 22050;
constexpr double kMusicLoopSeconds = 4.0;

// The 32-bit FNV-1a hash, which relies on unsigned wrap-around. It depends on nothing but the
// bytes of the name, so a placeholder sounds the same on every run.
std::uint32_t name_hash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // Through unsigned char, because a negative char would be sign-extended and flip the upper
        // bits of the hash too.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// A mono 16-bit WAV file in memory.
std::vector<Uint8> wav_of(const std::vector<std::int16_t>& samples) {
    // Two bytes a sample, after a header of 44 bytes. The lambdas below all advance the same
    // position, so the order of their calls is the layout of the file, with numbers written low
    // byte first.
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<Uint8> out(44 + static_cast<size_t>(bytes));
    size_t at = 0;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<Uint8>(v >> (8 * i));
    };
    auto u16 = [&](std::uint16_t v) {
        out[at++] = static_cast<Uint8>(v);
        out[at++] = static_cast<Uint8>(v >> 8);
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<Uint8>(t[i]);
    };
    tag("RIFF");
    // The RIFF size leaves out the tag and the size field themselves: 44 + bytes - 8 = 36 + bytes.
    u32(36 + bytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSynthRate);
    // Bytes per second, then bytes per sample frame, then bits per sample: 22050 mono samples of 2
    // bytes make 44100 bytes a second. A change of rate, channels or sample width must keep these
    // fields in step.
    u32(kSynthRate * 2);
    u16(2);
    u16(16);
    tag("data");
    u32(bytes);
    for (const std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return out;
}

// Clamps before converting, since a value beyond full scale would not fit 16 bits. Both ends are
// symmetric: 1.0 gives 32767 and -1.0 gives -32767.
std::int16_t sample_of(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// A short burst that tells one effect from another: its kind, pitch and
// sweep come from the name; it lasts the effect's length (at most 1.5 s).
std::vector<std::int16_t> synth_effect(const std::string& name, int length_frames) {
    const std::uint32_t h = name_hash(name);
    // A length of 30 frames gives 1 s and 22050 samples; a length of 1 frame is raised to 0.05 s,
    // or 1102 samples.
    const double dur = std::clamp(length_frames / 30.0, 0.05, 1.5);
    const auto n = static_cast<size_t>(dur * kSynthRate);
    const unsigned kind = h % 4;
    // Separate bit ranges of the hash set the pitch, 180 to 1079 Hz, and the end of the sweep, 0.4
    // to 1.59 times that pitch.
    const double f0 = 180.0 + static_cast<double>((h >> 4) % 900);
    const double f1 = f0 * (0.4 + static_cast<double>((h >> 14) % 120) / 100.0);
    // The xorshift steps below would stay at zero for ever from a zero state; the set low bit
    // rules that out.
    std::uint32_t noise = h | 1u;
    double phase = 0, low = 0;
    std::vector<std::int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        const double p = t / dur;
        // Rises over the first 5 ms and then falls quadratically to nothing at the end, so that
        // neither edge clicks.
        const double env = std::min(1.0, t / 0.005) * (1.0 - p) * (1.0 - p);
        double v = 0;
        switch (kind) {
            case 0:  // a falling or rising sine sweep
                // The phase counts cycles and is summed sample by sample. Computing it as
                // frequency times t would make the wave jump whenever the frequency changes.
                phase += (f0 + (f1 - f0) * p) / kSynthRate;
                v = std::sin(2 * kPi * phase);
                break;
            case 1:  // a square blip with vibrato
                phase += f0 * (1.0 + 0.03 * std::sin(2 * kPi * 12 * t)) / kSynthRate;
                v = std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6;
                break;
            case 2: {  // filtered noise
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                const double white = static_cast<double>(noise) / 2147483648.0 - 1.0;
                low += (white - low) * (0.05 + static_cast<double>(h % 50) / 100.0);
                v = low * 1.5;
                break;
            }
            default:  // two tones, the second a fifth up
                phase += (p < 0.5 ? f0 : f0 * 1.5) / kSynthRate;
                v = std::fmod(phase, 1.0) < 0.5 ? 0.5 : -0.5;
                break;
        }
        out[i] = sample_of(0.3 * env * v);
    }
    return out;
}

// A four-second loop: a bass note on each beat and an arpeggio in a minor
// scale, its key and figure from the name.
std::vector<std::int16_t> synth_music(const std::string& name) {
    const std::uint32_t h = name_hash(name);
    static constexpr int kScale[6] = {0, 3, 5, 7, 10, 12};
    const int root = 45 + static_cast<int>(h % 12);
    auto freq = [](int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); };
    const auto n = static_cast<size_t>(kMusicLoopSeconds * kSynthRate);
    const double step = kMusicLoopSeconds / 16;  // eighth notes
    std::vector<std::int16_t> out(n);
    double lead_phase = 0, bass_phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kSynthRate;
        // Sixteen steps of 0.25 s each; the min keeps rounding at the end of the loop from
        // reaching a step 16.
        const int k = std::min(15, static_cast<int>(t / step));
        const double in_note = t - k * step;
        // The shift stays at 26 or below, within the 32-bit hash. It starts again from 0 at step
        // 14, where the XOR with 7k still varies the pick.
        const std::uint32_t pick = (h >> ((k * 2) % 28)) ^ static_cast<std::uint32_t>(k * 7);
        const int note = root + 12 + kScale[pick % 6];
        lead_phase += freq(note) / kSynthRate;
        const double tri = 4 * std::fabs(std::fmod(lead_phase, 1.0) - 0.5) - 1;
        const double lead = tri * std::exp(-in_note * 6);
        const int beat = k / 2;
        // Beats last two steps. The fourth of each group of four, beats 3 and 7, plays seven
        // semitones up, a fifth above the root.
        const int bass_note = root + (beat % 4 == 3 ? 7 : 0);
        bass_phase += freq(bass_note) / kSynthRate;
        const double bass =
            (std::fmod(bass_phase, 1.0) < 0.5 ? 1 : -1) * std::exp(-(t - beat * 2 * step) * 3);
        out[i] = sample_of(0.15 * lead + 0.08 * bass);
    }
    return out;
}

// The error_code overload makes a failed lookup return false instead of throwing.
bool is_file(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The length of a file through an open mixer; -1 when unreadable.
int measure_with_mixer(const std::string& path) {
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) return -1;
    const double seconds = Mix_MusicDuration(m);
    Mix_FreeMusic(m);
    return seconds > 0 ? frames_of_seconds(seconds) : -1;
}

// Mixers this program has open (the mixer has one device at a time; only
// these backends open it).
int open_mixers = 0;

bool mixer_is_open() {
    return open_mixers > 0;
}

}  // namespace

// --- SilentAudio --------------------------------------------------------------

SilentAudio::SilentAudio() = default;

// A mixer borrowed from another backend leaves opened_ false and is not closed here.
SilentAudio::~SilentAudio() {
    if (opened_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        --open_mixers;
    }
}

// Borrowing comes before the tried_ test, so it does not use up the single attempt to open a
// device, and a failed attempt is not repeated for later files. The driver hint is reset on
// success and failure alike, so that it does not steer a later opening of real audio.
bool SilentAudio::ensure_mixer() {
    if (opened_ || mixer_is_open()) return true;
    if (tried_) return false;
    tried_ = true;
    // Overrides an SDL_AUDIODRIVER of the environment for this one opening.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        if (Mix_OpenAudio(kSynthRate, AUDIO_S16SYS, 1, 1024) == 0) {
            opened_ = true;
            ++open_mixers;
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    return opened_;
}

int SilentAudio::load_replacement(SoundId, const std::string& path) {
    // The file test comes first, so that a missing file does not open the dummy device.
    if (!is_file(path) || !ensure_mixer()) return -1;
    return measure_with_mixer(path);
}

// --- SdlAudio -----------------------------------------------------------------

struct SdlAudio::Impl {
    struct Sound {
        bool music = false;
        int length = 30;  // frames, from the catalogue
        Mix_Chunk* chunk = nullptr;
        int channel = -1;
        Mix_Music* stream = nullptr;  // a music track: its placeholder or asset file
        // The stream reads straight from this buffer, so it must not be resized or copied
        // elsewhere while the stream exists. Moving the Sound into the map is fine: a moved vector
        // keeps its buffer, and map nodes stay put when the map grows.
        std::vector<Uint8> memory;    // the placeholder's bytes, read while it streams
        bool placeholder = false;
        Mix_Music* replacement = nullptr;
    };

    bool open = false;
    std::unordered_map<SoundId, Sound> sounds;
    SoundId streaming = -1;
    SilentAudio fallback;  // measures replacements when there is no device

    ~Impl() {
        // The table is filled only once the device is open, so without it there is nothing to
        // free. Otherwise playback halts first, then chunks and streams go, and the mixer closes
        // last; the placeholder buffers outlive this body.
        if (!open) return;
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [id, s] : sounds) {
            if (s.chunk) Mix_FreeChunk(s.chunk);
            if (s.stream) Mix_FreeMusic(s.stream);
            if (s.replacement) Mix_FreeMusic(s.replacement);
        }
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        --open_mixers;
    }
};

SdlAudio::SdlAudio() : impl_(std::make_unique<Impl>()) {}
SdlAudio::~SdlAudio() = default;

bool SdlAudio::is_open() const {
    return impl_->open;
}

bool SdlAudio::open(const Catalog& catalog, const std::string& assets_dir) {
    if (impl_->open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    impl_->open = true;
    ++open_mixers;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);

    int channels = 0;
    for (size_t id = 0; id < catalog.sounds.size(); ++id) {
        const SoundInfo* info = catalog.sounds.get(static_cast<int>(id));
        if (!info) continue;
        Impl::Sound s;
        s.music = info->music;
        s.length = info->length;
        std::string file;
        // A name that fails this test is not built into a path and gets a placeholder. An .ogg
        // wins over a .wav, and a file that is found but does not load ends in a placeholder as
        // well.
        if (is_plain_file_name(info->name)) {
            for (const char* ext : {".ogg", ".wav"}) {
                const std::string path = assets_dir + "/sound/" + info->name + ext;
                if (is_file(path)) {
                    file = path;
                    break;
                }
            }
        }
        if (s.music) {
            if (!file.empty()) s.stream = Mix_LoadMUS(file.c_str());
            if (!s.stream) {
                s.memory = wav_of(synth_music(info->name));
                s.stream = Mix_LoadMUS_RW(
                    SDL_RWFromConstMem(s.memory.data(), static_cast<int>(s.memory.size())), 1);
                s.placeholder = true;
            }
        } else {
            if (!file.empty()) s.chunk = Mix_LoadWAV(file.c_str());
            if (!s.chunk) {
                // This buffer may be local, unlike the music one, because loading a chunk copies
                // the samples out of it. The final 1 makes the mixer free the SDL_RWops wrapper,
                // not the bytes.
                const std::vector<Uint8> wav = wav_of(synth_effect(info->name, info->length));
                s.chunk =
                    Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
            }
            s.channel = channels++;
        }
        impl_->sounds.emplace(static_cast<SoundId>(id), std::move(s));
    }
    // Done after the loop, when the number of effects is known; music takes no channel. At least
    // one is requested, as zero would free them all.
    Mix_AllocateChannels(std::max(1, channels));
    return true;
}

void SdlAudio::play(SoundId id, bool loop) {
    if (!impl_->open) return;
    auto it = impl_->sounds.find(id);
    if (it == impl_->sounds.end()) return;
    Impl::Sound& s = it->second;
    if (Mix_Music* m = s.replacement ? s.replacement : s.stream) {
        // Mix_PlayMusic counts plays, whereas Mix_PlayChannel below counts repeats, hence 1 here
        // and 0 there for a single play. An unlooped placeholder repeats to cover the catalogue
        // length: 900 frames over loops of 120 gives ceil(7.5) = 8 plays.
        int loops = 1;
        if (loop)
            loops = -1;
        else if (!s.replacement && s.placeholder)
            loops = std::max(1, static_cast<int>(std::ceil(s.length / (kMusicLoopSeconds * 30))));
        Mix_HaltMusic();
        if (Mix_PlayMusic(m, loops) == 0) impl_->streaming = id;
        return;
    }
    if (s.chunk) Mix_PlayChannel(s.channel, s.chunk, loop ? -1 : 0);
}

void SdlAudio::stop(SoundId id) {
    if (!impl_->open) return;
    auto it = impl_->sounds.find(id);
    if (it == impl_->sounds.end()) return;
    if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    // Music halts only if this id was the last to start streaming, so stopping an earlier track
    // does not cut off the one that took over. Effects are checked too, since a replaced effect
    // streams.
    if (impl_->streaming == id) {
        Mix_HaltMusic();
        impl_->streaming = -1;
    }
}

void SdlAudio::stop_all() {
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    impl_->streaming = -1;
}

int SdlAudio::load_replacement(SoundId id, const std::string& path) {
    if (!impl_->open) return impl_->fallback.load_replacement(id, path);
    if (!is_file(path)) return -1;
    Mix_Music* m = Mix_LoadMUS(path.c_str());
    if (!m) return -1;
    const double seconds = Mix_MusicDuration(m);
    // Written as a negation so that NaN is refused along with zero and the negative error value.
    // Up to here the table is untouched, so a bad file leaves an earlier replacement in use.
    if (!(seconds > 0)) {
        Mix_FreeMusic(m);
        return -1;
    }
    // An id the catalogue lacks gets a new entry here, with no chunk and channel -1, and plays
    // through its replacement alone.
    Impl::Sound& s = impl_->sounds[id];
    if (s.replacement) {
        if (impl_->streaming == id) impl_->streaming = -1;
        Mix_FreeMusic(s.replacement);  // halts it if it is the one streaming
    }
    s.replacement = m;
    return frames_of_seconds(seconds);
}

}  // namespace eng
