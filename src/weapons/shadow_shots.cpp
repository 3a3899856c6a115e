// The shadow shots. Each pair holds its kills in the foe table's columns,
// as a weapon family does, but is itself the shot that flies: a kill
// carries the owner fighters to the shot, blasts the foe, pays 100 and
// spends the shot; the breakable block gets an explosion at the shot on
// every frame of contact, and the shot flies on. Player two's pair carries
// its Karthune fighter in either costume to where it stands free; player
// one's pair, which no fighter fires, carries nobody.
#include <span>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"
#include "weapons/powers.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

constexpr TypeId kKarthunes[] = {T::KARTHUNETWO, T::KARTHUNEALTTWO};

// The owners stand where the shot is after this frame's motion, not where
// the foe stood; nothing else of them changes. An owner that would stand in
// a solid there stays where it is: the put-back out of solids would hold it
// inside the wall for good.
FamilyReactions shadow_reactions(std::span<const TypeId> owners) {
    FamilyReactions r;
    r.ordinary = [owners](Self& shot, Self& foe) {
        for (const TypeId owner : owners)
            shot.with_all(owner, [&shot](Self& fighter) {
                if (!fighter.place_free(shot.x, shot.y)) return;
                fighter.x = shot.x.get();
                fighter.y = shot.y.get();
            });
        shot.create_at(T::EXPLODETOENEMY, foe.x, foe.y);
        foe.destroy();
        shot.add_score(kKillScore);
        shot.destroy();
    };
    r.block = blast_at_shot;
    return r;
}

}  // namespace

void define_shadow_shots(eng::Types& types) {
    struct Shot {
        TypeId type;
        eng::SpriteId sprite;
        std::span<const TypeId> owners;
    };
    const Shot shots[] = {
        {T::KZFIRER, Spr::kzfireR, {}},
        {T::KZFIREL, Spr::kzfireL, {}},
        {T::KZFIREPTWOR, Spr::kzfireR, kKarthunes},
        {T::KZFIREPTWOL, Spr::kzfireL, kKarthunes},
    };
    for (const Shot& s : shots)
        define_family(types, s.type, shadow_reactions(s.owners))
            .sprite(s.sprite)
            .on_leave_view(0, [](Self& self) { self.destroy(); });
}

}  // namespace game
