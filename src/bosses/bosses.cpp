/*
 * Fills one world's type registry and catalog by running the boss definers in turn.
 */
#include "bosses/bosses.h"

#include "bosses/template.h"

namespace game {

// The catalog must already hold timelines such as BATTHROW, whose looked-up entries the definers
// dereference.
void define_bosses(eng::World& world) {
    define_dead_queue(world.types());
    define_horde_boss(world);
    define_ogre_titan(world);
    define_blue_fire(world);
    define_wind_god(world);
    define_sea_king(world);
    define_dungeon_beast(world);
    define_blind_ice_man(world);
    define_ancient_emperor(world);
    define_man_of_frost(world);
    define_river_bosses(world);
    define_creepers(world);
    define_bat_throw(world);
    define_world_eater(world);
    define_ruvidoza(world);
}

}  // namespace game
