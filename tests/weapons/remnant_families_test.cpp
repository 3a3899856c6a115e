// The families that leave a remnant of the foe (bone dust, ice, vanish, web):
// what each foe of the table gets from a member shot, the riders that only a
// falling shot freezes, the vanish family's tough foe, and the shots that
// cross the breakable block.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "support/kills.h"
#include "weapons/families.h"

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using test::At;
using test::kFoeX;
using test::kFoeY;
using test::KillCase;
using test::kShotDx;
using test::kShotDy;

const test::Puff kSilverPuff{EffectKind::RisingSmoke, EffectSize::Medium, game::kSilver};
const test::Puff kGreenPuff{EffectKind::RisingSmoke, EffectSize::Medium, game::kLightGreen};
const test::Puff kGreyBlast{EffectKind::Explosion, EffectSize::Small, game::kGrey};

const std::vector<eng::TypeId> kWatched = {
    T::BONEPROPa,      T::BONEPROPb,          T::BONEPROPc,   T::BONEPROPd,
    T::COINONE,        T::ICEDENEMY,          T::WRAPBLOCK,   T::DISAPPEARPROP,
    T::EXPLODETOENEMY, T::BLOODSPLATTERENEMY, T::DEATHSCREAM,
};

TEST(BoneDustFamily, EachFoeCrumblesUnderItsPuff) {
    const test::Made bone{T::BONEPROPa, At::Shot};
    const test::Made falling{T::BONEPROPd, At::Shot};
    const test::Made coin{T::COINONE, At::Shot};
    const KillCase cases[] = {
        {T::AVIARY, {falling}, 100, false, false, {kSilverPuff}},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {bone}, 100, false, false, {kSilverPuff}},
        {T::FATGREENHELLSMrun, {}, 100, false, false, {kGreenPuff}},
        {T::PHANTOMHORSEjump, {}, 100, false, false, {kSilverPuff}},
        {T::DRAGONLEFT, {coin, bone}, 100, false, false, {kSilverPuff}},
        {T::DESERTNINJA, {bone}, 100, false, false, {kSilverPuff}},
        {T::VULTURE, {bone}, 100, false, false, {kSilverPuff}},
        {T::MRCRAWLY, {bone}, 100, false, false, {kSilverPuff}},
        {T::GHASTLY, {}, 0, true, true},
        {T::DARKCREEP, {}, 100, false, false, {kSilverPuff}},
        {T::DARKMANHORSE, {bone}, 100, false, false, {kSilverPuff}},
        {T::EMRIDER, {bone}, 100, false, false, {kSilverPuff}},
        {T::HELLKNIGHT, {bone}, 100, false, false, {kSilverPuff}},
        {T::PIRATEFACE, {}, 100, false, false, {kSilverPuff}},
        {T::THIEFMAN, {}, 100, false, false, {kSilverPuff}},
        {T::GRASSBUMBIG, {}, 0, true, true},
        {T::ICEBEHEMOTHBACK, {bone}, 100, false, false, {kSilverPuff}},
        {T::BREAKABLEBLOCK, {}, 0, true, false, {kGreyBlast}},
        {T::CODELESSFOE, {falling}, 100, false, false, {kSilverPuff}},
    };
    test::expect_kills(T::WMBONEDUST, cases, kWatched);
}

TEST(IceFamily, EachFoeFreezesOrDiesAsItsRowSays) {
    const test::Made ice{T::ICEDENEMY, At::Foe};
    const KillCase cases[] = {
        {T::AVIARY, {}, 100, false, false},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {ice}, 100, false, false},
        {T::FATGREENHELLSMrun, {ice}, 100, false, false},
        {T::PHANTOMHORSEjump, {}, 100, false, false},
        {T::DRAGONLEFT, {{T::COINONE, At::Shot}}, 100, false, false},  // a coin, no ice
        {T::DESERTNINJA, {ice}, 100, false, false},
        {T::VULTURE, {}, 100, false, false},
        {T::MRCRAWLY, {}, 100, false, false},
        {T::GHASTLY, {ice}, 100, false, false},
        {T::DARKCREEP, {ice}, 100, false, false},
        // The still riders head 0: the shot is spent for 100, the rider goes on.
        {T::DARKMANHORSE, {}, 100, false, true},
        {T::EMRIDER, {}, 100, false, true},
        {T::HELLKNIGHT, {ice, {T::BONEPROPa, At::Shot}}, 100, false, false, {kSilverPuff}},
        {T::PIRATEFACE, {ice}, 100, false, false},
        {T::THIEFMAN, {ice}, 100, false, false},
        {T::GRASSBUMBIG, {}, 0, true, true},
        {T::ICEBEHEMOTHBACK, {}, 0, true, true},
        {T::BREAKABLEBLOCK, {{T::EXPLODETOENEMY, At::Shot}}, 0, true, true},
        {T::CODELESSFOE, {}, 100, false, false},
    };
    test::expect_kills(T::WMICE, cases, kWatched);
}

TEST(VanishFamily, EachFoeVanishesAsItsRowSays) {
    const test::Made gone{T::DISAPPEARPROP, At::Foe};
    const KillCase cases[] = {
        {T::AVIARY, {gone}, 200, false, false},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {gone}, 200, false, false},
        {T::FATGREENHELLSMrun, {gone}, 200, false, false},
        {T::PHANTOMHORSEjump, {gone}, 200, false, false},
        {T::DRAGONLEFT, {{T::COINONE, At::Shot}, gone}, 200, false, false},
        {T::DESERTNINJA, {gone}, 200, false, false},
        {T::VULTURE, {gone}, 200, false, false},
        {T::MRCRAWLY, {gone}, 200, false, false},
        {T::GHASTLY, {gone}, 200, false, false},
        {T::DARKCREEP, {gone}, 200, false, false},
        {T::DARKMANHORSE, {gone}, 200, false, false},
        {T::EMRIDER, {gone}, 200, false, false},
        {T::HELLKNIGHT, {gone}, 200, false, false},
        {T::PIRATEFACE, {gone}, 200, false, false},
        {T::THIEFMAN, {gone}, 200, false, false},
        {T::GRASSBUMBIG, {}, 0, true, true},  // tough: a first frame
        {T::ICEBEHEMOTHBACK, {}, 0, true, true},
        {T::BREAKABLEBLOCK, {{T::EXPLODETOENEMY, At::Shot}}, 0, true, true},
        {T::CODELESSFOE, {gone}, 200, false, false},
    };
    test::expect_kills(T::WMDISAPPEAR, cases, kWatched);
}

TEST(WebFamily, EachFoeIsWrappedOrKilledAsItsRowSays) {
    // The block drops 20 pixels below the foe as it is made.
    const test::Made web{T::WRAPBLOCK, At::Foe, 20};
    const KillCase cases[] = {
        {T::AVIARY, {}, 100, false, false},
        {T::SPOOKY, {}, 0, true, true},
        {T::GRASSNINJA, {web}, 100, false, false},
        {T::FATGREENHELLSMrun, {web}, 100, false, false},
        {T::PHANTOMHORSEjump, {}, 100, false, false},
        {T::DRAGONLEFT, {{T::COINONE, At::Shot}, web}, 100, false, false},
        {T::DESERTNINJA, {web}, 100, false, false},
        {T::VULTURE, {web}, 100, false, false},
        {T::MRCRAWLY, {web}, 100, false, false},
        {T::GHASTLY, {web}, 100, false, false},
        {T::DARKCREEP, {web}, 100, false, false},
        {T::DARKMANHORSE, {}, 100, false, false},
        {T::EMRIDER, {}, 100, false, false},
        {T::HELLKNIGHT, {web}, 100, false, false},
        {T::PIRATEFACE, {web}, 100, false, false},
        {T::THIEFMAN, {web}, 100, false, false},
        {T::GRASSBUMBIG, {}, 0, true, true},
        {T::ICEBEHEMOTHBACK, {}, 0, true, true},
        {T::BREAKABLEBLOCK, {{T::EXPLODETOENEMY, At::Shot}}, 0, true, true},
        {T::CODELESSFOE, {}, 100, false, false},
    };
    test::expect_kills(T::WMWEB, cases, kWatched);
}

constexpr eng::TypeId kShot = 9310;

// A rider walking straight left or right shrugs an ice shot off (the shot
// is spent and pays all the same); heading any other way, as in a fall, it
// dies without ice. PRIESTHORSEMAN dies whatever its heading.
TEST(IceFamily, ARiderDiesOnlyWhenNotHeadingStraightLeftOrRight) {
    struct Case {
        eng::TypeId rider;
        double dir;
        bool survives;
    };
    const Case cases[] = {
        {T::DARKMANHORSE, 180, true},    {T::DARKMANHORSE, 0, true},
        {T::EMRIDER, 180 + 1e-7, true},  // within the engine's tolerance
        {T::EMRIDER, 180.01, false},     {T::EMRIDER, 270, false},
        {T::DARKMANHORSE, 359, false},   {T::PRIESTHORSEMAN, 0, false},
        {T::PRIESTHORSEMAN, 180, false}, {T::PRIESTHORSEMAN, 270, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rider << " heading " << c.dir);
        test::GameHarness h;
        test::join(h, kShot, T::WMICE);
        h.start();
        const eng::InstanceId rider = test::foe_at(h, c.rider);
        h.self(h.world.find(rider)).direction = c.dir;
        // Every shot that strikes a standing rider does the same again.
        for (int shot = 1; shot <= 2; ++shot) {
            const eng::InstanceId s =
                h.make_sized(kShot, kFoeX + kShotDx, kFoeY + kShotDy, 48, 48)->id;
            h.step();
            EXPECT_FALSE(test::alive(h, s));
            if (!c.survives) break;
            EXPECT_EQ(h.world.score(), 100 * shot);
        }
        EXPECT_EQ(test::alive(h, rider), c.survives);
        EXPECT_EQ(h.count(T::ICEDENEMY), 0);
        if (!c.survives) {
            EXPECT_EQ(h.world.score(), 100);
        }
    }
}

// The riders as they move: walking along a floor the real EMRIDER heads 0
// or 180 and survives; in the air its fall bends its heading and it dies.
TEST(IceFamily, AWalkingRiderSurvivesAndAFallingOneDies) {
    for (const bool on_floor : {true, false}) {
        SCOPED_TRACE(on_floor ? "walking" : "falling");
        test::GameHarness h;
        test::join(h, kShot, T::WMICE);
        h.start();
        constexpr double kGround = 600;
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 32);
        const double y = on_floor ? kGround : 200;
        Self rider = h.self(h.make(T::EMRIDER, 1000, y));
        if (on_floor) rider.set_motion(180, 6);
        h.step(5);
        // A large still shot over the rider and its next place.
        const eng::InstanceId shot = h.make_sized(kShot, rider.x, rider.y - 40, 64, 200)->id;
        h.step();
        EXPECT_FALSE(test::alive(h, shot));
        EXPECT_EQ(h.world.score(), 100);
        EXPECT_EQ(test::alive(h, rider.id()), on_floor);
        EXPECT_EQ(h.count(T::ICEDENEMY), 0);
    }
}

// A block made from a foe in the air stays where the foe was.
TEST(IceFamily, ABlockMadeInTheAirStaysThere) {
    test::GameHarness h;
    test::join(h, kShot, T::WMICE);
    h.start();
    test::foe_at(h, T::GROSS, kFoeX, 150);
    h.make_sized(kShot, kFoeX + kShotDx, 150 + kShotDy, 48, 48);
    h.step(30);
    ASSERT_EQ(h.count(T::ICEDENEMY), 1);
    EXPECT_DOUBLE_EQ(h.first(T::ICEDENEMY)->x, kFoeX);
    EXPECT_DOUBLE_EQ(h.first(T::ICEDENEMY)->y, 150);
}

// The web block left by a foe killed in the air falls to the floor; player
// two's touch leaves it, player one's breaks it for 100.
TEST(WebFamily, TheBlockFallsToTheFloorAndPaysPlayerOnesTouchOnly) {
    test::GameHarness h;
    test::join(h, kShot, T::WMWEB);
    h.plain_players();
    h.start();
    constexpr double kGround = 500, kAir = 200;
    h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 40);
    test::foe_at(h, T::GROSS, kFoeX, kAir);
    h.make_sized(kShot, kFoeX + kShotDx, kAir + kShotDy, 48, 48);
    h.step();
    ASSERT_EQ(h.count(T::WRAPBLOCK), 1);
    const Self web = h.first_self(T::WRAPBLOCK);
    EXPECT_DOUBLE_EQ(web.y, kAir + 20);
    h.step(90);
    EXPECT_GT(web.y, kGround - 10) << "on the floor";
    EXPECT_DOUBLE_EQ(web.vspeed, 0);
    const double score = h.world.score();
    eng::Instance* two = h.make(T::PLAYERDUMMYTWO, web.x, web.y);
    h.step(5);
    EXPECT_TRUE(test::alive(h, web.id()));
    EXPECT_EQ(h.world.score(), score);
    h.world.destroy(two);
    h.make(T::PLAYERDUMMY, web.x, web.y);
    h.step(3);
    EXPECT_FALSE(test::alive(h, web.id()));
    EXPECT_EQ(h.world.score(), score + 100);
    EXPECT_EQ(h.starts_of(Snd::SHATTER), 1);
}

// GRASSBUMBIG is torn apart on a shot's third frame of contact, whichever
// GRASSBUMBIG the frames were on; the counter is the shot's own.
TEST(VanishFamily, TheToughFoeDiesOnTheShotsThirdFrameOfContact) {
    struct Leg {
        size_t shot, foe;  // this shot stands over this foe
        int frames;
    };
    struct Case {
        const char* what;
        size_t foes, shots;
        std::vector<Leg> legs;
        std::vector<bool> foes_left;
        int score;
    };
    const Case cases[] = {
        {"two frames leave it", 1, 1, {{0, 0, 2}}, {true}, 0},
        {"the third frame kills", 1, 1, {{0, 0, 3}}, {false}, 200},
        {"two shots of two frames each", 1, 2, {{0, 0, 2}, {1, 0, 2}}, {true}, 0},
        {"two frames on one, then another dies at first touch",
         2,
         1,
         {{0, 0, 2}, {0, 1, 1}},
         {true, false},
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        test::join(h, kShot, T::WMDISAPPEAR);
        h.start();
        std::vector<eng::InstanceId> foes, shots;
        for (size_t i = 0; i < c.foes; ++i)
            foes.push_back(test::foe_at(h, T::GRASSBUMBIG, kFoeX + 200 * static_cast<double>(i)));
        for (size_t i = 0; i < c.shots; ++i) shots.push_back(h.make(kShot, 0, 0)->id);
        double last_x = 0, last_y = 0;
        for (const Leg& leg : c.legs)
            for (int f = 0; f < leg.frames; ++f) {
                ASSERT_TRUE(test::alive(h, shots[leg.shot]));
                Self s = h.self(h.world.find(shots[leg.shot]));
                const eng::Instance* foe = h.world.find(foes[leg.foe]);
                s.x = foe->x + kShotDx;
                s.y = foe->y + kShotDy;
                last_x = s.x;
                last_y = s.y;
                // The other shots wait out of reach.
                for (const eng::InstanceId other : shots)
                    if (other != shots[leg.shot] && test::alive(h, other))
                        h.self(h.world.find(other)).x = 0;
                h.step();
            }
        for (size_t i = 0; i < foes.size(); ++i)
            EXPECT_EQ(test::alive(h, foes[i]), c.foes_left[i]) << "foe " << i;
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::DISAPPEARPROP), 0) << "no remnant";
        const bool killed = c.score > 0;
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), killed ? 1 : 0);
        EXPECT_EQ(h.count(T::DEATHSCREAM), 0);
        for (const eng::TypeId piece : {T::BONEPROPa, T::BONEPROPb, T::BONEPROPc, T::BONEPROPd}) {
            ASSERT_EQ(h.count(piece), killed ? 1 : 0) << piece;
            if (!killed) continue;
            EXPECT_DOUBLE_EQ(h.first(piece)->x, last_x) << "thrown from the shot";
            EXPECT_DOUBLE_EQ(h.first(piece)->y, last_y);
        }
        // A surviving shot has counted each of its frames.
        for (size_t i = 0; i < shots.size(); ++i) {
            if (!test::alive(h, shots[i])) continue;
            int frames = 0;
            for (const Leg& leg : c.legs) frames += leg.shot == i ? leg.frames : 0;
            EXPECT_DOUBLE_EQ(h.self(h.world.find(shots[i]))[game::hurt], frames);
        }
    }
}

// A shot flying right through the breakable block and a foe beyond it.
TEST(RemnantFamilies, AShotCrossesTheBlockAndKillsTheFoeBeyond) {
    struct Case {
        eng::TypeId family, remnant;
        int explosions, grey_blasts, score;
    };
    const Case cases[] = {
        // Broken by the grey blast, for nothing.
        {T::WMBONEDUST, T::BONEPROPa, 0, 1, 100},
        // One explosion on each frame of contact, until the first one breaks
        // the block.
        {T::WMICE, T::ICEDENEMY, 2, 0, 100},
        {T::WMDISAPPEAR, T::DISAPPEARPROP, 2, 0, 200},
        {T::WMWEB, T::WRAPBLOCK, 2, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        eng::View& view = h.room().views[0].view;
        view.w = 2000;
        view.h = 1000;
        h.start();
        const eng::InstanceId block = test::foe_at(h, T::BREAKABLEBLOCK, 500);
        const eng::InstanceId foe = test::foe_at(h, T::GROSS, 650);
        const eng::InstanceId shot = h.make_sized(kShot, 440, kFoeY + kShotDy, 32, 32)->id;
        h.self(h.world.find(shot)).set_motion(0, 16);
        int explosions = 0;
        double last_x = 440;
        for (int f = 0; f < 30 && test::alive(h, shot); ++f) {
            last_x = h.world.find(shot)->x;
            h.step();
            explosions = std::max(explosions, h.count(T::EXPLODETOENEMY));
        }
        EXPECT_FALSE(test::alive(h, block));
        EXPECT_FALSE(test::alive(h, foe));
        EXPECT_FALSE(test::alive(h, shot)) << "spent on the foe";
        EXPECT_GT(last_x, 600) << "it flew on past the block";
        EXPECT_EQ(explosions, c.explosions);
        int grey = 0;
        for (const eng::Effect& e : h.world.effects()) grey += e.colour == game::kGrey;
        EXPECT_EQ(grey, c.grey_blasts);
        EXPECT_EQ(h.count(c.remnant), 1);
        EXPECT_EQ(h.world.score(), c.score);
    }
}

}  // namespace
