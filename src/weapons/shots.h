// The fighters' shots, the ultra shot and the stand-ins of the super powers.
#pragma once

#include "engine/types.h"

namespace game {

// Every fighter shot and melee hit (one table: what each does from its
// creation to its end, and its weapon family), the ultra shot and the four
// phoenix powers. The fighters make them through weapons/throws.h.
void define_shots(eng::Types& types);

// Called by define_shots: the bombs that burst into the player-side
// explosion (weapons/bombs.cpp), and the thrown axes with the axes lying on
// the floor (weapons/axes.cpp).
void define_bombs(eng::Types& types);
void define_axes(eng::Types& types);
void define_reapers(eng::Types& types);

}  // namespace game
