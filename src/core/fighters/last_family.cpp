// The last family of fighters and its shared body.
#include "assets/type_ids.h"
#include "core/fighters/roster.h"

namespace game {

bool built_in_last_family(eng::TypeId /*t*/) {
    return false;
}

void define_last_family(eng::Types& /*types*/) {}

}  // namespace game
