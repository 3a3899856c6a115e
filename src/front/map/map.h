// The world map of the lands of Oskara: its cursor, the stage tiles (locked
// until their unlock flag is set, then open), the stage captions and the
// stage exits that bring a fighter back to the map. Tiles, captions and exits
// are tables; their types are defined from them.
#pragma once

#include <span>
#include <string_view>

#include "core/game_state.h"
#include "engine/self.h"
#include "engine/world.h"

namespace game {

// A stage unlock flag: one of the game state's globals.
using StageFlag = double GameState::*;

// One stage of the map: the tile placed locked, the tile that replaces it
// once `flag` is 1 at room entry, the caption face button 1 shows on the open
// tile and the room face button 2 enters ("" when the game has no room for
// the stage yet: the tile then only shows its caption). `frames` is the
// range of the locked tile's random starting frame (0..frames), or 0 for a
// tile that keeps its sprite's first frame; `boss` picks the boss stages'
// look.
struct StageTile {
    eng::TypeId locked, open;
    StageFlag flag;
    eng::TypeId caption;
    std::string_view room;
    int frames;
    bool boss;
};
std::span<const StageTile> stage_tiles();

// How a caption is drawn: centred at the bottom of view 0 in white, or
// left-aligned at a fixed place in the room, in white or in whatever colour
// the last drawing set.
enum class CaptionLayout { Standard, LeftWhite, LeftAsSet };
// One caption: its text (lines split by '\n', each 15 pixels below the last
// for the left-aligned ones) and its layout.
struct Caption {
    eng::TypeId type;
    std::string_view text;
    CaptionLayout layout;
};
std::span<const Caption> captions();

// One stage exit: the flag its touch sets and the room it goes to (the
// world map but for the ways into the gods' scene and the world-eater).
struct StageExit {
    eng::TypeId type;
    StageFlag flag;
    std::string_view room;
};
std::span<const StageExit> stage_exits();

// The unlock-all tile's assignments, in order: every flag a stage tile reads
// and three that none reads, `todarkone` twice (60 in all).
std::span<const StageFlag> unlock_all_order();
// Sets every flag of unlock_all_order() to 1.
void unlock_all_stages(GameState& g);

// The map cursor LEVSELL (moves and the stage tiles' handlers), the caption
// remover and everything above.
void define_map(eng::World& world);

// The parts of define_map, one per file.
void define_stage_tiles(eng::Types& types);
void define_captions(eng::Types& types);
void define_exits(eng::Types& types);

}  // namespace game
