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
void define_blue_fire(eng::World& world);   // MANOBLUEBOSS, BLUEFIREBALLL
void define_wind_god(eng::World& world);    // WINDGODBOSS, its shots, WINDGODWINDS, its dead queue
void define_sea_king(eng::World& world);    // TAKAR, BUBBLESKINGOSEA, its path
void define_dungeon_beast(eng::World& world);    // DUNGEONBOSS, GREENFIREBALL, ACIDBALLS
void define_blind_ice_man(eng::World& world);    // BLINDICEMAN, BALLSTHROWS
void define_ancient_emperor(eng::World& world);  // ANCIENTEMPEROR
void define_man_of_frost(eng::World& world);     // MANOFFROST, ICERBALLS
// The multi-part bosses.
void define_river_bosses(eng::World& world);  // CADABARBOSS, SKELEDUOBOSS, their timelines, path
void define_creepers(eng::World& world);      // BIGCREEPERONE .. BIGCREEPERFIVE
void define_bat_throw(eng::World& world);     // BATTHROW
void define_world_eater(eng::World& world);   // MARTRANFINAL, MARTRANTENTA
// The finale: throne, dialogue, shooter pair, last form, flames, RUBBLING,
// SFXQUAKE, BEHOLDER, RUVIDOZASHOOT and RUVIDOZAKILLSHOOT.
void define_ruvidoza(eng::World& world);

}  // namespace game
