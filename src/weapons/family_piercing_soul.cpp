// The piercing family WMNODISAPPEAR and the soul family WMSOUL: two families
// whose shots survive their kills. A piercing shot kills everything of its
// list that it crosses. A soul shot hides at its first kill, ends 16 frames
// after its last, and leaves at every kill a soul that flies to player one
// and pays when it gets there.
#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;

constexpr double kSoulAlpha = 0.5;
constexpr double kSoulSpeed = 12;
constexpr double kSoulScore = 100;  // paid when a soul reaches player one
// How long a soul shot flies on, unseen, after its last kill.
constexpr double kSoulShotLinger = 16;

// The bloodless foes whose souls are pale; every other soul is light green.
constexpr std::array<eng::TypeId, 4> kPaleSoulFoes = {T::GHASTLY, T::DARKCREEP, T::LANTERNMAN,
                                                      T::LANTERNMANDARK};

// A piercing kill: blood at the foe when `blood`, the foe gone, +100. The
// shot flies on.
eng::CollisionHandler pierce_kill(bool blood) {
    return [blood](Self& shot, Self& foe) {
        if (blood) shot.create_at(T::BLOODSPLATTERENEMY, foe.x, foe.y);
        foe.destroy();
        shot.add_score(kKillScore);
    };
}

FamilyReactions piercing_family() {
    FamilyReactions r;
    r.ordinary = pierce_kill(true);
    r.bloodless = pierce_kill(false);
    r.coin = coin_then(r.ordinary);
    r.block = blast_at_shot;
    return r;
}

// A counted soul kill: the shot hides and (re)starts its last 16 frames, +100,
// a soul at the shot, every soul in the room tinted as this one, blood at the
// foe when `blood`, the foe gone.
void soul_kill(Self& shot, Self& foe, int tint, bool blood) {
    shot.set_timer(0, kSoulShotLinger);
    shot.set_visible(false);
    shot.add_score(kKillScore);
    shot.create(T::SOULPROP, 0, 0);
    shot.with_all(T::SOULPROP, [tint](Self& soul) {
        soul.image_blend = tint;
        soul.image_alpha = kSoulAlpha;
    });
    if (blood) shot.create_at(T::BLOODSPLATTERENEMY, foe.x, foe.y);
    foe.destroy();
}

int bloodless_soul_tint(const Self& foe) {
    const bool pale = std::any_of(kPaleSoulFoes.begin(), kPaleSoulFoes.end(),
                                  [&foe](eng::TypeId t) { return foe.is(t); });
    return pale ? kPaleBlueGrey : kLightGreen;
}

FamilyReactions soul_family() {
    FamilyReactions r;
    r.ordinary = [](Self& shot, Self& foe) { soul_kill(shot, foe, kLightGreen, true); };
    r.bloodless = [](Self& shot, Self& foe) {
        soul_kill(shot, foe, bloodless_soul_tint(foe), false);
    };
    r.coin = coin_then(r.ordinary);
    r.block = blast_at_shot;
    // WOLFY just goes: no soul, no score, and the shot is left as it was.
    r.special = {{T::WOLFY, [](Self&, Self& foe) { foe.destroy(); }}};
    return r;
}

// The soul homes on player one at a steady speed and pays on arrival. While
// player one is out of play (dead, until the room restarts) it waits where
// it is.
void define_soul(eng::Types& types) {
    types.define(T::SOULPROP)
        .sprite(Spr::soulprop)
        .on_main([](Self& soul) {
            const std::optional<Self> player = soul.first(T::PLAYERDUMMY);
            if (!player) {
                soul.speed = 0;
                return;
            }
            soul.move_towards_point(player->x, player->y, kSoulSpeed);
        })
        .on_collision(T::PLAYERDUMMY, [](Self& soul, Self&) {
            soul.add_score(kSoulScore);
            soul.destroy();
        });
}

}  // namespace

void define_piercing_soul_families(eng::Types& types) {
    define_family(types, T::WMNODISAPPEAR, piercing_family());
    define_family(types, T::WMSOUL, soul_family());
    // A soul shot's members inherit the end of its last 16 frames; a member
    // with a timer 0 of its own would replace it.
    types.define(T::WMSOUL).on_timer(0, [](Self& shot) { shot.destroy(); });
    define_soul(types);
}

}  // namespace game
