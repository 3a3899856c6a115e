/*
 * Escapes text byte by byte; the limit is tested before each byte, so an escape may overrun it by
 * three characters before the dots.
 */
#include "engine/messages.h"

namespace eng {

std::string shown(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        // Made unsigned first, since a negative char would index kHex out of range.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\\') {
            out += "\\\\";
        } else if (c >= 32 && c <= 126) {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace eng
