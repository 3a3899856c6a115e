// The telekinesis family WMTELEKINISES: the foe a levitation shot touches is
// flung straight up and stays a foe, and the hit clears every levitation
// shot in the room. Nothing is killed and nothing scored.
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;

constexpr double kLiftSpeed = 28;

// Every levitation shot goes (the one that hit, when it is one, and those of
// both players still in flight); then the foe is set moving straight up.
// A member of another shot type survives and lifts again on every frame of
// contact.
void lift(Self& shot, Self& foe) {
    shot.with_all(T::WEAPONtelekinises, [](Self& s) { s.destroy(); });
    foe.set_motion(90, kLiftSpeed);
}

FamilyReactions telekinesis_family() {
    FamilyReactions r;
    // The breakable block is an ordinary foe here: it rises like one.
    r.ordinary = lift;
    r.coin = [](Self& shot, Self& foe) {
        shot.create(T::COINONE, 0, 0);
        lift(shot, foe);
    };
    return r;
}

}  // namespace

void define_telekinesis_family(eng::Types& types) {
    define_family(types, T::WMTELEKINISES, telekinesis_family());
}

}  // namespace game
