// Named instance values: each name is interned once into a small number, so
// game code writes self[V::hurt] and an instance keeps a short list.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

class ValueKey {
   public:
    explicit ValueKey(const char* name);
    int index() const { return index_; }
    const std::string& name() const;

    static int intern(const std::string& name);
    static const std::string& name_of(int index);
    static int find(const std::string& name);  // -1 when never interned

   private:
    int index_;
};

// The values of one instance; a value never written reads 0.
class Values {
   public:
    double get(int key) const {
        for (const auto& [k, v] : items_)
            if (k == key) return v;
        return 0.0;
    }
    double& ref(int key) {
        for (auto& [k, v] : items_)
            if (k == key) return v;
        items_.emplace_back(key, 0.0);
        return items_.back().second;
    }
    const std::vector<std::pair<int, double>>& items() const { return items_; }
    void clear() { items_.clear(); }

   private:
    std::vector<std::pair<int, double>> items_;  // in order of first write
};

}  // namespace eng
