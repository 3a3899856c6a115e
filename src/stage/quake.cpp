// The screen quake: a controller shakes view 0 on the screen for as long as
// it exists; a quake runs one controller for 80 frames and then puts the view
// back; a placed trigger starts one quake.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "stage/effects.h"

namespace game {

using eng::Self;

namespace {

constexpr double kShakeSize = 8;
constexpr double kQuakeLife = 80;

const eng::ValueKey factor{"factor"};

}  // namespace

void stop_quakes(const eng::Scope& scope) {
    scope.with_all(T::CONTROLQUAKE, [](Self& quake) { quake.destroy(); });
}

void settle_view(const eng::Scope& scope) {
    const GameState& g = scope.game();
    scope.view(0).port_x = g.defaultshake_x;
    scope.view(0).port_y = g.defaultshake_y;
}

void define_quake(eng::Types& types) {
    // View 0 is drawn `factor` to 3 x `factor` pixels right of and below the
    // screen's corner, a new place every frame; x and y are drawn apart.
    types.define(T::CONTROLQUAKE)
        .on_create([](Self& self) { self[factor] = kShakeSize; })
        .on_main([](Self& self) {
            eng::View& v = self.view(0);
            v.port_x = self[factor] + self.random(2 * self[factor]);
            v.port_y = self[factor] + self.random(2 * self[factor]);
        });

    // One quake: its end stops every quake that runs, its own or not, and
    // sets the view back. It stays, spent, until the room ends.
    types.define(T::QUAKES)
        .on_create([](Self& self) {
            self.create_at(T::CONTROLQUAKE, 0, 0);
            self.sound_play(Snd::QUAKE);
            self.set_timer(0, kQuakeLife);
        })
        .on_timer(0, [](Self& self) {
            stop_quakes(self);
            settle_view(self);
        });

    // Each placed trigger quakes once, when player one first touches it.
    types.define(T::QUAKEMAKER)
        .sprite(Spr::quakemaker)
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
            self.create(T::QUAKES, 0, 0);
            self.destroy();
        });

    types.define(T::QUAKER).on_create([](Self& self) { self.sound_play(Snd::QUAKE); });
}

}  // namespace game
