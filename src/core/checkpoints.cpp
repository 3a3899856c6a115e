// Checkpoints: the red flag comes up reached while a checkpoint is held, the
// clearer forgets it, and each stage room's start-up code puts both players at
// the room's checkpoint place. The touch is the anchor's handler, the reached
// flag's look is with the pickups.
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

namespace {

constexpr CheckpointPlace kPlaces[] = {
    {"WARHAMMERTWO", 9420, 860},   {"WARHAMMERTHREE", 10340, 860},     {"DARKSOULSONE", 8164, 860},
    {"WATERFRONTTWO", 5320, 7380}, {"LANDOFCOLDWATERTWO", 14680, 850},
};

}  // namespace

std::optional<CheckpointPlace> checkpoint_place(const std::string& room) {
    for (const CheckpointPlace& p : kPlaces)
        if (room == p.room) return p;
    return std::nullopt;
}

void checkpoint_start(const eng::Scope& s) {
    if (!eng::approx_eq(s.game().checkpoint, 1)) return;
    const auto place = checkpoint_place(s.room());
    if (!place) return;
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
        if (!eng::approx_eq(self.game().checkpoint, 1)) return;
        self.create_at(T::FLAGBLAC, self.x, self.y);
        self.destroy();
    });
    types.define(T::CHECKPOZERO).on_create([](Self& self) { self.game().checkpoint = 0; });
    for (const CheckpointPlace& p : kPlaces) world.rooms().on_create(p.room, checkpoint_start);
}

}  // namespace game
