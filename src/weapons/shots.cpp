#include "weapons/shots.h"

#include <optional>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/self.h"
#include "weapons/powers.h"
#include "weapons/throws.h"

namespace game {

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using eng::TypeId;

void remove(Self& self) {
    self.destroy();
}

// --- the fighter shots ------------------------------------------------------

constexpr int kNoTint = -1;

// The events that end a shot.
enum End : unsigned {
    kView0 = 1U << 0,      // leaving view 0
    kView1 = 1U << 1,      // leaving view 1
    kEdge = 1U << 2,       // touching the room boundary
    kEnemy = 1U << 3,      // touching a small or a big enemy
    kPlayerOne = 1U << 4,  // touching player one
    kAnimation = 1U << 5,  // the end of its animation
    kSwing = 1U << 6,      // the end of its thrower's swing (kSwingTimer)
    kBelowRoom = 1U << 7,  // leaving the room wholly below its bottom
};

// A particle burst.
struct Puff {
    EffectKind kind = EffectKind::Smoke;
    EffectSize size = EffectSize::Small;
    int colour = kWhite;
    bool above = true;
};

// What countdown timer 0 does, once.
struct Change {
    double gravity = 0;  // above 0: falls under this gravity from now on
    double dir = -1;     // 0 or more: flies this way at `speed` from now on
    double speed = 0;
    int sound = eng::kNoSound;
    std::optional<Puff> puff_at_origin = std::nullopt;  // a burst at the room's top-left corner
};

// One shot type and its twin (the same handlers, thrown the other way, its
// own sprite). Gravity always points down and is set again every frame.
struct ShotRow {
    TypeId type;
    eng::SpriteId sprite;
    TypeId twin = eng::kNoType;
    eng::SpriteId twin_sprite = eng::kNoSprite;
    TypeId family = T::WM;
    bool create = true;  // has a creation handler (one that plays no sound counts)
    int sound = eng::kNoSound;
    int tint = kNoTint;
    double alpha = 1;
    std::optional<Puff> puff = std::nullopt;  // made at the shot once, at creation
    std::vector<double> start_dirs = {};      // creation motion: one of these at random
    double start_speed = 0;
    double timer = 0;              // timer 0 set at creation to this many frames
    bool timer_random = false;     // ... or to a random whole 0..timer
    std::vector<Puff> trail = {};  // made at the shot every frame, in order
    double gravity = 0;
    std::optional<Change> change = std::nullopt;
    unsigned ends = 0;
};

const std::vector<ShotRow>& shot_rows() {
    using enum EffectKind;
    static const std::vector<ShotRow> rows = {
        // The flying shots.
        {.type = T::WEAPONpopcorn,
         .sprite = Spr::popcorn,
         .family = T::WMFIRE,
         .start_dirs = {135, 90, 45},
         .start_speed = 4,
         .timer = 100,
         .timer_random = true,
         .gravity = 1,
         .change = Change{.sound = Snd::EXPLOSIVES},
         .ends = kView0 | kView1 | kEdge},
        {.type = T::WEAPONtelekinises,
         .sprite = Spr::telekinises,
         .family = T::WMTELEKINISES,
         .sound = Snd::DISAPPEARSOUND,
         .ends = kView0 | kView1 | kEdge},
        {.type = T::WEAPONtelekinisesburn,
         .sprite = Spr::telekinisesburn,
         .family = T::WMKINISESNBURN,
         .puff = Puff{Smoke, EffectSize::Medium, kOrange},
         .ends = kView0 | kView1 | kEdge},
        {.type = T::WEAPONbloodyboneR,
         .sprite = Spr::bloodyboneR,
         .family = T::WMBONEDUST,
         .gravity = 0.6,
         .ends = kPlayerOne | kView0},
        {.type = T::WEAPONskullfireL,
         .sprite = Spr::skullfireL,
         .twin = T::WEAPONskullfireR,
         .twin_sprite = Spr::skullfireR,
         .family = T::WMSOUL,
         .ends = kView0 | kEdge},
        {.type = T::WEAPONsnakeR,
         .sprite = Spr::snakeR,
         .create = false,
         .gravity = 1.2,
         .ends = kView0},
        {.type = T::WEAPONsnakeL,
         .sprite = Spr::snakeL,
         .create = false,
         .gravity = 1.2,
         .ends = kView0 | kView1},
        {.type = T::WEAPONbullet,
         .sprite = Spr::bullet,
         .sound = Snd::EXPLOSIVES,
         .ends = kEnemy | kView0 | kEdge},
        {.type = T::WEAPONpizzathrow, .sprite = Spr::pizzathrow, .ends = kEnemy | kView0 | kEdge},
        {.type = T::WEAPONshockerR,
         .sprite = Spr::shockerR,
         .family = T::WMBLUETHUNDER,
         .sound = Snd::THUNDERSHOCK,
         .ends = kEnemy | kView0 | kEdge},
        {.type = T::WEAPONshockerL,
         .sprite = Spr::shockerL,
         .family = T::WMBLUETHUNDER,
         .sound = Snd::THUNDERSHOCK,
         .ends = kEnemy | kView0 | kEdge},
        {.type = T::WEAPONhammerR,
         .sprite = Spr::hammerR,
         .twin = T::WEAPONhammerL,
         .twin_sprite = Spr::hammerL,
         .sound = Snd::ARROW,
         .timer = 8,
         .change = Change{.gravity = 1.4},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONsfireR,
         .sprite = Spr::sfireR,
         .twin = T::WEAPONsfireL,
         .twin_sprite = Spr::sfireL,
         .family = T::WMFIRENODELETE,
         .tint = kOrange,
         .alpha = 0.6,
         .ends = kView0 | kEdge},
        {.type = T::WEAPONsfirealtR,
         .sprite = Spr::sfirealtR,
         .twin = T::WEAPONsfirealtL,
         .twin_sprite = Spr::sfirealtL,
         .family = T::WMFIRENODELETE,
         .tint = kViolet,
         .alpha = 0.6,
         .ends = kView0 | kEdge},
        {.type = T::WEAPONicehammerR,
         .sprite = Spr::icehammerR,
         .family = T::WMICE,
         .sound = Snd::ICEE,
         .timer = 8,
         .change = Change{.gravity = 1.8},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONbloodspitR,
         .sprite = Spr::bloodspitR,
         .twin = T::WEAPONbloodspitL,
         .twin_sprite = Spr::bloodspitL,
         .family = T::WMBLOODGORE,
         .sound = Snd::SPLASH,
         .ends = kView0 | kEdge},
        {.type = T::WEAPONvikingaxeR,
         .sprite = Spr::vikingaxeR,
         .twin = T::WEAPONvikingaxeL,
         .twin_sprite = Spr::vikingaxeL,
         .sound = Snd::ARROW,
         .timer = 10,
         .change = Change{.dir = 300, .speed = 10},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONharpoonL,
         .sprite = Spr::harpoonL,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::SPLASH,
         .timer = 20,
         .trail = {{Firework, EffectSize::Small, kLightYellow, false}},
         .change = Change{.dir = 225, .speed = 25},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONharpoonR,
         .sprite = Spr::harpoonR,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::SPLASH,
         .timer = 20,
         .trail = {{Firework, EffectSize::Small, kLightYellow, false}},
         .change = Change{.dir = 315, .speed = 25},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONfireR,
         .sprite = Spr::fireR,
         .twin = T::WEAPONfireL,
         .twin_sprite = Spr::fireL,
         .family = T::WMFIRE,
         .sound = Snd::EMBERS,
         .trail = {{Smoke, EffectSize::Small, kOrange}},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONphoenixballR,
         .sprite = Spr::phoenixballR,
         .twin = T::WEAPONphoenixballL,
         .twin_sprite = Spr::phoenixballL,
         .sound = Snd::EMBERS,
         .trail = {{Smoke, EffectSize::Medium, kLightYellow}},
         .ends = kView0 | kEdge},
        // The versus shots: each side's goes when wholly outside its own
        // view. They belong to no family: only the other fighter meets them.
        {.type = T::mphoenixRpone,
         .sprite = Spr::phoenixballR,
         .twin = T::mphoenixLpone,
         .twin_sprite = Spr::phoenixballL,
         .family = eng::kNoType,
         .sound = Snd::EMBERS,
         .trail = {{Smoke, EffectSize::Medium, kLightYellow}},
         .ends = kView0 | kEdge},
        {.type = T::mphoenixRptwo,
         .sprite = Spr::phoenixballR,
         .twin = T::mphoenixLptwo,
         .twin_sprite = Spr::phoenixballL,
         .family = eng::kNoType,
         .sound = Snd::EMBERS,
         .trail = {{Smoke, EffectSize::Medium, kLightYellow}},
         .ends = kView1 | kEdge},
        {.type = T::WEAPONphoenixstarbirdR,
         .sprite = Spr::phoenixstarbirdR,
         .family = T::WMSTARS,
         .sound = Snd::EMBERS,
         .trail = {{Firework, EffectSize::Medium, kLightGreen},
                   {Firework, EffectSize::Small, kViolet}},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONphoenixstarbirdL,
         .sprite = Spr::phoenixstarbirdL,
         .family = T::WMSTARS,
         .sound = Snd::EMBERS,
         .trail = {{Firework, EffectSize::Small, kViolet},
                   {Firework, EffectSize::Medium, kLightGreen}},
         .ends = kView0 | kEdge},
        {.type = T::WEAPONlazerR,
         .sprite = Spr::lazerR,
         .twin = T::WEAPONlazerL,
         .twin_sprite = Spr::lazerL,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::LAZER,
         .tint = kWhite,
         .alpha = 0.7,
         .ends = kView0 | kEdge},
        {.type = T::WEAPONrockR,
         .sprite = Spr::rockR,
         .create = false,
         .gravity = 0.8,
         .ends = kView0 | kEdge},
        // The bolt falls from above the view through the room; once wholly
        // below the room nothing can meet it again, and it goes.
        {.type = T::WEAPONthunderR,
         .sprite = Spr::thunderR,
         .twin = T::WEAPONthunderL,
         .twin_sprite = Spr::thunderL,
         .family = T::WMBLUETHUNDER,
         .sound = Snd::EXPLOSIVES,
         .ends = kBelowRoom},
        // The right star flies on past the room's edge; the left one stays
        // when it leaves view 1.
        {.type = T::WEAPONstarR,
         .sprite = Spr::starR,
         .family = T::WMSTARS,
         .sound = Snd::STARS,
         .ends = kView0 | kView1},
        {.type = T::WEAPONstarL,
         .sprite = Spr::starL,
         .family = T::WMSTARS,
         .sound = Snd::STARS,
         .ends = kView0 | kEdge},
        // The hand's smoke stands at the room's corner wherever the hand is.
        {.type = T::WEAPONhandR,
         .sprite = Spr::handR,
         .timer = 30,
         .change = Change{.puff_at_origin = Puff{RisingSmoke, EffectSize::Large, kDarkRed}},
         .ends = kAnimation},

        // The knives and the water spheres fly as thrown and go on leaving
        // view 0; the melee hits stand where their fighter swings and go with
        // the swing (or on leaving view 0).
        {.type = T::WEAPONknifeR, .sprite = Spr::knifeR, .create = false, .ends = kView0},
        {.type = T::WEAPONknifeL, .sprite = Spr::knifeL, .create = false, .ends = kView0},
        {.type = T::WEAPONknifeUP, .sprite = Spr::knifeUP, .create = false, .ends = kView0},
        {.type = T::WEAPONknifeDW, .sprite = Spr::knifeDW, .create = false, .ends = kView0},
        {.type = T::WEAPONwatersphereR,
         .sprite = Spr::watersphereR,
         .twin = T::WEAPONwatersphereL,
         .twin_sprite = Spr::watersphereL,
         .family = T::WMBUBBLEUP,
         .create = false,
         .ends = kView0},
        {.type = T::WEAPONmercilessswingR,
         .sprite = Spr::swinghitR,
         .twin = T::WEAPONmercilessswingL,
         .twin_sprite = Spr::swinghitL,
         .create = false,
         .ends = kSwing | kView0},
        {.type = T::WEAPONcutscnswingR,
         .sprite = Spr::swinghitR,
         .create = false,
         .ends = kSwing | kView0},
        {.type = T::WEAPONurekshockerR,
         .sprite = Spr::swinghitR,
         .twin = T::WEAPONurekshockerL,
         .twin_sprite = Spr::swinghitL,
         .family = T::WMBLUETHUNDER,
         .create = false,
         .ends = kSwing | kView0},
        {.type = T::WEAPONargusswingR,
         .sprite = Spr::swinghitR,
         .twin = T::WEAPONargusswingL,
         .twin_sprite = Spr::swinghitL,
         .family = T::WMDISAPPEAR,
         .create = false,
         .ends = kSwing | kView0},
        {.type = T::WEAPONsentryslashR,
         .sprite = Spr::swinghitR,
         .twin = T::WEAPONsentryslashL,
         .twin_sprite = Spr::swinghitL,
         .family = T::WMNODISAPPEAR,
         .create = false,
         .ends = kSwing | kView0},
        {.type = T::WEAPONcharliehammerR,
         .sprite = Spr::swinghitR,
         .twin = T::WEAPONcharliehammerL,
         .twin_sprite = Spr::swinghitL,
         .family = T::WMBLUETHUNDER,
         .create = false,
         .ends = kSwing | kView0},
    };
    return rows;
}

void puff_at(const Self& self, const Puff& p, double x, double y) {
    self.effect(p.kind, x, y, p.size, p.colour, p.above);
}

void create_shot(Self& self, const ShotRow& r) {
    if (r.sound != eng::kNoSound) self.sound_play(r.sound);
    if (r.tint != kNoTint) {
        self.image_blend = r.tint;
        self.image_alpha = r.alpha;
    }
    if (r.puff) puff_at(self, *r.puff, self.x, self.y);
    if (!r.start_dirs.empty()) {
        const auto pick =
            static_cast<size_t>(self.irandom(static_cast<double>(r.start_dirs.size() - 1)));
        self.set_motion(r.start_dirs[pick], r.start_speed);
    }
    if (r.timer > 0) self.set_timer(0, r.timer_random ? self.irandom(r.timer) : r.timer);
}

void fly(Self& self, const ShotRow& r) {
    for (const Puff& p : r.trail) puff_at(self, p, self.x, self.y);
    if (r.gravity > 0) self.set_gravity(r.gravity, 270);
}

void change_course(Self& self, const Change& c) {
    if (c.sound != eng::kNoSound) self.sound_play(c.sound);
    if (c.gravity > 0) self.set_gravity(c.gravity, 270);
    if (c.dir >= 0) self.set_motion(c.dir, c.speed);
    if (c.puff_at_origin) puff_at(self, *c.puff_at_origin, 0, 0);
}

void define_shot(eng::Types& types, const ShotRow& r, TypeId type, eng::SpriteId sprite) {
    eng::TypeBuilder def = types.define(type);
    def.parent(r.family).sprite(sprite);
    const ShotRow* row = &r;  // the table lives for the whole run
    if (r.create) def.on_create([row](Self& self) { create_shot(self, *row); });
    if (!r.trail.empty() || r.gravity > 0) def.on_main([row](Self& self) { fly(self, *row); });
    if (r.change) def.on_timer(0, [row](Self& self) { change_course(self, *row->change); });
    const auto spent = [](Self& self, Self&) { self.destroy(); };
    if (r.ends & kView0) def.on_leave_view(0, remove);
    if (r.ends & kView1) def.on_leave_view(1, remove);
    if (r.ends & kEdge) def.on_boundary(remove);
    if (r.ends & kEnemy)
        def.on_collision(T::ENEMYDUMMYSM, spent).on_collision(T::ENEMYDUMMYLG, spent);
    if (r.ends & kPlayerOne) def.on_collision(T::PLAYERDUMMY, spent);
    if (r.ends & kAnimation) def.on_animation_end(remove);
    if (r.ends & kSwing) def.on_timer(kSwingTimer, remove);
    if (r.ends & kBelowRoom)
        def.on_leave_room([](Self& self) {
            if (self.bbox_top() >= self.room_height()) self.destroy();
        });
}

}  // namespace

void define_shots(eng::Types& types) {
    // Every shot but the versus shots is a member of one weapon family,
    // through whose handlers the foes react to it (docs/weapons.md gives
    // each shot's family).
    for (const ShotRow& r : shot_rows()) {
        define_shot(types, r, r.type, r.sprite);
        if (r.twin != eng::kNoType) define_shot(types, r, r.twin, r.twin_sprite);
    }
    define_bombs(types);
    define_axes(types);
    define_reapers(types);
    define_remnants(types);

    // The ultra shot shows view 1 while it flies; it has no end of its own.
    types.define(T::WEAPONULTRA)
        .parent(T::WM)
        .sprite(Spr::phoenixlightR)
        .on_create([](Self& self) {
            self.view_show(0, false);
            self.view_show(1, true);
            self.view_show(2, false);
            self.sound_play(Snd::PHOEX);
            self.image_blend = kWhite;
            self.image_alpha = 0.6;
        })
        .on_main([](Self& self) {
            self.effect(EffectKind::Star, self.x, self.y, EffectSize::Medium, kCream);
            self.effect(EffectKind::Spark, self.x, self.y, EffectSize::Small, kPaleSkyBlue);
            if (eng::approx_eq(self.direction, 0))
                self.set_sprite(Spr::phoenixlightR);
            else if (eng::approx_eq(self.direction, 180))
                self.set_sprite(Spr::phoenixlightL);
            else
                return;
            self.image_speed = 1;
            self.image_blend = kWhite;
            self.image_alpha = 0.6;
        });

    define_powers(types);
    define_shadow_shots(types);
}

bool start_super_power(const eng::Self& self, double powertype, bool player_two) {
    struct Power {
        eng::TypeId one, two;
        bool at_view_middle;
    };
    static constexpr Power kPowers[] = {
        {T::PHOENIXPOWERblast, T::TWOPHOENIXPOWERblast, false},
        {T::PHOENIXPOWERthunder, T::TWOPHOENIXPOWERthunder, true},
        {T::PHOENIXPOWERrapture, T::TWOPHONIXPOWERrapture, false},
        {T::PHOENIXPOWERuprising, T::TWOPHOENIXPOWERuprising, false},
    };
    for (int k = 0; k < 4; ++k) {
        if (!eng::approx_eq(powertype, k + 1)) continue;
        const Power& p = kPowers[k];
        const eng::View& v = self.view(0);
        self.create_at(player_two ? p.two : p.one, p.at_view_middle ? v.x + 320 : 0,
                       p.at_view_middle ? v.y + 240 : 0);
        return true;
    }
    return false;
}

}  // namespace game
