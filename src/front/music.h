// The rooms' music: the controllers placed in each screen and stage, which
// start the room's music and ambience and stop them at the room's end.
#pragma once

#include "engine/world.h"

namespace game {

// The room music controllers, one table.
void define_music(eng::World& world);

}  // namespace game
