/*
 * Keeps slots in the order added, with a map from name to position; defaults are written through
 * each slot's pointer, which must be valid by then.
 */
#include "engine/globals.h"

namespace eng {

void Globals::add(GlobalSlot slot) {
    auto it = index_.find(slot.name);
    if (it != index_.end()) {
        // A repeated name replaces its slot in place, so stored positions stay right.
        slots_[it->second] = std::move(slot);
        return;
    }
    index_.emplace(slot.name, slots_.size());
    slots_.push_back(std::move(slot));
}

double* Globals::find(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : slots_[it->second].value;
}

void Globals::init_all() const {
    for (const auto& s : slots_) *s.value = s.initial;
}

void Globals::reset_new_game() const {
    for (const auto& s : slots_)
        if (s.reset) *s.value = s.initial;
}

int Globals::reset_count() const {
    int n = 0;
    for (const auto& s : slots_) n += s.reset ? 1 : 0;
    return n;
}

}  // namespace eng
