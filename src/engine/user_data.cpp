/*
 * Builds the user's data paths from environment variables, as strings only: nothing here touches
 * the disk, so a returned folder may not exist. An empty base stays empty in the folders derived
 * from it and becomes nullopt for a music file.
 */
#include "engine/user_data.h"

#include <cstdlib>

namespace eng {

std::string user_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        return std::string(xdg) + "/oskara";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return std::string(home) + "/.local/share/oskara";
    return "";
}

std::string saves_dir() {
    const std::string base = user_data_dir();
    return base.empty() ? "" : base + "/saves";
}

std::string music_dir() {
    const std::string base = user_data_dir();
    return base.empty() ? "" : base + "/music";
}

bool is_plain_file_name(const std::string& name) {
    if (name.empty() || name.size() > 255 || name[0] == '.') return false;
    for (const char c : name) {
        // Where char is signed, bytes of UTF-8 names from 128 up are negative and would wrongly
        // count as below 32.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 32 || u == 127) return false;
    }
    return true;
}

std::optional<std::string> music_file_path(const std::string& name) {
    const std::string dir = music_dir();
    if (dir.empty() || !is_plain_file_name(name)) return std::nullopt;
    return dir + "/" + name;
}

}  // namespace eng
