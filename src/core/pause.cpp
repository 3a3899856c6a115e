// The in-stage menu: face button 4 opens it (one more menu for every frame the
// button is held), face button 1 closes every open menu, 2 leaves for the
// title room and 3 ends the game. The stage runs on underneath.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

namespace {

// Over the stage, its HUD and the combo display.
constexpr double kPictureDepth = -10002;

}  // namespace

void define_pause(eng::World& world) {
    eng::Types& types = world.types();
    types.define(T::OPENMENU)
        .on_create([](Self& self) { self.game().menuon = 0; })
        .on_main([](Self& self) {
            if (eng::approx_eq(self.game().menuon, 0) && self.input().pad_face_down(4))
                self.create_at(T::GAMEMENU, 0, 0);
        });
    types.define(T::GAMEMENU)
        .on_create([](Self& self) { self.create_at(T::INTROBUTTBACK, 0, 0); })
        .on_main([](Self& self) {
            const eng::Input& in = self.input();
            if (in.pad_face_down(1)) {
                self.with_all(T::INTROBUTTBACK, [](Self& p) { p.destroy(); });
                self.destroy();
            } else if (in.pad_face_down(2)) {
                self.room_goto("INTRO");
            } else if (in.pad_face_down(3)) {
                self.game_end();
            }
        });
    // The picture carries its own captions (the catalogue's INTROBUTT).
    types.define(T::INTROBUTTBACK).depth(kPictureDepth).on_draw([](Self& self) {
        const eng::View& v = self.view(0);
        self.draw_background(Bg::INTROBUTT, v.x, v.y, false);
    });
}

}  // namespace game
