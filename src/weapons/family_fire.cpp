// The fire families WMFIRE and WMFIRENODELETE.
#include "assets/type_ids.h"
#include "weapons/families.h"

namespace game {

void define_fire_families(eng::Types& /*types*/) {}

}  // namespace game
