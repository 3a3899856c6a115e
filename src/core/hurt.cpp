// The hurt carriers HURTS and HURTBIG and the flash timelines: a hurt takes
// health once, flashes the player four times in the hurt tint and ends the
// hurt cool-down. FLASHY briefly shows background layer 7.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

namespace {

// The eight moments of a hurt flash, 4 frames apart. Moment 0 stands at
// position 1, not 0: a fighter whose low health restarts HURTFLASH at
// position 0 every frame then runs nothing until its health recovers.
constexpr double kFlashMoments[8] = {1, 5, 9, 13, 17, 21, 25, 29};
// FLASHY: layer 7 shows for as long as a relic's flash.
constexpr double kFlashyShow = 0, kFlashyHide = 4;

bool is_carrier(const Self& self) {
    return self.is(T::HURTS) || self.is(T::HURTBIG);
}

// One hurt flash on `player`: moment 0 takes `damage` health first (none for
// player two's flash), the last gives back the cool-down flag.
void add_flash(eng::TimelineInfo& tl, eng::TypeId player, double damage, bool player_two) {
    tl.at(kFlashMoments[0], [player, damage](Self& self) {
        if (damage > 0) self.add_health(-damage);
        tint_all(self, player, kHurtTint, kHurtAlpha);
    });
    for (int m = 1; m < 7; ++m) {
        const bool tinted = m % 2 == 0;
        tl.at(kFlashMoments[m], [player, tinted](Self& self) {
            if (tinted)
                tint_all(self, player, kHurtTint, kHurtAlpha);
            else
                tint_all(self, player, kUntinted, 1);
        });
    }
    tl.at(kFlashMoments[7], [player, player_two](Self& self) {
        if (player_two)
            self.game().hurtmetwo = 1;
        else
            self.game().hurtme = 1;
        tint_all(self, player, kUntinted, 1);
        if (!player_two && is_carrier(self)) self.destroy();
    });
}

}  // namespace

void define_hurt(eng::World& world) {
    eng::Catalog& c = world.catalog();
    add_flash(*c.timelines.get(Tl::HURTFLASH), T::PLAYERDUMMY, 10, false);
    add_flash(*c.timelines.get(Tl::HURTBIGFLASH), T::PLAYERDUMMY, 25, false);
    add_flash(*c.timelines.get(Tl::HURTFLASHTWO), T::PLAYERDUMMYTWO, 0, true);
    eng::TimelineInfo& flashy = *c.timelines.get(Tl::FLASHY);
    flashy.at(kFlashyShow, [](Self& self) { self.layer_show(7, true); });
    flashy.at(kFlashyHide, [](Self& self) { self.layer_show(7, false); });

    world.types().define(T::HURTS).on_create(
        [](Self& self) { self.set_timeline(Tl::HURTFLASH, 0, true, false); });
    world.types().define(T::HURTBIG).on_create([](Self& self) {
        self.set_timeline(Tl::HURTBIGFLASH, 0, true, false);
    });
}

}  // namespace game
