// The whole game as the engine sees it: every type, catalogue, global and
// room's creation code.
#pragma once

#include "engine/world.h"

namespace game {

// Declares the game into `world`; the game state lives as long as the process.
void define_game(eng::World& world);

}  // namespace game
