// The world map's menu buttons (to the title, to the fighter select, to
// player two's select) and the unlock-all tile. A button answers a left click
// with a question, and the map cursor with face button 1 at once.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "front/map/map.h"
#include "front/map/menus.h"
#include "front/select/select.h"

namespace game {

using eng::Self;

namespace {

inline const eng::ValueKey push{"push"};

struct MenuButton {
    eng::TypeId type;
    int sprite;
    const char* question;
    const char* room;
};
constexpr MenuButton kButtons[] = {
    {T::EXITER, Spr::btnTITLE, "EXIT CURRENT GAME?", "INTRO"},
    {T::FIGHTERSELECT, Spr::btnFIGHTERS, "GO TO FIGHTER SELECT?", "WARRIORSELECT"},
    {T::FIGHTERTWOSEL, Spr::btnPLAYER_TWO, "GO TO FIGHTER SELECT?", kTwoPlayerSelectRoom},
};

}  // namespace

bool cursor_choosing(const Self& cursor) {
    return eng::approx_eq(cursor[push], 1) && cursor.input().pad_face_down(1);
}

void define_menu_tiles(eng::World& world) {
    eng::Types& types = world.types();
    eng::TypeBuilder cursor = types.define(T::LEVSELL);
    for (const MenuButton& b : kButtons) {
        // A click asks; after a no the question comes once more, and its
        // answer changes nothing.
        types.define(b.type).sprite(b.sprite).on({eng::Ev::MouseLeftHeld}, [b](Self& self) {
            if (self.ask_yes_no(b.question))
                self.room_goto(b.room);
            else
                self.ask_yes_no(b.question);
        });
        cursor.on_collision(b.type, [b](Self& self, Self&) {
            if (cursor_choosing(self)) self.room_goto(b.room);
        });
    }

    // The unlock-all tile stays only while the all-levels cheat is on. Without
    // it the tile goes at once: were it left to the first late update, a
    // cursor starting on it with face button 1 held would open every stage
    // in the map's first frame, cheat or no cheat.
    const auto leave_without_cheat = [](Self& self) {
        if (eng::approx_eq(self.game().alllev, 0)) self.destroy();
    };
    types.define(T::LEVELOPENCNTRL)
        .sprite(Spr::btnOPEN_ALL)
        .on_create(leave_without_cheat)
        .on_late(leave_without_cheat);
    cursor.on_collision(T::LEVELOPENCNTRL, [](Self& self, Self&) {
        if (!cursor_choosing(self)) return;
        unlock_all_stages(self.game());
        self.room_restart();
    });
}

}  // namespace game
