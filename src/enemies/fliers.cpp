// The fliers and the spawners. The swoopers wait for player one in a box
// beside them and fly at him; the hanging bat drops a bat aimed at him once;
// the eye bats fly their paths back and forth; the vampire walks, and takes
// wing at him. The spawners fill the room once, at its start, with fliers
// launched left at 12 at random places above player one.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr TypeId kPlayer = T::PLAYERDUMMY;
constexpr int kNone = -1;

// Aims self at player one's position of this moment, at `speed`.
void aim_at_player_one(const Self& self, double speed) {
    self.with_first(kPlayer, [&](Self& p) { self.move_towards_point(p.x, p.y, speed); });
}

// --- the swoopers -----------------------------------------------------------

constexpr double kSwoopSpeed = 10;

struct Swooper {
    TypeId type;
    bool main, late;     // which updates run the swoop step
    double left_dx, dy;  // the left box
    bool looks_right;    // a right box at (+left_dx, dy) as well
    int left, right;     // the sprite on aiming, or kNone to keep it
    bool lands;          // the landing on MAINFLOORSOLID
    bool mirrored;       // mirrored for life on a one-in-two dice
};

// clang-format off
constexpr Swooper kSwoopers[] = {
//   type            main   late   box            right  sprites left / right           lands  mirrored
    {T::AVIARY,      true,  true,  -200, 50,      true,  Spr::CrowFlyL,   Spr::CrowFlyR,   false, true},
    {T::VULTURE,     true,  false, -100, 240,     false, Spr::vulturefly, Spr::vulturefly, false, false},
    {T::BATHEMOTHL,  false, true,  -200, 50,      false, kNone,           kNone,           true,  false},
};
// clang-format on

void swoop(Self& self, const Swooper& s) {
    int sprite = kNone;
    if (in_box(self, s.left_dx, s.dy, kPlayer))
        sprite = s.left;
    else if (s.looks_right && in_box(self, -s.left_dx, s.dy, kPlayer))
        sprite = s.right;
    else
        return;
    aim_at_player_one(self, kSwoopSpeed);
    if (sprite != kNone) show_sprite(self, sprite);
}

void define_swooper(eng::Types& types, const Swooper& s) {
    eng::TypeBuilder def = types.define(s.type).sprite(s.left != kNone ? s.left : Spr::bathemoth);
    if (s.mirrored)
        def.on_create([](Self& self) {
            if (self.dice(2)) self.image_xscale = -1;
        });
    if (s.main) def.on_main([&s](Self& self) { swoop(self, s); });
    if (s.late) def.on_late([&s](Self& self) { swoop(self, s); });
    if (s.lands) def.on_collision(T::MAINFLOORSOLID, land);
}

// --- the bats ---------------------------------------------------------------

constexpr double kBatDrop = 200;  // the hanging bat's box, straight below
constexpr double kBatSpeed = 8;
constexpr double kEyeBatSpeed = 6;

void define_bats(eng::Types& types) {
    types.define(T::HUNGBATZ).sprite(Spr::hungbatz).on_late([](Self& self) {
        if (!in_box(self, 0, kBatDrop, kPlayer)) return;
        self.create(T::BATZ, 0, 0);
        self.destroy();
    });
    types.define(T::BATZ)
        .sprite(Spr::batzL)
        .on_create([](Self& self) { aim_at_player_one(self, kBatSpeed); })
        .on_main([](Self& self) { sprite_by_heading(self, Spr::batzL, Spr::batzR); });
    for (const auto& [bat, sprite, bat_path] :
         {std::tuple{T::EYEBATZa, Spr::eyebatza, Pth::eyebatpatha},
          std::tuple{T::EYEBATZb, Spr::eyebatzb, Pth::eyebatpathb},
          std::tuple{T::EYEBATZc, Spr::eyebatzc, Pth::eyebatpathc}}) {
        const int path = bat_path;  // copied: not every compiler captures a binding
        types.define(bat).sprite(sprite).on_create([path](Self& self) {
            self.path_start(path, kEyeBatSpeed, eng::PathEnd::Reverse, true);
        });
    }
}

// The eye bats' paths: short shapes, each within 400 x 200 px, flown from
// the bat's own place and back.
void define_eye_bat_paths(eng::Catalog& c) {
    using P = eng::PathPoint;
    c.paths.add(Pth::eyebatpatha,
                eng::PathInfo{"eyebatpatha", {P{0, 0}, P{200, -80}, P{400, 0}}, false});
    c.paths.add(
        Pth::eyebatpathb,
        eng::PathInfo{
            "eyebatpathb", {P{0, 0}, P{100, 100}, P{200, 0}, P{300, 100}, P{400, 0}}, false});
    c.paths.add(
        Pth::eyebatpathc,
        eng::PathInfo{
            "eyebatpathc", {P{0, 0}, P{150, -150}, P{300, -200}, P{150, -50}, P{0, -200}}, false});
}

// --- the vampire ------------------------------------------------------------

constexpr double kVampireWalk = 6;
constexpr double kVampireFlight = 11;
constexpr double kVampireLeft = 100, kVampireRight = 200;

// The vampire walks like a walker; heading anything but exactly right it
// looks for player one and flies at him, re-aimed each frame it sees him.
void define_vampire(eng::Types& types) {
    eng::TypeBuilder def =
        types.define(T::VAMPIERE)
            .sprite(Spr::vampiereR)
            .mask(Spr::enemymaskman)
            .on_create([](Self& self) {
                self[growl] = 1;
                self.set_motion(0, kVampireWalk);
            })
            .on_main([](Self& self) {
                enemy_platform_step(self);
                if (eng::approx_eq(self.direction, 180)) show_sprite(self, Spr::vampiereL);
                if (eng::approx_eq(self.direction, 0)) {
                    show_sprite(self, Spr::vampiereR);
                    return;
                }
                if (!in_box(self, -kVampireLeft, 0, kPlayer) &&
                    !in_box(self, kVampireRight, 0, kPlayer))
                    return;
                if (eng::approx_eq(self.direction, 180)) show_sprite(self, Spr::vampierewingsL);
                aim_at_player_one(self, kVampireFlight);
            })
            .on_collision(T::PLAYERDUMMY,
                          [](Self& self, Self&) {
                              walker_touches_player_one(self, ContactForm::Standard, Snd::BLAH);
                          })
            .on_collision(T::PLAYERDUMMYTWO,
                          [](Self& self, Self&) { walker_touches_player_two(self, Snd::BLAH); })
            .on_timer(kGrowlTimer, growl_rest_over);
    patrol_turns(def, {.speed = kVampireWalk});
}

// --- the spawners and what they release --------------------------------------

constexpr double kLaunchSpeed = 12;
constexpr double kPlainsWidth = 20000;  // the far spawners' x range, whatever the room

struct Spawner {
    TypeId spawner;
    TypeId flier;
    int count;
    TypeId last;   // one more of this type after the others, or kNoType
    bool in_room;  // x within the room, y 300 to 40 above player one; else
                   // x up to 20000, y 100 to 20 above him
};

// clang-format off
constexpr Spawner kSpawners[] = {
    {T::DRAGONCREATE,     T::DRAGONLEFT,   1,  eng::kNoType, false},
    {T::BIRDCREATE,       T::PARADISEBIRD, 20, eng::kNoType, true},
    {T::PIRAHNACREATE,    T::BBITEL,       20, T::BBITER,    true},
    {T::DOVEFLYCREATE,    T::DOVEFLY,      20, eng::kNoType, false},
    {T::SOLDIERFLYCREATE, T::SOLDIERFLY,   20, eng::kNoType, false},
};
// clang-format on

// One flier at a random place above player one, launched left after its
// own creation has run.
void launch(const Self& self, const Self& one, TypeId flier, bool in_room) {
    const double x = self.irandom_range(0, in_room ? self.room_width() : kPlainsWidth);
    const double y = in_room ? self.irandom_range(one.y - 300, one.y - 40)
                             : self.irandom_range(one.y - 100, one.y - 20);
    self.create_at(flier, x, y).set_motion(180, kLaunchSpeed);
}

constexpr double kBirdReach = 300;

void define_spawners(eng::Types& types) {
    for (const Spawner& s : kSpawners)
        types.define(s.spawner).on_create([&s](Self& self) {
            self.with_first(kPlayer, [&](Self& one) {
                for (int i = 0; i < s.count; ++i) launch(self, one, s.flier, s.in_room);
                if (s.last != eng::kNoType) launch(self, one, s.last, s.in_room);
            });
        });
    types.define(T::DRAGONLEFT).sprite(Spr::dragonleft).on_leave_room([](Self& self) {
        self.destroy();
    });
    types.define(T::PARADISEBIRD)
        .sprite(Spr::paradisebird)
        .on_late([](Self& self) {
            if (in_box(self, -kBirdReach, 1, kPlayer)) self.sound_play(Snd::BIRD);
        })
        .on_leave_room([](Self& self) { self.destroy(); });
    types.define(T::DOVEFLY).sprite(Spr::dovefly);
    types.define(T::SOLDIERFLY).sprite(Spr::soldierfly);
}

}  // namespace

void define_fliers(eng::World& world) {
    eng::Types& types = world.types();
    for (const Swooper& s : kSwoopers) define_swooper(types, s);
    define_bats(types);
    define_eye_bat_paths(world.catalog());
    define_vampire(types);
    define_spawners(types);
}

}  // namespace game
