// The thunder family WMBLUETHUNDER and the star family WMSTARS.
#include "assets/type_ids.h"
#include "weapons/families.h"

namespace game {

void define_thunder_star_families(eng::Types& /*types*/) {}

}  // namespace game
