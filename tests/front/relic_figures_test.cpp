// The stages' figures and relics: the stomp on the pumpkin and the Emerald
// King at its boundary, the falling and bouncing relics, the landing prop,
// and the Sentry's scene with its caption and sabre.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

// A stage with a plain player-one anchor (no fighter) and a figure at
// (400, 400).
struct Stage {
    Stage() {
        h.plain_players();
        h.stage("STAGE");
        h.room("LANDSOFOSKARA");
        h.start();
    }
    // Puts the anchor so that after this frame's motion it stands at the
    // figure's y + dy moving down (or up) at vspeed.
    void fall_onto(const Self& figure, const Self& player, double dy, double vspeed) {
        player.set_hv(0, vspeed);
        player.x = figure.x.get();
        player.y = figure.y + dy - vspeed;
    }
    test::GameHarness h;
};

// A fall ends on the figure while the player's y is above its y plus 57.
TEST(RelicFigures, TheStompTestAtItsBoundary) {
    struct Case {
        double dy, vspeed;
        bool stomps;
    };
    for (const Case c : {Case{56, 2, true}, Case{0, 2, true}, Case{57, 2, false},
                         Case{56, -2, false}, Case{30, 0, false}}) {
        Stage s;
        const Self pumpkin = s.h.self(s.h.make(T::PUMPKINO, 400, 400));
        const Self p = s.h.self(s.h.make(T::PLAYERDUMMY, 0, 0));
        s.fall_onto(pumpkin, p, c.dy, c.vspeed);
        s.h.step();
        SCOPED_TRACE("dy " + std::to_string(c.dy) + " vspeed " + std::to_string(c.vspeed));
        EXPECT_EQ(s.h.count(T::GETAGHASTLY), c.stomps ? 1 : 0);
        EXPECT_EQ(s.h.world.score(), c.stomps ? 100 : 0);
        if (c.stomps) {
            EXPECT_EQ(p.vspeed, -8);
            EXPECT_EQ(p.hspeed, 0);
        }
    }
}

TEST(RelicFigures, EachStompOnThePumpkinFreesAGhost) {
    Stage s;
    const Self pumpkin = s.h.self(s.h.make(T::PUMPKINO, 400, 400));
    const Self p = s.h.self(s.h.make(T::PLAYERDUMMY, 0, 0));
    for (int stomp = 1; stomp <= 2; ++stomp) {
        s.fall_onto(pumpkin, p, 20, 3);
        s.h.step();
        EXPECT_EQ(s.h.starts_of(Snd::GHASTLYLAUGH), stomp);
        const Self ghost = s.h.first_self(T::GETAGHASTLY);
        EXPECT_EQ(ghost.x, 400);
        EXPECT_EQ(ghost.vspeed, -4);
        s.h.step();  // the anchor collects the ghost
    }
    EXPECT_EQ(s.h.world.score(), 200);
    EXPECT_EQ(s.h.g().igotghastly, 1);
    EXPECT_EQ(pumpkin.sprite(), Spr::pumpkincut);
    EXPECT_EQ(pumpkin.image_speed, 1);
}

// A player-one double that does not collect the king, to see the king's own
// rules.
TypeId stomper(test::GameHarness& h) {
    const TypeId t = 21000;
    h.world.types().declare(t, "STOMPER");
    h.world.types()
        .define(t)
        .parent(T::PLAYERDUMMY)
        .sprite(Spr::playerdummy)
        .on_create(nullptr)
        .on_room_start(nullptr)
        .on_collision(T::GETEMERALDKING, nullptr);
    return t;
}

TEST(RelicFigures, TheKingPaysEachStompAndGoesSixFramesAfterTheLast) {
    Stage s;
    const Self king = s.h.self(s.h.make(T::GETEMERALDKING, 400, 400));
    const Self p = s.h.self(s.h.make(stomper(s.h), 0, 0));
    s.fall_onto(king, p, 20, 3);
    s.h.step();
    EXPECT_EQ(s.h.world.score(), 5000);
    EXPECT_EQ(s.h.starts_of(Snd::KINGEMERALD), 1);
    p.y = 1000;  // off it
    s.h.step(3);
    s.fall_onto(king, p, 20, 3);
    s.h.step();
    EXPECT_EQ(s.h.world.score(), 10000);
    p.y = 1000;
    s.h.step(5);
    EXPECT_EQ(s.h.count(T::GETEMERALDKING), 1) << "the timer started again";
    s.h.step();
    EXPECT_EQ(s.h.count(T::GETEMERALDKING), 0);
}

TEST(RelicFigures, PlayerOneStompsAndCollectsTheKingInOneContact) {
    Stage s;
    const Self king = s.h.self(s.h.make(T::GETEMERALDKING, 400, 400));
    const Self p = s.h.self(s.h.make(T::PLAYERDUMMY, 0, 0));
    s.fall_onto(king, p, 20, 3);
    s.h.step();
    EXPECT_EQ(s.h.world.score(), 5000);
    EXPECT_EQ(s.h.g().igotkemerald, 1);
    EXPECT_EQ(s.h.count(T::GETEMERALDKING), 0);
}

TEST(RelicFigures, TheStaffAndTheSabreFallAndBounceTheStaffShowsItsFacing) {
    struct Case {
        TypeId relic;
        double facing;
        eng::SpriteId sprite;
    };
    for (const Case c :
         {Case{T::STAFFOUREK, 2, Spr::urekstaffL}, Case{T::STAFFOUREK, 3, Spr::urekstaffR},
          Case{T::STAFFOUREK, 0, Spr::relicstaff}, Case{T::SENTRYSABRE, 0, Spr::relicsabre}}) {
        Stage s;
        s.h.make_sized(T::MAINFLOORSOLID, 0, 400, 800, 32);
        const Self r = s.h.self(s.h.make(c.relic, 100, 300));
        r[eng::ValueKey("sprite")] = c.facing;
        s.h.step();
        EXPECT_NEAR(r.vspeed, 0.2, 1e-9);
        bool bounced = false;
        for (int f = 0; f < 120 && !bounced; ++f) {
            s.h.step();
            bounced = r.vspeed < 0;
        }
        EXPECT_TRUE(bounced) << s.h.world.types().name(c.relic);
        EXPECT_EQ(r.sprite(), c.sprite) << c.facing;
    }
}

TEST(RelicFigures, TheMoonGoesRightThenDownAwayFromEachMarker) {
    struct Case {
        TypeId marker;
        double direction;
    };
    for (const Case c :
         {Case{eng::kNoType, 0}, Case{T::TURNMARKERR, 340}, Case{T::TURNMARKERL, 200}}) {
        Stage s;
        const Self moon = s.h.self(s.h.make(T::CMOON, 300, 200));
        EXPECT_EQ(moon.speed, 8);
        if (c.marker != eng::kNoType) s.h.make(c.marker, 290, 180);
        s.h.step();
        const double off = std::fmod(moon.direction - c.direction + 540, 360) - 180;
        EXPECT_NEAR(off, 0, 1.5) << moon.direction;  // a frame's gravity bends it a little
    }
    // Over a bounce surface it hops back up.
    Stage s;
    const Self moon = s.h.self(s.h.make(T::CMOON, 300, 200));
    s.h.make_sized(T::MOONBOUNCE, 0, 300, 800, 16);
    bool rose = false;
    for (int f = 0; f < 60 && !rose; ++f) {
        s.h.step();
        rose = moon.vspeed < 0;
    }
    EXPECT_TRUE(rose);
}

TEST(RelicFigures, TheLandingPropSettlesOnSolidGround) {
    Stage s;
    s.h.make_sized(T::MAINFLOORSOLID, 0, 400, 800, 32);
    const Self prop = s.h.self(s.h.make(T::COMEBAT, 300, 300));
    prop.vspeed = 7;
    s.h.step(30);
    EXPECT_EQ(prop.vspeed, 0);
    EXPECT_NEAR(prop.bbox_bottom(), 400, 1e-6);
}

TEST(RelicFigures, TheSentryHoversTowardAPointAbovePlayerOne) {
    Stage s;
    s.h.make(T::PLAYERDUMMY, 400, 400);
    const Self sentry = s.h.self(s.h.make(T::CUTSCENESENTRY, 100, 100));
    s.h.step();
    EXPECT_NEAR(sentry.speed, 0.2, 1e-9);
    EXPECT_NEAR(sentry.direction, eng::point_direction(100, 100, 500, 260), 1e-6);
}

// Touching the Sentry restarts its wait; 300 frames after the last touch a
// bar, a caption for every bar and the speaker; 300 after each caption a
// sabre at (630, 60).
TEST(RelicFigures, TheSentrysSceneShowsItsCaptionAndDropsTheSabre) {
    Stage s;
    const Self p = s.h.self(s.h.make(T::PLAYERDUMMY, 400, 400));
    const Self sentry = s.h.self(s.h.make(T::CUTSCENESENTRY, 400, 400));
    const auto touch = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            sentry.x = 400;
            sentry.y = 380;
            s.h.step();
        }
        sentry.x = 2000;  // and away
    };
    touch(50);
    s.h.step(299);
    EXPECT_EQ(s.h.count(T::BARBLACK), 0);
    s.h.step();
    EXPECT_EQ(s.h.count(T::BARBLACK), 1);
    EXPECT_EQ(s.h.count(T::CITYFUTUREWORDS), 1);
    EXPECT_EQ(s.h.count(T::SPEAKERSENTRY), 1);
    EXPECT_EQ(s.h.starts_of(Snd::ROBO), 1);
    s.h.step(30);
    const Self caption = s.h.first_self(T::CITYFUTUREWORDS);
    EXPECT_EQ(caption.image_index, 19);
    EXPECT_EQ(caption.image_speed, 0);
    EXPECT_EQ(caption.x, s.h.world.views()[0].x);
    EXPECT_EQ(caption.y, s.h.world.views()[0].y + 360);
    EXPECT_EQ(s.h.first_self(T::BARBLACK).y, s.h.world.views()[0].y + 260);

    // A second touch: a second bar, so two captions, and two sabres.
    touch(10);
    s.h.step(300);
    EXPECT_EQ(s.h.count(T::BARBLACK), 2);
    EXPECT_EQ(s.h.count(T::CITYFUTUREWORDS), 3);
    p.x = 3000;  // keep clear of the sabres
    s.h.step(300);
    EXPECT_EQ(s.h.count(T::SENTRYSABRE), 3);
    const Self sabre = s.h.first_self(T::SENTRYSABRE);
    EXPECT_EQ(sabre.x, 630);
}

}  // namespace

namespace {

// The stages as the game ships them hold their relics and figures.
TEST(StageRelics, EachStandsInItsStage) {
    struct Case {
        const char* room;
        TypeId type;
    };
    for (const Case c :
         {Case{"DARKSOULSONE", T::PUMPKINO}, Case{"WATERFRONTTWO", T::GETEMERALDKING},
          Case{"WARHAMMERTHREE", T::STAFFOUREK}, Case{"LANDOFCOLDWATERTWO", T::CMOON},
          Case{"LANDOFCOLDWATERTWO", T::MOONBOUNCE}, Case{"WARHAMMERTWO", T::COMEBAT},
          Case{"WARHAMMERTWO", T::CUTSCENESENTRY}}) {
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = 1;
        ASSERT_TRUE(h.world.start(c.room));
        EXPECT_EQ(h.count(c.type), 1) << c.room << " " << h.world.types().name(c.type);
    }
}

// The moon keeps hopping between its markers, the staff faces right, and
// the landing prop settles.
TEST(StageRelics, TheMovingRelicsStayInTheirPlaces) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 99;
    ASSERT_TRUE(h.world.start("LANDOFCOLDWATERTWO"));
    const Self moon = h.first_self(T::CMOON);
    const double x0 = moon.x, y0 = moon.y;
    for (int f = 0; f < 3000; ++f) {
        h.step();
        ASSERT_LT(std::abs(moon.x - x0), 200) << f;
        ASSERT_LT(std::abs(moon.y - y0), 200) << f;
    }

    test::GameHarness w;
    w.load_shipped_rooms();
    w.g().pone = 99;
    ASSERT_TRUE(w.world.start("WARHAMMERTHREE"));
    w.step(200);
    EXPECT_EQ(w.first_self(T::STAFFOUREK).sprite(), Spr::urekstaffR);
    ASSERT_TRUE(w.world.start("WARHAMMERTWO"));
    w.step(200);
    EXPECT_EQ(w.first_self(T::COMEBAT).vspeed, 0);
}

// The shore's Emerald King is made before player one, so a landing on it
// pays before player one takes it.
TEST(StageRelics, TheShoresKingPaysItsStompBeforeItIsTaken) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 1;
    ASSERT_TRUE(h.world.start("WATERFRONTTWO"));
    h.step();
    const Self fighter = h.first_self(T::PLAYERDUMMY);
    const Self king = h.first_self(T::GETEMERALDKING);
    const double score = h.world.score();
    fighter.x = king.x.get();
    fighter.y = king.y + 10;
    fighter.vspeed = 4;
    h.step();
    EXPECT_EQ(h.world.score() - score, 5000);
    EXPECT_EQ(h.g().igotkemerald, 1);
    EXPECT_EQ(h.count(T::GETEMERALDKING), 0);
}

// Touching the Sentry near the second Warhammer stage's start drops the
// sabre where a fighter on the ground reaches it; taking it leaves the
// stage for the map without opening the next.
TEST(StageRelics, TheSentrysSabreFallsWithinReachAndEndsTheStage) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 1;
    ASSERT_TRUE(h.world.start("WARHAMMERTWO"));
    h.step();
    const Self fighter = h.first_self(T::PLAYERDUMMY);
    const Self sentry = h.first_self(T::CUTSCENESENTRY);
    sentry.x = fighter.x.get();
    sentry.y = fighter.y - 20;
    h.step();
    sentry.x = fighter.x + 2000;
    h.step(600);
    ASSERT_EQ(h.count(T::SENTRYSABRE), 1);
    fighter.x = 630;
    for (int f = 0; f < 400 && h.world.room_name() == "WARHAMMERTWO"; ++f) h.step();
    EXPECT_EQ(h.g().igotdlightsabre, 1);
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().towarhammerthree, 0);
}

}  // namespace
