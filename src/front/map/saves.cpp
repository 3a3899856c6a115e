// Saving and loading the whole game from the world map: the save tile asks
// "SAVE GAME?" and then a name, the load tile offers the saves folder's files.
// Neither locks the cursor, so a face button held on a tile asks again in the
// next frame. The engine keeps the file names safe and refuses a bad file
// with a notice, leaving the game as it was (docs/saves.md).
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "front/map/menus.h"

namespace game {

using eng::Self;

namespace {

void save_sequence(const Self& self) {
    if (self.ask_yes_no("SAVE GAME?")) {
        if (const auto name = self.prompt_text("*.sav", "0")) self.save_game(*name);
    } else {
        // After a no the question comes once more; its answer changes nothing.
        self.ask_yes_no("SAVE GAME?");
    }
}

void load_sequence(const Self& self) {
    if (const auto file = self.choose_save("*.sav")) self.load_game(*file);
}

}  // namespace

void define_saves(eng::World& world) {
    eng::Types& types = world.types();
    types.define(T::SAVEGAMETILE).sprite(Spr::btnSAVE);
    types.define(T::LOADGAMETILE).sprite(Spr::btnLOAD);
    types.define(T::LEVSELL)
        .on_collision(T::SAVEGAMETILE,
                      [](Self& self, Self&) {
                          if (cursor_choosing(self)) save_sequence(self);
                      })
        .on_collision(T::LOADGAMETILE, [](Self& self, Self&) {
            if (cursor_choosing(self)) load_sequence(self);
        });
}

}  // namespace game
