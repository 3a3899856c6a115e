// The big enemy (ENEMYDUMMYLG): one hit counter `hurtbigenemy` shared by
// every big enemy and both players. Each weapon family that counts raises it
// on every frame of contact; the count that makes it exactly 3 kills the
// enemy it lands on, and every big enemy's end sets it back to 0. The
// handlers are keyed on the family types, so they run for every member shot.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "enemies/template.h"

namespace game {

namespace {

using eng::Self;

constexpr double kKillCount = 3;
constexpr double kKillScore = 100;
constexpr double kTintAlpha = 0.8;
constexpr double kThunderDelay = 12;  // frames from the thunder's count to the enemy's end
constexpr double kLiftSpeed = 28;

constexpr int kNoTint = -1;

// The steps of a family's kill, run in this order.
enum Step : unsigned {
    CarryPlayerTwo = 1U << 0,    // the shadow-shot fighter jumps to the shot
    SmokePuff = 1U << 1,         // a medium dark-red puff above, at the enemy
    Stars = 1U << 2,             // three white stars at the shot, 10 apart
    BlastSound = 1U << 3,        // EXPLOSIVES
    Blast = 1U << 4,             // EXPLODETOENEMY at the enemy
    BloodAtFoe = 1U << 5,        // BLOODSPLATTERENEMY at the enemy
    BloodAtShot = 1U << 6,       // BLOODSPLATTERENEMY at the shot
    BoneRemnant = 1U << 7,       // BONEPROPd at the enemy
    KeepShot = 1U << 8,          // the shot flies on
    EndFlashes = 1U << 9,        // every THUNDERFLASH ends
    Delayed = 1U << 10,          // the enemy ends 12 frames later, on its timer 0
    SpendBelowThree = 1U << 11,  // a count below 3 also spends the shot
};

struct CountingFamily {
    eng::TypeId family;
    int tint;  // colour set at alpha 0.8 on every count, or kNoTint
    unsigned kill;
};

constexpr unsigned kGoreKill = BloodAtShot;

// clang-format off
constexpr std::array<CountingFamily, 17> kCounting = {{
    {T::WM,                     kRed,       BloodAtFoe | SpendBelowThree},
    {T::WMNODISAPPEAR,          kNoTint,    SmokePuff | BloodAtFoe | KeepShot},
    {T::WMBLUETHUNDER,          kNoTint,    EndFlashes},
    {T::WMSTARS,                kRed,       Stars},
    {T::WMFIRE,                 kSoftOrange,    BlastSound | Blast},
    {T::WMFIRENODELETE,         kSoftOrange,    BlastSound | Blast | KeepShot},
    {T::WMBLOODGORE,            kRed,       kGoreKill},
    {T::WMBONEDUST,             kGrey,      BoneRemnant},
    {T::WMICE,                  kLightCyan, kGoreKill},
    {T::WMDISAPPEAR,            kRed,       kGoreKill},
    {T::WMWEB,                  kNoTint,    kGoreKill},
    {T::KZFIRER,                kNoTint,    Blast},
    {T::KZFIREL,                kNoTint,    Blast},
    {T::KZFIREPTWOR,            kNoTint,    CarryPlayerTwo | Blast},
    {T::KZFIREPTWOL,            kNoTint,    CarryPlayerTwo | Blast},
    {T::PHOENIXPOWERthunder,    kNoTint,    Delayed | EndFlashes},
    {T::TWOPHOENIXPOWERthunder, kNoTint,    Delayed | EndFlashes},
}};
// clang-format on

void kill(Self& foe, Self& shot, unsigned steps) {
    if (steps & CarryPlayerTwo)
        for (const eng::TypeId fighter : {T::KARTHUNETWO, T::KARTHUNEALTTWO})
            foe.with_all(fighter, [&shot](Self& p) {
                p.x = shot.x.get();
                p.y = shot.y.get();
            });
    if (steps & SmokePuff)
        foe.effect(eng::EffectKind::Smoke, foe.x, foe.y, eng::EffectSize::Medium, kDeepRed, true);
    if (steps & Stars)
        for (const double dx : {-10.0, 0.0, 10.0})
            foe.effect(eng::EffectKind::Star, shot.x + dx, shot.y, eng::EffectSize::Small, kWhite,
                       true);
    if (steps & BlastSound) foe.sound_play(Snd::EXPLOSIVES);
    if (steps & Blast) foe.create(T::EXPLODETOENEMY, 0, 0);
    if (steps & BloodAtFoe) foe.create(T::BLOODSPLATTERENEMY, 0, 0);
    if (steps & BloodAtShot) shot.create(T::BLOODSPLATTERENEMY, 0, 0);
    if (steps & BoneRemnant) foe.create(T::BONEPROPd, 0, 0);
    if (steps & Delayed) foe.set_timer(0, kThunderDelay);
    foe.add_score(kKillScore);
    if (!(steps & KeepShot)) shot.destroy();
    if (steps & EndFlashes) foe.with_all(T::THUNDERFLASH, [](Self& f) { f.destroy(); });
    if (!(steps & Delayed)) foe.destroy();
}

// One frame of contact with a counting family's shot.
void count_hit(Self& foe, Self& shot, const CountingFamily& family) {
    double& count = foe.game().hurtbigenemy;
    count += 1;
    if (family.tint != kNoTint) {
        foe.image_blend = family.tint;
        foe.image_alpha = kTintAlpha;
    }
    if (eng::approx_eq(count, kKillCount))
        kill(foe, shot, family.kill);
    else if (family.kill & SpendBelowThree)
        shot.destroy();
}

}  // namespace

void define_big_enemy(eng::Types& types) {
    eng::TypeBuilder def = types.define(T::ENEMYDUMMYLG)
                               .on_destroy([](Self& self) { self.game().hurtbigenemy = 0; })
                               .on_timer(0, [](Self& self) { self.destroy(); })
                               .on_timer(1, [](Self& self) { self.game().hurtbigenemy += 1; })
                               .on_leave_room([](Self& self) { self.destroy(); });
    for (const CountingFamily& family : kCounting)
        def.on_collision(family.family,
                         [&family](Self& self, Self& shot) { count_hit(self, shot, family); });
    // Lifted away: the levitation shots end and the enemy flies up out of the
    // room, where leaving it ends the enemy.
    def.on_collision(T::WMTELEKINISES, [](Self& self, Self&) {
        self.with_all(T::WEAPONtelekinises, [](Self& s) { s.destroy(); });
        self.set_motion(90, kLiftSpeed);
    });
    // Carried off in a bubble: the change ends the big enemy (the counter
    // goes back to 0) and starts the bubble.
    def.on_collision(T::WMBUBBLEUP, [](Self& self, Self& shot) {
        self.change(T::BUBBLEUP, true);
        shot.destroy();
    });
}

}  // namespace game
