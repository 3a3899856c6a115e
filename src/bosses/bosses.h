// The single bosses: the template with its dead-queue object, and each boss
// with its shots and minions.
#pragma once

#include "engine/world.h"

namespace game {

// Every boss below, and BOSSDEADQUEU.
void define_bosses(eng::World& world);

// The bosses one by one (each in its own file), called by define_bosses.
void define_horde_boss(eng::World& world);  // HORDEBOSS, its minions, NECROTHROWONE, its path
void define_ogre_titan(eng::World& world);  // OGRETITAN, FOLLOWBLAST

}  // namespace game
