/*
 * Interns names into indices counted from 0 in one program-wide registry. Entries are never
 * removed, so an index stays valid.
 */
#include "engine/values.h"

#include <deque>
#include <unordered_map>

namespace eng {

namespace {
struct Registry {
    // push_back on a deque keeps references to its elements valid, so a name handed out by name_of
    // survives later interning.
    std::deque<std::string> names;
    std::unordered_map<std::string, int> index;
};
// Built at the first call, so static ValueKeys elsewhere can intern during start-up.
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

ValueKey::ValueKey(const char* name) : index_(intern(name)) {}

const std::string& ValueKey::name() const {
    return name_of(index_);
}

int ValueKey::intern(const std::string& name) {
    Registry& r = registry();
    auto it = r.index.find(name);
    if (it != r.index.end()) return it->second;
    const int i = static_cast<int>(r.names.size());
    r.names.push_back(name);
    r.index.emplace(name, i);
    return i;
}

const std::string& ValueKey::name_of(int index) {
    return registry().names.at(static_cast<size_t>(index));
}

int ValueKey::find(const std::string& name) {
    Registry& r = registry();
    auto it = r.index.find(name);
    return it == r.index.end() ? -1 : it->second;
}

}  // namespace eng
