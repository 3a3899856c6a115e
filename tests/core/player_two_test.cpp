// Player two's anchor: stage entry, the turn into the fighter that `ptwo`
// names, the revive after a death, and the contacts every player-two
// fighter shares with the counts shared with player one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "core/player_two/body.h"
#include "engine/tiled.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

// Tests that make player two by hand put it at x 300, so a revived one found at 500 must have been
// placed at player one.
constexpr double kOneX = 500, kOneY = 400;  // player one, a still anchor
constexpr TypeId kHands[] = {T::GRASSHANDR,  T::GRASSHANDL, T::DESERTHANDR,
                             T::DESERTHANDL, T::BLOODHANDR, T::BLOODHANDL};

class PlayerTwo : public ::testing::Test {
   protected:
    PlayerTwo() {
        // Stand-ins with a body for the types that rooms place but that have
        // no picture of their own yet.
        for (const TypeId t : {T::JUMPREADYFLOOR, T::LANDINGFLOOR})
            h.world.types().define(t).sprite(Spr::onewayplatform);
        h.g().pone = 99;  // player one stays the anchor: no motion of its own
    }
    void start(double ptwo, bool two_players = false) {
        // Both globals are set before the room starts, since entry reads them. With `two_players`
        // false only player one enters, and the test makes player two itself through two().
        h.g().ptwo = ptwo;
        h.g().twoplayer = two_players ? 1 : 0;
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, kOneX, kOneY);
        h.flow_rooms();
        h.start();
    }
    // Player two made as the revive makes it, at (x, y).
    Self two(double x = 300, double y = 400) { return h.self(h.make(T::PLAYERDUMMYTWO, x, y)); }
    // Puts `type` under player two's feet (or onto it) and runs one frame.
    Self touch(TypeId type, double dy = -20) {
        // The lookup by PLAYERDUMMYTWO also finds the fighters the anchor has turned into. It
        // takes the first one, so tests keep a single player two alive when they call this.
        Self p = h.first_self(T::PLAYERDUMMYTWO);
        Self item = h.self(h.make(type, p.x, p.y + dy));
        h.step();
        // The item may already be gone after the frame, picked up or killed; callers then use the
        // handle for its id and ask alive().
        return item;
    }
    bool alive(eng::InstanceId id) const {
        const eng::Instance* i = h.world.find(id);
        // An id that is no longer known counts as dead, and so does an instance that exists but is
        // deactivated.
        return i && i->alive && i->active;
    }
    test::GameHarness h;
};

TEST_F(PlayerTwo, EntersWithPlayerOneBeforeTheRoomCodeAsTheChosenFighter) {
    std::vector<std::string> seen;
    // The room's code runs during start(), so looking from inside it is what proves that player
    // two exists and has its final type by then, at player one's place.
    h.world.rooms().on_create("STAGE", [&seen](eng::Scope& s) {
        const auto p = s.first(T::PLAYERDUMMYTWO);
        ASSERT_TRUE(p.has_value());
        seen.push_back(s.world().types().name(p->type()));
        EXPECT_EQ(p->x, kOneX);
        EXPECT_EQ(p->y, kOneY);
    });
    // These three start at the opposite of what entry should leave, so the checks below see a
    // reset and not a value that was right from the beginning.
    h.g().superpowtwo = 0;
    h.g().hurtmetwo = 0;
    h.g().ptwodead = 1;
    start(2, true);
    // One entry means the room code ran once and got past its own ASSERT. That ASSERT leaves only
    // the lambda, so a missing player two would show here as an empty list.
    EXPECT_EQ(seen, std::vector<std::string>{"CHARLIETWO"});
    const Self p = h.first_self(T::PLAYERDUMMYTWO);
    EXPECT_EQ(p.image_blend, game::kPlayerTwoTint);
    EXPECT_EQ(p.image_alpha, 1);
    EXPECT_EQ(p.gravity_direction, 270);
    EXPECT_EQ(p.timer(11), 100);
    EXPECT_EQ(h.g().superpowtwo, 6);
    EXPECT_EQ(h.g().okshoottwo, 1);
    EXPECT_EQ(h.g().oksupertwo, 1);
    EXPECT_EQ(h.g().hurtmetwo, 1);
    EXPECT_EQ(h.g().ptwodead, 0);
    EXPECT_EQ(h.starts_of(Snd::LIFESOUND), 1);
    EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
}

TEST_F(PlayerTwo, StartsWithPlayerOneAtAReachedCheckpoint) {
    const auto place = game::checkpoint_place("WARHAMMERTWO");
    ASSERT_TRUE(place.has_value());
    // The checkpoint has to be reached before the room starts, because the players are moved to
    // its place on entry.
    game::reach_checkpoint(h.g(), "WARHAMMERTWO");
    h.g().ptwo = 0;
    h.g().twoplayer = 1;
    eng::RoomDef& r = h.stage("WARHAMMERTWO", 12000, 1200);
    h.place(r, T::PLAYERDUMMY, kOneX, kOneY);
    h.flow_rooms();
    h.start();
    ASSERT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
    const Self p = h.first_self(T::PLAYERDUMMYTWO);
    EXPECT_EQ(p.type(), T::MERCILESSTWO);
    // The room places player one at 500, 400, so matching the checkpoint's place shows that player
    // two follows the moved player one and not the room's layout.
    EXPECT_EQ(p.x, place->x);
    EXPECT_EQ(p.y, place->y);
}

TEST_F(PlayerTwo, EveryCodeMakesItsFighterAndOnlyTheLastSixRunTheirCreation) {
    struct Code {
        double ptwo;
        TypeId type;
        bool own_creation;
    };
    // The last four codes name no fighter and leave the anchor as it is. 2.5 is among them to show
    // that a code must match exactly: it is not cut down to 2, which would give CHARLIETWO.
    const Code codes[] = {
        {0, T::MERCILESSTWO, false},      {1, T::UREKTWO, false},
        {2, T::CHARLIETWO, false},        {8, T::GATEKEEPERTWO, false},
        {9, T::DRAGONSLAYERTWO, false},   {14, T::SENTRYTWO, false},
        {16, T::MERCILESSALTTWO, false},  {18, T::CHARLIEALTTWO, false},
        {24, T::GATEKEEPERALTTWO, false}, {25, T::DRAGONSLAYERALTTWO, false},
        {30, T::SENTRYALTTWO, false},     {31, T::EMERALDKINGTWO, true},
        {34, T::SENORELOTEALTTWO, true},  {36, T::DONVINCHIALTTWO, true},
        {15, T::PLAYERDUMMYTWO, false},   {37, T::PLAYERDUMMYTWO, false},
        {-1, T::PLAYERDUMMYTWO, false},   {2.5, T::PLAYERDUMMYTWO, false},
    };
    start(40);
    for (const Code& c : codes) {
        SCOPED_TRACE(c.ptwo);
        h.g().ptwo = c.ptwo;
        h.g().outtwoplayer = 1;  // MERCILESSTWO's own creation would clear it
        // A hidden view becomes visible again only through a fighter's own creation, so this
        // separates the codes from 31 to 36 from the others.
        h.world.views()[0].visible = false;
        const int sounds = h.starts_of(Snd::LIFESOUND);
        Self p = two();
        EXPECT_EQ(p.type(), c.type);
        EXPECT_EQ(h.world.views()[0].visible, c.own_creation);
        EXPECT_EQ(h.g().outtwoplayer, 1);
        EXPECT_EQ(p.image_blend, game::kPlayerTwoTint);
        // The sound belongs to the anchor's creation, so it plays once for each make, even for the
        // codes that leave the anchor unchanged.
        EXPECT_EQ(h.starts_of(Snd::LIFESOUND), sounds + 1);
        p.destroy();
    }
}

TEST_F(PlayerTwo, AGrabbingHandTakesPlayerTwoWhoComesBackAtPlayerOneSixtyFramesLater) {
    start(2);
    for (const TypeId hand : kHands) {
        SCOPED_TRACE(h.world.types().name(hand));
        two(300, 400);
        const double lives = h.world.lives(), health = h.world.health();
        // Blood from an earlier hand may still be there, so the check counts the increase and not
        // the total.
        const int blood = h.count(T::BLOODSFX);
        Self grab = touch(hand);
        EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 0);
        EXPECT_EQ(h.g().ptwodead, 1);
        EXPECT_EQ(h.count(T::BLOODSFX), blood + 1);
        // Being taken by a hand costs player two neither a shared life nor shared health; the wait
        // is the whole price.
        EXPECT_EQ(h.world.lives(), lives);
        EXPECT_EQ(h.world.health(), health);
        grab.destroy();
        // The frame of the grab is not counted. After 59 more there is still nobody, and the
        // sixtieth brings player two back.
        h.step(59);
        EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 0);
        h.step();
        ASSERT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
        const Self back = h.first_self(T::PLAYERDUMMYTWO);
        EXPECT_EQ(back.type(), T::CHARLIETWO);
        EXPECT_EQ(back.x, kOneX);
        EXPECT_EQ(h.g().ptwodead, 0);
        EXPECT_EQ(h.count(T::TWOPLAYEREVIVE), 0);
        // The next hand needs a single player two at 300, since touch() would otherwise put the
        // hand at whichever comes first.
        back.destroy();
    }
}

TEST_F(PlayerTwo, TwoReviveTimersRunningOutTogetherMakeOnePlayerTwo) {
    start(0);
    h.g().ptwodead = 1;
    // Made between frames, they count from the next frame on.
    h.make(T::TWOPLAYEREVIVE);
    h.make(T::TWOPLAYEREVIVE);
    h.step(61);
    // A revive clears `ptwodead`, and a timer that finds it clear makes nobody, so the first of
    // the two timers leaves the second nothing to do.
    EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
    EXPECT_EQ(h.count(T::TWOPLAYEREVIVE), 0);

    // Without a death to undo, a revive timer makes nobody.
    h.make(T::TWOPLAYEREVIVE);
    h.step(61);
    EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 1);
}

TEST_F(PlayerTwo, ReviveWithPlayerOneGoneWaitsForTheRestart) {
    start(2);
    h.g().ptwodead = 1;
    h.make(T::TWOPLAYEREVIVE);
    h.world.deactivate_type(T::PLAYERDUMMY);  // player one's death sequence
    h.step(61);
    // The timer still runs out and goes, without waiting for player one to come back, so nothing
    // is left that could make player two later.
    EXPECT_EQ(h.count(T::PLAYERDUMMYTWO), 0);
    EXPECT_EQ(h.count(T::TWOPLAYEREVIVE), 0);
}

TEST_F(PlayerTwo, CoinBundlesLoseWhatLiesAboveSixHundred) {
    struct Case {
        double coins;
        TypeId bundle;
        double coins_after, continues;
    };
    // Reaching 600 pays one continue and empties the purse: 590 + 10 is exactly 600 and leaves 0,
    // and 550 + 100 makes 650 but also leaves 0, not 50. 380 + 200 stays at 580 and pays nothing.
    const Case cases[] = {
        {590, T::COINTEN, 0, 1},
        {550, T::COINHUNDRED, 0, 1},
        {380, T::COINTWOHUNDRED, 580, 0},
        {0, T::COINFIFTY, 50, 0},
    };
    start(40);
    two();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        h.g().coins = c.coins;
        h.g().unocontinue = 2;
        const Self bundle = touch(c.bundle);
        EXPECT_FALSE(alive(bundle.id()));
        EXPECT_EQ(h.g().coins, c.coins_after);
        EXPECT_EQ(h.g().unocontinue, 2 + c.continues);
    }
    const double score = h.world.score();
    touch(T::BONUSHUNDRED);
    touch(T::BONUSTHOUSAND);
    EXPECT_EQ(h.world.score(), score + 1100);
}

TEST_F(PlayerTwo, FlagAndRelic) {
    start(40);
    two();
    h.world.set_health(40);
    touch(T::FLAGRED);
    EXPECT_EQ(h.g().checkpoint, 1);
    // Health was set to 40 so that any healing by the flag would show; here it only records the
    // checkpoint.
    EXPECT_EQ(h.world.health(), 40);
    EXPECT_EQ(h.starts_of(Snd::DISAPPEARSOUND), 1);
    EXPECT_EQ(h.count(T::FLAGRED), 0);
    // The red flag is replaced, not just removed: a FLAGBLAC stands at the same x, 300.
    ASSERT_EQ(h.count(T::FLAGBLAC), 1);
    EXPECT_EQ(h.first_self(T::FLAGBLAC).x, 300);

    touch(T::GETDMATCH);
    EXPECT_EQ(h.g().igotdmatch, 1);
    EXPECT_TRUE(h.world.layers()[7].visible);
    h.step(7);
    // The layer is still shown seven frames after the touch and is hidden by the eighth, so the
    // two checks fix the length to the frame.
    EXPECT_TRUE(h.world.layers()[7].visible);
    h.step();
    EXPECT_FALSE(h.world.layers()[7].visible);
}

TEST_F(PlayerTwo, FloorContactsSetTheJumpFlags) {
    struct Case {
        TypeId floor;
        double jumpok, jump;
        bool combo_timer;
    };
    // Main floors end the jump and start the 600-frame combo timer. Moving floors and
    // JUMPREADYFLOOR only allow the next jump and leave `jumptwo` at 1, while LANDINGFLOOR ends
    // the jump without touching the timer.
    const Case cases[] = {
        {T::MAINFLOORSOLID, 1, 0, true},  {T::MAINFLOORFLAT, 1, 0, true},
        {T::MOVINGFLOOR, 1, 1, false},    {T::VMOVINGFLOOR, 1, 1, false},
        {T::JUMPREADYFLOOR, 1, 1, false}, {T::LANDINGFLOOR, 1, 0, false},
    };
    start(40);  // the anchor itself: its own handlers, no motion of its own
    for (const Case& c : cases) {
        SCOPED_TRACE(h.world.types().name(c.floor));
        const Self p = two();
        h.g().jumptwo = 1;
        h.g().jumpoktwo = 0;
        const Self floor = touch(c.floor, -8);
        EXPECT_EQ(h.g().jumpoktwo, c.jumpok);
        EXPECT_EQ(h.g().jumptwo, c.jump);
        // -1 is a timer that is not running, so the other floors must not start the combo's
        // countdown.
        EXPECT_EQ(p.timer(0), c.combo_timer ? 600 : -1);
        p.destroy();
        floor.destroy();
    }
}

TEST_F(PlayerTwo, TheComboEndsSixHundredFramesAfterTheLastMainFloor) {
    start(40);
    const Self p = two();
    const Self floor = touch(T::MAINFLOORSOLID, -8);
    h.g().enemygothit = 4;
    h.self(h.make(T::DRAWCOMBOSYSTEM)).set_timer(0, 10000);  // no payout meanwhile
    // Contact sets the timer to 600, so the floor has to go before the countdown can run; each
    // further frame on it would start the wait again.
    floor.destroy();
    h.step(599);
    EXPECT_EQ(h.g().enemygothit, 4);
    h.step();
    EXPECT_EQ(h.g().enemygothit, 0);
    EXPECT_EQ(h.count(T::DRAWCOMBOSYSTEM), 0);
    // Letting the combo lapse removes the DRAWCOMBOSYSTEM along with the count and pays nothing
    // for the four hits.
    EXPECT_EQ(h.world.score(), 0);
    EXPECT_TRUE(p.alive());
}

TEST_F(PlayerTwo, HazardsAndEnemyShotsFlashWithoutTakingHealth) {
    start(40);
    const double health = h.world.health();
    const TypeId enemy_shot = h.still(T::ENEMYWEAPONDUMMY);
    const Self p = two();
    const eng::TimelineId none = p.timeline();
    // While a hazard's flash runs an enemy shot starts nothing.
    h.g().hurtmetwo = 0;
    const Self shot = touch(enemy_shot);
    EXPECT_EQ(p.timeline(), none);
    shot.destroy();
    const Self hazard = touch(T::HAZARDDUMMY);
    EXPECT_EQ(p.timeline(), Tl::HURTFLASHTWO);
    // A hazard starts the flash even with `hurtmetwo` at 0, where the enemy shot just before had
    // no effect, and it leaves the flag at 0.
    EXPECT_EQ(h.g().hurtmetwo, 0);
    hazard.destroy();
    // Three frames move the timeline off its start, so finding position 0 after the next hit can
    // only mean that it was started again.
    h.step(3);
    h.g().hurtmetwo = 1;
    touch(enemy_shot);
    EXPECT_EQ(p.timeline_position(), 0);  // started again
    EXPECT_EQ(h.world.health(), health);
}

TEST_F(PlayerTwo, QuicksandPullsDown) {
    start(40);
    const Self p = two();
    touch(T::QUICKSAND, -8);
    EXPECT_EQ(p.gravity, 0.2);
    EXPECT_EQ(p.gravity_direction, 270);
}

TEST_F(PlayerTwo, StompsCountForTheComboAndSideContactsScoreAndFlash) {
    start(40);
    const TypeId small = h.still(T::ENEMYDUMMYSM), big = h.still(T::ENEMYDUMMYLG);
    Self p = two(300, 400);
    h.g().enemygothit = 2;
    // Falling onto a small enemy: it dies with blood, player two bounces.
    p.vspeed = 4;
    // The enemy stands 20 below a player two falling at 4, which makes the contact a stomp. Only
    // its id is kept, because it is expected to die within the frame.
    const eng::InstanceId foe = h.make(small, 300, 420)->id;
    h.step();
    EXPECT_FALSE(alive(foe));
    EXPECT_EQ(h.g().enemygothit, 3);
    EXPECT_EQ(h.count(T::DRAWCOMBOSYSTEM), 1);
    EXPECT_EQ(h.starts_of(Snd::SQUISH), 1);
    EXPECT_EQ(p.vspeed, -10);
    EXPECT_EQ(p.timeline(), Tl::HURTFLASHTWO);

    // From the side: 100 a frame while the combo is below 3.
    h.g().enemygothit = 0;
    // The bounce of -10 is stopped first, so that player two stays with the enemy for both frames
    // and does not touch it while falling. Two frames at 100 each give the 200.
    p.set_motion(0, 0);
    const double score = h.world.score();
    const Self side = h.self(h.make(small, p.x, p.y));
    h.step(2);
    EXPECT_EQ(h.world.score(), score + 200);
    side.destroy();

    // A big enemy takes the shared counter to 3.
    h.g().hurtbigenemy = 0;
    // The enemy's height is kept because each stomp throws player two upwards. Putting it back 20
    // above and sending it down at 2 makes all three stomps alike, and the enemy lives through the
    // first two.
    const double big_y = p.y + 20;
    const eng::InstanceId lg = h.make(big, p.x, big_y)->id;
    for (int stomp = 1; stomp <= 3; ++stomp) {
        p.set_motion(270, 2);
        h.step();
        EXPECT_EQ(alive(lg), stomp < 3) << stomp;
        EXPECT_EQ(p.vspeed, -10);
        p.y = big_y - 20;
    }
}

TEST(PlayerTwoRooms, EveryGrabbingHandIsPlacedBeforePlayerOne) {
    test::GameHarness h;
    eng::Rooms rooms;
    eng::load_room_folder(OSKARA_SOURCE_DIR "/assets/rooms", rooms, h.world.types(),
                          h.world.catalog());
    for (const std::string& name : rooms.names()) {
        const eng::RoomDef* r = rooms.get(name);
        ASSERT_NE(r, nullptr);
        // The flag turns true at player one's entry in the list and stays so, so a hand fails only
        // if it comes later. EXPECT does not stop the loop, and one run reports each misplaced
        // hand in every room.
        bool player_one = false;
        for (const eng::PlacedInstance& p : r->placed) {
            if (p.type == T::PLAYERDUMMY) player_one = true;
            for (const TypeId hand : kHands)
                EXPECT_FALSE(player_one && p.type == hand)
                    << name << ": a grabbing hand after PLAYERDUMMY";
        }
    }
}

}  // namespace
