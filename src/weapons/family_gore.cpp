// The gore family WMBLOODGORE.
#include "assets/type_ids.h"
#include "weapons/families.h"

namespace game {

void define_gore_family(eng::Types& /*types*/) {}

}  // namespace game
