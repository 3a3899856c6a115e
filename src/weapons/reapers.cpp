// The returning scythes: the ice reapers and the blood reaper fly out, turn
// once toward where player one stands and expire a fixed time after the
// throw. The left ice reaper kills eleven foes by handlers of its own.
#include <optional>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kReturnSpeed = 20;
constexpr double kReturnTime = 18;  // frames from the turn to the end

struct ReaperRow {
    TypeId shot, family;
    eng::SpriteId sprite;
    double turn_after;  // frames from the throw to the turn
    int trail;          // the colour of its small firework
    bool trail_above;
    double lift;  // upward gravity, 0 for none
};

// The ice reapers bear the ice family's name plate; the blood reaper bleeds
// its foes, so it kills as the gore family.
const std::vector<ReaperRow>& reaper_rows() {
    static const std::vector<ReaperRow> rows = {
        {T::WEAPONreaperR, T::WMICE, Spr::reaperR, 8, kLightCyan, true, 0.8},
        {T::WEAPONreaperL, T::WMICE, Spr::reaperL, 8, kLightCyan, true, 0.8},
        {T::WEAPONbloodreaperR, T::WMBLOODGORE, Spr::bloodreaperR, 18, kDarkRed, false, 0},
        {T::WEAPONbloodreaperL, T::WMBLOODGORE, Spr::bloodreaperL, 18, kDarkRed, false, 0},
    };
    return rows;
}

// The foes that the left ice reaper ends itself: no blood, no pieces, 100.
constexpr TypeId kLeftReaperFoes[] = {
    T::AVIARY,      T::YELLOWCOBRA,       T::HEADLESSMONSTER, T::SLAVEMONSTER,
    T::BLACKBONE,   T::GRASSNINJA,        T::GROSS,           T::ZOMBYINBUSH,
    T::ZOMBYAMBUSH, T::FATGREENHELLSMrun, T::VOLOTO,
};

void remove(Self& self) {
    self.destroy();
}

}  // namespace

void define_reapers(eng::Types& types) {
    for (const ReaperRow& r : reaper_rows()) {
        const ReaperRow* row = &r;  // the table lives for the whole run
        types.define(r.shot)
            .parent(r.family)
            .sprite(r.sprite)
            .on_create([row](Self& self) {
                self.sound_play(Snd::MAGICDOWN);
                self.set_timer(0, row->turn_after);
            })
            .on_main([row](Self& self) {
                self.effect(eng::EffectKind::Firework, self.x, self.y, eng::EffectSize::Small,
                            row->trail, row->trail_above);
                if (row->lift > 0) self.set_gravity(row->lift, 90);
            })
            // With player one gone (his death), the reaper flies on as it was.
            .on_timer(0,
                      [](Self& self) {
                          if (const std::optional<Self> one = self.first(T::PLAYERDUMMY))
                              self.move_towards_point(one->x, one->y, kReturnSpeed);
                          self.set_timer(1, kReturnTime);
                      })
            .on_timer(1, remove)
            .on_leave_view(0, remove)
            .on_leave_view(1, remove);
    }
    eng::TypeBuilder left = types.define(T::WEAPONreaperL);
    for (const TypeId foe : kLeftReaperFoes)
        left.on_collision(foe, [](Self& reaper, Self& victim) {
            victim.destroy();
            reaper.destroy();
            reaper.add_score(kKillScore);
        });
}

}  // namespace game
