// The hurt carriers and their flash timelines: health taken once, four
// flashes on the right player, the cool-down's end, and FLASHY's layer.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

// Equality is exact on doubles, which holds here because tints are assigned as constants rather
// than computed.
struct Tint {
    double colour, alpha;
    bool operator==(const Tint&) const = default;
};
constexpr Tint kHurt{255, 0.5}, kClear{16777215, 1};
// googletest finds this by argument-dependent lookup, so a failed comparison prints "255 at 0.5"
// instead of raw bytes.
void PrintTo(const Tint& t, std::ostream* os) {
    *os << t.colour << " at " << t.alpha;
}

class Hurt : public ::testing::Test {
   protected:
    // The players are anchors that stay anchors (codes that name no fighter).
    void build(bool two_players = false) {
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 300, 400);
        h.place(r, T::HEALTHSELECT, 0, 0);
        h.flow_rooms();
        h.plain_players();
        // Three lives let a death leave two, so the room stays on its restart road instead of
        // jumping to another room at once.
        h.world.set_lives(3);
        h.start();
        if (two_players) two = h.make(T::PLAYERDUMMYTWO, 340, 400);
    }
    Tint tint(eng::Instance* i) { return {h.self(i).image_blend, h.self(i).image_alpha}; }
    Tint one() { return tint(h.first(T::PLAYERDUMMY)); }
    // Steps until the runner's timeline has run out, noting every change of
    // player one's tint.
    std::vector<Tint> flashes(int frames = 40) {
        // The first tint is noted whatever it is and equal neighbours are merged, so the list
        // gives the order of changes but not their lengths.
        std::vector<Tint> seen;
        for (int f = 0; f < frames; ++f) {
            h.step();
            if (seen.empty() || !(seen.back() == one())) seen.push_back(one());
        }
        return seen;
    }
    test::GameHarness h;
    eng::Instance* two = nullptr;
};

// Nine entries: the untouched tint of the frame before the carrier acts, then four pairs of hurt
// and clear.
const std::vector<Tint> kFourFlashes = {kClear, kHurt,  kClear, kHurt, kClear,
                                        kHurt,  kClear, kHurt,  kClear};

TEST_F(Hurt, SmallCarrierTakesTenFlashesFourTimesAndEndsTheCoolDown) {
    build();
    h.world.set_health(30);
    // Cleared by hand, so the 1 at the end can only come from the timeline's last moment.
    h.g().hurtme = 0;
    h.make(T::HURTS);
    EXPECT_EQ(flashes(), kFourFlashes);
    EXPECT_EQ(h.world.health(), 20);
    EXPECT_EQ(h.g().hurtme, 1);
    EXPECT_EQ(h.count(T::HURTS), 0);
}

TEST_F(Hurt, TheCoolDownLastsUntilTheLastMoment) {
    build();
    h.g().hurtme = 0;
    h.make(T::HURTBIG);
    int frames = 0;
    // The check runs before each step, so the step that removes the carrier is the one allowed to
    // set hurtme. The limit of 100 keeps a carrier that never ends from hanging the test.
    while (h.count(T::HURTBIG) > 0 && frames < 100) {
        EXPECT_EQ(h.g().hurtme, 0) << frames;
        h.step();
        ++frames;
    }
    EXPECT_EQ(h.g().hurtme, 1);
    // The HUD's creation set health to 100, and the big carrier takes 25 once.
    EXPECT_EQ(h.world.health(), 75);
    EXPECT_GT(frames, 20);  // a cool-down a player can see
    EXPECT_LT(frames, 60);
}

TEST_F(Hurt, BigCarrierAtTwentyFiveHealthStartsTheDeathInItsFirstMoment) {
    build();
    h.world.set_health(25);
    h.make(T::HURTBIG);
    h.step(2);
    EXPECT_EQ(h.world.health(), 0);
    EXPECT_EQ(h.count(T::BLOODSPLATTER), 1);
    EXPECT_EQ(h.world.lives(), 2);
    // Forty frames outlast the flash but fall short of the hundred after which the death restarts
    // the room.
    h.step(40);  // the later moments find no active player one
    EXPECT_EQ(h.g().hurtme, 1);
}

TEST_F(Hurt, TwoCarriersAtOnceTakeTheirOwnHealthEach) {
    build();
    h.world.set_health(50);
    h.make(T::HURTS);
    h.make(T::HURTS);
    h.step(40);
    EXPECT_EQ(h.world.health(), 30);
}

TEST_F(Hurt, AHurtFlashEndsTheUltraTintButNotUltraMode) {
    build();
    h.g().iamultra = 1;
    // The flash's last moment writes plain white at full alpha and does not restore the tint it
    // found, so this one is lost while iamultra stays 1.
    h.self(h.first(T::PLAYERDUMMY)).image_blend = 8454143;
    h.self(h.first(T::PLAYERDUMMY)).image_alpha = 0.6;
    h.make(T::HURTS);
    h.step(40);
    EXPECT_EQ(one(), kClear);
    EXPECT_EQ(h.g().iamultra, 1);
}

TEST_F(Hurt, EachFlashTintsOnlyItsOwnPlayer) {
    build(true);
    // Silver differs from both flash tints, so a single stray write to player two would show.
    const Tint silver{12632256, 1};
    h.self(two).image_blend = silver.colour;
    h.make(T::HURTS);
    std::vector<Tint> of_two;
    for (int f = 0; f < 40; ++f) {
        h.step();
        of_two.push_back(tint(two));
    }
    for (const Tint& t : of_two) EXPECT_EQ(t, silver);

    // Player two's own flash: no health, player one untouched, runner stays.
    const double health = h.world.health();
    h.g().hurtmetwo = 0;
    // The timeline runs on player two itself, with no carrier, so its end must not destroy the
    // instance it runs on.
    h.self(two).set_timeline(Tl::HURTFLASHTWO, 0, true, false);
    std::vector<Tint> seen;
    for (int f = 0; f < 40; ++f) {
        h.step();
        EXPECT_EQ(one(), kClear);
        if (seen.empty() || !(seen.back() == tint(two))) seen.push_back(tint(two));
    }
    EXPECT_EQ(seen, (std::vector<Tint>{silver, kHurt, kClear, kHurt, kClear, kHurt, kClear, kHurt,
                                       kClear}));
    EXPECT_EQ(h.world.health(), health);
    EXPECT_EQ(h.g().hurtmetwo, 1);
    EXPECT_TRUE(h.self(two).alive());
}

TEST_F(Hurt, AFlashRestartedEveryFrameRunsNothingUntilTheRestartsStop) {
    build();
    h.world.set_health(20);
    eng::Self p = h.first_self(T::PLAYERDUMMY);
    h.g().hurtme = 0;
    for (int f = 0; f < 30; ++f) {
        // Going back to position 0 before every step keeps the first moment out of reach, so
        // neither health nor tint changes.
        p.set_timeline(Tl::HURTFLASH, 0, true, false);
        h.step();
        ASSERT_EQ(h.world.health(), 20) << f;
        ASSERT_EQ(one(), kClear) << f;
    }
    // Health recovered: the flash runs on to its end on the fighter itself.
    h.world.set_health(100);
    // The loop's last restart has already had its one step, so the first step here lands on the
    // hurt tint and the leading clear entry is skipped.
    EXPECT_EQ(flashes(), std::vector<Tint>(kFourFlashes.begin() + 1, kFourFlashes.end()));
    EXPECT_EQ(h.world.health(), 90);
    EXPECT_EQ(h.g().hurtme, 1);
    EXPECT_TRUE(p.alive());
}

TEST_F(Hurt, FlashyShowsLayerSevenForFourFrames) {
    build();
    eng::Self p = h.first_self(T::PLAYERDUMMY);
    p.set_timeline(Tl::FLASHY, 0, true, false);
    std::vector<bool> shown;
    for (int f = 0; f < 8; ++f) {
        h.step();
        shown.push_back(h.world.layers()[7].visible);
    }
    // The layer shows from the very first step, unlike the hurt flash, whose first step changes
    // nothing.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false, false, false}));
}

}  // namespace
