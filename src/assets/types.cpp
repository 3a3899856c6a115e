/*
 * Hands the engine's registry each kTypeNames entry, in table order.
 */
#include "assets/types.h"

#include "assets/type_ids.h"

namespace game {

void declare_types(eng::Types& types) {
    for (const auto& type : kTypeNames) types.declare(type.id, type.name);
}

}  // namespace game
