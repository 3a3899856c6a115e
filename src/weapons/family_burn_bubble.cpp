// The families that change the foe in place: burn (WMKINISESNBURN), whose
// foe becomes a burning prop that rises, pays and bursts, and bubble
// (WMBUBBLEUP), whose foe is carried off in a bubble for nothing. The change
// runs the old type's destruction and the new type's creation; the foe
// keeps its motion and gravity through it. Every kill spends the shot.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;

// The foe changed, with events, into `into`; then the shot spent.
eng::CollisionHandler change_kill(eng::TypeId into) {
    return [into](Self& shot, Self& foe) {
        foe.change(into, true);
        shot.destroy();
    };
}

void remove(Self& self) {
    self.destroy();
}

// The burning prop pays the kill's 100 itself. The breakable block bursts in
// orange for 100 and the shot flies on.
FamilyReactions burn_family() {
    FamilyReactions r;
    r.ordinary = change_kill(T::TELEFLAMEPROP);
    r.coin = coin_then(r.ordinary);
    r.block = [](Self& shot, Self& block) {
        shot.effect(eng::EffectKind::Explosion, shot.x, shot.y, eng::EffectSize::Medium, kOrange);
        block.destroy();
        shot.add_score(kKillScore);
    };
    return r;
}

// The breakable block and the code-less foe are carried off like any foe.
FamilyReactions bubble_family() {
    FamilyReactions r;
    r.ordinary = change_kill(T::BUBBLEUP);
    r.coin = coin_then(r.ordinary);
    return r;
}

}  // namespace

void define_burn_bubble_families(eng::Types& types) {
    define_family(types, T::WMKINISESNBURN, burn_family());
    // The burn family's own events, which a member replaces kind by kind
    // with its own: the embers at the shot's creation and its end on
    // leaving view 0 or 1 or meeting the room's edge.
    types.define(T::WMKINISESNBURN)
        .on_create([](Self& self) { self.sound_play(Snd::EMBERS); })
        .on_leave_view(0, remove)
        .on_leave_view(1, remove)
        .on_boundary(remove);
    define_family(types, T::WMBUBBLEUP, bubble_family());
}

}  // namespace game
