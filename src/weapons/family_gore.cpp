// The gore family WMBLOODGORE: the foe dies with a death scream, four body
// pieces flung from the point of impact and a blood splatter there. Every
// reaction spends the shot.
#include <array>
#include <utility>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::Self;

constexpr double kPieceSpeed = 6;

// The body pieces, in the order they are thrown, each toward its direction;
// the second and the fourth leave together.
constexpr std::array<std::pair<eng::TypeId, double>, 4> kGorePieces = {{
    {T::BONEPROPa, 160},
    {T::BONEPROPc, 180},
    {T::BONEPROPb, 340},
    {T::BONEPROPd, 340},
}};

FamilyReactions gore_family() {
    FamilyReactions r;
    r.ordinary = gore_kill_at_shot(true);
    // A coin dropper gives no scream; its coin exists before the shot goes.
    r.coin = [kill = gore_kill_at_shot(false)](Self& shot, Self& foe) {
        shot.create(T::COINONE, 0, 0);
        kill(shot, foe);
    };
    r.special = {{T::AVIARY, gore_kill_at_shot(false)}};
    // Bloodless foes, the horseback battle's among them, go in a green puff.
    r.bloodless = [](Self& shot, Self& foe) {
        shot.destroy();
        shot.effect(eng::EffectKind::Smoke, shot.x, shot.y, eng::EffectSize::Medium, kLightGreen);
        foe.destroy();
        shot.add_score(kKillScore);
    };
    r.purple = purple_kill;
    // The block is left to the explosion, which breaks it for nothing.
    r.block = [](Self& shot, Self&) {
        shot.destroy();
        shot.create(T::EXPLODETOENEMY, 0, 0);
    };
    return r;
}

}  // namespace

// The death scream sounds from the room's corner, wherever the kill is.
eng::CollisionHandler gore_kill_at_shot(bool scream) {
    return [scream](Self& shot, Self& foe) {
        shot.destroy();
        if (scream) shot.create_at(T::DEATHSCREAM, 0, 0);
        for (const auto& [piece, dir] : kGorePieces)
            shot.create(piece, 0, 0).set_motion(dir, kPieceSpeed);
        shot.create(T::BLOODSPLATTERENEMY, 0, 0);
        foe.destroy();
        shot.add_score(kKillScore);
    };
}

void define_gore_family(eng::Types& types) {
    define_family(types, T::WMBLOODGORE, gore_family());
}

}  // namespace game
