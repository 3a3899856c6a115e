// The template fighter's own family: profiles of the template.
#include "assets/type_ids.h"
#include "core/fighters/roster.h"

namespace game {

bool built_in_template_family(eng::TypeId /*t*/) {
    return false;
}

void define_template_family(eng::Types& /*types*/) {}

}  // namespace game
