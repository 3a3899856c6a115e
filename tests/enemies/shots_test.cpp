// The enemy shots: how long each lives and how it ends, its fall and its
// aim, the one parent through which they hurt player one (and only flash
// player two), and the weapons that turn the blue fireball and hatch the
// bubbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/colours.h"
#include "support/enemy_stage.h"
#include "support/foes.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;
using test::EnemyStage;

constexpr double kAir = 300;  // well above the ground

// A shot made between two frames counts the next one as the frame of its
// making, as one made by a shooter's handler counts that handler's frame.
// Steps through that frame and on until the instance is gone, at most
// `limit` frames; the frames it lived after its making, or -1.
int life_of(EnemyStage& s, eng::InstanceId id, int limit) {
    s.h.step();
    for (int f = 1; f <= limit; ++f) {
        s.h.step();
        if (!s.alive(id)) return f;
    }
    return -1;
}

TEST(EnemyShots, EachLivesItsTimeAndLeavesWhatItsRowSays) {
    struct Row {
        TypeId type;
        int life;
        TypeId leaves;  // or kNoType
    };
    const Row rows[] = {
        {T::BLUEFIREBALL, 40, eng::kNoType}, {T::BLUETOREDREVERSAL, 200, eng::kNoType},
        {T::ICEBALLL, 40, eng::kNoType},     {T::ICEBALLSPTEN, 40, eng::kNoType},
        {T::GOOIEORB, 40, eng::kNoType},     {T::EGGWEAPON, 80, T::EXPLODETOPLAYER},
        {T::BANG, 24, eng::kNoType},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self shot = s.make(r.type, 1000, kAir);
        EXPECT_EQ(life_of(s, shot.id(), 300), r.life);
        if (r.leaves != eng::kNoType) {
            EXPECT_EQ(s.h.count(r.leaves), 1);
        }
    }
}

TEST(EnemyShots, TheSpentBlueFireballLeavesAVioletFireworkAndTheRedOneIsTinted) {
    EnemyStage s;
    const Self ball = s.make(T::BLUEFIREBALL, 1000, kAir);
    s.h.step(40);  // its making frame and 39 more
    s.h.world.effects().clear();
    s.h.step();
    ASSERT_EQ(s.h.world.effects().size(), 1U);
    const eng::Effect& e = s.h.world.effects()[0];
    EXPECT_EQ(e.kind, eng::EffectKind::Firework);
    EXPECT_EQ(e.size, eng::EffectSize::Medium);
    EXPECT_EQ(e.colour, game::kViolet);
    EXPECT_FALSE(e.above);
    EXPECT_FALSE(s.alive(ball.id()));

    const Self red = s.make(T::BLUETOREDREVERSAL, 1000, kAir);
    EXPECT_EQ(red.image_blend, game::kRed);
    EXPECT_DOUBLE_EQ(red.image_alpha, 0.8);
}

TEST(EnemyShots, BubblesHatchBetweenFiftyAndSeventyFramesOnTheSeed) {
    EnemyStage s;
    std::vector<Self> bubbles;
    for (int i = 0; i < 20; ++i) bubbles.push_back(s.make(T::ENEMYDISMATBUBBLY, 100 + 80 * i, 100));
    std::set<int> hatched;
    s.h.step();  // the frame of their making (see life_of)
    for (int f = 1; f <= 80; ++f) {
        s.h.step();
        for (const Self& b : bubbles)
            if (b.type() == T::DISMAT && !hatched.count(static_cast<int>(b.id()))) {
                EXPECT_GE(f, 50);
                EXPECT_LE(f, 70);
                hatched.insert(static_cast<int>(b.id()));
            }
    }
    EXPECT_EQ(hatched.size(), 20U) << "each bubble became its hatchling";
    // The hatchling runs its creation: it walks right at 4.
    EXPECT_DOUBLE_EQ(bubbles[0].hspeed, 4);
}

// The three aimed ice balls fly once toward player one's place of their
// creation and do not steer: 20, 10 and 5 pixels a frame for 40 frames.
TEST(EnemyShots, TheAimedIceBallsFlyStraightAtWherePlayerOneWas) {
    struct Row {
        TypeId type;
        double speed;
    };
    for (const Row r :
         {Row{T::ICEBALLSPTWENTY, 20}, Row{T::ICEBALLSPTEN, 10}, Row{T::ICEBALLSPFIVE, 5}}) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        Self p = s.one(1900, 200);
        const Self ball = s.make(r.type, 100, 200);
        EXPECT_DOUBLE_EQ(ball.direction, 0);
        EXPECT_DOUBLE_EQ(ball.speed, r.speed);
        p.y = 450;  // he moves away; the ball flies on as aimed
        double last_x = ball.x;
        int moves = 0;
        while (s.alive(ball.id()) && moves < 60) {
            last_x = ball.x;
            EXPECT_DOUBLE_EQ(ball.y, 200);
            s.h.step();
            ++moves;
        }
        EXPECT_DOUBLE_EQ(last_x - 100, r.speed * 40) << "40 frames of flight";
    }
}

// Gravity set every frame holds against anything that clears it; the bone's
// is set once at its launch.
TEST(EnemyShots, SpitsFallUnderGravityEveryFrameTheBoneOnce) {
    struct Row {
        TypeId type;
        double gravity;
        bool every_frame;
    };
    const Row rows[] = {{T::ENEMYSNAKER, 0.8, true},
                        {T::ENEMYSNAKEL, 0.8, true},
                        {T::ICEBALLL, 0.8, true},
                        {T::BLUEFIREBALL, 0.8, true},
                        {T::BONEKILLWEAPONL, 0.5, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self shot = s.make(r.type, 1000, kAir);
        s.h.step();
        EXPECT_DOUBLE_EQ(shot.gravity, r.gravity);
        EXPECT_DOUBLE_EQ(shot.gravity_direction, 270);
        shot.gravity = 0;
        s.h.step();
        EXPECT_DOUBLE_EQ(shot.gravity, r.every_frame ? r.gravity : 0);
    }
}

// Shots that end at the room's edge or on leaving it, and those that fly on
// until the room ends; a bubble meeting the edge ends unhatched.
TEST(EnemyShots, TheRoomsEdgeEndsSomeShotsAndNotOthers) {
    struct Row {
        TypeId type;
        bool at_edge;   // touching the boundary ends it
        bool once_out;  // ... or, at least, having left the room
    };
    const Row rows[] = {
        {T::DragonFire, true, true},        {T::BLUEFIREBALL, true, true},
        {T::ICEBALLL, true, true},          {T::ENEMYMERMAIDBUBBLY, true, true},
        {T::EnemyStarL, false, true},       {T::WHITESKULLL, false, true},
        {T::BLSKULLS, false, true},         {T::BLUETOREDREVERSAL, false, true},
        {T::WOODARROWZ, false, false},      {T::PIRATESHOTR, false, false},
        {T::BONEKILLWEAPONL, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self shot = s.make(r.type, 4, kAir);  // its picture reaches past the left edge
        shot.set_motion(180, 0.5);
        s.h.step();
        EXPECT_EQ(s.alive(shot.id()), !r.at_edge);
        if (!s.alive(shot.id())) {
            EXPECT_EQ(s.h.count(T::MERMAID), 0) << "never hatches";
            continue;
        }
        shot.set_motion(180, 200);
        s.h.step(2);
        EXPECT_EQ(s.alive(shot.id()), !r.once_out);
    }
}

// After its fuse the bat bomb dives toward player one's side: down-left
// when he is left of it, else down-right; it bursts on a flat floor.
TEST(EnemyShots, TheBatBombDivesTowardPlayerOnesSideAndBurstsOnAFlatFloor) {
    for (const double side : {-300.0, 300.0}) {
        SCOPED_TRACE(side);
        EnemyStage s;
        s.one(1000 + side);
        const Self bat = s.make(T::BATKILLWEAPON, 1000, 100);
        EXPECT_EQ(s.h.starts_of(Snd::EXPLOSIVES), 1);
        s.h.step(41);  // its making frame and the 40 of its fuse
        EXPECT_NEAR(bat.direction, side < 0 ? 225 : 315, 1e-9);
        EXPECT_DOUBLE_EQ(bat.speed, 12);
        EXPECT_EQ(bat.sprite(), Spr::batprop);
        s.h.make_sized(T::MAINFLOORFLAT, bat.x - 32, bat.y + 4, 64, 16);
        s.h.step();
        EXPECT_FALSE(s.alive(bat.id()));
        EXPECT_EQ(s.h.count(T::EXPLODETOPLAYER), 1);
    }
}

// --- the parent's hit -------------------------------------------------------

// Every shot that the enemies release toward player one costs him 10 and is
// spent; the bombs, bubbles, the red fireball and the bang hurt nobody.
TEST(EnemyShots, EveryChildOfTheParentCostsPlayerOneTenAndIsSpent) {
    struct Row {
        TypeId type;
        bool harms;
    };
    const Row rows[] = {
        {T::DEMONIOSHOT, true},        {T::BONEKILLWEAPONL, true},
        {T::GRIMSHOTR, true},          {T::GRIMSHOTL, true},
        {T::ENEMYSNAKER, true},        {T::ENEMYSNAKEL, true},
        {T::DragonFire, true},         {T::GOOIEORB, true},
        {T::BLUEFIREBALL, true},       {T::ICEBALLL, true},
        {T::ICEBALLSPTWENTY, true},    {T::ICEBALLSPTEN, true},
        {T::ICEBALLSPFIVE, true},      {T::EMPERORSHOT, true},
        {T::PIRATESHOTL, true},        {T::PIRATESHOTR, true},
        {T::WOODARROWZ, true},         {T::EnemyStarL, true},
        {T::WHITESKULLL, true},        {T::WHITESKULLR, true},
        {T::COLDBREATHL, true},        {T::COLDBREATHR, true},
        {T::FLAMEBREATHL, true},       {T::FLAMEBREATHR, true},
        {T::EGGWEAPON, false},         {T::BATKILLWEAPON, false},
        {T::BLUETOREDREVERSAL, false}, {T::ENEMYMERMAIDBUBBLY, false},
        {T::ENEMYDISMATBUBBLY, false}, {T::BANG, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        s.one(1000, 400);
        // Made where the player's body is, at rest: the breath pictures
        // reach out from their origin, the others are small.
        const double x = r.type == T::COLDBREATHL || r.type == T::FLAMEBREATHL ? 1100 : 1000;
        const double dx = r.type == T::COLDBREATHR || r.type == T::FLAMEBREATHR ? -60 : 0;
        const Self shot = s.make(r.type, x + dx, 380);
        shot.set_motion(0, 0);
        shot.gravity = 0;
        const int screams = s.h.starts_of(Snd::HEEAHH);
        s.h.step();
        EXPECT_DOUBLE_EQ(s.health(), r.harms ? 90 : 100);
        if (!r.harms) continue;
        EXPECT_FALSE(s.alive(shot.id()));
        EXPECT_EQ(s.h.starts_of(Snd::HEEAHH) - screams, 1);
        ASSERT_FALSE(s.h.world.effects().empty());
        EXPECT_EQ(s.h.world.effects().back().colour, game::kPaleAqua);
    }
}

TEST(EnemyShots, HidingJumpingOrACoolDownShieldsNobodyAndTwoShotsCostTwenty) {
    struct Case {
        const char* what;
        double hide, jump, hurtme;
        int shots;
        double health;
    };
    const Case cases[] = {
        {"one shot", 0, 0, 1, 1, 90},       {"hidden", 1, 0, 1, 1, 90},
        {"jumping", 0, 1, 1, 1, 90},        {"flashing", 0, 0, 0, 1, 90},
        {"two in a frame", 0, 0, 1, 2, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyStage s;
        s.one(1000, 400);
        s.h.g().hide = c.hide;
        s.h.g().jump = c.jump;
        s.h.g().hurtme = c.hurtme;
        for (int i = 0; i < c.shots; ++i) s.make(T::DragonFire, 1000 + 4 * i, 380);
        s.h.step();
        EXPECT_DOUBLE_EQ(s.health(), c.health);
        EXPECT_EQ(s.h.count(T::DragonFire), 0);
    }
}

TEST(EnemyShots, PlayerTwoIsOnlyFlashedAndTheShotFliesOn) {
    EnemyStage s;
    const Self two = s.two(1000, 400);
    s.h.g().hurtmetwo = 1;
    const Self shot = s.make(T::PIRATESHOTR, 1000, 380);
    shot.set_motion(0, 1);
    s.h.step();
    EXPECT_DOUBLE_EQ(s.health(), 100);
    EXPECT_TRUE(s.alive(shot.id()));
    EXPECT_DOUBLE_EQ(shot.hspeed, 1);
    EXPECT_EQ(two.timeline(), Tl::HURTFLASHTWO);
    // Every frame of contact while hurtmetwo is 1 starts the flash anew.
    s.h.step(3);
    EXPECT_LE(two.timeline_position(), 1);
}

// --- the weapons that turn the fireball and hatch the bubbles ---------------

// Eleven families and player one's thunder turn them; the others pass. A
// shot of each family of the test's own stands for the family.
TEST(EnemyShots, TheTurningWeaponsChangeTheFireballAndTheBubblesAndStayUntouched) {
    struct Row {
        TypeId weapon;
        bool turns;
    };
    const Row rows[] = {
        {T::WM, true},
        {T::WMNODISAPPEAR, false},
        {T::WMSOUL, true},
        {T::WMBLUETHUNDER, true},
        {T::WMSTARS, true},
        {T::WMFIRE, true},
        {T::WMFIRENODELETE, false},
        {T::WMBLOODGORE, true},
        {T::WMBONEDUST, true},
        {T::WMICE, true},
        {T::WMDISAPPEAR, false},
        {T::WMWEB, true},
        {T::KZFIRER, true},
        {T::KZFIREL, false},
        {T::KZFIREPTWOR, false},
        {T::KZFIREPTWOL, false},
        {T::WMKINISESNBURN, true},
        {T::WMTELEKINISES, false},
        {T::WMBUBBLEUP, false},
        {T::PHOENIXPOWERthunder, true},
        {T::TWOPHOENIXPOWERthunder, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.weapon);
        EnemyStage s;
        const TypeId shot_type = 30000 + r.weapon;
        test::join(s.h, shot_type, r.weapon);
        // All in view 0, which some families' shots end on leaving. The
        // spike bubble's hatchling is one that no weapon kills.
        const Self ball = s.make(T::BLUEFIREBALL, 150, kAir);
        const Self bubble = s.make(T::ENEMYSPIKEBUBBLY, 450, kAir);
        ball.set_motion(0, 3);
        const Self w1 = s.make(shot_type, 150, kAir);
        const Self w2 = s.make(shot_type, 450, kAir);
        s.h.step();
        EXPECT_EQ(ball.type() == T::BLUETOREDREVERSAL, r.turns);
        EXPECT_EQ(bubble.type() == T::BUBBLESPIKEFALL, r.turns);
        EXPECT_TRUE(s.alive(w1.id()) && s.alive(w2.id())) << "the weapon is untouched";
    }
}

TEST(EnemyShots, AFireballTurnedAtItsLastFrameLivesTwoHundredMoreWithItsMotion) {
    EnemyStage s;
    test::join(s.h, 30000, T::WM);
    const Self ball = s.make(T::BLUEFIREBALL, 1000, 100);
    s.h.step(39);  // its making frame and 38 more
    ASSERT_TRUE(s.alive(ball.id()));
    ball.set_motion(0, 5);
    ball.gravity = 0;
    s.make(30000, ball.x + 5, ball.y);
    s.h.step();
    ASSERT_EQ(ball.type(), T::BLUETOREDREVERSAL);
    EXPECT_DOUBLE_EQ(ball.hspeed, 5);
    int more = 0;
    while (s.alive(ball.id()) && more < 300) {
        s.h.step();
        ++more;
    }
    EXPECT_EQ(more, 200) << "its own timer, set in the frame of the change";
}

}  // namespace
