// libFuzzer target: the save loader on any bytes, in a world with the whole
// game defined and its rooms loaded, so that the names of a real save
// resolve. A save is loaded or refused with a LoadError; a loaded one takes
// effect and the game plays a frame on from it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/game.h"
#include "engine/save.h"
#include "engine/tiled.h"
#include "engine/world.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static eng::World* const world = [] {
        auto* w = new eng::World;
        game::define_game(*w);
        w->globals().init_all();
        eng::load_room_folder(OSKARA_SOURCE_DIR "/assets/rooms", w->rooms(), w->types(),
                              w->catalog());
        w->start(w->rooms().first());
        return w;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        eng::load_state(*world, text);
    } catch (const eng::LoadError&) {
        return 0;
    }
    world->step();  // the load takes effect at the end of this frame
    world->step();  // and the game plays on from it
    return 0;
}
