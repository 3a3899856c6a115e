// Player one's roster: the fighter code table and what every fighter's
// creation readies.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/game_harness.h"

namespace {

TEST(Roster, FighterCodesNameTheirTypes) {
    struct Case {
        double code;
        eng::TypeId type;
    };
    const Case cases[] = {
        {0, T::MERCILESS},      {1, T::MERCILESSALT},         {2, T::UREK},
        {18, T::DIADEM},        {25, T::SENTRYALT},           {34, T::GARAGNTUAN},
        {35, T::GARGANTUANALT}, {40, T::BLACKSTAR},           {41, T::BLACKSTARALT},
        {42, T::BLACKSTAR},     {43, T::BLACKSTAR},           {44, eng::kNoType},
        {-1, eng::kNoType},     {99, eng::kNoType},           {1.5, eng::kNoType},
        {1e300, eng::kNoType},  {std::nan(""), eng::kNoType},
    };
    for (const Case& c : cases) EXPECT_EQ(game::fighter_for_code(c.code), c.type) << c.code;
}

// Every code of the table makes a child of PLAYERDUMMY whose creation readies
// it for play, whatever state the game was left in.
TEST(Roster, EveryFighterIsAnAnchorChildReadiedByItsCreation) {
    for (int code = 0; code <= 43; ++code) {
        const eng::TypeId type = game::fighter_for_code(code);
        SCOPED_TRACE(testing::Message() << "code " << code);
        ASSERT_NE(type, eng::kNoType);
        test::GameHarness h;
        h.start();
        eng::View& v0 = h.world.views()[0];
        v0.visible = false;
        v0.port_x = 17;
        v0.port_y = 23;
        GameState& g = h.g();
        g.okshoot = g.oksuper = g.hurtme = 0;
        g.superpow = 2;
        g.hanged = g.inwater = g.hide = 1;
        g.enemygothit = 4;
        const eng::Self f = h.self(h.make(type, 500, 500));
        EXPECT_TRUE(f.is(T::PLAYERDUMMY));
        EXPECT_EQ(g.okshoot, 1);
        EXPECT_EQ(g.oksuper, 1);
        EXPECT_EQ(g.superpow, 6);
        EXPECT_EQ(g.hurtme, 1);
        EXPECT_EQ(g.hanged, 0);
        EXPECT_EQ(g.inwater, type == T::ARGUS ? 1 : 0);
        EXPECT_TRUE(v0.visible);
        EXPECT_EQ(f.gravity_direction, 270);
        EXPECT_EQ(g.defaultshake_x, 17);
        EXPECT_EQ(g.defaultshake_y, 23);
        const bool clears_hide = type == T::MERCILESS || type == T::UREK || type == T::ARGUS ||
                                 type == T::ARGUSALT || type == T::SENTRY || type == T::UREKALT ||
                                 type == T::SENTRYALT;
        EXPECT_EQ(g.hide, clears_hide ? 0 : 1);
        EXPECT_EQ(g.enemygothit, type == T::ARGUS || type == T::ARGUSALT ? 0 : 4);
    }
}

// Every fighter collects the continue token with a handler of its own, which
// takes the place of the anchor's; ARGUSALT alone leaves it to the anchor.
TEST(Roster, EveryFighterButArgusAltCollectsTheContinueTokenItself) {
    for (int code = 0; code <= 41; ++code) {
        const eng::TypeId type = game::fighter_for_code(code);
        SCOPED_TRACE(testing::Message() << "code " << code);
        test::GameHarness h;
        // The anchor's handler, marked so that it can be told from a fighter's.
        h.world.types()
            .define(T::PLAYERDUMMY)
            .on_collision(T::CONTINUETOKEN, [](eng::Self& self, eng::Self& token) {
                self.game().unocontinue += 100;
                token.destroy();
            });
        h.start();
        // The fighters still waiting for their own pictures touch by the anchor's.
        h.self(h.make(type, 500, 500)).set_sprite(Spr::playerdummy);
        h.make(T::CONTINUETOKEN, 500, 500);
        h.step();
        EXPECT_EQ(h.count(T::CONTINUETOKEN), 0);
        EXPECT_EQ(h.g().unocontinue, type == T::ARGUSALT ? 100 : 1);
        EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND), type == T::ARGUSALT ? 0 : 1);
    }
}

}  // namespace
