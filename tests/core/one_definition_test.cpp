// Every type of the game gets each event kind in one place: two separate
// definitions that set the same kind of one type are a fault, since the
// later silently replaces the earlier.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/game_harness.h"

namespace {

std::string place(const eng::Here& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line());
}

TEST(OneDefinition, NoTwoDefinitionsOfTheGameSetTheSameEventKindOfOneType) {
    test::GameHarness g;
    const eng::Types& types = g.world.types();
    std::ostringstream faults;
    for (const auto& r : types.redefinitions())
        faults << types.name(r.type) << " kind " << static_cast<int>(r.kind.ev) << "/" << r.kind.key
               << ": defined at " << place(r.first) << " and again at " << place(r.second) << "\n";
    EXPECT_EQ(faults.str(), "");
}

}  // namespace
