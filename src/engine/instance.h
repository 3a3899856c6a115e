// One instance of an object type: the built-in fields of every instance, its
// timers, timeline, path and named values.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/core.h"
#include "engine/grid.h"
#include "engine/values.h"

namespace eng {

struct TimelineState {
    TimelineId index = -1;
    double position = 0;
    double speed = 1;
    bool running = false;
    bool loop = false;
    std::int64_t set_in_phase = -1;  // frame in which the timeline phase saw it set
};

enum class PathEnd { Stop = 0, Restart = 1, Continue = 2, Reverse = 3 };

struct PathState {
    PathId index = -1;
    double speed = 0;  // pixels per frame along the path; negative runs backwards
    PathEnd end_action = PathEnd::Stop;
    double distance = 0;  // distance travelled from the path's start
    double xoffset = 0;   // where the path's point (0, 0) stands in the room
    double yoffset = 0;
};

// The motion fields, kept in step through the setters below.
struct Motion {
    double hspeed = 0, vspeed = 0, speed = 0, direction = 0;

    void set_hv(double h, double v) {
        hspeed = h == 0.0 ? 0.0 : h;
        vspeed = v == 0.0 ? 0.0 : v;
        speed = std::hypot(hspeed, vspeed);
        if (speed != 0.0) direction = vector_dir(hspeed, vspeed);
    }
    void set_speed_dir(double s, double d) {
        speed = s;
        direction = normalise_dir(d);
        hspeed = lengthdir_x(s, direction);
        vspeed = lengthdir_y(s, direction);
        if (hspeed == 0.0) hspeed = 0.0;
        if (vspeed == 0.0) vspeed = 0.0;
    }
};

struct Instance {
    // The fields every phase reads come first and lie together, so that a
    // pass over a crowd touches few cache lines of each instance.
    InstanceId id = kNoInstance;
    TypeId type = kNoType;
    bool alive = true;
    bool active = true;
    bool dying = false;  // its destruction handler is running

    double x = 0, y = 0, xprevious = 0, yprevious = 0;
    Motion motion;
    double gravity = 0, gravity_direction = 270, friction = 0;
    PathState path;
    SpriteId sprite = kNoSprite;
    SpriteId mask = kNoSprite;  // the mask sprite, when it is not the sprite
    double image_index = 0, image_speed = 1;
    double image_xscale = 1, image_yscale = 1, image_angle = 0;
    double image_blend = 16777215, image_alpha = 1;
    bool visible = true, solid = false;
    double depth = 0;

    // Book-keeping of the room and view events and the collision phase.
    bool outside_room = false;
    std::uint8_t outside_views = 0;
    bool mouse_over = false;
    std::int64_t put_back_frame = -1;

    // Book-keeping of the world's indexes (engine/world.h); not saved.
    bool geometry_dirty = false;  // on the world's list of masks to bring up to date
    bool has_mask = false;        // `mask_shape` holds its mask (when not dirty)
    bool counted = false;         // counted there as a live, active instance of its type
    TypeId listed = kNoType;      // the per-type list that holds an entry for it
    std::size_t order = 0;        // its place in the world's list of instances
    Shape mask_shape;
    GridSlot grid;        // in the world's grid of every instance with a mask
    GridSlot solid_grid;  // in its grid of the solid ones

    std::array<double, kTimers> timers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::int64_t, kTimers> timer_set_frame{};
    TimelineState timeline;
    Values values;
};

}  // namespace eng
