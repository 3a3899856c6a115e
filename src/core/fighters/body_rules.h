// The body vocabulary that every fighter shares, player one's and player
// two's: the body's numbers in one struct, one player's flags as a value,
// the sprites by role, and the rules of the body as free functions over
// them (gravity and rides, the water rule, landings, the jump probes, the
// walk with its step-up and the climb). A family's body differs from
// another's only by the values it passes.
#pragma once

#include <optional>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/core.h"
#include "engine/input.h"
#include "engine/self.h"

namespace game {

// The numbers of a body; the defaults are the fighter template's.
struct BodyNumbers {
    double walk_step = 11.8;
    double step_up = 8;             // a blocked walk step is retried this much higher
    bool right_steps_down = false;  // ... or, to the right, this much lower
    double climb_step = 8;
    double jump_speed = -15;
    double probe_side = 40;        // MAINFLOOR probes beside the fighter
    double solid_probe_side = 10;  // MAINFLOORSOLID probes
    double air_gravity = 0.6;
    double water_gravity = 1;
    double fall_cap = 14.5;  // in water
    double fast_fall = 6;    // above this a fall onto a ride is halved
    double ride_depth = 2;   // how deep the foot stands in a ride
    double spring_impulse = -26;
    double landing_reach = 12;  // the move onto solid ground on contact
    // What a wading fighter stands on: the floors that carry it sideways and
    // lift it, and what it climbs.
    eng::TypeId carrier = T::MovingFloor;
    eng::TypeId lift = T::VertMovFloor;
    eng::TypeId climbable = T::CLIMBABLE;
};

// The template's numbers with a blocked step right retried lower: the body
// of the gamepad and joystick generations, the last family and player two.
inline constexpr BodyNumbers kStepDownBody = [] {
    BodyNumbers n;
    n.right_steps_down = true;
    return n;
}();

// A field of the game state.
using StateField = double GameState::*;

// One player's flags: the fields of the game state a body reads and writes,
// so that one rule serves either player. A side without a hang mark or an
// input choice leaves hangme or keyjoy null.
struct PlayerFlags {
    StateField jumpok, jump, hanged, hangme, keyjoy, direc;
};
inline constexpr PlayerFlags kPlayerOne{&GameState::jumpok, &GameState::jump,   &GameState::hanged,
                                        &GameState::hangme, &GameState::keyjoy, &GameState::direc};
inline constexpr PlayerFlags kPlayerTwo{&GameState::jumpoktwo, &GameState::jumptwo,
                                        &GameState::hangedtwo, &GameState::hangmetwo,
                                        &GameState::keyjoytwo, &GameState::directwo};

// A body's sprites by role; kNoSprite where it has none.
struct SpriteSet {
    eng::SpriteId stand_r = eng::kNoSprite, stand_l = eng::kNoSprite;
    eng::SpriteId walk_r = eng::kNoSprite, walk_l = eng::kNoSprite;
    eng::SpriteId jump_r = eng::kNoSprite, jump_l = eng::kNoSprite;
    eng::SpriteId shoot_r = eng::kNoSprite, shoot_l = eng::kNoSprite;
    eng::SpriteId climb = eng::kNoSprite;
    eng::SpriteId strike_r = eng::kNoSprite, strike_l = eng::kNoSprite;  // the melee hit
};

// A star that a body shows at itself in an update, drawn above the
// instances: its size, colour and offset from the origin by facing.
struct StarGlow {
    eng::EffectSize size = eng::EffectSize::Small;
    int colour = kStarCream;
    double dx_right = 0, dx_left = 0, dy = 0;
};

// The Emerald King's glow at its hand, either player's: a small spring-green
// star beside the hand of the facing.
inline constexpr StarGlow kEmeraldHandGlow{eng::EffectSize::Small, kSpringGreen, 15, -16, -48};

// Shows the glow at its offset for the right side (or the left).
inline void show_glow(const eng::Self& self, const StarGlow& g, bool right = true) {
    self.effect(eng::EffectKind::Star, self.x + (right ? g.dx_right : g.dx_left), self.y + g.dy,
                g.size, g.colour, true);
}

// A flag of the game state holds `value`.
inline bool is(double global, double value) {
    return eng::approx_eq(global, value);
}

// A glow that follows the facing: at its right or left offset while the
// body faces a side, none for any other `direc`.
inline void show_facing_glow(const eng::Self& self, const StarGlow& g, double direc) {
    if (is(direc, 1)) show_glow(self, g, true);
    if (is(direc, -1)) show_glow(self, g, false);
}

// The first instance of t under the foot point.
inline std::optional<eng::Self> underfoot(const eng::Self& self, eng::TypeId t) {
    return self.at_point(self.foot_x(), self.foot_y(), t);
}

// Stands on `floor`: the foot `depth` pixels inside its top where the floor
// will be after this frame's motion, carried along by its horizontal speed.
inline void stand_on_moving(const eng::Self& self, const eng::Self& floor, double depth) {
    self.vspeed = 0;
    self.gravity = 0;
    self.y += floor.y + floor.vspeed + depth - self.foot_y();
    self.x += floor.hspeed;
}

// --- Gravity and rides ----------------------------------------------------

// Air gravity where nothing lies below, none on the ground; a rider of
// `floor` falls only while rising.
inline void gravity_by(const eng::Self& self, const BodyNumbers& b, eng::TypeId floor) {
    const bool on_floor = underfoot(self, floor).has_value();
    if (self.place_free(self.x, self.y + 1) && !on_floor)
        self.gravity = b.air_gravity;
    else if (on_floor)
        self.gravity = self.vspeed < 0 ? b.air_gravity : 0;
    else
        self.gravity = 0;
}

// A fall faster than fast_fall that reaches `floor` this frame is halved.
inline void halve_fast_fall(const eng::Self& self, const BodyNumbers& b, eng::TypeId floor) {
    if (self.vspeed > b.fast_fall && self.place_meeting(self.x, self.y + self.vspeed, floor))
        self.vspeed = self.vspeed / 2;
}

// Rides the `floor` under the foot point unless rising; true when it does.
inline bool ride(const eng::Self& self, const BodyNumbers& b, eng::TypeId floor) {
    const auto f = underfoot(self, floor);
    if (!f || self.vspeed < 0) return false;
    stand_on_moving(self, *f, b.ride_depth);
    return true;
}

// --- Water ------------------------------------------------------------------

// Wading: the water's gravity unless solid ground lies below, the fall
// capped, carried sideways by the carrier underfoot (else no sideways
// motion) and lifted out by the lift underfoot.
inline void wade(const eng::Self& self, const BodyNumbers& b) {
    self.gravity = self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ? 0 : b.water_gravity;
    if (self.vspeed > b.fall_cap) self.vspeed = b.fall_cap;
    const auto carrier = underfoot(self, b.carrier);
    self.hspeed = carrier ? carrier->hspeed.get() : 0.0;
    if (const auto lift = underfoot(self, b.lift)) {
        self.vspeed = lift->vspeed.get();
        self.move_outside_solid(90, self.sprite_height());
    }
}

// The water rule: with its own position in a volume of water a hanging
// fighter is held still and any other wades. True when in the water.
inline bool water_rule(const eng::Self& self, const BodyNumbers& b, bool hanging) {
    if (!self.at_point(self.x, self.y, T::WATERICEE)) return false;
    if (hanging) {
        self.vspeed = 0;
        self.gravity = 0;
    } else {
        wade(self, b);
    }
    return true;
}

// --- Landings ---------------------------------------------------------------

// Standing: ready to jump, no longer jumping.
inline void stand(const eng::Self& self, const PlayerFlags& f) {
    GameState& g = self.game();
    g.*f.jumpok = 1;
    g.*f.jump = 0;
}

// Down onto a one-way floor from no lower than a pixel under its top.
inline void land_from_above(const eng::Self& self, const eng::Self& floor) {
    if (self.vspeed > 0 && self.yprevious <= floor.y + 1) {
        self.vspeed = 0;
        self.y = floor.y.get();
    }
}

// Onto solid ground: moved on to touch it, at most landing_reach, and
// standing.
inline void land_on_solid(const eng::Self& self, const BodyNumbers& b, const PlayerFlags& f) {
    self.move_contact_solid(self.direction, b.landing_reach);
    self.vspeed = 0;
    stand(self, f);
}

// --- Jumping ----------------------------------------------------------------

// Whether a jump from here rises: solid ground under the fighter, a main
// floor under it or probe_side beside it, a floor that moves underfoot, or
// (with `solid_sides`) solid main floor solid_probe_side beside it.
inline bool jump_probes(const eng::Self& self, const BodyNumbers& b, bool solid_sides) {
    const double x = self.x, y = self.y + 1;
    for (const double dx : {0.0, b.probe_side, -b.probe_side})
        if (self.place_meeting(x + dx, y, T::MAINFLOOR)) return true;
    if (!self.place_free(x, y)) return true;
    for (const eng::TypeId t : {T::MOVINGFLOOR, T::HMOVLIGHTFLOOR, T::GLACIER, T::RIVERMOVINGFLOOR})
        if (underfoot(self, t)) return true;
    if (solid_sides)
        for (const double dx : {b.solid_probe_side, -b.solid_probe_side})
            if (self.place_meeting(x + dx, y, T::MAINFLOORSOLID)) return true;
    return false;
}

// The jump on a joystick button, while `keyjoy` is 1 (always for a side
// without the choice): the jump is taken at once, landed or not, and rises
// where the probes pass; it lets go of a climbable.
inline void stick_jump(const eng::Self& self, const BodyNumbers& b, const PlayerFlags& f) {
    GameState& g = self.game();
    if (f.keyjoy && !is(g.*f.keyjoy, 1)) return;
    g.*f.jump = 1;
    g.*f.jumpok = 0;
    if (jump_probes(self, b, true)) self.vspeed = b.jump_speed;
    g.*f.hanged = 0;
}

// The jump on a key: taken only from standing (`jumpok` 1, `jump` 0), where
// it rises if the probes without the solid sides pass; the key always lets
// go of a climbable.
inline void key_jump(const eng::Self& self, const BodyNumbers& b, const PlayerFlags& f) {
    GameState& g = self.game();
    if (is(g.*f.jumpok, 1) && is(g.*f.jump, 0)) {
        if (jump_probes(self, b, false)) self.vspeed = b.jump_speed;
        g.*f.jumpok = 0;
        g.*f.jump = 1;
    }
    g.*f.hanged = 0;
}

// --- Walking and climbing ---------------------------------------------------

// Moves by (dx, dy) when the place there is free; true when it moved.
inline bool move_if_free(const eng::Self& self, double dx, double dy) {
    if (!self.place_free(self.x + dx, self.y + dy)) return false;
    self.x += dx;
    self.y += dy;
    return true;
}

// A walk step to `side` (-1 or 1). Blocked, it is retried step_up higher
// (lower to the right with right_steps_down) and settles onto the ground
// below. True when the plain step was taken.
inline bool walk(const eng::Self& self, const BodyNumbers& b, int side) {
    const double to = self.x + b.walk_step * side;
    if (self.place_free(to, self.y)) {
        self.x = to;
        return true;
    }
    const double dy = side > 0 && b.right_steps_down ? b.step_up : -b.step_up;
    if (self.place_free(to, self.y + dy)) {
        self.x = to;
        self.y += dy;
        self.move_contact_solid(270, b.step_up);
    }
    return false;
}

// Takes hold of the climbable on `up` while the fighter overlaps it, and
// lets go away from it. True when it took hold in this call (the caller
// shows its climbing sprite then).
inline bool grab(const eng::Self& self, const BodyNumbers& b, const PlayerFlags& f, bool up) {
    GameState& g = self.game();
    if (!self.place_meeting(self.x, self.y, b.climbable)) {
        g.*f.hanged = 0;
        return false;
    }
    if (f.hangme) g.*f.hangme = 1;
    if (!up) return false;
    g.*f.hanged = 1;
    self.gravity = 0;
    self.vspeed = 0;
    return true;
}

// A hanging fighter's move on the stick, climb_step at a time where the
// place is free: a diagonal up goes up, then sideways; the three downward
// positions go down. Right, up-right and left turn the facing.
inline void climb_by_stick(const eng::Self& self, const BodyNumbers& b, const PlayerFlags& f,
                           int code) {
    namespace stick = eng::stick;
    GameState& g = self.game();
    const double c = b.climb_step;
    self.gravity = 0;
    if (code == stick::UpRight || code == stick::UpLeft) self.vspeed = 0;
    if (code == stick::Up || code == stick::UpRight || code == stick::UpLeft)
        move_if_free(self, 0, -c);
    if (code == stick::Left) g.*f.direc = -1;
    if (code == stick::Left || code == stick::UpLeft) move_if_free(self, -c, 0);
    if (code == stick::Right || code == stick::UpRight) {
        g.*f.direc = 1;
        move_if_free(self, c, 0);
    }
    if (code == stick::Down || code == stick::DownLeft || code == stick::DownRight)
        move_if_free(self, 0, c);
}

}  // namespace game
