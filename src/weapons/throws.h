// The fighters' throws: which shot a fighter makes, from where, how fast and
// toward where, by facing; and the melee hits that stand where a fighter
// swings. The fighters look their throw up here instead of carrying the
// numbers themselves.
#pragma once

#include "engine/core.h"
#include "engine/self.h"

namespace game {

// One throw. The shots are created at the thrower's position plus (dx, dy)
// (y down; dx is mirrored facing left), their creation handlers run, and then
// the throw gives them its speed and direction, which replace any motion the
// creation set.
struct Throw {
    eng::TypeId right = eng::kNoType, left = eng::kNoType;  // by facing
    eng::TypeId up = eng::kNoType, down = eng::kNoType;     // aimed up or down (90, 270)
    double dx = 0, dy = 0;
    double speed = 0;
    double dir_right = 0, dir_left = 180;
    int count = 1;      // shots made at once
    double spread = 0;  // each shot's direction plus a random whole 0..spread
};

// Two shot types, one per facing, from (dx, dy) at `speed` toward 0 or 180;
// `with_dirs` gives a throw other directions for the two facings.
Throw sided(eng::TypeId right, eng::TypeId left, double dx, double dy, double speed);
Throw with_dirs(Throw t, double right, double left);

// The control scheme a throw is for; most fighters throw alike from both.
enum class Scheme { Any, Keyboard, Joystick };

// The throw of `fighter` from `scheme`, or nullptr for a fighter that throws
// none of the fighter shots.
const Throw* throw_of(eng::TypeId fighter, Scheme scheme = Scheme::Any);

// The ultra shot, which every player-one fighter with one fires alike.
const Throw& ultra_throw();

// Whether the throw has a shot type for `facing` (as below).
bool makes_shot(const Throw& t, int facing);

// Makes the throw facing `facing`: 1 right, -1 left, 2 up, -2 down. A facing
// the throw has no shot type for makes nothing.
void throw_shot(const eng::Self& thrower, const Throw& t, int facing);

// The melee hits of a fighter, by facing (kNoType where it has none).
struct Swing {
    eng::TypeId right = eng::kNoType, left = eng::kNoType;
};
const Swing* swing_of(eng::TypeId fighter);

// The countdown timer of a melee hit that ends it with its swing.
inline constexpr int kSwingTimer = 11;

// A melee hit at the fighter's own position, standing (direction 0 facing
// right, 180 left), that goes when the swing ends `frames` later: pass the
// fighter's own swing cool-down, so the hit and the swing end in one frame.
// It also goes on leaving view 0, so no unseen hit stays behind.
eng::Self swing(const eng::Self& fighter, const Swing& s, bool right, double frames);

}  // namespace game
