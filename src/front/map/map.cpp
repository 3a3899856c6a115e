// The world map's cursor LEVSELL: it moves in whole 8-pixel steps inside
// its bound markers, shows the caption of the open stage tile it stands on
// (face button 1) and enters the tile's stage (face button 2). After a
// caption it stays locked for 40 frames, so a held button shows one caption
// at a time.
#include <string>
#include <string_view>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/cursor.h"
#include "engine/values.h"
#include "front/map/map.h"

namespace game {

using eng::Self;

namespace {

// The cursor's ready flag: 1 armed, 0 locked until timer 0 re-arms it.
inline const eng::ValueKey push{"push"};
constexpr int kRearmFrames = 40;

// The cursor on an open stage tile.
void on_stage_tile(Self& self, const StageTile& st) {
    if (self[push] != 1) return;
    if (self.input().pad_face_down(1)) {
        self.create_at(T::DESCRIPTIONSDELETE, 0, 0);
        self.create_at(st.caption, 0, 0);
        self[push] = 0;
        self.set_timer(0, kRearmFrames);
    }
    // Tested with the ready flag as it was when the handler began, so both
    // buttons together show the caption and enter the stage in one frame.
    if (self.input().pad_face_down(2) && !st.room.empty()) self.room_goto(std::string(st.room));
}

// The map's own lettering: its title and the lands' names over their rows
// of tiles (the tiles stand in assets/rooms/LANDSOFOSKARA.tmj).
struct Label {
    double x, y;
    std::string_view text;
};
constexpr Label kLands[] = {
    {16, 40, "WARHAMMER"},
    {224, 40, "FOREST OF DARK SOULS"},
    {432, 40, "INDUSTRIAL LIGHT"},
    {16, 110, "SANDS OF DOOM"},
    {224, 110, "THE SACRED GODS"},
    {432, 110, "ISLAND OF THE KING"},
    {16, 180, "RIVER OF BLOOD"},
    {224, 180, "THE UNDERGROUND LABYRINTH"},
    {432, 180, "DARKWATERS"},
    {16, 250, "THE LOST WORLD"},
    {224, 250, "BRIMSTONE"},
    {432, 250, "STONE HEIGHTS"},
    {16, 320, "EMERALD NIGHTS"},
    {224, 320, "LAND OF COLD WATER"},
    {432, 320, "KINGDOM OF RUVIDOZA"},
};
constexpr int kTitleFont = 4, kLandFont = 1, kShadow = 0;

void shadowed(const Self& self, double x, double y, std::string_view text) {
    self.set_colour(kShadow);
    self.draw_text(x + 1, y + 1, std::string(text));
    self.set_colour(kWhite);
    self.draw_text(x, y, std::string(text));
}

void draw_map_lettering(const Self& self) {
    self.set_alpha(1);
    self.set_font(kTitleFont);
    self.set_halign(eng::HAlign::Center);
    shadowed(self, 320, 6, "THE LANDS OF OSKARA");
    self.set_font(kLandFont);
    self.set_halign(eng::HAlign::Left);
    for (const Label& l : kLands) shadowed(self, l.x, l.y, l.text);
}

// The cursor: its glow inside a bright frame, so that it shows on any tile.
void draw_cursor(const Self& self) {
    constexpr double kFrame = 15;
    self.set_colour(kLightYellow);
    for (double d = kFrame; d > kFrame - 2; --d)
        self.draw_rect(self.x - d, self.y - d, self.x + d - 1, self.y + d - 1, true);
    self.set_colour(kWhite);
    self.draw_self();
}

}  // namespace

void define_map(eng::World& world) {
    eng::Types& types = world.types();
    define_stage_tiles(types);
    define_captions(types);
    define_exits(types);

    eng::TypeBuilder cursor = types.define(T::LEVSELL)
                                  .sprite(Spr::mapcursor)
                                  .depth(-10)
                                  .on_create([](Self& self) {
                                      self[push] = 1;
                                      self.sound_play(Snd::PHOEX);
                                  })
                                  .on_timer(0, [](Self& self) { self[push] = 1; })
                                  .on_main([](Self& self) { step_cursor(self); })
                                  .on_draw([](Self& self) {
                                      draw_map_lettering(self);
                                      draw_cursor(self);
                                  });
    for (const StageTile& st : stage_tiles())
        cursor.on_collision(st.open, [&st](Self& self, Self&) { on_stage_tile(self, st); });

    types.define(T::DESCRIPTIONSDELETE).on_create([](Self& self) {
        for (const Caption& c : captions()) self.with_all(c.type, [](Self& cap) { cap.destroy(); });
    });
}

}  // namespace game
