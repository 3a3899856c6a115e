// Saving and loading the whole game: the engine's state as JSON, read back
// only after every part of it has been checked, and the save files of the
// saves folder.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace eng {

inline constexpr int kSaveVersion = 1;
inline constexpr std::size_t kMaxSaveBytes = 32u << 20;
inline constexpr std::size_t kMaxSaveName = 64;  // characters before ".sav"

// The whole state as JSON: the room, every instance (deactivated ones
// included) with all its fields, the views, layers, drawing state, sounds,
// globals, engine values and the random generator. Types, sprites,
// backgrounds, fonts, timelines, paths, sounds and values go by name.
std::string save_state(const World& world);

// Checks a save completely and, when it is sound, has the world take it at
// the end of the frame (no creation or room-start handler runs). Throws
// LoadError saying what is wrong, and leaves the world exactly as it was,
// for anything else: not JSON, another version, a missing or mistyped
// field, a number that is not finite, a name the game lacks, too large.
void load_state(World& world, const std::string& text);

// The save file for a name the player typed: letters, digits, spaces, '-'
// and '_' kept (anything else, separators and dots included, dropped), at
// most kMaxSaveName characters, ".sav" added. Nothing when no character is
// left.
std::optional<std::string> safe_save_name(const std::string& typed);

// The .sav files of the saves folder, sorted by name.
std::vector<std::string> list_saves();

// Writes a save (a name from safe_save_name or list_saves) into the saves
// folder through a temporary file renamed over it, so an old save is never
// lost half-written. Throws LoadError when it cannot.
void write_save(const std::string& file_name, const std::string& text);

// Reads a save of the saves folder; throws LoadError for a name that is not
// a plain .sav file name, a missing file or one over kMaxSaveBytes.
std::string read_save(const std::string& file_name);

}  // namespace eng
