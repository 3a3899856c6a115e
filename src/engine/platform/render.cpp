/*
 * Paints the world onto a canvas. A frame starts with the room colour; then each visible view sets
 * the canvas's clip and transform and draws, from back to front, the background layers, the lower
 * effects, the draw list, the upper effects and the foreground layers. Overlay commands take the
 * same path through the command switch, but with no view set. Clip and transform are shared canvas
 * state, so a view must be set before its contents are drawn. Effects keep nothing between frames:
 * their shapes are computed afresh from age, life and seed.
 */
#include "engine/platform/render.h"

#include <algorithm>
#include <cmath>

#include "engine/random.h"
#include "engine/world.h"

namespace eng {

namespace {

// Explosion, smoke, star and spark effects swap this colour for a palette of their own; fireworks
// use it as it is.
constexpr int kWhite = 16777215;

// The frame of `count` that a real-valued image index shows: wrapped modulo
// the count, so that a sprite changed under a running animation still shows
// one of its own frames.
int wrap_frame(double index, int count) {
    // Converting NaN or infinity to int is undefined, so those indices show frame 0, as does a
    // count of 0 or 1.
    if (count <= 1 || !std::isfinite(index)) return 0;
    double f = std::fmod(std::floor(index), static_cast<double>(count));
    // fmod keeps the sign of its input. With 4 frames, index -1.5 floors to -2 and becomes 2,
    // while 5.7 floors to 5 and becomes 1.
    if (f < 0) f += count;
    return std::clamp(static_cast<int>(f), 0, count - 1);
}

// Looks at the room through a view: its room rectangle fills its port.
void look_through(Canvas& canvas, double x, double y, double w, double h, double px, double py,
                  double pw, double ph) {
    // A view without width or height gets scale 1 instead of a division by zero.
    const double sx = w > 0 ? pw / w : 1, sy = h > 0 ? ph / h : 1;
    // The edges are rounded, not the width and height, so two ports that share an edge round it to
    // the same pixel.
    canvas.set_clip({static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py)),
                     static_cast<int>(std::lround(px + pw)),
                     static_cast<int>(std::lround(py + ph))});
    // The offset puts the view's corner on the port's corner. A view at x 100, 320 wide, in a 640
    // wide port at 0 has scale 2 and offset -200, so room x 150 lands on screen x 100.
    canvas.set_transform({px - x * sx, py - y * sy, sx, sy});
}

// Game rectangles name their corner pixels: (0, 0) to (9, 9) covers ten by
// ten. The canvas covers [x1, x2), so the far edges move out by one.
struct Span {
    double x1, y1, x2, y2;
};
// The corners may come in either order: (9, 9) to (0, 0) also gives 0, 0, 10, 10.
Span inclusive(const DrawCommand& c) {
    return {std::min(c.x, c.x2), std::min(c.y, c.y2), std::max(c.x, c.x2) + 1,
            std::max(c.y, c.y2) + 1};
}

// Each line is measured and placed by itself, so centred and right-aligned text lines up row by
// row around c.x.
void draw_text(const DrawCommand& c, Art& art, Canvas& canvas) {
    Fonts& fonts = art.fonts();
    const int skip = fonts.line_height(c.font);
    const Rgba colour = game_colour(c.colour);
    size_t start = 0;
    // After the last line, start is one past the size, which ends the loop. "a\n\nb" has size 4
    // and start runs 0, 2, 3, 5, giving three rows. Start must advance before the empty-line test,
    // or an empty line would loop forever.
    for (int row = 0; start <= c.text.size(); ++row) {
        const size_t end = std::min(c.text.find('\n', start), c.text.size());
        const std::string line = c.text.substr(start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const double w = fonts.width(c.font, line);
        const double left = c.halign == HAlign::Center  ? c.x - w / 2
                            : c.halign == HAlign::Right ? c.x - w
                                                        : c.x;
        Placement at;
        // Centring can leave half a pixel: a 25 wide line centred on 100 starts at 87.5 and is
        // moved to 88.
        at.x = std::floor(left + 0.5);
        at.y = c.y + row * skip;
        at.tint = colour;
        at.alpha = c.alpha;
        canvas.blit(fonts.render(c.font, line), at);
    }
}

void draw_command(const DrawCommand& c, Art& art, Canvas& canvas) {
    switch (c.op) {
        case DrawOp::Sprite: {
            const Picture* pic = art.sprite(c.asset);
            const SpriteInfo* info = art.catalog().sprites.get(c.asset);
            // A sprite needs both its picture and its catalog entry, which holds the origin;
            // without either one nothing is drawn.
            if (!pic || !info) return;
            Placement at;
            at.x = c.x;
            at.y = c.y;
            at.xorigin = info->xorigin;
            at.yorigin = info->yorigin;
            at.xscale = c.xscale;
            at.yscale = c.yscale;
            at.angle = c.angle;
            at.tint = game_colour(c.colour);
            at.alpha = c.alpha;
            canvas.blit(pic->strip, pic->frame(wrap_frame(c.frame, pic->frames)), at);
            return;
        }
        case DrawOp::Background:
            if (const Image* img = art.background(c.asset))
                canvas.tile(*img, c.x, c.y, c.tiled, c.tiled, c.alpha);
            return;
        case DrawOp::Rect: {
            const Span s = inclusive(c);
            const Rgba col = game_colour(c.colour, c.alpha);
            if (c.outline)
                canvas.outline_rect(s.x1, s.y1, s.x2, s.y2, col);
            else
                canvas.fill_rect(s.x1, s.y1, s.x2, s.y2, col);
            return;
        }
        case DrawOp::Gradient: {
            const Span s = inclusive(c);  // `colour` is the upper edge's, whatever the order
            canvas.gradient(s.x1, s.y1, s.x2, s.y2, game_colour(c.colour, c.alpha),
                            game_colour(c.colour2, c.alpha));
            return;
        }
        case DrawOp::Text:
            draw_text(c, art, canvas);
            return;
        case DrawOp::HealthBar: {
            const Span s = inclusive(c);
            canvas.fill_rect(s.x1, s.y1, s.x2, s.y2, game_colour(c.colour2, c.alpha));
            // The value is a percentage. A bar from x 0 to 99 spans 100 pixels, so 25 fills the
            // left 25 over the full-width back colour; values outside 0 to 100 are clamped.
            const double filled = std::clamp(c.value, 0.0, 100.0) / 100.0;
            if (filled > 0)
                canvas.fill_rect(s.x1, s.y1, s.x1 + (s.x2 - s.x1) * filled, s.y2,
                                 game_colour(c.colour, c.alpha));
            return;
        }
        case DrawOp::Line:
            // The end points go in as they are, without the extra pixel that rectangles get.
            canvas.line(c.x, c.y, c.x2, c.y2, game_colour(c.colour, c.alpha));
            return;
    }
}

// A layer seen through view v: its offset moves by the part of the view's
// motion it does not follow, so a layer with parallax p drifts across the
// screen at p times the room's speed.
void draw_layers(const World& world, const View& v, Art& art, Canvas& canvas, bool foreground) {
    for (const Layer& l : world.layers()) {
        if (!l.visible || l.foreground != foreground) continue;
        // With parallax 0.25 and the view at x 100 the layer shifts by 75 in the room, so it has
        // moved 25 to the left on screen.
        if (const Image* img = art.background(l.background))
            canvas.tile(*img, l.x + v.x * (1 - l.parallax), l.y + v.y * (1 - l.vparallax), l.tile_h,
                        l.tile_v, l.alpha);
    }
}

void draw_effects(const World& world, Canvas& canvas, bool above) {
    for (const Effect& e : world.effects())
        if (e.above == above) draw_effect(e, canvas);
}

// --- particle effects ----------------------------------------------------------

// A particle's own random numbers in [0, 1).
struct Dice {
    Random rng;
    explicit Dice(std::uint64_t seed) : rng(seed) {}
    double operator()() { return rng.random(1); }
};

// The angle is in radians. Sine is subtracted because y grows downwards, so kPi / 2 points up.
Point at_angle(double cx, double cy, double a, double r) {
    return {cx + std::cos(a) * r, cy - std::sin(a) * r};
}

// Ten points, 36 degrees apart, alternate between the full radius and 0.42 of it; with turn 0 the
// first tip points up.
void star_shape(Canvas& canvas, double cx, double cy, double r, double turn, Rgba c) {
    std::vector<Point> pts;
    for (int i = 0; i < 10; ++i)
        pts.push_back(at_angle(cx, cy, turn + kPi / 2 + i * kPi / 5, i % 2 ? r * 0.42 : r));
    canvas.fill_polygon(pts, c);
}

}  // namespace

void draw_effect(const Effect& e, Canvas& canvas) {
    // The share of its life the effect has used up, 0 to 1. A life of zero or less counts as over,
    // which makes fade 0.
    const double t = e.life > 0 ? std::clamp(static_cast<double>(e.age) / e.life, 0.0, 1.0) : 1.0;
    const double size = e.size == EffectSize::Small    ? 1.0
                        : e.size == EffectSize::Medium ? 2.0
                                                       : 3.5;
    const double R = 10 * size;
    const bool white = e.colour == kWhite;
    const Rgba col = game_colour(e.colour);
    const Rgba hot{255, 250, 210, 255};
    // Reseeded on every call, so a particle gets the same numbers in each frame and view and moves
    // smoothly. The order and number of draws must not depend on age, or particles would jump
    // between frames.
    Dice dice(e.seed);
    const double fade = 1 - t;
    switch (e.kind) {
        case EffectKind::Explosion: {
            const Rgba fire = white ? Rgba{255, 120, 20, 255} : col;
            const Rgba core{255, 235, 130, 255};
            // Smoke comes first so that the fire, the core and the debris cover it.
            if (t > 0.3)
                canvas.fill_circle(e.x, e.y - R * 0.5 * t, R * (0.6 + 0.8 * t),
                                   with_alpha(Rgba{80, 75, 70, 255}, 0.6 * (1 - t)), 0.7);
            canvas.fill_circle(
                e.x, e.y, R * (0.55 + 0.8 * std::sqrt(t)),
                with_alpha(mix(shade(fire, 0.8), Rgba{110, 20, 10, 255}, t), 0.6 * fade), 0.5);
            canvas.fill_circle(e.x, e.y, R * (0.45 + 0.6 * std::sqrt(t)),
                               with_alpha(mix(fire, Rgba{150, 40, 10, 255}, t), fade), 0.3);
            canvas.fill_circle(e.x, e.y, R * 0.6 * (1 - t * t), with_alpha(core, fade), 0.3);
            const int debris = static_cast<int>(8 * size);
            for (int i = 0; i < debris; ++i) {
                const double a = dice() * 2 * kPi, v = 0.6 + dice() * 0.8;
                // The square root makes debris fast at first and slower later: a quarter of the
                // way through life it has gone half its distance.
                const auto [x, y] = at_angle(e.x, e.y, a, R * 1.9 * v * std::sqrt(t));
                canvas.fill_circle(x, y, std::max(0.8, size * 1.6 * fade),
                                   with_alpha(mix(core, fire, t * 1.5), fade));
            }
            return;
        }
        case EffectKind::Firework: {
            const int sparks = static_cast<int>(14 * size);
            for (int i = 0; i < sparks; ++i) {
                // Sparks are evenly spaced around the circle, each shifted by up to half a gap.
                const double a = (i + dice() * 0.5) * 2 * kPi / sparks, v = 0.75 + dice() * 0.35;
                // Reach slows down towards the end (at t 0.5 it is already 0.75 of the full
                // distance), while the drop grows with t squared, as in a fall.
                const double reach = R * 2.2 * v * (1 - (1 - t) * (1 - t));
                const double drop = R * 0.9 * t * t;
                auto [x, y] = at_angle(e.x, e.y, a, reach);
                y += drop;
                const auto [tx, ty] = at_angle(e.x, e.y, a, reach * 0.7);
                // The draw stands first so that it happens for every spark at every age. From t
                // 0.6 on, about half the sparks go dark one frame in three, staggered by index.
                const bool twinkle = dice() < 0.5 || t < 0.6 || (e.age + i) % 3 != 0;
                if (!twinkle) continue;
                canvas.line(tx, ty + drop * 0.8, x, y, with_alpha(col, fade * 0.6),
                            std::max(1.0, size * 0.8));
                canvas.fill_circle(x, y, std::max(0.8, size * 0.9),
                                   with_alpha(mix(hot, col, t), fade));
            }
            if (t < 0.25) canvas.fill_circle(e.x, e.y, R * 0.5, with_alpha(hot, 1 - t * 4), 0.8);
            return;
        }
        case EffectKind::Smoke:
        case EffectKind::RisingSmoke: {
            const bool rising = e.kind == EffectKind::RisingSmoke;
            const Rgba grey =
                white ? Rgba{170, 170, 170, 255} : mix(Rgba{150, 150, 150, 255}, col, 0.5);
            // Gives 7, 10 or 14 puffs for the three sizes.
            const int puffs = static_cast<int>(4 + 3 * size);
            for (int i = 0; i < puffs; ++i) {
                const double a = dice() * 2 * kPi, d = dice() * R * 0.6, v = 0.6 + dice() * 0.8;
                double x = e.x + std::cos(a) * d * (1 + t), y = e.y + std::sin(a) * d * (1 + t);
                if (rising) {
                    y -= R * 2.5 * t * v;
                    // The sideways sway starts at zero and widens with age; the index puts each
                    // puff at a different phase.
                    x += std::sin(t * 4 + i) * R * 0.3 * t;
                }
                const double r = R * (0.35 + 0.55 * t) * (0.7 + dice() * 0.6);
                canvas.fill_circle(x, y, r,
                                   with_alpha(shade(grey, 0.8 + 0.3 * dice()), 0.75 * fade), 0.9);
            }
            return;
        }
        case EffectKind::Star: {
            const Rgba gold = white ? Rgba{255, 235, 90, 255} : col;
            const int stars = e.size == EffectSize::Small    ? 1
                              : e.size == EffectSize::Medium ? 3
                                                             : 5;
            for (int i = 0; i < stars; ++i) {
                // The first star stays in the centre and draws no number for its distance; the
                // others drift outwards.
                const double a = dice() * 2 * kPi,
                             d = i == 0 ? 0 : R * (0.5 + dice() * 0.7) * (0.5 + t);
                const auto [x, y] = at_angle(e.x, e.y, a, d);
                // Swings between 0.5 and 1. It follows the age in frames, not t, so a longer life
                // does not slow the twinkling.
                const double pulse = 0.75 + 0.25 * std::sin(e.age * 0.9 + i * 2.0);
                const double r = (i == 0 ? R * 0.7 : R * 0.4) * pulse * (1 - 0.5 * t);
                canvas.fill_circle(x, y, r * 1.2, with_alpha(gold, 0.3 * fade), 1);
                star_shape(canvas, x, y, r, t * kPi + dice(), with_alpha(gold, fade));
                canvas.fill_circle(x, y, r * 0.25, with_alpha(hot, fade));
            }
            return;
        }
        case EffectKind::Spark: {
            const Rgba bright = white ? Rgba{255, 240, 150, 255} : col;
            const int streaks = static_cast<int>(5 * size);
            for (int i = 0; i < streaks; ++i) {
                const double a = dice() * 2 * kPi, v = 0.6 + dice() * 0.8;
                const double reach = R * 1.6 * v * std::sqrt(t) + 2;
                const auto [x, y] = at_angle(e.x, e.y, a, reach);
                // The tail trails the head by a length that shrinks to 2 as the spark fades. It is
                // held at the centre while the head is still closer than that, so no streak sticks
                // out on the far side.
                const auto [bx, by] =
                    at_angle(e.x, e.y, a, std::max(0.0, reach - R * 0.6 * v * fade - 2));
                canvas.line(bx, by, x, y, with_alpha(bright, fade), std::max(1.0, size * 0.7));
                canvas.fill_circle(x, y, std::max(0.7, size * 0.6), with_alpha(hot, fade));
            }
            return;
        }
    }
}

void render_frame(const World& world, Art& art, Canvas& canvas) {
    canvas.reset_clip();
    canvas.reset_transform();
    // Clip and transform are reset first so that the clear also reaches the parts of the canvas
    // outside every port.
    canvas.clear(game_colour(world.room().colour));
    std::vector<const View*> shown;
    for (const View& v : world.views())
        if (v.visible) shown.push_back(&v);
    const View whole;  // the room's top-left 640 x 480 onto the whole screen
    if (shown.empty()) shown.push_back(&whole);
    for (const View* v : shown) {
        // The whole scene is drawn again for each view, so where ports overlap the later view lies
        // on top.
        look_through(canvas, v->x, v->y, v->w, v->h, v->port_x, v->port_y, v->port_w, v->port_h);
        draw_layers(world, *v, art, canvas, false);
        draw_effects(world, canvas, false);
        for (const DrawCommand& c : world.draw_list().commands) draw_command(c, art, canvas);
        draw_effects(world, canvas, true);
        draw_layers(world, *v, art, canvas, true);
    }
    // Leaves the canvas without the last view's clip and scale for whatever is drawn next.
    canvas.reset_clip();
    canvas.reset_transform();
}

// Nothing is cleared here: the commands are painted in list order over what the canvas already
// holds, in canvas coordinates that no view shifts or scales.
void render_overlay(const std::vector<DrawCommand>& commands, Art& art, Canvas& canvas) {
    canvas.reset_clip();
    canvas.reset_transform();
    for (const DrawCommand& c : commands) draw_command(c, art, canvas);
}

}  // namespace eng
