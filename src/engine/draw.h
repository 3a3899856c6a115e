// The draw-command list that the drawing phase records once per frame and
// every visible view renders, and the drawing state that persists.
#pragma once

#include <string>
#include <vector>

#include "engine/core.h"

namespace eng {

enum class HAlign { Left = 0, Center = 1, Right = 2 };

// Colour, font, alignment and alpha: global, kept across handlers, frames and
// rooms.
struct DrawState {
    int colour = 16777215;
    FontId font = 0;
    HAlign halign = HAlign::Left;
    double alpha = 1;
};

enum class DrawOp {
    Sprite,      // asset, frame, x, y, xscale, yscale, angle, colour (tint), alpha
    Background,  // asset, x, y (origin of one copy), tiled, alpha
    Rect,        // x, y .. x2, y2, colour, alpha, outline
    Gradient,    // x, y .. x2, y2, colour (top), colour2 (bottom), alpha
    Text,        // x, y (top edge), text, font, colour, alpha, halign
    HealthBar,   // x, y .. x2, y2, value, colour (bar), colour2 (back), alpha
    Line,        // x, y .. x2, y2, colour, alpha
};

struct DrawCommand {
    DrawOp op = DrawOp::Rect;
    int asset = -1;
    double frame = 0;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double xscale = 1, yscale = 1, angle = 0;
    int colour = 16777215;
    int colour2 = 0;
    double alpha = 1;
    double value = 0;
    bool tiled = false;
    bool outline = false;
    FontId font = 0;
    HAlign halign = HAlign::Left;
    std::string text;
};

// Particle effects: not instances, no collisions, a short fixed life.
enum class EffectKind {
    Explosion = 0,
    Firework = 3,
    Smoke = 4,
    RisingSmoke = 5,
    Star = 6,
    Spark = 7
};
enum class EffectSize { Small = 0, Medium = 1, Large = 2 };

struct Effect {
    EffectKind kind = EffectKind::Explosion;
    EffectSize size = EffectSize::Small;
    double x = 0, y = 0;
    int colour = 16777215;
    bool above = true;
    int age = 0;
    int life = 20;
    std::uint64_t seed = 0;  // fixes its look, drawn from the game's generator
};

struct DrawList {
    std::vector<DrawCommand> commands;  // room coordinates, in drawing order
    std::int64_t frame = -1;            // the frame that recorded it
    void clear() { commands.clear(); }
};

}  // namespace eng
