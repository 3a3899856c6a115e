// The weapon families and the foe table: what a shot's family does to each
// class of foe, and the rules for destroying inside a collision handler.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "weapons/families.h"
#include "weapons/foe_table.h"

namespace {

using eng::Self;
using game::FoeClass;

using test::kFoeX;
using test::kFoeY;

// A still phoenix ball (a WM member) over the upper body of a foe at (x, y).
eng::InstanceId shot_at(test::GameHarness& h, double x = kFoeX, double y = kFoeY - 20) {
    return h.make(T::WEAPONphoenixballR, x, y)->id;
}

TEST(FoeTable, EveryFamilysClassTotalsAreTheOnesTheGameIsBuiltOn) {
    // O N C T P X V S - and the foe types handled, per column 711 to 729.
    const std::array<std::array<int, 10>, game::kFamilyCount> totals = {{
        {78, 11, 9, 0, 0, 1, 1, 0, 5, 100}, {79, 10, 7, 0, 0, 1, 0, 0, 8, 97},
        {79, 9, 7, 0, 0, 1, 0, 1, 8, 97},   {81, 7, 7, 4, 0, 1, 0, 1, 4, 101},
        {89, 0, 7, 0, 0, 1, 0, 0, 8, 97},   {82, 8, 7, 1, 0, 1, 0, 0, 6, 99},
        {89, 0, 7, 2, 0, 1, 0, 0, 6, 99},   {81, 10, 7, 0, 0, 1, 1, 1, 4, 101},
        {79, 7, 7, 0, 0, 1, 0, 3, 8, 97},   {70, 0, 7, 0, 15, 1, 0, 4, 8, 97},
        {89, 0, 7, 1, 0, 1, 0, 0, 7, 98},   {78, 0, 7, 0, 11, 1, 0, 0, 8, 97},
        {94, 0, 0, 0, 0, 1, 0, 0, 10, 95},  {95, 0, 0, 0, 0, 1, 0, 0, 9, 96},
        {95, 0, 0, 0, 0, 1, 0, 0, 9, 96},   {95, 0, 0, 0, 0, 1, 0, 0, 9, 96},
        {83, 0, 7, 0, 0, 1, 0, 0, 14, 91},  {88, 0, 7, 0, 0, 0, 0, 0, 10, 95},
        {88, 0, 7, 0, 0, 0, 0, 0, 10, 95},
    }};
    const std::string letters = "ONCTPXVS-";
    std::set<eng::TypeId> seen;
    eng::TypeId last = 0;
    for (const game::FoeRow& row : game::foe_rows()) {
        EXPECT_GT(row.foe, last) << "rows go by foe type number";
        last = row.foe;
        seen.insert(row.foe);
        ASSERT_EQ(row.classes.size(), size_t{game::kFamilyCount}) << row.foe;
        for (const char c : row.classes) EXPECT_NE(letters.find(c), std::string::npos) << row.foe;
    }
    EXPECT_EQ(seen.size(), size_t{105});
    for (int col = 0; col < game::kFamilyCount; ++col) {
        SCOPED_TRACE(game::kFamilies[static_cast<size_t>(col)]);
        std::array<int, 10> got{};
        for (const game::FoeRow& row : game::foe_rows()) {
            const char c = row.classes[static_cast<size_t>(col)];
            ++got[letters.find(c)];
            if (c != '-') ++got[9];
        }
        EXPECT_EQ(got, totals[static_cast<size_t>(col)]);
    }
}

TEST(FoeTable, CellsAreReadByFamilyAndFoe) {
    struct Case {
        eng::TypeId family, foe;
        FoeClass cls;
    };
    const Case cases[] = {
        {T::WM, T::SPOOKY, FoeClass::Coin},
        {T::WMSOUL, T::WOLFY, FoeClass::Special},
        {T::WMBLUETHUNDER, T::TARMON, FoeClass::Tough},
        {T::WMBLOODGORE, T::CUTSCNEVIL, FoeClass::Bloodless},
        {T::WMBUBBLEUP, T::BREAKABLEBLOCK, FoeClass::Ordinary},
        {T::WMICE, T::CODELESSFOE, FoeClass::Plain},
        {T::WM, T::GRASSBUMBIG, FoeClass::None},
        {T::WM, T::GROSS + 1000, FoeClass::None},     // not a foe of the table
        {T::WEAPONbullet, T::GROSS, FoeClass::None},  // not a family
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::foe_class(c.family, c.foe), c.cls) << c.family << " on " << c.foe;
}

// One WM shot on one foe of each class: what is made, the score it gains and
// which of shot and foe are left.
TEST(BaseFamily, EachClassMakesItsKillAndPays) {
    struct Case {
        eng::TypeId foe;
        int score, splatters, bursts, coin, explosions, purple;
        bool shot_left, foe_left;
    };
    const Case cases[] = {
        {T::GROSS, 200, 1, 1, 0, 0, 0, false, false},           // ordinary
        {T::TARMON, 200, 1, 1, 0, 0, 0, false, false},          // ordinary here, tough elsewhere
        {T::GHASTLY, 100, 0, 0, 0, 0, 0, false, false},         // bloodless
        {T::DRAGONLEFT, 200, 1, 1, 1, 0, 0, false, false},      // coin dropper
        {T::BREAKABLEBLOCK, 100, 0, 1, 0, 1, 0, false, false},  // the block
        {T::CODELESSFOE, 100, 0, 0, 0, 0, 1, false, false},     // purple explosion
        {T::GRASSBUMBIG, 0, 0, 0, 0, 0, 0, true, true},         // no reaction
        {T::CUTSCNEVIL, 0, 0, 0, 0, 0, 0, true, true},          // the gore family's only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foe);
        test::GameHarness h;
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double fx = h.world.find(foe)->x, fy = h.world.find(foe)->y;
        const eng::InstanceId shot = shot_at(h, kFoeX + 6);
        h.step();
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), c.splatters);
        EXPECT_EQ(h.count(T::BODYPARTS), c.bursts);
        EXPECT_EQ(coins(h), c.coin);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), c.explosions);
        EXPECT_EQ(h.count(T::PURPLEEXPLODETOENEMY), c.purple);
        EXPECT_EQ(alive(h, shot), c.shot_left);
        EXPECT_EQ(alive(h, foe), c.foe_left);
        // Blood, pieces and explosions stand where the foe stood; the coin
        // where the shot touched.
        for (const eng::TypeId made : {T::BLOODSPLATTERENEMY, T::BODYPARTS, T::BONEPROPa,
                                       T::EXPLODETOENEMY, T::PURPLEEXPLODETOENEMY}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, fx) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, fy) << made;
        }
        if (c.coin) {
            EXPECT_DOUBLE_EQ(h.first(T::COINONE)->x, kFoeX + 6);
            EXPECT_DOUBLE_EQ(h.first(T::COINONE)->y, kFoeY - 20);
        }
    }
}

TEST(BaseFamily, AKilledFoeAndASpentShotTakePartInNoFurtherContact) {
    {
        SCOPED_TRACE("two shots reach one foe in one frame");
        test::GameHarness h;
        h.start();
        const eng::InstanceId foe = foe_at(h, T::GROSS);
        const eng::InstanceId first = shot_at(h);
        const eng::InstanceId second = shot_at(h, kFoeX + 4);
        h.step();
        EXPECT_FALSE(alive(h, foe));
        EXPECT_FALSE(alive(h, first));
        EXPECT_TRUE(alive(h, second)) << "the second shot is not spent on a dead foe";
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), 1);
        EXPECT_EQ(h.count(T::BODYPARTS), 1);
        EXPECT_EQ(h.world.score(), 200);
    }
    {
        SCOPED_TRACE("one shot over two foes");
        test::GameHarness h;
        h.start();
        const eng::InstanceId near = foe_at(h, T::GROSS);
        const eng::InstanceId far = foe_at(h, T::SPOOKY, kFoeX + 10);
        shot_at(h, kFoeX + 5);
        h.step();
        EXPECT_NE(alive(h, near), alive(h, far)) << "exactly one of them dies";
        EXPECT_EQ(h.count(T::BODYPARTS), 1);
        EXPECT_EQ(h.world.score(), 200);
    }
}

// The tough class, through a stand-in for the vanish family, whose one tough
// foe is GRASSBUMBIG: the shot's counter kills on the frame it becomes
// exactly 3, and contacts with different tough foes add up.
TEST(Families, ToughFoesDieOnTheShotsThirdContactFrameOnly) {
    struct Case {
        const char* what;
        std::vector<double> foe_xs;  // tough foes under the shot
        int frames;
        int killed;
        double hurt;
    };
    const Case cases[] = {
        {"two frames leave it standing", {kFoeX}, 2, 0, 2},
        {"the third frame kills", {kFoeX}, 3, 1, 3},
        {"two tough foes reach 3 in the second frame", {kFoeX, kFoeX + 8}, 2, 1, 4},
        {"after 3 the counter kills no more", {kFoeX, kFoeX + 8}, 6, 1, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        int kills = 0;
        game::FamilyReactions vanish;
        vanish.tough = game::tough_kill([&kills](Self&, Self& foe) {
            ++kills;
            foe.destroy();
        });
        game::define_family(h.world.types(), T::WMDISAPPEAR, vanish);
        // A member with no handlers of its own, over foes held still.
        constexpr eng::TypeId kMember = 9100;
        h.world.types().declare(kMember, "TESTMEMBER");
        h.world.types().define(kMember).parent(T::WMDISAPPEAR).sprite(Spr::phoenixballR);
        h.start();
        for (const double x : c.foe_xs)
            h.self(h.world.find(foe_at(h, T::GRASSBUMBIG, x))).speed = 0;
        const eng::InstanceId shot = h.make(kMember, kFoeX + 4, kFoeY - 20)->id;
        h.step(c.frames);
        EXPECT_EQ(kills, c.killed);
        EXPECT_DOUBLE_EQ(h.self(h.world.find(shot))[game::hurt], c.hurt);
    }
}

// A shot type's own handler for a foe type replaces its family's for that
// shot only; a handler held for the family's number runs for every member.
TEST(Families, AMembersOwnHandlerReplacesTheFamilysAndOthersSeeTheFamily) {
    test::GameHarness h;
    int own = 0, seen_family = 0;
    h.world.types().define(T::WEAPONphoenixballL).on_collision(T::GROSS, [&own](Self&, Self&) {
        ++own;
    });
    h.world.types().define(T::HORDEBOSS).on_collision(T::WM, [&seen_family](Self&, Self&) {
        ++seen_family;
    });
    h.start();
    const eng::InstanceId foe = foe_at(h, T::GROSS);
    const eng::InstanceId boss = foe_at(h, T::HORDEBOSS, kFoeX + 300);
    const eng::InstanceId own_shot = h.make(T::WEAPONphoenixballL, kFoeX, kFoeY - 20)->id;
    h.make(T::WEAPONULTRA, kFoeX + 300, kFoeY - 20);
    h.step();
    EXPECT_EQ(own, 1);
    EXPECT_TRUE(alive(h, foe));
    EXPECT_TRUE(alive(h, own_shot));
    EXPECT_EQ(h.world.score(), 0);
    EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), 0);
    EXPECT_EQ(seen_family, 1);
    EXPECT_TRUE(alive(h, boss));
}

// A special cell takes the reaction listed for its foe type, and only its
// own foe does.
TEST(Families, SpecialCellsTakeTheReactionListedForTheirFoe) {
    test::GameHarness h;
    std::vector<eng::TypeId> hit;
    game::FamilyReactions bone_dust;
    bone_dust.special = {{T::AVIARY, [&hit](Self&, Self& foe) { hit.push_back(foe.type()); }}};
    game::define_family(h.world.types(), T::WMBONEDUST, bone_dust);
    // A member with no handlers of its own.
    constexpr eng::TypeId kMember = 9100;
    h.world.types().declare(kMember, "TESTMEMBER");
    h.world.types().define(kMember).parent(T::WMBONEDUST).sprite(Spr::phoenixballR);
    h.start();
    foe_at(h, T::AVIARY);
    foe_at(h, T::GROSS);  // ordinary: not the special reaction
    h.make(kMember, kFoeX, kFoeY - 20);
    h.step();
    EXPECT_EQ(hit, std::vector<eng::TypeId>{h.still(T::AVIARY)});
}

// The family's handlers, keyed on foe types below the enemy parent types,
// run before a shot's own handler for a parent type; once the family has
// killed, the shot's own handler does not run for that foe.
TEST(Families, TheFamilysKillComesBeforeTheShotsOwnEnemyHandler) {
    struct Case {
        eng::TypeId foe;
        int own_runs;
    };
    for (const Case& c : {Case{T::GROSS, 0}, Case{T::GRASSBUMBIG, 1}}) {
        SCOPED_TRACE(c.foe);
        test::GameHarness h;
        int own = 0;
        h.world.types().define(c.foe).parent(T::ENEMYDUMMYSM);
        h.world.types()
            .define(T::WEAPONphoenixballR)
            .on_collision(T::ENEMYDUMMYSM, [&own](Self&, Self&) { ++own; });
        h.start();
        foe_at(h, c.foe);
        shot_at(h);
        h.step();
        EXPECT_EQ(own, c.own_runs);
    }
}

}  // namespace
