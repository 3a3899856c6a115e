// Freezing and the frozen and web-wrapped remains of foes. A frozen player is
// the fighter instance itself, changed into a block of ice that settles,
// breaks and changes back; while it lasts it is no player anchor, so enemies,
// pickups and frost traps do not find it.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/fighters/roster.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "stage/floors.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

constexpr double kFrozenFrames = 80;
constexpr int kThawTimer = 0;
constexpr double kBreakGravity = 1;
constexpr double kBreakFallCap = 14.5;
constexpr double kBreakReach = 12;  // how far breaking ice moves onto solid ground
constexpr double kWebDrop = 20;     // a web block starts this far below the foe
constexpr int kIcedFoeTint = kLightCyan;
constexpr double kIcedFoeAlpha = 0.75;

// One player's side of a freeze: the flag that says it can be frozen, and
// the blocks it becomes.
struct FrozenPlayer {
    TypeId anchor;
    double GameState::*can_freeze;  // hurtme or hurtmetwo
    TypeId frozen;
    TypeId breaking;
};
constexpr FrozenPlayer kFrozenPlayers[] = {
    {T::PLAYERDUMMY, &GameState::hurtme, T::ICEDPONE, T::ICEBREAKER},
    {T::PLAYERDUMMYTWO, &GameState::hurtmetwo, T::ICEDPTWO, T::ICEBREAKERPTWO},
};

// The frost trap freezes the first player that touches it while that
// player's flag is up, and goes; with the flag down it waits.
void define_frost_trap(eng::Types& types) {
    eng::TypeBuilder trap = types.define(T::ICEWEAPONDUMMY).sprite(Spr::frosttrap);
    for (const FrozenPlayer& p : kFrozenPlayers)
        trap.on_collision(p.anchor, [&p](Self& self, Self& player) {
            GameState& g = self.game();
            if (!is(g.*p.can_freeze, 1)) return;
            player.change(p.frozen, true);
            g.*p.can_freeze = 0;
            self.destroy();
        });
}

// A frozen player: still, settling by the platform rule for 80 frames, then
// breaking.
void define_frozen_players(eng::Types& types) {
    for (const FrozenPlayer& p : kFrozenPlayers)
        types.define(p.frozen)
            .sprite(Spr::icedplayer)
            .on_create([](Self& self) {
                self.set_timer(kThawTimer, kFrozenFrames);
                self.set_hv(0, 0);
            })
            .on_main([](Self& self) { platform_step(self); })
            .on_collision(T::MAINFLOORSOLID, land)
            .on_collision(T::MAINFLOORFLAT, land_from_above)
            .on_timer(kThawTimer, [&p](Self& self) { self.change(p.breaking, true); });
}

// The breaking ice of players and foes falls hard: gravity 1, the fall held
// at 14.5, and none while a floor of its kind lies a pixel below.
eng::TypeBuilder breaking_ice(eng::Types& types, TypeId type, TypeId floor_below) {
    return types.define(type)
        .sprite(Spr::icebreak)
        .on_main([floor_below](Self& self) {
            const bool floor = self.place_meeting(self.x, self.y + 1, floor_below) ||
                               self.place_meeting(self.x, self.y + 1, T::MAINFLOORSOLID);
            self.set_gravity(floor ? 0 : kBreakGravity, 270);
            if (self.vspeed > kBreakFallCap) self.vspeed = kBreakFallCap;
        })
        .on_collision(T::MAINFLOORSOLID,
                      [](Self& self, Self&) {
                          self.move_contact_solid(self.direction, kBreakReach);
                          self.vspeed = 0;
                      })
        .on_collision(T::MAINFLOORFLAT, land_from_above);
}

void define_breaking_ice(eng::Types& types) {
    // Player one comes back as the fighter that `pone` names, set up afresh
    // by its creation; a code that names none leaves the plain anchor, as
    // room entry does.
    breaking_ice(types, T::ICEBREAKER, T::MAINFLOOR)
        .on_create([](Self& self) {
            self.game().hurtme = 0;
            self.sound_play(Snd::SHATTER);
        })
        .on_animation_end([](Self& self) {
            self.game().hurtme = 1;
            const TypeId fighter = fighter_for_code(self.game().pone);
            if (fighter != eng::kNoType)
                self.change(fighter, true);
            else
                self.change(T::PLAYERDUMMY, false);
            // After the change, so that the thawed fighter is untinted too.
            tint_all(self, T::PLAYERDUMMY, kUntinted, 1);
        });
    // Player two comes back through its anchor, which sets it up afresh.
    breaking_ice(types, T::ICEBREAKERPTWO, T::MAINFLOORFLAT)
        .on_create([](Self& self) { self.sound_play(Snd::SHATTER); })
        .on_animation_end([](Self& self) { self.change(T::PLAYERDUMMYTWO, true); });
    breaking_ice(types, T::ICEBREAKERTONONE, T::MAINFLOORFLAT).on_animation_end([](Self& self) {
        self.destroy();
    });
}

// The remains of foes: a frozen foe hangs where it died until either player
// touches it; the standing block breaks at player one's touch; the web block
// settles on the floor and pays 100 when player one breaks it.
void define_remains(eng::Types& types) {
    eng::TypeBuilder iced =
        types.define(T::ICEDENEMY).sprite(Spr::icedenemy).on_create([](Self& self) {
            self.image_blend = kIcedFoeTint;
            self.image_alpha = kIcedFoeAlpha;
        });
    for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
        iced.on_collision(player, [](Self& self, Self&) {
            self.sound_play(Snd::SHATTER);
            self.change(T::ICEBREAKERTONONE, true);
        });

    // It rests on a still picture, so it stands until player one's touch
    // starts the break; the break's end is its end.
    types.define(T::ENEMYICED)
        .sprite(Spr::enemyiced)
        .on_create([](Self& self) {
            self.set_hv(0, 0);
            self.image_speed = 0;
        })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self&) {
                          self.set_sprite(Spr::icebreak);
                          self.image_speed = 1;
                      })
        .on_animation_end([](Self& self) { self.destroy(); });

    types.define(T::WRAPBLOCK)
        .sprite(Spr::webcocoon)
        .on_create([](Self& self) { self.y += kWebDrop; })
        .on_main([](Self& self) {
            self.gravity_direction = 270;
            if (platform_step(self)) self.gravity = 0;
        })
        .on_collision(T::MAINFLOORSOLID, land)
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
            self.effect(eng::EffectKind::Explosion, self.x, self.y, eng::EffectSize::Medium,
                        kLightCyan, true);
            self.destroy();
            self.add_score(100);
            self.sound_play(Snd::SHATTER);
        });
}

}  // namespace

void define_ice(eng::Types& types) {
    define_frost_trap(types);
    define_frozen_players(types);
    define_breaking_ice(types);
    define_remains(types);
}

}  // namespace game
