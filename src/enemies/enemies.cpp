/*
 * Fills the world's type registry with the enemies, one call per family.
 */
#include "enemies/enemies.h"

#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

void define_enemies(eng::World& world) {
    eng::Types& types = world.types();
    define_enemy_kinds(types);
    define_walkers(types);
    define_enemy_shots(types);
    define_shooters(types);
    define_throwers(types);
    define_breathers(types);
    define_self_destructors(types);
    define_ghosts(types);
    define_chargers(types);
    // Needs the whole world, since the eye bats' paths are added to its catalog as well.
    define_fliers(world);
    define_ambushers(types);
    define_water_enemies(types);
    define_legacy_templates(types);
}

}  // namespace game
