/*
 * Builds mask shapes from scaled and turned image boxes, and tests them against each other or a
 * point. make_mask stores a bounding box with every shape, and corners too when an angle is given.
 * Both tests reject on that box first and go on to the corners only when `turned` is set.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core.h"

namespace eng {

namespace {

std::array<Point, 4> corners_of(const Shape& s) {
    if (s.turned) return s.corners;
    return {Point{s.left, s.top}, Point{s.right, s.top}, Point{s.right, s.bottom},
            Point{s.left, s.bottom}};
}

// Separating-axis test on the edges of `a`; true when some axis separates.
bool separated_on_axes_of(const std::array<Point, 4>& a, const std::array<Point, 4>& b) {
    // Opposite edges of a rectangle are parallel, so two neighbouring edges give every axis. The
    // normals keep the edge's length, which scales both projections alike.
    for (int i = 0; i < 2; ++i) {
        const double ax = a[static_cast<size_t>(i + 1)].x - a[static_cast<size_t>(i)].x;
        const double ay = a[static_cast<size_t>(i + 1)].y - a[static_cast<size_t>(i)].y;
        const double nx = -ay, ny = ax;
        double amin = 1e300, amax = -1e300, bmin = 1e300, bmax = -1e300;
        for (const auto& p : a) {
            const double d = p.x * nx + p.y * ny;
            amin = std::min(amin, d);
            amax = std::max(amax, d);
        }
        for (const auto& p : b) {
            const double d = p.x * nx + p.y * ny;
            bmin = std::min(bmin, d);
            bmax = std::max(bmax, d);
        }
        // The tolerance grows with the projections, so rounding does not turn mere contact into
        // overlap: with amax = bmin = 1, the shapes count as separated.
        const double tol = 1e-9 * (std::fabs(amax) + std::fabs(bmax) + 1.0);
        if (amax <= bmin + tol || bmax <= amin + tol) return true;
    }
    return false;
}

}  // namespace

bool overlap(const Shape& a, const Shape& b) {
    if (a.empty() || b.empty()) return false;
    if (!(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom))
        return false;
    if (!a.turned && !b.turned) return true;
    const auto ca = corners_of(a), cb = corners_of(b);
    // Both calls are needed, since the separating axis may belong to either shape.
    return !separated_on_axes_of(ca, cb) && !separated_on_axes_of(cb, ca);
}

bool contains(const Shape& s, double px, double py) {
    if (s.empty()) return false;
    if (!(s.left <= px && px < s.right && s.top <= py && py < s.bottom)) return false;
    if (!s.turned) return true;
    // Inside the turned rectangle: on the inner side of its four edges.
    const auto& c = s.corners;
    // Takes the first nonzero cross product's sign, so either winding works; a mirrored scale
    // reverses the corner order. Points on an edge count as inside.
    double sign = 0;
    for (size_t i = 0; i < 4; ++i) {
        const Point& p = c[i];
        const Point& q = c[(i + 1) % 4];
        const double cross = (q.x - p.x) * (py - p.y) - (q.y - p.y) * (px - p.x);
        if (cross == 0.0) continue;
        if (sign == 0)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    return true;
}

Shape make_mask(double x, double y, double xorigin, double yorigin, double bl, double bt, double br,
                double bb, double xscale, double yscale, double angle) {
    const double l = (bl - xorigin) * xscale, r = (br - xorigin) * xscale;
    const double t = (bt - yorigin) * yscale, b = (bb - yorigin) * yscale;
    const double a = angle == 0.0 ? 0.0 : normalise_dir(angle);
    // A negative scale swaps the sides: bl 0, br 10, xorigin 2 and xscale -1 give l = 2, r = -8,
    // hence min and max.
    if (a == 0.0) {
        return Shape::box(x + std::min(l, r), y + std::min(t, b), x + std::max(l, r),
                          y + std::max(t, b));
    }
    // Counter-clockwise on screen, where y grows downward.
    const double c = dcos(a), s = dsin(a);
    auto turn = [&](double px, double py) {
        return Point{x + px * c + py * s, y - px * s + py * c};
    };
    Shape sh;
    sh.turned = true;
    sh.corners = {turn(l, t), turn(r, t), turn(r, b), turn(l, b)};
    // Start from a real corner; the default zeros would stretch the box to the room's origin.
    sh.left = sh.right = sh.corners[0].x;
    sh.top = sh.bottom = sh.corners[0].y;
    for (const auto& p : sh.corners) {
        sh.left = std::min(sh.left, p.x);
        sh.right = std::max(sh.right, p.x);
        sh.top = std::min(sh.top, p.y);
        sh.bottom = std::max(sh.bottom, p.y);
    }
    // A quarter turn is still an axis-aligned box.
    if (a == 90.0 || a == 180.0 || a == 270.0) sh.turned = false;
    return sh;
}

}  // namespace eng
