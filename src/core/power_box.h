// The power box POWERBOX: an item box that stays a box until a player takes
// it. It shows its thirty frames one a frame; each three frames stand for
// one prize, and the frame shown when a player touches the box chooses it.
// Both players' touches give the same prizes; only the super power each
// prize chooses goes to the taker's own power global.
#pragma once

#include <optional>

#include "core/game_state.h"
#include "engine/self.h"
#include "engine/types.h"

namespace game {

inline constexpr int kBoxFrames = 30;

struct BoxPrize {
    enum Kind { Power, Life, Health, Coin, Score } kind;
    double amount;  // the power's number, the health set, or what is added
};

// The prize of an item box's frame number; none for a number that is not a
// whole number from 0 to 29.
std::optional<BoxPrize> box_prize(double frame);

// A player's touch of an item box (`box`, an ITEMSRANDOM or one of its
// kind): the prize of the first live item box's frame, the power prizes
// written to `power` (powertype for player one, powertypetwo for player
// two); then the box destroyed, a firework at the taker and EXPLOSIVES.
void take_item_box(eng::Self& taker, eng::Self& box, double GameState::*power);

// POWERBOX: a child of ITEMSRANDOM whose own, empty creation keeps it a box.
void define_power_box(eng::Types& types);

}  // namespace game
