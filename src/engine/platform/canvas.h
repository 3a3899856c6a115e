// The software canvas every frame is drawn into, headless or in a window, and
// the pictures it draws from. Pixels are RGBA bytes row by row (SDL's RGBA32
// layout), not premultiplied. Drawing goes through a transform (room
// coordinates to canvas pixels) and is clipped to a rectangle of the canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/geometry.h"

namespace eng {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// A game colour (24 bits, red in the low byte: 255 is red, 16711680 blue)
// with an alpha in [0, 1]. The only place the game's byte order is undone.
Rgba game_colour(int colour, double alpha = 1);

// c with its alpha multiplied by `alpha`.
Rgba with_alpha(Rgba c, double alpha);
// Lighter (factor > 1) or darker (factor < 1), alpha kept.
Rgba shade(Rgba c, double factor);
// a .. b as t goes 0 .. 1.
Rgba mix(Rgba a, Rgba b, double t);

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int width, int height, Rgba fill = {});
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba& at(int x, int y) {
        return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(x)];
    }
    const Rgba& at(int x, int y) const {
        return px[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                  static_cast<std::size_t>(x)];
    }
};

// A half-open rectangle of pixels: [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// canvas = offset + user * scale, per axis (scales are positive).
struct Transform {
    double ox = 0, oy = 0, sx = 1, sy = 1;
};

// How a picture is placed: (x, y) is where its origin lands; scale below 0
// mirrors; angle turns counter-clockwise in degrees with y growing downward.
struct Placement {
    double x = 0, y = 0;
    double xorigin = 0, yorigin = 0;
    double xscale = 1, yscale = 1;
    double angle = 0;
    Rgba tint{255, 255, 255, 255};  // multiplies the picture's colour
    double alpha = 1;
};

class Canvas {
   public:
    explicit Canvas(int width = 640, int height = 480, Rgba fill = {});
    explicit Canvas(Image image);

    int width() const { return img_.w; }
    int height() const { return img_.h; }
    const Image& image() const { return img_; }
    // The pixels to change by hand (the canvas then no longer counts on
    // their being opaque).
    Image& image() {
        opaque_ = false;
        return img_;
    }
    Image take() {
        opaque_ = false;
        return std::move(img_);
    }
    Rgba at(int x, int y) const { return img_.contains(x, y) ? img_.at(x, y) : Rgba{}; }

    // Fills the whole canvas, whatever the clip.
    void clear(Rgba c);

    // Drawing outside this rectangle of the canvas leaves pixels as they are.
    void set_clip(PixelRect r);
    void reset_clip() { clip_ = {0, 0, img_.w, img_.h}; }
    PixelRect clip() const { return clip_; }
    void set_transform(const Transform& t) { tf_ = t; }
    void reset_transform() { tf_ = Transform{}; }
    const Transform& transform() const { return tf_; }

    // The shapes below cover the pixels whose centres lie inside them, in user
    // coordinates: a rectangle from (x1, y1) to (x2, y2) spans [x1, x2) x [y1, y2).
    void fill_rect(double x1, double y1, double x2, double y2, Rgba c);
    // A frame `thickness` pixels wide just inside the rectangle.
    void outline_rect(double x1, double y1, double x2, double y2, Rgba c, double thickness = 1);
    // Colour goes from `top` on the first row to `bottom` on the last.
    void gradient(double x1, double y1, double x2, double y2, Rgba top, Rgba bottom);
    // A line `width` canvas pixels thick with round ends; 1 or less draws a
    // one-pixel line that includes both end points.
    void line(double x1, double y1, double x2, double y2, Rgba c, double width = 1);
    // Edges are smoothed over a pixel; `soft` in [0, 1] fades the outer part
    // of the radius as well (0 is a hard disc, 1 fades from the centre).
    void fill_ellipse(double cx, double cy, double rx, double ry, Rgba c, double soft = 0);
    void fill_circle(double cx, double cy, double r, Rgba c, double soft = 0) {
        fill_ellipse(cx, cy, r, r, c, soft);
    }
    void fill_polygon(const std::vector<Point>& points, Rgba c);

    // Draws the part `from` of `src` (a frame of a strip) as placed.
    void blit(const Image& src, PixelRect from, const Placement& at);
    void blit(const Image& src, const Placement& at) { blit(src, {0, 0, src.w, src.h}, at); }
    // Repeats `src` with one copy's top-left corner at (x, y), across the
    // clip in the directions asked for; untiled it is one copy.
    void tile(const Image& src, double x, double y, bool tile_h, bool tile_v, double alpha);

    // Puts one pixel in canvas coordinates (no transform), blended, clipped.
    void blend_pixel(int x, int y, Rgba c);

   private:
    double cx(double x) const { return tf_.ox + x * tf_.sx; }
    double cy(double y) const { return tf_.oy + y * tf_.sy; }
    Rgba* row(int y) {
        return &img_.px[static_cast<std::size_t>(y) * static_cast<std::size_t>(img_.w)];
    }
    // Draws n pixels of `s` over n pixels of `d`, their colour times
    // `tint`'s and their alpha scaled by ka / 256 (1 to 256).
    void span(Rgba* d, const Rgba* s, int n, int ka, Rgba tint) const;
    // Blends c over n pixels from d on.
    void fill_span(Rgba* d, int n, Rgba c);
    // Columns [x0, x1) of the canvas that all have a source pixel; straight
    // when those pixels lie side by side in the source row.
    struct Segment {
        int x0, x1;
        bool straight;
    };
    // The segments of a row whose columns from `first` on take the source
    // columns `col` (-1 for none).
    static std::vector<Segment> segments(const std::vector<int>& col, int first);
    // Draws one source row through `col` into the canvas row d.
    void draw_row(Rgba* d, const Rgba* srow, const std::vector<int>& col, int first,
                  const std::vector<Segment>& runs, int ka, Rgba tint,
                  std::vector<Rgba>& gathered) const;

    Image img_;
    PixelRect clip_;
    Transform tf_;
    // Every pixel is opaque (the canvas was cleared to an opaque colour and
    // only blended over since), which lets spans be blended without the
    // per-pixel case of a see-through destination.
    bool opaque_ = false;
    std::vector<Rgba> solid_;  // one colour repeated, for fill_span
};

// Blends `s` over `d` with `s`'s own alpha.
inline void blend_over(Rgba& d, Rgba s) {
    const int a = s.a;
    if (a == 0) return;
    if (a == 255) {
        d = s;
        return;
    }
    if (d.a == 255) {
        const int k = 255 - a;
        d.r = static_cast<std::uint8_t>((s.r * a + d.r * k + 127) / 255);
        d.g = static_cast<std::uint8_t>((s.g * a + d.g * k + 127) / 255);
        d.b = static_cast<std::uint8_t>((s.b * a + d.b * k + 127) / 255);
        return;
    }
    const int da = d.a * (255 - a) / 255;
    const int oa = a + da;
    if (oa == 0) return;
    d.r = static_cast<std::uint8_t>((s.r * a + d.r * da + oa / 2) / oa);
    d.g = static_cast<std::uint8_t>((s.g * a + d.g * da + oa / 2) / oa);
    d.b = static_cast<std::uint8_t>((s.b * a + d.b * da + oa / 2) / oa);
    d.a = static_cast<std::uint8_t>(oa);
}

}  // namespace eng
