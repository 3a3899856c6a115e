// The thrown axes and the axes lying on the floor. An axe flies out as
// thrown, dives 10 frames later and, on a main floor or the bound marker,
// becomes a lying axe that keeps its motion until a main floor stops it.
// The axe fighters pick lying axes up and clear them with each throw. The
// second pair of axes, which nothing throws, flies alike without the
// firework and lies as the first pair's lying axes.
#include <algorithm>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kAxeTurn = 10;  // frames from the throw to the dive
constexpr double kDiveSpeed = 10;

struct AxeRow {
    TypeId axe, prop;
    eng::SpriteId axe_sprite, prop_sprite;
    double dive_dir;  // the two dives are not mirror images
    bool splash;      // the sound of the throw
    bool firework;    // a medium violet firework at the throw
    bool defines_prop;
};

const std::vector<AxeRow>& axe_rows() {
    static const std::vector<AxeRow> rows = {
        {T::WEAPONaxeR, T::AXEPROPR, Spr::axeR, Spr::axepropR, 300, true, true, true},
        {T::WEAPONaxeL, T::AXEPROPL, Spr::axeL, Spr::axepropL, 210, false, true, true},
        {T::WEAPONAXETWOR, T::AXEPROPR, Spr::axeR, Spr::axepropR, 300, true, false, false},
        {T::WEAPONAXETWOL, T::AXEPROPL, Spr::axeL, Spr::axepropL, 210, true, false, false},
    };
    return rows;
}

void remove(Self& self) {
    self.destroy();
}

}  // namespace

void define_axes(eng::Types& types) {
    for (const AxeRow& r : axe_rows()) {
        const AxeRow* row = &r;  // the table lives for the whole run
        const auto land = [row](Self& axe, Self&) { axe.change(row->prop, true); };
        // An axe bleeds its foe: the base family.
        types.define(r.axe)
            .parent(T::WM)
            .sprite(r.axe_sprite)
            .on_create([row](Self& self) {
                if (row->firework)
                    self.effect(eng::EffectKind::Firework, self.x, self.y, eng::EffectSize::Medium,
                                kViolet, true);
                if (row->splash) self.sound_play(Snd::SPLASH);
                self.set_timer(0, kAxeTurn);
            })
            .on_timer(0, [row](Self& self) { self.set_motion(row->dive_dir, kDiveSpeed); })
            .on_collision(T::MAINFLOORSOLID, land)
            .on_collision(T::MAINFLOORFLAT, land)
            .on_collision(T::SELECTBOUND, land)
            .on_leave_view(0, remove)
            .on_boundary(remove);
        if (!r.defines_prop) continue;

        // A lying axe that came down onto a floor lies on its top (a solid
        // floor puts it back above, a flat one lets it sink in): it is lifted
        // or lowered onto the top unless it met the floor's side, where it
        // reaches in less far sideways than down.
        const auto rest = [](Self& prop, Self& floor) {
            prop.speed = 0;
            const double down = prop.bbox_bottom() - floor.bbox_top();
            const double sideways = std::min(prop.bbox_right() - floor.bbox_left(),
                                             floor.bbox_right() - prop.bbox_left());
            if (down <= sideways) prop.y -= down;
        };
        types.define(r.prop)
            .sprite(r.prop_sprite)
            .on_collision(T::MAINFLOORSOLID, rest)
            .on_collision(T::MAINFLOORFLAT, rest)
            .on_leave_view(0, remove)
            .on_boundary(remove);
    }
}

}  // namespace game
