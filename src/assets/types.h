// The game's object types in the engine's registry.
#pragma once

#include "engine/types.h"

namespace game {

// Declares every type of tools/types.txt (kTypeNames) under its number and
// name; second names of a type are enum values only and are not declared.
void declare_types(eng::Types& types);

}  // namespace game
