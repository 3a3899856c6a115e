// The grabbing hands and the spikes.
#include <gtest/gtest.h>

#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/fighter_stage.h"

namespace {

using eng::Self;
using eng::TypeId;

// Puts hands, spikes and players on a bare stage, steps the world a counted number of frames and
// checks what the contacts did to types, speeds, health, score, sounds and effects. The hand tests
// follow a touch from the change of type through to a death or a revival. The spike tests follow a
// fall from the test that sets it off, through the speed it takes, to the floor or fighter it
// hits. Positions are chosen to the pixel and steps to the frame, so moving an object or adding a
// step changes what is being tested.
constexpr double kGround = 500;

// A hand and the type the same instance has after it has caught a player.
struct HandRow {
    TypeId hand, grab;
};
constexpr HandRow kHands[] = {
    {T::GRASSHANDR, T::GRASSGRABR},   {T::GRASSHANDL, T::GRASSGRABL},
    {T::DESERTHANDR, T::DESERTGRABR}, {T::DESERTHANDL, T::DESERTGRABL},
    {T::BLOODHANDR, T::BLOODGRABR},   {T::BLOODHANDL, T::BLOODGRABL},
};

// Every test that uses this stage builds it anew, so counts of sounds, effects and instances start
// without leftovers from an earlier case.
struct TrapStage : test::FighterStage {
    TrapStage() {
        ground(kGround);
        h.plain_players();
        h.g().ptwo = 2;  // player two is a fighter that stands still
    }
    Self make(TypeId t, double x, double y = kGround) { return h.self(h.make(t, x, y)); }
    // Works from an id, so it can be asked after the instance is gone: not being found and being
    // found but no longer alive both give false.
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    // Positions are compared exactly, so callers pass the very coordinates the effect should be
    // created with.
    bool effect_at(eng::EffectSize size, int colour, double x, double y) {
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == eng::EffectKind::Smoke && e.size == size && e.colour == colour &&
                e.x == x && e.y == y && e.above)
                return true;
        return false;
    }
};

TEST(Hands, PlayerOneTouchingAHandDiesOnTheSpotAndTheHandTurnsToItsGrab) {
    for (const HandRow& row : kHands) {
        TrapStage s;
        SCOPED_TRACE(s.h.world.types().name(row.hand));
        s.make(T::HEALTHLIVESNVIEW, 0, 0);
        Self hand = s.make(row.hand, 500);
        s.h.step();
        // Full health before the player exists shows that the zero below comes from the touch.
        ASSERT_EQ(s.h.world.health(), 100);
        s.make(T::PLAYERDUMMY, 500);
        s.h.step();
        EXPECT_EQ(s.h.world.health(), 0);
        EXPECT_EQ(hand.type(), row.grab);
        EXPECT_EQ(s.h.starts_of(Snd::DISAPPEARSOUND), 1);
        s.h.step();
        EXPECT_EQ(s.h.count(T::TIMETODIE), 1);  // the death path has begun
    }
}

// Both creation orders are run because the grab must come out the same whichever of the two
// instances is older.
TEST(Hands, PlayerTwoIsTakenAndRevivedOnceWhicheverMeetsTheOtherFirst) {
    for (const bool hand_first : {true, false}) {
        for (const HandRow& row : kHands) {
            TrapStage s;
            SCOPED_TRACE(s.h.world.types().name(row.hand));
            SCOPED_TRACE(hand_first ? "the hand first" : "player two first");
            // Far from the hand at 300, so player one is not caught and the revival beside him can
            // be told from one at the old place.
            const Self one = s.make(T::PLAYERDUMMY, 1200);
            // Holds the hand so that one reference can name it in either creation order.
            std::vector<Self> made;
            if (hand_first) made.push_back(s.make(row.hand, 300));
            const Self two = s.make(T::PLAYERDUMMYTWO, 300);
            if (!hand_first) made.push_back(s.make(row.hand, 300));
            const Self& hand = made.front();
            const double score = s.h.world.score();
            const double two_x = two.x, two_y = two.y;  // it is gone after the grab
            s.h.step();

            EXPECT_EQ(s.h.count(T::PLAYERDUMMYTWO), 0);
            EXPECT_EQ(s.h.g().ptwodead, 1);
            EXPECT_EQ(hand.type(), row.grab);
            EXPECT_EQ(s.h.world.score(), score + 100);
            ASSERT_EQ(s.h.count(T::BLOODSPLATTERENEMY), 1);
            const Self blood = s.h.first_self(T::BLOODSPLATTERENEMY);
            EXPECT_EQ(blood.x, two_x + 40);
            EXPECT_EQ(blood.y, two_y);

            // The revival is due 60 frames after the grab: still absent after 59, present after
            // one more.
            s.h.step(59);
            EXPECT_EQ(s.h.count(T::PLAYERDUMMYTWO), 0);
            s.h.step();
            ASSERT_EQ(s.h.count(T::PLAYERDUMMYTWO), 1);
            EXPECT_EQ(s.h.first_self(T::PLAYERDUMMYTWO).x, one.x);
            // A second wait of the same length would show another revival as a count of 2, or
            // another grab as 0.
            s.h.step(60);
            EXPECT_EQ(s.h.count(T::PLAYERDUMMYTWO), 1);
        }
    }
}

// Both players stand on the hand in the same frame, yet one contact is acted on: player two keeps
// living and no revival is started.
TEST(Hands, TheFirstContactDecidesAndAGrabDoesNothing) {
    TrapStage s;
    Self hand = s.make(T::DESERTHANDR, 500);
    s.make(T::PLAYERDUMMY, 500);
    s.make(T::PLAYERDUMMYTWO, 500);
    s.h.step();
    EXPECT_EQ(s.h.world.health(), 0);  // player one's contact came first
    EXPECT_EQ(hand.type(), T::DESERTGRABR);
    EXPECT_EQ(s.h.count(T::PLAYERDUMMYTWO), 1);
    EXPECT_EQ(s.h.g().ptwodead, 0);

    // Health is refilled so that any further harm from the grab, which both players still overlap,
    // would show as a drop from 100.
    s.h.world.set_health(100);
    s.h.step(30);
    EXPECT_EQ(s.h.world.health(), 100);
    EXPECT_EQ(s.h.count(T::PLAYERDUMMYTWO), 1);
    EXPECT_EQ(s.h.count(T::TWOPLAYEREVIVE), 0);
}

// The spike pictures are 24 x 48 with their origin at the top middle.
constexpr double kSpikeY = 100;
// The 48 px outline at y 100, moved down 200, covers 300 to 348.
constexpr double kBandTop = kSpikeY + 200, kBandBottom = kSpikeY + 248;

TEST(Spikes, TheDropTestLooksOnlyAtTheOutlineMovedTwoHundredPixelsDown) {
    struct Case {
        TypeId spike;
        // Where this equals the starting type, the speed alone tells that the test passed.
        TypeId then;  // the type after a passing test
        double vspeed;
    };
    const Case cases[] = {
        {T::ICESPIKE, T::ICESPIKEFALL, 0},
        {T::SPIKEUNDER, T::SPIKEUNDERFALL, 0},
        {T::SPIKEUNDERFALL, T::SPIKEUNDERFALL, 16},
        {T::EMERALDSPIKEFALL, T::EMERALDSPIKEFALL, 16},
    };
    for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO})
        for (const Case& c : cases) {
            SCOPED_TRACE(player);
            TrapStage s;
            SCOPED_TRACE(s.h.world.types().name(c.spike));
            Self spike = s.make(c.spike, 500, kSpikeY);
            // Right under the spike but above the band, and with a box that
            // only touches the band's bottom: nothing.
            Self p = s.make(player, 500, kBandTop);
            s.h.step();
            // The player's box reaches 64 px above its y: at 412 its top lies on the band's bottom
            // edge, 348, and does not count; at 411 it overlaps by one pixel.
            p.y = kBandBottom + 64;
            s.h.step();
            EXPECT_EQ(spike.type(), c.spike);
            EXPECT_EQ(spike.vspeed, 0);
            p.y = kBandBottom + 63;
            s.h.step();
            EXPECT_EQ(spike.type(), c.then);
            EXPECT_EQ(spike.vspeed, c.vspeed);
        }
}

TEST(Spikes, HowEachStartsToFall) {
    TrapStage s;
    // An icicle set off hangs one run of its animation, then falls at 12.
    Self icicle = s.make(T::ICESPIKE, 300, kSpikeY);
    Self p = s.make(T::PLAYERDUMMY, 300, kBandBottom);
    s.h.step();
    ASSERT_EQ(icicle.type(), T::ICESPIKEFALL);
    // With the player gone, the end of the animation is all that is left to start the fall.
    p.destroy();
    int hanging = 0;
    while (icicle.vspeed == 0 && hanging < 100) {
        s.h.step();
        ++hanging;
    }
    // The frame that changed the type already counts as the first of the run, so a 10-frame
    // animation would leave 9 to count here. The cap of 100 ends the loop if the fall never
    // starts.
    EXPECT_EQ(hanging + 1, s.h.frames_of(Spr::icicle));
    EXPECT_EQ(icicle.vspeed, 12);
    // A placed falling icicle falls after its first run with nobody near.
    Self placed = s.make(T::ICESPIKEFALL, 800, kSpikeY);
    s.h.step(s.h.frames_of(Spr::icicle));
    EXPECT_EQ(placed.vspeed, 12);
    // A stalactite set off becomes a falling one that waits for its own test.
    Self under = s.make(T::SPIKEUNDER, 1200, kSpikeY);
    Self q = s.make(T::PLAYERDUMMY, 1200, kBandBottom);
    s.h.step();
    EXPECT_EQ(under.type(), T::SPIKEUNDERFALL);
    EXPECT_EQ(under.vspeed, 0);
    // Player two's place is not needed here: q still stands in the band, so the new type's own
    // test passes one frame after the change.
    s.h.step();
    EXPECT_EQ(under.vspeed, 16);
    q.destroy();
    // A bubble spike falls from its first frame.
    Self bubble = s.make(T::BUBBLESPIKEFALL, 1600, kSpikeY);
    s.h.step();
    EXPECT_EQ(bubble.vspeed, 16);
    // The speed is set before the frame's motion, so the first step already moves it from 100 to
    // 116.
    EXPECT_EQ(bubble.y, kSpikeY + 16);
}

TEST(Spikes, AFallingSpikeShattersOnlyOnItsOwnKindsFromAbove) {
    struct Row {
        TypeId spike;
        double speed;
        std::vector<TypeId> kinds;
        eng::EffectSize size;
        int colour;
        // True when the effect appears at the spike's position, false when it appears at the
        // floor's.
        bool at_spike;
    };
    const Row rows[] = {
        {T::ICESPIKEFALL,
         12,
         {T::MAINFLOORSOLID, T::MAINFLOORFLAT},
         eng::EffectSize::Medium,
         16777088,
         true},
        {T::SPIKEUNDERFALL, 16, {T::FLOORKIND85}, eng::EffectSize::Small, 8421440, false},
        {T::EMERALDSPIKEFALL,
         16,
         {T::FLOORKIND65, T::FLOORKIND63},
         eng::EffectSize::Medium,
         16777088,
         false},
        {T::BUBBLESPIKEFALL,
         16,
         {T::FLOORKIND76, T::FLOORKIND65, T::FLOORKIND63},
         eng::EffectSize::Medium,
         16777088,
         false},
    };
    constexpr double kFloorY = 800;
    for (const Row& r : rows) {
        std::vector<TypeId> floors = r.kinds;
        floors.push_back(T::MAINFLOOR);  // a floor of no spike's kinds
        for (const TypeId floor : floors) {
            // When its handler runs the spike's top is `depth` below the
            // floor's: after this frame's motion, or, on solid ground, back
            // where it was before it.
            for (const double depth : {7.0, 8.0}) {
                TrapStage s;
                SCOPED_TRACE(s.h.world.types().name(r.spike));
                SCOPED_TRACE(s.h.world.types().name(floor));
                SCOPED_TRACE(depth);
                const Self f = s.h.self(s.put(floor, 400, kFloorY, 200, 32));
                const bool solid = floor == T::MAINFLOORSOLID;
                // At speed 16 and depth 7 the spike starts at 791 and moves to 807. On solid
                // ground the move is taken back, so it starts at 807 itself.
                Self spike = s.make(r.spike, 500, kFloorY + depth - (solid ? 0 : r.speed));
                spike.vspeed = r.speed;
                // Taken before the step, since the spike may be gone after it.
                const eng::InstanceId id = spike.id();
                s.h.step();
                const bool own = floor != T::MAINFLOOR;
                const bool shatters = own && depth < 8;
                EXPECT_EQ(!s.alive(id), shatters);
                EXPECT_EQ(s.h.starts_of(Snd::SHATTER), shatters ? 1 : 0);
                if (!shatters) continue;
                const double x = r.at_spike ? 500 : f.x.get();
                const double y = r.at_spike ? kFloorY + depth : f.y.get();
                EXPECT_TRUE(s.effect_at(r.size, r.colour, x, y));
            }
        }
    }
    // Standing still or rising on its own kind, a spike stays whole.
    for (const double vspeed : {0.0, -4.0}) {
        TrapStage s;
        s.put(T::FLOORKIND65, 400, kFloorY, 200, 32);
        // From 780 the 48 px spike already overlaps the floor at 800 and its top is well above the
        // limit, so the missing downward speed is what keeps it whole.
        Self spike = s.make(T::EMERALDSPIKEFALL, 500, kFloorY - 20);
        spike.vspeed = vspeed;
        s.h.step();
        EXPECT_TRUE(spike.alive());
    }
}

TEST(Spikes, AFallingSpikeThatHitsPlayerOneGivesTheBigHurt) {
    // The plain fighter stage is used because a real fighter must take the hit; TrapStage would
    // set up plain players.
    test::FighterStage s;
    s.ground(kGround);
    s.h.g().pone = 1;
    Self p = s.make_fighter(game::fighter_for_code(1), 500, kGround);
    s.h.step();
    s.h.make(T::BUBBLESPIKEFALL, 500, kGround - 100);
    // Six frames at 16 allow up to 96 px of fall, enough to reach the fighter's body from 100 px
    // above his feet.
    s.h.step(6);
    EXPECT_EQ(s.h.g().hurtme, 0);
    // One hurt is expected even though the spike may overlap him for several frames.
    EXPECT_EQ(s.h.count(T::HURTBIG), 1);
    EXPECT_TRUE(p.alive());
}

}  // namespace
