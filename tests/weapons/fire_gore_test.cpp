// The fire families and the gore family: what each class of foe gets from a
// member shot, the fire shots' tough counter, and fire shots crossing the
// breakable block and rows of foes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "weapons/families.h"

namespace {

using test::kFoeX;
using test::kFoeY;
using test::kShotDx;
using test::kShotDy;

using eng::Self;

// The stand-in member: a shot type of the test's own, with no handlers of
// its own.
constexpr eng::TypeId kShot = 9200;

// A still shot of w by h centred on (x, y), over the upper body of a foe
// at (x - kShotDx, y - kShotDy) however that foe walks in a frame.
eng::InstanceId shot_at(test::GameHarness& h, double x = kFoeX + kShotDx,
                        double y = kFoeY + kShotDy, double w = 48, double ht = 48) {
    return h.make_sized(kShot, x, y, w, ht)->id;
}

int green_puffs(test::GameHarness& h) {
    int n = 0;
    for (const eng::Effect& e : h.world.effects())
        n += e.kind == eng::EffectKind::Smoke && e.size == eng::EffectSize::Medium &&
             e.colour == 65408;
    return n;
}

// One fire shot on one foe of each class, for one frame of contact.
TEST(FireFamilies, EachClassMakesItsKillAndPays) {
    struct Case {
        eng::TypeId family, foe;
        int score, burnt, blasts, coin;
        bool shot_left, foe_left;
    };
    const Case cases[] = {
        {T::WMFIRE, T::GROSS, 100, 1, 1, 0, false, false},           // ordinary
        {T::WMFIRE, T::SPOOKY, 100, 1, 1, 0, false, false},          // ordinary here only
        {T::WMFIRE, T::GHASTLY, 100, 0, 1, 0, false, false},         // bloodless
        {T::WMFIRE, T::DRAGONLEFT, 100, 1, 1, 1, false, false},      // coin dropper
        {T::WMFIRE, T::CODELESSFOE, 100, 1, 1, 0, false, false},     // ordinary, no purple
        {T::WMFIRE, T::WOLFY, 0, 0, 0, 0, true, true},               // tough: a first frame
        {T::WMFIRE, T::BREAKABLEBLOCK, 0, 0, 1, 0, true, true},      // the block
        {T::WMFIRE, T::GRASSBUMBIG, 0, 0, 0, 0, true, true},         // no reaction
        {T::WMFIRENODELETE, T::GROSS, 100, 0, 1, 0, true, false},    // ordinary
        {T::WMFIRENODELETE, T::GHASTLY, 100, 0, 1, 0, true, false},  // ordinary here
        {T::WMFIRENODELETE, T::DRAGONLEFT, 100, 0, 1, 1, true, false},
        {T::WMFIRENODELETE, T::CODELESSFOE, 100, 0, 1, 0, true, false},
        {T::WMFIRENODELETE, T::GRASSBUMBIG, 0, 0, 0, 0, true, true},  // tough: a first frame
        {T::WMFIRENODELETE, T::BREAKABLEBLOCK, 0, 0, 1, 0, true, true},
        {T::WMFIRENODELETE, T::SPOOKY, 0, 0, 0, 0, true, true},  // no reaction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " on " << c.foe);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = shot_at(h);
        h.step();
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::BURNTPARTS), c.burnt);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), c.blasts);
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), c.blasts);
        EXPECT_EQ(coins(h), c.coin);
        EXPECT_EQ(alive(h, shot), c.shot_left);
        EXPECT_EQ(alive(h, foe), c.foe_left);
        // A fire kill makes no blood and no body pieces.
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY) + h.count(T::BODYPARTS) +
                      h.count(T::PURPLEEXPLODETOENEMY),
                  0);
        // Burnt pieces at the foe (the code-less foe stands still, so it
        // shows the place); the explosion and the coin at the shot.
        if (c.burnt && c.foe == T::CODELESSFOE) {
            EXPECT_DOUBLE_EQ(h.first(T::BURNTPARTS)->x, kFoeX);
            EXPECT_DOUBLE_EQ(h.first(T::BURNTPARTS)->y, kFoeY);
        }
        for (const eng::TypeId made : {T::EXPLODETOENEMY, T::COINONE}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, sx) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, sy) << made;
        }
    }
}

// The shot's counter rises on every frame of contact with a tough foe of its
// family, whichever that is, and kills only on the frame it becomes 3.
TEST(FireFamilies, ToughFoesDieOnTheShotsThirdToughContactFrame) {
    struct Leg {
        size_t foe;  // the shot stands over this foe
        int frames;
    };
    struct Case {
        const char* what;
        eng::TypeId family;
        std::vector<eng::TypeId> foes;  // 200 pixels apart, out of each other's blasts
        std::vector<Leg> legs;
        std::vector<bool> foes_left;
        bool shot_left;
        int score;
    };
    const Case cases[] = {
        {"two frames leave the wolf", T::WMFIRE, {T::WOLFY}, {{0, 2}}, {true}, true, 0},
        {"the third frame kills", T::WMFIRE, {T::WOLFY}, {{0, 3}}, {false}, false, 100},
        {"two frames on one wolf, the next dies at first touch",
         T::WMFIRE,
         {T::WOLFY, T::WOLFY},
         {{0, 2}, {1, 1}},
         {true, false},
         false,
         100},
        {"a piercing shot kills one tough foe in all",
         T::WMFIRENODELETE,
         {T::GRASSBUMBIG, T::GRASSBUMBIG},
         {{0, 3}, {1, 10}},
         {false, true},
         true,
         100},
        {"frames on WOLFY count toward GRASSBUMBIG",
         T::WMFIRENODELETE,
         {T::WOLFY, T::GRASSBUMBIG},
         {{0, 2}, {1, 1}},
         {true, false},
         true,
         100},
        {"frames on GRASSBUMBIG count toward WOLFY",
         T::WMFIRENODELETE,
         {T::GRASSBUMBIG, T::WOLFY},
         {{0, 2}, {1, 1}},
         {true, false},
         true,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        h.start();
        std::vector<eng::InstanceId> foes;
        for (size_t i = 0; i < c.foes.size(); ++i)
            foes.push_back(foe_at(h, c.foes[i], kFoeX + 200 * static_cast<double>(i)));
        const eng::InstanceId shot = shot_at(h, 0, 0);
        int frames = 0;
        for (const Leg& leg : c.legs)
            for (int f = 0; f < leg.frames; ++f, ++frames) {
                eng::Instance* s = h.world.find(shot);
                const eng::Instance* foe = h.world.find(foes[leg.foe]);
                if (alive(h, shot) && alive(h, foes[leg.foe])) {
                    h.self(s).x = foe->x + kShotDx;
                    h.self(s).y = foe->y + kShotDy;
                }
                h.step();
            }
        for (size_t i = 0; i < foes.size(); ++i)
            EXPECT_EQ(alive(h, foes[i]), c.foes_left[i]) << "foe " << i;
        EXPECT_EQ(alive(h, shot), c.shot_left);
        EXPECT_EQ(h.world.score(), c.score);
        // Only the kill blasts; the frames before it show nothing.
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), c.score > 0 ? 1 : 0);
        EXPECT_EQ(h.count(T::BURNTPARTS), c.family == T::WMFIRE && c.score > 0 ? 1 : 0);
        if (c.shot_left) {
            EXPECT_DOUBLE_EQ(h.self(h.world.find(shot))[game::hurt], frames);
        }
    }
}

// A fire shot flying right through a row: the breakable block does not stop
// it (it blasts on each frame of contact until its explosion breaks the
// block, for no score), and the foes beyond die to the shot.
TEST(FireFamilies, AShotCrossesTheBlockAndTheRowBeyond) {
    struct Case {
        const char* what;
        eng::TypeId family;
        std::vector<eng::TypeId> row;  // 150 pixels apart from x = 500
        int blasts, score;
        std::vector<bool> left;
        bool shot_left;
    };
    const Case cases[] = {
        {"the block, then a foe",
         T::WMFIRE,
         {T::BREAKABLEBLOCK, T::GROSS},
         3,
         100,
         {false, false},
         false},
        {"the block, then a foe, piercing",
         T::WMFIRENODELETE,
         {T::BREAKABLEBLOCK, T::GROSS},
         3,
         100,
         {false, false},
         true},
        {"a spent shot leaves the second foe",
         T::WMFIRE,
         {T::GROSS, T::GROSS},
         1,
         100,
         {false, true},
         false},
        {"a piercing shot kills each foe once",
         T::WMFIRENODELETE,
         {T::GROSS, T::GHASTLY, T::GROSS},
         3,
         300,
         {false, false, false},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        // View 0 over the whole room, so that nothing leaves it.
        eng::View& view = h.room().views[0].view;
        view.w = 2000;
        view.h = 1000;
        h.start();
        std::vector<eng::InstanceId> row;
        for (size_t i = 0; i < c.row.size(); ++i)
            row.push_back(foe_at(h, c.row[i], 500 + 150 * static_cast<double>(i)));
        // Tall, so that a foe falling or walking in its room stays in reach.
        const eng::InstanceId shot = shot_at(h, 440, kFoeY + kShotDy, 32, 200);
        h.self(h.world.find(shot)).set_motion(0, 16);
        h.step(70);
        EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), c.blasts);
        EXPECT_EQ(h.world.score(), c.score);
        for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(alive(h, row[i]), c.left[i]) << i;
        EXPECT_EQ(alive(h, shot), c.shot_left);
        if (c.shot_left) {
            EXPECT_DOUBLE_EQ(h.world.find(shot)->x, 440 + 16 * 70) << "never held up";
        }
    }
}

// A foe standing in a fire kill's explosion dies by the explosion's rule.
TEST(FireFamilies, TheKillsExplosionKillsItsOwnFoesNearby) {
    test::GameHarness h;
    test::join(h, kShot, T::WMFIRE);
    h.start();
    foe_at(h, T::GROSS);
    const eng::InstanceId near = foe_at(h, T::WOLFY, kFoeX + 20);
    shot_at(h);
    h.step(2);
    EXPECT_FALSE(alive(h, near)) << "the wolf is on the explosion's list";
    EXPECT_EQ(h.world.score(), 200);
}

// One gore shot on one foe of each class.
TEST(GoreFamily, EachClassMakesItsKillAndPays) {
    struct Case {
        eng::TypeId foe;
        int score, screams, pieces, splatters, coin, puffs, blasts, purple;
        bool shot_left, foe_left;
    };
    const Case cases[] = {
        {T::GROSS, 200, 1, 4, 1, 0, 0, 0, 0, false, false},       // ordinary
        {T::WOLFY, 200, 1, 4, 1, 0, 0, 0, 0, false, false},       // ordinary here
        {T::AVIARY, 200, 0, 4, 1, 0, 0, 0, 0, false, false},      // gore without scream
        {T::DRAGONLEFT, 200, 0, 4, 1, 1, 0, 0, 0, false, false},  // coin, no scream
        {T::GHASTLY, 100, 0, 0, 0, 0, 1, 0, 0, false, false},     // bloodless
        {T::CUTSCNEVIL, 100, 0, 0, 0, 0, 1, 0, 0, false, false},  // the horseback battle's
        {T::CUTSCNEVILTWO, 100, 0, 0, 0, 0, 1, 0, 0, false, false},
        {T::CODELESSFOE, 100, 0, 0, 0, 0, 0, 0, 1, false, false},  // purple explosion
        {T::BREAKABLEBLOCK, 0, 0, 0, 0, 0, 0, 1, 0, false, true},  // left to the explosion
        {T::GRASSBUMBIG, 0, 0, 0, 0, 0, 0, 0, 0, true, true},      // no reaction
        {T::GARKU, 0, 0, 0, 0, 0, 0, 0, 0, true, true},            // not in the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.foe);
        test::GameHarness h;
        test::join(h, kShot, T::WMBLOODGORE);
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = shot_at(h);
        h.step();
        const int pieces = h.count(T::BONEPROPa) + h.count(T::BONEPROPb) + h.count(T::BONEPROPc) +
                           h.count(T::BONEPROPd);
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::DEATHSCREAM), c.screams);
        EXPECT_EQ(h.starts_of(Snd::BLAHDEATH), c.screams);
        EXPECT_EQ(pieces, c.pieces);
        EXPECT_EQ(h.count(T::BODYPARTS), 0) << "the pieces are thrown one by one, not burst";
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), c.splatters);
        EXPECT_EQ(coins(h), c.coin);
        EXPECT_EQ(green_puffs(h), c.puffs);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), c.blasts);
        EXPECT_EQ(h.count(T::PURPLEEXPLODETOENEMY), c.purple);
        EXPECT_EQ(alive(h, shot), c.shot_left);
        EXPECT_EQ(alive(h, foe), c.foe_left);
        // The scream at the room's corner; the purple explosion where the foe
        // stood; all else where the shot struck.
        if (c.screams) {
            EXPECT_DOUBLE_EQ(h.first(T::DEATHSCREAM)->x, 0);
            EXPECT_DOUBLE_EQ(h.first(T::DEATHSCREAM)->y, 0);
        }
        if (c.purple) {
            EXPECT_DOUBLE_EQ(h.first(T::PURPLEEXPLODETOENEMY)->x, kFoeX);
            EXPECT_DOUBLE_EQ(h.first(T::PURPLEEXPLODETOENEMY)->y, kFoeY);
        }
        for (const eng::TypeId made : {T::BLOODSPLATTERENEMY, T::COINONE, T::EXPLODETOENEMY}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, sx) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, sy) << made;
        }
        for (const eng::Effect& e : h.world.effects()) {
            EXPECT_DOUBLE_EQ(e.x, sx);
            EXPECT_DOUBLE_EQ(e.y, sy);
        }
    }
}

// The four pieces leave the point of impact at speed 6, two of them
// together toward 340 degrees.
TEST(GoreFamily, ThePiecesAreThrownFromTheShotOneByOne) {
    test::GameHarness h;
    test::join(h, kShot, T::WMBLOODGORE);
    h.start();
    foe_at(h, T::GROSS);
    shot_at(h);
    h.step();
    const std::pair<eng::TypeId, double> thrown[] = {
        {T::BONEPROPa, 160}, {T::BONEPROPc, 180}, {T::BONEPROPb, 340}, {T::BONEPROPd, 340}};
    eng::InstanceId last = 0;
    for (const auto& [piece, dir] : thrown) {
        SCOPED_TRACE(piece);
        ASSERT_EQ(h.count(piece), 1);
        const eng::Self p = h.first_self(piece);
        EXPECT_DOUBLE_EQ(p.x, kFoeX + kShotDx);
        EXPECT_DOUBLE_EQ(p.y, kFoeY + kShotDy);
        EXPECT_NEAR(p.speed, 6, 1e-9);
        EXPECT_NEAR(p.direction, dir, 1e-9);
        EXPECT_GT(p.id(), last) << "thrown in this order";
        last = p.id();
    }
}

}  // namespace
