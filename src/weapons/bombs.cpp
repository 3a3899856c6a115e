// The bombs: shots that fall to the floor and burst there into the
// player-side explosion EXPLODETOENEMY, which kills the foes it touches and
// never the players. The grenade rests where it lands and bursts on its
// timer; the eggs climb along their throw, dive on their timer and burst at
// the first main floor.
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kBombGravity = 0.5;
constexpr double kBombFallCap = 20;

// What countdown timer 0 or the touch of a main floor does.
enum class Act { Stop, Dive, Burst };

struct BombRow {
    TypeId type;
    eng::SpriteId sprite;
    TypeId family;
    double timer;     // timer 0 at creation
    Act on_timer;     // when timer 0 runs out
    double dive_dir;  // Dive: the new direction, at dive_speed
    Act on_floor;     // touching MAINFLOORSOLID or MAINFLOORFLAT
};

constexpr double kDiveSpeed = 10;

const std::vector<BombRow>& bomb_rows() {
    static const std::vector<BombRow> rows = {
        {T::WEAPONgrenaderR, Spr::grenader, T::WMFIRE, 20, Act::Burst, 0, Act::Stop},
        // The two dives are not mirror images.
        {T::WEAPONeggsploderR, Spr::eggsploderR, T::WMFIRE, 10, Act::Dive, 320, Act::Burst},
        {T::WEAPONeggsploderL, Spr::eggsploderL, T::WMFIRE, 10, Act::Dive, 210, Act::Burst},
    };
    return rows;
}

bool main_floor_below(const Self& self) {
    return self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ||
           self.place_meeting(self.x, self.y + 1, T::MAINFLOORFLAT);
}

// Held on a main floor, pulled down in the air; never falling faster than
// the cap when the frame begins.
void bomb_fall(Self& self) {
    self.set_gravity(main_floor_below(self) ? 0 : kBombGravity, 270);
    if (self.vspeed > kBombFallCap) self.vspeed = kBombFallCap;
}

void act(Self& self, const BombRow& r, Act a) {
    switch (a) {
        case Act::Stop:
            self.speed = 0;
            break;
        case Act::Dive:
            self.set_motion(r.dive_dir, kDiveSpeed);
            break;
        case Act::Burst:
            self.create(T::EXPLODETOENEMY, 0, 0);
            self.sound_play(Snd::EXPLOSIVES);
            self.destroy();
            break;
    }
}

}  // namespace

void define_bombs(eng::Types& types) {
    for (const BombRow& r : bomb_rows()) {
        const BombRow* row = &r;  // the table lives for the whole run
        const auto floor = [row](Self& self, Self&) { act(self, *row, row->on_floor); };
        const auto remove = [](Self& self) { self.destroy(); };
        types.define(r.type)
            .parent(r.family)
            .sprite(r.sprite)
            .on_create([row](Self& self) {
                self.gravity_direction = 270;
                self.set_timer(0, row->timer);
            })
            .on_main(bomb_fall)
            .on_timer(0, [row](Self& self) { act(self, *row, row->on_timer); })
            .on_collision(T::MAINFLOORSOLID, floor)
            .on_collision(T::MAINFLOORFLAT, floor)
            .on_leave_view(0, remove)
            .on_boundary(remove);
    }
}

}  // namespace game
