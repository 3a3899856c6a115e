#include "weapons/shots.h"

#include <utility>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/self.h"

namespace game {

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;

constexpr int kWhite = 16777215;
constexpr int kLightYellow = 8454143;
constexpr int kCream = 15269631;
constexpr int kPaleSkyBlue = 16707522;

// How long a super power stays before it removes itself.
constexpr double kPowerLife = 60;
constexpr double kThunderLife = 30;

void remove(Self& self) {
    self.destroy();
}

// Puts view 0 back where it stood before the screen shook, and goes.
void settle_and_remove(Self& self) {
    const GameState& g = self.game();
    self.view(0).port_x = g.defaultshake_x;
    self.view(0).port_y = g.defaultshake_y;
    self.destroy();
}

}  // namespace

void define_shots(eng::Types& types) {
    // The shots are members of the base weapon family WM, through whose
    // handlers the enemies will react to them.
    for (const auto& [type, sprite] : {std::pair{T::WEAPONphoenixballR, Spr::phoenixballR},
                                       std::pair{T::WEAPONphoenixballL, Spr::phoenixballL}})
        types.define(type)
            .parent(T::WM)
            .sprite(sprite)
            .on_create([](Self& self) { self.sound_play(Snd::EMBERS); })
            .on_main([](Self& self) {
                self.effect(EffectKind::Smoke, self.x, self.y, EffectSize::Medium, kLightYellow);
            })
            .on_leave_view(0, remove)
            .on_boundary(remove);

    // The ultra shot shows view 1 while it flies; it has no end of its own.
    types.define(T::WEAPONULTRA)
        .parent(T::WM)
        .sprite(Spr::phoenixlightR)
        .on_create([](Self& self) {
            self.view_show(0, false);
            self.view_show(1, true);
            self.view_show(2, false);
            self.sound_play(Snd::PHOEX);
            self.image_blend = kWhite;
            self.image_alpha = 0.6;
        })
        .on_main([](Self& self) {
            self.effect(EffectKind::Star, self.x, self.y, EffectSize::Medium, kCream);
            self.effect(EffectKind::Spark, self.x, self.y, EffectSize::Small, kPaleSkyBlue);
            if (eng::approx_eq(self.direction, 0))
                self.set_sprite(Spr::phoenixlightR);
            else if (eng::approx_eq(self.direction, 180))
                self.set_sprite(Spr::phoenixlightL);
            else
                return;
            self.image_speed = 1;
            self.image_blend = kWhite;
            self.image_alpha = 0.6;
        });

    // The super powers, as far as the fighters need them now: each makes its
    // sounds where it is created and removes itself after a while; the
    // shaking ones put view 0 back. Their phoenixes, beams and kills come
    // with the special attacks.
    types.define(T::PHOENIXPOWERblast)
        .on_create([](Self& self) {
            self.sound_play(Snd::EXPLOSIVES);
            self.sound_play(Snd::PHOEX);
            self.sound_play(Snd::QUAKE);
            self.set_timer(0, kPowerLife);
        })
        .on_timer(0, settle_and_remove);
    types.define(T::PHOENIXPOWERthunder)
        .on_create([](Self& self) {
            self.sound_play(Snd::EXPLOSIVES);
            self.set_timer(0, kThunderLife);
        })
        .on_timer(0, remove);
    types.define(T::PHOENIXPOWERrapture)
        .on_create([](Self& self) {
            self.sound_play(Snd::PHOEX);
            self.set_timer(0, kPowerLife);
        })
        .on_timer(0, remove);
    types.define(T::PHOENIXPOWERuprising)
        .on_create([](Self& self) {
            self.sound_play(Snd::EXPLOSIVES);
            self.sound_play(Snd::PHOEX);
            self.set_timer(0, kPowerLife);
        })
        .on_timer(0, settle_and_remove);
}

}  // namespace game
