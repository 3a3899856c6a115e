/*
 * Produces repeatable random numbers from four 64-bit words of state. The helpers draw through
 * next() or below(), and below() may draw more than once, so adding or reordering calls changes
 * what later calls return.
 */
#include "engine/random.h"

#include <cmath>

namespace eng {

namespace {
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
    std::uint64_t z = seed;
    for (auto& word : s_) {
        z += 0x9e3779b97f4a7c15ULL;
        std::uint64_t r = z;
        r = (r ^ (r >> 30)) * 0xbf58476d1ce4e5b9ULL;
        r = (r ^ (r >> 27)) * 0x94d049bb133111ebULL;
        word = r ^ (r >> 31);
    }
}

std::uint64_t Random::next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

std::uint64_t Random::below(std::uint64_t bound) {
    if (bound <= 1) return 0;
    // Draws at or above this multiple of bound are repeated, or low remainders would come up more
    // often. For bound 10, the top six 64-bit values are redrawn.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t r = next();
    while (r >= limit) r = next();
    return r % bound;
}

double Random::irandom(double n) {
    const double m = std::floor(std::fabs(n));
    // The + 1 includes n itself: -3.7 becomes below(4), giving 0 down to -3.
    const double v = static_cast<double>(below(static_cast<std::uint64_t>(m) + 1));
    return n < 0 ? -v : v;
}

double Random::irandom_range(double a, double b) {
    const double lo = std::floor(std::fmin(a, b));
    const double hi = std::floor(std::fmax(a, b));
    return lo + irandom(hi - lo);
}

double Random::random(double n) {
    // A double holds 53 bits exactly, which keeps unit below 1.
    const double unit = static_cast<double>(next() >> 11) * 0x1.0p-53;
    return unit * n;
}

bool Random::dice(double n) {
    if (n <= 1) return true;
    return below(static_cast<std::uint64_t>(std::floor(n))) == 0;
}

double Random::choose(std::initializer_list<double> options) {
    if (options.size() == 0) return 0;
    return *(options.begin() + below(options.size()));
}

}  // namespace eng
