// Pictures for renderer tests: flat-coloured strips, and readable colours in
// failure messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/canvas.h"

namespace eng {
inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}
}  // namespace eng

namespace test {

inline constexpr eng::Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255}, kBlack{0, 0, 0, 255};

// Frames side by side, each of one colour.
inline eng::Image flat_strip(int w, int h, const std::vector<eng::Rgba>& frames) {
    eng::Image img(w * static_cast<int>(frames.size()), h);
    for (int f = 0; f < static_cast<int>(frames.size()); ++f)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.at(f * w + x, y) = frames[static_cast<size_t>(f)];
    return img;
}

// A checksum of every byte of a picture (64-bit FNV-1a), as 16 hex digits.
inline std::string checksum(const eng::Image& img) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const eng::Rgba& p : img.px) {
        for (const std::uint8_t b : {p.r, p.g, p.b, p.a}) {
            h ^= b;
            h *= 1099511628211ULL;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

}  // namespace test
