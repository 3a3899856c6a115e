// One instance of an object type: the built-in fields of every instance, its
// timers, timeline, path and named values.
#pragma once

#include <array>
#include <cmath>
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

// The motion fields, kept in step through the setters below. Speed and
// direction follow from hspeed and vspeed when those are set, and are
// worked out only when next read: a falling crowd sets its speeds every
// frame and seldom asks for the other two. The direction is always that of
// the last motion that was not nil, as if worked out at once.
struct Motion {
    double hspeed = 0, vspeed = 0;

    double speed() const {
        settle();
        return speed_;
    }
    double direction() const {
        settle();
        return direction_;
    }
    void set_hv(double h, double v) {
        if (h == 0.0 && v == 0.0) {
            settle();  // the direction of the motion that stops stays
            speed_ = 0;
            hspeed = vspeed = 0.0;
            return;
        }
        hspeed = h == 0.0 ? 0.0 : h;
        vspeed = v == 0.0 ? 0.0 : v;
        unsettled_ = true;
    }
    void set_speed_dir(double s, double d) {
        speed_ = s;
        direction_ = normalise_dir(d);
        unsettled_ = false;
        hspeed = lengthdir_x(s, direction_);
        vspeed = lengthdir_y(s, direction_);
        if (hspeed == 0.0) hspeed = 0.0;
        if (vspeed == 0.0) vspeed = 0.0;
    }
    // All four as a save held them.
    void restore(double h, double v, double s, double d) {
        hspeed = h;
        vspeed = v;
        speed_ = s;
        direction_ = d;
        unsettled_ = false;
    }

   private:
    void settle() const {
        if (!unsettled_) return;
        speed_ = std::hypot(hspeed, vspeed);
        direction_ = vector_dir(hspeed, vspeed);
        unsettled_ = false;
    }
    mutable double speed_ = 0, direction_ = 0;
    mutable bool unsettled_ = false;  // speed_ and direction_ wait for hspeed and vspeed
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
    // Which grids hold it (bit 0 the grid, bit 1 the solid grid), beside the
    // fields above so that bringing a mask up to date need not read the
    // grid slots further down when it is in neither.
    std::uint8_t gridded = 0;
    TypeId listed = kNoType;  // the per-type list that holds an entry for it
    std::size_t order = 0;    // its place in the world's list of instances
    Shape mask_shape;
    GridSlot grid;        // in the world's grid of every instance with a mask
    GridSlot solid_grid;  // in its grid of the solid ones

    std::array<double, kTimers> timers{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    std::array<std::int64_t, kTimers> timer_set_frame{};
    TimelineState timeline;
    Values values;
};

}  // namespace eng
