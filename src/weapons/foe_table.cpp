/*
 * Answers which class of reaction a weapon family gives a foe, from one constant grid of letters.
 * A family's place in the list of families is also the place of its letter in every row's string,
 * so the two orders must change together. A lookup turns the family into a column, scans the rows
 * for the foe and reads the letter at that column as the class. The rows can also be walked whole
 * through a span. Nothing here changes at run time, so calls need no order among themselves.
 */
#include "weapons/foe_table.h"

#include <algorithm>

#include "assets/type_ids.h"

namespace game {

// The position here is the column: WM is 0, WMICE is 9 and WMBUBBLEUP is 18. Swapping two entries
// without swapping the same two letters in every row would still compile and would quietly
// exchange the two families' reactions. A family too many fails to compile, but one too few only
// leaves a default entry at the end, so kFamilyCount, this list and the length of each row's
// string have to be kept equal by hand.
const std::array<eng::TypeId, kFamilyCount> kFamilies = {
    T::WM,          T::WMNODISAPPEAR,  T::WMSOUL,        T::WMBLUETHUNDER, T::WMSTARS,
    T::WMFIRE,      T::WMFIRENODELETE, T::WMBLOODGORE,   T::WMBONEDUST,    T::WMICE,
    T::WMDISAPPEAR, T::WMWEB,          T::KZFIRER,       T::KZFIREL,       T::KZFIREPTWOR,
    T::KZFIREPTWOL, T::WMKINISESNBURN, T::WMTELEKINISES, T::WMBUBBLEUP,
};

namespace {

// Columns, left to right:
//   711 WM, 712 WMNODISAPPEAR, 713 WMSOUL, 714 WMBLUETHUNDER, 715 WMSTARS,
//   716 WMFIRE, 717 WMFIRENODELETE, 718 WMBLOODGORE, 719 WMBONEDUST,
//   720 WMICE, 721 WMDISAPPEAR, 722 WMWEB, 723 KZFIRER, 724 KZFIREL,
//   725 KZFIREPTWOR, 726 KZFIREPTWOL, 727 WMKINISESNBURN,
//   728 WMTELEKINISES, 729 WMBUBBLEUP.
// clang-format off
constexpr FoeRow kRows[] = {
//   foe                         7777777777777777777
//                               1111111112222222222
//                               1234567890123456789
    {T::AVIARY,                 "OOOOOOOSSPOPOOOOOOO"},
    {T::YELLOWCOBRA,            "OOOOOOOOOOOOOOOOOOO"},
    {T::HEADLESSMONSTER,        "OOOOOOOOOOOOOOOOOOO"},
    {T::SLAVEMONSTER,           "OOOOOOOOOOOOOOOOOOO"},
    {T::BLACKBONE,              "OOOOOOOOOOOOOOOOOOO"},
    {T::BONEATTACKLEFT,         "OOOOOOOOOOOOOOOOOOO"},
    {T::SPOOKY,                 "C--O-O-O-----------"},
    {T::GRASSNINJA,             "OOOOOOOOOOOOOOOOOOO"},
    {T::GROSS,                  "OOOOOOOOOOOOOOOOOOO"},
    {T::ZOMBYINBUSH,            "OOOOOOOOOOOOOOOOOOO"},
    {T::ZOMBYAMBUSH,            "OOOOOOOOOOOOOOOOOOO"},
    {T::DEATHNINJA,             "OOOOOOOOOOOOOOOOOOO"},
    {T::FATGREENHELLSMrun,      "NNNNONONSOOOOOOOOOO"},
    {T::PHANTOMHORSEjump,       "NNNNONOONPOPOOOOOOO"},
    {T::BOLA,                   "OOOOOOOOOOOOOOOO-OO"},
    {T::KATAKLYSM,              "OOOOOOOOOOOOOOOOOOO"},
    {T::SKULLGHOST,             "OOOOOOOOOOOOOOOOOOO"},
    {T::VOLOTO,                 "OOOOOOOOOOOOOOOOOOO"},
    {T::FIERYGUARD,             "OOOOOOOOOOOOOOOOOOO"},
    {T::PLASMA,                 "OOOOOOOOOOOOOOOO-OO"},
    {T::ZET,                    "OOOOOOOOOOOOOOOO-OO"},
    {T::KHAOZ,                  "OOOOOOOOOOOOOOOO-OO"},
    {T::FIERYDEMON,             "NOOOOOOOOOOOOOOOOOO"},
    {T::DRAGONLEFT,             "CCCCCCCCCCCCOOOOCCC"},
    {T::DESERTNINJA,            "OOOOOOOOOOOOOOOOOOO"},
    {T::VULTURE,                "OOOOOOOOOPOOOOOO-OO"},
    {T::WRAPHEAD,               "OOOOOOOOOOOOOOOOOOO"},
    {T::DESERTGREMLIN,          "OOOOOOOOOOOOOOOOOOO"},
    {T::WANDERER,               "OOOOOOOOOOOOOOOOOOO"},
    {T::MASKOFUR,               "OOOOOOOOOOOOOOOOOOO"},
    {T::MOLAK,                  "OOOOOOOOOOOOOOOOOOO"},
    {T::HONORGUARD,             "OOOOOOOOOOOOOOOOOOO"},
    {T::HONORWARRIOR,           "OOOOOOOOOOOOOOOOOOO"},
    {T::DESERTFREAK,            "OOOOOOOOOOOOOOOOOOO"},
    {T::PUMPKINDEMONIO,         "OOOOOOOOOOOOOOOOOOO"},
    {T::VAMPIERE,               "C--O-OOO-----------"},
    {T::DEMONIO,                "OOOOOOOOOOOOOOOOOOO"},
    {T::DEMONIOTWO,             "OOOOOOOOOOOOOOOOOOO"},
    {T::DRGRIMfire,             "OOOOOOOOOOOOOOOOOOO"},
    {T::PENGUIN,                "OOOOOOOOOOOOOOOOOOO"},
    {T::SOLDIERPENGUIN,         "OOOOOOOOOOOOOOOOOOO"},
    {T::FROSTY,                 "OOOOOOOOOOOOOOOOOOO"},
    {T::ICENOMADjump,           "OOOOOOOOOOOOOOOOOOO"},
    {T::ARTICVAMPIREfire,       "OOOOOOOOOOOOOOOOOOO"},
    {T::MERMAID,                "OOOOOOOOOOOOOOOOOOO"},
    {T::DISMAT,                 "OOOOOOOOOOOOOOOOOOO"},
    {T::RUNE,                   "OOOOOOOOOOOOOOOOOOO"},
    {T::PARADISEBIRD,           "CCCCCCCCCCCCOOOOCCC"},
    {T::MRCRAWLY,               "OOOOOOOOOPOOOOOOO--"},
    {T::EYESPOOKER,             "OOOOOOOOOOOOOOOOOOO"},
    {T::CREEPER,                "OOOOOOOOOOOOOOOOOOO"},
    {T::GHASTLY,                "NNNNONON-OOOOOOOOOO"},
    {T::DEADMOURNER,            "OOOOOOOOOOOOOOOOOOO"},
    {T::HUNGBATZ,               "OOOOOOOOOPOOOOOOOOO"},
    {T::BATZ,                   "OOOOOOOOOPOPOOOOOOO"},
    {T::EYEBATZa,               "OOOOOOOOOPOPOOOOOOO"},
    {T::EYEBATZb,               "OOOOOOOOOPOPOOOOOOO"},
    {T::EYEBATZc,               "OOOOONOOOPOPOOOOOOO"},
    {T::WORSHIPPERL,            "OOOOOOOOOOOOOOOOOOO"},
    {T::BATHEMOTHL,             "OOOOOOOOOOOOOOOOOOO"},
    {T::DEADONE,                "OOOOOOOOOOOOOOOOOOO"},
    {T::SKELETWIN,              "OOOOOOOOOPOOOOOOOOO"},
    {T::BUTCHER,                "OOOSOOOOOOOOOOOOOOO"},
    {T::PRIESTHORSEMAN,         "OOOOOOOOOPOPOOOOOOO"},
    {T::DEATHPHANTOM,           "OOOOOOOOOOOOOOOOOOO"},
    {T::BBITEATTACKL,           "CCCCCCCCCCCCOOOOCCC"},
    {T::BBITEL,                 "CCCCCCCCCCCCOOOOCCC"},
    {T::BBITEATTACKR,           "CCCCCCCCCCCCOOOOCCC"},
    {T::BBITER,                 "CCCCCCCCCCCCOOOOCCC"},
    {T::HEIGHTBUM,              "OOOOOOOOOOOOOOOOOOO"},
    {T::WOLFY,                  "OOSOOTTOOPOOOOOOOOO"},
    {T::DARKCREEP,              "NNNNONONNOOOOOOOOOO"},
    {T::DARKMANHORSE,           "OOOOOOOOOSOPOOOOOOO"},
    {T::DARKSINNER,             "OOOOOOOOOOOO----OOO"},
    {T::DARKSLAYER,             "OOOOOOOOOOOOOOOOOOO"},
    {T::DEADROTT,               "OOOOOOOOOOOOOOOOOOO"},
    {T::POSSESOR,               "OOOOOOOOOOOOOOOOOOO"},
    {T::DARKDRUIDD,             "OOOOOOOOOOOOOOOOOOO"},
    {T::GARKON,                 "OOOOOOOOOOOOOOOO-OO"},
    {T::DARKERSINNER,           "OOOOOOOOOOOOOOOOOOO"},
    {T::HORSEANDMAN,            "OOOOOOOOOPOPOOOOOOO"},
    {T::EMWARRIOR,              "OOOTOOOOOOOOOOOOOOO"},
    {T::EMRIDER,                "OOOOOOOOOSOPOOOOOOO"},
    {T::EMPRIEST,               "NNOTOOOOOOOOOOOOOOO"},
    {T::HELLKNIGHT,             "OOOOOOOOOSOOOOOOOOO"},
    {T::BERSERKER,              "OOOOOOOOOSOOOOOOOOO"},
    {T::GHOSTLEFT,              "NNNNONONNOOOOOOOOOO"},
    {T::PIRATEFACE,             "NNNOOOONNOOO-OOOOOO"},
    {T::THIEFMAN,               "NNNOOOONNOOOOOOOOOO"},
    {T::BLUEGOD,                "OOOOOOOOOOOOOOOOOOO"},
    {T::WINDGOD,                "OOOOOOOOOOOOOOOOOOO"},
    {T::MYSTICLION,             "OOOOOOOOOOOOOOOOOOO"},
    {T::DOVEFLY,                "CCCCCCCCCCCCOOOOCCC"},
    {T::SOLDIERFLY,             "OOOOOOOOOOOOOOOOO--"},
    {T::LANTERNMAN,             "NNNNONONNOOOOOOOOOO"},
    {T::LANTERNMANDARK,         "NNNNONONNOOOOOOOOOO"},
    {T::BLOODWOLF,              "OOOOOOOOOPOOOOOOOOO"},
    {T::TARMON,                 "O--T---------------"},
    {T::GRASSBUMBIG,            "------T---T--------"},
    {T::ELEPHANTGODD,           "---T---------------"},
    {T::ICEBEHEMOTHBACK,        "--------O----------"},
    {T::BREAKABLEBLOCK,         "XXXXXXXXXXXXXXXXXOO"},
    {T::CODELESSFOE,            "VOOOOOOVSPOPOOOOOOO"},
    {T::CUTSCNEVIL,             "-------N-----------"},
    {T::CUTSCNEVILTWO,          "-------N-----------"},
};
// clang-format on

}  // namespace

// Callers get the rows in the order they are written above, including the cells marked '-', which
// they have to tell apart themselves.
std::span<const FoeRow> foe_rows() {
    // The array converts to a span that carries its length, and no row is copied. The view stays
    // valid for the whole program because kRows has static storage.
    return kRows;
}

// The result counts from zero, so it can index a row's string directly: WMSOUL gives 2, the third
// letter.
int family_column(eng::TypeId family) {
    const auto it = std::find(kFamilies.begin(), kFamilies.end(), family);
    // Without the test for the end, an unknown type would come back as 19, one past the last
    // letter of a row. A found position is at most 18, so the narrowing to int loses nothing.
    return it == kFamilies.end() ? -1 : static_cast<int>(it - kFamilies.begin());
}

// Worked through: WMICE is column 9, and the tenth letter of the AVIARY row is 'P', so the pair is
// Plain. WMSOUL with WOLFY reads column 2, 'S', and is Special.
FoeClass foe_class(eng::TypeId family, eng::TypeId foe) {
    const int col = family_column(family);
    // This has to come before the loop: -1 cast to size_t becomes a huge index, and string_view's
    // operator[] does not check its range.
    if (col < 0) return FoeClass::None;
    // The foe must equal the row's type exactly, and the first matching row wins, so a second row
    // for the same foe would never be read here. The cast works because each enumerator's value is
    // its letter; it checks nothing, so a mistyped letter would pass through as a class with no
    // name.
    for (const FoeRow& row : kRows)
        if (row.foe == foe) return static_cast<FoeClass>(row.classes[static_cast<size_t>(col)]);
    // A foe without a row gives the same answer as a '-' cell or an unknown family, so the caller
    // can't tell the three apart.
    return FoeClass::None;
}

}  // namespace game
