// The game's shared state: one table of named globals (name, default,
// whether the new-game reset sets it). The struct, the reset, the state dump
// and the save file are all driven by this table.
#pragma once

#include "engine/globals.h"

// X(name, default, reset)
#define OSKARA_GLOBALS(X) \
    X(twoplayer, 0, true) \
    X(pone, 0, true)      \
    X(ptwo, 0, true)      \
    X(keyjoytwo, 0, true) \
    X(checkpoint, 0, true)

struct GameState {
#define OSKARA_GLOBAL_MEMBER(name, initial, reset) double name = initial;
    OSKARA_GLOBALS(OSKARA_GLOBAL_MEMBER)
#undef OSKARA_GLOBAL_MEMBER
};

namespace game {

// Registers every global of `state` with the engine's table.
void register_globals(GameState& state, eng::Globals& globals);

}  // namespace game
