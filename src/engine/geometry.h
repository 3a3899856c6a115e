// Masks as shapes: half-open axis-aligned boxes, or turned rectangles tested
// as turned rectangles.
#pragma once

#include <array>

namespace eng {

struct Point {
    double x = 0, y = 0;
};

struct Shape {
    // The axis-aligned bounding box, half-open: [left, right) x [top, bottom).
    double left = 0, top = 0, right = 0, bottom = 0;
    // A turned rectangle's corners, in order around it; read only when
    // `turned`.
    bool turned = false;
    std::array<Point, 4> corners{};

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool empty() const { return !(right > left) || !(bottom > top); }

    static Shape box(double l, double t, double r, double b) {
        Shape s;
        s.left = l;
        s.top = t;
        s.right = r;
        s.bottom = b;
        return s;
    }
};

// Shapes overlap when they share area; shapes that only touch do not.
bool overlap(const Shape& a, const Shape& b);
// A point lies in a box when left <= px < right and top <= py < bottom.
bool contains(const Shape& s, double px, double py);

// The mask of an image box [bl, br) x [bt, bb) around an origin, placed at
// (x, y), scaled and turned counter-clockwise by angle degrees.
Shape make_mask(double x, double y, double xorigin, double yorigin, double bl, double bt, double br,
                double bb, double xscale, double yscale, double angle);

}  // namespace eng
