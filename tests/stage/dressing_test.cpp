// Drips, the fence, vines, rubble, the drop timelines and the backdrops.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/fighter_stage.h"

namespace {

using eng::Self;
using eng::TypeId;

// The tests build a fresh one for each independent case, so sounds, health and leftover instances
// don't carry over from one case to the next.
struct DressedStage : test::FighterStage {
    DressedStage() { h.plain_players(); }
    Self make(TypeId t, double x, double y) { return h.self(h.make(t, x, y)); }
    // Takes an id rather than a handle because the lookup gives null once the instance is gone;
    // null and a cleared alive flag both count as dead.
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
};

// Each case lasts three frames, one with player one moving down and two with him held at the same
// depth. One pixel decides the outcome: at 7 below the drip's y the drip dies and he bounces, at 8
// he is burnt.
TEST(Drips, AFallFromAboveSquishesADripAnyOtherTouchBurns) {
    struct Case {
        TypeId drip;
        double depth;  // player one's y after the frame's motion, below the drip's
        double health_after_three;
        bool squished;
    };
    const Case cases[] = {
        {T::ACIDDRIP, 7, 100, true},
        {T::ACIDDRIP, 8, 90, false},  // once: the drop is spent
        {T::ACIDICDRIPER, 7, 100, true},
        {T::ACIDICDRIPER, 8, 70, false},  // every frame against it
    };
    for (const Case& c : cases) {
        DressedStage s;
        SCOPED_TRACE(s.h.world.types().name(c.drip));
        SCOPED_TRACE(c.depth);
        s.h.world.set_health(100);
        s.h.g().hurtme = 0;  // no cool-down guards a drip
        Self drip = s.make(c.drip, 500, 300);
        // Holds the drip at y 300: neither its timeline nor timer 0, the wait before a drop falls,
        // may act during the three frames, or the depth would no longer be exact.
        drip.set_timeline_running(false);
        drip.set_timer(0, -1);
        const eng::InstanceId id = drip.id();
        // Placed one pixel high with a downward speed of 1, so for depth 7 he starts at 306 and
        // the frame's motion brings him to 307 while he is still falling.
        Self p = s.make(T::PLAYERDUMMY, 500, 300 + c.depth - 1);
        p.set_hv(0, 1);
        s.h.step();
        if (c.squished) {
            EXPECT_FALSE(s.alive(id));
            EXPECT_DOUBLE_EQ(p.vspeed, -4);
            EXPECT_EQ(s.h.starts_of(Snd::SQUISH), 1);
        }
        // Undoes the bounce, or the further fall, so that the next two frames test the same depth
        // standing still.
        p.set_hv(0, 0);
        p.y = 300 + c.depth;
        s.h.step(2);
        // A touch costs 10. The falling drop takes one, 100 to 90, and the fixed drip takes one in
        // each of the three frames, 100 to 70; a squished drip takes nothing in any of them.
        EXPECT_EQ(s.h.world.health(), c.health_after_three);
        EXPECT_EQ(s.h.world.score(), 0);
    }
}

TEST(Drips, DropsWaitThenFallSplashOnFloorsAndFizzleInTheBog) {
    DressedStage s;
    s.put(T::MAINFLOOR, 0, 800, 2000, 16);
    // Made overlapping a main floor: it splashes at once, waiting or not.
    s.put(T::MAINFLOORFLAT, 100, 300, 64, 16);
    s.make(T::ACIDDRIP, 120, 305);
    s.h.step();
    EXPECT_EQ(s.h.count(T::ACIDDRIP), 0);

    Self drop = s.make(T::ACIDDRIP, 700, 100);
    const double wait = drop.timer(0);
    EXPECT_GE(wait, 0);
    EXPECT_LE(wait, 100);
    // The extra step lets the timer run out: even a wait of 0 needs one frame. From y 100 at speed
    // 20 the drop is still far above the floor at 800 when its speed is read.
    s.h.step(static_cast<int>(wait) + 1);
    EXPECT_DOUBLE_EQ(drop.vspeed, 20);

    s.put(T::FLOORKIND96, 1000, 400, 64, 8);
    // Starts already overlapping the bog, whose top is at 400, so one step is enough whatever wait
    // the drop drew.
    s.make(T::ACIDDRIP, 1020, 402);
    s.h.step();
    EXPECT_EQ(s.h.starts_of(Snd::FIRESOUND), 1);
    bool fizzle = false;
    for (const eng::Effect& e : s.h.world.effects())
        fizzle = fizzle || (e.kind == eng::EffectKind::RisingSmoke && e.colour == 64 && !e.above &&
                            e.size == eng::EffectSize::Small);
    EXPECT_TRUE(fizzle);
}

TEST(Dressing, TheFenceIdlesSparksAndLeavesABurningSpark) {
    DressedStage s;
    Self fence = s.make(T::BATFENCE1, 500, 400);
    // Counts the steps until the fence turns into another type; the same instance changes type, so
    // one handle follows the whole cycle. The cap of 500 makes a fence that never changes fail a
    // check instead of hanging the test.
    const auto frames_as = [&](TypeId t) {
        int n = 0;
        while (fence.type() == t && n < 500) {
            s.h.step();
            ++n;
        }
        return n;
    };
    // Only runs out the first idle spell, whose length is not checked; the 88 frames are measured
    // on the second one.
    frames_as(T::BATFENCE1);
    EXPECT_EQ(fence.type(), T::BATFENCEANIM);
    // One run of the spark animation (its first frame the change's own),
    // then 88 idle frames.
    EXPECT_EQ(frames_as(T::BATFENCEANIM) + 1, s.h.frames_of(Spr::batfencespark));
    ASSERT_EQ(s.h.count(T::ELECTRIC), 1);
    EXPECT_TRUE(s.h.first_self(T::ELECTRIC).is(T::HAZARDDUMMY));
    EXPECT_EQ(frames_as(T::BATFENCE1), 88);
    EXPECT_EQ(s.h.count(T::ELECTRIC), 0);  // the spark went at its animation's end
    // A placed sparking fence joins the cycle at its animation's end.
    Self placed = s.make(T::BATFENCEANIM, 900, 400);
    // No frame is taken off here: this fence was made sparking, so no type change has already used
    // up the first image.
    s.h.step(s.h.frames_of(Spr::batfencespark));
    EXPECT_EQ(placed.type(), T::BATFENCE1);
}

TEST(Dressing, AVineSwingsAndAFighterClimbsIt) {
    DressedStage s;
    Self vine = s.make(T::VINE, 500, 200);
    // The swing's phase, drawn at random from 0 up to but not including 90. It grows by 0.02 a
    // frame, hence 0.2 after ten, and the angle is 75 times its sine.
    const double start = vine[eng::ValueKey{"temp"}];
    EXPECT_GE(start, 0);
    EXPECT_LT(start, 90);
    s.h.step(10);
    const double t = vine[eng::ValueKey{"temp"}];
    EXPECT_NEAR(t, start + 0.2, 1e-9);
    EXPECT_NEAR(vine.image_angle, 75 * std::sin(t), 1e-9);
    EXPECT_TRUE(vine.is(T::CLIMBABLE));
    // A fighter holds on to it and climbs.
    test::FighterStage f;
    f.ground(500);
    f.make_fighter(game::fighter_for_code(1), 500, 500);
    Self swinging = f.h.self(f.h.make(T::VINE, 500, 300));
    // Replaces the random phase: after the three frames below it is 0.06, an angle of about 4.5,
    // so the vine is still within the fighter's reach.
    swinging[eng::ValueKey{"temp"}] = 0;  // hanging nearly straight
    f.h.step();
    f.h.hold_key('W');
    f.h.step(2);
    EXPECT_EQ(f.h.g().hanged, 1);
    EXPECT_LT(f.me().y, 500);
    // A placed climbable stays still.
    Self ladder = s.make(T::CLIMBABLE, 900, 200);
    // A vine is a climbable too, so this shows that the swing belongs to the vine and not to its
    // parent type.
    s.h.step(10);
    EXPECT_EQ(ladder.image_angle, 0);
}

TEST(Dressing, RubbleRisesWrapsToTheBottomAndCrumblesHarmlessly) {
    DressedStage s;
    Self rubble = s.make(T::ARUBBLE, 500, 40);
    const double speed = rubble.speed;
    EXPECT_GE(speed, 16);
    EXPECT_LE(speed, 20);
    EXPECT_EQ(speed, std::floor(speed));
    // Six frames are enough for the slowest rubble: at 16 a frame it would stand at 40 - 96 = -56,
    // above the room, had it not wrapped.
    s.h.step(6);
    EXPECT_GT(rubble.y, 500);  // back in at the bottom, still rising
    EXPECT_DOUBLE_EQ(rubble.vspeed, -speed);
    s.make(T::PLAYERDUMMY, rubble.x, rubble.y + 32);
    s.h.step();
    EXPECT_EQ(s.h.count(T::ARUBBLE), 0);
    EXPECT_EQ(s.h.starts_of(Snd::EMBERS), 1);
    EXPECT_EQ(s.h.world.health(), 100);
}

TEST(DropTimelines, BonusDropsFollowTheirOddsAndOnlyTheLastEmptyMomentRestarts) {
    DressedStage s;
    constexpr int kRunners = 400;  // one pass each: 2000 moments
    std::vector<Self> runners;
    for (int i = 0; i < kRunners; ++i) {
        runners.push_back(s.make(T::HEALTHSELECT, 0, 0));
        // The instance merely carries the timeline, started from position 0; each pass has five
        // moments.
        runners.back().set_timeline(Tl::BONUSDROPPINGS, 0, true, false);
    }
    s.h.step(121);  // through the last moment, at 120
    int coins = 0;
    for (eng::Instance* i : s.h.world.instances_of(T::COINONE)) {
        const Self c = s.h.self(i);
        EXPECT_GE(c.xprevious, 0);
        EXPECT_LT(c.xprevious, 640);
        EXPECT_DOUBLE_EQ(c.vspeed, 16);
        ++coins;
    }
    const int rare = s.h.count(T::LIFEORB) + s.h.count(T::CONTINUETOKEN);
    // Counted once at the end, so this relies on dropped coins still existing then. The tolerance
    // is over four standard deviations (about 22), which leaves room for a different random
    // sequence.
    EXPECT_NEAR(coins, 1000, 100);  // one in two
    EXPECT_GT(rare, 0);             // about 17 in 2000
    EXPECT_LT(rare, 45);
    // A pass whose last moment dropped nothing starts again; the others end.
    int restarted = 0;
    for (const Self& r : runners)
        if (r.timeline_position() < 120) ++restarted;
    // About half of the last moments drop nothing, so about 200 of the 400 runners are back below
    // position 120.
    EXPECT_NEAR(restarted, kRunners / 2, 50);
}

TEST(DropTimelines, TheExplosionChainEndsInTheGameOverRoom) {
    test::GameHarness h;
    h.room("STAGE");
    h.room("DEATH");
    h.start();
    Self runner = h.self(h.make(T::HEALTHSELECT, 300, 200));
    runner.set_timeline(Tl::EXPLOSIONS, 0, true, false);
    // Splits the chain in two: by frame 35 the four blasts have sounded and the room is unchanged,
    // and within 30 more the room has switched.
    h.step(35);
    bool violet = false;
    for (const eng::Effect& e : h.world.effects())
        violet = violet || (e.kind == eng::EffectKind::Explosion && e.colour == 16711808 &&
                            e.size == eng::EffectSize::Medium && e.x == 300 && e.y == 200);
    EXPECT_TRUE(violet);
    EXPECT_EQ(h.starts_of(Snd::EXPLOSIVES), 4);
    EXPECT_EQ(h.world.room_name(), "STAGE");
    h.step(30);
    EXPECT_EQ(h.world.room_name(), "DEATH");
}

TEST(DropTimelines, DragonsStreamAtPlayerOnesHeightAndNoneWithoutHim) {
    DressedStage s;
    s.make(T::DARKDRAGONCREATE, 0, 0);
    Self p = s.make(T::PLAYERDUMMY, 500, 500);
    std::set<eng::InstanceId> seen;
    for (int f = 0; f < 200; ++f) {
        s.h.step();
        for (eng::Instance* i : s.h.world.instances_of(T::DRAGONLEFT)) {
            // Checks a dragon only when it first appears, when yprevious still holds its launch
            // height: 20 to 100 above player one's y of 500.
            if (!seen.insert(i->id).second) continue;
            const Self d = s.h.self(i);
            EXPECT_GE(d.yprevious, 400);
            EXPECT_LE(d.yprevious, 480);
            EXPECT_DOUBLE_EQ(d.direction, 180);
            EXPECT_DOUBLE_EQ(d.speed, 12);
        }
    }
    EXPECT_FALSE(seen.empty());
    // A dragon launched outside the room is gone in its first frame.
    Self far = s.make(T::DRAGONLEFT, 15000, 450);
    const eng::InstanceId far_id = far.id();
    s.h.step();
    EXPECT_FALSE(s.alive(far_id));
    // With player one gone, the launches make nothing.
    p.deactivate();
    const int before = static_cast<int>(seen.size());
    s.h.step(200);
    int now = 0;
    // Dragons launched earlier may still be flying, so only ids not met before count as new
    // launches.
    for (eng::Instance* i : s.h.world.instances_of(T::DRAGONLEFT))
        if (i->alive && !seen.count(i->id)) ++now;
    EXPECT_EQ(now, 0);
    EXPECT_EQ(static_cast<int>(seen.size()), before);
}

TEST(Backdrops, ACopysCornerFollowsTheViewByItsDivisors) {
    struct Case {
        TypeId type;
        double x_div, y_div;  // 0: fixed to the room
    };
    // With the view at 1200, 360, divisors 12 and 4 put the corner at 100, 90. A divisor of 1
    // keeps the backdrop fixed to the view, and larger ones make it lag further behind. The view
    // at 0, 0 gives 0 for every divisor.
    const Case cases[] = {
        {T::SACREDBACK, 1, 1},   {T::BLOODBACK, 2, 1},     {T::COURTYARDBACK, 3, 0},
        {T::JUNGLEBACK, 8, 6},   {T::PARADISEBACK, 10, 1}, {T::COLDMOONBACK, 12, 4},
        {T::HEIGHTSBACK, 12, 1},
    };
    for (const Case& c : cases)
        for (const auto& [vx, vy] : {std::pair{0.0, 0.0}, std::pair{1200.0, 360.0}}) {
            DressedStage s;
            SCOPED_TRACE(s.h.world.types().name(c.type));
            s.h.world.views()[0].x = vx;
            s.h.world.views()[0].y = vy;
            s.make(c.type, 0, 0);
            s.h.step();
            // Without this flag the loop would pass even if no background were drawn.
            bool found = false;
            for (const eng::DrawCommand& d : s.h.drawn())
                if (d.op == eng::DrawOp::Background) {
                    EXPECT_DOUBLE_EQ(d.x, vx / c.x_div);
                    EXPECT_DOUBLE_EQ(d.y, c.y_div == 0 ? 0 : vy / c.y_div);
                    EXPECT_TRUE(d.tiled);
                    found = true;
                }
            EXPECT_TRUE(found);
        }
}

TEST(Backdrops, GradientsFillTheRoomAndLieBeneathEverything) {
    DressedStage s;
    s.make(T::HEIGHTSCOLOR, 0, 0);
    s.make(T::ICEBACK, 0, 0);
    s.h.step();
    const auto& cmds = s.h.drawn();
    // Stops the test here if fewer than two commands were drawn, since the checks below index the
    // first two.
    ASSERT_GE(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].op, eng::DrawOp::Gradient);  // the deepest, drawn first
    EXPECT_EQ(cmds[0].x, 0);
    EXPECT_EQ(cmds[0].y, 0);
    EXPECT_EQ(cmds[0].colour, 8743226);
    EXPECT_EQ(cmds[0].colour2, 16117216);
    EXPECT_EQ(cmds[1].op, eng::DrawOp::Background);
}

}  // namespace
