// The boss template: a hit counter kept in a global, a 12-frame hit window,
// one hit handler per weapon family, contact harm on player one, and the
// death sequence that sets a stage unlock flag and leaves a dead-queue
// object, which returns to the world map 400 frames later. Each boss is one
// profile; its own movement and attacks are added to the builder that
// define_boss returns.
#pragma once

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
};

// Every boss built on the template, one row each.
std::span<const BossProfile> boss_profiles();
const BossProfile& boss_profile(eng::TypeId boss);

// Gives the boss type its template handlers: countdown timer 0 closes the hit
// window, the hit rule for every weapon family 711 to 729 but `passes`, and
// the contact harm rule in the boss's form for player one. The boss's own
// creation calls ready_boss.
eng::TypeBuilder define_boss(eng::Types& types, const BossProfile& boss);

// What the template does at a boss's creation: the window closed and the
// counter at its start value (shared by every instance of the boss type).
void ready_boss(eng::Self& boss, const BossProfile& profile);

// One weapon contact: destroyed on a counter below 0; the death sequence at
// exactly 0 (whatever the window); a counted hit while the window is closed;
// nothing while it is open.
void boss_hit(eng::Self& boss, eng::Self& weapon, const BossProfile& profile);

// A walking boss touching floor kind 128: up to 12 pixels on along its
// motion until it touches a solid, and its vertical speed 0.
void reach_floor(eng::Self& boss);

// The dead-queue objects: BOSSDEADQUEU and those that behave as it (they
// wait 400 frames and go to the world map), the wind god's cloak among them;
// BLINDICEMANDEADQUEU first stops the screen quake.
void define_dead_queue(eng::Types& types);

}  // namespace game
