/*
 * Keeps one voice per sound as a start frame and a loop flag, and works out from the frame passed
 * in whether it still sounds. The backend is optional and only told what was decided, never asked
 * what is playing. A catalog must be attached before play or replace can do anything.
 */
#include "engine/sound.h"

#include "engine/user_data.h"

namespace eng {

int Sounds::length(SoundId s) const {
    // A replacement's length wins over the catalog's; an unknown sound has length 0.
    if (auto it = replaced_.find(s); it != replaced_.end()) return it->second.length;
    const SoundInfo* info = catalog_ ? catalog_->sounds.get(s) : nullptr;
    return info ? info->length : 0;
}

void Sounds::play(SoundId s, std::int64_t frame, bool loop) {
    if (!catalog_ || !catalog_->sounds.has(s)) return;
    voices_[s] = Voice{frame, loop};
    started_.push_back({frame, s});
    ++start_counts_[s];
    ++all_starts_;
    if (backend_) backend_->play(s, loop);
}

std::int64_t Sounds::starts(SoundId s) const {
    const auto it = start_counts_.find(s);
    return it == start_counts_.end() ? 0 : it->second;
}

void Sounds::stop(SoundId s) {
    if (voices_.erase(s) && backend_) backend_->stop(s);
}

void Sounds::stop_all() {
    voices_.clear();
    if (backend_) backend_->stop_all();
}

bool Sounds::is_playing(SoundId s, std::int64_t frame) const {
    auto it = voices_.find(s);
    if (it == voices_.end()) return false;
    // A sound of length 30 started at frame 100 plays through frame 129 and has ended at 130;
    // expire uses the same bound.
    return it->second.loop || frame < it->second.started + length(s);
}

void Sounds::expire(std::int64_t frame) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.loop && frame >= it->second.started + length(it->first))
            it = voices_.erase(it);
        else
            ++it;
    }
}

bool Sounds::replace(SoundId s, const std::string& music_file) {
    if (!catalog_ || !catalog_->sounds.has(s) || !backend_) return false;
    if (auto it = replaced_.find(s); it != replaced_.end() && it->second.file == music_file)
        return true;
    const auto path = music_file_path(music_file);
    if (!path) return false;
    const int len = backend_->load_replacement(s, *path);
    if (len < 0) return false;
    // Recorded only after the backend has loaded the file, so a failure leaves the earlier
    // replacement in place.
    replaced_[s] = Replacement{music_file, len};
    return true;
}

void Sounds::restore(std::map<SoundId, Voice> voices, std::map<SoundId, Replacement> replaced) {
    if (backend_) backend_->stop_all();
    voices_ = std::move(voices);
    replaced_ = std::move(replaced);
    if (!backend_) return;
    // Replacements are loaded before the voices start, so that a replaced sound does not start
    // with its old audio.
    for (const auto& [s, r] : replaced_)
        if (const auto path = music_file_path(r.file)) backend_->load_replacement(s, *path);
    for (const auto& [s, v] : voices_) backend_->play(s, v.loop);
}

}  // namespace eng
