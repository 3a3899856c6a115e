// Basic vocabulary of the engine: ids, tolerances and angle helpers.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

namespace eng {

using TypeId = int;
using SpriteId = int;
using BackgroundId = int;
using SoundId = int;
using FontId = int;
using TimelineId = int;
using PathId = int;
using InstanceId = std::int64_t;

inline constexpr TypeId kNoType = -1;
inline constexpr SpriteId kNoSprite = -1;
inline constexpr SoundId kNoSound = -1;
inline constexpr InstanceId kNoInstance = -4;  // never a valid id

inline constexpr int kTimers = 12;
inline constexpr int kViews = 8;
inline constexpr int kLayers = 8;

inline constexpr double kEpsilon = 1e-5;
inline constexpr double kPi = 3.14159265358979323846;

// Equality between game numbers.
inline bool approx_eq(double a, double b) {
    return std::fabs(a - b) < kEpsilon;
}

// An instance's tint as it is drawn and saved: game code may write any
// double there, so it is held to the int range and one that is not finite
// is 0. The save loader takes exactly this range.
inline double held_tint(double blend) {
    if (!std::isfinite(blend)) return 0.0;
    return std::fmin(std::fmax(blend, -2147483648.0), 2147483647.0);
}

// Directions live in [0, 360).
inline double normalise_dir(double d) {
    // fmod gives a direction already in range back unchanged.
    double r = d >= 0.0 && d < 360.0 ? d : std::fmod(d, 360.0);
    if (r < 0) r += 360.0;
    if (r >= 360.0 || approx_eq(r, 360.0)) r = 0.0;
    if (r == 0.0) r = 0.0;  // turns -0.0 into 0.0
    return r;
}

// Cosine and sine of degrees, exact at multiples of 90 so that pure
// horizontal or vertical motion carries no rounding noise.
inline double dcos(double deg) {
    double d = normalise_dir(deg);
    if (d == 0.0) return 1.0;
    if (d == 90.0 || d == 270.0) return 0.0;
    if (d == 180.0) return -1.0;
    return std::cos(d * kPi / 180.0);
}
inline double dsin(double deg) {
    double d = normalise_dir(deg);
    if (d == 0.0 || d == 180.0) return 0.0;
    if (d == 90.0) return 1.0;
    if (d == 270.0) return -1.0;
    return std::sin(d * kPi / 180.0);
}

// Components of a vector of length len in direction dir (y grows downward).
inline double lengthdir_x(double len, double dir) {
    return len * dcos(dir);
}
inline double lengthdir_y(double len, double dir) {
    return -len * dsin(dir);
}

// Direction of the vector (dx, dy), exactly 0/90/180/270 for axis vectors.
inline double vector_dir(double dx, double dy) {
    if (dy == 0.0 && dx == 0.0) return 0.0;
    if (dy == 0.0) return dx > 0 ? 0.0 : 180.0;
    if (dx == 0.0) return dy < 0 ? 90.0 : 270.0;
    return normalise_dir(std::atan2(-dy, dx) * 180.0 / kPi);
}

inline double point_direction(double x1, double y1, double x2, double y2) {
    return vector_dir(x2 - x1, y2 - y1);
}
inline double point_distance(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

// A failure the caller reports to the player or the developer: a refused
// room file, save file or input script.
struct LoadError {
    std::string message;
};

}  // namespace eng
