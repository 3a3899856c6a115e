#include <initializer_list>
#include <utility>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "stage/floors.h"

namespace game {

namespace {

using eng::Self;

// Throws a pair of blood drops from each point: a BLOODLEFT toward 135
// degrees and a BLOODRIGHT toward 45, at 10 pixels per frame.
void throw_blood(const Self& self, std::initializer_list<std::pair<double, double>> points) {
    for (const auto& [dx, dy] : points) {
        self.create(T::BLOODLEFT, dx, dy).set_motion(135, 10);
        self.create(T::BLOODRIGHT, dx, dy).set_motion(45, 10);
    }
}

}  // namespace

void define_effects(eng::Types& types) {
    types.define(T::WATERSPLASH)
        .sprite(Spr::watersplash)
        .on_create([](Self& self) {
            self.x -= 21;
            self.y -= 57;
        })
        .on_animation_end([](Self& self) { self.destroy(); });

    // Blood drops rise, slow and fall; they end with the room.
    for (const eng::TypeId drop : {T::BLOODLEFT, T::BLOODRIGHT})
        types.define(drop).sprite(Spr::blooddrop).on_main([](Self& self) {
            self.set_gravity(2, 270);
        });

    types.define(T::BLOODSPLATTERENEMY).on_create([](Self& self) {
        throw_blood(self, {{21, -40}, {21, -30}});
        self.add_score(100);
    });
    types.define(T::BLOODSFX).on_create([](Self& self) {
        throw_blood(self, {{21, -10}, {21, 5}});
    });

    // The body pieces fly as blood drops until the gore effects bring
    // pieces of their own.
    types.define(T::BODYPARTS).on_create([](Self& self) {
        for (const double dir : {45.0, 145.0, 168.0, 28.0})
            self.create(T::BLOODLEFT, 0, 0).set_motion(dir, 16);
        self.create(T::POINTS, 0, 0);
    });

    types.define(T::RANDOMGROWL).on_create([](Self& self) {
        const double draw = self.irandom(3);
        if (eng::approx_eq(draw, 1)) self.sound_play(Snd::ZOMBIEONE);
        if (eng::approx_eq(draw, 2)) self.sound_play(Snd::ZOMBIETWO);
        if (eng::approx_eq(draw, 3)) self.sound_play(Snd::EVILLAUGH);
    });
}

}  // namespace game
