// The countdown slots of each parent chain. A fighter inherits its anchor's
// timer handlers, and a handler of its own for the same slot would replace
// the anchor's, so on each chain the anchor's slots and the fighters' differ.
#pragma once

#include <array>

namespace game::timers {

// Player one: PLAYERDUMMY and its fighters.
inline constexpr int kSwingRearm = 0;     // the gamepad generation's melee ready again
inline constexpr int kShotReady = 1;      // the shot's cool-down
inline constexpr int kSuperReady = 2;     // the super power's cool-down
inline constexpr int kComboDisplay = 3;   // the combo display goes
inline constexpr int kFighterLater = 11;  // kept for the fighters still to be built
inline constexpr int kRelicLayer4 = 4, kRelicLayer3 = 5, kRelicLayer7 = 6;  // relic flashes
inline constexpr int kStageEnd = 10;  // the sabre's way back to the map

// Player two: PLAYERDUMMYTWO and its fighters.
inline constexpr int kTwoComboClear = 0;
inline constexpr int kTwoRelicLayer = 11;
inline constexpr int kTwoShotReady = 1;  // also the strike's cool-down
inline constexpr int kTwoSuperReady = 2;

// The versus fighters (a chain of their own).
inline constexpr int kVersusShotReady = 1;

inline constexpr std::array kOneFighters{kSwingRearm, kShotReady, kSuperReady, kComboDisplay,
                                         kFighterLater};
inline constexpr std::array kOneAnchor{kRelicLayer4, kRelicLayer3, kRelicLayer7, kStageEnd};
inline constexpr std::array kTwoFighters{kTwoShotReady, kTwoSuperReady};
inline constexpr std::array kTwoAnchor{kTwoComboClear, kTwoRelicLayer};

template <typename A, typename B>
constexpr bool apart(const A& a, const B& b) {
    for (const int x : a)
        for (const int y : b)
            if (x == y) return false;
    return true;
}
static_assert(apart(kOneAnchor, kOneFighters), "player one's anchor and fighters share a slot");
static_assert(apart(kTwoAnchor, kTwoFighters), "player two's anchor and fighters share a slot");

}  // namespace game::timers
