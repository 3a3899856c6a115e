#include "enemies/enemies.h"

#include "enemies/template.h"

namespace game {

void define_enemies(eng::Types& types) {
    define_enemy_kinds(types);
    define_walkers(types);
}

}  // namespace game
