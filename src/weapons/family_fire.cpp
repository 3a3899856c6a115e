// The fire families WMFIRE and WMFIRENODELETE. A fire kill blasts instead of
// bleeding: the explosion sound and a player-side explosion at the shot,
// which goes on to kill the foes of its own list. WMFIRE also throws burnt
// pieces from the foe and is spent on its kill; WMFIRENODELETE flies on.
#include <utility>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;

// The blast every fire reaction starts with: the sound, and an explosion
// where the shot is.
void fire_blast(Self& shot, Self& foe) {
    shot.sound_play(Snd::EXPLOSIVES);
    blast_at_shot(shot, foe);
}

// A fire kill: burnt pieces at the foe when `pieces`, the blast, the foe
// gone, the shot gone when `spent`, +100. The pieces' burst adds nothing.
eng::CollisionHandler fire_kill(bool pieces, bool spent) {
    return [pieces, spent](Self& shot, Self& foe) {
        if (pieces) shot.create_at(T::BURNTPARTS, foe.x, foe.y);
        fire_blast(shot, foe);
        foe.destroy();
        if (spent) shot.destroy();
        shot.add_score(kKillScore);
    };
}

// One fire family: `spent` says whether its shot ends at its kill (and
// throws burnt pieces). The breakable block stops neither kind of shot: it
// blasts on every frame of contact, and the explosion breaks the block.
FamilyReactions fire_family(bool spent) {
    FamilyReactions r;
    r.ordinary = fire_kill(spent, spent);
    r.bloodless = fire_kill(false, spent);
    r.coin = coin_then(r.ordinary);
    r.tough = tough_kill(r.ordinary);
    r.block = fire_blast;
    return r;
}

}  // namespace

void define_fire_families(eng::Types& types) {
    define_family(types, T::WMFIRE, fire_family(true));
    // The piercing fire family has no bloodless foes; its two tough foes,
    // WOLFY and GRASSBUMBIG, raise the shot's one counter.
    define_family(types, T::WMFIRENODELETE, fire_family(false));
}

}  // namespace game
