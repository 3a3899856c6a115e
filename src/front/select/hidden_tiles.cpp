// The hidden fighters' tiles: the controller SECRETCHARSCONT turns, at room
// start, every placeholder whose fighter the cheat menu has unlocked into
// the working tile, in place and with the tile's creation run. One table for
// both players' selects; a room holds the placeholders of one player only,
// so the other player's rows find nothing there.
#include <array>

#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "front/select/select.h"

namespace game {

namespace {

struct HiddenTile {
    double GameState::*flag;
    eng::TypeId placeholder, tile;
};

// In the order the controller tests them. Cronin has no player-two tile.
constexpr std::array<HiddenTile, 9> kHiddenTiles{{
    {&GameState::fenixking, T::ONESECRETCRONIN, T::ONECRONINSEL},
    {&GameState::kingo, T::ONESECRETUREKSEL, T::ONEUREKSEL},
    {&GameState::emking, T::ONESECRETEMERALDSEL, T::ONEEMERALDSEL},
    {&GameState::yeehaw, T::ONESECRETELOTESEL, T::ONEELOTESEL},
    {&GameState::vinchime, T::ONESECRETDONVINCHISEL, T::ONEDONVINCHISEL},
    {&GameState::kingo, T::TWOSECRETUREKSEL, T::TWOUREKSEL},
    {&GameState::emking, T::TWOSECRETEMERALDSEL, T::TWOEMERALDSEL},
    {&GameState::yeehaw, T::TWOSECRETELOTESEL, T::TWOELOTESEL},
    {&GameState::vinchime, T::TWOSECRETDONVINCHISEL, T::TWODONVINCHISEL},
}};

void unlock_hidden_tiles(eng::Self& self) {
    const GameState& g = self.game();
    for (const HiddenTile& h : kHiddenTiles) {
        if (!is(g.*h.flag, 1)) continue;
        const eng::TypeId tile = h.tile;
        self.with_all(h.placeholder, [tile](eng::Self& p) { p.change(tile, true); });
    }
}

}  // namespace

void define_hidden_tiles(eng::Types& types) {
    types.define(T::SECRETCHARSCONT).on_room_start(unlock_hidden_tiles);
}

}  // namespace game
