// The versus screens around a match: the three select cursors (player one's
// fighter, player two's fighter, the arena) over their tiles, the players'
// labels, and the two ways back to the title that stand in every versus room.
#pragma once

#include "engine/self.h"
#include "engine/world.h"

namespace game {

// The versus road: the about page's VERSUS entry leads to the first room.
inline constexpr const char* kVersusSelectOne = "VERSUSSELECTONE";
inline constexpr const char* kVersusSelectTwo = "VERSUSSELECTTWO";
inline constexpr const char* kVersusArenaSelect = "VERSUSARENASELECT";

// The select cursors' step and look-ahead toward a SELECTBOUND.
inline constexpr double kVersusCursorStep = 8, kVersusCursorLook = 12;

// One step of a select cursor on joystick `joystick`: each axis on its own
// (a diagonal moves both), `kVersusCursorStep` pixels unless a SELECTBOUND
// lies within `kVersusCursorLook` that way.
void step_versus_cursor(eng::Self& self, int joystick);

void define_versus_screens(eng::World& world);

}  // namespace game
