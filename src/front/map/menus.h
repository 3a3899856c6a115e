// The world map's menu side: the menu buttons and the unlock-all tile, and
// saving and loading from the map.
#pragma once

#include "engine/self.h"
#include "engine/world.h"

namespace game {

// EXITER, FIGHTERSELECT and FIGHTERTWOSEL (mouse and cursor), the unlock-all
// tile LEVELOPENCNTRL, and the map cursor's handlers for them.
void define_menu_tiles(eng::World& world);

// SAVEGAMETILE and LOADGAMETILE, and the map cursor's handlers for them.
void define_saves(eng::World& world);

// The cursor's shared test for every tile handler: face button 1 held while
// the cursor is armed (its `push` is 1).
bool cursor_choosing(const eng::Self& cursor);

}  // namespace game
