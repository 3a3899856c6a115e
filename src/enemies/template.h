// The enemy template: the platform step that every floor-bound body runs, the
// landing on solid ground, the patrol turns at the turn markers and walls,
// the sprite by heading, and the three enemy kinds (parent types).
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/self.h"
#include "engine/types.h"
#include "engine/values.h"
#include "stage/floors.h"

namespace game {

// The MAINFLOOR instance under the body's foot point after its latest
// platform step (its id), or 0.
inline const eng::ValueKey platformm{"platformm"};

// The platform step (stage/floors.h) of an enemy, the floor kept in
// `platformm`.
void enemy_platform_step(eng::Self& self);

// The sprite by heading: the left sprite when the direction is exactly 180,
// the right one when exactly 0, else unchanged; the frame stays and the
// animation speed becomes 1.
void sprite_by_heading(eng::Self& self, int left, int right);

// A sprite change of the enemies: the frame stays, the animation speed
// becomes 1.
void show_sprite(eng::Self& self, int sprite);

// Patrol turns at `speed`: the landing on MAINFLOORSOLID, TURNMARKERR sends
// the body right and TURNMARKERL left at `speed` (vertical speed 0), and,
// with `walls`, WALLBLOCK negates its horizontal speed. A marker may also set
// a sprite (frame kept, animation speed 1).
struct PatrolTurns {
    double speed = 4;
    bool walls = true;
    int right_sprite = -1;  // set at TURNMARKERR, or -1
    int left_sprite = -1;   // set at TURNMARKERL, or -1
};
eng::TypeBuilder patrol_turns(eng::TypeBuilder def, PatrolTurns turns);

// The detection box: whether an instance of `anchor` (the player anchor or
// the fighter it has become) overlaps self's collision area moved dx pixels
// right and dy down. The box has self's own size, so a player is found only
// at about that distance.
bool in_box(const eng::Self& self, double dx, double dy, eng::TypeId anchor);

// The three enemy kinds and none.
enum class EnemyKind {
    None,   // no parent type: stomp and touch are its own business, or nobody's
    Small,  // ENEMYDUMMYSM: dies at one stomp; a touch hurts through HURTS
    Big,    // ENEMYDUMMYLG: three counts on the shared hit counter
    Soft,   // ENEMYDUMMYSOFT: harmless to touch, no stomp
};

// One row of the kind table: an enemy type, its kind and why.
struct KindRow {
    eng::TypeId type;
    EnemyKind kind;
    std::string_view reason;
};

// Every ordinary enemy and every other row of the weapons' foe table, by
// type number (the unnumbered enemies last, in table order).
std::span<const KindRow> enemy_kinds();

// The kind given to `type`; None for a type outside the table.
EnemyKind enemy_kind(eng::TypeId type);

// The parent type of a kind, or kNoType for None.
eng::TypeId kind_parent(EnemyKind kind);

// Defines the three kind parent types, gives every enemy of the table its
// kind's parent, and gives the big enemy its handlers (big_enemy.cpp).
void define_enemy_kinds(eng::Types& types);

// The big enemy's handlers on ENEMYDUMMYLG.
void define_big_enemy(eng::Types& types);

}  // namespace game
