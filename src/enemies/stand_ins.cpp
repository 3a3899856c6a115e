#include "enemies/stand_ins.h"

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"

namespace game {

namespace {

struct StandIn {
    eng::TypeId foe;
    int sprite;
    int mask;  // ends at the origin, as the walkers' masks do
};

// Foes placed in the stages before their own behaviour is built: a body
// for the weapons to hit, nothing more. A foe with a picture of its own
// keeps its definition.
constexpr StandIn kStandIns[] = {
    {T::ZOMBYINBUSH, Spr::standinZombie, Spr::enemymaskman},
    {T::CREEPSTIFF, Spr::standinCorpse, Spr::enemymaskman},
    {T::SKINNED, Spr::standinSkinned, Spr::enemymaskman},
    {T::WOLFY, Spr::standinWolf, Spr::enemymaskman},
    {T::WOLFER, Spr::standinWolfLarge, Spr::enemymasklarge},
    {T::BLOODWOLF, Spr::standinWolf, Spr::enemymaskman},
};

}  // namespace

void define_stand_in_foes(eng::Types& types) {
    for (const StandIn& s : kStandIns) {
        const eng::TypeDef* def = types.get(s.foe);
        if (def && def->sprite != eng::kNoSprite) continue;
        types.define(s.foe).sprite(s.sprite).mask(s.mask);
    }
}

}  // namespace game
