// The body-piece burst, how its pieces fall, land and ride, the splashes,
// and the explosions.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

// Makes bursts, pieces, splashes, blood and explosions in a fresh harness, runs a counted number
// of frames, and checks who is left, where they are and what was scored. The harness is started
// before anything is made, and what happens on creation, such as sounds, score and thrown pieces,
// is checked before the first step. Whatever may end is followed by its id, which the helper here
// looks up again after the steps. Explosion cases put foes of one body size around a blast, so
// placement and the number of frames decide the contacts.
bool alive(test::GameHarness& h, eng::InstanceId id) {
    const eng::Instance* i = h.world.find(id);
    // Stricter than a bare lookup: an instance that is found but dead, or alive but not active,
    // also counts as gone.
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
    // Matched to the pieces by index, so the order within a row of pieces matters: the second
    // piece of a burst must leave toward 145 degrees.
    const double dirs[] = {45, 145, 168, 28};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.burst);
        test::GameHarness h;
        h.start();
        h.make(c.burst, 300, 200);
        // The popup shows points without paying them, so the score is still 0 right after the
        // burst.
        EXPECT_EQ(h.world.score(), 0);
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            SCOPED_TRACE(c.pieces[i]);
            ASSERT_EQ(h.count(c.pieces[i]), 1);
            // No frame has run yet, so gravity has not bent the throw: the four pieces share the
            // burst's point and the speed 16, and differ in direction.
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
        // The sound starts when the scream is made, with no step needed.
        EXPECT_EQ(h.starts_of(Snd::BLAHDEATH), 1);
    }
    {
        SCOPED_TRACE("the bubble rises at 10 until it leaves view 0");
        test::GameHarness h;
        h.start();
        const eng::InstanceId bubble = h.make(T::BUBBLEUP, 300, 100)->id;
        EXPECT_NEAR(h.self(h.world.find(bubble)).vspeed, -10, 1e-9);
        // From 100 at 10 a frame the bubble is at 50 after five frames, and after fifteen it would
        // be at -50, above the top.
        h.step(5);
        EXPECT_TRUE(alive(h, bubble));
        h.step(10);
        EXPECT_FALSE(alive(h, bubble));
    }
    {
        SCOPED_TRACE("the burning foe pays 100 and goes 60 frames later");
        test::GameHarness h;
        h.start();
        // Made low so that the timer ends it and not the edge: 61 frames at 8 are 488 pixels,
        // which would leave it near 412.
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

TEST(Gore, ASplashStandsUpLeftOfItsPointForOneRunOfItsAnimation) {
    for (const auto& [splash, sprite] : {std::pair{T::WATERSPLASH, Spr::watersplash},
                                         std::pair{T::BLOODSPLASH, Spr::bloodsplash}}) {
        SCOPED_TRACE(splash);
        test::GameHarness h;
        h.start();
        const eng::Self s = h.self(h.make(splash, 100, 300));
        const eng::InstanceId id = s.id();
        // The splash moves itself on creation by 21 left and 57 up: 100 becomes 79 and 300 becomes
        // 243.
        EXPECT_DOUBLE_EQ(s.x, 79);
        EXPECT_DOUBLE_EQ(s.y, 243);
        EXPECT_EQ(s.sprite(), sprite);
        // The length is read from the sprite, so the check holds for either animation: alive after
        // frames - 1 steps, gone after one more.
        const int frames = h.frames_of(sprite);
        h.step(frames - 1);
        EXPECT_TRUE(alive(h, id));
        h.step();
        EXPECT_FALSE(alive(h, id));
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
    // The first two rows have the same start and differ in the frames run, so the second shows the
    // frame after the stop: speed 0 + 0.1, y 350.1. In the third, 10 is halved to 5 and gravity
    // makes it 5.1, so 392 becomes 397.1. In the last, five frames at the platform's 3 carry x
    // from 320 to 335, while y settles from 401 to 402, two below the platform's 400.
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
        // The solid floor is made at 300 because its rows start at 350 and rise into it; the
        // platform is made at 400, with its rows starting just above or just inside its top.
        h.self(h.make(c.floor, 300, 400 - (c.floor == T::MAINFLOORSOLID ? 100 : 0))).hspeed =
            c.floor_hspeed;
        const eng::Self piece = h.self(h.make(T::BONEPROPa, 320, c.y));
        // Set after creation, so it replaces whatever speed the piece gave itself.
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
        // Two frames at 16 to the right take the piece from 630 to 662. The same throw is used for
        // the four pieces, so the one that stays does so by its own type's rule.
        h.self(p).set_motion(0, 16);
        const eng::InstanceId id = p->id;
        h.step(2);
        EXPECT_EQ(alive(h, id), stays);
    }
}

// A foe with a body of one size, its feet at y.
eng::InstanceId foe_at(test::GameHarness& h, eng::TypeId type, double x, double y = 300) {
    // The picture is replaced after creation, so foes of different types get the same body and
    // overlap depends on position alone. Callers get the id because the foe may be destroyed
    // before they look again.
    eng::Instance* foe = h.make(type, x, y);
    h.world.set_sprite(foe, Spr::codelessfoe);
    return foe->id;
}

TEST(Explosions, ThePlayerSideExplosionKillsItsListsAndEndsOnTheHordeBoss) {
    // The two vectors run in parallel: foes_left holds the expected survival of the foe at the
    // same index. The blast's own survival is given separately, since a tough kill or the boss
    // ends it while plain kills do not.
    struct Case {
        const char* what;
        std::vector<eng::TypeId> foes;  // side by side under the explosion
        int frames;
        std::vector<bool> foes_left;
        double score;
        bool blast_left;
        bool smoke;  // the orange rising smoke of a tough kill, at the blast
    };
    // Plain foes pay 100 each, so five make 500. Tough foes need three contacts, counted on the
    // blast. GARKU alone gives one a frame and dies in the third. HUNTER and GORILLAGOD give two a
    // frame, so the third contact falls in frame two, on HUNTER; the blast ends with that kill,
    // and the other foe stays even though four frames are run.
    const Case cases[] = {
        {"plain foes die at first contact",
         {T::GROSS, T::TARMON, T::ARTICDUDE, T::WOLFY, T::AVIARY},
         1,
         {false, false, false, false, false},
         500,
         true,
         false},
        {"foes of no list are left alone",
         {T::SPOOKY, T::GHASTLY},
         3,
         {true, true},
         0,
         true,
         false},
        {"a tough foe stands two frames", {T::GARKU}, 2, {true}, 0, true, false},
        {"and dies with the blast on the third", {T::GARKU}, 3, {false}, 100, false, true},
        {"two tough foes: one dies in the second frame, the other stays",
         {T::HUNTER, T::GORILLAGOD},
         4,
         {false, true},
         100,
         false,
         true},
        {"the breakable block breaks for nothing", {T::BREAKABLEBLOCK}, 1, {false}, 0, true, false},
        // Contacts come by foe number: GROSS before the boss, TARMON after.
        {"the horde boss ends it, unharmed; a foe touched after it stays",
         {T::GROSS, T::HORDEBOSS, T::TARMON},
         1,
         {false, true, true},
         100,
         false,
         false},
    };
    // Both blast types go through the whole table, so they are held to the same kill lists, scores
    // and smoke.
    for (const eng::TypeId blast_type : {T::EXPLODETOENEMY, T::PURPLEEXPLODETOENEMY})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(blast_type);
            test::GameHarness h;
            h.start();
            std::vector<eng::InstanceId> foes;
            // Five pixels apart from 390, so even five foes span just 390 to 410 and surround the
            // blast at 400.
            for (size_t i = 0; i < c.foes.size(); ++i)
                foes.push_back(foe_at(h, c.foes[i], 390 + 5 * static_cast<double>(i)));
            const eng::InstanceId blast = h.make(blast_type, 400, 280)->id;
            h.step(c.frames);
            for (size_t i = 0; i < foes.size(); ++i)
                EXPECT_EQ(alive(h, foes[i]), c.foes_left[i]) << c.foes[i];
            EXPECT_EQ(h.world.score(), c.score);
            EXPECT_EQ(alive(h, blast), c.blast_left);
            int smokes = 0;
            // An effect counts when its kind, size, colour, layer and point all match. Adding them
            // up rather than stopping at the first also catches a second puff from one kill.
            for (const eng::Effect& e : h.world.effects())
                smokes += e.kind == eng::EffectKind::RisingSmoke &&
                          e.size == eng::EffectSize::Medium && e.colour == 33023 && e.above &&
                          e.x == 400 && e.y == 280;
            EXPECT_EQ(smokes, c.smoke ? 1 : 0);
        }
}

// The blast sweeps right at 60 over foes 60 apart: one foe a frame.
TEST(Explosions, AnExplosionKillsPlainFoesInTurnAndLivesOn) {
    test::GameHarness h;
    h.start();
    std::vector<eng::InstanceId> foes;
    for (int i = 1; i <= 5; ++i) foes.push_back(foe_at(h, T::GROSS, 400 + 60 * i, 310));
    const eng::InstanceId blast = h.make(T::EXPLODETOENEMY, 400, 280)->id;
    // The foes stand at 460, 520 and so on to 700. The blast moves from 400 to 460 in the first
    // frame, and so reaches the next foe in each later one.
    h.self(h.world.find(blast)).hspeed = 60;
    for (int frame = 1; frame <= 5; ++frame) {
        SCOPED_TRACE(frame);
        h.step();
        // After frame n the first n foes are dead and the rest untouched: after frame 2, indexes 0
        // and 1 are gone and 2 to 4 live. This also shows that the blast does not reach ahead.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(alive(h, foes[static_cast<size_t>(i)]), i >= frame);
        EXPECT_EQ(h.world.score(), 100 * frame);
    }
    // Five plain kills do not use the blast up, and five frames are fewer than its animation's
    // eight.
    EXPECT_TRUE(alive(h, blast));
}

// The tough count is the blast's: contacts with different tough foes add up,
// and a blast whose animation ends first kills no tough foe.
TEST(Explosions, ToughContactsAreCountedByTheExplosion) {
    {
        SCOPED_TRACE("one frame on one tough foe, two on another");
        test::GameHarness h;
        h.start();
        const eng::InstanceId hunter = foe_at(h, T::HUNTER, 400);
        const eng::InstanceId garku = foe_at(h, T::GARKU, 900);
        const eng::InstanceId blast = h.make(T::EXPLODETOENEMY, 400, 280)->id;
        h.step();
        // The foes change places between frames, so the blast has one contact from the hunter and
        // then gets two from garku. The third contact in all kills garku, although garku itself
        // was touched just twice.
        h.self(h.world.find(hunter)).x = 900;
        h.self(h.world.find(garku)).x = 400;
        h.step(2);
        EXPECT_TRUE(alive(h, hunter));
        EXPECT_FALSE(alive(h, garku));
        EXPECT_FALSE(alive(h, blast));
        EXPECT_EQ(h.world.score(), 100);
    }
    {
        SCOPED_TRACE("touched in the last two frames of the animation only");
        test::GameHarness h;
        h.start();
        const eng::InstanceId garku = foe_at(h, T::GARKU, 900);
        const eng::InstanceId blast = h.make(T::EXPLODETOENEMY, 400, 280)->id;
        // Six of the blast's eight frames pass with no foe near. The two that remain can give two
        // contacts at most, one short of a kill, before the animation ends.
        h.step(6);
        h.self(h.world.find(garku)).x = 400;
        h.step(2);
        EXPECT_FALSE(alive(h, blast));
        EXPECT_TRUE(alive(h, garku));
        EXPECT_EQ(h.world.score(), 0);
    }
}

// The enemies' explosions, the ice burst and the shot-down fireball's
// explosion bang, harm nobody and last one run of their animation.
TEST(Explosions, TheHarmlessExplosionsBangAndGoWithTheirAnimation) {
    const struct {
        eng::TypeId type;
        int tint;
    } cases[] = {{T::EXPLODETOPLAYER, 16777215},
                 {T::PURPLEXPLOTOPLAYER, 16777215},
                 {T::ICETOPLAYER, 16777088},
                 {T::EXPLODETOALL, 16777215}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        test::GameHarness h;
        h.start();
        // One bang over player one, one over two foes far from him (the foes
        // would meet player one by their own rules otherwise).
        h.make(T::MAINFLOORSOLID, 360, 300);
        h.make(T::MAINFLOORSOLID, 1360, 300);
        h.make(T::MERCILESSALT, 400, 300);
        // The foes stand 10 to either side of the far bang at 1400, well within the reach at which
        // the player's blast kills, so their survival is down to the bang's type.
        const eng::InstanceId foe = foe_at(h, T::GROSS, 1410);
        const eng::InstanceId tough = foe_at(h, T::GARKU, 1390);
        // Read after the fighter and foes are made and before the bangs, so the later comparison
        // covers the bangs' whole life.
        const double health = h.world.health();
        const eng::Self bang = h.self(h.make(c.type, 400, 280));
        const eng::InstanceId id = bang.id();
        const eng::InstanceId far = h.make(c.type, 1400, 280)->id;
        // Two bangs were made and no frame has run, so the sound starts on creation, once for each
        // bang.
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), 2);
        EXPECT_EQ(bang.image_blend, c.tint);
        EXPECT_EQ(bang.image_alpha, 1);
        // Taken from the bang's own sprite, so each type is measured against its own animation
        // length.
        const int frames = h.frames_of(bang.sprite());
        h.step(frames - 1);
        EXPECT_TRUE(alive(h, id));
        EXPECT_TRUE(alive(h, far));
        h.step();
        EXPECT_FALSE(alive(h, id));
        EXPECT_FALSE(alive(h, far));
        EXPECT_TRUE(alive(h, foe));
        EXPECT_TRUE(alive(h, tough));
        EXPECT_EQ(h.world.health(), health);
        EXPECT_EQ(h.world.score(), 0);
    }
}

TEST(Explosions, AnExplosionLastsOneRunOfItsAnimation) {
    test::GameHarness h;
    h.start();
    const eng::InstanceId blast = h.make(T::EXPLODETOENEMY, 400, 280)->id;
    // With nothing to touch, the animation alone ends the blast: it is there after seven frames
    // and gone after the eighth. The case of the late tough contact relies on this length.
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
    // dy1 and dy2 are the heights of the two throwing points relative to where the blood is made;
    // negative values lie above it.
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
        // Type and height are kept in the order in which the world lists its instances, so
        // comparing the whole list checks the order of the throws as well as their points.
        std::vector<std::pair<eng::TypeId, double>> drops;
        for (const auto& i : h.world.all_instances())
            if (i->type == T::BLOODLEFT || i->type == T::BLOODRIGHT)
                drops.emplace_back(i->type, i->y);
        // For the kill blood made at 200 the heights are 160 and 170 for the left drops, then 160
        // and 170 for the right. For the other blood they are 190 and 205, twice over.
        const std::vector<std::pair<eng::TypeId, double>> want = {{T::BLOODLEFT, 200 + c.dy1},
                                                                  {T::BLOODLEFT, 200 + c.dy2},
                                                                  {T::BLOODRIGHT, 200 + c.dy1},
                                                                  {T::BLOODRIGHT, 200 + c.dy2}};
        EXPECT_EQ(drops, want);
        // Compared as a difference from the score before the blood was made, and no frame is run,
        // so the 100 is paid on creation.
        EXPECT_EQ(h.world.score() - score, c.score);
    }
}

}  // namespace
