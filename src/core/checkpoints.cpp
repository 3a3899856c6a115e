// Checkpoints: the red flag comes up reached while a checkpoint is held, the
// clearer forgets it, and each stage room's start-up code puts both players at
// the room's checkpoint place. A checkpoint serves only the room where it was
// reached: it outlives the world map and the continue screen, and entering
// another stage room forgets it. The touch is the anchors' handler, the
// reached flag's look is with the pickups.
#include <iterator>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

namespace {

// The rooms' places, numbered from 1 in this order: `checkpointroom` holds
// the number of the room whose flag was reached, and saved games keep it, so
// new rooms are only ever added at the end.
// One room a line, so that rooms added apart merge line by line.
// clang-format off
constexpr CheckpointPlace kPlaces[] = {
    {"WARHAMMERTWO", 9420, 860},
    {"WARHAMMERTHREE", 10340, 860},
    {"DARKSOULSONE", 8164, 860},
    {"WATERFRONTTWO", 5320, 7380},
    {"LANDOFCOLDWATERTWO", 14680, 850},
    {"WARHAMMERONE", 2420, 760},
    {"DARKSOULSTWO", 4336, 860},
    {"DARKSOULSTHREE", 4368, 860},
    {"WATERFRONTTHREE", 6472, 1012},
    {"WATERFRONTONE", 5288, 724},
    {"DARKWATERSONE", 6504, 916},
    {"BRIMSTONEONE", 7400, 468},
    {"BRIMSTONETHREE", 9064, 884},
    {"HEIGHTSONE", 6536, 404},
    {"RIVERONE", 6864, 860},
    {"RIVERTWO", 6416, 1116},
    {"RIVERTHREE", 6160, 1372},
    {"UNDERGROUNDTHREE", 6420, 860},
    {"UNDERGROUNDONE", 2256, 3964},
    {"UNDERGROUNDTWO", 3984, 1852},
    {"GODSONE", 4368, 860},
    {"GODSTWO", 6416, 1244},
    {"GODSTHREE", 3216, 1116},
    {"CITYOFLIGHTONE", 6416, 860},
    {"CITYOFLIGHTTWO", 4304, 1372},
    {"CITYOFLIGHTTHREE", 6416, 924},
    {"SANDSONE", 6320, 860},
    {"SANDSTWO", 7088, 860},
    {"SANDSTHREE", 4560, 1820},
    {"BRIMSTONETWO", 5288, 1364},
    {"HEIGHTSTWO", 1576, 3252},
    {"LANDOFCOLDWATERONE", 7824, 722},
    {"LANDOFCOLDWATERTHREE", 8144, 1106},
    {"COLDMOON", 3216, 722},
    {"EMERALDTWO", 6416, 916},
    {"EMERALDTHREE", 5456, 916},
    {"HEIGHTSTHREE", 7184, 980},
    {"EMERALDONE", 6544, 860},
    {"LOSTWORLDONE", 6736, 1052},
    {"DARKWATERSTHREE", 3208, 532},
    {"DARKTHRONEONE", 7600, 860},
    {"DARKTHRONETWO", 5712, 988},
    {"DARKTHRONETHREE", 5232, 604},
};
// clang-format on

// The room's number in kPlaces, 0 for a room without a place.
double room_number(const std::string& room) {
    for (size_t i = 0; i < std::size(kPlaces); ++i)
        if (room == kPlaces[i].room) return static_cast<double>(i + 1);
    return 0;
}

}  // namespace

std::span<const CheckpointPlace> checkpoint_places() {
    return kPlaces;
}

std::optional<CheckpointPlace> checkpoint_place(const std::string& room) {
    for (const CheckpointPlace& p : kPlaces)
        if (room == p.room) return p;
    return std::nullopt;
}

bool checkpoint_holds(const eng::Scope& s) {
    const GameState& g = s.game();
    const double room = room_number(s.room());
    return eng::approx_eq(g.checkpoint, 1) && room > 0 && eng::approx_eq(g.checkpointroom, room);
}

void reach_checkpoint(GameState& g, const std::string& room) {
    g.checkpoint = 1;
    g.checkpointroom = room_number(room);
}

void checkpoint_start(const eng::Scope& s) {
    const auto place = checkpoint_place(s.room());
    if (!place) return;
    if (!checkpoint_holds(s)) {
        s.game().checkpoint = 0;
        s.game().checkpointroom = 0;
        return;
    }
    // Player two's anchor, when two play, stands where player one does; with
    // one player this acts on nothing.
    for (eng::TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
        s.with_all(anchor, [&](Self& p) {
            p.x = place->x;
            p.y = place->y;
        });
}

void define_checkpoints(eng::World& world) {
    eng::Types& types = world.types();
    types.define(T::FLAGRED).on_create([](Self& self) {
        if (!checkpoint_holds(self)) return;
        self.create_at(T::FLAGBLAC, self.x, self.y);
        self.destroy();
    });
    types.define(T::CHECKPOZERO).on_create([](Self& self) { self.game().checkpoint = 0; });
    for (const CheckpointPlace& p : kPlaces) world.rooms().on_create(p.room, checkpoint_start);
}

}  // namespace game
