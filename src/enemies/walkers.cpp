// The plain walkers: bodies of the enemy template that walk their floors and
// turn at the markers. One table, one definition; a player meets them
// through their enemy kind, and a few growl at a touch. Among them the
// riders (one charges once, one fades while player one is near) and the two
// transformers, which change into their attack or rolling form when player
// one comes close (the forms are in ambushers.cpp).
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "enemies/enemies.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::kNoSound;
using eng::Self;

const eng::ValueKey shootok{"shootok"};
const eng::ValueKey scream{"scream"};
const eng::ValueKey attacksprite{"attacksprite"};

// How a walker sets off at its creation.
enum class Start {
    Right,    // heading 0 at the start speed
    Left,     // heading 180 at the start speed
    Delayed,  // stands 40 frames, then heads right at 6 (timer 0)
    Stand,    // no creation of its own: stands until a marker sends it
};

// Which sprite a walker shows.
enum class Look {
    Heading,          // left at exactly 180, right at exactly 0, else as it was
    LeftUnlessRight,  // left in every frame, right at exactly 0
    Markers,          // set by the turn markers only
};

// A countdown timer 0 of its own (it replaces the big enemy's, where the
// walker is one).
enum class Timer0 {
    None,
    Shootok,  // sets `shootok`; nothing arms it
    Frosty,   // sets `shootok` and walks on along its direction at 6
    Scream,   // armed for 40 frames at creation; sets `scream`
    SetOff,   // the delayed start
    Burst,    // bursts into blood; nothing arms it
    Thief,    // `attacksprite` 0, timer 1 for 100 frames (`shootok` 1); nothing arms it
    Charge,   // armed for 40 frames at creation: a charge at 12 along a level heading
    Fade,     // the fade's end; the main update fades while player one is near
};

// The size of a walker's picture, which picks its mask: the picture less its
// bottom 2 rows, so that the walker stands 2 pixels deep in a floor without
// meeting solid ground.
enum class Build { Man, Large, Giant };

int mask_of(Build b) {
    switch (b) {
        case Build::Man:
            return Spr::enemymaskman;
        case Build::Large:
            return Spr::enemymasklarge;
        case Build::Giant:
            return Spr::enemymaskgiant;
    }
    return Spr::enemymaskman;
}

struct Walker {
    eng::TypeId type;
    Start start;
    double start_speed;
    double patrol;  // the speed the turn markers set
    int left, right;
    Look look;
    bool walls;       // reverses on WALLBLOCK
    bool leaves;      // destroyed on leaving the room
    int growl_sound;  // Snd:: played at a touch of either player, or kNoSound
    Timer0 timer0;
    bool stairs;  // steps along STAIRFLOOR
    int tint;     // colour at alpha 0.5 from its creation, or -1
    Build build;
};

constexpr int kNoTint = -1;
constexpr double kSetOffWait = 40;
constexpr double kSetOffSpeed = 6;
constexpr double kScreamWait = 40;
constexpr double kFrostySpeed = 6;
constexpr double kStairStep = 12;
constexpr double kTintAlpha = 0.5;

using S = Start;
using L = Look;
using Tm = Timer0;
using B = Build;

// clang-format off
constexpr Walker kWalkers[] = {
//   type                  start     spd patrol left / right sprites                      look                wall   leaves growl            timer 0      stairs tint         build
    {T::SLAVEMONSTER,      S::Right, 4,  4,  Spr::slaveL,           Spr::slaveR,           L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::FATGREENHELL,      S::Left,  6,  6,  Spr::largegreenhellL,  Spr::largegreenhellR,  L::LeftUnlessRight, true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::SPOOKY,            S::Right, 4,  4,  Spr::spookyL,          Spr::spookyR,          L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::GROSS,             S::Right, 4,  4,  Spr::grossL,           Spr::grossR,           L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::DEATHNINJA,        S::Right, 6,  6,  Spr::deathphantomL,    Spr::deathphantomR,    L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::FATGREENHELLSMrun, S::Right, 6,  6,  Spr::greenhellL,       Spr::greenhellR,       L::Heading,         true,  false, kNoSound,        Tm::None,    false, kLightGreen, B::Man},
    {T::KATAKLYSM,         S::Right, 6,  6,  Spr::cataklysmL,       Spr::cataklysmR,       L::Heading,         true,  true,  kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::SKULLGHOST,        S::Right, 6,  6,  Spr::skullghostL,      Spr::skullghostR,      L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::PLASMA,            S::Right, 6,  6,  Spr::PlasmaWalkL,      Spr::PlasmaWalkR,      L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Man},
    {T::DESERTNINJA,       S::Right, 6,  6,  Spr::desertninjaL,     Spr::desertninjaR,     L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::DESERTGREMLIN,     S::Delayed, 6, 6, Spr::desertgremlinL,   Spr::desertgremlinR,   L::Heading,         true,  false, kNoSound,        Tm::SetOff,  false, kNoTint,     B::Man},
    {T::MOLAK,             S::Right, 6,  6,  Spr::molakL,           Spr::molakR,           L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::HONORGUARD,        S::Right, 6,  6,  Spr::honorguardL,      Spr::honorguardR,      L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::HONORWARRIOR,      S::Right, 6,  6,  Spr::honorwarriorL,    Spr::honorwarriorR,    L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::DESERTFREAK,       S::Right, 6,  6,  Spr::desertfreakL,     Spr::desertfreakR,     L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::FROSTY,            S::Right, 6,  6,  Spr::frostyL,          Spr::frostyR,          L::Heading,         true,  false, kNoSound,        Tm::Frosty,  false, kNoTint,     B::Man},
    {T::ICENOMADjump,      S::Right, 6,  6,  Spr::icenomadL,        Spr::icenomadR,        L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::MERMAID,           S::Right, 4,  4,  Spr::mermaidL,         Spr::mermaidR,         L::Markers,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::EYESPOOKER,        S::Left,  4,  6,  Spr::eyespookL,        Spr::eyespookR,        L::Heading,         false, false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Man},
    {T::DEADMOURNER,       S::Left,  8,  6,  Spr::volotosL,         Spr::volotosR,         L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::SKELETWIN,         S::Right, 6,  6,  Spr::skeletwinL,       Spr::skeletwinR,       L::Markers,         true,  false, Snd::DEADLILONE, Tm::None,    true,  kNoTint,     B::Man},
    {T::BUTCHER,           S::Right, 6,  6,  Spr::butcherL,         Spr::butcherR,         L::Markers,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::DEATHPHANTOM,      S::Left,  6,  6,  Spr::deathphantomL,    Spr::deathphantomR,    L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Man},
    {T::HEIGHTBUM,         S::Right, 6,  6,  Spr::heightbumL,       Spr::heightbumR,       L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::DARKSLAYER,        S::Right, 6,  6,  Spr::darkslayerL,      Spr::darkslayerR,      L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::DEADROTT,          S::Right, 6,  6,  Spr::deadrottL,        Spr::deadrottR,        L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::GARKON,            S::Right, 6,  6,  Spr::garkonL,          Spr::garkonR,          L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::EMWARRIOR,         S::Right, 6,  6,  Spr::emeraldwarriorL,  Spr::emeraldwarriorR,  L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::EMRIDER,           S::Right, 6,  6,  Spr::emeraldriderL,    Spr::emeraldriderR,    L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::EMPRIEST,          S::Right, 6,  6,  Spr::emeraldpriestL,   Spr::emeraldpriestR,   L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::HELLKNIGHT,        S::Left,  6,  12, Spr::knightL,          Spr::knightR,          L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::BERSERKER,         S::Left,  6,  12, Spr::berserkerL,       Spr::berserkerR,       L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::BLUEGOD,           S::Right, 4,  4,  Spr::ancientgodL,      Spr::ancientgodR,      L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Large},
    {T::TREEGODD,          S::Right, 4,  4,  Spr::treegodL,         Spr::treegodR,         L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Large},
    {T::WINDGOD,           S::Right, 4,  4,  Spr::windgoddL,        Spr::windgoddR,        L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Large},
    {T::MYSTICLION,        S::Right, 4,  4,  Spr::mysticlionL,      Spr::mysticlionR,      L::Heading,         true,  false, kNoSound,        Tm::Shootok, false, kNoTint,     B::Large},
    {T::TREEGOBLIN,        S::Left,  6,  6,  Spr::woodgoblinL,      Spr::woodgoblinR,      L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Man},
    {T::MROGRE,            S::Stand, 0,  6,  Spr::ogreL,            Spr::ogreR,            L::Markers,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::TARMON,            S::Right, 4,  4,  Spr::elephantskeletonL, Spr::elephantskeletonR, L::Heading,       true,  false, Snd::ZOMBIEONE,  Tm::Scream,  false, kNoTint,     B::Giant},
    {T::SNOWMONSTER,       S::Right, 6,  6,  Spr::abominableL,      Spr::abominableR,      L::Markers,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::BLACKTARMON,       S::Right, 4,  4,  Spr::tarmonblackL,     Spr::tarmonblackR,     L::Heading,         true,  true,  kNoSound,        Tm::None,    false, kNoTint,     B::Giant},
    {T::DARKFREAK,         S::Right, 6,  6,  Spr::darkfreakL,       Spr::darkfreakR,       L::Markers,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::GORENRIDER,        S::Right, 6,  6,  Spr::gorillariderL,    Spr::gorillariderR,    L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::OGREDARK,          S::Left,  6,  12, Spr::darkogreL,        Spr::darkogreR,        L::Heading,         false, false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::GRASSBUMBIG,       S::Right, 6,  6,  Spr::grassbumXLL,      Spr::grassbumXLR,      L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    {T::ELEPHANTGODD,      S::Right, 4,  4,  Spr::elephantgodL,     Spr::elephantgodR,     L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Giant},
    {T::GORILLAGOD,        S::Right, 4,  4,  Spr::gorillagodL,      Spr::gorillagodR,      L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Giant},
    {T::GROM,              S::Right, 4,  4,  Spr::gianttrollL,      Spr::gianttrollR,      L::Heading,         true,  true,  kNoSound,        Tm::None,    false, kNoTint,     B::Giant},
    {T::ICEBEHEMOTHBACK,   S::Left,  6,  6,  Spr::articmanL,        Spr::articmanR,        L::Heading,         true,  false, kNoSound,        Tm::None,    false, kNoTint,     B::Large},
    // the transformers
    {T::SKINNED,           S::Right, 4,  4,  Spr::skinnedL,         Spr::skinnedR,         L::Heading,         true,  false, Snd::DEADLILONE, Tm::Burst,   false, kNoTint,     B::Man},
    {T::THIEFMAN,          S::Right, 6,  6,  Spr::waterthiefL,      Spr::waterthiefR,      L::Markers,         true,  false, kNoSound,        Tm::Thief,   false, kNoTint,     B::Man},
    // the riders
    {T::WOLFY,             S::Left,  6,  6,  Spr::wolfyL,           Spr::wolfyR,           L::Heading,         true,  true,  kNoSound,        Tm::Scream,  false, kNoTint,     B::Man},
    {T::PRIESTHORSEMAN,    S::Left,  6,  6,  Spr::redhorsemanL,     Spr::redhorsemanR,     L::Heading,         true,  false, kNoSound,        Tm::Scream,  false, kNoTint,     B::Large},
    {T::BLOODWOLF,         S::Left,  6,  6,  Spr::bloodwolfL,       Spr::bloodwolfR,       L::Heading,         true,  false, kNoSound,        Tm::Scream,  false, kNoTint,     B::Man},
    {T::WOLFER,            S::Left,  6,  6,  Spr::wolfylargeL,      Spr::wolfylargeR,      L::Heading,         true,  true,  kNoSound,        Tm::Scream,  false, kNoTint,     B::Large},
    {T::DARKTARMON,        S::Right, 4,  4,  Spr::tarmonL,          Spr::tarmonR,          L::Heading,         true,  true,  kNoSound,        Tm::Scream,  false, kNoTint,     B::Giant},
    {T::HORSEANDMAN,       S::Left,  6,  6,  Spr::ruvidozawarriorsL, Spr::draconianwarriorsR, L::Heading,      true,  true,  kNoSound,        Tm::Charge,  false, kNoTint,     B::Large},
    {T::DARKMANHORSE,      S::Left,  6,  6,  Spr::ruvidozawarriorsblacL, Spr::dragonwarriorsblacR, L::Heading, true,  true,  kNoSound,        Tm::Fade,    false, kNoTint,     B::Large},
};
// clang-format on

// The transformers: player one in the first box (dx, 0) changes the walker
// into the first form, else in the second box into the second, with the
// form's creation; the new form's timer 0 is then armed.
struct Transformer {
    eng::TypeId type;
    double first_dx;
    eng::TypeId first;
    double second_dx;
    eng::TypeId second;
    double form_timer;  // frames on the new form's timer 0
    bool marks;         // `shootok` 0 before the change, `attacksprite` 1 after
};
constexpr Transformer kTransformers[] = {
    {T::SKINNED, -100, T::SKINNEDATTACKL, 100, T::SKINNEDATTACKR, 60, false},
    {T::THIEFMAN, 200, T::THIEFMANROLLL, -200, T::THIEFMANROLLR, 100, true},
};

const Transformer* transformer_of(eng::TypeId type) {
    for (const Transformer& t : kTransformers)
        if (t.type == type) return &t;
    return nullptr;
}

void transform(const Self& self, const Transformer& t) {
    eng::TypeId form = eng::kNoType;
    if (in_box(self, t.first_dx, 0, T::PLAYERDUMMY))
        form = t.first;
    else if (in_box(self, t.second_dx, 0, T::PLAYERDUMMY))
        form = t.second;
    if (form == eng::kNoType) return;
    if (t.marks) self[shootok] = 0;
    self.change(form, true);
    if (t.marks) self[attacksprite] = 1;
    self.set_timer(0, t.form_timer);
}

constexpr double kRiderWait = 40;
constexpr double kChargeSpeed = 12;
constexpr double kFadeReach = 200;
constexpr double kFadeAlpha = 0.5;
constexpr double kFadeTime = 100;
constexpr double kThiefRest = 100;

// The fade, after the sprite: unless heading exactly left, while ready, player
// one about 200 pixels to either side turns the rider half transparent for
// 100 frames.
void fade(const Self& self) {
    if (eng::approx_eq(self.direction, 180) || !eng::approx_eq(self[shootok], 1)) return;
    if (!in_box(self, -kFadeReach, 0, T::PLAYERDUMMY) &&
        !in_box(self, kFadeReach, 0, T::PLAYERDUMMY))
        return;
    self.image_alpha = kFadeAlpha;
    self[shootok] = 0;
    self.set_timer(0, kFadeTime);
}

// The charge: along an exact heading of 0 or 180 at 12, with that side's
// sprite; in any other direction (falling, rising) nothing.
void charge(Self& self, const Walker& w) {
    if (eng::approx_eq(self.direction, 180)) {
        self.set_motion(180, kChargeSpeed);
        show_sprite(self, w.left);
    } else if (eng::approx_eq(self.direction, 0)) {
        self.set_motion(0, kChargeSpeed);
        show_sprite(self, w.right);
    }
}

void set_off(const Self& self, const Walker& w) {
    switch (w.start) {
        case Start::Right:
            self.set_motion(0, w.start_speed);
            break;
        case Start::Left:
            self.set_motion(180, w.start_speed);
            break;
        case Start::Delayed:
            self.set_timer(0, kSetOffWait);
            break;
        case Start::Stand:
            break;
    }
}

void show(Self& self, const Walker& w) {
    switch (w.look) {
        case Look::Heading:
            sprite_by_heading(self, w.left, w.right);
            break;
        case Look::LeftUnlessRight:
            self.set_sprite(w.left);
            self.image_speed = 1;
            if (eng::approx_eq(self.direction, 0)) self.set_sprite(w.right);
            break;
        case Look::Markers:
            break;
    }
}

void define_walker(eng::Types& types, const Walker& w) {
    // The default sprite is the start heading's; the markers walkers keep it
    // until their first marker.
    const int first_sprite = w.start == Start::Left ? w.left : w.right;
    const Transformer* transformer = transformer_of(w.type);
    eng::TypeBuilder def = types.define(w.type)
                               .sprite(first_sprite)
                               .mask(mask_of(w.build))
                               .on_main([&w, transformer](Self& self) {
                                   enemy_platform_step(self);
                                   show(self, w);
                                   if (w.timer0 == Timer0::Fade) fade(self);
                                   if (transformer) transform(self, *transformer);
                               });
    if (w.start != Start::Stand)
        def.on_create([&w](Self& self) {
            if (w.tint != kNoTint) {
                self.image_blend = w.tint;
                self.image_alpha = kTintAlpha;
            }
            if (w.growl_sound != kNoSound) self[growl] = 1;
            if (w.timer0 == Timer0::Scream) self.set_timer(0, kScreamWait);
            if (w.timer0 == Timer0::Charge || w.timer0 == Timer0::Fade)
                self.set_timer(0, kRiderWait);
            if (w.timer0 == Timer0::Fade) self[shootok] = 1;
            set_off(self, w);
        });
    PatrolTurns turns{w.patrol, w.walls};
    if (w.look == Look::Markers) {
        turns.left_sprite = w.left;
        turns.right_sprite = w.right;
    }
    patrol_turns(def, turns);
    if (w.leaves) def.on_leave_room([](Self& self) { self.destroy(); });

    switch (w.timer0) {
        case Timer0::None:
            break;
        case Timer0::Shootok:
            def.on_timer(0, [](Self& self) { self[shootok] = 1; });
            break;
        case Timer0::Frosty:
            def.on_timer(0, [](Self& self) {
                self[shootok] = 1;
                self.set_motion(self.direction, kFrostySpeed);
            });
            break;
        case Timer0::Scream:
            def.on_timer(0, [](Self& self) { self[scream] = 1; });
            break;
        case Timer0::SetOff:
            def.on_timer(0, [&w](Self& self) {
                self.set_motion(0, kSetOffSpeed);
                self.set_sprite(w.right);
                self.image_speed = 1;
            });
            break;
        case Timer0::Burst:
            def.on_timer(0, burst_into_blood);
            break;
        case Timer0::Thief:
            def.on_timer(0, [](Self& self) {
                self[attacksprite] = 0;
                self.set_timer(1, kThiefRest);
            });
            def.on_timer(1, [](Self& self) { self[shootok] = 1; });
            break;
        case Timer0::Charge:
            def.on_timer(0, [&w](Self& self) { charge(self, w); });
            break;
        case Timer0::Fade:
            def.on_timer(0, [](Self& self) {
                self.image_alpha = 1;
                self[shootok] = 1;
            });
            break;
    }

    if (w.growl_sound != kNoSound) {
        const int sound = w.growl_sound;
        for (const eng::TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
            def.on_collision(player, [sound](Self& self, Self&) { growl_step(self, sound); });
        def.on_timer(1, growl_rest_over);
    }

    // On STAIRFLOOR the walker moves along its heading by up to 12
    // pixels, short of any solid, and stops falling.
    if (w.stairs)
        def.on_collision(T::STAIRFLOOR, [](Self& self, Self&) {
            self.move_contact_solid(self.direction, kStairStep);
            self.vspeed = 0;
        });
}

}  // namespace

void define_walkers(eng::Types& types) {
    for (const Walker& w : kWalkers) define_walker(types, w);
    // Decoration among the walkers: a still figure that starts its animation
    // at a random frame.
    types.define(T::DARKDRUIDD).sprite(Spr::darkdruidy).on_create([](Self& self) {
        self.set_sprite(Spr::darkdruidy);
        self.image_index = self.irandom(14);
        self.image_speed = 1;
    });
}

}  // namespace game
