// The river bosses and the creepers on the one boss hit rule: their family
// data as one table, the window's boundaries, the demon's drops and death,
// the skeleton's volleys and death, their contact harm, the creepers'
// counters, wrap and the fight's end; and the bat throw on an owner of its
// own.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/template.h"
#include "support/game_harness.h"

namespace {

using eng::Self;

constexpr double kGround = 600;

// One boss on wide solid ground, its path, walk, timeline and firing stopped.
struct Fight {
    explicit Fight(eng::TypeId type) {
        eng::RoomDef& r = h.stage("STAGE", 4000, 1000);
        r.placed.push_back({T::MAINFLOORSOLID, 0, kGround, {{"image_xscale", 62.5}}});
        // The view is as large as the room, so nothing placed in the room is out of view.
        r.views[0].view.w = 4000;
        r.views[0].view.h = 1000;
        h.flow_rooms();
        h.start();
        // Ids are kept instead of pointers, and each use looks the instance up again, so that a
        // destroyed one can be noticed.
        boss_id = h.make(type, 2000, kGround)->id;
        probe = h.make(T::TURNMARKERR, 3900, 100)->id;
        stop();
    }
    // Direction 180 at speed 0 leaves the boss facing left without walking, and -1 switches timer
    // 3 off. The two steps let the boss settle before a test sets its own values.
    void stop() {
        const Self b = boss();
        b.path_end();
        b.set_motion(180, 0);
        b.set_timeline_running(false);
        b.set_timer(3, -1);
        h.step(2);
    }
    // Finds the instance by id whatever its type has become, which lets a test see the demon turn
    // into body parts. Call it only while the instance still exists; use alive() when it may be
    // gone.
    Self boss() { return h.self(h.world.find(boss_id)); }
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        // An instance can be missing altogether or still be found with its flag off. Both count as
        // gone.
        return i && i->alive;
    }
    eng::InstanceId weapon(eng::TypeId family) {
        const Self b = boss();
        eng::Instance* w = h.make(family, b.x, b.y - 40);
        // Every family gets the same sprite, so differences between the results come from the
        // family and not from the shape of the shot. The hit itself comes in the next step.
        h.world.set_sprite(w, Spr::phoenixballR);
        return w->id;
    }
    // Every instance of `type` seen so far.
    std::set<eng::InstanceId> seen(eng::TypeId type) {
        // The search runs from the probe, because the boss may die or change its type during a
        // test. Only what exists at the moment of the call is added, so short-lived instances are
        // counted in full only if this is called after every step.
        h.self(h.world.find(probe)).with_all(type, [this, type](Self& s) {
            ids[type].insert(s.id());
        });
        return ids[type];
    }
    test::GameHarness h;
    eng::InstanceId boss_id = 0;
    eng::InstanceId probe = 0;  // a bystander that looks for instances
    std::map<eng::TypeId, std::set<eng::InstanceId>> ids;
};

// Gives a pointer to the member, so that a test can both set and read the counter. Every type not
// named here falls to the fourth creeper's counter, so a new boss in the table below needs its own
// case first.
double GameState::*counter_of(eng::TypeId boss) {
    switch (boss) {
        case T::CADABARBOSS:
            return &GameState::crimsonkill;
        case T::SKELEDUOBOSS:
            return &GameState::crimsonkilltwo;
        case T::BIGCREEPERONE:
            return &GameState::creeperonekill;
        default:
            return &GameState::creeperfourkill;
    }
}

TEST(BossHitRule, EachBossTakesEachFamilyAsItsDataSays) {
    constexpr int kQuiet = eng::kNoSound;
    constexpr eng::TypeId kNone = eng::kNoType;
    // counter and hitme are set before the hit, where hitme 1 means that the window is shut. spent
    // tells whether the shot is gone after one step, score is the gain, and extra is the one
    // effect expected of the two looked for.
    struct Case {
        eng::TypeId boss, family;
        double counter, hitme;
        bool spent;
        double counter_after, hitme_after, score;
        int sound;
        eng::TypeId extra;
        bool dies;
    };
    // Read a row as one hit: the demon at 10 with an open window, struck by WM, goes to 9, shuts
    // the window, gives 1100 points, uses up the shot, sounds and bleeds. At 5 with the window
    // shut nothing changes and the shot flies on. At 0 even a shut window does not hold off the
    // death, while at -1 the shot is used up without score or death.
    const Case cases[] = {
        {T::CADABARBOSS, T::WMBONEDUST, 10, 0, false, 10, 0, 0, kQuiet, kNone, false},
        {T::CADABARBOSS, T::WM, 10, 0, true, 9, 1, 1100, Snd::ZOMBIETWO, T::BLOODSPLATTERENEMY,
         false},
        {T::CADABARBOSS, T::WMNODISAPPEAR, 10, 0, false, 9, 1, 1000, kQuiet, kNone, false},
        {T::CADABARBOSS, T::WMFIRENODELETE, 4, 0, false, 3, 1, 1000, Snd::ZOMBIETWO,
         T::PURPLEXPLOTOPLAYER, false},
        {T::CADABARBOSS, T::WMKINISESNBURN, 10, 0, true, 9, 1, 1000, kQuiet, kNone, false},
        {T::CADABARBOSS, T::WMICE, 10, 0, true, 9, 1, 1000, Snd::ZOMBIETWO, kNone, false},
        {T::CADABARBOSS, T::WM, 5, 1, false, 5, 1, 0, kQuiet, kNone, false},
        {T::CADABARBOSS, T::WM, -1, 0, true, -1, 0, 0, kQuiet, kNone, false},
        {T::CADABARBOSS, T::WM, 0, 1, false, 0, 1, 0, kQuiet, kNone, true},
        {T::SKELEDUOBOSS, T::WMKINISESNBURN, 10, 0, true, 9, 1, 1000, Snd::ZOMBIEONE, kNone, false},
        {T::SKELEDUOBOSS, T::WMICE, 10, 0, false, 10, 0, 0, kQuiet, kNone, false},
        {T::SKELEDUOBOSS, T::WMWEB, 3, 0, false, 3, 0, 0, kQuiet, kNone, false},
        {T::SKELEDUOBOSS, T::WMNODISAPPEAR, 10, 0, false, 9, 1, 1000, kQuiet, kNone, false},
        {T::SKELEDUOBOSS, T::WM, 0, 0, false, 0, 0, 0, kQuiet, kNone, true},
        {T::BIGCREEPERONE, T::WMNODISAPPEAR, 5, 0, true, 4, 1, 1100, Snd::ZOMBIETWO,
         T::BLOODSPLATTERENEMY, false},
        {T::BIGCREEPERONE, T::WMBONEDUST, 5, 0, true, 4, 1, 1100, Snd::ZOMBIETWO,
         T::BLOODSPLATTERENEMY, false},
        {T::BIGCREEPERFOUR, T::WMFIRENODELETE, 0, 1, true, 0, 1, 0, kQuiet, kNone, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.boss) + " " + std::to_string(c.family) + " at " +
                     std::to_string(c.counter));
        Fight f(c.boss);
        f.h.g().*counter_of(c.boss) = c.counter;
        f.boss()[game::hitme] = c.hitme;
        // With timer 0 at 100 the shut window cannot run out within the single step of the case.
        if (c.hitme == 1) f.boss().set_timer(0, 100);
        const double score = f.h.world.score();
        const eng::InstanceId w = f.weapon(c.family);
        f.h.step();
        EXPECT_EQ(f.alive(w), !c.spent);
        EXPECT_EQ(f.h.g().*counter_of(c.boss), c.counter_after);
        EXPECT_EQ(f.h.world.score() - score, c.score);
        // Both sounds are checked in every case, so a wrong sound fails as well as a missing one.
        // The quiet value matches neither, and then both must be 0.
        for (const int s : {static_cast<int>(Snd::ZOMBIEONE), static_cast<int>(Snd::ZOMBIETWO)})
            EXPECT_EQ(f.h.starts_of(s), s == c.sound ? 1 : 0) << s;
        for (const eng::TypeId e : {T::BLOODSPLATTERENEMY, T::PURPLEXPLOTOPLAYER})
            EXPECT_EQ(f.h.count(e), e == c.extra ? 1 : 0) << e;
        // The bosses die in different ways, so any one of three signs will do: the demon's purple
        // blasts, a dead queue, or the boss being gone.
        const bool dying = f.h.count(T::PURPLEEXPLODETOENEMY) > 0 ||
                           f.h.count(T::BOSSDEADQUEU) > 0 || !f.alive(f.boss_id);
        EXPECT_EQ(dying, c.dies);
        // A dying boss may already be gone, so its hitme is read only if it lives on.
        if (!c.dies) {
            EXPECT_EQ(f.boss()[game::hitme], c.hitme_after);
        }
    }
}

TEST(BossHitRule, TheWindowsBoundaries) {
    Fight f(T::CADABARBOSS);
    // Of two shots in one frame the second flies on, and counts in the frame
    // in which the window closes.
    const eng::InstanceId a = f.weapon(T::WM), b = f.weapon(T::WM);
    f.h.step();
    // Exactly one of the two is used up. Which one depends on the order of the collisions and is
    // left open.
    EXPECT_NE(f.alive(a), f.alive(b));
    EXPECT_EQ(f.h.g().crimsonkill, 9);
    // The hit fell in the step above. Eleven frames later the window is still shut, and in the
    // twelfth the waiting shot takes 9 to 8.
    f.h.step(11);
    EXPECT_EQ(f.h.g().crimsonkill, 9);
    f.h.step();
    EXPECT_EQ(f.h.g().crimsonkill, 8);
    // A piercing shot left inside counts again 12 frames later.
    const eng::InstanceId pierce = f.weapon(T::WMNODISAPPEAR);
    // The count just before fell in the previous step, so the piercing shot also has to wait for
    // the twelfth frame before it makes 8 into 7.
    f.h.step(12);
    EXPECT_EQ(f.h.g().crimsonkill, 7);
    f.h.step(11);
    EXPECT_EQ(f.h.g().crimsonkill, 7);
    f.h.step();
    EXPECT_EQ(f.h.g().crimsonkill, 6);
    // Left in place, the piercing shot would go on counting beside the shots of the loop below.
    f.h.world.destroy(f.h.world.find(pierce));
    // The eleventh touching shot starts the death within 12 frames of the
    // tenth.
    while (f.h.g().crimsonkill > 0) {
        // Waiting before each new shot gives the window time to open, so every pass takes off
        // exactly one: six passes from 6 to 0.
        f.h.step(12);
        f.weapon(T::WM);
        f.h.step();
    }
    EXPECT_EQ(f.h.count(T::PURPLEEXPLODETOENEMY), 0);
    // Fired right after the last counted hit, while the window is still shut, so the death must
    // not depend on the window.
    f.weapon(T::WM);
    f.h.step();
    EXPECT_EQ(f.h.count(T::PURPLEEXPLODETOENEMY), 1);
}

TEST(RiverDemon, DropsItsPairsMovingDownAndNoneWhileItDies) {
    Fight f(T::CADABARBOSS);
    const Self demon = f.boss();
    // Lifted off the ground, so that the walkers made in the step are still falling when they are
    // measured.
    demon.y = 200;
    demon.set_timeline(Tl::ZOMBIES, 0, true, true);
    // The first step plays position 0, so the moment at 60 comes in the 61st step. The next pair
    // follows 60 frames after that.
    f.h.step(60);
    EXPECT_EQ(f.h.count(T::EYESPOOKER) + f.h.count(T::DEADMOURNER), 0);
    f.h.step();
    ASSERT_EQ(f.h.count(T::EYESPOOKER), 1);
    ASSERT_EQ(f.h.count(T::DEADMOURNER), 1);
    for (const eng::TypeId t : {T::EYESPOOKER, T::DEADMOURNER}) {
        const Self w = f.h.first_self(t);
        EXPECT_EQ(w.x, demon.x);
        EXPECT_EQ(w.hspeed, 0);
        EXPECT_NEAR(w.vspeed, 16, 0.2);
    }
    f.h.step(60);
    EXPECT_EQ(f.h.count(T::CREEPER), 1);
    EXPECT_EQ(f.h.count(T::MRCRAWLY), 1);
    // Dying at counter 0 under a shot held on it: one purple blast a frame,
    // no walkers and no skeleton.
    f.h.g().crimsonkill = 0;
    const eng::InstanceId shot = f.weapon(T::WM);
    // 150 frames would be time enough for further pairs if the drops went on. The blasts are
    // collected after every step, since early ones may have vanished by the end.
    for (int i = 0; i < 150; ++i) {
        f.h.step();
        f.seen(T::PURPLEEXPLODETOENEMY);
    }
    EXPECT_EQ(f.seen(T::PURPLEEXPLODETOENEMY).size(), 150u);
    EXPECT_EQ(f.h.count(T::EYESPOOKER), 1);
    EXPECT_EQ(f.h.count(T::SKELEDUOBOSS), 0);
    // Untouched, the sequence runs its length: the skeleton 200 above, the
    // demon a burst of body pieces.
    f.h.world.destroy(f.h.world.find(shot));
    // Taken now, because the same instance becomes body parts when the sequence ends.
    const double x = demon.x, y = demon.y;
    // With the shot gone, nothing restarts the sequence any more, and the skeleton must come in
    // the 57th frame, not sooner.
    f.h.step(56);
    EXPECT_EQ(f.h.count(T::SKELEDUOBOSS), 0);
    f.h.step();
    ASSERT_EQ(f.h.count(T::SKELEDUOBOSS), 1);
    // The previous position is the place where the skeleton was made, before any move of its own
    // in that frame.
    EXPECT_EQ(f.h.first_self(T::SKELEDUOBOSS).xprevious, x);
    EXPECT_EQ(f.h.first_self(T::SKELEDUOBOSS).yprevious, y - 200);
    EXPECT_EQ(f.boss().type(), T::BODYPARTS);
    EXPECT_EQ(f.h.count(T::EYESPOOKER), 1);
}

TEST(RiverSkeleton, TheFirstVolleyIsTheFirstMomentAtOrAfterItsStart) {
    Fight f(T::SKELEDUOBOSS);
    for (int n = 0; n < 8; ++n) {
        const Self s = f.h.self(f.h.make(T::SKELEDUOBOSS, 1000 + 300 * n, kGround));
        const double p = s.timeline_position();
        SCOPED_TRACE(p);
        // The volleys stand at 30 and 80 in a loop of 111. A start at 50 waits for 80; a start at
        // 90 has passed both and reaches the first again at 141, so 51 steps bring nothing and the
        // 52nd throws.
        const double first = p <= 30 ? 30 : p <= 80 ? 80 : 30 + 111;
        const auto fireballs = [&] {
            int near = 0;
            // Fireballs start up to 200 to the right of their skeleton, so a reach of 260 takes in
            // a fresh volley.
            s.with_all(T::BLUEFIREBALL, [&](Self& b) { near += std::abs(b.x - s.x) < 260; });
            return near;
        };
        f.h.step(static_cast<int>(first - p));
        EXPECT_EQ(fireballs(), 0);
        f.h.step();
        EXPECT_EQ(fireballs(), 4);
        s.destroy();
        // Gives the last volley time to go before the next skeleton is made, whose count must
        // begin at 0.
        f.h.step(50);
    }
}

TEST(RiverSkeleton, AVolleyThrowsFourFireballsFromItsRightWhicheverWayItFaces) {
    for (const double facing : {0.0, 180.0}) {
        SCOPED_TRACE(facing);
        Fight f(T::SKELEDUOBOSS);
        const Self s = f.boss();
        s.set_motion(facing, 0);
        s.y = 300;  // in the air, so that no fireball bounces yet
        const double sx = s.x, sy = s.y;
        // Starting on the moment itself makes the very first step throw the volley.
        s.set_timeline(Tl::BLUFIRESKELEDUOLINE, 30, true, false);
        f.h.step();
        EXPECT_EQ(s.sprite(), facing == 0 ? Spr::skeleduoattackR : Spr::skeleduoattackL);
        std::multiset<std::pair<int, int>> got;
        s.with_all(T::BLUEFIREBALL, [&](Self& b) {
            // Back to where it was made, before its first move.
            EXPECT_NEAR(b.y - b.vspeed, sy, 0.01);
            const int dx = static_cast<int>(std::lround(b.x - b.hspeed - sx));
            // acos gives only 0 to 180, so the upward or downward part is lost: a ball at 200
            // degrees and speed 16 has an hspeed of about -15.04 and reads as 160, the same as one
            // thrown at 160.
            const int dir = static_cast<int>(std::lround(std::acos(b.hspeed / 16) * 180 / M_PI));
            got.insert({dx, dir});
        });
        // A multiset, because the order of the four does not matter but a doubled ball must show.
        // The same four are wanted for both facings.
        const std::multiset<std::pair<int, int>> want = {
            {117, 160}, {50, 160}, {200, 150}, {180, 150}};
        EXPECT_EQ(got, want) << "200 degrees and 150 have the same leftward pace in x";
    }
}

TEST(RiverSkeleton, ItsDeathOpensTheLabyrinthAndTheMapFollows400FramesAfterTheFirstHitAtZero) {
    Fight f(T::SKELEDUOBOSS);
    f.h.g().crimsonkilltwo = 0;
    // A shot of this family is not used up, so it touches the skeleton in every frame that follows
    // and starts the death again each time.
    f.weapon(T::WMNODISAPPEAR);
    f.h.step();
    EXPECT_EQ(f.h.g().togroundone, 1);
    EXPECT_EQ(f.boss().speed, 0);
    f.h.step(9);
    EXPECT_EQ(f.h.count(T::BOSSDEADQUEU), 10) << "one a touching frame";
    EXPECT_EQ(f.boss().type(), T::SKELEDUOBOSS) << "the sequence keeps restarting";
    // One, nine and 390 steps make 400 frames in the stage, and the next one leads to the map. The
    // first of the ten queues therefore sets the time, and the later ones do not put it off.
    f.h.step(390);
    EXPECT_EQ(f.h.world.room_name(), "STAGE");
    f.h.step();
    EXPECT_EQ(f.h.world.room_name(), "LANDSOFOSKARA");
}

TEST(BossContact, OnlyALevelStillUnguardedPlayerOneIsHurtFiveOnce) {
    struct Case {
        double hide, jump, vspeed, dy, hurtme, direc;
        bool hurts;
    };
    // The first two rows hurt, one for each facing. Every other row changes a single value from a
    // row that hurts, so a failure points to one condition.
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1, true},  {0, 0, 0, 0, 1, -1, true}, {1, 0, 0, 0, 1, 1, false},
        {0, 1, 0, 0, 1, 1, false}, {0, 0, 1, 0, 1, 1, false}, {0, 0, 0, 4, 1, 1, false},
        {0, 0, 0, 0, 0, 1, false}, {0, 0, 0, 0, 1, 2, false}, {0, 0, 0, 0, 1, -2, false},
    };
    for (const eng::TypeId boss : {T::CADABARBOSS, T::SKELEDUOBOSS, T::BIGCREEPERTWO}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(boss) + " hide " + std::to_string(c.hide) + " jump " +
                         std::to_string(c.jump) + " vspeed " + std::to_string(c.vspeed) + " dy " +
                         std::to_string(c.dy) + " hurtme " + std::to_string(c.hurtme) + " direc " +
                         std::to_string(c.direc));
            Fight f(boss);
            const Self b = f.boss();
            // Made higher by its own vspeed, so that the move of the step brings it to dy: with
            // vspeed 1 it starts one pixel up and ends level. That row then fails to hurt because
            // of the speed and not the height.
            const Self player = f.h.self(f.h.make(T::PLAYERDUMMY, b.x, b.y + c.dy - c.vspeed));
            player.vspeed = c.vspeed;
            f.h.g().hide = c.hide;
            f.h.g().jump = c.jump;
            f.h.g().hurtme = c.hurtme;
            f.h.g().direc = c.direc;
            const double health = f.h.world.health();
            f.h.step();
            EXPECT_EQ(f.h.world.health(), health - (c.hurts ? 5 : 0));
            EXPECT_EQ(f.h.starts_of(Snd::HEEAHH), c.hurts ? 1 : 0);
            if (c.hurts) {
                // The contact goes on for five more frames, and the health must not fall again.
                f.h.step(5);
                EXPECT_EQ(f.h.world.health(), health - 5) << "once";
            }
        }
        Fight f(boss);
        const Self b = f.boss();
        // Both facing and hurtme are set as in the rows that hurt, which leaves the player's type
        // as the only reason for no harm.
        f.h.make(T::PLAYERDUMMYTWO, b.x, b.y);
        f.h.g().hurtme = 1;
        f.h.g().direc = 1;
        f.h.step(3);
        EXPECT_EQ(f.h.world.health(), 100) << "player two never";
    }
}

// The creepers' hall: all five on the ground, their walks and firing stopped.
struct Hall : Fight {
    Hall() : Fight(T::BIGCREEPERONE) {
        for (size_t i = 0; i < 5; ++i) {
            const Self c =
                h.self(h.make(kCreepers[i], 600 + 600 * static_cast<double>(i), kGround));
            c.set_motion(0, 0);
            c.set_timer(3, -1);
            id[i] = c.id();
        }
        // The base's own creeper has the same type as the first of the five and would share its
        // counter. After this only the ids in id[] may be used, not boss().
        h.world.destroy(h.world.find(boss_id));
        h.step();
    }
    static constexpr eng::TypeId kCreepers[] = {T::BIGCREEPERONE, T::BIGCREEPERTWO,
                                                T::BIGCREEPERTHREE, T::BIGCREEPERFOUR,
                                                T::BIGCREEPERFIVE};
    // Runs in the same order as kCreepers, since one index picks both the creeper and its counter.
    static constexpr double GameState::*kCounters[] = {
        &GameState::creeperonekill, &GameState::creepertwokill, &GameState::creeperthreekill,
        &GameState::creeperfourkill, &GameState::creeperfivekill};
    // Six hits 12 frames apart but the last, which comes in the next frame.
    void kill(size_t i) {
        // Hits fall in frames 1, 13, 25, 37 and 49, each just as the window has opened, and take
        // the counter from 5 to 0. The sixth, in frame 50, meets the shut window and kills. The
        // last step is the frame of the death, from which the callers count on.
        for (int n = 0; n < 6; ++n) {
            const Self c = h.self(h.world.find(id[i]));
            h.world.set_sprite(h.make(T::WM, c.x, c.y - 20), Spr::phoenixballR);
            h.step(n < 4 ? 12 : 1);
        }
    }
    eng::InstanceId id[5] = {};
};

TEST(Creepers, EachTakesFiveCountedHitsOnItsOwnCounterAndDiesOnTheSixth) {
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Hall hall;
        hall.kill(i);
        EXPECT_FALSE(hall.alive(hall.id[i]));
        // Five counted hits score 1100 each; the killing one adds nothing.
        EXPECT_EQ(hall.h.world.score(), 5 * 1100);
        for (size_t j = 0; j < 5; ++j) {
            EXPECT_EQ(hall.h.g().*Hall::kCounters[j], j == i ? 0 : 5);
            if (j != i) {
                EXPECT_TRUE(hall.alive(hall.id[j]));
            }
        }
        EXPECT_EQ(hall.h.count(T::BOSSDEADQUEU), i == 3 ? 1 : 0);
        EXPECT_EQ(hall.h.count(T::CREEPOERSDEADQUEU), i == 3 ? 1 : 0);
    }
}

TEST(Creepers, OnlyTheFourthsDeathEndsTheFight) {
    Hall hall;
    for (const size_t i : {0u, 1u, 2u, 4u}) hall.kill(i);
    // 450 frames are more than the 400 the map takes, so a fight ended by any of these four would
    // show here.
    hall.h.step(450);
    EXPECT_EQ(hall.h.world.room_name(), "STAGE");
    hall.kill(3);
    EXPECT_EQ(hall.h.g().towatersone, 1);
    // kill() returns after the frame of the death, so 399 more steps stay in the stage and the
    // 400th leaves it.
    hall.h.step(399);
    EXPECT_EQ(hall.h.world.room_name(), "STAGE");
    hall.h.step();
    EXPECT_EQ(hall.h.world.room_name(), "LANDSOFOSKARA");
}

TEST(Creepers, TheWrapKeepsHeightDirectionAndSpeed) {
    for (const eng::TypeId t : {T::BIGCREEPERONE, T::BIGCREEPERFOUR}) {
        SCOPED_TRACE(t);
        Fight f(t);
        f.h.g().creeperonekill = 5;
        f.h.world.destroy(f.h.world.find(f.boss_id));
        // Made anew, because the creeper of the fixture had its walk stopped and this one must
        // keep the walk it is created with.
        const Self c = f.h.self(f.h.make(t, 2000, 300));
        const double speed = c.speed, dir = c.direction;
        bool wrapped = false;
        for (int n = 0; n < 300 && !wrapped; ++n) {
            const double x = c.x;
            f.h.step();
            // A walk covers far less than 1000 pixels in a frame, so a jump of that size can only
            // be the wrap. The loop ends there, and the checks below look at the very frame of the
            // wrap.
            wrapped = std::abs(c.x - x) > 1000;
        }
        EXPECT_TRUE(wrapped);
        EXPECT_EQ(c.y, 300);
        EXPECT_EQ(c.speed, speed);
        EXPECT_EQ(c.direction, dir);
        EXPECT_GT(c.x, -200);
        EXPECT_LT(c.x, 4200);
    }
}

TEST(BatThrow, ThrowsTheWayItsOwnerHeadsAndStartsAgainOnlyFromASide) {
    struct Case {
        double direction;
        double first, second;  // the first two throws' directions, or -1
    };
    for (const Case c : {Case{0, 305, 305}, Case{180, 236, 235}, Case{90, -1, -1}}) {
        SCOPED_TRACE(c.direction);
        Fight f(T::BIGCREEPERONE);
        // A turn marker serves as the owner, to show that the timeline needs no creeper. Its speed
        // stays 0, so only its direction can steer the throws.
        const Self owner = f.h.self(f.h.make(T::TURNMARKERL, 2000, 300));
        owner.set_motion(c.direction, 0);
        owner.set_timeline(Tl::BATTHROW, 0, true, false);
        // The first throw sits at position 10, which is played in the eleventh step.
        f.h.step(10);
        EXPECT_EQ(f.seen(T::BATKILLWEAPON).size(), 0u);
        f.h.step();
        std::vector<double> dirs;
        owner.with_all(T::BATKILLWEAPON, [&](Self& b) {
            EXPECT_EQ(b.speed, 14);
            dirs.push_back(b.direction);
        });
        f.h.step(10);
        owner.with_all(T::BATKILLWEAPON, [&](Self& b) {
            if (b.direction != dirs.back() || dirs.size() == 1) dirs.push_back(b.direction);
        });
        if (c.first < 0) {
            // An owner heading up throws nothing in either try, and the counts below hold only for
            // one heading to a side.
            EXPECT_TRUE(dirs.empty());
            continue;
        }
        ASSERT_GE(dirs.size(), 1u);
        EXPECT_EQ(dirs[0], c.first);
        // The first two throws are taken into the set before the long loop, in case their bats
        // vanish early. The loop starts at frame 21 and has to add twelve more to reach 14.
        f.seen(T::BATKILLWEAPON);
        // Eleven throws 10 frames apart (the eleventh in frame 111), then from
        // the start again: three more by frame 151.
        for (int n = 0; n < 130; ++n) {
            f.h.step();
            f.seen(T::BATKILLWEAPON);
        }
        EXPECT_EQ(f.seen(T::BATKILLWEAPON).size(), 14u);
    }
    // An owner heading up at the eleventh throw ends the timeline there.
    Fight f(T::BIGCREEPERONE);
    const Self owner = f.h.self(f.h.make(T::TURNMARKERL, 2000, 300));
    owner.set_motion(0, 0);
    owner.set_timeline(Tl::BATTHROW, 0, true, false);
    for (int n = 0; n < 240; ++n) {
        // Step n is frame n + 1. The owner turns up in frame 106, after the tenth throw in frame
        // 101, and back to the right in frame 116, so only the throw due in frame 111 finds it
        // heading up. It must neither throw nor start again, which leaves ten bats after 240
        // frames.
        if (n == 105) owner.set_motion(90, 0);
        if (n == 115) owner.set_motion(0, 0);
        f.h.step();
        f.seen(T::BATKILLWEAPON);
    }
    EXPECT_EQ(f.seen(T::BATKILLWEAPON).size(), 10u);
}

}  // namespace
