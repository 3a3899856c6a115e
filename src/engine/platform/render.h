// Renders what the drawing phase recorded into the software canvas: the same
// picture headless and in a window.
#pragma once

#include <vector>

#include "engine/draw.h"
#include "engine/platform/art.h"
#include "engine/platform/canvas.h"

namespace eng {

class World;

// Clears to the room's colour, then for each visible view (or the whole
// screen as one view when none is visible), through its room rectangle into
// its port: the background layers, the effects below the instances, the
// recorded draw commands in order, the effects above, the foreground layers.
void render_frame(const World& world, Art& art, Canvas& canvas);

// Draws commands in screen coordinates over what the canvas holds (dialog
// overlays on the frozen last frame).
void render_overlay(const std::vector<DrawCommand>& commands, Art& art, Canvas& canvas);

// One particle effect, in the canvas's current transform and clip.
void draw_effect(const Effect& effect, Canvas& canvas);

}  // namespace eng
