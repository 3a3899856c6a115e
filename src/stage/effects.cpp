#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "stage/effects.h"
#include "stage/floors.h"

namespace game {

using eng::Self;

namespace {

constexpr double kBurstSpeed = 16;
constexpr double kPopupLife = 30;
constexpr double kFlameLife = 60;

// Splashes where a body enters water or blood water: one behaviour, two
// pictures.
struct Splash {
    eng::TypeId type;
    int sprite;
};
constexpr Splash kSplashes[] = {
    {T::WATERSPLASH, Spr::watersplash},
    {T::BLOODSPLASH, Spr::bloodsplash},
};

// The explosions that harm nobody: each bangs and lasts one run of its
// animation. The one a shot-down fireball leaves is one of them.
struct Bang {
    eng::TypeId type;
    int sprite;
    std::optional<int> tint;  // at full opacity
};
constexpr Bang kBangs[] = {
    {T::EXPLODETOPLAYER, Spr::enemyexplosion, std::nullopt},
    {T::PURPLEXPLOTOPLAYER, Spr::purpleenemyexplosion, std::nullopt},
    {T::ICETOPLAYER, Spr::iceburst, kLightCyan},
    {T::EXPLODETOALL, Spr::enemyexplosion, std::nullopt},
};

// The four bursts: their pieces, thrown first to fourth toward
// kBurstDirections, one picture per set, and their pop-up.
struct Burst {
    eng::TypeId type;
    std::array<eng::TypeId, 4> pieces;
    int piece_sprite;
    eng::TypeId popup;
};
constexpr double kBurstDirections[] = {45, 145, 168, 28};
constexpr Burst kBursts[] = {
    {T::XLBURNTPARTS,
     {T::PARTXLONE, T::PARTXLTWO, T::PARTXLTHREE, T::PARTXLFOUR},
     Spr::xlburntpiece,
     T::THOUSPOINTS},
    {T::BURNTPARTS,
     {T::PARTBODYONE, T::PARTBODYTWO, T::PARTBODYTHREE, T::PARTBODYFOUR},
     Spr::burntpiece,
     T::POINTS},
    {T::BODYXLPARTS,
     {T::BONEXLONE, T::BONEXLTWO, T::BONEXLTHREE, T::BONEXLFOUR},
     Spr::xlbone,
     T::THOUSPOINTS},
    {T::BODYPARTS,
     {T::BONEPROPa, T::BONEPROPb, T::BONEPROPc, T::BONEPROPd},
     Spr::bonepropa,
     T::POINTS},
};

// The foes that the player-side explosion kills at first contact, and the
// tough ones that it kills only on its third frame of contact.
// clang-format off
constexpr eng::TypeId kBlastPlainFoes[] = {
    T::AVIARY,            T::YELLOWCOBRA,       T::HEADLESSMONSTER,   T::SLAVEMONSTER,
    T::BLACKBONE,         T::BONEATTACKLEFT,    T::GRASSNINJA,        T::GROSS,
    T::ZOMBYINBUSH,       T::ZOMBYAMBUSH,       T::FATGREENHELLSMrun, T::BOLA,
    T::KATAKLYSM,         T::SKULLGHOST,        T::VOLOTO,            T::VULTURE,
    T::DESERTGREMLIN,     T::WANDERER,          T::MASKOFUR,          T::MOLAK,
    T::HONORGUARD,        T::HONORWARRIOR,      T::DESERTFREAK,       T::PUMPKINDEMONIO,
    T::DEMONIO,           T::DEMONIOTWO,        T::DRGRIMfire,        T::ARTICDUDE,
    T::PENGUIN,           T::SOLDIERPENGUIN,    T::FROSTY,            T::ICENOMADjump,
    T::ARTICVAMPIREfire,  T::MRCRAWLY,          T::EYESPOOKER,        T::CREEPER,
    T::DEADMOURNER,       T::HUNGBATZ,          T::BATZ,              T::EYEBATZa,
    T::EYEBATZb,          T::EYEBATZc,          T::WORSHIPPERL,       T::BATHEMOTHL,
    T::DEADONE,           T::SKELETWIN,         T::BUTCHER,           T::PRIESTHORSEMAN,
    T::DEATHPHANTOM,      T::WOLFY,             T::DARKMANHORSE,      T::DARKSINNER,
    T::GARKON,            T::DARKERSINNER,      T::HORSEANDMAN,       T::BLOODWOLF,
    T::TARMON,
};
// clang-format on
constexpr eng::TypeId kBlastToughFoes[] = {
    T::GARKU,  T::HUNTER,     T::POLARBEAR,   T::MROGRE,     T::CARNAL,     T::SNOWMONSTER,
    T::WOLFER, T::DARKTARMON, T::BLACKTARMON, T::GORENRIDER, T::GORILLAGOD,
};

// The player-side explosion (and its purple double): kills the foes of its
// lists, breaks the breakable block for nothing, ends on the horde boss and
// at the end of its animation. Its `hurt` counts tough contact frames.
void define_blast(eng::Types& types, eng::TypeId type, int sprite) {
    static const eng::ValueKey blast_hurt{"hurt"};
    eng::TypeBuilder def = types.define(type)
                               .sprite(sprite)
                               .on_create([](Self& self) { self[blast_hurt] = 0; })
                               .on_animation_end([](Self& self) { self.destroy(); });
    for (const eng::TypeId foe : kBlastPlainFoes)
        def.on_collision(foe, [](Self& self, Self& other) {
            other.destroy();
            self.add_score(100);
        });
    for (const eng::TypeId foe : kBlastToughFoes)
        def.on_collision(foe, [](Self& self, Self& other) {
            self[blast_hurt] += 1;
            if (!eng::approx_eq(self[blast_hurt], 3)) return;
            self.effect(eng::EffectKind::RisingSmoke, self.x, self.y, eng::EffectSize::Medium,
                        kOrange);
            other.destroy();
            self.destroy();
            self.add_score(100);
        });
    def.on_collision_pass_through(T::BREAKABLEBLOCK, [](Self&, Self& block) { block.destroy(); });
    def.on_collision(T::HORDEBOSS, [](Self& self, Self&) { self.destroy(); });
}

}  // namespace

std::optional<Self> platform_step(Self& self) {
    const std::optional<Self> floor = self.at_point(self.foot_x(), self.foot_y(), T::MAINFLOOR);
    if (floor)
        self.gravity = self.vspeed < 0 ? kPlatformGravity : 0;
    else
        self.gravity = self.place_free(self.x, self.y + 1) ? kPlatformGravity : 0;
    // A fast fall is slowed just before a platform.
    if (self.vspeed > kFastFallSpeed &&
        self.place_meeting(self.x, self.y + self.vspeed, T::MAINFLOOR))
        self.vspeed = self.vspeed / 2;
    if (floor && self.vspeed >= 0) {
        self.vspeed = 0;
        self.gravity = 0;
        self.y += floor->y + floor->vspeed + kPlatformSink - self.foot_y();
        self.x += floor->hspeed;
    }
    return floor;
}

void land(Self& self, Self&) {
    if (self.vspeed > 0 && !self.place_free(self.x, self.y + self.vspeed))
        self.move_contact_solid(270, -1);
    self.vspeed = 0;
}

void define_effects(eng::Types& types) {
    for (const Splash& splash : kSplashes)
        types.define(splash.type)
            .sprite(splash.sprite)
            .on_create([](Self& self) {
                self.x -= 21;
                self.y -= 57;
            })
            .on_animation_end([](Self& self) { self.destroy(); });

    // Blood drops rise, slow and fall; they end with the room.
    for (const eng::TypeId drop : {T::BLOODLEFT, T::BLOODRIGHT})
        types.define(drop).sprite(Spr::blooddrop).on_main([](Self& self) {
            self.set_gravity(2, 270);
        });

    types.define(T::BLOODSPLATTERENEMY).on_create([](Self& self) {
        throw_blood(self, {{21, -40}, {21, -30}});
        self.add_score(100);
    });
    types.define(T::BLOODSFX).on_create([](Self& self) {
        throw_blood(self, {{21, -10}, {21, 5}});
    });

    // The pieces of the four bursts all fall by the platform rule, stop dead
    // on solid and flat floors and go when they leave view 0, all but the
    // last body piece, which stays until the room ends.
    for (const Burst& burst : kBursts)
        for (const eng::TypeId piece : burst.pieces) {
            eng::TypeBuilder def =
                types.define(piece).sprite(burst.piece_sprite).on_main([](Self& self) {
                    self.gravity_direction = 270;
                    platform_step(self);
                });
            for (const eng::TypeId floor : {T::MAINFLOORSOLID, T::MAINFLOORFLAT})
                def.on_collision(floor, [](Self& self, Self&) {
                    self.gravity = 0;
                    self.speed = 0;
                });
            if (piece != T::BONEPROPd) def.on_leave_view(0, [](Self& self) { self.destroy(); });
        }

    // A burst throws its four pieces apart and shows its score pop-up; it
    // adds no score of its own.
    for (const Burst& burst : kBursts)
        types.define(burst.type).on_create([&burst](Self& self) {
            for (size_t i = 0; i < burst.pieces.size(); ++i)
                self.create(burst.pieces[i], 0, 0).set_motion(kBurstDirections[i], kBurstSpeed);
            self.create(burst.popup, 0, 0);
        });
    // The pop-ups rise a little and fade.
    for (const auto& [popup, sprite] :
         {std::pair{T::POINTS, Spr::points}, std::pair{T::THOUSPOINTS, Spr::thouspoints}})
        types.define(popup)
            .sprite(sprite)
            .on_create([](Self& self) {
                self.set_motion(90, 1);
                self.set_timer(0, kPopupLife);
            })
            .on_timer(0, [](Self& self) { self.destroy(); });

    types.define(T::DEATHSCREAM).on_create([](Self& self) { self.sound_play(Snd::BLAHDEATH); });

    // A foe carried off in a bubble rises until it leaves a view or meets
    // the room's edge.
    types.define(T::BUBBLEUP)
        .sprite(Spr::bubbleup)
        .on_create([](Self& self) { self.set_motion(90, 10); })
        .on_leave_view(0, [](Self& self) { self.destroy(); })
        .on_leave_view(1, [](Self& self) { self.destroy(); })
        .on_boundary([](Self& self) { self.destroy(); });

    // A burning foe floats up, pays its 100 and bursts in an orange firework
    // two seconds later.
    types.define(T::TELEFLAMEPROP)
        .sprite(Spr::teleflame)
        .on_create([](Self& self) {
            self.set_motion(90, 8);
            self.set_timer(0, kFlameLife);
            self.sound_play(Snd::EMBERS);
            self.add_score(100);
        })
        .on_timer(0, [](Self& self) {
            self.effect(eng::EffectKind::Firework, self.x, self.y, eng::EffectSize::Large, kOrange);
            self.destroy();
        });

    define_blast(types, T::EXPLODETOENEMY, Spr::explosion);
    define_blast(types, T::PURPLEEXPLODETOENEMY, Spr::purpleexplosion);
    for (const Bang& bang : kBangs)
        types.define(bang.type)
            .sprite(bang.sprite)
            .on_create([&bang](Self& self) {
                self.sound_play(Snd::EXPLOSIVES);
                if (!bang.tint) return;
                self.image_blend = *bang.tint;
                self.image_alpha = 1;
            })
            .on_animation_end([](Self& self) { self.destroy(); });

    // A placed purple flame, each flickering out of step with the others.
    types.define(T::PHOENIXFIRE).on_create([](Self& self) {
        self.set_sprite(Spr::purplefire);
        self.image_index = self.irandom(10);
        self.image_speed = 1;
    });

    types.define(T::RANDOMGROWL).on_create([](Self& self) {
        const double draw = self.irandom(3);
        if (eng::approx_eq(draw, 1)) self.sound_play(Snd::ZOMBIEONE);
        if (eng::approx_eq(draw, 2)) self.sound_play(Snd::ZOMBIETWO);
        if (eng::approx_eq(draw, 3)) self.sound_play(Snd::EVILLAUGH);
    });
}

void throw_blood(const Self& self, std::initializer_list<std::pair<double, double>> points) {
    for (const auto& [dx, dy] : points) self.create(T::BLOODLEFT, dx, dy).set_motion(135, 10);
    for (const auto& [dx, dy] : points) self.create(T::BLOODRIGHT, dx, dy).set_motion(45, 10);
}

}  // namespace game
