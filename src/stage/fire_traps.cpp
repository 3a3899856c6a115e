// The traps that burn, throw or shoot: ember poppers, falling fire debris and
// the fire popper (stomped for points, or they burn a player who stands
// against them), the oil barrel, the fire spinner, the fire spitters, the
// blue-skull launchers, the ice cannon and the twister. The launchers only
// start a timeline; the timelines make the projectiles moment by moment.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "stage/floors.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

const eng::ValueKey startx{"startx"}, starty{"starty"};

constexpr double kEmberSpeed = 15;
constexpr double kEmberGravity = 0.5;
constexpr double kEmberFallCap = 12;
constexpr double kStompDepth = 57;  // a stomp lands above the debris's y + 57
constexpr double kStompBounce = 4;
constexpr double kBurn = 5;
constexpr double kBarrelGravity = 1.3;
constexpr double kBarrelFallCap = 18;
constexpr double kBarrelSmokeOffset = 10;
constexpr double kSkullSpeed = 30;
constexpr int kCannonCap = 20;  // no shot while this many arctic heads are about
constexpr double kCannonDrop = 20;
constexpr double kTwisterReach = 1000;
constexpr double kTwisterRush = 9;
constexpr double kTwisterLift = 8;
constexpr double kTwisterHarm = 10;

// Gravity `g` toward 270 when nothing solid lies a pixel below, the fall held
// at `cap`.
void fall(Self& self, double g, double cap) {
    self.set_gravity(self.place_free(self.x, self.y + 1) ? g : 0, 270);
    if (self.vspeed > cap) self.vspeed = cap;
}

// Embers and debris fall through floors and go once out of the room.
eng::TypeBuilder ember(eng::Types& types, TypeId type, int sprite) {
    return types.define(type)
        .sprite(sprite)
        .on_main([](Self& self) { fall(self, kEmberGravity, kEmberFallCap); })
        .on_leave_room([](Self& self) { self.destroy(); });
}

// Debris and the fire popper: a player falling onto it from above stomps it
// (player one's stomp adds the blood burst and its 100); player one standing
// still against it, facing a side and hurtable, is burnt for 5 and then
// flashes as every hurt does.
void stomp_or_burn(eng::TypeBuilder def) {
    const auto stomped = [](Self& self, Self& player) {
        if (!falls_onto(player, self, kStompDepth)) return false;
        self.sound_play(Snd::SQUISH);
        self.effect(eng::EffectKind::Smoke, 0, 0, eng::EffectSize::Medium, kDeepRed, true);
        player.set_motion(90, kStompBounce);
        return true;
    };
    def.on_collision(T::PLAYERDUMMYTWO, [stomped](Self& self, Self& two) {
        if (!stomped(self, two)) return;
        self.add_score(100);
        self.destroy();
    });
    def.on_collision(T::PLAYERDUMMY, [stomped](Self& self, Self& one) {
        if (stomped(self, one)) {
            self.create(T::BLOODSPLATTERENEMY, 0, 0);
            self.add_score(100);
            self.destroy();
            return;
        }
        GameState& g = self.game();
        if (!(eng::approx_eq(one.vspeed, 0) && is(g.hurtme, 1) && faces_a_side(g.direc))) return;
        self.bounce_partner(one, false);
        self.add_health(-kBurn);
        g.hurtme = 0;
        // The flash gives the cool-down back; without it player one could
        // not be hurt again until the room restarts.
        if (!self.exists(T::HURTS)) self.create_at(T::HURTS, 0, 0);
    });
}

void define_embers(eng::Types& types) {
    types.define(T::POPPEREMBERS).sprite(Spr::lavapopper).on_create([](Self& self) {
        self.set_timeline(Tl::POPPERS, 0, true, true);
    });
    ember(types, T::FIREPOPLEFT, Spr::ember).on_create([](Self& self) {
        self.set_motion(135, kEmberSpeed);
    });
    ember(types, T::FIREPOPRIGHT, Spr::ember).on_create([](Self& self) {
        self.set_motion(45, kEmberSpeed);
    });
    stomp_or_burn(ember(types, T::FIREDEBRI, Spr::firedebris).on_create([](Self& self) {
        self.set_motion(270, kEmberSpeed);
    }));
    // The fire popper stands where it is placed; should anything carry it out
    // of the room it comes back to its place, at rest.
    stomp_or_burn(types.define(T::FIREPOPPERUP)
                      .sprite(Spr::firepopper)
                      .on_create([](Self& self) {
                          self[startx] = self.x;
                          self[starty] = self.y;
                      })
                      .on_leave_room([](Self& self) {
                          self.x = self[startx].get();
                          self.y = self[starty].get();
                          self.speed = 0;
                      }));
}

// The barrel lands on the stage's floors and walls: moved down to touch a
// solid one, set on top of the others.
void define_barrel(eng::Types& types) {
    eng::TypeBuilder barrel =
        types.define(T::OILDEBARREL)
            .sprite(Spr::oilbarrel)
            .on_late([](Self& self) { fall(self, kBarrelGravity, kBarrelFallCap); })
            .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
                self.effect(eng::EffectKind::RisingSmoke, self.x + kBarrelSmokeOffset, self.y,
                            eng::EffectSize::Large, kOilSmoke, true);
            });
    for (const TypeId floor :
         {T::MAINFLOORSOLID, T::MAINFLOORFLAT, T::BREAKABLEBLOCK, T::WALLBLOCK, T::FLOORKIND45})
        barrel.on_collision(floor, [](Self& self, Self& under) {
            if (under.solid()) {
                land(self, under);
                return;
            }
            if (self.vspeed > 0 && self.bbox_bottom() - self.vspeed <= under.bbox_top())
                self.y += under.bbox_top() - self.bbox_bottom();
            self.vspeed = 0;
        });
}

// The spinner and the spitters' flames burn as hazards do.
void define_flames(eng::Types& types) {
    types.define(T::FIRESPINNER)
        .parent(T::HAZARDDUMMY)
        .sprite(Spr::firespinner)
        .on_main([](Self& self) {
            self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Medium,
                        kFlameOrange, true);
        });
    types.define(T::DRAGBREATHL).parent(T::HAZARDDUMMY).sprite(Spr::breathflameL);
    types.define(T::DRAGBREATHR).parent(T::HAZARDDUMMY).sprite(Spr::breathflameR);
    types.define(T::FIRESPITTERL).sprite(Spr::firespitterL).on_create([](Self& self) {
        self.set_timeline(Tl::DRAGONBREATHLLINE, 0, true, true);
    });
    types.define(T::FIRESPITTERR).sprite(Spr::firespitterR).on_create([](Self& self) {
        self.set_timeline(Tl::DRAGONBREATHRLINE, 0, true, true);
    });
}

void define_launchers(eng::Types& types) {
    types.define(T::BLSKULLFIRE).on_create([](Self& self) {
        self.set_timeline(Tl::SHOOTBLSKULLS, self.irandom(190), true, false);
    });
    types.define(T::ICECANNONRIGHT).sprite(Spr::icecannon).on_create([](Self& self) {
        self.set_timeline(Tl::CANNONLINE, 0, true, true);
    });
    // At rest until player one comes into its band 1000 px to its left;
    // then it rushes left ever faster and flings him up at its touch.
    types.define(T::TWIZTER)
        .sprite(Spr::twisterwind)
        .on_create([](Self& self) {
            self.image_blend = kWhite;
            self.image_alpha = 0.5;
            self.speed = 0;
        })
        .on_main([](Self& self) {
            if (!self.place_meeting(self.x - kTwisterReach, self.y, T::PLAYERDUMMY)) return;
            self.direction = 180;
            self.speed += kTwisterRush;
        })
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self& one) {
            one.direction = 90;
            one.speed += kTwisterLift;
            self.add_health(-kTwisterHarm);
        });
}

// The moments of the six timelines.

void define_timelines(eng::Catalog& c) {
    // The popper: left and right, right, left, left, left and right, right;
    // then round again from the first.
    constexpr double kPop[] = {0, 15, 30, 45, 60, 75};
    constexpr int kPopSides[] = {3, 2, 1, 1, 3, 2};  // 1 left, 2 right, 3 both
    eng::TimelineInfo& poppers = *c.timelines.get(Tl::POPPERS);
    for (int m = 0; m < 6; ++m)
        poppers.at(kPop[m], [sides = kPopSides[m], last = m == 5](Self& self) {
            self.sound_play(Snd::EMBER);
            if (sides & 1) self.create(T::FIREPOPLEFT, 0, 0);
            if (sides & 2) self.create(T::FIREPOPRIGHT, 0, 0);
            if (last) self.set_timeline_position(0);
        });

    eng::TimelineInfo& skulls = *c.timelines.get(Tl::BLUEFIRESKULLS);
    for (int m = 0; m < 6; ++m)
        skulls.at(m * 20, [](Self& self) {
            self.sound_play(Snd::EMBER);
            self.create(T::BLSKULLS, 0, 0);
            self.set_timeline_position(self.irandom(112));
        });

    constexpr double kCannonSpeeds[] = {24, 20, 30, 28, 22};
    eng::TimelineInfo& cannon = *c.timelines.get(Tl::CANNONLINE);
    for (int m = 0; m < 5; ++m)
        cannon.at(m * 30, [speed = kCannonSpeeds[m]](Self& self) {
            if (self.number(T::ARTICDUDE) >= kCannonCap) return;
            self.create(T::ARTICDUDE, 0, kCannonDrop).set_motion(135, speed);
        });

    // A spitter waits a random while, then shows its flame twice; the
    // destroying moments put out every flame of its side in the room.
    for (const auto& [tl, flame] : {std::pair{Tl::DRAGONBREATHLLINE, T::DRAGBREATHL},
                                    std::pair{Tl::DRAGONBREATHRLINE, T::DRAGBREATHR}}) {
        eng::TimelineInfo& breath = *c.timelines.get(tl);
        const TypeId f = flame;
        const auto show = [f](Self& self) { self.create(f, 0, 0); };
        const auto out = [f](Self& self) { self.with_all(f, [](Self& x) { x.destroy(); }); };
        breath.at(0, [](Self& self) { self.set_timeline_position(self.irandom(440)); });
        breath.at(450, show).at(480, out).at(510, show).at(540, out);
    }

    eng::TimelineInfo& shoot = *c.timelines.get(Tl::SHOOTBLSKULLS);
    for (int m = 0; m < 4; ++m)
        shoot.at(50 + m * 50, [last = m == 3](Self& self) {
            self.create(T::BLSKULLS, 0, 0).set_motion(90, kSkullSpeed);
            if (last) self.set_timeline_position(0);
        });
}

}  // namespace

void define_fire_traps(eng::World& world) {
    eng::Types& types = world.types();
    define_embers(types);
    define_barrel(types);
    define_flames(types);
    define_launchers(types);
    define_timelines(world.catalog());
}

}  // namespace game
