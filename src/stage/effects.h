// Effects that other parts of the game throw, and the screen quake.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/self.h"
#include "engine/types.h"

namespace game {

// Throws blood from each point (offsets from self): first a BLOODLEFT toward
// 135 degrees from every point, then a BLOODRIGHT toward 45, at 10 pixels per
// frame.
void throw_blood(const eng::Self& self, std::initializer_list<std::pair<double, double>> points);

// The quake controller, the 80-frame quake, its placed trigger and the
// placed quake sound.
void define_quake(eng::Types& types);
// The stage titles and their remover.
void define_titles(eng::Types& types);
// The decor props: flames, torches, lava, clouds, wind and the corpse.
void define_decor(eng::World& world);

// Ends every screen quake at once: destroys each CONTROLQUAKE, whoever made
// it. View 0 stays where the last shake put it.
void stop_quakes(const eng::Scope& scope);

// Puts view 0 back on the screen where the player-one fighter found it
// (`defaultshake_x`, `defaultshake_y`).
void settle_view(const eng::Scope& scope);

}  // namespace game
