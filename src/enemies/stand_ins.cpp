#include "enemies/stand_ins.h"

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/self.h"

namespace game {

namespace {

struct StandIn {
    eng::TypeId foe;
    int sprite;
};

// Foes placed in the stages before their own behaviour is built: a body
// for the weapons to hit, nothing more. A foe with a picture of its own
// keeps its definition.
constexpr StandIn kStandIns[] = {
    {T::DRAGONLEFT, Spr::standinDragon},  // a coin dropper of the base family
};

}  // namespace

void define_stand_in_foes(eng::Types& types) {
    for (const StandIn& s : kStandIns) {
        const eng::TypeDef* def = types.get(s.foe);
        if (def && def->sprite != eng::kNoSprite) continue;
        // A released flier ends once it has left the room, as the real one
        // does.
        types.define(s.foe)
            .parent(T::ENEMYDUMMYSM)
            .sprite(s.sprite)
            .on_leave_room([](eng::Self& self) { self.destroy(); });
    }
}

}  // namespace game
