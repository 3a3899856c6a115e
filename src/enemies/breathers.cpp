// The breathers and egg layers: walkers that leave an enemy shot where they
// stand. Seven breathers breathe fire or frost at player one and rest; two
// penguins turn to him and lay an egg bomb; BOLA trails goo orbs while he is
// near. Their touch does no harm of its own: the shots do.
#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey shootok{"shootok"};
const eng::ValueKey attacksprite{"attacksprite"};
const eng::ValueKey layegg{"layegg"};

constexpr TypeId kPlayer = T::PLAYERDUMMY;
constexpr double kReach = 200;

// --- the breathers ----------------------------------------------------------

constexpr double kBreatherWalk = 4;
constexpr double kBreathX = 21, kBreathY = 28;
constexpr double kPoseTime = 40, kBreatherRest = 100;

struct Breather {
    TypeId type;
    double start;   // the creation heading, at 4
    double patrol;  // the markers' speed
    bool walls;
    int walk_left, walk_right;
    int attack_left, attack_right;
    TypeId breath_left, breath_right;
    bool hiss;   // ICEE and ZOMBIETWO before the breath
    bool ember;  // EMBER after it
};

// clang-format off
constexpr Breather kBreathers[] = {
//   type              start patrol walls  walking left / right                    attack left / right                         breath left / right                 hiss   ember
    {T::DISMAT,        0,   4, true,  Spr::dismatL,     Spr::dismatR,     Spr::dismatattackL,  Spr::dismatattackR,  T::FLAMEBREATHL, T::FLAMEBREATHR, false, true},
    {T::DARKSINNER,    180, 4, true,  Spr::sinnerL,     Spr::sinnerR,     Spr::sinnerLattack,  Spr::sinnerRattack,  T::COLDBREATHL,  T::COLDBREATHR,  true,  true},
    {T::ICEEPENGUIN,   180, 6, false, Spr::icepenguinL, Spr::icepenguinR, Spr::icepenguiniceL, Spr::icepenguiniceR, T::COLDBREATHL,  T::COLDBREATHR,  true,  false},
    {T::MANEATER,      0,   4, true,  Spr::maneaterL,   Spr::maneaterR,   Spr::dismatattackL,  Spr::dismatattackR,  T::FLAMEBREATHL, T::FLAMEBREATHR, false, true},
    {T::SNAKES,        0,   4, true,  Spr::snakerL,     Spr::snakerR,     Spr::dismatattackL,  Spr::dismatattackR,  T::FLAMEBREATHL, T::FLAMEBREATHR, false, true},
    {T::REPTILLA,      0,   4, true,  Spr::reptillianL, Spr::reptilianR,  Spr::dismatattackL,  Spr::dismatattackR,  T::FLAMEBREATHL, T::FLAMEBREATHR, false, true},
    {T::BONEBEASTA,    0,   4, true,  Spr::bonebeastL,  Spr::bonebeastR,  Spr::dismatattackL,  Spr::dismatattackR,  T::FLAMEBREATHL, T::FLAMEBREATHR, false, true},
};
// clang-format on

void breathe(Self& self, const Breather& b, bool left) {
    self.set_motion(left ? 180 : 0, kBreatherWalk);
    show_sprite(self, left ? b.attack_left : b.attack_right);
    if (b.hiss) {
        self.sound_play(Snd::ICEE);
        self.sound_play(Snd::ZOMBIETWO);
    }
    self.create(left ? b.breath_left : b.breath_right, kBreathX, kBreathY);
    if (b.ember) self.sound_play(Snd::EMBER);
    self[shootok] = 0;
    self[attacksprite] = 1;
    self.set_timer(0, kPoseTime);
}

// A breath at player one's first sight, to the left when he is on both
// sides; 40 frames of pose walking toward him, a random heading, 100 frames
// of rest.
void define_breather(eng::Types& types, const Breather& b) {
    eng::TypeBuilder def = types.define(b.type)
                               .sprite(b.start > 0 ? b.walk_left : b.walk_right)
                               .mask(Spr::enemymaskman)
                               .on_create([&b](Self& self) {
                                   self[shootok] = 1;
                                   self.set_motion(b.start, kBreatherWalk);
                               })
                               .on_main([&b](Self& self) {
                                   enemy_platform_step(self);
                                   if (!eng::approx_eq(self[shootok], 1)) {
                                       if (eng::approx_eq(self[attacksprite], 0))
                                           sprite_by_heading(self, b.walk_left, b.walk_right);
                                   } else if (in_box(self, -kReach, 0, kPlayer)) {
                                       breathe(self, b, true);
                                   } else if (in_box(self, kReach, 0, kPlayer)) {
                                       breathe(self, b, false);
                                   }
                               })
                               .on_timer(0,
                                         [](Self& self) {
                                             self[attacksprite] = 0;
                                             self.set_timer(1, kBreatherRest);
                                             if (self.dice(2)) self.set_motion(0, kBreatherWalk);
                                             if (self.dice(2)) self.set_motion(180, kBreatherWalk);
                                         })
                               .on_timer(1, [](Self& self) { self[shootok] = 1; });
    patrol_turns(def, {.speed = b.patrol,
                       .walls = b.walls,
                       .right_sprite = b.walk_right,
                       .left_sprite = b.walk_left});
}

// --- the egg layers ---------------------------------------------------------

constexpr double kPenguinWalk = 6;
constexpr double kEggBox = 40, kEggRest = 60;

struct EggLayer {
    TypeId type;
    int left, right;
    double turn;    // the speed it turns to player one at
    double behind;  // the egg's distance behind its new heading
};

constexpr EggLayer kEggLayers[] = {
    {T::PENGUIN, Spr::smkwpenguinL, Spr::smkwpenguinR, 6, 0},
    {T::SOLDIERPENGUIN, Spr::penguinarmyL, Spr::penguinarmyR, 12, 70},
};

void lay(Self& self, const EggLayer& e, bool left) {
    show_sprite(self, left ? e.left : e.right);
    self.set_motion(left ? 180 : 0, e.turn);
    self.sound_play(Snd::SQUISH);
    self.create(T::EGGWEAPON, left ? e.behind : -e.behind, 0);
    self[layegg] = 0;
    self.set_timer(0, kEggRest);
}

// Heading exactly left it only shows its left sprite; otherwise, ready, it
// turns to player one 40 pixels to a side and lays an egg.
void define_egg_layer(eng::Types& types, const EggLayer& e) {
    eng::TypeBuilder def = types.define(e.type)
                               .sprite(e.right)
                               .mask(Spr::enemymaskman)
                               .on_create([](Self& self) {
                                   self.set_motion(0, kPenguinWalk);
                                   self[layegg] = 1;
                               })
                               .on_main([&e](Self& self) {
                                   enemy_platform_step(self);
                                   if (eng::approx_eq(self.direction, 0))
                                       show_sprite(self, e.right);
                                   if (eng::approx_eq(self.direction, 180)) {
                                       show_sprite(self, e.left);
                                       return;
                                   }
                                   if (!eng::approx_eq(self[layegg], 1)) return;
                                   if (in_box(self, -kEggBox, 0, kPlayer))
                                       lay(self, e, true);
                                   else if (in_box(self, kEggBox, 0, kPlayer))
                                       lay(self, e, false);
                               })
                               .on_timer(0, [](Self& self) { self[layegg] = 1; });
    patrol_turns(def, {.speed = kPenguinWalk, .walls = false});
}

// --- BOLA -------------------------------------------------------------------

constexpr double kBolaWalk = 6, kBolaRush = 12;
constexpr double kFartRest = 100, kRushWait = 100;

// Heading exactly right it sheds nothing; otherwise one orb in every frame
// that player one is in a box, FART at most once per 100 frames, and 100
// frames after the last orb it rushes on at 12.
void define_bola(eng::Types& types) {
    eng::TypeBuilder def =
        types.define(T::BOLA)
            .sprite(Spr::BolaWalkR)
            .mask(Spr::enemymaskman)
            .on_create([](Self& self) {
                self[growl] = 1;
                self.set_motion(0, kBolaWalk);
            })
            .on_main([](Self& self) {
                enemy_platform_step(self);
                if (eng::approx_eq(self.direction, 180)) show_sprite(self, Spr::BolaWalkL);
                if (eng::approx_eq(self.direction, 0)) {
                    show_sprite(self, Spr::BolaWalkR);
                    return;
                }
                if (!in_box(self, -kReach, 0, kPlayer) && !in_box(self, kReach, 0, kPlayer)) return;
                if (eng::approx_eq(self[growl], 1)) {
                    self.sound_play(Snd::FART);
                    self[growl] = 0;
                    self.set_timer(1, kFartRest);
                }
                self.create(T::GOOIEORB, 0, 0);
                self.set_timer(0, kRushWait);
            })
            .on_timer(1, [](Self& self) { self[growl] = 1; })
            .on_timer(0, [](Self& self) { self.set_motion(self.direction, kBolaRush); });
    patrol_turns(def, {.speed = kBolaWalk});
}

}  // namespace

void define_breathers(eng::Types& types) {
    for (const Breather& b : kBreathers) define_breather(types, b);
    for (const EggLayer& e : kEggLayers) define_egg_layer(types, e);
    define_bola(types);
}

}  // namespace game
