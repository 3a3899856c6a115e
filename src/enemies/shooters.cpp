// The shooters: walkers of the enemy template that shoot at player one when
// he stands about 200 pixels to a side at their height, then rest 100
// frames. One table, one definition; the skull raiser POSSESOR is a row that
// raises blue skulls in place of a shot.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/shots.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::kNoSound;
using eng::Self;
using eng::TypeId;

const eng::ValueKey shootok{"shootok"};

constexpr double kReach = 200;     // the detection boxes stand this far to each side
constexpr double kRest = 100;      // frames between two shots
constexpr double kSkullRise = 12;  // the raised skulls' speed, straight up
constexpr double kSkullNear = 100, kSkullFar = 200, kSkullDepth = 40;
constexpr double kFloorStep = 12;  // the step along BOSSFLOOR
constexpr int kNoSmoke = -1;

// In which states of motion a member may shoot.
enum class ShootsWhile {
    NotRight,  // walking left, falling or rising
    NotLeft,   // walking right, falling or rising
    Airborne,  // falling or rising only
};

// What a touch of a player does on the shooter's side.
enum class Touch {
    None,
    Flag,    // keeps a `growl` flag that nothing reads (and its timer 1)
    Growl,   // the growl step, for either player
    Voloto,  // player one: its stomp, else a yelp; player two: a stomp, then the growl
    Grim,    // the bounce contact, for either player
};

struct Shooter {
    TypeId type;
    double speed;  // walking, at creation and at the markers
    int left, right;
    ShootsWhile when;
    TypeId shot_left, shot_right;  // kNoType: two blue skulls rise instead
    double dx, dy;                 // the launch point
    double dir_left, dir_right;
    double shot_speed;
    int sound;  // at each shot, or kNoSound
    int smoke;  // medium rising smoke at each shot, or kNoSmoke
    Touch touch;
    int growl_sound;   // for Growl and Voloto
    bool floor_kinds;  // lands on the floor kinds 45, 46 and 47 too
};

using W = ShootsWhile;
using To = Touch;
constexpr TypeId kSkulls = eng::kNoType;
constexpr int kBoom = Snd::EXPLOSIVES;

// clang-format off
constexpr Shooter kShooters[] = {
//   type                 spd left / right sprites                         shoots while  shot left / right                  launch    directions  spd  sound        smoke      touch      growl            floors
    {T::HUNTER,           6, Spr::hunterL,       Spr::hunterR,       W::NotRight, T::DragonFire,  T::DragonFire,  0, 30,   200, 340,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::WANDERER,         6, Spr::wandererL,     Spr::wandererR,     W::NotRight, T::DragonFire,  T::DragonFire,  0, 30,   185, 355,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::MASKOFUR,         6, Spr::maskofurL,     Spr::maskofurR,     W::NotRight, T::DragonFire,  T::DragonFire,  0, 30,   200, 340,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::DEDRIDER,         6, Spr::bonebeastL,    Spr::bonebeastR,    W::NotRight, T::DragonFire,  T::DragonFire,  0, 30,   200, 340,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::URAFATCAMEL,      6, Spr::urafatcamelL,  Spr::urafatcamelR,  W::NotRight, T::DragonFire,  T::DragonFire,  0, 30,   200, 340,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::DEMONIO,          6, Spr::demonioL,      Spr::demonioR,      W::NotRight, T::DEMONIOSHOT, T::DEMONIOSHOT, 0, 30,   225, 315,   12, kBoom,       kMudBrown, To::None,   kNoSound,        false},
    {T::FIERYDEMON,       4, Spr::fierydemonL,   Spr::fierydemonR,   W::NotRight, T::DragonFire,  T::DragonFire,  0, 0,    180, 0,     12, kBoom,       kRed,      To::Growl,  Snd::DEADLILONE, false},
    {T::ARTICVAMPIREfire, 4, Spr::articvampireL, Spr::articvampireR, W::NotRight, T::DragonFire,  T::DragonFire,  0, -57,  225, 315,   12, kBoom,       kViolet,   To::Growl,  Snd::BLAH,       false},
    {T::VOLOTO,           6, Spr::volotosL,      Spr::volotoR,       W::NotRight, T::DragonFire,  T::DragonFire,  0, 0,    188, 355,   12, kBoom,       kMudBrown, To::Voloto, Snd::HEEYAH,     false},
    {T::DRGRIMfire,       6, Spr::drgrimduL,     Spr::drgrimduR,     W::NotRight, T::GRIMSHOTL,   T::GRIMSHOTR,   0, -57,  225, 315,   12, kBoom,       kMudBrown, To::Grim,   kNoSound,        false},
    {T::YELLOWCOBRA,      6, Spr::yellowcobraL,  Spr::yellowcobraR,  W::NotLeft,  T::ENEMYSNAKEL, T::ENEMYSNAKER, 0, 0,    135, 45,    14, kNoSound,    kNoSmoke,  To::Flag,   kNoSound,        false},
    {T::FIERYGUARD,       6, Spr::fieryguardL,   Spr::fieryguardR,   W::Airborne, T::DragonFire,  T::DragonFire,  0, 0,    185, 355,   12, kBoom,       kViolet,   To::None,   kNoSound,        true},
    {T::ZET,              4, Spr::oldsoldierL,   Spr::oldsoldierR,   W::Airborne, T::DragonFire,  T::DragonFire,  0, -57,  185, 355,   12, kBoom,       kViolet,   To::Growl,  Snd::ZOMBIEONE,  false},
    {T::KHAOZ,            6, Spr::chaosninjaL,   Spr::chaosninjaR,   W::Airborne, T::DragonFire,  T::DragonFire,  0, -57,  185, 355,   12, kBoom,       kViolet,   To::None,   kNoSound,        false},
    {T::POSSESOR,         6, Spr::possesorL,     Spr::possesorR,     W::NotLeft,  kSkulls,        kSkulls,        0, 0,    90,  90,    kSkullRise, Snd::EMBERS, kNoSmoke, To::None, kNoSound,   false},
};
// clang-format on

void shoot(Self& self, const Shooter& s, bool left) {
    if (s.sound != kNoSound) self.sound_play(s.sound);
    self[shootok] = 0;
    if (s.shot_left == kSkulls) {
        const double side = left ? -1 : 1;
        for (const double d : {kSkullNear, kSkullFar})
            launch(self, T::BLSKULLS, side * d, kSkullDepth, 90, s.shot_speed);
    } else {
        if (s.smoke != kNoSmoke)
            self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Medium,
                        s.smoke, true);
        launch(self, left ? s.shot_left : s.shot_right, s.dx, s.dy, left ? s.dir_left : s.dir_right,
               s.shot_speed);
    }
    self.set_timer(0, kRest);
}

// The box to the left first; the one to the right only when he is not in it.
void shooting_test(Self& self, const Shooter& s) {
    const bool ready = eng::approx_eq(self[shootok], 1);
    if (in_box(self, -kReach, 0, T::PLAYERDUMMY)) {
        if (ready) shoot(self, s, true);
    } else if (in_box(self, kReach, 0, T::PLAYERDUMMY)) {
        if (ready) shoot(self, s, false);
    }
}

void main_update(Self& self, const Shooter& s) {
    enemy_platform_step(self);
    const bool right = eng::approx_eq(self.direction, 0);
    const bool left = eng::approx_eq(self.direction, 180);
    switch (s.when) {
        case ShootsWhile::NotRight:
            if (left) show_sprite(self, s.left);
            if (right) {
                show_sprite(self, s.right);
                return;
            }
            break;
        case ShootsWhile::NotLeft:
            if (right) show_sprite(self, s.right);
            if (left) {
                show_sprite(self, s.left);
                return;
            }
            break;
        case ShootsWhile::Airborne:
            if (right) {
                show_sprite(self, s.right);
                return;
            }
            if (left) {
                show_sprite(self, s.left);
                return;
            }
            break;
    }
    shooting_test(self, s);
}

void define_touch(eng::TypeBuilder& def, const Shooter& s) {
    const int sound = s.growl_sound;
    switch (s.touch) {
        case Touch::None:
            return;
        case Touch::Flag:
            break;
        case Touch::Growl:
            for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
                def.on_collision(player, [sound](Self& self, Self&) { growl_step(self, sound); });
            break;
        case Touch::Voloto:
            def.on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
                if (!stomp_rule(self, T::PLAYERDUMMY)) contact_harm(self, ContactForm::Yelp);
            });
            def.on_collision(T::PLAYERDUMMYTWO, [sound](Self& self, Self&) {
                stomp_rule(self, T::PLAYERDUMMYTWO);
                growl_step(self, sound);
            });
            break;
        case Touch::Grim:
            for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
                def.on_collision(player,
                                 [player](Self& self, Self&) { bounce_contact(self, player); });
            return;
    }
    def.on_timer(kGrowlTimer, growl_rest_over);
}

// FIERYGUARD's further floors: along BOSSFLOOR it steps up to 12 pixels
// short of any solid; onto the other two it lands from above.
void define_floor_kinds(eng::TypeBuilder& def) {
    def.on_collision(T::BOSSFLOOR, [](Self& self, Self&) {
        self.move_contact_solid(self.direction, kFloorStep);
        self.vspeed = 0;
    });
    for (const TypeId floor : {T::FLOORKIND45, T::FLOORKIND46})
        def.on_collision(floor, [](Self& self, Self& f) {
            if (self.vspeed > 0 && self.yprevious <= f.y + 1) {
                self.vspeed = 0;
                self.y = f.y.get();
            }
        });
}

void define_shooter(eng::Types& types, const Shooter& s) {
    eng::TypeBuilder def = types.define(s.type)
                               .sprite(s.right)
                               .mask(Spr::enemymaskman)
                               .on_create([&s](Self& self) {
                                   self[shootok] = 1;
                                   if (s.touch != Touch::None && s.touch != Touch::Grim)
                                       self[growl] = 1;
                                   self.set_motion(0, s.speed);
                               })
                               .on_main([&s](Self& self) { main_update(self, s); })
                               .on_timer(0, [](Self& self) { self[shootok] = 1; });
    patrol_turns(def, {.speed = s.speed});
    define_touch(def, s);
    if (s.floor_kinds) define_floor_kinds(def);
}

}  // namespace

void define_shooters(eng::Types& types) {
    for (const Shooter& s : kShooters) define_shooter(types, s);
}

}  // namespace game
