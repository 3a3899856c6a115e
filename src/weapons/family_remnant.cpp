// The families that leave a remnant of the foe: bone dust (WMBONEDUST), ice
// (WMICE), vanish (WMDISAPPEAR) and web (WMWEB). Every kill spends the shot;
// the breakable block leaves every one of them flying.
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

// The foe gone, the shot gone, +100, nothing made.
void plain_kill(Self& shot, Self& foe) {
    foe.destroy();
    shot.destroy();
    shot.add_score(kKillScore);
}

// The remnant where the foe stood, then the plain kill.
eng::CollisionHandler remnant_kill(TypeId remnant) {
    return [remnant](Self& shot, Self& foe) {
        shot.create_at(remnant, foe.x, foe.y);
        plain_kill(shot, foe);
    };
}

// The bone-dust kill: a puff rising where the shot struck, the foe gone, the
// remnant (none for kNoType) where the shot struck, +100, the shot spent.
eng::CollisionHandler dust_kill(int puff, TypeId remnant) {
    return [puff, remnant](Self& shot, Self& foe) {
        shot.effect(eng::EffectKind::RisingSmoke, shot.x, shot.y, eng::EffectSize::Medium, puff);
        foe.destroy();
        if (remnant != eng::kNoType) shot.create(remnant, 0, 0);
        shot.add_score(kKillScore);
        shot.destroy();
    };
}

FamilyReactions bone_dust_family() {
    FamilyReactions r;
    r.ordinary = dust_kill(kSilver, T::BONEPROPa);
    r.coin = coin_then(r.ordinary);
    r.bloodless = dust_kill(kSilver, eng::kNoType);
    // AVIARY and the code-less foe leave the bone that falls to the floor;
    // the green hell runner goes in a green puff, without a remnant.
    const eng::CollisionHandler falling = dust_kill(kSilver, T::BONEPROPd);
    r.special = {{T::AVIARY, falling},
                 {T::CODELESSFOE, falling},
                 {T::FATGREENHELLSMrun, dust_kill(kLightGreen, eng::kNoType)}};
    // A grey blast and the block is gone, for nothing.
    r.block = [](Self& shot, Self& block) {
        shot.effect(eng::EffectKind::Explosion, shot.x, shot.y, eng::EffectSize::Small, kGrey);
        block.destroy();
    };
    return r;
}

// A rider is hit only while it falls: walking straight left or right it
// shrugs the shot off, which is spent and scores all the same.
void rider_by_direction(Self& shot, Self& foe) {
    const double dir = foe.direction;
    if (!eng::approx_eq(dir, 0) && !eng::approx_eq(dir, 180)) foe.destroy();
    shot.destroy();
    shot.add_score(kKillScore);
}

FamilyReactions ice_family() {
    FamilyReactions r;
    r.ordinary = remnant_kill(T::ICEDENEMY);
    r.plain = plain_kill;
    // A coin dropper is not frozen.
    r.coin = coin_then(plain_kill);
    // The two knights freeze and crumble to bone dust too.
    const eng::CollisionHandler dust = dust_kill(kSilver, T::BONEPROPa);
    const eng::CollisionHandler frozen_dust = [dust](Self& shot, Self& foe) {
        shot.create_at(T::ICEDENEMY, foe.x, foe.y);
        dust(shot, foe);
    };
    r.special = {{T::HELLKNIGHT, frozen_dust},
                 {T::BERSERKER, frozen_dust},
                 {T::DARKMANHORSE, rider_by_direction},
                 {T::EMRIDER, rider_by_direction}};
    r.block = blast_at_shot;
    return r;
}

// GRASSBUMBIG is torn apart on the shot's third frame of contact instead of
// vanishing. Its grunts are none of the game's sounds, so no roll for one
// is made.
FamilyReactions vanish_family() {
    FamilyReactions r;
    r.ordinary = remnant_kill(T::DISAPPEARPROP);
    r.coin = coin_then(r.ordinary);
    r.tough = tough_kill(gore_kill_at_shot(false));
    r.block = blast_at_shot;
    return r;
}

FamilyReactions web_family() {
    FamilyReactions r;
    r.ordinary = remnant_kill(T::WRAPBLOCK);
    r.plain = plain_kill;
    r.coin = coin_then(r.ordinary);
    r.block = blast_at_shot;
    return r;
}

}  // namespace

void define_remnant_families(eng::Types& types) {
    define_family(types, T::WMBONEDUST, bone_dust_family());
    define_family(types, T::WMICE, ice_family());
    define_family(types, T::WMDISAPPEAR, vanish_family());
    define_family(types, T::WMWEB, web_family());
}

}  // namespace game
