// The game's one seeded random generator (xoshiro256**, seeded by splitmix64),
// so that a run with the same seed and the same input is the same run.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace eng {

class Random {
   public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }

    void reseed(std::uint64_t seed);
    std::uint64_t next();

    // Integers 0..n inclusive (n below 0 mirrors: n..0).
    double irandom(double n);
    // Integers a..b inclusive, either order.
    double irandom_range(double a, double b);
    // Reals in [0, n).
    double random(double n);
    // True one time in n (always for n <= 1).
    bool dice(double n);
    // One of the given directions.
    double choose(std::initializer_list<double> options);

    std::array<std::uint64_t, 4> state() const { return s_; }
    void set_state(const std::array<std::uint64_t, 4>& s) { s_ = s; }

   private:
    std::uint64_t below(std::uint64_t bound);  // uniform in [0, bound)
    std::array<std::uint64_t, 4> s_{};
};

}  // namespace eng
