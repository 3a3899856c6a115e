// The enemy shots: the bolts, bombs, bubbles and breaths that enemies and
// bosses release, what each does once it flies, and the one parent through
// which they harm player one. Player two meets them through its own anchor
// (a flash, no loss); player weapons pass through them, but for the blue
// fireball and the bubbles.
#include "enemies/shots.h"

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using eng::TypeId;

constexpr double kShotGravity = 0.8;
constexpr double kBoneGravity = 0.5;
constexpr double kBubbleHatchMin = 50, kBubbleHatchMax = 70;
constexpr double kReversalLife = 200;
constexpr double kEggFuse = 80;
constexpr double kBatFuse = 40;
constexpr double kBatDive = 12;
constexpr double kLevitateSpeed = 8;
constexpr double kBreathAlpha = 0.7;
constexpr double kBlueSkullAlpha = 0.6;
constexpr int kFireballSpark = kViolet;  // the firework of a spent blue fireball
constexpr int kHatchSpark = kLightCyan;
constexpr int kShotFlash = kPaleAqua;  // the flash where a shot hits player one

// What a shot does with gravity.
enum class Fall {
    None,
    Once,   // set at its creation
    Every,  // set in every main update
};

// How a shot bounces.
enum class Bounce {
    None,
    Ground,  // off MAINFLOORSOLID, in every frame of contact
    Solids,  // off any solid, in every main update
};

// The ends of a shot beside touching player one.
enum End : unsigned {
    kTimer = 1U << 0,  // countdown timer 0, armed at its creation for `life`
    kEdge = 1U << 1,   // touching the room boundary
    kLeave = 1U << 2,  // leaving the room
    kAnim = 1U << 3,   // the end of its animation
};

struct Shot {
    TypeId type;
    int sprite;
    bool harms;       // a child of ENEMYWEAPONDUMMY
    double life;      // countdown timer 0 at its creation, or 0
    double life_max;  // above life: a random whole count from life to this
    unsigned ends;
    Fall fall;
    double gravity;
    Bounce bounce;
    int sound;          // played at its creation, or kNoSound
    double aim = 0;     // set toward player one at this speed at its creation
    int tint = kWhite;  // with alpha, at its creation
    double alpha = 0;   // 0: its tint and alpha are left alone
};

using F = Fall;
using B = Bounce;
constexpr int kQuiet = eng::kNoSound;
constexpr double kRedAlpha = 0.8;

// clang-format off
constexpr Shot kShots[] = {
//   type, sprite, harms, life, life_max, ends, fall, gravity, bounce, sound, aim, tint, alpha
    {T::DEMONIOSHOT, Spr::demonioshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::EGGWEAPON, Spr::eggweapon, false, kEggFuse, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::BATKILLWEAPON, Spr::batbomb, false, kBatFuse, 0, kLeave, F::None, 0, B::None, Snd::EXPLOSIVES, 0, kWhite, 0},
    {T::BONEKILLWEAPONL, Spr::bonekill, true, 0, 0, 0, F::Once, kBoneGravity, B::None, kQuiet, 0, kWhite, 0},
    {T::GRIMSHOTR, Spr::grimshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::GRIMSHOTL, Spr::grimshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::ENEMYSNAKER, Spr::snakespit, true, 0, 0, 0, F::Every, kShotGravity, B::None, kQuiet, 0, kWhite, 0},
    {T::ENEMYSNAKEL, Spr::snakespit, true, 0, 0, 0, F::Every, kShotGravity, B::None, kQuiet, 0, kWhite, 0},
    {T::DragonFire, Spr::dragonfire, true, 0, 0, kEdge, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::GOOIEORB, Spr::gooieorb, true, 40, 0, kTimer, F::None, 0, B::Solids, kQuiet, 0, kWhite, 0},
    {T::BLUEFIREBALL, Spr::bluefireball, true, 40, 0, kEdge, F::Every, kShotGravity, B::None, kQuiet, 0, kWhite, 0},
    {T::ICEBALLL, Spr::iceball, true, 40, 0, kTimer | kEdge, F::Every, kShotGravity, B::Ground, kQuiet, 0, kWhite, 0},
    {T::ICEBALLSPTWENTY, Spr::iceball, true, 40, 0, kTimer, F::None, 0, B::None, kQuiet, 20, kWhite, 0},
    {T::ICEBALLSPTEN, Spr::iceball, true, 40, 0, kTimer, F::None, 0, B::None, kQuiet, 10, kWhite, 0},
    {T::ICEBALLSPFIVE, Spr::iceball, true, 40, 0, kTimer, F::None, 0, B::None, kQuiet, 5, kWhite, 0},
    {T::EMPERORSHOT, Spr::grimshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::BLUETOREDREVERSAL, Spr::bluefireball, false, kReversalLife, 0, kTimer | kLeave, F::Every, kShotGravity, B::Ground, kQuiet, 0, kRed, kRedAlpha},
    {T::PIRATESHOTL, Spr::pirateshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::PIRATESHOTR, Spr::pirateshot, true, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::ENEMYMERMAIDBUBBLY, Spr::bubbly, false, kBubbleHatchMin, kBubbleHatchMax, 0, F::Every, kShotGravity, B::Ground, Snd::SQUISH, 0, kWhite, 0},
    {T::ENEMYDISMATBUBBLY, Spr::bubbly, false, kBubbleHatchMin, kBubbleHatchMax, 0, F::Every, kShotGravity, B::Ground, Snd::SQUISH, 0, kWhite, 0},
    {T::ENEMYSPIKEBUBBLY, Spr::bubbly, false, kBubbleHatchMin, kBubbleHatchMax, 0, F::Every, kShotGravity, B::Ground, Snd::SQUISH, 0, kWhite, 0},
    {T::ENEMYWEAPONLEVITATE, Spr::enemystar, false, 0, 0, 0, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::WOODARROWZ, Spr::woodarrow, true, 0, 0, 0, F::None, 0, B::None, Snd::ARROW, 0, kWhite, 0},
    {T::BANG, Spr::bangflash, false, 24, 0, kTimer, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::COLDBREATHL, Spr::coldbreathL, true, 0, 0, kAnim, F::None, 0, B::None, kQuiet, 0, kWhite, kBreathAlpha},
    {T::COLDBREATHR, Spr::coldbreathR, true, 0, 0, kAnim, F::None, 0, B::None, kQuiet, 0, kWhite, kBreathAlpha},
    {T::FLAMEBREATHL, Spr::flamebreathL, true, 0, 0, kAnim, F::None, 0, B::None, kQuiet, 0, kWhite, kBreathAlpha},
    {T::FLAMEBREATHR, Spr::flamebreathR, true, 0, 0, kAnim, F::None, 0, B::None, kQuiet, 0, kWhite, kBreathAlpha},
    {T::EnemyStarL, Spr::enemystar, true, 0, 0, kLeave, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::WHITESKULLL, Spr::whiteskull, true, 0, 0, kLeave, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
    {T::WHITESKULLR, Spr::whiteskull, true, 0, 0, kLeave, F::None, 0, B::None, kQuiet, 0, kWhite, 0},
};
// clang-format on

// The weapons that turn a blue fireball red and hatch a bubble: eleven
// families and player one's thunder power.
constexpr TypeId kTurningWeapons[] = {
    T::WM,     T::WMSOUL,      T::WMBLUETHUNDER,  T::WMSTARS,
    T::WMFIRE, T::WMBLOODGORE, T::WMBONEDUST,     T::WMICE,
    T::WMWEB,  T::KZFIRER,     T::WMKINISESNBURN, T::PHOENIXPOWERthunder,
};

struct Bubble {
    TypeId type;
    TypeId hatchling;
};
constexpr Bubble kBubbles[] = {
    {T::ENEMYMERMAIDBUBBLY, T::MERMAID},
    {T::ENEMYDISMATBUBBLY, T::DISMAT},
    {T::ENEMYSPIKEBUBBLY, T::BUBBLESPIKEFALL},
};

// A shot that reaches player one: a flash where the shot is seen (its
// picture's middle: the launched shots' origins lie off their pictures), a
// scream, 10 health, and it is spent. Hiding, jumping and a running hurt
// flash do not shield him.
void hit_player_one(Self& shot, Self&) {
    const double cx = shot.x - shot.sprite_xorigin() + shot.sprite_width() / 2;
    const double cy = shot.y - shot.sprite_yorigin() + shot.sprite_height() / 2;
    shot.effect(EffectKind::Explosion, cx, cy, EffectSize::Small, kShotFlash, true);
    shot.create_at(T::ISCREAM, 0, 0);
    shot.add_health(-kEnemyShotHarm);
    shot.destroy();
}

void define_shot(eng::Types& types, const Shot& s) {
    eng::TypeBuilder def = types.define(s.type).sprite(s.sprite);
    if (s.harms) def.parent(T::ENEMYWEAPONDUMMY);
    def.on_create([&s](Self& self) {
        if (s.sound != eng::kNoSound) self.sound_play(s.sound);
        if (s.life_max > s.life)
            self.set_timer(0, self.irandom_range(s.life, s.life_max));
        else if (s.life > 0)
            self.set_timer(0, s.life);
        if (s.alpha > 0) {
            self.image_blend = s.tint;
            self.image_alpha = s.alpha;
        }
        if (s.fall == Fall::Once) self.set_gravity(s.gravity, 270);
        if (s.aim > 0)
            self.with_first(T::PLAYERDUMMY,
                            [&](Self& p) { self.move_towards_point(p.x, p.y, s.aim); });
    });
    if (s.fall == Fall::Every || s.bounce == Bounce::Solids)
        def.on_main([&s](Self& self) {
            if (s.fall == Fall::Every) self.set_gravity(s.gravity, 270);
            if (s.bounce == Bounce::Solids) self.bounce(true);
        });
    if (s.bounce == Bounce::Ground)
        def.on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) { self.bounce(true); });
    const auto remove = [](Self& self) { self.destroy(); };
    if (s.ends & kTimer) def.on_timer(0, remove);
    if (s.ends & kEdge) def.on_boundary(remove);
    if (s.ends & kLeave) def.on_leave_room(remove);
    if (s.ends & kAnim) def.on_animation_end(remove);
}

// The blue fireball: a violet firework when it is spent; a turning weapon
// makes it the red fireball, whose own 200 frames start at the change (its
// creation runs).
void define_blue_fireball(eng::Types& types) {
    eng::TypeBuilder def = types.define(T::BLUEFIREBALL);
    def.on_timer(0, [](Self& self) {
        self.destroy();
        self.effect(EffectKind::Firework, self.x, self.y, EffectSize::Medium, kFireballSpark,
                    false);
    });
    def.on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) { self.bounce(false); });
    for (const TypeId w : kTurningWeapons)
        def.on_collision(w, [](Self& self, Self&) { self.change(T::BLUETOREDREVERSAL, true); });
}

// A bubble hatches on its timer or at a turning weapon's touch: a pale
// firework and it becomes its hatchling, whose creation runs. The room's
// boundary ends it unhatched.
void define_bubble(eng::Types& types, const Bubble& b) {
    const auto hatch = [hatchling = b.hatchling](Self& self) {
        self.effect(EffectKind::Firework, self.x, self.y, EffectSize::Small, kHatchSpark, false);
        self.change(hatchling, true);
    };
    eng::TypeBuilder def = types.define(b.type);
    def.on_timer(0, hatch);
    for (const TypeId w : kTurningWeapons)
        def.on_collision(w, [hatch](Self& self, Self&) { hatch(self); });
    def.on_boundary([](Self& self) { self.destroy(); });
}

// The egg bomb settles on the floors and bursts, harmlessly, at its fuse's
// end; the bat bomb trails smoke and dives after its fuse toward player
// one's side, bursting on a flat floor.
void define_bombs(eng::Types& types) {
    types.define(T::EGGWEAPON).on_main(enemy_platform_step).on_timer(0, [](Self& self) {
        self.create(T::EXPLODETOPLAYER, 0, 0);
        self.destroy();
    });
    types.define(T::BATKILLWEAPON)
        .on_main([](Self& self) {
            self.effect(EffectKind::RisingSmoke, self.x, self.y, EffectSize::Small, kBlack, false);
            self.image_xscale = -self.image_xscale.get();
        })
        .on_timer(0,
                  [](Self& self) {
                      double dive = 315;
                      self.with_first(T::PLAYERDUMMY, [&](Self& p) {
                          if (p.x < self.x) dive = 225;
                      });
                      self.set_motion(dive, kBatDive);
                      self.set_sprite(Spr::batprop);
                  })
        .on_collision(T::MAINFLOORFLAT, [](Self& self, Self&) {
            self.create(T::EXPLODETOPLAYER, 0, 0);
            self.destroy();
        });
}

// The levitation shot has a player handler of its own: player two sends it
// up; player one is hurt by it as by any shot, and it rises as it goes.
void define_levitate(eng::Types& types) {
    types.define(T::ENEMYWEAPONLEVITATE)
        .on_collision(T::PLAYERDUMMYTWO,
                      [](Self& self, Self&) { self.set_motion(90, kLevitateSpeed); })
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
            self.set_motion(90, kLevitateSpeed);
            self.create_at(T::ISCREAM, 0, 0);
            self.add_health(-kEnemyShotHarm);
            self.destroy();
        });
}

}  // namespace

void define_enemy_shots(eng::Types& types) {
    types.define(T::ENEMYWEAPONDUMMY).on_collision(T::PLAYERDUMMY, hit_player_one);
    for (const Shot& s : kShots) define_shot(types, s);
    define_blue_fireball(types);
    for (const Bubble& b : kBubbles) define_bubble(types, b);
    define_bombs(types);
    define_levitate(types);

    // The blue skull: a hurt carrier at every touch of player one, while he
    // faces a side and none runs; it re-arms his cool-down as it does.
    types.define(T::BLSKULLS)
        .sprite(Spr::blueskull)
        .on_create([](Self& self) {
            self.image_blend = kWhite;
            self.image_alpha = kBlueSkullAlpha;
        })
        .on_collision(T::PLAYERDUMMY,
                      [](Self& self, Self&) {
                          GameState& g = self.game();
                          g.hurtme = 1;
                          if (!faces_a_side(g.direc) || self.exists(T::HURTS)) return;
                          self.sound_play(Snd::HEEYAH);
                          self.create_at(T::HURTS, 0, 0);
                          g.hurtme = 0;
                      })
        .on_leave_room([](Self& self) { self.destroy(); });
}

}  // namespace game
