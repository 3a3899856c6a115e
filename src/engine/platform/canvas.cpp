#include "engine/platform/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core.h"

namespace eng {

namespace {

std::uint8_t byte(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// The first pixel whose centre lies at or after canvas coordinate v, kept
// within [lo, hi].
int first_px(double v, int lo, int hi) {
    if (!(v > lo)) return lo;  // also catches NaN
    if (v > hi) return hi;
    return std::clamp(static_cast<int>(std::ceil(v - 0.5)), lo, hi);
}

// The floor of v as an int, safe for any double the transforms produce.
int floor_px(double v) {
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(std::floor(v));
}

// An alpha in [0, 1] as a factor 0..256 for integer blending.
int alpha256(double a) {
    if (!(a > 0)) return 0;
    if (a >= 1) return 256;
    return static_cast<int>(a * 256.0 + 0.5);
}

Rgba scaled_alpha(Rgba c, double cover) {
    c.a = byte(c.a * std::clamp(cover, 0.0, 1.0));
    return c;
}

}  // namespace

Rgba game_colour(int colour, double alpha) {
    const auto v = static_cast<std::uint32_t>(colour);
    return Rgba{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
                static_cast<std::uint8_t>((v >> 16) & 0xFF),
                byte(std::clamp(alpha, 0.0, 1.0) * 255)};
}

Rgba with_alpha(Rgba c, double alpha) {
    return scaled_alpha(c, alpha);
}

Rgba shade(Rgba c, double factor) {
    if (factor <= 1) return Rgba{byte(c.r * factor), byte(c.g * factor), byte(c.b * factor), c.a};
    const double t = std::min(factor - 1, 1.0);  // toward white
    return Rgba{byte(c.r + (255 - c.r) * t), byte(c.g + (255 - c.g) * t),
                byte(c.b + (255 - c.b) * t), c.a};
}

Rgba mix(Rgba a, Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return Rgba{byte(a.r + (b.r - a.r) * t), byte(a.g + (b.g - a.g) * t),
                byte(a.b + (b.b - a.b) * t), byte(a.a + (b.a - a.a) * t)};
}

Image::Image(int width, int height, Rgba fill)
    : w(std::max(width, 0)),
      h(std::max(height, 0)),
      px(static_cast<size_t>(w) * static_cast<size_t>(h), fill) {}

Canvas::Canvas(int width, int height, Rgba fill) : img_(width, height, fill) {
    reset_clip();
}

Canvas::Canvas(Image image) : img_(std::move(image)) {
    reset_clip();
}

void Canvas::clear(Rgba c) {
    std::fill(img_.px.begin(), img_.px.end(), c);
}

void Canvas::set_clip(PixelRect r) {
    clip_.x0 = std::clamp(r.x0, 0, img_.w);
    clip_.y0 = std::clamp(r.y0, 0, img_.h);
    clip_.x1 = std::clamp(r.x1, clip_.x0, img_.w);
    clip_.y1 = std::clamp(r.y1, clip_.y0, img_.h);
}

void Canvas::blend_pixel(int x, int y, Rgba c) {
    if (x < clip_.x0 || y < clip_.y0 || x >= clip_.x1 || y >= clip_.y1) return;
    blend_over(img_.at(x, y), c);
}

void Canvas::fill_rect(double x1, double y1, double x2, double y2, Rgba c) {
    double X1 = cx(x1), X2 = cx(x2), Y1 = cy(y1), Y2 = cy(y2);
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) std::swap(Y1, Y2);
    const int i0 = first_px(X1, clip_.x0, clip_.x1), i1 = first_px(X2, clip_.x0, clip_.x1);
    const int j0 = first_px(Y1, clip_.y0, clip_.y1), j1 = first_px(Y2, clip_.y0, clip_.y1);
    if (c.a == 0) return;
    for (int j = j0; j < j1; ++j) {
        Rgba* r = row(j);
        for (int i = i0; i < i1; ++i) blend_over(r[i], c);
    }
}

void Canvas::outline_rect(double x1, double y1, double x2, double y2, Rgba c, double thickness) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const double tx = std::min(thickness / tf_.sx, (x2 - x1) / 2);
    const double ty = std::min(thickness / tf_.sy, (y2 - y1) / 2);
    fill_rect(x1, y1, x2, y1 + ty, c);
    fill_rect(x1, y2 - ty, x2, y2, c);
    fill_rect(x1, y1 + ty, x1 + tx, y2 - ty, c);
    fill_rect(x2 - tx, y1 + ty, x2, y2 - ty, c);
}

void Canvas::gradient(double x1, double y1, double x2, double y2, Rgba top, Rgba bottom) {
    double X1 = cx(x1), X2 = cx(x2), Y1 = cy(y1), Y2 = cy(y2);
    if (X2 < X1) std::swap(X1, X2);
    if (Y2 < Y1) {
        std::swap(Y1, Y2);
        std::swap(top, bottom);
    }
    const int i0 = first_px(X1, clip_.x0, clip_.x1), i1 = first_px(X2, clip_.x0, clip_.x1);
    const int j0 = first_px(Y1, clip_.y0, clip_.y1), j1 = first_px(Y2, clip_.y0, clip_.y1);
    // The first and last rows of the whole rectangle, clip or not.
    const int first = first_px(Y1, -1000000000, 1000000000);
    const int last = first_px(Y2, -1000000000, 1000000000) - 1;
    const double span = std::max(1, last - first);
    for (int j = j0; j < j1; ++j) {
        const Rgba c = mix(top, bottom, (j - first) / span);
        Rgba* r = row(j);
        for (int i = i0; i < i1; ++i) blend_over(r[i], c);
    }
}

void Canvas::line(double x1, double y1, double x2, double y2, Rgba c, double width) {
    const double X1 = cx(x1), Y1 = cy(y1), X2 = cx(x2), Y2 = cy(y2);
    if (width <= 1) {
        const double dx = X2 - X1, dy = Y2 - Y1;
        const double len = std::max(std::fabs(dx), std::fabs(dy));
        if (!(len < 1e6)) return;
        const int n = static_cast<int>(std::ceil(len));
        int px = 1 << 30, py = 1 << 30;
        for (int k = 0; k <= n; ++k) {
            const double t = n == 0 ? 0 : static_cast<double>(k) / n;
            const int x = floor_px(X1 + dx * t), y = floor_px(Y1 + dy * t);
            if (x == px && y == py) continue;
            blend_pixel(x, y, c);
            px = x;
            py = y;
        }
        return;
    }
    const double r = width / 2;
    const int i0 = first_px(std::min(X1, X2) - r - 1, clip_.x0, clip_.x1);
    const int i1 = first_px(std::max(X1, X2) + r + 1, clip_.x0, clip_.x1);
    const int j0 = first_px(std::min(Y1, Y2) - r - 1, clip_.y0, clip_.y1);
    const int j1 = first_px(std::max(Y1, Y2) + r + 1, clip_.y0, clip_.y1);
    const double dx = X2 - X1, dy = Y2 - Y1, len2 = dx * dx + dy * dy;
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            const double px = i + 0.5 - X1, py = j + 0.5 - Y1;
            const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - t * dx, py - t * dy);
            const double cover = r - d + 0.5;
            if (cover > 0) blend_over(row(j)[i], scaled_alpha(c, cover));
        }
    }
}

void Canvas::fill_ellipse(double ecx, double ecy, double rx, double ry, Rgba c, double soft) {
    const double X = cx(ecx), Y = cy(ecy);
    const double RX = std::fabs(rx * tf_.sx), RY = std::fabs(ry * tf_.sy);
    if (!(RX > 0) || !(RY > 0) || c.a == 0) return;
    const int i0 = first_px(X - RX - 1, clip_.x0, clip_.x1);
    const int i1 = first_px(X + RX + 1, clip_.x0, clip_.x1);
    const int j0 = first_px(Y - RY - 1, clip_.y0, clip_.y1);
    const int j1 = first_px(Y + RY + 1, clip_.y0, clip_.y1);
    const double rmin = std::min(RX, RY);
    soft = std::clamp(soft, 0.0, 1.0);
    for (int j = j0; j < j1; ++j) {
        const double ny = (j + 0.5 - Y) / RY;
        Rgba* r = row(j);
        for (int i = i0; i < i1; ++i) {
            const double nx = (i + 0.5 - X) / RX;
            const double d = std::sqrt(nx * nx + ny * ny);
            double cover = (1 - d) * rmin + 0.5;
            if (cover <= 0) continue;
            if (soft > 0 && d > 1 - soft) cover = std::min(cover, (1 - d) / soft);
            blend_over(r[i], scaled_alpha(c, cover));
        }
    }
}

void Canvas::fill_polygon(const std::vector<Point>& points, Rgba c) {
    if (points.size() < 3 || c.a == 0) return;
    std::vector<Point> p;
    p.reserve(points.size());
    double top = 1e300, bottom = -1e300;
    for (const auto& [x, y] : points) {
        p.push_back({cx(x), cy(y)});
        top = std::min(top, p.back().y);
        bottom = std::max(bottom, p.back().y);
    }
    const int j0 = first_px(top, clip_.y0, clip_.y1), j1 = first_px(bottom, clip_.y0, clip_.y1);
    std::vector<double> xs;
    for (int j = j0; j < j1; ++j) {
        const double yc = j + 0.5;
        xs.clear();
        for (size_t k = 0; k < p.size(); ++k) {
            const Point& a = p[k];
            const Point& b = p[(k + 1) % p.size()];
            if ((a.y <= yc && yc < b.y) || (b.y <= yc && yc < a.y))
                xs.push_back(a.x + (yc - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        std::sort(xs.begin(), xs.end());
        Rgba* r = row(j);
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            const int i0 = first_px(xs[k], clip_.x0, clip_.x1);
            const int i1 = first_px(xs[k + 1], clip_.x0, clip_.x1);
            for (int i = i0; i < i1; ++i) blend_over(r[i], c);
        }
    }
}

void Canvas::blit(const Image& src, PixelRect from, const Placement& at) {
    from.x0 = std::clamp(from.x0, 0, src.w);
    from.x1 = std::clamp(from.x1, from.x0, src.w);
    from.y0 = std::clamp(from.y0, 0, src.h);
    from.y1 = std::clamp(from.y1, from.y0, src.h);
    const int fw = from.x1 - from.x0, fh = from.y1 - from.y0;
    const int ka = alpha256(at.alpha * at.tint.a / 255.0);
    if (fw == 0 || fh == 0 || ka == 0 || !(std::fabs(at.xscale) > 1e-9) ||
        !(std::fabs(at.yscale) > 1e-9))
        return;
    const double c = dcos(at.angle), s = dsin(at.angle);
    // Canvas position of a source point u (frame pixels).
    auto forward = [&](double ux, double uy) {
        const double vx = (ux - at.xorigin) * at.xscale, vy = (uy - at.yorigin) * at.yscale;
        return Point{cx(at.x + vx * c + vy * s), cy(at.y - vx * s + vy * c)};
    };
    const double dfw = fw, dfh = fh;
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const auto& [ux, uy] : {Point{0, 0}, Point{dfw, 0}, Point{0, dfh}, Point{dfw, dfh}}) {
        const auto [X, Y] = forward(ux, uy);
        left = std::min(left, X);
        right = std::max(right, X);
        top = std::min(top, Y);
        bottom = std::max(bottom, Y);
    }
    const int i0 = first_px(left, clip_.x0, clip_.x1), i1 = first_px(right, clip_.x0, clip_.x1);
    const int j0 = first_px(top, clip_.y0, clip_.y1), j1 = first_px(bottom, clip_.y0, clip_.y1);
    if (i0 >= i1 || j0 >= j1) return;
    const bool white = at.tint.r == 255 && at.tint.g == 255 && at.tint.b == 255;
    auto put = [&](Rgba& d, Rgba p) {
        if (p.a == 0) return;
        if (!white) {
            p.r = static_cast<std::uint8_t>(p.r * at.tint.r / 255);
            p.g = static_cast<std::uint8_t>(p.g * at.tint.g / 255);
            p.b = static_cast<std::uint8_t>(p.b * at.tint.b / 255);
        }
        if (ka < 256) p.a = static_cast<std::uint8_t>(p.a * ka / 256);
        blend_over(d, p);
    };
    // Source point of a canvas pixel centre: the inverse of `forward`.
    auto source = [&](double X, double Y) {
        const double vx = (X - tf_.ox) / tf_.sx - at.x, vy = (Y - tf_.oy) / tf_.sy - at.y;
        return Point{(vx * c - vy * s) / at.xscale + at.xorigin,
                     (vx * s + vy * c) / at.yscale + at.yorigin};
    };
    if (s == 0) {
        // Unturned: each column and each row maps to one source column and row.
        std::vector<int> col(static_cast<size_t>(i1 - i0));
        for (int i = i0; i < i1; ++i)
            col[static_cast<size_t>(i - i0)] = floor_px(source(i + 0.5, 0).x);
        for (int j = j0; j < j1; ++j) {
            const int v = floor_px(source(0, j + 0.5).y);
            if (v < 0 || v >= fh) continue;
            const Rgba* srow =
                &src.px[static_cast<size_t>(from.y0 + v) * static_cast<size_t>(src.w)];
            Rgba* d = row(j);
            for (int i = i0; i < i1; ++i) {
                const int u = col[static_cast<size_t>(i - i0)];
                if (u >= 0 && u < fw) put(d[i], srow[from.x0 + u]);
            }
        }
        return;
    }
    for (int j = j0; j < j1; ++j) {
        Rgba* d = row(j);
        for (int i = i0; i < i1; ++i) {
            const auto [ux, uy] = source(i + 0.5, j + 0.5);
            const int u = floor_px(ux), v = floor_px(uy);
            if (u >= 0 && u < fw && v >= 0 && v < fh) put(d[i], src.at(from.x0 + u, from.y0 + v));
        }
    }
}

void Canvas::tile(const Image& src, double x, double y, bool tile_h, bool tile_v, double alpha) {
    const int ka = alpha256(alpha);
    if (src.w == 0 || src.h == 0 || ka == 0 || clip_.empty()) return;
    auto wrap = [](int v, int n) {
        const int m = v % n;
        return m < 0 ? m + n : m;
    };
    std::vector<int> col(static_cast<size_t>(clip_.x1 - clip_.x0));
    for (int i = clip_.x0; i < clip_.x1; ++i) {
        int u = floor_px((i + 0.5 - tf_.ox) / tf_.sx - x);
        if (tile_h)
            u = wrap(u, src.w);
        else if (u >= src.w)
            u = -1;
        col[static_cast<size_t>(i - clip_.x0)] = u;
    }
    for (int j = clip_.y0; j < clip_.y1; ++j) {
        int v = floor_px((j + 0.5 - tf_.oy) / tf_.sy - y);
        if (tile_v)
            v = wrap(v, src.h);
        else if (v < 0 || v >= src.h)
            continue;
        const Rgba* srow = &src.px[static_cast<size_t>(v) * static_cast<size_t>(src.w)];
        Rgba* d = row(j);
        for (int i = clip_.x0; i < clip_.x1; ++i) {
            const int u = col[static_cast<size_t>(i - clip_.x0)];
            if (u < 0) continue;
            Rgba p = srow[u];
            if (ka < 256) p.a = static_cast<std::uint8_t>(p.a * ka / 256);
            blend_over(d[i], p);
        }
    }
}

}  // namespace eng
