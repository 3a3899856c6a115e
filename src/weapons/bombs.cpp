// The bombs: shots that fall to the floor and act there. The grenade, the
// eggs, the mine and the detonators burst into the player-side explosion
// EXPLODETOENEMY, which kills the foes it touches and never the players: the
// grenade on its timer, the eggs on the first main floor, the mine when an
// enemy comes near, a detonator on its player's button 2 once armed. The
// hatching eggs release spiders; the bone powder falls slowly and is gone.
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/self.h"
#include "stage/floors.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kBombGravity = 0.5;
constexpr double kBombFallCap = 20;
constexpr double kDiveSpeed = 10;
constexpr double kMineReach = 10;  // how far beside the mine an enemy sets it off
constexpr int kSpidersPerEgg = 4;
constexpr int kDetonateButton = 2;

// What countdown timer 0 or the touch of a main floor does.
enum class Act {
    None,   // nothing (no handler)
    Stop,   // speed 0: it rests where it is
    Dive,   // a new motion, dive_dir at kDiveSpeed
    Burst,  // EXPLODETOENEMY at the bomb, EXPLOSIVES, gone
    Arm,    // its player's detonation flag set to 1
    Hatch,  // four spiders at the egg, SPLASH, gone
    Vanish  // gone
};

struct BombRow {
    TypeId type;
    eng::SpriteId sprite;
    TypeId family;
    double gravity = kBombGravity;
    double timer = 0;  // timer 0 at creation, 0 for none
    Act on_timer = Act::None;
    Act on_floor = Act::None;  // touching MAINFLOORSOLID or MAINFLOORFLAT
    double dive_dir = 0;
    bool leaves = true;      // gone on leaving view 0 or touching the room's edge
    bool proximity = false;  // bursts when a small or big enemy is within kMineReach
    bool splashes = false;   // splashes in every frame it lies in water
    bool dusts = false;      // a large silver smoke every frame
    TypeId hatchling = eng::kNoType;
    // Detonators: the player's flag and the joystick whose button 2 sets it off.
    double GameState::*flag = nullptr;
    int joystick = 0;
};

const std::vector<BombRow>& bomb_rows() {
    static const std::vector<BombRow> rows = {
        {.type = T::WEAPONgrenaderR,
         .sprite = Spr::grenader,
         .family = T::WMFIRE,
         .timer = 20,
         .on_timer = Act::Burst,
         .on_floor = Act::Stop},
        // The two dives are not mirror images.
        {.type = T::WEAPONeggsploderR,
         .sprite = Spr::eggsploderR,
         .family = T::WMFIRE,
         .timer = 10,
         .on_timer = Act::Dive,
         .on_floor = Act::Burst,
         .dive_dir = 320},
        {.type = T::WEAPONeggsploderL,
         .sprite = Spr::eggsploderL,
         .family = T::WMFIRE,
         .timer = 10,
         .on_timer = Act::Dive,
         .on_floor = Act::Burst,
         .dive_dir = 210},
        {.type = T::WEAPONproximityR,
         .sprite = Spr::proximityR,
         .family = T::WMFIRE,
         .on_floor = Act::Stop,
         .proximity = true},
        {.type = T::WEAPONdetonateRplayerone,
         .sprite = Spr::detonateR,
         .family = T::WMFIRE,
         .timer = 50,
         .on_timer = Act::Arm,
         .on_floor = Act::Stop,
         .flag = &GameState::okdetonate,
         .joystick = 1},
        {.type = T::WEAPONdetonateRplayertwo,
         .sprite = Spr::detonateR,
         .family = T::WMFIRE,
         .timer = 50,
         .on_timer = Act::Arm,
         .on_floor = Act::Stop,
         .flag = &GameState::okdetonatetwo,
         .joystick = 2},
        {.type = T::WEAPONhatchR,
         .sprite = Spr::hatchR,
         .family = T::WM,
         .timer = 20,
         .on_timer = Act::Hatch,
         .on_floor = Act::Stop,
         .splashes = true,
         .hatchling = T::WEAPONspidysR},
        {.type = T::WEAPONhatchL,
         .sprite = Spr::hatchL,
         .family = T::WM,
         .timer = 20,
         .on_timer = Act::Hatch,
         .on_floor = Act::Stop,
         .splashes = true,
         .hatchling = T::WEAPONspidysL},
        // It falls through everything and ends on its timer alone.
        {.type = T::WEAPONbonepowder,
         .sprite = Spr::bonepowder,
         .family = T::WMBONEDUST,
         .gravity = 0.1,
         .timer = 20,
         .on_timer = Act::Vanish,
         .leaves = false,
         .dusts = true},
    };
    return rows;
}

bool main_floor_below(const Self& self) {
    return self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID) ||
           self.place_meeting(self.x, self.y + 1, T::MAINFLOORFLAT);
}

// Held on a main floor, pulled down in the air; never falling faster than
// the cap when the frame begins.
void bomb_fall(Self& self, double gravity) {
    self.set_gravity(main_floor_below(self) ? 0 : gravity, 270);
    if (self.vspeed > kBombFallCap) self.vspeed = kBombFallCap;
}

// A small or big enemy within reach to the right or the left, asked in
// this order.
bool enemy_near(const Self& self) {
    for (const TypeId enemy : {T::ENEMYDUMMYSM, T::ENEMYDUMMYLG})
        for (const double dx : {kMineReach, -kMineReach})
            if (self.place_meeting(self.x + dx, self.y, enemy)) return true;
    return false;
}

void burst(Self& self) {
    self.create(T::EXPLODETOENEMY, 0, 0);
    self.sound_play(Snd::EXPLOSIVES);
    self.destroy();
}

void act(Self& self, const BombRow& r, Act a) {
    switch (a) {
        case Act::None:
            break;
        case Act::Stop:
            self.speed = 0;
            break;
        case Act::Dive:
            self.set_motion(r.dive_dir, kDiveSpeed);
            break;
        case Act::Burst:
            burst(self);
            break;
        case Act::Arm:
            self.game().*r.flag = 1;
            break;
        case Act::Hatch:
            for (int i = 0; i < kSpidersPerEgg; ++i) self.create(r.hatchling, 0, 0);
            self.sound_play(Snd::SPLASH);
            self.destroy();
            break;
        case Act::Vanish:
            self.destroy();
            break;
    }
}

void bomb_main(Self& self, const BombRow& r) {
    if (r.splashes && self.place_meeting(self.x, self.y, T::WATERICEE)) {
        self.create(T::WATERSPLASH, 0, 0);
        self.sound_play(Snd::SPLASH);
    }
    bomb_fall(self, r.gravity);
    if (r.dusts)
        self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Large, kSilver, true);
    if (r.proximity && enemy_near(self)) burst(self);
}

// Every detonator of the player asks in turn; the first to find its flag
// set clears it and bursts, so one arming allows one detonation.
void detonate(Self& self, const BombRow& r) {
    double& flag = self.game().*r.flag;
    if (!eng::approx_eq(flag, 1)) return;
    flag = 0;
    burst(self);
}

// A spider walks at 12 one time in two, else at 8 one time in two, else
// stands; the right one walks right, the left one left.
void hatch_spider(Self& self, double dir) {
    if (self.dice(2))
        self.set_motion(dir, 12);
    else if (self.dice(2))
        self.set_motion(dir, 8);
}

}  // namespace

void define_bombs(eng::Types& types) {
    for (const BombRow& r : bomb_rows()) {
        const BombRow* row = &r;  // the table lives for the whole run
        eng::TypeBuilder def = types.define(r.type)
                                   .parent(r.family)
                                   .sprite(r.sprite)
                                   .on_create([row](Self& self) {
                                       self.gravity_direction = 270;
                                       if (row->timer > 0) self.set_timer(0, row->timer);
                                   })
                                   .on_main([row](Self& self) { bomb_main(self, *row); });
        if (r.on_timer != Act::None)
            def.on_timer(0, [row](Self& self) { act(self, *row, row->on_timer); });
        if (r.on_floor != Act::None) {
            const auto floor = [row](Self& self, Self&) { act(self, *row, row->on_floor); };
            def.on_collision(T::MAINFLOORSOLID, floor).on_collision(T::MAINFLOORFLAT, floor);
        }
        if (r.joystick > 0)
            def.on_joy_button(r.joystick, kDetonateButton,
                              [row](Self& self) { detonate(self, *row); });
        if (r.leaves) {
            const auto remove = [](Self& self) { self.destroy(); };
            def.on_leave_view(0, remove).on_boundary(remove);
        }
    }

    // The spiders: hatched with no motion given, they settle by the platform
    // rule, land on a main floor only from above, and never turn.
    struct Spider {
        TypeId type;
        eng::SpriteId sprite;
        double dir;
    };
    static constexpr Spider kSpiders[] = {{T::WEAPONspidysR, Spr::spidysR, 0},
                                          {T::WEAPONspidysL, Spr::spidysL, 180}};
    for (const Spider& s : kSpiders) {
        const auto land = [](Self& self, Self& floor) {
            if (self.vspeed <= 0 || self.yprevious > floor.y + 1) return;
            self.vspeed = 0;
            self.y = floor.y.get();
        };
        types.define(s.type)
            .parent(T::WM)
            .sprite(s.sprite)
            .mask(Spr::spidymask)
            .on_create([dir = s.dir](Self& self) { hatch_spider(self, dir); })
            .on_main([](Self& self) { platform_step(self); })
            .on_collision(T::MAINFLOORSOLID, land)
            .on_collision(T::MAINFLOORFLAT, land)
            .on_leave_view(0, [](Self& self) { self.destroy(); });
    }
}

}  // namespace game
