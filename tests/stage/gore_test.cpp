// The body-piece burst, how its pieces fall, land and ride, and the
// player-side explosion.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

bool alive(test::GameHarness& h, eng::InstanceId id) {
    const eng::Instance* i = h.world.find(id);
    return i && i->alive && i->active;
}

TEST(Gore, ABurstThrowsItsFourPiecesApartAndShowsAPopupWithoutScoring) {
    struct Case {
        eng::TypeId burst;
        std::array<eng::TypeId, 4> pieces;  // toward 45, 145, 168, 28 degrees
        eng::TypeId popup;
    };
    const Case cases[] = {
        {T::XLBURNTPARTS,
         {T::PARTXLONE, T::PARTXLTWO, T::PARTXLTHREE, T::PARTXLFOUR},
         T::THOUSPOINTS},
        {T::BURNTPARTS,
         {T::PARTBODYONE, T::PARTBODYTWO, T::PARTBODYTHREE, T::PARTBODYFOUR},
         T::POINTS},
        {T::BODYXLPARTS,
         {T::BONEXLONE, T::BONEXLTWO, T::BONEXLTHREE, T::BONEXLFOUR},
         T::THOUSPOINTS},
        {T::BODYPARTS, {T::BONEPROPa, T::BONEPROPb, T::BONEPROPc, T::BONEPROPd}, T::POINTS},
    };
    const double dirs[] = {45, 145, 168, 28};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.burst);
        test::GameHarness h;
        h.start();
        h.make(c.burst, 300, 200);
        EXPECT_EQ(h.world.score(), 0);
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(c.pieces[i]);
            ASSERT_EQ(h.count(c.pieces[i]), 1);
            const eng::Self piece = h.first_self(c.pieces[i]);
            EXPECT_DOUBLE_EQ(piece.x, 300);
            EXPECT_DOUBLE_EQ(piece.y, 200);
            EXPECT_NEAR(piece.speed, 16, 1e-9);
            EXPECT_NEAR(piece.direction, dirs[i], 1e-9);
        }
        ASSERT_EQ(h.count(c.popup), 1);
        EXPECT_DOUBLE_EQ(h.first(c.popup)->x, 300);
        EXPECT_DOUBLE_EQ(h.first(c.popup)->y, 200);
    }
}

TEST(Gore, TheScreamTheBubbleAndTheBurningFoe) {
    {
        test::GameHarness h;
        h.start();
        h.make(T::DEATHSCREAM, 300, 200);
        EXPECT_EQ(h.starts_of(Snd::BLAHDEATH), 1);
    }
    {
        SCOPED_TRACE("the bubble rises at 10 until it leaves view 0");
        test::GameHarness h;
        h.start();
        const eng::InstanceId bubble = h.make(T::BUBBLEUP, 300, 100)->id;
        EXPECT_NEAR(h.self(h.world.find(bubble)).vspeed, -10, 1e-9);
        h.step(5);
        EXPECT_TRUE(alive(h, bubble));
        h.step(10);
        EXPECT_FALSE(alive(h, bubble));
    }
    {
        SCOPED_TRACE("the burning foe pays 100 and goes 60 frames later");
        test::GameHarness h;
        h.start();
        const eng::InstanceId flame = h.make(T::TELEFLAMEPROP, 300, 900)->id;
        EXPECT_EQ(h.world.score(), 100);
        EXPECT_EQ(h.starts_of(Snd::EMBERS), 1);
        EXPECT_NEAR(h.self(h.world.find(flame)).vspeed, -8, 1e-9);
        EXPECT_DOUBLE_EQ(h.self(h.world.find(flame)).timer(0), 60);
        h.step(59);
        EXPECT_TRUE(alive(h, flame));
        h.step(2);  // made between frames: its count starts with the next frame
        EXPECT_FALSE(alive(h, flame));
    }
}

// One piece (16 x 16, its feet at its position) against one floor.
TEST(Gore, PiecesFallStopAndRideByThePlatformRule) {
    struct Case {
        const char* what;
        eng::TypeId floor;
        double floor_hspeed;
        double y, vspeed;  // the piece, at x 320
        int frames;
        double want_y, want_vspeed, want_gravity, want_x;
    };
    const Case cases[] = {
        // From below into a solid floor: put back and stopped dead ...
        {"hits a floor from below", T::MAINFLOORSOLID, 0, 350, -8, 1, 350, 0, 0, 320},
        // ... then it falls again under 0.1 as nothing holds it up.
        {"then falls back", T::MAINFLOORSOLID, 0, 350, -8, 2, 350.1, 0.1, 0.1, 320},
        // Faster than 6 just above a platform: halved, then gravity added.
        {"a fast fall is halved", T::MAINFLOOR, 0, 392, 10, 1, 397.1, 5.1, 0.1, 320},
        // Standing on a moving platform: 2 pixels deep, carried along.
        {"rides a platform", T::MAINFLOOR, 3, 401, 0, 5, 402, 0, 0, 335},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        h.start();
        h.self(h.make(c.floor, 300, 400 - (c.floor == T::MAINFLOORSOLID ? 100 : 0))).hspeed =
            c.floor_hspeed;
        const eng::Self piece = h.self(h.make(T::BONEPROPa, 320, c.y));
        piece.vspeed = c.vspeed;
        h.step(c.frames);
        EXPECT_NEAR(piece.y, c.want_y, 1e-9);
        EXPECT_NEAR(piece.vspeed, c.want_vspeed, 1e-9);
        EXPECT_NEAR(piece.gravity, c.want_gravity, 1e-9);
        EXPECT_NEAR(piece.x, c.want_x, 1e-9);
    }
}

TEST(Gore, PiecesThrownOutOfViewGoButTheLastPieceStays) {
    for (const auto& [piece, stays] :
         {std::pair{T::BONEPROPa, false}, std::pair{T::BONEPROPb, false},
          std::pair{T::BONEPROPc, false}, std::pair{T::BONEPROPd, true}}) {
        SCOPED_TRACE(piece);
        test::GameHarness h;
        h.start();
        eng::Instance* p = h.make(piece, 630, 100);
        h.self(p).set_motion(0, 16);
        const eng::InstanceId id = p->id;
        h.step(2);
        EXPECT_EQ(alive(h, id), stays);
    }
}

// A foe with a body of one size, its feet at y.
eng::InstanceId foe_at(test::GameHarness& h, eng::TypeId type, double x, double y = 300) {
    eng::Instance* foe = h.make(type, x, y);
    h.world.set_sprite(foe, Spr::codelessfoe);
    return foe->id;
}

TEST(Explosions, ThePlayerSideExplosionKillsItsListsAndEndsOnTheHordeBoss) {
    struct Case {
        const char* what;
        std::vector<eng::TypeId> foes;  // side by side under the explosion
        int frames;
        std::vector<bool> foes_left;
        double score;
        bool blast_left;
    };
    const Case cases[] = {
        {"plain foes die at first contact",
         {T::GROSS, T::TARMON, T::ARTICDUDE, T::WOLFY, T::AVIARY},
         1,
         {false, false, false, false, false},
         500,
         true},
        {"foes of no list are left alone", {T::SPOOKY, T::GHASTLY}, 3, {true, true}, 0, true},
        {"a tough foe stands two frames", {T::GARKU}, 2, {true}, 0, true},
        {"and dies with the blast on the third", {T::GARKU}, 3, {false}, 100, false},
        {"two tough foes: one dies in the second frame",
         {T::HUNTER, T::GORILLAGOD},
         2,
         {false, true},
         100,
         false},
        {"the breakable block breaks for nothing", {T::BREAKABLEBLOCK}, 1, {false}, 0, true},
        {"the horde boss ends it, unharmed", {T::HORDEBOSS}, 1, {true}, 0, false},
    };
    for (const eng::TypeId blast_type : {T::EXPLODETOENEMY, T::PURPLEEXPLODETOENEMY})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(blast_type);
            test::GameHarness h;
            h.start();
            std::vector<eng::InstanceId> foes;
            for (size_t i = 0; i < c.foes.size(); ++i)
                foes.push_back(foe_at(h, c.foes[i], 390 + 5 * static_cast<double>(i)));
            const eng::InstanceId blast = h.make(blast_type, 400, 280)->id;
            h.step(c.frames);
            for (size_t i = 0; i < foes.size(); ++i)
                EXPECT_EQ(alive(h, foes[i]), c.foes_left[i]) << c.foes[i];
            EXPECT_EQ(h.world.score(), c.score);
            EXPECT_EQ(alive(h, blast), c.blast_left);
        }
}

TEST(Explosions, AnExplosionLastsOneRunOfItsAnimation) {
    test::GameHarness h;
    h.start();
    const eng::InstanceId blast = h.make(T::EXPLODETOENEMY, 400, 280)->id;
    h.step(7);
    EXPECT_TRUE(alive(h, blast));
    h.step();
    EXPECT_FALSE(alive(h, blast));
}

}  // namespace

namespace {

// Kill blood and player two's death blood: both left drops, then both right
// drops, from their two points; only the kill blood scores.
TEST(Blood, DropsLeaveLeftPairFirstFromTheirPoints) {
    const struct {
        eng::TypeId type;
        double dy1, dy2, score;
    } cases[] = {{T::BLOODSPLATTERENEMY, -40, -30, 100}, {T::BLOODSFX, -10, 5, 0}};
    for (const auto& c : cases) {
        test::GameHarness h;
        h.room();
        h.start();
        const double score = h.world.score();
        h.make(c.type, 100, 200);
        std::vector<std::pair<eng::TypeId, double>> drops;
        for (const auto& i : h.world.all_instances())
            if (i->type == T::BLOODLEFT || i->type == T::BLOODRIGHT)
                drops.emplace_back(i->type, i->y);
        const std::vector<std::pair<eng::TypeId, double>> want = {{T::BLOODLEFT, 200 + c.dy1},
                                                                  {T::BLOODLEFT, 200 + c.dy2},
                                                                  {T::BLOODRIGHT, 200 + c.dy1},
                                                                  {T::BLOODRIGHT, 200 + c.dy2}};
        EXPECT_EQ(drops, want);
        EXPECT_EQ(h.world.score() - score, c.score);
    }
}

}  // namespace
