// The weapon families: parent types of the player's shots whose collision
// handlers, one per foe type, are made from the foe table (weapons/foe_table.h).
// A shot kills through its family; a shot type's own handler for a foe type
// replaces the family's for that shot only.
#pragma once

#include <utility>
#include <vector>

#include "engine/self.h"
#include "engine/types.h"
#include "engine/values.h"
#include "weapons/foe_table.h"

namespace game {

// The shot's tough-contact counter: 0 when the shot is made, +1 on every
// frame of contact with a tough foe, never lowered.
inline const eng::ValueKey hurt{"hurt"};

// What a family does for each class of the foe table. A class left empty is
// one the family does not build (yet): its cells get no handler.
struct FamilyReactions {
    eng::CollisionHandler ordinary, bloodless, coin, tough, plain, block, purple;
    // Special cells, foe type by foe type.
    std::vector<std::pair<eng::TypeId, eng::CollisionHandler>> special;
};

// Gives `family` one collision handler for every foe type of its column that
// is not `-`, by the cell's class. The breakable block's handler is
// pass-through: the shot is not put back and flies on. Returns the family's
// builder, for the events that a shot type which is its own family adds.
eng::TypeBuilder define_family(eng::Types& types, eng::TypeId family,
                               const FamilyReactions& reactions);

// Raises the shot's `hurt` and runs `kill` on the frame it becomes exactly 3.
eng::CollisionHandler tough_kill(eng::CollisionHandler kill);

// The coin lies where the shot touched, then `kill` follows.
eng::CollisionHandler coin_then(eng::CollisionHandler kill);

// An explosion at the shot, which breaks the breakable block; it pays
// nothing and leaves the shot flying (the families that do not stop there).
void blast_at_shot(eng::Self& shot, eng::Self& foe);

// What every paying family reaction adds to the score.
inline constexpr double kKillScore = 100;

// Blood and body pieces where the foe stands, the foe gone, +100 (and the
// splatter's own 100).
void gore_kill(eng::Self& shot, eng::Self& foe);

// The shot spent, four body pieces and the blood where it struck, the foe
// gone, +100 (and the splatter's own 100); with a death scream when
// `scream`.
eng::CollisionHandler gore_kill_at_shot(bool scream);

// The code-less foe's end: the foe and the shot gone, a purple explosion
// where the foe stood, +100.
void purple_kill(eng::Self& shot, eng::Self& foe);

// Every weapon family, and the two foes of the table that have no behaviour
// of their own: the breakable block (solid) and the code-less foe.
void define_families(eng::Types& types);

// The families one by one (each in its own file), called by define_families.
void define_piercing_soul_families(eng::Types& types);  // WMNODISAPPEAR, WMSOUL
void define_thunder_star_families(eng::Types& types);   // WMBLUETHUNDER, WMSTARS
void define_fire_families(eng::Types& types);           // WMFIRE, WMFIRENODELETE
void define_gore_family(eng::Types& types);             // WMBLOODGORE
void define_telekinesis_family(eng::Types& types);      // WMTELEKINISES
// WMBONEDUST, WMICE, WMDISAPPEAR, WMWEB
void define_remnant_families(eng::Types& types);
void define_burn_bubble_families(eng::Types& types);  // WMKINISESNBURN, WMBUBBLEUP

}  // namespace game
