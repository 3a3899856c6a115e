// libFuzzer target: the room loader on any bytes, with the game's types and
// catalogues, so that names in the map resolve as they do for the game's
// own rooms. A map is read or refused with a LoadError, never anything worse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "engine/tiled.h"
#include "engine/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::World* const world = [] {
        auto* w = new eng::World;
        game::define_game(*w);
        return w;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        eng::parse_tiled_room(text, "FUZZROOM", "fuzz.tmj", world->types(), world->catalog());
    } catch (const eng::LoadError&) {
    }
    return 0;
}
