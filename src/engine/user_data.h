// The user's data folder and the files the game keeps there: its saves and
// the external music files that replace sounds. Nothing else is written.
#pragma once

#include <optional>
#include <string>

namespace eng {

// $XDG_DATA_HOME/oskara (when that is an absolute path), else
// $HOME/.local/share/oskara; empty when neither can be found.
std::string user_data_dir();
std::string saves_dir();  // user_data_dir()/saves, or empty
std::string music_dir();  // user_data_dir()/music, or empty

// A plain file name: not empty, at most 255 bytes, no path separator, no
// leading dot (so neither "." nor ".." nor a hidden file), no control
// characters.
bool is_plain_file_name(const std::string& name);

// The path of a music file of the music folder, or nothing when `name` is
// not a plain file name or there is no data folder.
std::optional<std::string> music_file_path(const std::string& name);

}  // namespace eng
