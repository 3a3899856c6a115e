// Player one's roster: every fighter type that a fighter code names, each a
// child of PLAYERDUMMY readied for play by its creation handler.
#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/types.h"

namespace game {

// The fighter type that player one's fighter code `pone` names: codes 0 to 41
// are twice the roster place plus 1 for the alternate costume; 42 and 43 also
// name BLACKSTAR. kNoType for every other code (fractions included).
eng::TypeId fighter_for_code(double pone);

// Every fighter type of the roster, in select order (base, then alternate).
std::vector<eng::TypeId> roster_fighters();

// Defines every fighter of the roster, family by family.
void define_fighters(eng::Types& types);

// The fighters by family, each in its own file, called by define_fighters;
// the built_in_ tests say which fighters a family builds.
void define_generation_fighters(eng::Types& types);  // the gamepad and joystick generations
void define_template_family(eng::Types& types);      // the template's own family
void define_last_family(eng::Types& types);          // the last family's shared body
bool built_in_generations(eng::TypeId t);
bool built_in_template_family(eng::TypeId t);
bool built_in_last_family(eng::TypeId t);
// The template's second family: the gate keepers, dragon slayers, head
// hunters and water angels, and the four fighters that the cheats unlock.
void define_second_template_family(eng::Types& types);
bool built_in_second_template_family(eng::TypeId t);

}  // namespace game
