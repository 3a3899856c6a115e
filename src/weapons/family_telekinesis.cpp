// The telekinesis family WMTELEKINISES.
#include "assets/type_ids.h"
#include "weapons/families.h"

namespace game {

void define_telekinesis_family(eng::Types& /*types*/) {}

}  // namespace game
