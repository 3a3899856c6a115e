// The pickups that act at their creation (the half-transparent extra-life
// orb, the single coin's bundle dice, the random item) and the relics that
// move until collected.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

// Makes `n` instances of `type` and counts the types they ended as.
std::map<eng::TypeId, int> outcomes(test::GameHarness& h, eng::TypeId type, int n) {
    std::map<eng::TypeId, int> seen;
    for (int i = 0; i < n; ++i) {
        eng::Instance* made = h.make(type, 100, 100);
        // The type is read after creation has finished, so an instance that turned into something
        // else while being made counts under its new type. It has to be read before the destroy
        // below.
        ++seen[made->type];
        h.world.destroy(made);
    }
    return seen;
}

TEST(Pickups, TheLifeOrbShowsHalfTransparent) {
    test::GameHarness h;
    h.start();
    const eng::Self orb = h.self(h.make(T::LIFEORB, 10, 10));
    EXPECT_EQ(orb.image_blend, 16777215);
    EXPECT_EQ(orb.image_alpha, 0.5);
}

TEST(Pickups, TheSingleCoinTurnsIntoABundleByItsDiceInOrder) {
    test::GameHarness h;
    h.start();
    // The sample is large because the rarest bundle is so rare: 40000 coins should give about 200
    // tens, 99.5 fifties, 49.6 hundreds and 39.6 two-hundreds.
    constexpr int n = 40000;
    const std::map<eng::TypeId, int> seen = outcomes(h, T::COINONE, n);
    // One in 200, then one in 400, 800 and 1000 of the rest, in that order.
    struct Share {
        eng::TypeId type;
        double expected;
    };
    // A later die is thrown only when the earlier ones missed, so its share is scaled by their
    // chances of missing: p50 is 0.995 / 400 = 0.0024875, slightly under 1/400.
    const double p10 = 1.0 / 200, p50 = (1 - p10) / 400, p100 = (1 - p10) * (1 - 1.0 / 400) / 800;
    const double p200 = (1 - p10) * (1 - 1.0 / 400) * (1 - 1.0 / 800) / 1000;
    for (const Share& s : {Share{T::COINTEN, p10}, Share{T::COINFIFTY, p50},
                           Share{T::COINHUNDRED, p100}, Share{T::COINTWOHUNDRED, p200}}) {
        // A bundle that did not come up has no entry, and at() would throw. Counting it as 0 makes
        // the check below fail with the type's name instead, since 0 is further off than the 40
        // percent allowed.
        const double got = seen.count(s.type) ? seen.at(s.type) : 0;
        EXPECT_NEAR(got / n, s.expected, s.expected * 0.4) << h.world.types().name(s.type);
    }
    EXPECT_NEAR(seen.at(T::COINONE) / static_cast<double>(n), 1 - p10 - p50 - p100 - p200, 0.003);
    // The coin itself and its four bundles; a sixth outcome fails here even if the shares above
    // still fit.
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Pickups, TheRandomItemBecomesOneOfSixPickupsEvenlyAndRecordsItsDraw) {
    test::GameHarness h;
    h.start();
    const eng::TypeId by_draw[] = {T::HEALTHPOTION, T::BONUSHUNDRED,  T::BONUSTHOUSAND,
                                   T::LIFEORB,      T::CONTINUETOKEN, T::COINONE};
    std::map<eng::TypeId, int> seen;
    constexpr int n = 3000;
    for (int i = 0; i < n; ++i) {
        eng::Instance* item = h.make(T::ITEMSRANDOM, 50, 60);
        // The global holds the latest draw, so it is read before the next item is made.
        const int draw = static_cast<int>(h.g().randomitemm);
        // These stop the test before a draw outside 0 to 5 could index past the table.
        ASSERT_GE(draw, 0);
        ASSERT_LE(draw, 5);
        const eng::TypeId want = by_draw[draw];
        // A coin may go on to become a bundle by its own dice.
        if (want == T::COINONE) {
            EXPECT_TRUE(item->type == T::COINONE || item->type == T::COINTEN ||
                        item->type == T::COINFIFTY || item->type == T::COINHUNDRED ||
                        item->type == T::COINTWOHUNDRED);
        } else {
            EXPECT_EQ(item->type, want);
        }
        // The orb's own creation must also have run when the random item turned into it, not just
        // the change of type.
        if (want == T::LIFEORB) {
            EXPECT_EQ(h.self(item).image_alpha, 0.5);
        }
        EXPECT_EQ(h.self(item).x, 50);
        // Counted by the draw, not by the final type, so a coin that became a bundle still counts
        // for draw 5.
        ++seen[want];
        h.world.destroy(item);
    }
    EXPECT_EQ(h.count(T::ITEMSRANDOM), 0);
    // With 3000 items each draw is expected 500 times, and 425 to 575 passes.
    for (eng::TypeId t : by_draw) EXPECT_NEAR(seen[t], n / 6.0, n / 6.0 * 0.15);
}

TEST(MovingRelics, TheGhostRisesTheMoonTurnsAtTheMarkers) {
    test::GameHarness h;
    h.start();
    const eng::Self ghost = h.self(h.make(T::GETAGHASTLY, 100, 500));
    const eng::Self moon = h.self(h.make(T::CMOON, 300, 200));
    h.make(T::TURNMARKERR, 340, 180);
    h.step();
    EXPECT_EQ(ghost.y, 496);
    EXPECT_EQ(ghost.x, 100);
    EXPECT_NEAR(moon.x, 308, 1e-9);
    // At 8 pixels a frame the moon would go from 308 to 356 in six steps, past the marker at 340.
    // Angles run counterclockwise while y grows downward, so 340 points 20 degrees below right and
    // vspeed is positive.
    h.step(6);  // reaches the marker and turns right and down
    EXPECT_NEAR(moon.direction, 340, 1.0);
    EXPECT_GT(moon.vspeed, 0);
}

TEST(MovingRelics, TheStaffFallsBouncesOnTheFloorAndShowsItsFacing) {
    test::GameHarness h;
    h.start();
    for (double x = 0; x < 256; x += 64) h.make(T::MAINFLOORSOLID, x, 400);
    const eng::Self staff = h.self(h.make(T::STAFFOUREK, 100, 300));
    staff[eng::ValueKey("sprite")] = 3;
    bool bounced = false;
    for (int f = 0; f < 120 && !bounced; ++f) {
        h.step();
        bounced = staff.vspeed < 0;
        // The floor's top is at 400; half a pixel of slack lets the staff touch it but not sink
        // in.
        EXPECT_LT(staff.bbox_bottom(), 400.5) << f;
    }
    EXPECT_TRUE(bounced);
    EXPECT_EQ(staff.sprite(), Spr::urekstaffR);
}

TEST(MovingRelics, TheUltraStarFallsAndBouncesOffAFlatFloor) {
    test::GameHarness h;
    h.start();
    // Set before the star is made, because its creation reads the flag and clears it again, as the
    // first check shows.
    h.g().iamultra = 1;
    h.make_sized(T::MAINFLOORFLAT, 0, 300, 400, 16);
    const eng::Self star = h.self(h.make(T::ULTRASTARBOUNCER, 100, 100));
    EXPECT_EQ(h.g().iamultra, 0);
    EXPECT_EQ(star.image_blend, 12378347);
    EXPECT_EQ(star.image_alpha, 0.8);
    EXPECT_EQ(star.vspeed, 8);
    bool bounced = false;
    for (int f = 0; f < 60 && !bounced; ++f) {
        h.step();
        bounced = star.vspeed < 0;
    }
    EXPECT_TRUE(bounced);
    EXPECT_LT(star.y, 320);
    // Bounce after bounce it stays on the floor and keeps its height.
    double highest = star.y;
    for (int f = 0; f < 2000; ++f) {
        h.step();
        EXPECT_LT(star.y, 300) << "frame " << f;
        // Only the last 200 frames count, so a bounce that dies away is caught. The smallest y is
        // the highest point, and below 150 means a rise of more than 150 pixels above the floor's
        // top at 300.
        if (f >= 1800) highest = std::min(highest, star.y.get());
    }
    EXPECT_LT(highest, 150);
}

}  // namespace
