// The fighter template: one player-one fighter definition, told apart by a
// profile (its sprites by role, its shot and its body's numbers, the
// vocabulary of core/fighters/body_rules.h). MERCILESSALT is the template
// with its own profile; the later fighters built on it add a profile and,
// where they differ, override single handlers on the returned builder.
#pragma once

#include <memory>
#include <optional>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "engine/core.h"
#include "engine/self.h"
#include "engine/types.h"
#include "weapons/throws.h"

namespace game {

struct FighterProfile {
    SpriteSet sprites;

    // The shot, for each control scheme: the fighter's row of the throw
    // table (weapons/throws.h).
    Throw key_shot, joy_shot;

    BodyNumbers body;
    // The template's own terrain: the floor tested for the first fall
    // halving (before the raft ride) and the one-way floor landed on from
    // above, in which the last family differs.
    eng::TypeId first_halving_floor = T::RIVERMOVINGFLOOR;
    eng::TypeId ledge_floor = T::ONEWAYPLATFORM;
    bool idle_keys_direct = false;  // the keyboard's standing sprites read K, A, D directly
    // The W grab leaves the sprite as it is; the climbing steps of the same
    // update show the climbing sprite.
    bool key_grab_keeps_sprite = false;

    // Cool-downs and limits.
    double shot_cooldown = 20;
    double super_cooldown = 40;
    double super_uses = 6;
    double combo_display = 140;
    double low_health = 26;
    double coins_per_continue = 600;
    double potion_health = 100;

    // Glows and the shot's sound. The ultra glow shows in every update in
    // ultra mode; the hand glow, where a fighter has one, in every update
    // before it, while the fighter faces a side. The shot sound plays
    // directly before each ordinary shot made (never with the ultra shot).
    StarGlow ultra_glow;
    std::optional<StarGlow> hand_glow;
    eng::SoundId shot_sound = eng::kNoSound;

    // Where a fighter of the template's own family differs. A sprite role
    // left at kNoSprite leaves the sprite as it is when its rule applies.
    // Jump sprites on the joystick scheme (kNoSprite: the keyboard's).
    eng::SpriteId joy_jump_r = eng::kNoSprite, joy_jump_l = eng::kNoSprite;
    // A second set of sprites (only its sprite fields are read), worn while
    // `second_look_when` holds: the axe fighter without its axe.
    std::shared_ptr<const FighterProfile> second_look;
    bool (*second_look_when)(const eng::Self&) = nullptr;
    // Runs first in the creation.
    void (*at_creation)(eng::Self&) = nullptr;
    // Runs after each ordinary shot made (not after the ultra shot).
    void (*after_shot)(eng::Self&) = nullptr;
    // The spring pad also marks the fighter as standing.
    bool spring_stands = false;
    // Climbing with the stick at rest keeps the climb sprite's frame (the
    // template sets it back to 0).
    bool climb_rest_keeps_frame = false;
    // Aims up and down as well (`direc` 2 and -2): the stick straight up or
    // down, or W and S while climbing; the shot then goes the aimed way,
    // and in ultra mode an aim up or down fires nothing.
    bool aims_up_down = false;
};

// The template's keyboard stage of the main update (W, A, S, D and K held):
// the grab, the climbing steps, the walk, then the facing and the poses, a
// later rule's sprite over an earlier one's. The fighters that read the
// keyboard as the template does, each with its numbers, flags and the shot
// ready flag that its poses read.
struct KeyStage {
    BodyNumbers body;
    PlayerFlags flags = kPlayerOne;
    StateField shot_ready = &GameState::okshoot;
    bool aims_up_down = false;       // as FighterProfile's
    bool idle_keys_direct = false;   // as FighterProfile's
    bool grab_keeps_sprite = false;  // FighterProfile's key_grab_keeps_sprite
};
void keyboard_stage(const eng::Self& self, const KeyStage& k, const SpriteSet& sprites);

// The splash of a fighter whose origin has come into water (WATERICEE): made
// once per stay, `inwater` marking it.
void splash_into_water(const eng::Self& self);

// The profile of MERCILESSALT, the template itself.
FighterProfile merciless_alt_profile();

// Defines `type` as a template fighter, a child of PLAYERDUMMY. The builder
// is returned so that a fighter can replace single handlers afterwards.
eng::TypeBuilder define_template_fighter(eng::Types& types, eng::TypeId type,
                                         const FighterProfile& profile);

// What every player-one fighter's creation does (also the fighters that are
// not yet built on anything else): shot and super ready, six super uses,
// can be hurt, not hanging, view 0 shown, gravity down, view 0's screen
// position kept for the screen quake.
void ready_fighter(eng::Self& self, double super_uses, bool clear_inwater = true);

// The combo banked on a landing: its score paid, its count cleared, and the
// combo display ended `display` frames later.
void bank_combo(const eng::Self& self, double display);

// A hazard hurts a fighter that faces a side, once per guard.
void hurt_by_hazard(const eng::Self& self);

// The countdowns every player-one fighter answers alike: the shot and the
// super ready again, the combo display gone.
void ready_timers(eng::TypeBuilder& b);

// A fighter's own handler of the continue token (the anchor's does the same;
// ARGUSALT alone relies on it).
void collect_continue_token(eng::Self& self, eng::Self& token);

}  // namespace game
