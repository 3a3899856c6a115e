// The coin maker, a shot that turns every enemy it touches into a coin and
// flies on, and the two remnant props: the vanishing remnant that the vanish
// family leaves where it kills, and the walking corpse that bursts after a
// while.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "enemies/template.h"
#include "engine/self.h"
#include "weapons/families.h"
#include "weapons/foe_table.h"
#include "weapons/shots.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kCorpseWalk = 6;
constexpr double kCorpseRun = 12;  // from the first turn marker on
constexpr double kCorpseLife = 80;

void remove(Self& self) {
    self.destroy();
}

// The enemy gone, one coin where the shot is; no score, and the shot flies on.
void to_coin(Self& shot, Self& enemy) {
    enemy.destroy();
    shot.create(T::COINONE, 0, 0);
}

}  // namespace

void define_remnants(eng::Types& types) {
    // A family handler keyed on a foe type runs before one keyed on the
    // enemy parents, and a family kill would leave nothing to turn into a
    // coin: so the coin maker holds the conversion for every foe type of the
    // table that is an enemy, as well as for the three enemy parents.
    eng::TypeBuilder coin_maker = types.define(T::WEAPONcoinmakerR)
                                      .parent(T::WMNODISAPPEAR)
                                      .sprite(Spr::coinmakerR)
                                      .on_create([](Self& self) { self.sound_play(Snd::EMBERS); })
                                      .on_main([](Self& self) {
                                          self.effect(eng::EffectKind::Smoke, self.x, self.y,
                                                      eng::EffectSize::Medium, kLightYellow, true);
                                      })
                                      .on_collision(T::ENEMYDUMMYSOFT, to_coin)
                                      .on_collision(T::ENEMYDUMMYSM, to_coin)
                                      .on_collision(T::ENEMYDUMMYLG, to_coin)
                                      .on_leave_view(0, remove)
                                      .on_boundary(remove);
    for (const FoeRow& row : foe_rows())
        if (enemy_kind(row.foe) != EnemyKind::None) coin_maker.on_collision(row.foe, to_coin);

    // It stands where it was made for one run of its animation and pays 100.
    types.define(T::DISAPPEARPROP)
        .sprite(Spr::disappearprop)
        .on_create([](Self& self) {
            self.speed = 0;
            self.add_score(kKillScore);
        })
        .on_animation_end(remove);

    // It walks right, falls and lands as a walker does, runs from the first
    // turn marker on, turns at the markers and walls, and bursts 80 frames
    // after it was made.
    eng::TypeBuilder corpse =
        types.define(T::BLOODGOREPROP)
            .sprite(Spr::vampkillWalkR)
            .mask(Spr::enemymaskman)
            .on_create([](Self& self) {
                self.set_motion(0, kCorpseWalk);
                self.set_timer(0, kCorpseLife);
            })
            .on_main([](Self& self) {
                platform_step(self);
                sprite_by_heading(self, Spr::vampkillWalkL, Spr::vampkillWalkR);
            })
            .on_timer(0, [](Self& self) {
                self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Medium,
                            kDarkRed, true);
                self.add_score(kKillScore);
                self.destroy();
            });
    patrol_turns(corpse, {.speed = kCorpseRun, .walls = true});
}

}  // namespace game
