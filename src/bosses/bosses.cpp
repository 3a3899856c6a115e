#include "bosses/bosses.h"

#include "bosses/template.h"

namespace game {

void define_bosses(eng::World& world) {
    define_dead_queue(world.types());
    define_horde_boss(world);
    define_ogre_titan(world);
}

}  // namespace game
