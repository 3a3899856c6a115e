// The foe table: for every foe type that a weapon family can touch, the class
// of reaction that each family gives it. One table, read by the families'
// collision handlers (weapons/families.cpp) and by nothing else by hand.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "engine/types.h"

namespace game {

// What a family does to one foe type; the letters are the table's cells.
enum class FoeClass : char {
    Ordinary = 'O',   // the family's main reaction
    Bloodless = 'N',  // the main reaction without blood, pieces or remnant
    Coin = 'C',       // a coin at the shot, then the family's reaction
    Tough = 'T',      // killed on the frame the shot's `hurt` reaches exactly 3
    Plain = 'P',      // foe and shot destroyed, +100, nothing made
    Block = 'X',      // the family's reaction to the breakable block
    Purple = 'V',     // the code-less foe dies in a purple explosion
    Special = 'S',    // a reaction of its own, told foe by foe
    None = '-',       // no handler: shot and foe pass through each other
};

// The table's columns: the weapon families and the four shadow shots, in
// type-number order 711 to 729.
inline constexpr int kFamilyCount = 19;
extern const std::array<eng::TypeId, kFamilyCount> kFamilies;

// One row: a foe type and its classes, one letter per column of kFamilies.
struct FoeRow {
    eng::TypeId foe;
    std::string_view classes;
};

// Every row, by foe type number.
std::span<const FoeRow> foe_rows();

// The column of a family in kFamilies, or -1 when the type is none of them.
int family_column(eng::TypeId family);

// The class that `family` gives `foe`; None for a pair outside the table.
FoeClass foe_class(eng::TypeId family, eng::TypeId foe);

}  // namespace game
