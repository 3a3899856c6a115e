// The whole game in a world of its own: every type, catalogue and global of
// the game, with rooms built in code, devices held per frame and frames
// stepped.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/self.h"
#include "engine/tiled.h"
#include "engine/world.h"

namespace test {

class GameHarness {
   public:
    GameHarness() { game::define_game(world); }

    // A room with views 0 and 1 following nothing (view 1 hidden).
    eng::RoomDef& room(const std::string& name = "TESTSTAGE", double w = 2000, double h = 1000) {
        eng::RoomDef r;
        r.name = name;
        r.width = w;
        r.height = h;
        r.views[0].view.defined = true;
        r.views[0].view.visible = true;
        r.views[1].view.defined = true;
        rooms_.push_back(r);
        return rooms_.back();
    }
    void place(eng::RoomDef& r, eng::TypeId t, double x, double y) {
        r.placed.push_back({t, x, y, {}});
    }

    // The game's own rooms, from assets/rooms, as the game loads them.
    void load_shipped_rooms() {
        eng::load_room_folder(OSKARA_SOURCE_DIR "/assets/rooms", world.rooms(), world.types(),
                              world.catalog());
    }

    // Registers the rooms built so far (an empty stage when none) and enters
    // the first one.
    void start() {
        if (rooms_.empty()) room();
        std::vector<std::string> order;
        for (auto& r : rooms_) {
            order.push_back(r.name);
            world.rooms().add(r);
        }
        world.rooms().set_order(order);
        world.start(order.front());
    }

    // Player anchors made from now on stay plain anchors: codes that name no
    // fighter, for tests of what the anchors themselves meet.
    void plain_players() {
        g().pone = 99;
        g().ptwo = 40;
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.step(devices);
    }

    // A room as above with the eight background layers defined and hidden.
    eng::RoomDef& stage(const std::string& name = "STAGE", double w = 2000, double h = 1000) {
        eng::RoomDef& r = room(name, w, h);
        for (eng::Layer& l : r.layers) l.defined = true;
        return r;
    }
    // Empty rooms that the game's flow may go to.
    void flow_rooms(const std::vector<std::string>& names = {"PRESENTS", "WARHAMMERONE", "CONTINUE",
                                                             "DEATH", "LANDSOFOSKARA"}) {
        for (const std::string& n : names) room(n);
    }

    eng::Instance* make(eng::TypeId t, double x = 0, double y = 0) { return world.create(t, x, y); }
    // An instance stretched to w x h from its sprite's size.
    eng::Instance* make_sized(eng::TypeId t, double x, double y, double w, double h) {
        eng::Instance* i = make(t, x, y);
        const eng::SpriteInfo* s = i ? world.sprite_info(i->sprite) : nullptr;
        if (!s) return i;
        world.set(i, eng::Field::image_xscale, w / s->width);
        world.set(i, eng::Field::image_yscale, h / s->height);
        return i;
    }
    // A still double of a foe type: a child that counts as the foe wherever
    // the foe's type is tested, with one body of the code-less foe's size and
    // none of the foe's own motion or timers.
    eng::TypeId still(eng::TypeId foe) {
        const eng::TypeId t = 20000 + foe;
        eng::Types& types = world.types();
        if (types.has(t)) return t;
        types.declare(t, "STILL" + std::to_string(foe));
        eng::TypeBuilder b = types.define(t)
                                 .parent(foe)
                                 .sprite(Spr::codelessfoe)
                                 .mask(Spr::codelessfoe)
                                 .on_create(nullptr)
                                 .on_early(nullptr)
                                 .on_main(nullptr)
                                 .on_late(nullptr);
        for (int k = 0; k < eng::kTimers; ++k) b.on_timer(k, nullptr);
        return t;
    }
    // The frame count of a sprite (0 for none).
    int frames_of(int sprite) const {
        const eng::SpriteInfo* s = world.sprite_info(sprite);
        return s ? s->frames : 0;
    }
    eng::Instance* first(eng::TypeId t) { return world.first_of(t); }
    int count(eng::TypeId t) { return world.count_of(t); }
    eng::Self self(eng::Instance* i) { return eng::Self(world, *i); }
    GameState& g() { return *static_cast<GameState*>(world.game_state()); }
    eng::Self first_self(eng::TypeId t) { return self(first(t)); }

    // How often a sound was started since the world began.
    int starts_of(eng::SoundId snd) const { return static_cast<int>(world.sounds().starts(snd)); }
    // What the last frame drew.
    const std::vector<eng::DrawCommand>& drawn() const { return world.draw_list().commands; }

    // Devices.
    void hold_key(int k, bool down = true) { devices.keys[static_cast<size_t>(k)] = down; }
    void release_keys() { devices.keys.reset(); }
    // Joystick 1 pushed to a keypad direction (101 neutral).
    void stick(int code) {
        static constexpr double kAxis[9][2] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0}, {0, 0},
                                               {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
        devices.controllers = 1;
        devices.joy[1].x = kAxis[code - 97][0];
        devices.joy[1].y = kAxis[code - 97][1];
    }
    void joy_button(int b, bool down = true) {
        devices.controllers = 1;
        devices.joy[1].buttons[static_cast<size_t>(b)] = down;
    }

    eng::World world;
    eng::DeviceState devices;

   private:
    std::vector<eng::RoomDef> rooms_;
};

// The world map's cursor LEVSELL onto the middle of a tile. The cursor is
// centred on its picture, so at the tile's corner it would touch the tile to
// its left as well.
inline void put_map_cursor_on(GameHarness& h, eng::TypeId tile) {
    const eng::Self t = h.first_self(tile);
    const eng::Self cursor = h.first_self(T::LEVSELL);
    cursor.x = (t.bbox_left() + t.bbox_right()) / 2;
    cursor.y = (t.bbox_top() + t.bbox_bottom()) / 2;
}

}  // namespace test
