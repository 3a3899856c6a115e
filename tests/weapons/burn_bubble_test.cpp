// The families that change the foe in place (burn and bubble): what each foe
// of the table becomes, the order of the change's events, the burn family's
// own events that members inherit kind by kind, and a bubbled foe that a
// second shot finds changed.
#include <gtest/gtest.h>

#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "support/kills.h"

namespace {

using eng::Self;
using test::At;
using test::kFoeX;
using test::kFoeY;
using test::KillCase;
using test::kShotDx;
using test::kShotDy;

const std::vector<eng::TypeId> kWatched = {
    T::TELEFLAMEPROP, T::BUBBLEUP, T::COINONE, T::EXPLODETOENEMY, T::BLOODSPLATTERENEMY,
};

TEST(BurnFamily, EachFoeBurnsAsItsRowSays) {
    const test::Made flame{T::TELEFLAMEPROP, At::Foe};
    const test::Made coin{T::COINONE, At::Shot};
    const test::Puff orange{eng::EffectKind::Explosion, eng::EffectSize::Medium, game::kOrange};
    // The burning prop's 100 is the kill's whole score.
    const KillCase cases[] = {
        {T::AVIARY, {flame}, 100, false, false},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {flame}, 100, false, false},
        {T::FATGREENHELLSMrun, {flame}, 100, false, false},
        {T::PHANTOMHORSEjump, {flame}, 100, false, false},
        {T::DRAGONLEFT, {coin, flame}, 100, false, false},
        {T::DESERTNINJA, {flame}, 100, false, false},
        {T::VULTURE, {}, 0, true, true},
        {T::MRCRAWLY, {flame}, 100, false, false},
        {T::GHASTLY, {flame}, 100, false, false},
        {T::DARKCREEP, {flame}, 100, false, false},
        {T::DARKMANHORSE, {flame}, 100, false, false},
        {T::EMRIDER, {flame}, 100, false, false},
        {T::HELLKNIGHT, {flame}, 100, false, false},
        {T::PIRATEFACE, {flame}, 100, false, false},
        {T::THIEFMAN, {flame}, 100, false, false},
        {T::GRASSBUMBIG, {}, 0, true, true},
        {T::ICEBEHEMOTHBACK, {}, 0, true, true},
        {T::BREAKABLEBLOCK, {}, 100, true, false, {orange}},  // broken for 100, flown past
        {T::CODELESSFOE, {flame}, 100, false, false},
    };
    test::expect_kills(T::WMKINISESNBURN, cases, kWatched);
}

TEST(BubbleFamily, EachFoeIsCarriedOffForNothing) {
    const test::Made bubble{T::BUBBLEUP, At::Foe};
    const KillCase cases[] = {
        {T::AVIARY, {bubble}, 0, false, false},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {bubble}, 0, false, false},
        {T::FATGREENHELLSMrun, {bubble}, 0, false, false},
        {T::PHANTOMHORSEjump, {bubble}, 0, false, false},
        {T::DRAGONLEFT, {{T::COINONE, At::Shot}, bubble}, 0, false, false},
        {T::DESERTNINJA, {bubble}, 0, false, false},
        {T::VULTURE, {bubble}, 0, false, false},
        {T::MRCRAWLY, {}, 0, true, true},
        {T::GHASTLY, {bubble}, 0, false, false},
        {T::DARKCREEP, {bubble}, 0, false, false},
        {T::DARKMANHORSE, {bubble}, 0, false, false},
        {T::EMRIDER, {bubble}, 0, false, false},
        {T::HELLKNIGHT, {bubble}, 0, false, false},
        {T::PIRATEFACE, {bubble}, 0, false, false},
        {T::THIEFMAN, {bubble}, 0, false, false},
        {T::GRASSBUMBIG, {}, 0, true, true},
        {T::ICEBEHEMOTHBACK, {}, 0, true, true},
        {T::BREAKABLEBLOCK, {bubble}, 0, false, false},  // no blast: it rises too
        {T::CODELESSFOE, {bubble}, 0, false, false},
    };
    test::expect_kills(T::WMBUBBLEUP, cases, kWatched);
}

constexpr eng::TypeId kShot = 9320;
constexpr eng::TypeId kCoinFoe = 9321;

// The coin comes first, then the old type's destruction, then the new
// type's creation, which sets the foe rising.
TEST(ChangeFamilies, TheCoinComesBeforeTheChangeAndTheOldTypesEndBeforeTheNewStart) {
    struct Case {
        eng::TypeId family, into;
        double speed;
        int score;
    };
    const Case cases[] = {
        {T::WMKINISESNBURN, T::TELEFLAMEPROP, 8, 100},
        {T::WMBUBBLEUP, T::BUBBLEUP, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        // A still coin dropper that notes what stands at its end.
        int coins_at_end = -1;
        double score_at_end = -1;
        h.world.types().declare(kCoinFoe, "TESTCOINFOE");
        h.world.types()
            .define(kCoinFoe)
            .parent(h.still(T::DRAGONLEFT))
            .sprite(Spr::codelessfoe)
            .mask(Spr::codelessfoe)
            .on_destroy([&](Self&) {
                coins_at_end = test::coins(h);
                score_at_end = h.world.score();
            });
        h.start();
        Self foe = h.self(h.make(kCoinFoe, kFoeX, kFoeY));
        h.make_sized(kShot, kFoeX + kShotDx, kFoeY + kShotDy, 48, 48);
        h.step();
        EXPECT_EQ(coins_at_end, 1) << "the coin is there before the change";
        EXPECT_EQ(score_at_end, 0) << "the new type's creation comes after";
        EXPECT_EQ(foe.type(), c.into);
        EXPECT_DOUBLE_EQ(foe.direction, 90);
        EXPECT_DOUBLE_EQ(foe.speed, c.speed);
        EXPECT_EQ(h.world.score(), c.score);
    }
}

// Two shots on one foe in one frame: the first changes it, and the second
// finds a bubble, which no family names.
TEST(BubbleFamily, ASecondShotInTheSameFrameGetsNothing) {
    test::GameHarness h;
    test::join(h, kShot, T::WMBUBBLEUP);
    h.start();
    test::foe_at(h, T::DRAGONLEFT);
    const eng::InstanceId first = h.make_sized(kShot, kFoeX + kShotDx, kFoeY + kShotDy, 48, 48)->id;
    const eng::InstanceId second =
        h.make_sized(kShot, kFoeX + kShotDx, kFoeY + kShotDy, 48, 48)->id;
    h.step();
    EXPECT_FALSE(test::alive(h, first));
    EXPECT_TRUE(test::alive(h, second));
    EXPECT_EQ(h.count(T::BUBBLEUP), 1);
    EXPECT_EQ(test::coins(h), 1);
    EXPECT_EQ(h.world.score(), 0);
}

// A foe keeps its gravity through the change: a bubble made from a falling
// rider rises, slows and falls back.
TEST(BubbleFamily, ABubbleFromAFallingRiderKeepsItsGravity) {
    test::GameHarness h;
    test::join(h, kShot, T::WMBUBBLEUP);
    eng::View& view = h.room().views[0].view;
    view.w = 2000;
    view.h = 1000;
    h.start();
    Self rider = h.self(h.make(T::EMRIDER, 1000, 600));
    h.step(3);
    ASSERT_GT(rider.gravity, 0) << "falling";
    const double gravity = rider.gravity;
    h.make_sized(kShot, rider.x, rider.y - 40, 64, 200);
    h.step();
    ASSERT_EQ(rider.type(), T::BUBBLEUP);
    EXPECT_DOUBLE_EQ(rider.gravity, gravity);
    EXPECT_LT(rider.vspeed, 0) << "rising";
    h.step(120);
    EXPECT_GT(rider.vspeed, 0) << "falling back";
}

// The burn family's creation and ends, inherited kind by kind: a member's
// own event of a kind replaces the family's of that kind only.
TEST(BurnFamily, MembersInheritTheEmbersAndTheEndsKindByKind) {
    constexpr eng::TypeId kOwnCreation = 9322, kOwnViewZero = 9323;
    struct Case {
        const char* what;
        eng::TypeId shot;
        double x;
        bool view_one_shown;
        int embers;
        bool left;
    };
    const Case cases[] = {
        {"a plain member ends leaving view 0", kShot, 800, false, 1, false},
        {"its own creation: no embers", kOwnCreation, 300, false, 0, true},
        {"the burning levitation keeps its own creation", T::WEAPONtelekinisesburn, 300, false, 0,
         true},
        {"its own view-0 end keeps it outside view 0", kOwnViewZero, 800, false, 1, true},
        {"... and the family's view-1 end still ends it", kOwnViewZero, 1600, true, 1, false},
        {"... and so does the room's edge", kOwnViewZero, 1995, false, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        test::join(h, kShot, T::WMKINISESNBURN);
        eng::Types& types = h.world.types();
        types.declare(kOwnCreation, "TESTOWNCREATION");
        types.define(kOwnCreation).parent(kShot).sprite(Spr::phoenixballR).on_create([](Self&) {});
        types.declare(kOwnViewZero, "TESTOWNVIEWZERO");
        types.define(kOwnViewZero)
            .parent(kShot)
            .sprite(Spr::phoenixballR)
            .on_leave_view(0, [](Self&) {});
        eng::RoomDef& room = h.room();
        room.views[1].view.visible = c.view_one_shown;
        room.views[1].view.w = 1500;
        room.views[1].view.h = 1000;
        h.start();
        const eng::InstanceId shot = h.make(c.shot, c.x, 300)->id;
        h.step(2);
        EXPECT_EQ(h.starts_of(Snd::EMBERS), c.embers);
        EXPECT_EQ(test::alive(h, shot), c.left);
    }
}

}  // namespace
