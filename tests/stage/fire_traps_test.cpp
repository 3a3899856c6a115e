// The fire traps, the launchers and the twister.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/fighter_stage.h"

namespace {

using eng::Self;
using eng::TypeId;

// Plays the fire traps, launchers and twister frame by frame on a small stage and compares what
// the world holds afterwards with exact numbers. A case makes its objects, overrides their motion
// or timeline where the default would get in the way, steps the harness, and then reads positions,
// health, score, sounds and effects. Stages are built afresh inside the loops, so score, health
// and flags from one row cannot reach the next. Objects that may vanish are followed by an id
// taken before the step, while launched objects are picked up through a set of ids already seen.
constexpr double kGround = 500;

struct TrapStage : test::FighterStage {
    TrapStage() { h.plain_players(); }
    Self make(TypeId t, double x, double y) { return h.self(h.make(t, x, y)); }
    // Takes an id so that it can be asked after the instance has gone: a failed lookup and a found
    // instance with its alive flag cleared both count as dead.
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    // Positions are compared exactly, without a tolerance, and an effect whose above flag is not
    // set never matches.
    bool effect_at(eng::EffectKind kind, eng::EffectSize size, int colour, double x, double y) {
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == kind && e.size == size && e.colour == colour && e.x == x && e.y == y &&
                e.above)
                return true;
        return false;
    }
    // The instances of `t` made since `seen` was last filled.
    std::vector<Self> new_of(TypeId t, std::set<eng::InstanceId>& seen) {
        std::vector<Self> made;
        // The insert both tests and records: its second is true just for an id not yet in the set,
        // so calling again with the same set yields newcomers alone. Dead instances are skipped
        // before they are recorded.
        for (eng::Instance* i : h.world.instances_of(t))
            if (i->alive && seen.insert(i->id).second) made.push_back(h.self(i));
        return made;
    }
};

TEST(FireTraps, EmbersFallThroughFloorsAndGoOutsideTheRoom) {
    TrapStage s;
    s.ground(kGround);
    Self ember = s.make(T::FIREPOPRIGHT, 300, 200);
    EXPECT_DOUBLE_EQ(ember.direction, 45);
    EXPECT_DOUBLE_EQ(ember.speed, 15);
    ember.set_hv(0, 20);
    s.h.step();
    EXPECT_DOUBLE_EQ(ember.gravity, 0.5);
    EXPECT_DOUBLE_EQ(ember.vspeed, 12.5);  // cut to 12, then the frame's gravity

    // With solid ground a pixel below there is no gravity, and the floor
    // does not stop it.
    Self resting = s.make(T::FIREPOPLEFT, 700, kGround);
    // Without gravity the speed stays 3, so one step should carry it from 500 to about 503, past
    // the floor's top.
    resting.set_hv(0, 3);
    s.h.step();
    EXPECT_DOUBLE_EQ(resting.gravity, 0);
    EXPECT_GT(resting.y, kGround);
    const eng::InstanceId id = ember.id();
    // At about 12 pixels a frame, 100 frames are some 1200 pixels, which takes the ember through
    // the ground at 500 and on out of the room.
    s.h.step(100);
    EXPECT_FALSE(s.alive(id));
}

TEST(FireTraps, DebrisAndThePopperAreStompedFromAboveByEitherPlayer) {
    for (const TypeId trap : {T::FIREDEBRI, T::FIREPOPPERUP})
        for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
            TrapStage s;
            SCOPED_TRACE(s.h.world.types().name(trap));
            SCOPED_TRACE(s.h.world.types().name(player));
            Self t = s.make(trap, 500, 300);
            // The trap's own starting motion is cancelled, so the contact depends on where the two
            // are placed and on the player's fall of 1.
            t.set_hv(0, 0);
            const eng::InstanceId id = t.id();
            Self p = s.make(player, 500, 320);
            p.set_hv(0, 1);
            const double score = s.h.world.score();
            s.h.step();
            const bool one = player == T::PLAYERDUMMY;
            EXPECT_FALSE(s.alive(id));
            // Player one's 200 is 100 for the trap and 100 that the kill blood pays when it is
            // made; player two makes no such blood and gets 100.
            EXPECT_EQ(s.h.world.score(), score + (one ? 200 : 100));
            EXPECT_EQ(s.h.count(T::BLOODSPLATTERENEMY), one ? 1 : 0);
            EXPECT_EQ(s.h.starts_of(Snd::SQUISH), 1);
            EXPECT_DOUBLE_EQ(p.vspeed, -4);
            EXPECT_TRUE(s.effect_at(eng::EffectKind::Smoke, eng::EffectSize::Medium, 85, 0, 0));
        }
}

TEST(FireTraps, APlayerLandingAtTheDepthLimitIsNoStompAndNotBurnt) {
    for (const double depth : {56.0, 57.0}) {
        TrapStage s;
        SCOPED_TRACE(depth);
        Self popper = s.make(T::FIREPOPPERUP, 500, 300);
        const eng::InstanceId id = popper.id();
        // Starts one pixel short because the fall of 1 is applied in the step: depth 56 goes from
        // 355 to 356 and still stomps, depth 57 goes from 356 to 357 and does not.
        Self p = s.make(T::PLAYERDUMMY, 500, 300 + depth - 1);
        p.set_hv(0, 1);
        s.h.step();
        EXPECT_EQ(s.alive(id), depth >= 57);
        EXPECT_EQ(s.h.world.health(), 100);
    }
}

TEST(FireTraps, StandingAgainstDebrisBurnsPlayerOneOnlyWhenStillHurtableAndFacingASide) {
    struct Case {
        double direc, hurtme, vspeed;
        bool burnt;
    };
    // The first two rows burn, one for each sideways facing. The others each change a single value
    // of a burning row: direc to 2 or -2, hurtme to 0, or vspeed to -2 for a rising player.
    const Case cases[] = {
        {1, 1, 0, true},   {-1, 1, 0, true}, {2, 1, 0, false},
        {-2, 1, 0, false}, {1, 0, 0, false}, {1, 1, -2, false},
    };
    for (const Case& c : cases) {
        TrapStage s;
        SCOPED_TRACE(testing::Message() << c.direc << " " << c.hurtme << " " << c.vspeed);
        s.h.world.set_health(100);
        s.h.g().direc = c.direc;
        s.h.g().hurtme = c.hurtme;
        Self popper = s.make(T::FIREPOPPERUP, 500, 300);
        Self p = s.make(T::PLAYERDUMMY, 520, 290);
        p.set_hv(0, c.vspeed);
        s.h.step();
        EXPECT_EQ(s.h.world.health(), c.burnt ? 95 : 100);
        EXPECT_EQ(s.h.count(T::HURTS), c.burnt ? 1 : 0);
        if (!c.burnt) continue;
        EXPECT_EQ(s.h.g().hurtme, 0);
        EXPECT_TRUE(popper.alive());
        // With the player gone nothing can burn again during the wait, so the later loss comes
        // from the flash alone: 100 - 5 = 95 at contact, then 95 - 10 = 85.
        p.destroy();
        s.h.step(40);  // the flash takes its 10 and gives the cool-down back
        EXPECT_EQ(s.h.world.health(), 85);
        EXPECT_EQ(s.h.g().hurtme, 1);
    }
}

TEST(FireTraps, TheBarrelFallsHardLandsOnEachFloorAndSmokesAtPlayerOne) {
    for (const TypeId floor :
         {T::MAINFLOORSOLID, T::MAINFLOORFLAT, T::BREAKABLEBLOCK, T::WALLBLOCK, T::FLOORKIND45}) {
        TrapStage s;
        SCOPED_TRACE(s.h.world.types().name(floor));
        s.put(floor, 400, kGround, 200, 32);
        Self barrel = s.make(T::OILDEBARREL, 500, 100);
        s.h.step();
        EXPECT_DOUBLE_EQ(barrel.gravity, 1.3);
        barrel.vspeed = 30;
        s.h.step();
        // The speed is cut to 18 before the frame's gravity of 1.3 is added, so 30 may leave at
        // most 19.3.
        EXPECT_LE(barrel.vspeed, 18 + 1.3);
        s.h.step(40);
        EXPECT_EQ(barrel.y, kGround);  // its picture's bottom on the floor's top
        EXPECT_EQ(barrel.vspeed, 0);
    }
    TrapStage s;
    s.ground(kGround);
    Self barrel = s.make(T::OILDEBARREL, 500, kGround);
    s.make(T::PLAYERDUMMY, 510, kGround);
    s.h.step();
    EXPECT_TRUE(s.effect_at(eng::EffectKind::RisingSmoke, eng::EffectSize::Large, 3949903,
                            barrel.x + 10, barrel.y));
    // Touching the barrel makes smoke but costs player one no health.
    EXPECT_EQ(s.h.world.health(), 100);
}

TEST(FireTraps, ThePopperThrowsItsPatternOfEmbersForEver) {
    TrapStage s;
    s.make(T::POPPEREMBERS, 500, 300);
    std::set<eng::InstanceId> left, right;
    std::vector<std::pair<int, int>> throws;
    // Ends at the seventh throw; the limit of 100 frames keeps a popper that stops throwing from
    // hanging the test.
    for (int f = 0; f < 100 && throws.size() < 7; ++f) {
        s.h.step();
        const int l = static_cast<int>(s.new_of(T::FIREPOPLEFT, left).size());
        const int r = static_cast<int>(s.new_of(T::FIREPOPRIGHT, right).size());
        // Frames without a throw are dropped, so the list fixes the order of the throws and not
        // the gaps between them.
        if (l || r) throws.emplace_back(l, r);
    }
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {0, 1}, {1, 0}, {1, 0},
                                                       {1, 1}, {0, 1}, {1, 1}};
    EXPECT_EQ(throws, expected);
    // The seven throws hold ten embers, five to a side, so the sound starts once a throw and not
    // once an ember.
    EXPECT_EQ(s.h.starts_of(Snd::EMBER), 7);
}

TEST(FireTraps, TheCannonFiresArcticHeadsUntilTwentyAreAbout) {
    TrapStage s;
    Self cannon = s.make(T::ICECANNONRIGHT, 1500, 400);
    std::set<eng::InstanceId> seen;
    std::vector<double> speeds;
    for (int f = 0; f < 150; ++f) {  // once round, and the first again
        s.h.step();
        for (const Self& head : s.new_of(T::ARTICDUDE, seen)) {
            // Made 20 below the cannon toward 135 degrees; the frame's
            // gravity has bent only its vertical speed.
            EXPECT_EQ(head.xprevious, cannon.x);
            EXPECT_EQ(head.yprevious, cannon.y + 20);
            EXPECT_LT(head.vspeed, 0);
            // Toward 135 degrees the horizontal speed is -speed / sqrt(2), which gravity leaves
            // alone. A launch at 24 gives about -16.97, and multiplying by -sqrt(2) brings 24
            // back; rounding removes the floating-point remainder.
            speeds.push_back(std::round(-head.hspeed * std::sqrt(2.0)));
        }
    }
    EXPECT_EQ(speeds, (std::vector<double>{24, 20, 30, 28, 22, 24}));

    TrapStage full;
    full.make(T::ICECANNONRIGHT, 1500, 400);
    for (int i = 0; i < 20; ++i) full.make(T::ARTICDUDE, 100 + i * 40, 100);
    // Twenty heads are already about, so 100 frames add none. Taking one away leaves 19, and the
    // cannon fills the place within the next 31 frames.
    full.h.step(100);
    EXPECT_EQ(full.h.count(T::ARTICDUDE), 20);
    full.h.first_self(T::ARTICDUDE).destroy();
    full.h.step(31);
    EXPECT_EQ(full.h.count(T::ARTICDUDE), 20);  // one fired again
}

TEST(FireTraps, ASpittersFlameGoesAtAnySpitterOfItsSidesPuttingOut) {
    TrapStage s;
    Self a = s.make(T::FIRESPITTERL, 300, 300);
    Self b = s.make(T::FIRESPITTERL, 900, 300);
    a.set_timeline_position(450);  // its first flame
    b.set_timeline_position(100);
    s.h.step();
    ASSERT_EQ(s.h.count(T::DRAGBREATHL), 1);
    // The two spitters differ in x, so this shows that the flame is a's and that b has not fired.
    EXPECT_EQ(s.h.first_self(T::DRAGBREATHL).x, a.x);
    // The position is moved by hand to the point where b puts flames out. The one flame about is
    // a's, so its end shows that b's action is not limited to its own.
    b.set_timeline_position(480);  // b puts out every left flame
    s.h.step(2);
    EXPECT_EQ(s.h.count(T::DRAGBREATHL), 0);
}

TEST(FireTraps, SkullLaunchersStartAnywhereAndAllFireUpAtThirty) {
    TrapStage s;
    constexpr int kLaunchers = 12;
    for (int i = 0; i < kLaunchers; ++i) s.make(T::BLSKULLFIRE, 100 + i * 120, 900);
    // The skulls end once they have left the room: each frame's are looked at.
    std::set<double> xs;
    for (int f = 0; f < 260; ++f) {
        s.h.step();
        for (eng::Instance* i : s.h.world.instances_of(T::BLSKULLS)) {
            const Self skull = s.h.self(i);
            EXPECT_DOUBLE_EQ(skull.direction, 90);
            EXPECT_DOUBLE_EQ(skull.speed, 30);
            // Skulls fly straight up and keep their launcher's x, from 100 to 1420 in steps of
            // 120. The set merges repeated sightings, so its size is the number of launchers that
            // fired.
            xs.insert(skull.x);
        }
    }
    EXPECT_EQ(xs.size(), static_cast<size_t>(kLaunchers));  // every launcher fired
}

TEST(FireTraps, TheTwisterRushesAtPlayerOneInItsBandAndFlingsHimUp) {
    TrapStage s;
    Self twister = s.make(T::TWIZTER, 1600, 500);
    EXPECT_EQ(twister.image_alpha, 0.5);
    Self p = s.make(T::PLAYERDUMMY, 500, 500);  // further left than the band
    s.h.step(3);
    EXPECT_EQ(twister.speed, 0);
    // At 500 the player was 1100 pixels to the left and the twister stood still; at 600 the
    // distance is 1000, which counts as inside. The rush then gains 9 a frame: 9, then 18.
    p.x = 600;  // in the band 1000 px left of it
    s.h.step();
    EXPECT_DOUBLE_EQ(twister.direction, 180);
    EXPECT_DOUBLE_EQ(twister.speed, 9);
    s.h.step();
    EXPECT_DOUBLE_EQ(twister.speed, 18);

    TrapStage t;
    t.make(T::TWIZTER, 500, 500);
    Self q = t.make(T::PLAYERDUMMY, 500, 500);
    // Contact is not held back by a cool-down here: two frames of touching cost 10 each, from 100
    // to 90 to 80.
    t.h.step();
    EXPECT_DOUBLE_EQ(q.direction, 90);
    EXPECT_DOUBLE_EQ(q.speed, 8);
    EXPECT_EQ(t.h.world.health(), 90);
    t.h.step();
    EXPECT_EQ(t.h.world.health(), 80);
}

}  // namespace
