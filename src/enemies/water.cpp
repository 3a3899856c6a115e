// The water enemies: the biters, which swim to and fro and leap out at player
// one when he passes above and ahead of them, in a clear-water and a
// blood-water set; the sea serpent between its markers; and the swimming
// turtle, a floor the fighters ride. None of them runs the platform step.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey biteinwater{"biteinwater"};

constexpr double kSwimSpeed = 6;
constexpr double kLeapSpeed = 12;
constexpr double kLeapHalf = 20;  // frames up, then as many down
constexpr double kLookAhead = 100;
constexpr double kLookAbove = -40;
constexpr double kSerpentSpeed = 12;
constexpr double kTurtleSpeed = 6;

// One side of a biter's cycle: the swimming form, the marker that turns it
// and the form it turns into, the box it looks in, and its leap with the
// leap's two diagonals; the water it splashes in.
struct Side {
    TypeId swim;
    int swim_sprite;
    double heading;
    TypeId turn_marker;
    TypeId turned;
    double look_dx;
    TypeId leap;
    int leap_sprite;
    double rise, sink;
    TypeId water;
};
// clang-format off
constexpr Side kSides[] = {
//   swimming     sprite             heading marker          turns into  look         leap              sprite                rise sink water
    {T::BITEL,  Spr::biterL,       180, T::TURNMARKERR, T::BITER,  -kLookAhead, T::BITEATTACKL,  Spr::biterleapL,      135, 225, T::WATERICEE},
    {T::BITER,  Spr::biterR,       0,   T::TURNMARKERL, T::BITEL,  kLookAhead,  T::BITEATTACKR,  Spr::biterleapR,      45,  315, T::WATERICEE},
    {T::BBITEL, Spr::bloodbiterL,  180, T::TURNMARKERR, T::BBITER, -kLookAhead, T::BBITEATTACKL, Spr::bloodbiterleapL, 135, 225, T::REDWATERS},
    {T::BBITER, Spr::bloodbiterR,  0,   T::TURNMARKERL, T::BBITEL, kLookAhead,  T::BBITEATTACKR, Spr::bloodbiterleapR, 45,  315, T::REDWATERS},
};
// clang-format on

void define_side(eng::Types& types, const Side& s) {
    types.define(s.swim)
        .sprite(s.swim_sprite)
        .on_create([&s](Self& self) { self.set_motion(s.heading, kSwimSpeed); })
        .on_late([&s](Self& self) {
            if (in_box(self, s.look_dx, kLookAbove, T::PLAYERDUMMY)) self.change(s.leap, true);
        })
        .on_collision(s.turn_marker, [&s](Self& self, Self&) { self.change(s.turned, true); });
    types.define(s.leap)
        .sprite(s.leap_sprite)
        .on_create([&s](Self& self) {
            self[biteinwater] = 0;
            self.set_motion(s.rise, kLeapSpeed);
            self.set_timer(0, kLeapHalf);
        })
        .on_timer(0,
                  [&s](Self& self) {
                      self.set_motion(s.sink, kLeapSpeed);
                      self.set_timer(1, kLeapHalf);
                  })
        .on_timer(1, [&s](Self& self) { self.change(s.swim, true); })
        .on_collision(s.water, [&s](Self& self, Self&) {
            if (!eng::approx_eq(self[biteinwater], 0) || !self.at_point(self.x, self.y, s.water))
                return;
            self.create(T::WATERSPLASH, 0, 0);
            self[biteinwater] = 1;
            self.sound_play(Snd::SPLASH);
        });
}

// The serpent sets its heading at each marker; the turtle negates its
// horizontal speed in every frame of a marker's contact.
void define_serpent_and_turtle(eng::Types& types) {
    types.define(T::SEASERPENTT)
        .sprite(Spr::seaserpentL)
        .on_create([](Self& self) { self.set_motion(180, kSerpentSpeed); })
        .on_collision(T::TURNMARKERR,
                      [](Self& self, Self&) {
                          self.set_motion(0, kSerpentSpeed);
                          show_sprite(self, Spr::seasepentR);
                      })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) {
            self.set_motion(180, kSerpentSpeed);
            show_sprite(self, Spr::seaserpentL);
        });
    types.define(T::TURTLEGOD)
        .sprite(Spr::turtlegodR)
        .on_create([](Self& self) { self.set_motion(0, kTurtleSpeed); })
        .on_collision(T::TURNMARKERR,
                      [](Self& self, Self&) {
                          self.reverse_h();
                          show_sprite(self, Spr::turtlegodR);
                      })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) {
            self.reverse_h();
            show_sprite(self, Spr::turtlegodL);
        });
}

}  // namespace

void define_water_enemies(eng::Types& types) {
    for (const Side& s : kSides) define_side(types, s);
    define_serpent_and_turtle(types);
}

}  // namespace game
