// The horseback battle: the rider CUTSCNMERC gallops right on its own and
// only jumps, shoots and swings (face buttons 1 to 3 of gamepad 1); it reads
// the floors, water and rides with the body rules every fighter shares,
// picks up coins and score, kills the foes it swings at and is hurt by those
// it runs into, each foe by its rule. Allied warriors charge along with it,
// the battle's foes charge toward it; neither has gravity or floors.
#include "front/story/battle.h"

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "weapons/throws.h"

namespace game {

using eng::Self;

namespace {

const eng::ValueKey kHit{"hit"};  // the hurt guard: 1 for 60 frames after a hurt or a kill

constexpr int kHitTimer = 3;
constexpr int kReadyTimer = 4;
constexpr int kComboTimer = 5;
constexpr int kShotTimer = 11;

constexpr double kGallop = 16;
constexpr double kLowHealth = 26;  // below it the hurt flash is restarted every frame
constexpr double kHurt = 10;
constexpr double kGuard = 60;
constexpr double kShotWait = 10;  // then kShotRearm more: 26 frames from shot to shot
constexpr double kShotRearm = 16;
constexpr double kSwingWait = 20;
constexpr double kComboLinger = 140;

// The rider's body: the template's numbers (gravity 0.6, jump 15, the 40 and
// 10 pixel ground probes, water gravity 1 and the 14.5 cap, the halving of a
// fall faster than 6, a ride 2 pixels deep, a landing reach of 12).
constexpr BodyNumbers kRiderBody{};

bool button(const Self& self, int b) {
    return self.input().pad_face_down(b);
}

// --- Pickups ----------------------------------------------------------------

struct Pickup {
    eng::TypeId type;
    eng::SoundId sound;
    double score, coins, continues;
};
constexpr Pickup kPickups[] = {
    {T::BONUSHUNDRED, Snd::CPUSELECTHIGH, 100, 0, 0},
    {T::BONUSTHOUSAND, Snd::CPUSELECTHIGH, 1000, 0, 0},
    {T::CONTINUETOKEN, Snd::DISAPPEARSOUND, 0, 0, 1},
    {T::COINONE, Snd::CPUSELECTHIGH, 0, 1, 0},
    {T::COINTEN, Snd::CPUSELECTHIGH, 0, 10, 0},
    {T::COINFIFTY, Snd::CPUSELECTHIGH, 0, 50, 0},
    {T::COINHUNDRED, Snd::CPUSELECTHIGH, 0, 100, 0},
    {T::COINTWOHUNDRED, Snd::CPUSELECTHIGH, 0, 200, 0},
};
constexpr double kCoinsPerContinue = 600;

void pick_up(const Self& self, Self& pickup, const Pickup& p) {
    GameState& g = self.game();
    self.sound_play(p.sound);
    pickup.destroy();
    self.add_score(p.score);
    g.unocontinue += p.continues;
    if (p.coins == 0) return;
    g.coins += p.coins;
    if (g.coins > kCoinsPerContinue - 1) {
        self.sound_play(Snd::DISAPPEARSOUND);
        g.unocontinue += 1;
        g.coins -= kCoinsPerContinue;
    }
}

// --- Foes -------------------------------------------------------------------

// Every frame of contact throws a 1-in-4 die. OnPass foes are swung down or
// hurt the rider when it passes (with a shout), OnFail foes when it fails
// (the pass only shouts).
enum class Rule { OnPass, OnFail };
struct Foe {
    eng::TypeId type;
    Rule rule;
};
constexpr Foe kFoes[] = {
    {T::CUTSCNEVIL, Rule::OnPass},
    {T::CUTSCNEVILTWO, Rule::OnPass},
    {T::DARKMANHORSE, Rule::OnPass},
    {T::DARKSINNER, Rule::OnFail},
    {T::DEADROTT, Rule::OnFail},
    {T::POSSESOR, Rule::OnFail},
    {T::GARKON, Rule::OnFail},
    {T::DARKERSINNER, Rule::OnFail},
    // Its rule differs from the first only without the swing picture, where
    // it hurts as the first does (docs/gameplay.md).
    {T::HORSEANDMAN, Rule::OnPass},
    {T::GORENRIDER, Rule::OnFail},
    {T::OGREDARK, Rule::OnFail},
};
constexpr double kFoeDie = 4;

void guard(const Self& self) {
    self[kHit] = 1;
    self.set_timer(kHitTimer, kGuard);
}

// The swing picture kills; the walk picture is hurt while unguarded; the
// jump picture does neither.
void clash(const Self& self, Self& foe) {
    if (self.sprite() == Spr::mercbattleswingR) {
        foe.destroy();
        self.create(T::BODYPIECEONE, 0, 0).set_motion(30, 8);
        guard(self);
    } else if (self[kHit] == 0 && self.sprite() == Spr::mercbattlewalkR) {
        self.add_health(-kHurt);
        guard(self);
    }
}

void meet(const Self& self, Self& foe, Rule rule) {
    const bool passed = self.dice(kFoeDie);
    if (passed) self.sound_play(Snd::HEEAHH);
    if (passed == (rule == Rule::OnPass)) clash(self, foe);
}

// --- The rider ----------------------------------------------------------------

void gallop_start(Self& self) {
    GameState& g = self.game();
    self.gravity_direction = 270;
    g.defaultshake_x = self.view(0).port_x;
    g.defaultshake_y = self.view(0).port_y;
    self.sound_loop(Snd::HORSEWALK);
    self.sound_loop(Snd::CROWSACREEP);
    self[kHit] = 0;
    g.okshoot = 1;
    self.set_motion(0, kGallop);
}

void rider_main(Self& self) {
    GameState& g = self.game();
    const BodyNumbers& b = kRiderBody;
    if (self.health() < kLowHealth) self.set_timeline(Tl::HURTFLASH, 0, true, false);
    gravity_by(self, b, T::MOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::RIVERMOVINGFLOOR);
    halve_fast_fall(self, b, T::MOVINGFLOOR);
    ride(self, b, T::MOVINGFLOOR);
    if (!water_rule(self, b, !is(g.hanged, 0))) g.inwater = 0;
    if (button(self, 1)) g.jump = 1;
    if (is(g.jump, 1))
        self.set_sprite(Spr::mercbattlejumpR);
    else
        self.set_sprite(button(self, 3) ? Spr::mercbattleswingR : Spr::mercbattlewalkR);
}

// Shot and swing share the ready flag; with any facing but right they make
// nothing and still cool down.
void rider_late(Self& self) {
    GameState& g = self.game();
    const bool right = is(g.direc, 1);
    if (button(self, 1)) {
        g.jump = 1;
        g.jumpok = 0;
        if (jump_probes(self, kRiderBody, true)) self.vspeed = kRiderBody.jump_speed;
        g.hanged = 0;
    } else if (button(self, 2) && is(g.okshoot, 1)) {
        if (right) throw_shot(self, *throw_of(T::CUTSCNMERC), 1);
        g.okshoot = 0;
        self.set_timer(kShotTimer, kShotWait);
    } else if (button(self, 3) && is(g.okshoot, 1)) {
        if (right) {
            swing(self, *swing_of(T::CUTSCNMERC), true, kSwingWait);
            self.sound_play(Snd::HEEAHH);
        }
        g.okshoot = 0;
        self.set_timer(kReadyTimer, kSwingWait);
    }
}

void define_rider(eng::Types& types) {
    const auto flat = [](Self& self, Self& floor) { land_from_above(self, floor); };
    eng::TypeBuilder rider =
        types.define(T::CUTSCNMERC)
            .sprite(Spr::mercbattlewalkR)
            .on_create(gallop_start)
            .on_main(rider_main)
            .on_late(rider_late)
            .on_timer(kShotTimer,
                      [](Self& self) {
                          self.game().okshoot = 0;
                          self.set_timer(kReadyTimer, kShotRearm);
                      })
            .on_timer(kReadyTimer, [](Self& self) { self.game().okshoot = 1; })
            .on_timer(kHitTimer, [](Self& self) { self[kHit] = 0; })
            .on_timer(
                kComboTimer,
                [](Self& self) { self.with_all(T::DRAWCOMBOSYSTEM, [](Self& c) { c.destroy(); }); })
            .on_collision(T::MAINFLOORSOLID,
                          [](Self& self, Self&) {
                              self.move_contact_solid(self.direction, kRiderBody.landing_reach);
                              self.vspeed = 0;
                          })
            .on_collision(T::MAINFLOORFLAT, flat)
            .on_collision(T::CUTSCNLEDGE, flat)
            .on_collision(T::CUTSCNFLOOR,
                          [](Self& self, Self& floor) {
                              self.set_timer(kComboTimer, kComboLinger);
                              land_from_above(self, floor);
                              stand(self, kPlayerOne);
                          })
            // Riding out of the room area (a pit, or past the exit) leads to
            // the road to the Darkthrone.
            .on_leave_room([](Self& self) {
                self.sound_stop(Snd::HORSEWALK);
                self.room_goto(kRideOutRoom);
            });
    for (const Pickup& p : kPickups)
        rider.on_collision(p.type, [p](Self& self, Self& other) { pick_up(self, other, p); });
    for (const Foe& f : kFoes)
        rider.on_collision(f.type,
                           [rule = f.rule](Self& self, Self& foe) { meet(self, foe, rule); });
}

// --- Warriors and foes --------------------------------------------------------

// A speed drawn at creation: `first`, then a 1-in-2 die for `pass`, and if
// it fails another for `second_pass`.
struct Charge {
    eng::TypeId type;
    eng::SpriteId sprite;
    double dir, first, pass, second_pass;
};
constexpr Charge kCharges[] = {
    {T::CUTSCNWARRIOR, Spr::cutscnwarrior, 0, 10, 12, 8},
    // Its first move names no speed: it starts as its twin does.
    {T::CUTSCNFLAGWARRIOR, Spr::cutscnflagwarrior, 0, 10, 12, 8},
    {T::CUTSCNEVIL, Spr::cutscnevil, 180, 14, 12, 18},
    {T::CUTSCNEVILTWO, Spr::cutscneviltwo, 180, 12, 10, 14},
};

void charge(const Self& self, const Charge& c) {
    self.set_motion(c.dir, c.first);
    if (self.dice(2))
        self.set_motion(c.dir, c.pass);
    else if (self.dice(2))
        self.set_motion(c.dir, c.second_pass);
}

// A warrior's kill chance per frame of contact, by the enemy's kind.
struct Strike {
    eng::TypeId warrior;
    double small_die, big_die;
};
constexpr Strike kStrikes[] = {
    {T::CUTSCNWARRIOR, 40, 40},
    {T::CUTSCNFLAGWARRIOR, 5, 8},
};

void define_charges(eng::Types& types) {
    for (const Charge& c : kCharges)
        types.define(c.type).sprite(c.sprite).on_create([&c](Self& self) { charge(self, c); });
    for (const Strike& s : kStrikes)
        types.define(s.warrior)
            .on_collision(T::ENEMYDUMMYSM,
                          [die = s.small_die](Self& self, Self& enemy) {
                              if (!self.dice(die)) return;
                              enemy.destroy();
                              self.create_at(T::BODYPARTS, enemy.x, enemy.y);
                          })
            .on_collision(T::ENEMYDUMMYLG, [die = s.big_die](Self& self, Self& enemy) {
                if (!self.dice(die)) return;
                enemy.destroy();
                self.create_at(T::BODYXLPARTS, enemy.x, enemy.y);
            });
    types.define(T::CUTSCNFLOOR).sprite(Spr::cutscnfloor);
    types.define(T::CUTSCNLEDGE).sprite(Spr::cutscnledge);
}

}  // namespace

void define_horse_battle(eng::World& world) {
    // The rider reads player one's facing, which nothing in the battle sets:
    // facing right, it can shoot and swing.
    world.rooms().on_create(kBattleRoom, [](eng::Scope& s) { s.game().direc = 1; });
    define_rider(world.types());
    define_charges(world.types());
}

}  // namespace game
