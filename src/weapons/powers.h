// The super powers that the fighters' super action starts (weapons/shots.h
// makes them): the phoenix blast, rapture and uprising of both players with
// their phoenixes and beams, the large phoenix, and the two thunders; and the
// shadow shots of both players.
#pragma once

#include <span>
#include <string_view>

#include "engine/types.h"

namespace game {

// One foe of a thunder's table and the kind of its reaction (a letter, as
// in the foe table); thunder_reaction gives the kind's steps.
struct ThunderRow {
    eng::TypeId foe;
    char kind;
};

// A kind's steps, in order, one letter each:
//   p  BURNTPARTS at the power      q  BURNTPARTS at the foe
//   x  XLBURNTPARTS at the power    e  every body piece drawn at scale 3
//   t  the power's life set to 12   f  a large firework at the foe
//   d  the foe destroyed            l  every lightning flash destroyed
//   s  +100                         k  a small explosion at the power
//   b  EXPLODETOENEMY at the power
// A tough kind runs its steps only on the frame the power's `hurt` becomes
// exactly 3.
struct ThunderReaction {
    char kind;
    std::string_view steps;
    bool tough = false;
};

// The rows of PHOENIXPOWERthunder or TWOPHOENIXPOWERthunder, by foe type
// number; empty for any other type.
std::span<const ThunderRow> thunder_rows(eng::TypeId power);
// The reaction of `kind` in that power's table, or nullptr.
const ThunderReaction* thunder_reaction(eng::TypeId power, char kind);

// The eight powers, their phoenixes, beams and large phoenix, and the two
// thunders.
void define_powers(eng::Types& types);

// KZFIRER, KZFIREL (no fighter fires them) and KZFIREPTWOR, KZFIREPTWOL,
// which the Karthune fighter of player two fires and whose kills carry it
// to the shot.
void define_shadow_shots(eng::Types& types);

}  // namespace game
