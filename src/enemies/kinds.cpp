// The enemy-kind table: which parent type each ordinary enemy has, and why.
// An enemy that a weapon family names is small, so that the family's kill is
// its death; one that no family names is big, so that the players' weapons
// still end it after three counts; harmless ones are soft; an enemy that
// carries a stomp of its own, a ghost (its contact harm is its own), a
// spawner and the foe table's rows that are not enemies have no kind.
// docs/enemies.md holds the same table.
#include <algorithm>

#include "assets/type_ids.h"
#include "enemies/template.h"

namespace game {

namespace {

using K = EnemyKind;

// Neither enemy_kind nor define_enemy_kinds reads these reasons, so rewording one changes nothing
// in what they do. In kKinds, kNamed goes with Small and kUnnamed with Big without exception, so a
// row that moves between those two kinds needs its reason changed with it.
constexpr std::string_view kNamed = "a weapon family names it";
constexpr std::string_view kUnnamed = "no weapon family names it";
constexpr std::string_view kStompableWalker = "stompable walker: carries its own stomp";
// VOLOTO shows the case: its shooter definition runs stomp_rule on a player's touch, and
// DRGRIMfire's runs bounce_contact. Both rows are None, so neither type gets a parent from this
// table beside the contact it defines itself.
constexpr std::string_view kOwnStomp = "carries its own stomp or bounce contact";
constexpr std::string_view kGhost = "a ghost: its own contact harm, no stomp";
constexpr std::string_view kSpawner = "a spawner: no body to touch";
constexpr std::string_view kRiddenFloor = "a swimming floor the fighters ride";
// This reason and the two harmless ones below go with Soft. Unlike a None row, such a row still
// gets a parent, ENEMYDUMMYSOFT.
constexpr std::string_view kDecoration = "decoration";
constexpr std::string_view kHarmlessDrifter = "a harmless drifter";
constexpr std::string_view kHarmlessBird = "a harmless bird";
constexpr std::string_view kNotAnEnemy = "a foe-table row that is not an enemy";

// Give each type one row: enemy_kind stops at the first match, while define_enemy_kinds applies
// each row that has a kind, so two rows that disagree could report one kind and define another.
// Separate forms of an enemy need rows of their own, since the match is on the exact type:
// THIEFMAN is Small, yet THIEFMANROLLR and THIEFMANROLLL are Big. A None row acts just like having
// no row in both functions; it is there to record the reason.
constexpr KindRow kKinds[] = {
    {T::AVIARY, K::Small, kNamed},
    {T::YELLOWCOBRA, K::Small, kNamed},
    {T::HEADLESSMONSTER, K::Small, kNamed},
    {T::SKINNED, K::Big, kUnnamed},
    {T::SKINNEDATTACKR, K::Big, kUnnamed},
    {T::SKINNEDATTACKL, K::Big, kUnnamed},
    {T::SLAVEMONSTER, K::Small, kNamed},
    {T::FATGREENHELL, K::Big, kUnnamed},
    {T::BLACKBONE, K::None, kStompableWalker},
    {T::BONEATTACKLEFT, K::Small, kNamed},
    {T::SPOOKY, K::Small, kNamed},
    {T::GRASSNINJA, K::Small, kNamed},
    {T::GROSS, K::Small, kNamed},
    {T::ZOMBYINBUSH, K::Small, kNamed},
    {T::ZOMBYAMBUSH, K::Small, kNamed},
    {T::DEATHNINJA, K::Small, kNamed},
    {T::FATGREENHELLSMrun, K::Small, kNamed},
    {T::PHANTOMHORSEjump, K::Small, kNamed},
    {T::BOLA, K::Small, kNamed},
    {T::KATAKLYSM, K::Small, kNamed},
    {T::SKULLGHOST, K::Small, kNamed},
    {T::VOLOTO, K::None, kOwnStomp},
    {T::FIERYGUARD, K::Small, kNamed},
    {T::PLASMA, K::Small, kNamed},
    {T::ZET, K::Small, kNamed},
    {T::KHAOZ, K::Small, kNamed},
    {T::FIERYDEMON, K::Small, kNamed},
    {T::DRAGONCREATE, K::None, kSpawner},
    {T::DRAGONLEFT, K::Small, kNamed},
    {T::DESERTNINJA, K::Small, kNamed},
    {T::VULTURE, K::Small, kNamed},
    {T::WRAPHEAD, K::None, kStompableWalker},
    {T::DESERTGREMLIN, K::Small, kNamed},
    {T::WANDERER, K::Small, kNamed},
    {T::MASKOFUR, K::Small, kNamed},
    {T::MOLAK, K::Small, kNamed},
    {T::HONORGUARD, K::Small, kNamed},
    {T::HONORWARRIOR, K::Small, kNamed},
    {T::DESERTFREAK, K::Small, kNamed},
    {T::PUMPKINDEMONIO, K::None, kOwnStomp},
    {T::VAMPIERE, K::None, kOwnStomp},
    {T::DEMONIO, K::Small, kNamed},
    {T::DEMONIOTWO, K::Small, kNamed},
    {T::KAMIKAZE, K::Big, kUnnamed},
    {T::DRGRIMfire, K::None, kOwnStomp},
    {T::ARTICDUDE, K::Big, kUnnamed},
    {T::PENGUIN, K::Small, kNamed},
    {T::SOLDIERPENGUIN, K::Small, kNamed},
    {T::FROSTY, K::Small, kNamed},
    {T::ICENOMADjump, K::Small, kNamed},
    {T::ARTICVAMPIREfire, K::Small, kNamed},
    {T::BITEATTACKL, K::Big, kUnnamed},
    {T::BITEL, K::Big, kUnnamed},
    {T::BITEATTACKR, K::Big, kUnnamed},
    {T::BITER, K::Big, kUnnamed},
    {T::MERMAID, K::Small, kNamed},
    {T::DISMAT, K::Small, kNamed},
    {T::RUNE, K::Small, kNamed},
    {T::BIRDCREATE, K::None, kSpawner},
    {T::PARADISEBIRD, K::Soft, kHarmlessBird},
    {T::MRCRAWLY, K::None, kStompableWalker},
    {T::EYESPOOKER, K::Small, kNamed},
    {T::CREEPER, K::None, kStompableWalker},
    {T::GHASTLY, K::None, kGhost},
    {T::DEADMOURNER, K::Small, kNamed},
    {T::CREEPSTIFF, K::Big, kUnnamed},
    {T::CREEPAPPEAR, K::Big, kUnnamed},
    {T::HUNGBATZ, K::Small, kNamed},
    {T::BATZ, K::Small, kNamed},
    {T::EYEBATZa, K::Small, kNamed},
    {T::EYEBATZb, K::Small, kNamed},
    {T::EYEBATZc, K::Small, kNamed},
    {T::WORSHIPPERL, K::Small, kNamed},
    {T::BATHEMOTHL, K::Small, kNamed},
    {T::DEADONE, K::Small, kNamed},
    {T::SKELETWIN, K::Small, kNamed},
    {T::BUTCHER, K::Small, kNamed},
    {T::PRIESTHORSEMAN, K::Small, kNamed},
    {T::DEATHPHANTOM, K::Small, kNamed},
    {T::BBITEATTACKL, K::Small, kNamed},
    {T::BBITEL, K::Small, kNamed},
    {T::BBITEATTACKR, K::Small, kNamed},
    {T::BBITER, K::Small, kNamed},
    {T::HEIGHTBUM, K::Small, kNamed},
    {T::WOLFY, K::Small, kNamed},
    {T::DARKCREEP, K::None, kGhost},
    {T::DARKMANHORSE, K::Small, kNamed},
    {T::DARKSINNER, K::Small, kNamed},
    {T::DARKSLAYER, K::Small, kNamed},
    {T::DEADROTT, K::Small, kNamed},
    {T::POSSESOR, K::Small, kNamed},
    {T::DARKDRUIDD, K::Soft, kDecoration},
    {T::GARKON, K::Small, kNamed},
    {T::DARKERSINNER, K::Small, kNamed},
    {T::HORSEANDMAN, K::Small, kNamed},
    {T::DARKDRAGONCREATE, K::None, kSpawner},
    {T::EMWARRIOR, K::Small, kNamed},
    {T::EMRIDER, K::Small, kNamed},
    {T::EMPRIEST, K::Small, kNamed},
    {T::PIRAHNACREATE, K::None, kSpawner},
    {T::HELLKNIGHT, K::Small, kNamed},
    {T::BERSERKER, K::Small, kNamed},
    {T::GARKU, K::None, kStompableWalker},
    {T::GHOSTLEFT, K::Soft, kHarmlessDrifter},
    {T::PIRATEFACE, K::Small, kNamed},
    {T::THIEFMAN, K::Small, kNamed},
    {T::THIEFMANROLLR, K::Big, kUnnamed},
    {T::THIEFMANROLLL, K::Big, kUnnamed},
    {T::ICEEPENGUIN, K::Big, kUnnamed},
    {T::BLUEGOD, K::Small, kNamed},
    {T::TREEGODD, K::Big, kUnnamed},
    {T::WINDGOD, K::Small, kNamed},
    {T::MYSTICLION, K::Small, kNamed},
    {T::DOVEFLYCREATE, K::None, kSpawner},
    {T::SOLDIERFLYCREATE, K::None, kSpawner},
    {T::DOVEFLY, K::Soft, kHarmlessBird},
    {T::SOLDIERFLY, K::Small, kNamed},
    {T::TURTLEGOD, K::None, kRiddenFloor},
    {T::LARGEMOONFREAK, K::None, kGhost},
    {T::LANTERNMAN, K::None, kGhost},
    {T::LANTERNMANDARK, K::None, kGhost},
    {T::MOONDINO, K::None, kGhost},
    {T::MANEATER, K::Big, kUnnamed},
    {T::SNAKES, K::Big, kUnnamed},
    {T::REPTILLA, K::Big, kUnnamed},
    {T::BONEBEASTA, K::Big, kUnnamed},
    {T::DEDRIDER, K::Big, kUnnamed},
    {T::TREEGOBLIN, K::Big, kUnnamed},
    {T::URAFATCAMEL, K::Big, kUnnamed},
    {T::HUNTER, K::Big, kUnnamed},
    {T::POLARBEAR, K::Big, kUnnamed},
    {T::SEASERPENTT, K::Big, kUnnamed},
    {T::MROGRE, K::Big, kUnnamed},
    {T::BLOODWOLF, K::Small, kNamed},
    {T::TARMON, K::Small, kNamed},
    {T::CARNAL, K::Big, kUnnamed},
    {T::SNOWMONSTER, K::Big, kUnnamed},
    {T::WOLFER, K::Big, kUnnamed},
    {T::DARKTARMON, K::Big, kUnnamed},
    {T::BLACKTARMON, K::Big, kUnnamed},
    {T::DARKFREAK, K::Big, kUnnamed},
    {T::GORENRIDER, K::Big, kUnnamed},
    {T::OGREDARK, K::Big, kUnnamed},
    {T::GRASSBUMBIG, K::Small, kNamed},
    {T::ELEPHANTGODD, K::Small, kNamed},
    {T::GORILLAGOD, K::Big, kUnnamed},
    {T::GROM, K::Big, kUnnamed},
    {T::ICEBEHEMOTHBACK, K::Small, kNamed},
    {T::DARKGROM, K::None, kGhost},
    {T::BREAKABLEBLOCK, K::None, kNotAnEnemy},
    {T::CODELESSFOE, K::None, kNotAnEnemy},
    {T::CUTSCNEVIL, K::None, kNotAnEnemy},
    {T::CUTSCNEVILTWO, K::None, kNotAnEnemy},
    {T::APPEARENEMY, K::Big, kUnnamed},
    {T::NORM, K::Big, kUnnamed},
    {T::LARGENORM, K::Big, kUnnamed},
    {T::STANDANDSHOOT, K::Big, kUnnamed},
    {T::ANGLESTANDANDSHOOT, K::Big, kUnnamed},
    {T::FLOATER, K::Big, kUnnamed},
    {T::CLIMBERS, K::Big, kUnnamed},
};

}  // namespace

// The span views the static table itself, so it stays valid for the whole run and its rows are
// read-only. It includes the None rows, so a caller that goes on to kind_parent must expect
// kNoType for them.
std::span<const KindRow> enemy_kinds() {
    return kKinds;
}

// None has two meanings here: the type has a None row, as VOLOTO has, or it has no row, as
// DEMONIOSHOT has not. A caller that must tell them apart has to search enemy_kinds() itself.
EnemyKind enemy_kind(eng::TypeId type) {
    // The scan goes row by row and does not follow parents, so asking about ENEMYDUMMYSM itself
    // gives None, although Small enemies descend from it.
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [type](const KindRow& row) { return row.type == type; });
    return it == std::end(kKinds) ? EnemyKind::None : it->kind;
}

// Together with enemy_kind this leads from an enemy to its parent: KAMIKAZE is Big, and Big gives
// ENEMYDUMMYLG. None gives kNoType, which callers must test for before using the result as a
// parent.
eng::TypeId kind_parent(EnemyKind kind) {
    // There is no default case, so a compiler that checks enum switches can point here when a kind
    // is added.
    switch (kind) {
        case EnemyKind::Small:
            return T::ENEMYDUMMYSM;
        case EnemyKind::Big:
            return T::ENEMYDUMMYLG;
        case EnemyKind::Soft:
            return T::ENEMYDUMMYSOFT;
        // Leaving the switch leads to the final return, which also covers a value outside the four
        // enumerators, so every path returns something.
        case EnemyKind::None:
            break;
    }
    return eng::kNoType;
}

// The parents are set up first and the table's rows are attached after them. A kind added to
// EnemyKind needs its parent set up here as well as a case in kind_parent.
void define_enemy_kinds(eng::Types& types) {
    types.define(T::ENEMYDUMMYSOFT);
    types.define(T::ENEMYDUMMYSM);
    define_big_enemy(types);
    // Only the parent is set here; pictures, motion and handlers come from the enemies' own
    // definitions, as KAMIKAZE's do from define_self_destructors. The test for None keeps kNoType
    // from being passed to parent().
    for (const KindRow& row : kKinds)
        if (row.kind != EnemyKind::None) types.define(row.type).parent(kind_parent(row.kind));
}

}  // namespace game
