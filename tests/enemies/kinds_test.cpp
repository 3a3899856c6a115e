// The enemy-kind table against the weapons' foe table: an enemy that a
// family names is small, one that none names is big, and every foe of the
// weapons' table has a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/type_ids.h"
#include "enemies/template.h"
#include "support/game_harness.h"
#include "weapons/foe_table.h"

namespace {

using game::EnemyKind;

bool named_by_a_family(eng::TypeId type) {
    for (const game::FoeRow& row : game::foe_rows())
        if (row.foe == type) return row.classes.find_first_not_of('-') != std::string_view::npos;
    return false;
}

TEST(EnemyKinds, FollowTheFoeTableAndCoverIt) {
    std::set<eng::TypeId> rows;
    for (const game::KindRow& row : game::enemy_kinds()) {
        SCOPED_TRACE(row.type);
        EXPECT_TRUE(rows.insert(row.type).second) << "one row per type";
        EXPECT_FALSE(row.reason.empty());
        if (row.kind == EnemyKind::Small || row.kind == EnemyKind::Big) {
            EXPECT_EQ(named_by_a_family(row.type), row.kind == EnemyKind::Small);
        }
    }
    for (const game::FoeRow& row : game::foe_rows()) EXPECT_TRUE(rows.count(row.foe)) << row.foe;
    // The exceptions of the rule.
    for (const eng::TypeId t : {T::BLACKBONE, T::WRAPHEAD, T::MRCRAWLY, T::CREEPER, T::GARKU,
                                T::BREAKABLEBLOCK, T::CODELESSFOE, T::CUTSCNEVIL, T::CUTSCNEVILTWO})
        EXPECT_EQ(game::enemy_kind(t), EnemyKind::None) << t;
    EXPECT_EQ(game::enemy_kind(T::HORDEBOSS), EnemyKind::None) << "bosses are not in the table";
    EXPECT_EQ(game::enemy_kind(T::DARKDRUIDD), EnemyKind::Soft);
}

TEST(EnemyKinds, EachEnemyIsAChildOfItsKindsParent) {
    test::GameHarness h;
    const eng::Types& types = h.world.types();
    for (const game::KindRow& row : game::enemy_kinds()) {
        SCOPED_TRACE(row.type);
        for (const EnemyKind k : {EnemyKind::Small, EnemyKind::Big, EnemyKind::Soft})
            EXPECT_EQ(types.is_a(row.type, game::kind_parent(k)), row.kind == k);
    }
}

}  // namespace
