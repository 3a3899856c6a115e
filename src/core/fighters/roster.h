// Player one's roster: every fighter type that a fighter code names, each a
// child of PLAYERDUMMY readied for play by its creation handler.
#pragma once

#include "engine/core.h"
#include "engine/types.h"

namespace game {

// The fighter type that player one's fighter code `pone` names: codes 0 to 41
// are twice the roster place plus 1 for the alternate costume; 42 and 43 also
// name BLACKSTAR. kNoType for every other code (fractions included).
eng::TypeId fighter_for_code(double pone);

// Defines every fighter of the roster (the template's fighters with their
// profiles, the others with the creation contract only).
void define_fighters(eng::Types& types);

}  // namespace game
