// The wind god: its nine glides in order, each with its pose and a shot aimed
// once at player one; the whirlwind's lift and harm, the barrel that blows up
// on player one only, the snakes' picture by direction, and the cloak that
// its death leaves where it fell.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/boss_arena.h"

namespace {

using eng::Self;
using test::BossArena;

// The wind god's room: 1280 x 960, ground at 928.
struct GodRoom : BossArena {
    // The boss starts at (120, 882), which is also the last target in kMoments, so the nine glides
    // form a closed loop.
    GodRoom() : BossArena(T::WINDGODBOSS, 120, 882, {0, 0}, 1280, 960, 928) {}
};

// One step of the loop: the pose and the shot seen when a glide begins, and the point (x, y) that
// this glide heads for.
struct Moment {
    int pose;
    eng::TypeId shot;
    double x, y;
};
const Moment kMoments[] = {
    {Spr::windgodattackR, T::GODTWISTER, 120, 202},
    {Spr::windgodattackR, T::GODOILBARREL, 1160, 202},
    {Spr::windgodattackL, T::GODSNAKES, 410, 352},
    {Spr::windgodattackR, T::GODOILBARREL, 880, 352},
    {Spr::windgodattackL, T::GODTWISTER, 640, 442},
    {Spr::windgodattackR, T::GODSNAKES, 880, 692},
    {Spr::windgodattackL, T::GODTWISTER, 640, 782},
    {Spr::windgodattackR, T::GODOILBARREL, 1160, 882},
    {Spr::windgodattackL, T::GODSNAKES, 120, 882},
};

// Each new shot marks the start of a glide. The loop checks shot and glide against the table, and
// afterwards the gaps between the recorded frames give the length of each glide.
TEST(WindGod, NineGlidesInOrderEachWithItsPoseAndAShotAimedOnceAtPlayerOne) {
    GodRoom a;
    a.h.plain_players();
    const Self player = a.player(640, 100);
    const Self god = a.boss();
    std::vector<int> frames;
    // Ten shots are needed to time nine glides, the tenth being the first moment come round again.
    // One loop takes 341 frames, so 700 leaves ample room and still ends the loop if no shots
    // come.
    for (int frame = 0; frame < 700 && frames.size() < 10; ++frame) {
        a.h.step();
        std::optional<Self> shot;
        for (const eng::TypeId t : {T::GODTWISTER, T::GODOILBARREL, T::GODSNAKES})
            god.with_all(t, [&](Self& s) { shot.emplace(s); });
        if (!shot) continue;
        // The index is read before this frame is pushed: 0 to 8 for the first nine shots, then 0
        // again for the tenth.
        const Moment& m = kMoments[frames.size() % 9];
        SCOPED_TRACE(frames.size());
        // World frames are stored because the loop variable does not count the extra step taken
        // further down for each shot.
        frames.push_back(static_cast<int>(a.h.world.frame()));
        EXPECT_EQ(shot->type(), m.shot);
        EXPECT_EQ(god.sprite(), m.pose);
        // Made where the god stood before this frame's motion.
        const double sx = shot->x - shot->hspeed, sy = shot->y - shot->vspeed;
        EXPECT_NEAR(shot->speed, 10, 1e-9);
        EXPECT_NEAR(shot->direction, eng::point_direction(sx, sy, player.x, player.y), 1e-6);
        // Shot and god leave from the same point, so the shot's starting place serves for the
        // glide as well. Y grows downward, hence the minus sign on the sine for vspeed.
        const double toward = eng::point_direction(sx, sy, m.x, m.y);
        EXPECT_NEAR(god.hspeed, 16 * std::cos(toward * M_PI / 180), 1e-6);
        EXPECT_NEAR(god.vspeed, -16 * std::sin(toward * M_PI / 180), 0.11) << "gravity aside";
        // Player one moves away: the shot keeps its course.
        const double dir = shot->direction;
        // The list already holds this shot, so player one jumps to 940 after the first, to 340
        // after the second, and so on by turns.
        player.x = 640 + 300 * (frames.size() % 2 ? 1 : -1);
        a.h.step();
        EXPECT_EQ(shot->direction, dir);
        // Left alive, the shot would be found again in the next pass and taken for a new one.
        shot->destroy();
        player.x = 640;
    }
    ASSERT_EQ(frames.size(), 10u);
    // Each glide lasts its distance at 16, the last one back to the first target.
    for (size_t k = 1; k < frames.size(); ++k) {
        // Gap k is the glide begun by shot k - 1. For k = 1 it runs from kMoments[8] to
        // kMoments[0]: 680 pixels at 16 a frame make 42.5, rounded up to 43 frames.
        const Moment& from = kMoments[(k + 7) % 9];
        const Moment& to = kMoments[(k - 1) % 9];
        EXPECT_EQ(frames[k] - frames[k - 1],
                  std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 16))
            << k;
    }
}

TEST(WindGod, TheWhirlwindLiftsBothPlayersAndCostsOnlyPlayerOneTen) {
    for (const eng::TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        GodRoom a;
        a.h.plain_players();
        // With its timeline stopped the god adds no twister of its own to the count below.
        a.boss().set_timeline_running(false);
        const Self player = a.h.self(a.h.make(anchor, 600, 400));
        player.set_motion(0, 3);
        const double health = a.h.world.health();
        const Self twister = a.h.self(a.h.make(T::GODTWISTER, 600, 380));
        EXPECT_EQ(twister.speed, anchor == T::PLAYERDUMMY ? 10 : 0) << "aimed at player one only";
        a.h.step();
        EXPECT_EQ(a.h.count(T::GODTWISTER), 0);
        EXPECT_EQ(player.hspeed, 3);
        EXPECT_NEAR(player.vspeed, -2, 1e-9) << "2 a frame more upward";
        EXPECT_EQ(a.h.world.health(), health - (anchor == T::PLAYERDUMMY ? 10 : 0));
    }
}

TEST(WindGod, TheBarrelBlowsUpOnlyOnPlayerOneAndAShotWithoutPlayerOneStaysPut) {
    for (const eng::TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        GodRoom a;
        a.h.plain_players();
        a.boss().set_timeline_running(false);
        a.h.make(anchor, 600, 400);
        const Self barrel = a.h.self(a.h.make(T::GODOILBARREL, 600, 380));
        // A barrel aimed at player one would be flying; stopped, it meets both anchors alike, so
        // only the anchor's type decides.
        barrel.set_motion(0, 0);
        a.h.step();
        const bool one = anchor == T::PLAYERDUMMY;
        EXPECT_EQ(a.h.count(T::GODOILBARREL), one ? 0 : 1);
        EXPECT_EQ(a.h.count(T::EXPLODETOPLAYER), one ? 1 : 0);
    }
    GodRoom a;
    for (const eng::TypeId t : {T::GODTWISTER, T::GODOILBARREL, T::GODSNAKES})
        EXPECT_EQ(a.h.self(a.h.make(t, 600, 400)).speed, 0);
}

TEST(WindGod, TheSnakesPictureFollowsTheirDirectionButNotAtExactly45Or270) {
    struct Case {
        double direction;
        int shown;  // from snakesR, and from snakesL
        int shown_from_left;
    };
    // Exactly at 45 and 270 the snakes keep the picture they had, so only those two rows differ by
    // starting sprite.
    const Case cases[] = {
        {0, Spr::snakesR, Spr::snakesR},   {44, Spr::snakesR, Spr::snakesR},
        {45, Spr::snakesR, Spr::snakesL},  {46, Spr::snakesL, Spr::snakesL},
        {180, Spr::snakesL, Spr::snakesL}, {269, Spr::snakesL, Spr::snakesL},
        {270, Spr::snakesR, Spr::snakesL}, {271, Spr::snakesR, Spr::snakesR},
    };
    for (const Case& c : cases) {
        for (const int from : {Spr::snakesR, Spr::snakesL}) {
            GodRoom a;
            const Self snakes = a.h.self(a.h.make(T::GODSNAKES, 600, 400));
            snakes.set_motion(c.direction, 1);
            snakes.set_sprite(from);
            a.h.step();
            EXPECT_EQ(snakes.sprite(), from == Spr::snakesR ? c.shown : c.shown_from_left)
                << c.direction;
        }
    }
}

TEST(WindGod, ItsDeathLeavesTheCloakWhereItFellAndTheMapFollows400FramesLater) {
    GodRoom a;
    // Thirty frames take the god off its starting point but not yet to the first target, 43 frames
    // away.
    a.h.step(30);
    const Self god = a.boss();
    god.set_timeline_running(false);
    god.set_motion(0, 0);
    const double x = god.x, y = god.y;
    // A spent counter makes the next contact the killing one, without playing out the counted
    // hits.
    a.h.g().windgodkill = 0;
    a.h.make(T::WM, x, y - 40);
    a.h.world.set_sprite(a.h.first(T::WM), Spr::phoenixballR);
    // The shot lands in the next frame's collisions, after that frame's motion.
    a.h.step();
    ASSERT_EQ(a.h.count(T::WINDGODBOSS), 0);
    ASSERT_EQ(a.h.count(T::WINDGODCLOAK), 1);
    const Self cloak = a.h.first_self(T::WINDGODCLOAK);
    EXPECT_EQ(cloak.x, x);
    EXPECT_NEAR(cloak.y, y, 0.2) << "at most a frame of its fall";
    EXPECT_EQ(a.h.g().togodsone, 1);
    a.h.step(399);
    EXPECT_EQ(a.h.world.room_name(), "STAGE");
    a.h.step();
    EXPECT_EQ(a.h.world.room_name(), "LANDSOFOSKARA");
}

}  // namespace
