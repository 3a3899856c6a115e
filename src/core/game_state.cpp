/*
 * Turns each row of the globals table into an engine entry that points into the given state.
 */
#include "core/game_state.h"

namespace game {

void register_globals(GameState& state, eng::Globals& globals) {
// `hurtme` becomes {"hurtme", &state.hurtme, 1.0, true}; `state` must outlive `globals`, since
// entries hold addresses.
#define OSKARA_GLOBAL_SLOT(name, initial, reset) \
    globals.add({#name, &state.name, static_cast<double>(initial), reset});
    OSKARA_GLOBALS(OSKARA_GLOBAL_SLOT)
#undef OSKARA_GLOBAL_SLOT
}

}  // namespace game
