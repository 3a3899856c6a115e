// Player two: the anchor PLAYERDUMMYTWO that turns into the fighter `ptwo`
// names, the revive timer, and the player-two fighter body, one definition
// told apart per type by a profile (sprites, shot and the body's numbers,
// core/fighters/body_rules.h). The roster is the list of profiles.
#pragma once

#include <optional>
#include <vector>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "engine/core.h"
#include "engine/self.h"
#include "engine/types.h"
#include "engine/world.h"
#include "weapons/throws.h"

namespace game {

// The silver tint every player two starts with.
inline constexpr int kPlayerTwoTint = kSilver;

// Joystick 2's buttons.
inline constexpr int kTwoJump = 1, kTwoShot = 2, kTwoStrike = 3, kTwoSuper = 3, kTwoSuperFour = 4,
                     kTwoRejoin = 8;

// Whose stick, buttons and flags the body's blocks read: player two's, or
// a versus side's.
struct TwoControls {
    int joystick = 2;
    PlayerFlags flags = kPlayerTwo;
};

struct TwoProfile {
    eng::TypeId type = eng::kNoType;
    TwoControls controls;

    // Pose set (the jump role is the flip); climb kNoSprite: hanging keeps
    // the sprite it had.
    SpriteSet sprites;
    // The pose set while the axe is carried (`axecollecttwo` 1), for the
    // fighter that shows it; a role without a sprite leaves the sprite.
    SpriteSet carried;
    // A pose table of the fighter's own in place of the standard rules.
    void (*poses)(const eng::Self& self) = nullptr;
    bool axe = false;              // picks up the axes lying in the room for player two
    bool rest_frame_kept = false;  // hanging still leaves the climb frame alone

    Throw shot;
    eng::SoundId shot_sound = eng::kNoSound;  // directly before each shot made
    // Shown first in every main update, by the facing.
    std::optional<StarGlow> hand_glow;

    // The contacts that only mark the fighter standing; the floor block
    // rides the moving ones.
    std::vector<eng::TypeId> landings = {T::MOVINGFLOOR, T::ONEWAYFLOOR, T::ONEWAYPLATFORM};

    BodyNumbers body = kStepDownBody;
    eng::SoundId spring_sound = eng::kNoSound;
    eng::SoundId coin_sound = eng::kNoSound;  // on every single coin

    // Buttons and cool-downs.
    bool four_button = false;  // button 3 strikes, button 4 the super
    double shot_cooldown = 20;
    double super_cooldown = 40;
    double strike_cooldown = 12;
};

// The blocks of the body, for the fighters that assemble their own update
// from them (MERCILESSTWO).
class TwoBody {
   public:
    explicit TwoBody(const TwoProfile& p) : p_(p) {}
    const TwoProfile& profile() const { return p_; }

    // Tint, not hanging, view 0 shown, gravity down.
    void create(eng::Self& self) const;
    // The floor, water-and-hang, climb and walk blocks in their order.
    void main_update(eng::Self& self) const;

    // Gravity and the rides on rafts and moving platforms.
    void floor_block(eng::Self& self) const;
    // True when the fighter is in the water.
    bool water_block(eng::Self& self) const;
    void climb_block(eng::Self& self) const;
    void walk_block(eng::Self& self) const;
    // The sprite by the stick, button 2 and the jump flags, and the facing
    // by a sideways stick: the standard rules or the fighter's own table.
    void pose_block(eng::Self& self) const;

    void jump(eng::Self& self) const;
    void shoot(eng::Self& self) const;
    void super_power(eng::Self& self) const;
    void spring(eng::Self& self) const;

   private:
    void show_climb(const eng::Self& self) const;
    TwoProfile p_;
};

// The fighter type `ptwo` names; kNoType for codes that name none (15, and
// everything outside 0 to 36, fractions included).
inline constexpr int kLastTwoCode = 36;
eng::TypeId two_fighter_for_code(double ptwo);
// Whether the anchor's change into that fighter runs the fighter's creation.
bool two_fighter_runs_creation(double ptwo);

// Defines `p.type` as a player-two fighter, a child of PLAYERDUMMYTWO. The
// builder is returned so that a fighter can replace single handlers.
eng::TypeBuilder define_two_fighter(eng::Types& types, const TwoProfile& p);

// The roster: every player-two fighter type.
void define_two_roster(eng::Types& types);
// MERCILESSTWO, the four-button fighter of code 0.
void define_merciless_two(eng::Types& types);
// UREKTWO, the four-button fighter of code 1.
void define_urek_two(eng::Types& types);

// The anchor PLAYERDUMMYTWO, its contacts and the revive timer.
void define_anchor_two(eng::World& world);

// Everything of player two; called once from define_game.
void define_player_two(eng::World& world);

}  // namespace game
