// Player two's later fighters: the codes that make them, their creation,
// the raft, their shots; the walk's step-up on both sides, the landing
// markers, Senor Elote's popcorn, the Emerald King's hand star and the
// fighters that hang on in the sprite they grabbed with.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/player_two/body.h"
#include "engine/input.h"
#include "support/two_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
namespace stick = eng::stick;

// A fresh stage for each case of a table.
struct Two : test::TwoStage {
    using TwoStage::button2;
    using TwoStage::h;
    using TwoStage::kX;
    using TwoStage::kY;
    using TwoStage::start;
    using TwoStage::stick2;
    // The cases build this fixture by hand as `Two s;`, which needs the pure virtual overridden.
    // googletest calls neither SetUp nor this body on such an object, so only the constructors
    // prepare the stage.
    void TestBody() override {}
    // Player two as the fighter of `ptwo`, made with view 0 hidden.
    Self start_unseen(double ptwo) {
        // Code 40 names no fighter, so this sets up the stage around a plain anchor and then
        // removes it. Hiding view 0 before the second player two is made turns the view into a
        // probe: it is visible again afterwards only if the fighter's own creation ran.
        start(40).destroy();
        h.world.views()[0].visible = false;
        // The code must be set before the make, because the anchor turns into its fighter while it
        // is being made; callers check the type without running a frame.
        h.g().ptwo = ptwo;
        return h.self(h.make(T::PLAYERDUMMYTWO, kX, kY));
    }
    // The stars of a colour shown in the last frame.
    std::vector<eng::Effect> stars(int colour) const {
        // The matches are copied out, so a result stays usable after later frames change the
        // world's list.
        std::vector<eng::Effect> out;
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == eng::EffectKind::Star && e.colour == colour) out.push_back(e);
        return out;
    }
};
constexpr double kX = Two::kX, kY = Two::kY;

TEST(TwoRoster, EachCodeMakesItsFighterWithItsCreationRaftAndShot) {
    struct Member {
        double ptwo;
        TypeId type;
        bool own_creation, drives_raft;
        TypeId right, left;
        // `dy` is the shot's start relative to the fighter's y, negative meaning higher. `speed`
        // carries no sign; the facing supplies it.
        double dy, speed;
    };
    const Member members[] = {
        {9, T::DRAGONSLAYERTWO, false, true, T::WEAPONfireR, T::WEAPONfireL, -25, 14},
        {25, T::DRAGONSLAYERALTTWO, false, true, T::WEAPONfireR, T::WEAPONfireL, -25, 14},
        {10, T::DIADEMTWO, false, true, T::WEAPONharpoonR, T::WEAPONharpoonL, -25, 14},
        {26, T::DIADEMALTTWO, false, true, T::WEAPONharpoonR, T::WEAPONharpoonL, -25, 14},
        {11, T::KARTHUNETWO, false, true, T::KZFIREPTWOR, T::KZFIREPTWOL, -25, 14},
        {27, T::KARTHUNEALTTWO, false, true, T::KZFIREPTWOR, T::KZFIREPTWOL, -25, 14},
        {12, T::HHUNTERTWO, false, true, T::WEAPONknifeR, T::WEAPONknifeL, -14, 30},
        {28, T::HHUNTERALTTWO, false, true, T::WEAPONknifeR, T::WEAPONknifeL, -14, 30},
        {13, T::WATERANGELTWO, false, true, T::WEAPONwatersphereR, T::WEAPONwatersphereL, -25, 12},
        {29, T::WATERANGELALTTWO, false, true, T::WEAPONwatersphereR, T::WEAPONwatersphereL, -25,
         12},
        {14, T::SENTRYTWO, false, true, T::WEAPONlazerR, T::WEAPONlazerL, -35, 20},
        {30, T::SENTRYALTTWO, false, true, T::WEAPONlazerR, T::WEAPONlazerL, -35, 20},
        {31, T::EMERALDKINGTWO, true, false, T::WEAPONreaperR, T::WEAPONreaperL, -25, 30},
        {32, T::EMERALDKINGALTTWO, true, false, T::WEAPONreaperR, T::WEAPONreaperL, -25, 30},
        {33, T::SENORELOTETWO, true, false, T::WEAPONpopcorn, T::WEAPONpopcorn, -60, 6},
        {34, T::SENORELOTEALTTWO, true, false, T::WEAPONpopcorn, T::WEAPONpopcorn, -60, 6},
        {35, T::DONVINCHITWO, true, false, T::WEAPONpizzathrow, T::WEAPONpizzathrow, -35, 30},
        {36, T::DONVINCHIALTTWO, true, false, T::WEAPONpizzathrow, T::WEAPONpizzathrow, -35, 30},
    };
    for (const Member& m : members) {
        for (const int side : {1, -1}) {
            // A new world for each fighter and side keeps shots, running waits and the raft of one
            // case out of the counts of the next.
            Two s;
            test::GameHarness& h = s.h;
            SCOPED_TRACE(testing::Message() << m.ptwo << " facing " << side);
            Self p = s.start_unseen(m.ptwo);
            EXPECT_EQ(p.type(), m.type);
            EXPECT_EQ(h.world.views()[0].visible, m.own_creation);
            EXPECT_EQ(p.image_blend, game::kPlayerTwoTint);
            EXPECT_NE(p.sprite(), Spr::playerdummy);  // a picture of its own
            EXPECT_EQ(p.sprite_width(), 32);
            const TypeId shot = side > 0 ? m.right : m.left;

            // The raft under its feet: set off by the first six fighters only.
            Self raft = h.self(h.make(T::RIVERMOVINGFLOOR, kX, kY - 2));
            // The facing is set by hand because the stick stays centred here, so no walk could
            // turn the fighter.
            h.g().directwo = side;
            s.button2(game::kTwoShot);
            h.step();
            s.button2(game::kTwoShot, false);
            // One frame with button 2 held covers both the shot and the raft, which runs at 6
            // whichever way the fighter faces, or stays at 0.
            EXPECT_EQ(raft.speed, m.drives_raft ? 6 : 0);

            ASSERT_GE(h.count(shot), 1);
            const Self made = h.first_self(shot);
            // The start is read from the previous position, because the shot may have moved on
            // within the frame that made it. For HHUNTERTWO that start is kX, kY - 14, while its
            // speed is already 30 or -30.
            EXPECT_EQ(made.xprevious, kX);
            EXPECT_EQ(made.yprevious, kY + m.dy);
            if (shot == T::WEAPONpopcorn) {
                EXPECT_EQ(h.count(shot), 7);  // the spread, below
            } else {
                EXPECT_EQ(h.count(shot), 1);
                // The facing gives the sign: SENTRYTWO's shot leaves at 20 to the right and at -20
                // to the left. Popcorn is kept out of this check because its bits spread in
                // different directions.
                EXPECT_NEAR(made.hspeed, side * m.speed, 1e-9);
            }
        }
    }
}

TEST(TwoRoster, TheWalkStepsUpLowEdgesOnBothSidesAndTheFirstRosterOnlyToTheLeft) {
    struct Case {
        double ptwo;  // 9 DRAGONSLAYERTWO, 30 SENTRYALTTWO, 2 CHARLIETWO
        double edge;
        int side;
        double dx, dy;
    };
    // An edge of 6 is climbed in one frame, 11.8 sideways and 6 up, while one of 9 stops the
    // fighter where it stands, so the limit lies between the two. The rows for code 2 show the
    // one-sided rule: the same edge of 6 blocks it on the right and is climbed on the left.
    const Case cases[] = {
        {9, 6, 1, 11.8, -6}, {9, 6, -1, -11.8, -6}, {30, 6, 1, 11.8, -6},  {9, 9, 1, 0, 0},
        {9, 9, -1, 0, 0},    {2, 6, 1, 0, 0},       {2, 6, -1, -11.8, -6},
    };
    for (const Case& c : cases) {
        Two s;
        test::GameHarness& h = s.h;
        SCOPED_TRACE(testing::Message() << c.ptwo << " edge " << c.edge << " side " << c.side);
        Self p = s.start(c.ptwo);
        // The block is 100 wide, so kX + 20 and kX - 120 both leave its near face 20 away from the
        // fighter's x, which makes the two sides comparable.
        const double edge_x = c.side > 0 ? kX + 20 : kX - 120;
        // Top and height both follow from the edge, so the block's bottom stays at kY and it rises
        // from the level of the feet.
        h.make_sized(T::MAINFLOORSOLID, edge_x, kY - c.edge, 100, c.edge);
        s.stick2(c.side > 0 ? stick::Right : stick::Left);
        h.step();
        s.stick2(stick::Neutral);
        EXPECT_NEAR(p.x, kX + c.dx, 1e-6);
        EXPECT_NEAR(p.y, kY + c.dy, 1e-6);
        EXPECT_EQ(h.g().directwo, c.side);  // the poses turn it all the same
    }
}

TEST(TwoRoster, MovingFloorsAndOneWayPlatformsMarkItStandingEvenRisingTheLedgeFloorDoesNot) {
    struct Case {
        double ptwo;
        TypeId marker;
        bool stands;
    };
    // Code 13 ignores the ledge floor that code 2 accepts; that difference is what the third and
    // fifth rows pin down.
    const Case cases[] = {
        {13, T::MOVINGFLOOR, true},    {13, T::ONEWAYPLATFORM, true}, {13, T::ONEWAYFLOOR, false},
        {34, T::ONEWAYPLATFORM, true}, {2, T::ONEWAYFLOOR, true},
    };
    for (const Case& c : cases) {
        Two s;
        test::GameHarness& h = s.h;
        SCOPED_TRACE(testing::Message() << c.ptwo << " on " << c.marker);
        Self p = s.start(c.ptwo, false);
        p.vspeed = -5;  // rising through it
        // The flags start as in a jump, so a marker that counts has to change both of them, and
        // one that does not count leaves 0 and 1 as they are.
        h.g().jumpoktwo = 0;
        h.g().jumptwo = 1;
        h.make(c.marker, kX - 16, kY - 20);
        h.step();
        EXPECT_EQ(h.g().jumpoktwo, c.stands ? 1 : 0);
        EXPECT_EQ(h.g().jumptwo, c.stands ? 0 : 1);
        // Contact sets the flags without ending the rise: the upward speed of 5 may shrink within
        // the frame but must not be stopped or reversed.
        EXPECT_LT(p.vspeed, 0);
    }
}

TEST(TwoRoster, SenorEloteShoutsAndThrowsSevenPopcornBitsEitherFacing) {
    for (const double ptwo : {33.0, 34.0})
        for (const double facing : {1.0, -1.0, 0.0}) {
            Two s;
            test::GameHarness& h = s.h;
            SCOPED_TRACE(testing::Message() << ptwo << " facing " << facing);
            s.start(ptwo);
            // The directions are drawn at random, so a fixed seed makes a failing throw
            // repeatable.
            h.world.rng().reseed(5);
            std::vector<int> shouts_seen;
            // This hook notes how many shouts have started at the moment each bit is created. It
            // is the only way here to see the order, since after the frame the shout and all the
            // bits are there together.
            h.world.types().define(T::WEAPONpopcorn).on_create([&shouts_seen](Self& bit) {
                int n = 0;
                for (const auto& st : bit.world().sounds().started()) n += st.sound == Snd::YEEHAW;
                shouts_seen.push_back(n);
            });
            const int shouts = h.starts_of(Snd::YEEHAW);
            h.g().directwo = facing;
            s.button2(game::kTwoShot);
            h.step();
            s.button2(game::kTwoShot, false);
            // The wait of 20 frames starts even without a facing, although nothing is thrown then,
            // so these two checks come before the branch.
            EXPECT_EQ(h.g().okshoottwo, 0);
            EXPECT_EQ(h.first_self(T::PLAYERDUMMYTWO).timer(1), 20);
            if (facing == 0) {
                EXPECT_EQ(h.count(T::WEAPONpopcorn), 0);
                EXPECT_EQ(h.starts_of(Snd::YEEHAW), shouts);
                continue;
            }
            EXPECT_EQ(h.starts_of(Snd::YEEHAW), shouts + 1);
            // Seven equal entries of one more than the earlier count mean that the shout had
            // started before the first bit was made, and that no bit added another.
            EXPECT_EQ(shouts_seen, std::vector<int>(7, shouts + 1));
            ASSERT_EQ(h.count(T::WEAPONpopcorn), 7);
            for (eng::Instance* i : h.world.instances_of(T::WEAPONpopcorn)) {
                const Self bit = h.self(i);
                EXPECT_EQ(bit.xprevious, kX);
                EXPECT_EQ(bit.yprevious, kY - 60);
                // Gravity bends only the vertical: the sideways speed tells
                // the direction it was given.
                const double dir = std::acos(bit.hspeed / 6) * 180 / std::numbers::pi;
                // Every direction must be a whole number of degrees. A bit with a sideways speed
                // of 3 gives 3 / 6 = 0.5, hence 60 degrees; a speed beyond 6 would give NaN and
                // fail as well.
                EXPECT_NEAR(dir, std::round(dir), 1e-6);
                EXPECT_GE(dir, -1e-6);
                EXPECT_LE(dir, 180 + 1e-6);
            }
        }
}

TEST(TwoRoster, TheEmeraldKingsHandStarFollowsTheFacingFromWhereTheFrameBegan) {
    struct Case {
        double ptwo, facing;
        int stick_code;
        bool hanging;
        double dx;  // from the position before the frame; NAN: no star
    };
    const double none = NAN;
    // The first four rows cover the facing, moving or at rest. The fifth shows that the star stays
    // while hanging, and the last that the other costume, code 32, has none.
    const Case cases[] = {
        {31, 1, stick::Right, false, 15},     {31, -1, stick::Left, false, -16},
        {31, -1, stick::Neutral, false, -16}, {31, 0, stick::Neutral, false, none},
        {31, 1, stick::Up, true, 15},         {32, 1, stick::Right, false, none},
    };
    for (const Case& c : cases) {
        Two s;
        test::GameHarness& h = s.h;
        SCOPED_TRACE(testing::Message() << c.ptwo << " facing " << c.facing);
        Self p = s.start(c.ptwo);
        h.step();
        if (c.hanging) h.make_sized(T::CLIMBABLE, kX - 20, kY - 200, 40, 200);
        h.g().directwo = c.facing;
        s.stick2(c.stick_code);
        // The position is kept before the step, because the star is expected where the frame began
        // and not where the fighter ends up.
        const double x = p.x, y = p.y;
        // Emptying the list leaves only what the next frame draws; a star from the settling frame
        // would otherwise spoil the count of one.
        h.world.effects().clear();
        h.step();
        s.stick2(stick::Neutral);
        EXPECT_EQ(h.g().hangedtwo, c.hanging ? 1 : 0);
        if (c.stick_code != stick::Neutral) {
            // Without a real move the old and new positions would be equal, and the checks below
            // could not tell which of them the star follows.
            EXPECT_FALSE(p.x == x && p.y == y);  // it moved
        }
        const std::vector<eng::Effect> glows = s.stars(game::kSpringGreen);
        // NAN compares unequal even to itself, so the rows without a star have to be picked out
        // with isnan.
        if (std::isnan(c.dx)) {
            EXPECT_TRUE(glows.empty());
        } else {
            ASSERT_EQ(glows.size(), 1u);
            EXPECT_EQ(glows[0].size, eng::EffectSize::Small);
            EXPECT_TRUE(glows[0].above);
            EXPECT_EQ(glows[0].x, x + c.dx);
            EXPECT_EQ(glows[0].y, y - 48);
        }
    }
}

TEST(TwoRoster, TheFightersWithoutAClimbSpriteHangOnInTheOneTheyGrabbedWith) {
    for (const double ptwo : {10.0, 26.0, 11.0, 27.0}) {
        Two s;
        test::GameHarness& h = s.h;
        SCOPED_TRACE(ptwo);
        Self p = s.start(ptwo);
        h.g().directwo = 1;
        h.step();
        // The sprite is read after a settling frame and before the grab, so it is the one the
        // fighter is really wearing when it takes hold.
        const eng::SpriteId before = p.sprite();
        ASSERT_NE(before, eng::kNoSprite);
        // A vine held still, so that it cannot swing away from the fighter.
        h.make_sized(h.still(T::VINE), kX, kY, 40, 300);
        s.stick2(stick::Up);
        // Five frames with the stick up lift the fighter by 40, that is 8 a frame. The 30 frames
        // after it is released then show that neither gravity nor the pose rules disturb the hold.
        h.step(5);
        s.stick2(stick::Neutral);
        h.step(30);
        EXPECT_EQ(h.g().hangedtwo, 1);
        EXPECT_EQ(p.sprite(), before);
        EXPECT_NEAR(p.y, kY - 40, 1e-6);  // five climbs up, then held there
    }
}

}  // namespace
