// The story told without the player: the four prologue rooms that the title
// leads into, the river trigger and the river scene's king on the cliffs,
// the gods scene with its walker, caption and doves, and the mover of the
// road to the Darkthrone. None of them reads input.
#pragma once

#include "engine/world.h"

namespace game {

void define_story_scenes(eng::World& world);

}  // namespace game
