/*
 * Turns player one's fighter codes into fighter types and has the types of the roster defined. One
 * table pairs each base costume with its alternate, and both the code lookup and the roster list
 * read it, so the list's index is also the fighter's code. Definition goes family by family
 * through the functions of roster.h, except for the one fighter built here straight from its own
 * profile.
 */
#include "core/fighters/roster.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "assets/type_ids.h"
#include "core/fighters/template.h"

namespace game {

namespace {

// The roster in its select order: fighter code 2 * place is the base
// costume, 2 * place + 1 the alternate.
struct Place {
    eng::TypeId base, alternate;
};
// The order is the numbering: moving a row changes the codes of its fighters. The 21 rows take
// codes 0 to 41, which is why the extra codes start at 42.
constexpr std::array<Place, 21> kRoster{{
    {T::MERCILESS, T::MERCILESSALT},
    {T::UREK, T::UREKALT},
    {T::ARGUS, T::ARGUSALT},
    {T::CHARLIE, T::CHARLIEALT},
    {T::JOSHUA, T::JOSHUAALT},
    {T::DYNAMO, T::DYNAMOALT},
    {T::MEGALUS, T::MEGALUSALT},
    {T::GATEKEEPER, T::GATEKEEPERALT},
    {T::DRAGONSLAYER, T::DRAGONSLAYERALT},
    {T::DIADEM, T::DIADEMALT},
    {T::HHUNTER, T::HHUNTERALT},
    {T::WATERANGEL, T::WATERANGELALT},
    {T::SENTRY, T::SENTRYALT},
    {T::EMERALDKING, T::EMERALDKINGALT},
    {T::SENORELOTE, T::SENORELOTEALT},
    {T::DONVINCHI, T::DONVINCHIALT},
    {T::CRONIN, T::CRONINALT},
    {T::GARAGNTUAN, T::GARGANTUANALT},
    {T::GHOSTMAN, T::GHOSTMANALT},
    {T::BLOODGORE, T::BLOODGOREALT},
    {T::BLACKSTAR, T::BLACKSTARALT},
}};
// Codes past the table that also name a fighter.
constexpr long long kExtraBlackstarFirst = 42, kExtraBlackstarLast = 43;

}  // namespace

eng::TypeId fighter_for_code(double pone) {
    // Also refuses NaN, infinities and codes too large to convert.
    if (!(pone >= 0 && pone <= static_cast<double>(kExtraBlackstarLast)) ||
        pone != std::floor(pone))
        return eng::kNoType;
    // Only whole numbers from 0 to 43 get here, so the conversion loses nothing.
    const auto code = static_cast<long long>(pone);
    // This must come before the lookup: 42 / 2 is 21, one past the last row. Both extra codes give
    // the base costume, 43 included.
    if (code >= kExtraBlackstarFirst) return T::BLACKSTAR;
    // Code 35 gives row 17 and an odd remainder, so GARGANTUANALT.
    const Place& p = kRoster[static_cast<std::size_t>(code / 2)];
    return code % 2 == 0 ? p.base : p.alternate;
}

std::vector<eng::TypeId> roster_fighters() {
    std::vector<eng::TypeId> all;
    for (const Place& p : kRoster) {
        all.push_back(p.base);
        all.push_back(p.alternate);
    }
    return all;
}

void define_fighters(eng::Types& types) {
    define_template_fighter(types, T::MERCILESSALT, merciless_alt_profile());
    define_generation_fighters(types);
    define_template_family(types);
    define_second_template_family(types);
    define_last_family(types);
}

}  // namespace game
