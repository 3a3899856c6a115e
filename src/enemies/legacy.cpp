// The older enemy templates, which nothing creates and no room places. What
// they name beyond their motion (pictures, sounds, timelines, a path and the
// partner they turn toward) is not in the game, so that part does nothing:
// they keep their placeholder picture and find no partner. Four of them fall
// by the older gravity rule instead of the platform step, and none lands.
#include <algorithm>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

// 1 would turn the template's gravity upward; nothing sets it.
const eng::ValueKey gravity0{"gravity0"};

constexpr double kFallCap = 12;
constexpr double kUpwardGravity = 1;

struct Legacy {
    TypeId type;
    bool moves;  // sets off at its creation
    double direction, speed;
    double gravity;  // of the older rule, or 0 for none
    bool reverses;   // the turn markers negate its horizontal speed
    bool upward;     // has the `gravity0` test
};
// clang-format off
constexpr Legacy kLegacy[] = {
//   type                    moves  dir  spd  gravity reverses upward
    {T::APPEARENEMY,         false, 0,   0,   0,      false,   true},
    {T::NORM,                true,  0,   6,   0,      true,    true},
    {T::LARGENORM,           true,  180, 12,  0.5,    true,    true},
    {T::STANDANDSHOOT,       false, 0,   0,   0.5,    false,   true},
    {T::ANGLESTANDANDSHOOT,  false, 0,   0,   0.5,    false,   true},
    {T::FLOATER,             true,  180, 12,  0.2,    true,    true},
    {T::CLIMBERS,            false, 0,   0,   0,      false,   false},
};
// clang-format on

// The older gravity rule: downward, `g` while the place a pixel below is
// free of solids, else 0; the fall is capped at 12, the gravity of the frame
// included, so it never passes 12.
void older_gravity(Self& self, double g) {
    if (self.vspeed > kFallCap) self.vspeed = kFallCap;
    const double room = kFallCap - self.vspeed;
    const double pull = self.place_free(self.x, self.y + 1) ? std::min(g, room) : 0;
    self.set_gravity(pull < 0 ? 0 : pull, 270);
}

}  // namespace

void define_legacy_templates(eng::Types& types) {
    for (const Legacy& l : kLegacy) {
        eng::TypeBuilder def = types.define(l.type).sprite(Spr::legacyfoe).mask(Spr::enemymaskman);
        if (l.moves) def.on_create([&l](Self& self) { self.set_motion(l.direction, l.speed); });
        if (l.gravity > 0 || l.upward)
            def.on_main([&l](Self& self) {
                if (l.gravity > 0) older_gravity(self, l.gravity);
                if (l.upward && eng::approx_eq(self[gravity0], 1))
                    self.set_gravity(kUpwardGravity, 90);
            });
        if (l.reverses)
            for (const TypeId marker : {T::TURNMARKERR, T::TURNMARKERL})
                def.on_collision(marker, [](Self& self, Self&) { self.reverse_h(); });
    }
}

}  // namespace game
