// The cheat screen CHEATS: five symbol blocks stepped with the pad's face
// buttons, a cursor moved by its left stick, the ENTER tile that compares
// the five symbols with the stored codes and switches a cheat on, the EXIT
// tile back to the title, and the hint bar that spells one code per visit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "engine/world.h"

namespace game {

inline constexpr int kCheatSymbols = 8;  // the frames of ALLBLOCK
inline constexpr int kCheatBlocks = 5;
using CheatCode = std::array<int, kCheatBlocks>;

struct Cheat {
    CheatCode code;            // block one first
    double GameState::*flag;   // the flag it sets...
    double value;              // ...to this value
    eng::TypeId confirmation;  // the line that says so
    const char* text;
};

// The eleven cheats in the order the ENTER tile compares them.
const std::vector<Cheat>& cheats();
// The symbol a block's frame shows, by name ("SKULL" for frame 0).
const char* cheat_symbol_name(int frame);
// The hint bar's line n, 0 to 10: "ENTER CHEAT: " and symbol names.
std::string cheat_hint(int n);
// The cheat whose code a hint line spells (0-based into cheats()), or -1.
int cheat_of_hint(int n);
inline constexpr int kCheatHints = 11;

void define_cheats(eng::World& world);

}  // namespace game
