// Player one's side of the core: the anchor, pickups and relics, the hurt
// carriers and their flash timelines, the stage HUD with the death sequence,
// and the game flow (new-game reset, continue, game over).
#pragma once

#include <optional>
#include <span>
#include <string>

#include "assets/colours.h"
#include "core/game_state.h"
#include "engine/self.h"
#include "engine/world.h"

namespace game {

// Colours (blue in the top byte).
inline constexpr int kUntinted = kWhite;
inline constexpr int kHurtTint = kRed;
inline constexpr double kHurtAlpha = 0.5;
inline constexpr int kUltraColour = kLightYellow;

// Gives every instance of `type` (its descendants included) a tint.
inline void tint_all(const eng::Scope& s, eng::TypeId type, int colour, double alpha) {
    s.with_all(type, [&](eng::Self& p) {
        p.image_blend = colour;
        p.image_alpha = alpha;
    });
}

// The stomp test every stomp of the game shares: the faller is falling, its y
// above the target's y plus a depth (each kind of target its own).
inline bool falls_onto(const eng::Self& faller, const eng::Self& target, double depth) {
    return faller.vspeed > 0 && faller.y < target.y + depth;
}

// Whether harm that looks at a player's facing may hurt it: only a facing to
// a side (1 or -1) is hurt; 0 (never turned yet) and an aim up or down (2,
// -2) pass such harm over. Every facing-tested contact asks this.
inline bool faces_a_side(double facing) {
    return eng::approx_eq(facing, 1) || eng::approx_eq(facing, -1);
}

// The view the screen shows a stage through: view 0, or while a scene hides
// it (a boss's dialogue), the first view shown. The HUD band and the titles
// that stand in the view are drawn in it.
inline const eng::View& shown_view(const eng::Self& s) {
    if (s.view(0).visible) return s.view(0);
    for (int v = 1; v < eng::kViews; ++v)
        if (s.view(v).visible) return s.view(v);
    return s.view(0);
}

// The new-game reset: every global the reset owns to its default, lives 5.
void new_game_reset(const eng::Scope& s);

void define_flow(eng::World& world);
void define_anchor(eng::World& world);
void define_pickups(eng::World& world);
void define_hurt(eng::World& world);
void define_hud(eng::World& world);
// Player one's death, run by the instance that ends it (the HUD at no
// health, a fighter that a hazard kills): the scream, the death effect at
// every player-one instance (which takes the life), the second restart
// timer; then `self` goes and player one is deactivated.
void death_sequence(const eng::Self& self);
// Player one's stomps and side contacts on the enemy kinds, the combo
// display, and the stompable walkers.
void define_stomps(eng::World& world);

// Brings up the combo display DRAWCOMBOSYSTEM unless one is already up.
void show_combo(const eng::Scope& s);

// A stage room's checkpoint place, where both players start once a checkpoint
// was reached.
struct CheckpointPlace {
    const char* room;
    double x, y;
};
std::optional<CheckpointPlace> checkpoint_place(const std::string& room);
// Every stage room's place, in the order of the room numbers that
// `checkpointroom` holds (the first is 1).
std::span<const CheckpointPlace> checkpoint_places();
// Whether a checkpoint reached in this room holds: `checkpoint` is 1 and
// `checkpointroom` names this room.
bool checkpoint_holds(const eng::Scope& s);
// A checkpoint is reached in `room` (a player touched one of its red flags).
void reach_checkpoint(GameState& g, const std::string& room);
// The stage rooms' start-up code: with a checkpoint reached in this room,
// every player-one and player-two anchor to the room's checkpoint place; one
// reached in another room is forgotten, so that the stage starts at its
// start. A stage room that gets start-up code of its own calls this from it.
void checkpoint_start(const eng::Scope& s);
// The red flag's creation, the checkpoint clearer, and the start-up code of
// the stage rooms that have a checkpoint place.
void define_checkpoints(eng::World& world);
// Player one's touch of the power box (core/power_box.h): its prize, a
// super prize going to `powertype`.
void define_power_box_touch(eng::World& world);
// The in-stage menu: its opener OPENMENU, the menu GAMEMENU and its picture.
void define_pause(eng::World& world);

}  // namespace game
