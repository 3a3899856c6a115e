// The piercing family WMNODISAPPEAR and the soul family WMSOUL.
#include "assets/type_ids.h"
#include "weapons/families.h"

namespace game {

void define_piercing_soul_families(eng::Types& /*types*/) {}

}  // namespace game
