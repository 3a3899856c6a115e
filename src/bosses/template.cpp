/*
 * Turns rows of a boss table into working boss types and carries them from the first hit to the
 * world map. define_boss asks family_hit how each weapon family affects the boss and registers
 * collision handlers that end in boss_hit. That function lowers a counter held in GameState until
 * it reaches 0, then runs the death it was given, by default boss_dies. The death object made
 * there runs on a timer of its own, so the trip to the map does not depend on the destroyed boss.
 * ready_boss must run at a boss's creation, before the first hit.
 */
#include "bosses/template.h"

#include <stdexcept>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "weapons/foe_table.h"

namespace game {

using eng::Self;

namespace {

// clang-format off
constexpr BossProfile kBosses[] = {
    // type          counter              start  unlock                   death object       hurt sound       passes            contact
    {T::HORDEBOSS,   &GameState::hordekill, 20,  &GameState::tofieryone,  T::BOSSDEADQUEU,   Snd::ZOMBIETWO,  T::WMBONEDUST,    ContactForm::Standard},
    {T::OGRETITAN,   &GameState::ogrekill,  20,  &GameState::toforestone, T::BOSSDEADQUEU,   Snd::ZOMBIEONE,  eng::kNoType,     ContactForm::Carrier},
    {T::MANOBLUEBOSS, &GameState::manobluekill, 15, &GameState::tosandsone, T::MANBLUEFIREDEADQUEU, Snd::ROBOBIG, eng::kNoType, ContactForm::Standard},
    {T::WINDGODBOSS, &GameState::windgodkill, 15, &GameState::togodsone,  T::WINDGODDEADQUEU, Snd::DEADLILONE, T::WMBONEDUST,   ContactForm::Standard},
    {T::TAKAR,       &GameState::takarkill, 15,  &GameState::toriverone,  T::BOSSDEADQUEU,   Snd::EVILLAUGH,  eng::kNoType,     ContactForm::Standard},
    // The beast's own flag opens a stage of its own land and the emperor's
    // no tile at all: each also opens the next land's first stage, so that
    // the road goes on.
    {T::DUNGEONBOSS, &GameState::dungeonbosskill, 15, &GameState::todungeonthree, T::BOSSDEADQUEU, Snd::ZOMBIEONE, T::WMBUBBLEUP, ContactForm::Unguarded, &GameState::toheightsone},
    {T::BLINDICEMAN, &GameState::bumkill,   15,  &GameState::toemeraldone, T::BOSSDEADQUEU,  Snd::BLAHDEATH,  eng::kNoType,     ContactForm::Touch},
    {T::ANCIENTEMPEROR, &GameState::emperorbosskill, 15, &GameState::towaterstwo, T::BOSSDEADQUEU, Snd::ZOMBIETWO, T::WMBUBBLEUP, ContactForm::Unguarded, &GameState::toiceone},
    {T::MANOFFROST,  &GameState::frostkill, 20,  &GameState::todarkone,   T::MANOFFROSTDEADQUEU, Snd::ZOMBIETWO, eng::kNoType,  ContactForm::Silent},
};
// clang-format on

constexpr const char* kWorldMap = "LANDSOFOSKARA";

}  // namespace

std::span<const BossProfile> boss_profiles() {
    return kBosses;
}

// Returns a reference into the static table, not a copy, so handlers may keep it for the whole
// run. A type without a row throws.
const BossProfile& boss_profile(eng::TypeId boss) {
    for (const BossProfile& p : kBosses)
        if (p.type == boss) return p;
    throw std::invalid_argument("no boss profile for type " + std::to_string(boss));
}

// The death object stands while the boss still exists, so a death object
// that looks for its boss finds it.
void boss_dies(Self& boss, const BossProfile& profile) {
    GameState& g = boss.game();
    // Dereferenced without a test, so a profile whose unlock is nullptr must bring its own death
    // to define_boss.
    g.*profile.unlock = 1;
    // DUNGEONBOSS, for example, sets todungeonthree above and toheightsone here.
    if (profile.also) g.*profile.also = 1;
    boss.path_end();
    boss.create_at(profile.death_object, 0, 0);
    boss.create(T::BODYXLPARTS, 0, 0);
    boss.create_at(T::RANDOMGROWL, 0, 0);
    boss.destroy();
}

std::optional<FamilyHit> family_hit(const BossProfile& boss, eng::TypeId family) {
    if (boss.families.empty()) {
        if (family == boss.passes) return std::nullopt;
        return FamilyHit{family, true, boss.hurt_sound, T::BLOODSPLATTERENEMY};
    }
    // With an explicit list, passes and hurt_sound are not consulted: a family missing from the
    // list gets no hit, and the first matching row wins.
    for (const FamilyHit& h : boss.families)
        if (h.family == family) return h;
    return std::nullopt;
}

void ready_boss(Self& boss, const BossProfile& profile) {
    boss[hitme] = 0;
    // The counter is global while hitme belongs to the instance, so creating a second boss of the
    // type in mid-fight refills the count for both.
    boss.game().*profile.counter = profile.start;
}

void boss_hit(Self& boss, Self& weapon, const BossProfile& profile, const FamilyHit& hit,
              const BossDeath& death) {
    GameState& g = boss.game();
    const double counter = g.*profile.counter;
    // Tested before the window, so the shot after the last counted hit kills even within its 12
    // frames. From a start of 15, fifteen counted hits bring the counter to 0 and the sixteenth
    // contact runs the death. A death that leaves the boss standing runs again at each later
    // contact, since the counter stays at 0.
    if (eng::approx_eq(counter, 0)) {
        if (death.spends) weapon.destroy();
        death.run(boss, profile);
    } else if (counter < 0) {
        weapon.destroy();
    } else if (eng::approx_eq(boss[hitme], 0)) {
        if (hit.spends) weapon.destroy();
        g.*profile.counter -= 1;
        // Contacts while this is 1 fall through every branch: the shot is not destroyed and
        // nothing is counted.
        boss[hitme] = 1;
        boss.set_timer(0, kBossHitWindow);
        if (hit.sound != eng::kNoSound) boss.sound_play(hit.sound);
        if (hit.extra != eng::kNoType) boss.create(hit.extra, 0, 0);
        boss.add_score(kBossHitScore);
    }
}

eng::TypeBuilder define_boss(eng::Types& types, const BossProfile& boss, BossDeath death) {
    eng::TypeBuilder def = types.define(boss.type);
    // Timer 0 belongs to the hit window; a boss that set it for its own use would shift the moment
    // the next hit counts.
    def.on_timer(0, [](Self& self) { self[hitme] = 0; });
    for (const eng::TypeId family : kFamilies) {
        const std::optional<FamilyHit> hit = family_hit(boss, family);
        if (!hit) continue;
        // The profile is captured by reference and must outlive the types, whereas the hit is
        // copied because the optional ends with this loop pass.
        def.on_collision(family, [&boss, h = *hit, death](Self& self, Self& weapon) {
            boss_hit(self, weapon, boss, h, death);
        });
    }
    def.on_collision(T::PLAYERDUMMY,
                     [form = boss.contact](Self& self, Self&) { contact_harm(self, form); });
    return def;
}

void reach_floor(Self& boss) {
    constexpr double kReach = 12;
    // The direction is read before the vertical speed is cleared, so the move still follows the
    // boss's incoming motion.
    boss.move_contact_solid(boss.direction, kReach);
    boss.vspeed = 0;
}

void define_dead_queue(eng::Types& types) {
    struct DeadQueue {
        eng::TypeId type;
        int sprite;                          // nothing of the others is seen
        bool stops_quakes;                   // every CONTROLQUAKE destroyed first
        double GameState::*opens = nullptr;  // a stage unlock flag set at its creation
    };
    // Static because the creation handlers keep references to these rows after the function
    // returns. WINDGODDEADQUEU has no row: it makes WINDGODCLOAK, whose row does the waiting.
    static constexpr DeadQueue kDeadQueues[] = {
        {T::BOSSDEADQUEU, eng::kNoSprite, false},
        {T::MANBLUEFIREDEADQUEU, eng::kNoSprite, false},
        {T::MANOFFROSTDEADQUEU, eng::kNoSprite, false},
        {T::WINDGODCLOAK, Spr::windgodcloak, false},
        {T::BLINDICEMANDEADQUEU, eng::kNoSprite, true},
        {T::CADABARDEADQUEU, eng::kNoSprite, false},
        {T::MARTRANDEADQUEU, eng::kNoSprite, false},
        {T::CREEPOERSDEADQUEU, eng::kNoSprite, false, &GameState::towatersone},
    };
    for (const DeadQueue& q : kDeadQueues) {
        eng::TypeBuilder def = types.define(q.type);
        if (q.sprite != eng::kNoSprite) def.sprite(q.sprite);
        def.on_create([&q](Self& self) {
               if (q.stops_quakes)
                   self.with_all(T::CONTROLQUAKE, [](Self& quake) { quake.destroy(); });
               if (q.opens) self.game().*q.opens = 1;
               self.set_timer(0, kDeadQueueWait);
           })
            .on_timer(0, [](Self& self) { self.room_goto(kWorldMap); });
    }
}

}  // namespace game
