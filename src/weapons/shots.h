// The fighters' shots, the ultra shot and the super powers.
#pragma once

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// Every fighter shot and melee hit (one table: what each does from its
// creation to its end, and its weapon family), the ultra shot, the super
// powers and the shadow shots (weapons/powers.h). The fighters make them
// through weapons/throws.h and start_super_power.
void define_shots(eng::Types& types);

// Called by define_shots: the bombs, mines and hatching eggs with their
// spiders (weapons/bombs.cpp), the thrown axes with the axes lying on the
// floor (weapons/axes.cpp), the returning scythes (weapons/reapers.cpp), and
// the coin maker with the remnant props (weapons/remnants.cpp).
void define_bombs(eng::Types& types);
void define_axes(eng::Types& types);
void define_reapers(eng::Types& types);
void define_remnants(eng::Types& types);

// Makes the super power of power type 1 to 4 (blast, thunder, rapture,
// uprising) for player one or player two: the thunder at the middle of
// view 0, the others at the room's origin. False for any other type.
bool start_super_power(const eng::Self& self, double powertype, bool player_two);

}  // namespace game
