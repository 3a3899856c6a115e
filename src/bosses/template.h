// The boss template: a hit counter kept in a global, a 12-frame hit window,
// one hit handler per weapon family, contact harm on player one, and the
// death sequence that sets a stage unlock flag and leaves a dead-queue
// object, which returns to the world map 400 frames later. Each boss is one
// profile; its own movement and attacks are added to the builder that
// define_boss returns.
#pragma once

#include <optional>
#include <span>

#include "core/game_state.h"
#include "enemies/contact.h"
#include "engine/self.h"
#include "engine/types.h"
#include "engine/values.h"

namespace game {

// The hit window: 0 while the next weapon contact counts, 1 for the 12 frames
// after a counted hit.
inline const eng::ValueKey hitme{"hitme"};

inline constexpr double kBossHitWindow = 12;   // frames, on countdown timer 0
inline constexpr double kBossHitScore = 1000;  // per counted hit
inline constexpr double kDeadQueueWait = 400;  // frames from the death to the world map

// How a boss takes a counted hit from one weapon family: whether the shot is
// spent, the hurt sound and the extra object made at the boss.
struct FamilyHit {
    eng::TypeId family;
    bool spends;        // false: the shot flies on
    int sound;          // Snd::, or eng::kNoSound
    eng::TypeId extra;  // or eng::kNoType
};

struct BossProfile {
    eng::TypeId type;
    double GameState::*counter;         // the boss's global hit counter
    double start;                       // the counter at the boss's creation
    double GameState::*unlock;          // the stage unlock flag its death sets
    eng::TypeId death_object;           // made at (0, 0) by the death sequence
    int hurt_sound;                     // Snd:: played by a counted hit
    eng::TypeId passes;                 // the one weapon family without a handler, or kNoType
    ContactForm contact;                // of the contact harm rule, on player one
    double GameState::*also = nullptr;  // a second flag its death sets, or none
    // The families the boss reacts to, each with its own hit; when empty,
    // every family but `passes`, each spent, with `hurt_sound` and a
    // BLOODSPLATTERENEMY.
    std::span<const FamilyHit> families = {};
};

// What the boss does at a contact at counter 0, after the shot is spent
// when `spends` says so.
struct BossDeath {
    bool spends;
    void (*run)(eng::Self& boss, const BossProfile& profile);
};

// The template's death: the unlock flags, the path ended, the death object
// at (0, 0), BODYXLPARTS at the boss, RANDOMGROWL at (0, 0), the boss gone.
void boss_dies(eng::Self& boss, const BossProfile& profile);
inline constexpr BossDeath kTemplateDeath{true, boss_dies};

// The boss's hit by `family`, or none when the family passes through it.
std::optional<FamilyHit> family_hit(const BossProfile& boss, eng::TypeId family);

// Every boss built on the template, one row each.
std::span<const BossProfile> boss_profiles();
const BossProfile& boss_profile(eng::TypeId boss);

// Gives the boss type its template handlers: countdown timer 0 closes the hit
// window, the hit rule for every weapon family it reacts to, and the contact
// harm rule in the boss's form for player one. The boss's own creation calls
// ready_boss.
eng::TypeBuilder define_boss(eng::Types& types, const BossProfile& boss,
                             BossDeath death = kTemplateDeath);

// What the template does at a boss's creation: the window closed and the
// counter at its start value (shared by every instance of the boss type).
void ready_boss(eng::Self& boss, const BossProfile& profile);

// One weapon contact: destroyed on a counter below 0; the death at exactly 0
// (whatever the window); a counted hit while the window is closed (the shot
// spent as `hit` says, counter -1, the window open for 12 frames, the sound,
// the extra object, 1000 points); nothing while it is open.
void boss_hit(eng::Self& boss, eng::Self& weapon, const BossProfile& profile, const FamilyHit& hit,
              const BossDeath& death);

// A walking boss touching floor kind 128: up to 12 pixels on along its
// motion until it touches a solid, and its vertical speed 0.
void reach_floor(eng::Self& boss);

// The dead-queue objects: BOSSDEADQUEU and those that behave as it (they
// wait 400 frames and go to the world map), the wind god's cloak among them;
// BLINDICEMANDEADQUEU first stops the screen quake.
void define_dead_queue(eng::Types& types);

}  // namespace game
