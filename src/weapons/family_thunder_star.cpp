// The thunder family WMBLUETHUNDER and the star family WMSTARS. A thunder
// kill burns the foe to pieces under a light-cyan firework and clears every
// lightning flash off the screen; its four tough foes need three frames of
// contact. A star kill bursts three white stars at the shot. Both spend the
// shot on the kill, and both leave the breakable block to an explosion.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;

constexpr double kStarSpread = 10;

// The large tough foes, which fall apart in the large burnt-piece burst.
constexpr std::array<eng::TypeId, 3> kLargeToughFoes = {T::EMWARRIOR, T::EMPRIEST, T::ELEPHANTGODD};

// The thunder kill: `burst` at the foe (none for a bloodless foe), the
// firework, shot and foe gone, every lightning flash gone, +100. The burst
// adds nothing of its own.
void thunder_kill(Self& shot, Self& foe, std::optional<eng::TypeId> burst) {
    if (burst) shot.create_at(*burst, foe.x, foe.y);
    shot.effect(EffectKind::Firework, foe.x, foe.y, EffectSize::Large, kLightCyan);
    shot.destroy();
    foe.destroy();
    shot.with_all(T::THUNDERFLASH, [](Self& flash) { flash.destroy(); });
    shot.add_score(kKillScore);
}

eng::CollisionHandler thunder_kill_with(std::optional<eng::TypeId> burst) {
    return [burst](Self& shot, Self& foe) { thunder_kill(shot, foe, burst); };
}

eng::TypeId tough_burst(const Self& foe) {
    const bool large = std::any_of(kLargeToughFoes.begin(), kLargeToughFoes.end(),
                                   [&foe](eng::TypeId t) { return foe.is(t); });
    return large ? T::XLBURNTPARTS : T::BURNTPARTS;
}

// The tough contacts make no sound: the game has none for them.
FamilyReactions thunder_family() {
    FamilyReactions r;
    r.ordinary = thunder_kill_with(T::BURNTPARTS);
    r.bloodless = thunder_kill_with(std::nullopt);
    r.coin = coin_then(r.ordinary);
    r.tough = tough_kill([](Self& shot, Self& foe) { thunder_kill(shot, foe, tough_burst(foe)); });
    r.block = blast_at_shot;
    r.special = {{T::BUTCHER, thunder_kill_with(T::XLBURNTPARTS)}};
    return r;
}

// The star kill: a small, a medium and a small white star across the shot,
// the foe and the shot gone, +100. Nothing is made at the foe.
void star_kill(Self& shot, Self& foe) {
    shot.effect(EffectKind::Star, shot.x - kStarSpread, shot.y, EffectSize::Small, kWhite);
    shot.effect(EffectKind::Star, shot.x, shot.y, EffectSize::Medium, kWhite);
    shot.effect(EffectKind::Star, shot.x + kStarSpread, shot.y, EffectSize::Small, kWhite);
    foe.destroy();
    shot.destroy();
    shot.add_score(kKillScore);
}

// The star family has no bloodless and no tough foes.
FamilyReactions star_family() {
    FamilyReactions r;
    r.ordinary = star_kill;
    r.coin = coin_then(r.ordinary);
    r.block = blast_at_shot;
    return r;
}

}  // namespace

void define_thunder_star_families(eng::Types& types) {
    define_family(types, T::WMBLUETHUNDER, thunder_family());
    define_family(types, T::WMSTARS, star_family());
}

}  // namespace game
