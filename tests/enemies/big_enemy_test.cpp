// The big enemy: the one hit counter that every big enemy shares, the kill at
// the count of exactly 3, the reset at any big enemy's end, and what each
// weapon family does to it.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "enemies/template.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;

// Puts shots of a chosen weapon family onto an MROGRE and checks the shared hit counter, the kill,
// the score and what is left behind. Stage gives its own shot type the family under test as
// parent, so the hit is handled by the family's rules and by nothing particular to the shot. Tests
// often set the counter to 2 first, which makes the next counted hit the killing one. A big
// enemy's end puts the counter back to 0, whether it was shot, left the room or was changed into
// something else.
constexpr double kGround = 500;
// Shot types of the test's own, with no handlers but their family's: one of
// the family under test and one of WM.
constexpr eng::TypeId kShot = 1990;
// Always of family WM, whatever family the stage was built with, so a test can mix an ordinary hit
// into another family's case.
constexpr eng::TypeId kWmShot = 1991;

// The shot types are defined before the room starts and the floor is added after it. A stage
// serves one family, so tests that compare families build a new one for each case.
struct Stage {
    test::GameHarness h;
    explicit Stage(eng::TypeId family = T::WM) {
        h.world.types().define(kShot).parent(family).sprite(Spr::phoenixballR);
        h.world.types().define(kWmShot).parent(T::WM).sprite(Spr::phoenixballR);
        // View 0 over the whole room, so that no shot leaves it.
        eng::View& view = h.room().views[0].view;
        view.w = 2000;
        view.h = 1000;
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 32);
    }
    // MROGRE is big and stands still until a marker sends it.
    Self big(double x) {
        Self b = h.self(h.make(T::MROGRE, x, kGround));
        return b;
    }
    // Made 30 above the foe's y, which puts it on the foe's body, and with no motion of its own.
    // Contact therefore comes in the next step.
    Self shot_at(const Self& foe, eng::TypeId type = kShot) {
        return h.self(h.make(type, foe.x, foe.y - 30));
    }
    // Looks the instance up by its id, because an ended one may no longer be found; one that is
    // found but not alive or not active also counts as gone.
    bool alive(eng::InstanceId id) {
        const Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
    // A reference into the game state, so tests can set the counter through it as well as read it.
    double& count() { return h.g().hurtbigenemy; }
};

TEST(BigEnemy, IsTheParentOfTheWalkersThatNoFamilyNames) {
    EXPECT_EQ(game::enemy_kind(T::MROGRE), game::EnemyKind::Big);
    Stage s;
    EXPECT_TRUE(s.h.world.types().is_a(T::MROGRE, T::ENEMYDUMMYLG));
}

TEST(BigEnemy, HitsOnDifferentBigEnemiesShareOneCounter) {
    Stage s;
    Self a = s.big(600);
    Self b = s.big(1200);
    // Two hits on A bring the counter to 1 and then 2, and the next shot, at B, kills B although
    // it is the first to touch it.
    for (const double expected : {1.0, 2.0}) {
        const Self shot = s.shot_at(a);
        s.h.step();
        EXPECT_DOUBLE_EQ(s.count(), expected);
        EXPECT_FALSE(s.alive(shot.id())) << "a WM shot is spent on every count";
        EXPECT_EQ(double(a.image_blend), 255);
        EXPECT_DOUBLE_EQ(a.image_alpha, 0.8);
    }
    s.shot_at(b);
    s.h.step();
    EXPECT_FALSE(s.alive(b.id())) << "the count reached 3 at B";
    EXPECT_TRUE(s.alive(a.id()));
    EXPECT_DOUBLE_EQ(s.count(), 0) << "B's end reset the counter";
    EXPECT_EQ(s.h.count(T::BLOODSPLATTERENEMY), 1);
    EXPECT_EQ(s.h.world.score(), 200);
    // A starts again from nothing.
    for (int i = 0; i < 2; ++i) {
        s.shot_at(a);
        s.h.step();
    }
    EXPECT_TRUE(s.alive(a.id()));
    s.shot_at(a);
    s.h.step();
    EXPECT_FALSE(s.alive(a.id()));
}

TEST(BigEnemy, EveryEndResetsTheCounterAndOnlyExactlyThreeKills) {
    {
        SCOPED_TRACE("leaving the room");
        Stage s;
        Self a = s.big(600);
        // Two hits are already counted when the enemy is moved out of the room, so the 0
        // afterwards can only come from its end.
        s.count() = 2;
        a.x = -500;
        s.h.step();
        EXPECT_FALSE(s.alive(a.id()));
        EXPECT_DOUBLE_EQ(s.count(), 0);
    }
    {
        SCOPED_TRACE("a count past 3 kills nothing until some end resets it");
        Stage s;
        Self a = s.big(600);
        // The counter already stands at the killing value, but the enemy dies on reaching 3
        // through a hit; this hit makes it 4.
        s.count() = 3;
        s.shot_at(a);
        s.h.step();
        EXPECT_DOUBLE_EQ(s.count(), 4);
        EXPECT_TRUE(s.alive(a.id()));
    }
    {
        SCOPED_TRACE("timer 1 counts");
        Stage s;
        Self a = s.big(600);
        // No shot is made here: the timer alone adds the 1.
        a.set_timer(1, 1);
        s.h.step(2);
        EXPECT_DOUBLE_EQ(s.count(), 1);
    }
}

// One shot of each counting family on a big enemy whose count stands at
// `before`: the tint, whether the enemy and the shot are left, what is made
// and the score.
TEST(BigEnemy, EachFamilyCountsAndKillsInItsOwnWay) {
    struct Case {
        eng::TypeId family;
        double before;
        int tint;  // -1: untinted
        bool foe_left, shot_left;
        int splatters, blasts, bones, score;
    };
    // White with all 24 bits set, the blend that leaves a sprite's own colours as they are.
    constexpr int kUntinted = 16777215;
    const Case cases[] = {
        {T::WM, 0, 255, true, false, 0, 0, 0, 0},
        {T::WM, 2, 255, false, false, 1, 0, 0, 200},
        {T::WMNODISAPPEAR, 0, kUntinted, true, true, 0, 0, 0, 0},
        {T::WMNODISAPPEAR, 2, kUntinted, false, true, 1, 0, 0, 200},
        {T::WMBLUETHUNDER, 2, kUntinted, false, false, 0, 0, 0, 100},
        {T::WMSTARS, 0, 255, true, true, 0, 0, 0, 0},
        {T::WMSTARS, 2, 255, false, false, 0, 0, 0, 100},
        {T::WMFIRE, 0, 4227327, true, true, 0, 0, 0, 0},
        {T::WMFIRE, 2, 4227327, false, false, 0, 1, 0, 100},
        {T::WMFIRENODELETE, 2, 4227327, false, true, 0, 1, 0, 100},
        {T::WMBLOODGORE, 2, 255, false, false, 1, 0, 0, 200},
        {T::WMBONEDUST, 2, 8421504, false, false, 0, 0, 1, 100},
        {T::WMICE, 2, 16777088, false, false, 1, 0, 0, 200},
        {T::WMDISAPPEAR, 2, 255, false, false, 1, 0, 0, 200},
        {T::WMWEB, 2, kUntinted, false, false, 1, 0, 0, 200},
        {T::KZFIRER, 2, kUntinted, false, false, 0, 1, 0, 100},
        {T::KZFIREPTWOL, 2, kUntinted, false, false, 0, 1, 0, 100},
        {T::PHOENIXPOWERthunder, 2, kUntinted, true, false, 0, 0, 0, 100},
        {T::WMSOUL, 2, kUntinted, true, true, 0, 0, 0, 0},
        {T::WMKINISESNBURN, 2, kUntinted, true, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " from " << c.before);
        Stage s(c.family);
        Self foe = s.big(1000);
        s.count() = c.before;
        const Self shot = s.shot_at(foe);
        const int blasts_sound = s.h.starts_of(Snd::EXPLOSIVES);
        s.h.step();
        EXPECT_EQ(s.alive(foe.id()), c.foe_left);
        EXPECT_EQ(s.alive(shot.id()), c.shot_left);
        // A killed foe is gone with the frame; its tint shows on the living.
        if (c.foe_left) {
            EXPECT_EQ(double(foe.image_blend), c.tint);
        }
        EXPECT_EQ(s.h.count(T::BLOODSPLATTERENEMY), c.splatters);
        EXPECT_EQ(s.h.count(T::EXPLODETOENEMY), c.blasts);
        EXPECT_EQ(s.h.count(T::BONEPROPd), c.bones);
        EXPECT_EQ(s.h.world.score(), c.score);
        const bool fire = c.family == T::WMFIRE || c.family == T::WMFIRENODELETE;
        // The sound belongs to the kill by the two fire families. The KZ shots also leave a blast,
        // but without this sound.
        EXPECT_EQ(s.h.starts_of(Snd::EXPLOSIVES) - blasts_sound, fire && !c.foe_left ? 1 : 0);
        if (!c.foe_left) {
            EXPECT_DOUBLE_EQ(s.count(), 0);
        } else if (c.tint == kUntinted && c.shot_left && c.before == 2) {
            // This picks out the families that do not count at all: the foe is untinted, the shot
            // is left and the counter still stands at 2. The thunder row falls outside because its
            // shot is spent.
            EXPECT_DOUBLE_EQ(s.count(), 2) << "no count";
        }
    }
}

// No family names a big enemy: a first hit of the remnant and burn families
// is only the big enemy's own count (none for burn), with nothing of the
// family's made.
TEST(BigEnemy, TheRemnantAndBurnFamiliesLeaveItToItsOwnCount) {
    struct Case {
        eng::TypeId family;
        double count;
    };
    const Case cases[] = {
        {T::WMBONEDUST, 1}, {T::WMICE, 1},          {T::WMDISAPPEAR, 1},
        {T::WMWEB, 1},      {T::WMKINISESNBURN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        Stage s(c.family);
        Self foe = s.big(1000);
        const Self shot = s.shot_at(foe);
        s.h.step();
        EXPECT_TRUE(s.alive(foe.id()));
        EXPECT_TRUE(s.alive(shot.id()));
        EXPECT_EQ(foe.type(), T::MROGRE);
        EXPECT_DOUBLE_EQ(s.count(), c.count);
        EXPECT_EQ(s.h.world.score(), 0);
        for (const eng::TypeId t : {T::ICEDENEMY, T::WRAPBLOCK, T::DISAPPEARPROP, T::BONEPROPa,
                                    T::BONEPROPd, T::EXPLODETOENEMY, T::TELEFLAMEPROP})
            EXPECT_EQ(s.h.count(t), 0) << t;
    }
}

// One shot is enough for a kill if it is not spent: its three frames of contact count 1, 2 and 3.
TEST(BigEnemy, AShotThatFliesOnCountsOnEveryFrameOfContact) {
    Stage s(T::WMFIRENODELETE);
    Self foe = s.big(1000);
    Self shot = s.shot_at(foe);
    s.h.step(2);
    EXPECT_DOUBLE_EQ(s.count(), 2);
    s.h.step();
    EXPECT_FALSE(s.alive(foe.id()));
    EXPECT_TRUE(s.alive(shot.id()));
}

TEST(BigEnemy, TheThunderKillWaitsTwelveFramesAndALaterHitCountsPastThree) {
    Stage s(T::PHOENIXPOWERthunder);
    Self foe = s.big(1000);
    s.count() = 2;
    s.shot_at(foe);
    s.h.step();
    EXPECT_EQ(s.h.world.score(), 100) << "the score comes at once";
    EXPECT_DOUBLE_EQ(s.count(), 3);
    // The stage's own shot type is of the thunder family here, so the second hit needs the WM
    // type.
    s.shot_at(foe, kWmShot);  // a WM shot during the wait
    s.h.step();
    EXPECT_DOUBLE_EQ(s.count(), 4);
    EXPECT_TRUE(s.alive(foe.id()));
    // These ten frames and the two before them make twelve, and the foe is still alive. It goes on
    // the thirteenth with the counter at 4, so it is the wait that ends it and not the value 3.
    s.h.step(10);
    EXPECT_TRUE(s.alive(foe.id())) << "frame 12";
    s.h.step();
    EXPECT_FALSE(s.alive(foe.id())) << "12 frames after the count";
    EXPECT_DOUBLE_EQ(s.count(), 0);
    EXPECT_EQ(s.h.world.score(), 100);
}

// The fighter starts far away at (200, 300), so finding it at the shot's place, (1000, 470), can
// only come from the kill.
TEST(BigEnemy, TheShadowShotOfPlayerTwoCarriesItsFighterToTheShot) {
    Stage s(T::KZFIREPTWOR);
    Self foe = s.big(1000);
    Self p2 = s.h.self(s.h.make(T::KARTHUNETWO, 200, 300));
    s.count() = 2;
    const Self shot = s.shot_at(foe);
    const double sx = shot.x, sy = shot.y;  // the shot stands still and is gone after the kill
    s.h.step();
    EXPECT_FALSE(s.alive(foe.id()));
    EXPECT_DOUBLE_EQ(p2.x, sx);
    EXPECT_DOUBLE_EQ(p2.y, sy);
}

TEST(BigEnemy, LiftedOrBubbledItGivesNoScoreAndClearsTheCounter) {
    {
        SCOPED_TRACE("lifted out of the room");
        Stage s(T::WMTELEKINISES);
        Self foe = s.big(1000);
        s.count() = 2;
        // A levitation shot far from the foe, to show that the lift ends such shots without their
        // touching anything.
        const Self lift = s.h.self(s.h.make(T::WEAPONtelekinises, 100, 100));
        s.shot_at(foe);
        s.h.step();
        EXPECT_FALSE(s.alive(lift.id())) << "every levitation shot ends";
        EXPECT_DOUBLE_EQ(foe.direction, 90);
        // Being lifted does not count as a hit, so the 2 stays until the foe has risen out of the
        // room.
        EXPECT_DOUBLE_EQ(s.count(), 2);
        s.h.step(40);
        EXPECT_FALSE(s.alive(foe.id()));
        EXPECT_DOUBLE_EQ(s.count(), 0);
        EXPECT_EQ(s.h.world.score(), 0);
    }
    {
        SCOPED_TRACE("bubbled");
        Stage s(T::WMBUBBLEUP);
        Self foe = s.big(1000);
        s.count() = 2;
        const Self shot = s.shot_at(foe);
        s.h.step();
        // The same instance goes on as the bubble. The change also runs the big enemy's end, which
        // is why the counter is already 0 in this frame.
        EXPECT_EQ(foe.type(), T::BUBBLEUP);
        EXPECT_FALSE(s.alive(shot.id()));
        EXPECT_DOUBLE_EQ(s.count(), 0);
        EXPECT_EQ(s.h.world.score(), 0);
        s.h.step();
        EXPECT_LT(foe.vspeed, 0) << "the bubble rises";
    }
}

}  // namespace
