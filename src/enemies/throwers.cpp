// The throwers and the attack-pose shooters: the grass ninja's arrows, the
// bone thrower, the worshipper's steering stars, the skull throwers and the
// two pirates that strike a pose and shoot. Each looks for player one in
// boxes beside itself; the skull throwers and the pirates are tables of two.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/enemies.h"
#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey shootok{"shootok"};
const eng::ValueKey shoot{"shoot"};
const eng::ValueKey attacksprite{"attacksprite"};

constexpr double kReach = 200;
constexpr TypeId kPlayer = T::PLAYERDUMMY;

bool ready(const Self& self) {
    return eng::approx_eq(self[shootok], 1);
}

// Every instance of `type` set moving toward player one's position of now.
void aim_all(const Self& self, TypeId type, double speed) {
    self.with_first(kPlayer, [&](Self& p) {
        const double px = p.x, py = p.y;
        self.with_all(type, [&](Self& s) { s.move_towards_point(px, py, speed); });
    });
}

// --- the grass ninja --------------------------------------------------------

constexpr double kNinjaWalk = 4, kNinjaRun = 6;
constexpr double kArrowSpeed = 16, kArrowX = 21, kArrowY = 38;
constexpr double kNinjaTurn = 40, kNinjaRest = 100;

// It runs at player one whenever he is in a box; an arrow when ready, and
// 40 frames on a dice turn; 100 more until it may throw again.
void define_grass_ninja(eng::Types& types) {
    eng::TypeBuilder def =
        types.define(T::GRASSNINJA)
            .sprite(Spr::grassgoblinR)
            .mask(Spr::enemymaskman)
            .on_create([](Self& self) {
                self[shootok] = 1;
                self.set_motion(0, kNinjaWalk);
            })
            .on_main([](Self& self) {
                enemy_platform_step(self);
                for (const double dir : {180.0, 0.0}) {
                    if (!in_box(self, dir > 0 ? -kReach : kReach, 0, kPlayer)) continue;
                    self.set_motion(dir, kNinjaRun);
                    if (ready(self)) {
                        launch(self, T::WOODARROWZ, kArrowX, kArrowY, dir, kArrowSpeed);
                        self[shootok] = 0;
                        self.set_timer(0, kNinjaTurn);
                    }
                    return;
                }
            })
            .on_timer(0,
                      [](Self& self) {
                          self.set_timer(1, kNinjaRest);
                          if (self.dice(2)) self.set_motion(0, kNinjaWalk);
                          if (self.dice(2)) self.set_motion(180, kNinjaWalk);
                      })
            .on_timer(1, [](Self& self) { self[shootok] = 1; });
    patrol_turns(
        def,
        {.speed = kNinjaWalk, .right_sprite = Spr::grassgoblinR, .left_sprite = Spr::grassgoblinL});
}

// --- the bone thrower -------------------------------------------------------

constexpr double kBoneX = 0, kBoneY = -57, kBoneSpeed = 14, kBoneRest = 20;

void stand_still(Self& self) {
    self.set_sprite(Spr::boneyL);
    self.image_index = 0;
    self.image_speed = 0;
}

// It stands facing left and throws a bone every 20 frames at player one on
// its left; its right it never looks at.
void define_bone_thrower(eng::Types& types) {
    types.define(T::BONEATTACKLEFT)
        .sprite(Spr::boneyL)
        .mask(Spr::enemymaskman)
        .on_create([](Self& self) {
            self[shootok] = 1;
            stand_still(self);
        })
        .on_main([](Self& self) {
            enemy_platform_step(self);
            if (!in_box(self, -kReach, 0, kPlayer) || !ready(self)) return;
            show_sprite(self, Spr::bonethrowL);
            self[shootok] = 0;
            launch(self, T::BONEKILLWEAPONL, kBoneX, kBoneY, 180, kBoneSpeed);
            self.set_timer(0, kBoneRest);
        })
        .on_timer(0,
                  [](Self& self) {
                      self[shootok] = 1;
                      stand_still(self);
                  })
        .on_collision(T::MAINFLOORSOLID, land);
}

// --- the worshipper ---------------------------------------------------------

constexpr double kWorshipperWalk = 6, kStarSpeed = 10;

// A star in every frame that player one stands 200 to its left and 200
// below, and every star re-aimed at him, so that they steer while he stays.
void define_worshipper(eng::Types& types) {
    eng::TypeBuilder def = types.define(T::WORSHIPPERL)
                               .sprite(Spr::worshipperL)
                               .mask(Spr::enemymaskman)
                               .on_late([](Self& self) {
                                   enemy_platform_step(self);
                                   if (!in_box(self, -kReach, kReach, kPlayer)) return;
                                   self.create(T::EnemyStarL, 0, 0);
                                   aim_all(self, T::EnemyStarL, kStarSpeed);
                               });
    patrol_turns(def, {.speed = kWorshipperWalk});
}

// --- the skull throwers -----------------------------------------------------

constexpr double kSkullSpeed = 12, kSkullRest = 12;
constexpr int kNoSprite = -1;

struct SkullThrower {
    TypeId type;
    int far_right, far_left;      // shown for the boxes at twice its x and at the room's edge
    int fight_right, fight_left;  // shown at each throw, or kNoSprite
};

constexpr SkullThrower kSkullThrowers[] = {
    {T::DEADONE, Spr::deadoneR, Spr::deadoneL, Spr::deadonefightR, Spr::deadonefightL},
    {T::CARNAL, Spr::bloodcarnalR, Spr::bloodcarnalL, kNoSprite, kNoSprite},
};

void throw_skull(Self& self, TypeId skull) {
    self.create(skull, 0, 0);
    aim_all(self, skull, kSkullSpeed);
    self[shoot] = 1;
    self.set_timer(0, kSkullRest);
}

void skull_side(Self& self, int fight_sprite, TypeId skull) {
    if (fight_sprite != kNoSprite) show_sprite(self, fight_sprite);
    if (eng::approx_eq(self[shoot], 0)) throw_skull(self, skull);
}

// The boxes at its own x and at minus its x (the room's left edge) only set
// a sprite; the boxes 200 to each side throw, every 12 frames, and re-aim
// every skull of that side's type, the other thrower's included.
void define_skull_thrower(eng::Types& types, const SkullThrower& t) {
    types.define(t.type)
        .sprite(t.far_right)
        .mask(Spr::enemymaskman)
        .on_create([](Self& self) { self[shoot] = 0; })
        .on_main(enemy_platform_step)
        .on_late([&t](Self& self) {
            const double x = self.x;
            if (in_box(self, x, 0, kPlayer)) show_sprite(self, t.far_right);
            if (in_box(self, -x, 0, kPlayer))
                show_sprite(self, t.far_left);
            else if (in_box(self, kReach, 0, kPlayer))
                skull_side(self, t.fight_right, T::WHITESKULLR);
            if (in_box(self, -kReach, 0, kPlayer)) skull_side(self, t.fight_left, T::WHITESKULLL);
        })
        .on_timer(0, [](Self& self) { self[shoot] = 0; })
        .on_collision(T::MAINFLOORSOLID, land);
}

// --- the attack-pose shooters -----------------------------------------------

constexpr double kPirateWalk = 6, kPirateTurn = 4;
constexpr double kPirateShotX = 21, kPirateShotY = 35, kPirateShotSpeed = 12;
constexpr double kPose = 100, kPirateRest = 100;

struct Pirate {
    TypeId type;
    int walk_left, walk_right;
    int attack_left, attack_right;
    bool walls;
};

constexpr Pirate kPirates[] = {
    {T::PIRATEFACE, Spr::pirataL, Spr::pirataR, Spr::piratashootL, Spr::piratashootR, false},
    {T::DARKERSINNER, Spr::sinner2L, Spr::sinner2R, Spr::sinner2Lattack, Spr::sinner2Rattack, true},
};

void pirate_shot(Self& self, double dir, int pose, TypeId shot) {
    self.set_motion(dir, kPirateTurn);
    show_sprite(self, pose);
    self[shootok] = 0;
    launch(self, shot, kPirateShotX, kPirateShotY, dir, kPirateShotSpeed);
    self[attacksprite] = 1;
    self.set_timer(0, kPose);
}

// On seeing player one it turns to him at 4 and shoots; 100 frames of pose
// while it walks on, 100 with its walking sprites, then ready again.
void define_pirate(eng::Types& types, const Pirate& p) {
    eng::TypeBuilder def = types.define(p.type)
                               .sprite(p.walk_right)
                               .mask(Spr::enemymaskman)
                               .on_create([](Self& self) {
                                   self[shootok] = 1;
                                   self.set_motion(0, kPirateWalk);
                               })
                               .on_main([&p](Self& self) {
                                   enemy_platform_step(self);
                                   if (!ready(self)) {
                                       if (eng::approx_eq(self[attacksprite], 0))
                                           sprite_by_heading(self, p.walk_left, p.walk_right);
                                   } else if (in_box(self, -kReach, 0, kPlayer)) {
                                       pirate_shot(self, 180, p.attack_left, T::PIRATESHOTL);
                                   } else if (in_box(self, kReach, 0, kPlayer)) {
                                       pirate_shot(self, 0, p.attack_right, T::PIRATESHOTR);
                                   }
                               })
                               .on_timer(0,
                                         [](Self& self) {
                                             self[attacksprite] = 0;
                                             self.set_timer(1, kPirateRest);
                                         })
                               .on_timer(1, [](Self& self) { self[shootok] = 1; });
    patrol_turns(def, {.speed = kPirateWalk,
                       .walls = p.walls,
                       .right_sprite = p.walk_right,
                       .left_sprite = p.walk_left});
}

}  // namespace

void define_throwers(eng::Types& types) {
    define_grass_ninja(types);
    define_bone_thrower(types);
    define_worshipper(types);
    for (const SkullThrower& t : kSkullThrowers) define_skull_thrower(types, t);
    for (const Pirate& p : kPirates) define_pirate(types, p);
}

}  // namespace game
