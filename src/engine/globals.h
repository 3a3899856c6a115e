// The shared game state as a table: every global's name, default and whether
// the new-game reset sets it. The game declares the table; the reset, the
// save file and the state dump all walk it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct GlobalSlot {
    std::string name;
    double* value = nullptr;
    double initial = 0;
    bool reset = false;  // set back to `initial` by the new-game reset
};

class Globals {
   public:
    void add(GlobalSlot slot);
    double* find(const std::string& name) const;
    const std::vector<GlobalSlot>& slots() const { return slots_; }
    // Every global to its default: at start-up.
    void init_all() const;
    // The globals that the new-game reset owns, to their defaults.
    void reset_new_game() const;
    int reset_count() const;

   private:
    std::vector<GlobalSlot> slots_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace eng
