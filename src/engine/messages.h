// What the engine's messages show of outside text (a token from a file, a
// name the player typed): at most a line's worth, with every byte that is
// not printable ASCII written as \xNN, so that a hostile file cannot flood or
// garble the terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

inline constexpr std::size_t kShownChars = 80;

// `text` as a message shows it: printable ASCII kept, other bytes as \xNN
// (a backslash as \\), cut after about `limit` characters with "..." added.
std::string shown(std::string_view text, std::size_t limit = kShownChars);

}  // namespace eng
