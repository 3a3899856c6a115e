/*
 * Turns the foe table into collision handlers on the parent types that shots inherit from. For
 * each table row, define_family takes the class in the family's column, has reaction_for pick the
 * matching reaction (Special cells are looked up by foe type) and registers it against that foe.
 * The reactions are plain kill functions or wrappers that add a counter or a coin around another
 * kill. Many go on using the shot or the foe after destroy(), so they depend on a destroyed object
 * staying usable until the handler ends.
 */
#include "weapons/families.h"

#include <utility>

#include "assets/catalog.h"
#include "assets/type_ids.h"

namespace game {

namespace {

using eng::Self;

// The pointer leads into `r` and may point to an empty handler, so the caller has to test the
// handler as well as the pointer.
const eng::CollisionHandler* reaction_for(const FamilyReactions& r, FoeClass c) {
    switch (c) {
        case FoeClass::Ordinary:
            return &r.ordinary;
        case FoeClass::Bloodless:
            return &r.bloodless;
        case FoeClass::Coin:
            return &r.coin;
        case FoeClass::Tough:
            return &r.tough;
        case FoeClass::Plain:
            return &r.plain;
        case FoeClass::Block:
            return &r.block;
        case FoeClass::Purple:
            return &r.purple;
        case FoeClass::Special:
        case FoeClass::None:
            return nullptr;
    }
    return nullptr;
}

// The base family: every reaction spends the shot, so a WM shot kills one foe.
FamilyReactions base_family() {
    // Tough, plain and special stay unset, so define_family registers nothing for cells of those
    // classes.
    FamilyReactions r;
    r.ordinary = [](Self& shot, Self& foe) {
        shot.destroy();
        gore_kill(shot, foe);
    };
    r.bloodless = [](Self& shot, Self& foe) {
        shot.destroy();
        foe.destroy();
        shot.add_score(kKillScore);
    };
    // The coin lies where the shot touched, not where the foe stood.
    r.coin = [](Self& shot, Self& foe) {
        shot.destroy();
        shot.create(T::COINONE, 0, 0);
        gore_kill(shot, foe);
    };
    r.block = [](Self& shot, Self& block) {
        shot.destroy();
        shot.create_at(T::EXPLODETOENEMY, block.x, block.y);
        shot.create_at(T::BODYPARTS, block.x, block.y);
        block.destroy();
        shot.add_score(kKillScore);
    };
    r.purple = purple_kill;
    return r;
}

}  // namespace

// The shot is left alone here, so each caller decides whether it is spent.
void gore_kill(Self& shot, Self& foe) {
    shot.create_at(T::BLOODSPLATTERENEMY, foe.x, foe.y);
    shot.create_at(T::BODYPARTS, foe.x, foe.y);
    foe.destroy();
    shot.add_score(kKillScore);
}

void purple_kill(Self& shot, Self& foe) {
    foe.destroy();
    shot.destroy();
    shot.create_at(T::PURPLEEXPLODETOENEMY, foe.x, foe.y);
    shot.add_score(kKillScore);
}

eng::TypeBuilder define_family(eng::Types& types, eng::TypeId family,
                               const FamilyReactions& reactions) {
    eng::TypeBuilder def = types.define(family);
    const int col = family_column(family);
    // A family without a column is still defined, but with no foe handlers.
    if (col < 0) return def;
    for (const FoeRow& row : foe_rows()) {
        const auto cls = static_cast<FoeClass>(row.classes[static_cast<size_t>(col)]);
        eng::CollisionHandler handler;
        if (cls == FoeClass::Special) {
            // With no entry for this foe the handler stays empty and the row is skipped.
            for (const auto& [foe, h] : reactions.special)
                if (foe == row.foe) handler = h;
        } else if (const eng::CollisionHandler* h = reaction_for(reactions, cls)) {
            handler = *h;
        }
        if (!handler) continue;
        if (row.foe == T::BREAKABLEBLOCK)
            def.on_collision_pass_through(row.foe, handler);
        else
            def.on_collision(row.foe, handler);
    }
    return def;
}

// The count belongs to the shot, not the foe: two contacts with one tough foe and a third with
// another kill the second. From 4 on nothing happens, so a shot that survives gets one such kill.
eng::CollisionHandler tough_kill(eng::CollisionHandler kill) {
    return [kill = std::move(kill)](Self& shot, Self& foe) {
        shot[hurt] += 1;
        if (eng::approx_eq(shot[hurt], 3)) kill(shot, foe);
    };
}

// The kill is copied in, so a family must set that reaction before wrapping it. The coin comes
// first because the kill may destroy the shot.
eng::CollisionHandler coin_then(eng::CollisionHandler kill) {
    return [kill = std::move(kill)](Self& shot, Self& foe) {
        shot.create(T::COINONE, 0, 0);
        kill(shot, foe);
    };
}

void blast_at_shot(Self& shot, Self&) {
    shot.create(T::EXPLODETOENEMY, 0, 0);
}

void define_families(eng::Types& types) {
    types.define(T::BREAKABLEBLOCK).sprite(Spr::breakableblock).solid();
    types.define(T::CODELESSFOE).sprite(Spr::codelessfoe);
    // The reactions are a temporary, which works because define_family copies each handler out.
    define_family(types, T::WM, base_family());
    define_piercing_soul_families(types);
    define_thunder_star_families(types);
    define_fire_families(types);
    define_gore_family(types);
    define_telekinesis_family(types);
    define_remnant_families(types);
    define_burn_bubble_families(types);
}

}  // namespace game
