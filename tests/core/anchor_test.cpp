// Player one's anchor: the three phases of stage entry, the turn into the
// fighter that `pone` names, room end, and the contacts every fighter shares.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

// A fighter of our own: a child of the anchor with handlers for the timers
// the fighters use (0 to 3 and 11), which must leave the anchor's own
// countdowns working.
constexpr eng::TypeId kTestFighter = 9000;

// Shared set-up for player one's tests. The order is build_room(), then the globals and room code
// a test needs, then start(), because stage entry reads them. fighter() does all of this and swaps
// in the test fighter; touch() needs a started stage with player one in it.
class Anchor : public ::testing::Test {
   protected:
    Anchor() {
        h.world.types().declare(kTestFighter, "TESTFIGHTER");
        // As a child of PLAYERDUMMY the test fighter inherits the anchor's contacts, and a lookup
        // of PLAYERDUMMY still finds it.
        eng::TypeBuilder b =
            h.world.types().define(kTestFighter).parent(T::PLAYERDUMMY).sprite(Spr::playerdummy);
        for (int t : {0, 1, 2, 3, 11}) b.on_timer(t, [](Self&) {});
    }
    // A stage with player one at (500, 400); `pone` names no fighter unless
    // the test sets one.
    eng::RoomDef& build_room() {
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 500, 400);
        return r;
    }
    void start() {
        h.flow_rooms();
        // Code 0 names a real fighter, so a pone left at 0 becomes 99, which names none. A test of
        // code 0 therefore has to build its own harness, as the table of codes below does.
        if (h.g().pone == 0) h.g().pone = 99;
        h.start();
    }
    // Player one as the test fighter, touching nothing yet.
    Self fighter() {
        build_room();
        start();
        Self p = h.first_self(T::PLAYERDUMMY);
        // The change is made in place, so p goes on naming the same instance.
        p.change(kTestFighter, false);
        return p;
    }
    // Puts a pickup onto player one and runs the frame of contact.
    Self touch(eng::TypeId type, int frames = 1) {
        Self p = h.first_self(T::PLAYERDUMMY);
        // The item lies 20 above player one's origin, so the first step already brings the
        // contact. With more frames, a test can see that a pickup is not counted again.
        Self item = h.self(h.make(type, p.x, p.y - 20));
        h.step(frames);
        return item;
    }
    test::GameHarness h;
};

TEST_F(Anchor, StageEntryRunsInThreePhases) {
    // Each global starts at a value that entry has to change, so a reset that fails to happen
    // shows up.
    h.g().enemygothit = 4;
    h.g().hurtbigenemy = 2;
    h.g().fallndie = 1;
    h.g().hide = 1;
    h.g().twoplayer = 1;
    h.g().hurtme = 0;
    eng::RoomDef& r = build_room();
    // A tint on the placed anchor, so that the untinted fighter at the end proves a reset and not
    // just a default.
    r.placed.front().fields.push_back({"image_blend", 255});
    std::vector<std::string> seen;
    // The room code runs during entry, so it has to be registered before start(). It records that
    // it ran, and the size of `seen` then shows that it ran once.
    h.world.rooms().on_create("STAGE", [&](eng::Scope& s) {
        // Phase 2: player two came in at player one's place; player one is
        // still the anchor. The room moves both to its checkpoint.
        seen.push_back("room code, " + std::to_string(s.number(T::PLAYERDUMMYTWO)) + " two");
        EXPECT_EQ(s.first(T::PLAYERDUMMYTWO)->x, 500);
        EXPECT_EQ(s.first(T::PLAYERDUMMY)->type(), T::PLAYERDUMMY);
        EXPECT_EQ(s.game().enemygothit, 0);
        EXPECT_EQ(s.game().hurtbigenemy, 0);
        EXPECT_EQ(s.game().fallndie, 0);
        EXPECT_EQ(s.game().hide, 0);
        // Hide was just found cleared; setting it again here shows that phase 3 clears it a second
        // time, after the room code.
        s.game().hide = 1;
        s.with_all(T::PLAYERDUMMY, [](Self& p) { p.x = 900; });
        s.with_all(T::PLAYERDUMMYTWO, [](Self& p) { p.x = 900; });
    });
    // Not 0, so start() leaves it alone and entry ends with a real fighter.
    h.g().pone = 1;
    start();
    // Phase 3: cleared again, hurtable, untinted, followed, and the fighter.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(h.g().hide, 0);
    EXPECT_EQ(h.g().hurtme, 1);
    Self p = h.first_self(T::PLAYERDUMMY);
    EXPECT_EQ(p.type(), game::fighter_for_code(1));
    // The fighter stands where the room code moved the anchor, not at the 500 where it was placed.
    EXPECT_EQ(p.x, 900);
    EXPECT_EQ(p.image_blend, 16777215);
    EXPECT_EQ(p.image_alpha, 1);
    EXPECT_EQ(h.world.views()[0].follow, p.id());
    EXPECT_EQ(h.first_self(T::PLAYERDUMMYTWO).x, 900);
}

TEST(AnchorFighter, EveryFighterCodeMakesItsTypeAndOtherCodesLeaveTheAnchor) {
    struct Code {
        double pone;
        eng::TypeId want;
    };
    // Codes 0 to 41 go in pairs with the ALT type on the odd code, and 42 and 43 give BLACKSTAR
    // again. Values below, above or between the codes leave the anchor as it is.
    const std::vector<Code> codes = {
        {0, T::MERCILESS},       {1, T::MERCILESSALT},  {2, T::UREK},
        {3, T::UREKALT},         {4, T::ARGUS},         {5, T::ARGUSALT},
        {6, T::CHARLIE},         {7, T::CHARLIEALT},    {8, T::JOSHUA},
        {9, T::JOSHUAALT},       {10, T::DYNAMO},       {11, T::DYNAMOALT},
        {12, T::MEGALUS},        {13, T::MEGALUSALT},   {14, T::GATEKEEPER},
        {15, T::GATEKEEPERALT},  {16, T::DRAGONSLAYER}, {17, T::DRAGONSLAYERALT},
        {18, T::DIADEM},         {19, T::DIADEMALT},    {20, T::HHUNTER},
        {21, T::HHUNTERALT},     {22, T::WATERANGEL},   {23, T::WATERANGELALT},
        {24, T::SENTRY},         {25, T::SENTRYALT},    {26, T::EMERALDKING},
        {27, T::EMERALDKINGALT}, {28, T::SENORELOTE},   {29, T::SENORELOTEALT},
        {30, T::DONVINCHI},      {31, T::DONVINCHIALT}, {32, T::CRONIN},
        {33, T::CRONINALT},      {34, T::GARAGNTUAN},   {35, T::GARGANTUANALT},
        {36, T::GHOSTMAN},       {37, T::GHOSTMANALT},  {38, T::BLOODGORE},
        {39, T::BLOODGOREALT},   {40, T::BLACKSTAR},    {41, T::BLACKSTARALT},
        {42, T::BLACKSTAR},      {43, T::BLACKSTAR},    {-1, T::PLAYERDUMMY},
        {44, T::PLAYERDUMMY},    {99, T::PLAYERDUMMY},  {2.5, T::PLAYERDUMMY},
    };
    for (const Code& c : codes) {
        // The turn happens at stage entry, so each code needs a stage of its own.
        test::GameHarness g;
        eng::RoomDef& r = g.stage();
        g.place(r, T::PLAYERDUMMY, 500, 400);
        g.flow_rooms();
        g.g().pone = c.pone;
        g.start();
        Self p = g.first_self(T::PLAYERDUMMY);
        EXPECT_EQ(p.type(), c.want) << "code " << c.pone;
        EXPECT_EQ(g.world.views()[0].follow, p.id()) << "code " << c.pone;
        if (c.want == T::PLAYERDUMMY) {
            g.step(10);  // the anchor answers no controls and does not move
            EXPECT_EQ(p.x, 500);
            EXPECT_EQ(p.y, 400);
        }
    }
}

TEST_F(Anchor, RoomEndEndsUltraModeEvenForADeactivatedFighter) {
    fighter();
    touch(T::ULTRASTARBOUNCER);
    EXPECT_EQ(h.g().iamultra, 1);
    // An inactive instance could miss the room's end; ultra mode has to be cleared all the same,
    // or it would carry over into the restarted stage.
    h.world.deactivate(h.first(T::PLAYERDUMMY));  // as the death sequence leaves it
    h.world.request_restart();
    h.step();
    EXPECT_EQ(h.g().iamultra, 0);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).image_blend, 16777215);
}

TEST_F(Anchor, CoinBundlesTurnEverySixHundredCoinsIntoOneContinue) {
    struct Case {
        double coins;
        eng::TypeId bundle;
        double coins_after, continues_after;
    };
    // The bundle is added first, and a sum of 600 or more then pays 600 for one continue: 590 +
    // 200 = 790 leaves 190, and 400 + 200 = 600 leaves 0. The sum 399 + 200 = 599 falls one short.
    // From 1190 the sum is 1200, and 600 coins stay although they would buy another continue.
    const std::vector<Case> cases = {
        {590, T::COINTWOHUNDRED, 190, 1}, {599, T::COINTEN, 9, 1},
        {400, T::COINTWOHUNDRED, 0, 1},   {399, T::COINTWOHUNDRED, 599, 0},
        {550, T::COINHUNDRED, 50, 1},     {0, T::COINFIFTY, 50, 0},
        {1190, T::COINTEN, 600, 1},  // at most one continue a pickup
    };
    fighter();
    for (const Case& c : cases) {
        // One fighter serves all the cases, so both globals are set afresh; the sound count only
        // grows, so it is compared with its value before the pickup.
        h.g().coins = c.coins;
        h.g().unocontinue = 0;
        const int sounds = h.starts_of(Snd::DISAPPEARSOUND);
        touch(c.bundle, 3);
        EXPECT_EQ(h.g().coins, c.coins_after) << c.coins;
        EXPECT_EQ(h.g().unocontinue, c.continues_after) << c.coins;
        EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND) - sounds, c.continues_after) << c.coins;
        EXPECT_EQ(h.count(c.bundle), 0);
    }
    // Each pickup plays this sound once, whether or not it brings a continue.
    EXPECT_EQ(h.starts_of(Snd::CPUSELECTHIGH), static_cast<int>(cases.size()));
}

TEST_F(Anchor, ScorePickupsAndTheContinueTokenCountOnce) {
    fighter();
    h.world.set_score(5);
    // Five frames, though the score rises by one pickup's worth: the contact must not pay again in
    // later frames.
    touch(T::BONUSTHOUSAND, 5);
    EXPECT_EQ(h.world.score(), 1005);
    touch(T::BONUSHUNDRED, 5);
    EXPECT_EQ(h.world.score(), 1105);
    EXPECT_EQ(h.starts_of(Snd::CPUSELECTDOWN), 2);
    touch(T::CONTINUETOKEN, 5);
    EXPECT_EQ(h.g().unocontinue, 1);
    EXPECT_EQ(h.count(T::CONTINUETOKEN), 0);
}

TEST_F(Anchor, TheCheckpointFlagRefillsHealthAndTurnsIntoTheReachedFlag) {
    fighter();
    h.world.set_health(5);
    const Self p = h.first_self(T::PLAYERDUMMY);
    // Ten to the side of player one, so the checks below can tell the flag's own place from the
    // player's.
    h.make(T::FLAGRED, p.x + 10, p.y);
    h.step();
    EXPECT_EQ(h.world.health(), 100);
    EXPECT_EQ(h.g().checkpoint, 1);
    EXPECT_EQ(h.count(T::FLAGRED), 0);
    ASSERT_EQ(h.count(T::FLAGBLAC), 1);
    const Self reached = h.first_self(T::FLAGBLAC);
    EXPECT_EQ(reached.x, p.x + 10);
    EXPECT_EQ(reached.y, p.y);
    EXPECT_EQ(reached.image_blend, 8388672);
    EXPECT_EQ(reached.image_alpha, 0.5);
    EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND), 1);
    h.world.set_health(50);
    h.step(3);  // the reached flag does nothing
    EXPECT_EQ(h.world.health(), 50);
}

TEST_F(Anchor, TheHidingSpotHidesOnlyAtItsExactX) {
    Self p = fighter();
    // One pixel off: the two touch, but the x values differ, so hide stays 0.
    const Self spot = h.self(h.make(T::HIDINGSPOT, p.x + 1, p.y));
    h.step();
    EXPECT_EQ(h.g().hide, 0);
    p.x = spot.x;
    h.step();
    EXPECT_EQ(h.g().hide, 1);
    p.x = spot.x + 200;  // off the spot: hide keeps its last value
    h.step(2);
    EXPECT_EQ(h.g().hide, 1);
    // Touching again but off the exact x. Hide is 1 at this point, so this step shows that such a
    // contact writes 0 and does not merely leave hide alone.
    p.x = spot.x - 3;
    h.step();
    EXPECT_EQ(h.g().hide, 0);
}

TEST_F(Anchor, QuicksandPullsDownGently) {
    Self p = fighter();
    // Upward at strength 1, so both the strength and the direction have to be replaced for the
    // checks to pass.
    p.set_gravity(1, 90);
    touch(T::QUICKSAND);
    EXPECT_EQ(h.g().insand, 1);
    EXPECT_EQ(p.gravity, 0.2);
    EXPECT_EQ(p.gravity_direction, 270);
}

TEST_F(Anchor, TheUltraStarTurnsOnUltraModeWithItsTintAndFirework) {
    Self p = fighter();
    touch(T::ULTRASTARBOUNCER);
    EXPECT_EQ(h.g().iamultra, 1);
    EXPECT_EQ(p.image_blend, 8454143);
    EXPECT_EQ(p.image_alpha, 0.6);
    EXPECT_EQ(h.count(T::ULTRASTARBOUNCER), 0);
    EXPECT_EQ(h.starts_of(Snd::PHOEX), 1);
    bool firework = false;
    // Other effects may be present, so the list is searched for one large firework drawn above, in
    // the same colour as the fighter's new tint.
    for (const eng::Effect& e : h.world.effects())
        firework = firework || (e.kind == eng::EffectKind::Firework &&
                                e.size == eng::EffectSize::Large && e.colour == 8454143 && e.above);
    EXPECT_TRUE(firework);
}

TEST(AnchorRelics, SetTheirFlagsAndFlashTheirLayers) {
    struct Case {
        eng::TypeId relic;
        double GameState::*flag;
        double value;
        int layer;
        bool hides;
    };
    // Each row gives the flag with the value it gets, and the layer to watch. STAFFOUREK sets 4
    // where the others set 1, and GETREDSKULL hides no layer, so its layer 0 stays visible
    // throughout.
    const std::vector<Case> cases = {
        {T::GETJAI, &GameState::igotjai, 1, 4, true},
        {T::GETAGHASTLY, &GameState::igotghastly, 1, 3, true},
        {T::GETEMERALDKING, &GameState::igotkemerald, 1, 3, true},
        {T::GETTHAMAN, &GameState::igotthaman, 1, 3, true},
        {T::STAFFOUREK, &GameState::igotdstaff, 4, 7, true},
        {T::SENTRYSABRE, &GameState::igotdlightsabre, 1, 7, true},
        {T::CMOON, &GameState::igotdmoon, 1, 7, true},
        {T::GETREDSKULL, &GameState::igotredskull, 1, 0, false},
    };
    for (const Case& c : cases) {
        test::GameHarness fresh;
        eng::RoomDef& r = fresh.stage();
        fresh.place(r, T::PLAYERDUMMY, 500, 400);
        fresh.flow_rooms();
        fresh.g().pone = 99;
        fresh.start();
        // With pone at 99 player one is still the bare anchor, so these contacts are tested
        // without any fighter.
        fresh.make(c.relic, 500, 380);
        fresh.step();
        EXPECT_EQ(fresh.g().*c.flag, c.value);
        EXPECT_EQ(fresh.count(c.relic), 0);
        EXPECT_TRUE(fresh.world.layers()[static_cast<size_t>(c.layer)].visible);
        // The layer shows in the frame of contact and for three more, and is hidden in the fourth
        // after it.
        fresh.step(3);
        EXPECT_TRUE(fresh.world.layers()[static_cast<size_t>(c.layer)].visible);
        fresh.step();
        EXPECT_EQ(fresh.world.layers()[static_cast<size_t>(c.layer)].visible, !c.hides)
            << "layer " << c.layer;
        EXPECT_EQ(fresh.starts_of(Snd::PHOEX), 1);
    }
}

TEST_F(Anchor, RelicCountdownsRunForAFighterWithTimersOfItsOwn) {
    fighter();
    touch(T::GETTHAMAN);
    EXPECT_TRUE(h.world.layers()[3].visible);
    // The same four frames as for the bare anchor: the fighter's empty timer handlers must not
    // swallow the countdown that hides the layer.
    h.step(4);
    EXPECT_FALSE(h.world.layers()[3].visible);
}

TEST_F(Anchor, TheSabreEndsTheStageTwoHundredFortyFramesLater) {
    Self p = fighter();
    touch(T::SENTRYSABRE);
    p.x = p.x + 300;  // walking on changes nothing
    // Counted from the frame of contact, 238 and then 239 frames later the stage is still running;
    // the 240th step changes the room.
    h.step(238);
    EXPECT_EQ(h.world.room_name(), "STAGE");
    h.step();
    EXPECT_EQ(h.world.room_name(), "STAGE");
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
}

TEST_F(Anchor, TheMatchRunsFlashyOnTheFighter) {
    Self p = fighter();
    touch(T::GETDMATCH);
    EXPECT_EQ(h.g().igotdmatch, 1);
    EXPECT_EQ(p.timeline(), Tl::FLASHY);
    EXPECT_EQ(h.count(T::GETDMATCH), 0);
    // The flash comes from the timeline, so the layer is checked one frame after the contact and
    // is hidden four frames later.
    h.step();
    EXPECT_TRUE(h.world.layers()[7].visible);
    h.step(4);
    EXPECT_FALSE(h.world.layers()[7].visible);
}

}  // namespace
