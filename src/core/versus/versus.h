// The versus arena's fighters: one definition for both sides, told apart by
// a side table (placeholder, fighter, shots, controls, counters, opponent,
// tint, and what only one side has). Each fighter runs the player-two body's
// blocks on its own joystick and flags; player one's adds the template's
// keyboard stage. The match keeper reads the counters they leave.
#pragma once

#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "engine/core.h"
#include "engine/values.h"
#include "engine/world.h"

namespace game {

struct VersusSide {
    eng::TypeId placeholder, fighter, shot_r, shot_l;
    eng::TypeId opponent, opponent_fighter, opponent_shot_r, opponent_shot_l;
    int joystick;
    PlayerFlags flags;
    StateField chosen, lives, health, hurt, shot_ready;
    bool keyboard;             // also reads W, A, S, D, J and K
    bool poses_while_hanging;  // the stick's poses also run on a climbable
    bool stops_on_platforms;   // a moving floor or a one-way platform stops its fall
    bool splashes;             // makes a splash on entering water
    bool takes_coins;          // takes single coins and item boxes
    int tint;                  // kWhite for none
};

extern const VersusSide kVersusOne, kVersusTwo;

// Where a fighter stood when its placeholder became it: where a stomp or a
// fall puts it back.
inline const eng::ValueKey kStartX{"startx"}, kStartY{"starty"};

// The lives a side starts with, and what a shot takes from its health.
inline constexpr double kVersusLives = 5, kVersusShotDamage = 10;

// The room a finished match leads to: the first select screen, for a
// return match.
inline constexpr const char* kVersusAfterMatch = "VERSUSSELECTONE";

void define_versus(eng::World& world);
// The match keeper, the result check, the bounds, the fall bar and the ice
// spikes.
void define_versus_match(eng::Types& types);

}  // namespace game
