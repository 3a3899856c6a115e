// The joystick generation's later members: SENTRY (fighter code 24) with its
// jet, laser and slash, and JOYDUMMY, which only a room places
// (tests/fixtures/joydummy.tmj): its moving floors, sprites, waters, spring,
// raft and fall.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "engine/input.h"
#include "engine/tiled.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::SpriteId;
using eng::TypeId;
namespace stick = eng::stick;

// A member on the joystick scheme, standing on the ground at (1000, 500)
// with view 0 around it (support/fighter_stage.h).
struct Stage : test::FighterStage {
    // The fighter stands 320 right and 240 below the view's corner. Without ground the test must
    // lay its own floor before stepping, or the fighter falls.
    explicit Stage(TypeId t = T::SENTRY, bool with_ground = true) : FighterStage(true) {
        h.world.views()[0].x = 680;
        h.world.views()[0].y = 260;
        if (with_ground) ground();
        make_fighter(t, 1000, 500);
    }
    void release() {
        h.devices.joy[1].buttons = {};
        h.stick(stick::Neutral);
    }
    // Holds button 1 until the jet's budget is spent (at most `limit`
    // frames); the frames of lift it gave.
    int jet_until_spent(int limit = 60) {
        // The button stays held on return. The count includes the frame that spends the budget,
        // and a budget not spent within the limit gives -1, which matches no expected count.
        h.joy_button(1);
        for (int n = 1; n <= limit; ++n) {
            h.step();
            if (is_spent()) return n;
        }
        return -1;
    }
    // jetboost can't tell this, since it returns to 0 in the frame that spends the budget and is
    // also 0 before any jet.
    bool is_spent() { return h.g().jumpok == 0; }
    // Both conditions are needed: jumpok is still 1 in mid-air while some budget is left. After
    // 200 frames the wait ends without failing, so a caller that depends on the landing checks the
    // height itself.
    void land() {
        release();
        for (int i = 0; i < 200 && !(me().vspeed == 0 && h.g().jumpok == 1); ++i) h.step();
    }
};

// --- SENTRY's jet ----------------------------------------------------------

TEST(SentryJet, FortyFramesOfLiftThenNoneUntilALanding) {
    EXPECT_EQ(game::fighter_for_code(24), T::SENTRY);
    EXPECT_TRUE(game::built_in_generations(T::SENTRY));
    Stage s;
    s.h.step();
    // Sounds are compared against this count, so anything played before the jet doesn't matter.
    const int embers = s.h.starts_of(Snd::EMBERS);
    s.h.joy_button(1);
    for (int n = 1; n <= 40; ++n) {
        const double y = s.me().y;
        s.h.step();
        SCOPED_TRACE(n);
        // The fortieth frame is left out because it still lifts and sounds but also spends the
        // budget: jetboost goes from 39 to 0 instead of 40, and jumpok drops to 0.
        if (n < 40) {
            // The first frame leaves the ground with no gravity acting yet, so it gives the full
            // 10. Later frames lose 0.6 to gravity and give 9.4.
            EXPECT_NEAR(s.me().y - y, n == 1 ? -10 : -9.4, 1e-9);  // 10 up, less the gravity
            EXPECT_EQ(s.h.g().jetboost, n);
            EXPECT_EQ(s.h.g().jumpok, 1);
        }
    }
    EXPECT_NEAR(s.me().vspeed, 0.6, 1e-9);  // stopped, and falling
    EXPECT_EQ(s.h.g().jumpok, 0);
    EXPECT_EQ(s.h.g().jetboost, 0);
    EXPECT_EQ(s.h.starts_of(Snd::EMBERS) - embers, 40);
    EXPECT_EQ(s.me().sprite(), Spr::sentryflyR);  // also once the budget is spent
    const double top = s.me().y;
    s.h.step(20);  // still held: no lift
    EXPECT_GT(s.me().y, top);
    EXPECT_EQ(s.h.starts_of(Snd::EMBERS) - embers, 40);
    s.release();
    s.h.step(60);
    EXPECT_NEAR(s.me().y, 500, 1e-9);  // landed: the jet lifts again
    EXPECT_EQ(s.h.g().jumpok, 1);
    EXPECT_EQ(s.h.g().jump, 1);  // solid ground leaves `jump`
    s.h.joy_button(1);
    s.h.step();
    EXPECT_LT(s.me().y, 500);
}

TEST(SentryJet, WhatIsLeftOfTheBudgetAfterALanding) {
    struct Case {
        TypeId floor;
        int first, second;
    };
    // Solid ground keeps the frames already used, so 25 spent leaves 40 - 25 = 15. The flat floor
    // sets jetboost back to 0 and gives all 40 again. The last case steps no frame with the button
    // down and shows that solid ground takes nothing by itself.
    const Case cases[] = {
        {T::MAINFLOORSOLID, 25, 15}, {T::MAINFLOORFLAT, 25, 40}, {T::MAINFLOORSOLID, 0, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " after " << c.first);
        Stage s(T::SENTRY, false);
        s.put(c.floor, 0, 500, 2000, 40);
        s.h.step(3);
        s.h.joy_button(1);
        s.h.step(c.first);
        s.land();
        ASSERT_NEAR(s.me().y, 500, 1e-9);
        EXPECT_EQ(s.h.g().jetboost, c.floor == T::MAINFLOORFLAT ? 0 : c.first);
        EXPECT_EQ(s.jet_until_spent(), c.second);
    }
}

TEST(SentryJet, LiftsInMidAirAfterWalkingOffALedge) {
    Stage s(T::SENTRY, false);
    // The floor ends at 1024, only 24 right of where the fighter starts, so six frames of walking
    // carry it over the edge.
    s.put(T::MAINFLOORSOLID, 0, 500, 1024, 40);
    s.h.step(2);
    s.h.stick(stick::Right);
    s.h.step(6);  // off the ledge's end, falling
    s.h.stick(stick::Neutral);
    s.h.step(3);
    // These two checks make sure that the fighter is really falling beside the floor, so the lift
    // that follows can't be a start from the ground.
    ASSERT_GT(s.me().vspeed, 0);
    ASSERT_GT(s.me().x, 1040);
    const double y = s.me().y;
    s.h.joy_button(1);
    s.h.step();
    EXPECT_LT(s.me().y, y);
    EXPECT_EQ(s.h.g().jetboost, 1);
}

TEST(SentryJet, OnAClimbableItLetsGoAndLiftsOrWithTheStickUpClimbs) {
    for (const bool up : {false, true}) {
        SCOPED_TRACE(up);
        Stage s(T::SENTRY, false);
        s.put(T::CLIMBABLE, 900, 200, 200, 400);
        // One frame of stick up takes hold of the climbable; the button is pressed only after
        // that, so both cases start out hanging.
        s.h.stick(stick::Up);
        s.h.step();
        ASSERT_EQ(s.h.g().hanged, 1);
        s.h.stick(up ? stick::Up : stick::Neutral);
        s.h.joy_button(1);
        const double y = s.me().y;
        s.h.step();
        EXPECT_EQ(s.h.g().hanged, up ? 1 : 0);
        // Letting go starts the jet in the air, where gravity already pulls: -10 + 0.6 = -9.4.
        // Still holding on, the fighter climbs 8 with no gravity.
        EXPECT_NEAR(s.me().y - y, up ? -8 : -9.4, 1e-9);
        EXPECT_EQ(s.me().sprite(), up ? Spr::sentryclimb : Spr::sentryflyR);
    }
}

TEST(SentryJet, NothingWithoutKeyjoyAndTheBudgetOutlastsADeath) {
    {
        Stage s;
        s.h.g().keyjoy = 0;
        s.h.step();
        s.h.joy_button(1);
        s.h.step(5);
        EXPECT_NEAR(s.me().y, 500, 1e-9);
        EXPECT_EQ(s.h.g().jump, 0);
        EXPECT_EQ(s.h.g().jetboost, 0);
    }
    // Code 24 in a stage: 25 frames of jet, then the room restarts after a
    // death; the next jet gets the 15 frames left.
    test::GameHarness h;
    h.place(h.stage("STAGE", 2000, 1000), T::PLAYERDUMMY, 1000, 590);
    h.flow_rooms();
    h.g().pone = 24;
    h.g().keyjoy = 1;
    h.start();
    h.world.set_lives(3);
    h.world.set_health(100);
    // Looked up anew on each call, because the restart replaces the instance and a kept handle
    // would point to the old one.
    const auto me = [&] { return h.first_self(T::PLAYERDUMMY); };
    ASSERT_EQ(h.first(T::PLAYERDUMMY)->type, T::SENTRY);
    h.make_sized(T::MAINFLOORSOLID, 0, 600, 2000, 40);
    h.step(10);
    h.joy_button(1);
    h.step(25);
    h.joy_button(1, false);
    EXPECT_EQ(h.g().jetboost, 25);
    // The restart is asked for directly and takes effect during the next step.
    me().room_restart();
    h.step();
    ASSERT_EQ(h.first(T::PLAYERDUMMY)->type, T::SENTRY);
    EXPECT_EQ(h.g().jetboost, 25);
    // This floor is not part of the room's definition, so the restarted room lacks it and it has
    // to be made again.
    h.make_sized(T::MAINFLOORSOLID, 0, 600, 2000, 40);
    h.step(10);
    h.joy_button(1);
    int lift = 0;
    // jumpok turns 0 in the frame that spends the budget, so lift counts that frame too: 25 before
    // the restart and 15 after it make 40.
    while (h.g().jumpok == 1 && lift < 60) {
        h.step();
        ++lift;
    }
    EXPECT_EQ(lift, 15);
}

// --- SENTRY's sprites, laser and slash ---------------------------------------

TEST(SentrySprites, StickButtonsAndFacingChooseTheSpriteOrLeaveIt) {
    // None of the cases below chooses the climbing sprite, so finding it after the step means that
    // the sprite was left alone.
    constexpr SpriteId kBefore = Spr::sentryclimb;
    struct Case {
        int code;
        bool b1, b2;
        double direc;
        SpriteId shown;
    };
    // A diagonal counts as walking, while straight up or down leaves the sprite, even with button
    // 2 held. Buttons 1 and 2 together choose nothing, and neither does a facing of 0, which is
    // neither left nor right.
    const Case cases[] = {
        {stick::Neutral, false, false, 1, Spr::sentryR},
        {stick::Neutral, false, false, -1, Spr::sentryL},
        {stick::DownRight, false, false, 1, Spr::sentryRWalk},
        {stick::DownLeft, false, false, -1, Spr::sentryLWalk},
        {stick::UpLeft, false, false, -1, Spr::sentryLWalk},
        {stick::Neutral, true, false, 1, Spr::sentryflyR},
        {stick::DownLeft, true, false, -1, Spr::sentryflyL},
        {stick::Right, false, true, 1, Spr::sentryRWalkShoot},
        {stick::DownLeft, false, true, -1, Spr::sentryLWalkShoot},
        {stick::Neutral, false, true, 1, Spr::sentryshootR},
        {stick::Neutral, false, true, -1, Spr::sentryshootL},
        {stick::Neutral, true, true, 1, kBefore},
        {stick::Up, false, false, 1, kBefore},
        {stick::Down, false, true, -1, kBefore},
        {stick::Neutral, false, false, 0, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.b1 << c.b2 << " " << c.direc);
        // A new stage for each case keeps held buttons, waits between attacks and facing from
        // leaking into the next one.
        Stage s;
        s.h.g().direc = c.direc;
        s.me().set_sprite(kBefore);
        s.h.stick(c.code);
        s.h.joy_button(1, c.b1);
        s.h.joy_button(2, c.b2);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.shown);
    }
    // Button 4 held leaves the sprite too; button 3 shows the slash.
    for (const int b : {3, 4}) {
        Stage s;
        s.me().set_sprite(kBefore);
        s.h.joy_button(b);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), b == 3 ? Spr::sentryslashmarkerR : kBefore);
    }
}

TEST(SentryAttacks, TheLaserFromThirtyFiveUpAtTwentyAndTheSlashTwentyFramesApart) {
    {
        Stage s;
        s.h.g().direc = -1;
        s.h.joy_button(2);
        s.h.step();
        ASSERT_EQ(s.h.count(T::WEAPONlazerL), 1);
        Self l = s.h.first_self(T::WEAPONlazerL);
        // One frame after the press the laser is 20 left of the fighter, which is one frame's
        // travel at its speed of -20.
        EXPECT_NEAR(l.x, 1000 - 20, 1e-9);
        EXPECT_NEAR(l.y, 500 - 35, 1e-9);
        EXPECT_NEAR(l.hspeed, -20, 1e-9);
    }
    // Either first: the other waits 20 frames.
    for (const bool laser_first : {true, false}) {
        SCOPED_TRACE(laser_first);
        Stage s;
        s.h.step();
        s.h.joy_button(laser_first ? 2 : 3);
        s.h.step();
        // The first button is let go so that only the other attack is asked for. It is then held
        // throughout: 19 frames bring nothing and the twentieth brings the weapon.
        s.release();
        const TypeId other = laser_first ? T::WEAPONsentryslashR : T::WEAPONlazerR;
        s.h.joy_button(laser_first ? 3 : 2);
        s.h.step(19);
        EXPECT_EQ(s.h.count(other), 0);
        s.h.step();
        EXPECT_EQ(s.h.count(other), 1);
    }
}

TEST(SentryAttacks, AfterAJetTheSlashWaitsForAMovingFloorAndItStartsTheRaft) {
    Stage s;
    s.h.step();
    s.h.joy_button(1);
    s.h.step(5);
    s.land();
    EXPECT_EQ(s.h.g().jump, 1);
    s.h.joy_button(3);
    // Twenty-five frames are longer than the 20-frame wait between attacks, so what holds the
    // slash back is jump, which solid ground left at 1.
    s.h.step(25);
    EXPECT_EQ(s.h.count(T::WEAPONsentryslashR), 0);
    s.release();
    Self floor = s.h.self(s.put(T::MOVINGFLOOR, 960, 490, 80, 16));
    // The floor's own speed is zeroed before and after the step, so it stays under the fighter.
    // Standing on it sets jump to 0, and the slash then comes in the first frame.
    floor.hspeed = 0;
    s.h.step();
    floor.hspeed = 0;
    EXPECT_EQ(s.h.g().jump, 0);
    s.h.joy_button(3);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONsentryslashR), 1);

    Stage r(T::SENTRY, false);
    Self raft = r.h.self(r.put(T::RIVERMOVINGFLOOR, 900, 500, 200, 16));
    r.h.step();
    // A single step with SENTRY standing on it brings the raft to speed 6; JOYDUMMY leaves the
    // same raft at rest.
    EXPECT_NEAR(raft.hspeed, 6, 1e-9);
}

// --- JOYDUMMY ------------------------------------------------------------

TEST(JoyDummy, StepBHoldsItOnMovingFloorsAndNeverOnTheTurtle) {
    EXPECT_TRUE(game::built_in_generations(T::JOYDUMMY));
    struct Case {
        TypeId fighter, floor;
        bool holds;
    };
    // The last case puts another fighter on the same turtle, which shows that the floor can carry
    // and that the fall comes from JOYDUMMY itself.
    const Case cases[] = {{T::JOYDUMMY, T::MOVINGFLOOR, true},
                          {T::JOYDUMMY, T::RIVERMOVINGFLOOR, true},
                          {T::JOYDUMMY, T::TURTLEGOD, false},
                          {T::UREK, T::TURTLEGOD, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fighter << " on " << c.floor);
        Stage s(c.fighter, false);
        // The turtle's origin is its top's middle.
        const double left = c.floor == T::TURTLEGOD ? 1000 : 900;
        // The floor's top is 2 above the feet at 500, so the fighter starts slightly inside it.
        // Being held means staying at 500 with gravity 0, not being lifted to 498.
        Self fl = s.h.self(s.put(c.floor, left, 498, 200, 16));
        fl.hspeed = 0;
        s.h.step(20);
        if (c.holds) {
            EXPECT_NEAR(s.me().y, 500, 1e-9);
            EXPECT_EQ(s.me().gravity, 0);
        } else {
            EXPECT_GT(s.me().y, 560);
        }
    }
}

TEST(JoyDummy, TheRaftCarriesItOnceMovingButItNeverStartsIt) {
    Stage s(T::JOYDUMMY, false);
    Self raft = s.h.self(s.put(T::RIVERMOVINGFLOOR, 900, 498, 200, 16));
    s.h.step(10);
    // Ten frames of standing on it move neither the raft nor the fighter.
    EXPECT_EQ(raft.hspeed, 0);
    EXPECT_NEAR(s.me().x, 1000, 1e-9);
    // Set moving by hand, the raft carries its rider along: 5 frames at 6 are 30, from 1000 to
    // 1030.
    raft.hspeed = 6;
    s.h.step(5);
    EXPECT_NEAR(s.me().x, 1030, 1e-9);
    EXPECT_NEAR(s.me().y, 500, 1e-9);
}

TEST(JoyDummy, ItsSpriteByTheButtonsHeldAlone) {
    constexpr SpriteId kBefore = Spr::mercilessclimb;
    struct Case {
        int code;
        int button;  // 0: none
        double direc;
        SpriteId shown;
    };
    // A button outranks the stick: right with button 1 shows the flip and not the walk. Button 4
    // and straight up choose nothing and leave the sprite.
    const Case cases[] = {
        {stick::Neutral, 0, 1, Spr::mercilessR},
        {stick::Neutral, 0, -1, Spr::mercilessL},
        {stick::UpRight, 0, 1, Spr::mercilesswalkR},
        {stick::DownLeft, 0, -1, Spr::mercilesswalkL},
        {stick::Right, 1, 1, Spr::mercilessflipR},
        {stick::Neutral, 1, -1, Spr::mercilessflipL},
        {stick::DownRight, 2, 1, Spr::mercilessshootR},
        {stick::Neutral, 2, -1, Spr::mercilessshootL},
        {stick::Neutral, 3, 1, Spr::mercilessswingR},
        {stick::Left, 3, -1, Spr::mercilessswingL},
        {stick::Neutral, 4, 1, kBefore},
        {stick::Up, 0, 1, kBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " button " << c.button << " " << c.direc);
        Stage s(T::JOYDUMMY);
        s.h.g().direc = c.direc;
        s.me().set_sprite(kBefore);
        s.h.stick(c.code);
        if (c.button) s.h.joy_button(c.button);
        s.h.step();
        EXPECT_EQ(s.me().sprite(), c.shown);
    }
    // The ball and the swing of the joystick buttons.
    Stage s(T::JOYDUMMY);
    s.h.step();
    s.h.joy_button(2);
    s.h.step();
    ASSERT_EQ(s.h.count(T::WEAPONphoenixballR), 1);
    EXPECT_NEAR(s.h.first_self(T::WEAPONphoenixballR).y, 500 - 25, 1e-9);
    s.release();
    s.h.step(25);
    s.h.joy_button(3);
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONmercilessswingR), 1);
}

TEST(JoyDummy, ASilentSpringAndAFallOutOfTheRoomKills) {
    {
        Stage s(T::JOYDUMMY);
        s.h.step();
        // The sound count is taken before the spring exists, so the launch must happen without
        // adding to it.
        const int rush = s.h.starts_of(Snd::CPURUSH);
        s.put(T::SPRINGPAD, 990, 490, 32, 16);
        s.h.step();
        EXPECT_LT(s.me().vspeed, -20);
        EXPECT_EQ(s.h.starts_of(Snd::CPURUSH), rush);
    }
    Stage s(T::JOYDUMMY, false);
    // With no floor at all, sixty frames are enough to drop out of the room, which sets fallndie
    // and takes all health.
    s.h.step(60);
    EXPECT_EQ(s.h.g().fallndie, 1);
    EXPECT_EQ(s.h.world.health(), 0);
}

// The fixture room places JOYDUMMY: it stays itself at room entry whatever
// the fighter code, brings no player two, and walks through blood water
// (a splash and the sound in every frame inside, dark red ever after) and
// clear water (one splash).
TEST(JoyDummy, PlacedByARoomItPlaysThroughBloodAndClearWater) {
    // The codes cover zero, one that names a fighter (24 is SENTRY) and one that names none; the
    // placed fighter must stay itself under each.
    for (const double pone : {0.0, 24.0, 99.0}) {
        SCOPED_TRACE(pone);
        test::GameHarness h;
        eng::RoomDef room = eng::load_tiled_room(OSKARA_SOURCE_DIR "/tests/fixtures/joydummy.tmj",
                                                 h.world.types(), h.world.catalog());
        h.world.rooms().add(room);
        h.world.rooms().set_order({room.name});
        h.g().pone = pone;
        h.g().keyjoy = 1;
        h.g().twoplayer = 1;
        h.g().fallndie = 1;  // left by a fall in the room before
        h.world.set_lives(3);
        h.world.set_health(100);
        h.world.start(room.name);
        ASSERT_EQ(h.count(T::JOYDUMMY), 1);
        // A lookup by PLAYERDUMMY also finds the fighters that stand in for it, so one here is
        // JOYDUMMY itself with no anchor beside it. No second player appears although twoplayer is
        // 1.
        EXPECT_EQ(h.count(T::PLAYERDUMMY), 1);
        EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 0);
        h.step(20);
        EXPECT_EQ(h.count(T::JOYDUMMY), 1);
        // Full health after twenty frames shows that the fallndie left at 1 does not kill on
        // entry.
        EXPECT_EQ(h.world.health(), 100);
        const auto me = [&] { return h.first_self(T::JOYDUMMY); };
        EXPECT_EQ(h.world.views()[0].follow, me().id());
        h.g().direc = 1;
        h.stick(stick::Right);
        int inside = 0, splashes = 0, sounds = 0, clear = 0;
        std::set<eng::InstanceId> blood;
        while (me().x < 800) {
            const int snd = h.starts_of(Snd::SPLASH);
            h.step();
            // Counted after the step, by the position the fighter has reached: the blood water
            // spans 320 up to, but not including, 448.
            if (me().x >= 320 && me().x < 448) ++inside;
            // A splash lives on for more than its first frame, so ids are gathered in a set and
            // each one counts once.
            for (eng::Instance* i : h.world.instances_of(T::BLOODSPLASH)) blood.insert(i->id);
            sounds += h.starts_of(Snd::SPLASH) - snd;
            splashes = static_cast<int>(blood.size());
            // The highest number present at one time is kept, because the splash may be gone again
            // by the end of the walk.
            clear = std::max(clear, h.count(T::WATERSPLASH));
        }
        // Without this lower bound the equalities below would also hold for a walk that never
        // touched the blood.
        EXPECT_GE(inside, 10);
        EXPECT_EQ(splashes, inside);
        EXPECT_EQ(sounds, inside + 1);  // and the one of the clear water
        EXPECT_EQ(clear, 1);
        // The clear water comes after the blood and does not wash the tint off.
        EXPECT_EQ(me().image_blend, 64);
        EXPECT_EQ(me().image_alpha, 1);
    }
}

}  // namespace
