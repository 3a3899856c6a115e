// The horseback battle: the rider's ready flag, jumps, floors, rides and
// water, its pickups and continues, the foes' contact rules over many
// frames of a seeded generator, the warriors' and foes' speeds and kills,
// and the two ways out of the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey kHit{"hit"};

// A battle field: a long flat plain (y 400) in a room that is not the
// battle's, so `direc` is whatever the test sets.
struct Field {
    explicit Field(double direc = 1) {
        h.room("FIELD", 20000, 1000);
        h.room("DARKTHRONEROAD");
        h.start();
        h.g().direc = direc;
        h.make_sized(T::MAINFLOORFLAT, 0, 400, 20000, 16);
    }
    // A rider standing on the plain at x, held still unless `gallop`.
    Self rider(double x = 300, bool gallop = false) {
        Self r = h.self(h.make(T::CUTSCNMERC, x, 400));
        if (!gallop) r.set_motion(0, 0);
        return r;
    }
    void hold(int button, bool down = true) {
        h.devices.pad_face[static_cast<size_t>(button)] = down;
    }
    void release() {
        for (int b = 1; b <= 4; ++b) hold(b, false);
    }
    test::GameHarness h;
};

TEST(HorseBattle, TheRiderGallopsRightWithItsLoopsPlaying) {
    Field f;
    const Self r = f.rider(300, true);
    EXPECT_EQ(r.hspeed, 16);
    EXPECT_EQ(f.h.g().okshoot, 1);
    EXPECT_EQ(r[kHit], 0);
    f.h.step(10);
    EXPECT_EQ(r.x, 460);
    EXPECT_EQ(r.y, 400);
    EXPECT_TRUE(f.h.world.sounds().is_playing(Snd::HORSEWALK, f.h.world.frame()));
    EXPECT_TRUE(f.h.world.sounds().is_playing(Snd::CROWSACREEP, f.h.world.frame()));
}

// One press; the ready flag comes back after the cool-down whether or not
// the facing let anything be made.
TEST(HorseBattle, AShotBlocksShotAndSwingFor26FramesASwingFor20) {
    struct Case {
        int button;
        double direc;
        TypeId made;
        int made_count;
        int ready_after;
    };
    for (const Case c :
         {Case{2, 1, T::WEAPONphoenixballR, 1, 26}, Case{3, 1, T::WEAPONcutscnswingR, 1, 20},
          Case{2, 0, T::WEAPONphoenixballR, 0, 26}, Case{2, -1, T::WEAPONphoenixballR, 0, 26},
          Case{3, 0, T::WEAPONcutscnswingR, 0, 20}, Case{3, -1, T::WEAPONcutscnswingR, 0, 20}}) {
        SCOPED_TRACE(std::to_string(c.button) + " facing " + std::to_string(c.direc));
        Field f(c.direc);
        const Self r = f.rider();
        f.hold(c.button);
        f.h.step();
        f.release();
        EXPECT_EQ(f.h.count(c.made), c.made_count);
        EXPECT_EQ(f.h.g().okshoot, 0);
        if (c.made_count && c.button == 2) {
            const Self shot = f.h.first_self(c.made);
            EXPECT_EQ(shot.speed, 20);
            EXPECT_EQ(shot.direction, 0);
            EXPECT_EQ(shot.x, r.x + 127);
            EXPECT_EQ(shot.y, r.y - 50);
        }
        int frames = 0;  // after the press
        while (f.h.g().okshoot == 0 && frames < 100) {
            f.h.step();
            ++frames;
        }
        EXPECT_EQ(frames, c.ready_after);
    }
}

TEST(HorseBattle, TheJumpWinsOverTheSwing) {
    Field f;
    const Self r = f.rider();
    f.hold(1);
    f.hold(3);
    f.h.step();
    EXPECT_EQ(r.sprite(), Spr::mercbattlejumpR);
    EXPECT_EQ(f.h.count(T::WEAPONcutscnswingR), 0);
    EXPECT_EQ(f.h.g().jump, 1);
    EXPECT_EQ(f.h.g().jumpok, 0);
    EXPECT_LT(r.vspeed, -14);
    f.release();
    f.hold(3);
    f.h.step();
    EXPECT_EQ(r.sprite(), Spr::mercbattlejumpR) << "the jump lasts until the battle's floor";
}

// Only the battle's own floor ends a jump: a landing on a flat or on solid
// ground keeps the jump picture.
TEST(HorseBattle, OnlyTheBattleFloorClearsTheJump) {
    struct Case {
        TypeId floor;
        double jump_after;
    };
    for (const Case c : {Case{T::MAINFLOORFLAT, 1}, Case{T::MAINFLOORSOLID, 1},
                         Case{T::CUTSCNLEDGE, 1}, Case{T::CUTSCNFLOOR, 0}}) {
        test::GameHarness h;
        h.room("FIELD", 4000, 1000);
        h.start();
        h.g().jump = 1;
        h.make_sized(c.floor, 0, 600, 4000, 32);
        const Self r = h.self(h.make(T::CUTSCNMERC, 300, 560));
        r.set_motion(0, 0);
        h.step(30);
        SCOPED_TRACE(h.world.types().name(c.floor));
        EXPECT_NEAR(r.y, 600, 1);
        EXPECT_EQ(h.g().jump, c.jump_after);
        EXPECT_EQ(r.sprite(), c.jump_after ? Spr::mercbattlejumpR : Spr::mercbattlewalkR);
    }
}

TEST(HorseBattle, TheComboDisplayGoes140FramesAfterTheLastTouchOfTheBattleFloor) {
    Field f;
    eng::Instance* floor = f.h.make_sized(T::CUTSCNFLOOR, 0, 400, 2000, 16);
    f.rider();
    f.h.make(T::DRAWCOMBOSYSTEM, 0, 0);
    f.h.step(20);
    ASSERT_EQ(f.h.count(T::DRAWCOMBOSYSTEM), 1);
    f.h.world.destroy(floor);
    f.h.step(139);
    EXPECT_EQ(f.h.count(T::DRAWCOMBOSYSTEM), 1);
    f.h.step();
    EXPECT_EQ(f.h.count(T::DRAWCOMBOSYSTEM), 0);
}

// A fall faster than 6 that reaches a moving floor is halved, and once
// more when the halved fall still does: 14 -> 7 -> 3.5 (then a frame's
// gravity of 0.6).
TEST(HorseBattle, AFastFallOntoAMovingFloorIsHalvedTwice) {
    struct Case {
        double gap;
        double vspeed_after;
    };
    for (const Case c : {Case{5, 3.5 + 0.6}, Case{10, 7 + 0.6}, Case{20, 14 + 0.6}}) {
        test::GameHarness h;
        h.start();
        h.make(T::MOVINGFLOOR, 250, 500);
        const Self r = h.self(h.make(T::CUTSCNMERC, 300, 500 - c.gap));
        r.set_hv(0, 14);
        h.step();
        EXPECT_NEAR(r.vspeed, c.vspeed_after, 1e-9) << "gap " << c.gap;
    }
}

TEST(HorseBattle, TheRiderRidesARaftAndWaterStopsTheGallop) {
    test::GameHarness h;
    h.start();
    // The raft, set going: the rider stands 2 pixels deep in it and is
    // carried by its speed beside its own gallop.
    const Self raft = h.self(h.make(T::RIVERMOVINGFLOOR, 200, 300));
    const Self r = h.self(h.make(T::CUTSCNMERC, 240, 290));
    r.set_motion(0, 0);
    h.step(10);
    raft.hspeed = 6;
    const double x0 = r.x;
    h.step(5);
    EXPECT_NEAR(r.x - x0, 5 * 6, 1e-9);
    EXPECT_NEAR(r.foot_y(), raft.y + 2, 1e-9);

    // Water: the gallop stops for good, or follows a carrier underfoot.
    struct Case {
        bool carrier;
        double hspeed;
    };
    for (const Case c : {Case{false, 0}, Case{true, 6.5}}) {
        test::GameHarness w;
        w.start();
        w.make_sized(T::WATERICEE, 0, 300, 2000, 200);
        w.make_sized(T::MAINFLOORSOLID, 0, 500, 2000, 32);
        if (c.carrier) w.make(T::HMOVLIGHTFLOOR, 560, 492);
        const Self rider = w.self(w.make(T::CUTSCNMERC, 600, 499));
        w.step(40);
        EXPECT_NEAR(rider.hspeed, c.hspeed, 1e-9) << c.carrier;
    }
}

// Coins make a continue at 600, the rest carried; a token is a continue.
TEST(HorseBattle, CoinsMakeContinuesAndTokensAddOne) {
    struct Case {
        TypeId pickup;
        double coins_before, coins_after, continues, score;
    };
    for (const Case c :
         {Case{T::COINONE, 599, 0, 1, 0}, Case{T::COINTWOHUNDRED, 590, 190, 1, 0},
          Case{T::COINTEN, 100, 110, 0, 0}, Case{T::CONTINUETOKEN, 590, 590, 1, 0},
          Case{T::BONUSHUNDRED, 0, 0, 0, 100}, Case{T::BONUSTHOUSAND, 0, 0, 0, 1000}}) {
        Field f;
        SCOPED_TRACE(f.h.world.types().name(c.pickup));
        f.h.g().coins = c.coins_before;
        f.rider();
        eng::Instance* p = f.h.make(c.pickup, 300, 370);
        if (p->type != c.pickup) f.h.world.change_type(p, c.pickup, false);  // a coin's bundle dice
        f.h.step();
        EXPECT_EQ(f.h.count(c.pickup), 0);
        EXPECT_EQ(f.h.g().coins, c.coins_after);
        EXPECT_EQ(f.h.g().unocontinue, c.continues);
        EXPECT_EQ(f.h.world.score(), c.score);
    }
}

// Many frames of contact, each with a fresh foe and the guard down: how
// often the foe falls and how often the rider is hurt, by the foe's rule and
// the rider's picture.
TEST(HorseBattle, EachFoeKillsAndHurtsByItsRule) {
    struct Case {
        TypeId foe;
        int button;  // 3 swing, 1 jump, 0 walk
        double kills, hurts;
    };
    const double a = 0.25, b = 0.75;
    for (const Case c :
         {Case{T::CUTSCNEVIL, 3, a, 0}, Case{T::CUTSCNEVILTWO, 0, 0, a},
          Case{T::DARKMANHORSE, 3, a, 0}, Case{T::HORSEANDMAN, 0, 0, a}, Case{T::DEADROTT, 3, b, 0},
          Case{T::OGREDARK, 0, 0, b}, Case{T::CUTSCNEVIL, 1, 0, 0}, Case{T::GARKON, 1, 0, 0}}) {
        Field f(0);  // facing nowhere: no swing hit is made to kill for it
        SCOPED_TRACE(f.h.world.types().name(c.foe) + " button " + std::to_string(c.button));
        const TypeId foe = f.h.still(c.foe);
        const Self r = f.rider();
        if (c.button) f.hold(c.button);
        constexpr int n = 2000;
        int kills = 0, hurts = 0;
        for (int i = 0; i < n; ++i) {
            r[kHit] = 0;
            f.h.world.set_health(100);
            eng::Instance* e = f.h.make(foe, r.x, r.y);
            const eng::InstanceId id = e->id;
            f.h.step();
            if (f.h.world.find(id) == nullptr)
                ++kills;
            else
                f.h.world.destroy(e);
            if (f.h.world.health() < 100) ++hurts;
        }
        EXPECT_NEAR(kills / double(n), c.kills, 0.04);
        EXPECT_NEAR(hurts / double(n), c.hurts, 0.04);
        EXPECT_NEAR(f.h.starts_of(Snd::HEEAHH) / double(n), 0.25, 0.04);
    }
}

TEST(HorseBattle, AHurtOrASwingKillGuardsTheRiderFor60Frames) {
    Field f;
    const Self r = f.rider();
    const TypeId foe = f.h.still(T::DEADROTT);  // hurts three frames in four
    f.h.make(foe, r.x, r.y);
    int frame = 0;
    while (f.h.world.health() == 100 && frame < 100) {
        f.h.step();
        ++frame;
    }
    ASSERT_EQ(f.h.world.health(), 90);
    EXPECT_EQ(r[kHit], 1);
    f.h.step(59);
    EXPECT_EQ(f.h.world.health(), 90) << "guarded";
    EXPECT_EQ(r[kHit], 1);
    f.h.step(20);
    EXPECT_LT(f.h.world.health(), 90) << "unguarded again";

    // A swing kill guards too and throws one body piece up and forward.
    Field s;
    const Self sr = s.rider();
    s.hold(3);
    s.h.make(s.h.still(T::DEADROTT), sr.x, sr.y);
    for (int i = 0; i < 100 && s.h.count(T::BODYPIECEONE) == 0; ++i) s.h.step();
    ASSERT_EQ(s.h.count(T::BODYPIECEONE), 1);
    EXPECT_EQ(sr[kHit], 1);
    EXPECT_NEAR(s.h.first_self(T::BODYPIECEONE).direction, 30, 1e-9);
    EXPECT_NEAR(s.h.first_self(T::BODYPIECEONE).speed, 8, 1e-9);
}

TEST(HorseBattle, BelowHealth26TheHurtFlashIsRestartedAndDrainsNothing) {
    Field f;
    const Self r = f.rider();
    f.h.world.set_health(20);
    f.h.step(60);
    EXPECT_EQ(f.h.world.health(), 20);
    EXPECT_EQ(r.timeline(), Tl::HURTFLASH);
}

TEST(HorseBattle, WarriorsAndFoesDrawTheirSpeeds) {
    struct Case {
        TypeId type;
        double dir;
        std::map<double, double> shares;
    };
    const Case cases[] = {
        {T::CUTSCNWARRIOR, 0, {{12, 0.5}, {8, 0.25}, {10, 0.25}}},
        {T::CUTSCNFLAGWARRIOR, 0, {{12, 0.5}, {8, 0.25}, {10, 0.25}}},
        {T::CUTSCNEVIL, 180, {{12, 0.5}, {18, 0.25}, {14, 0.25}}},
        {T::CUTSCNEVILTWO, 180, {{10, 0.5}, {14, 0.25}, {12, 0.25}}},
    };
    for (const Case& c : cases) {
        test::GameHarness h;
        h.start();
        SCOPED_TRACE(h.world.types().name(c.type));
        std::map<double, int> seen;
        constexpr int n = 4000;
        for (int i = 0; i < n; ++i) {
            eng::Instance* w = h.make(c.type, 100, 100);
            const Self s = h.self(w);
            EXPECT_EQ(s.direction, c.dir);
            EXPECT_EQ(s.gravity, 0);
            ++seen[s.speed];
            h.world.destroy(w);
        }
        EXPECT_EQ(seen.size(), c.shares.size());
        for (const auto& [speed, share] : c.shares)
            EXPECT_NEAR(seen[speed] / double(n), share, 0.03) << speed;
    }
}

// Ends every instance but the given ones (the bursts of earlier kills).
void clear_but(test::GameHarness& h, std::initializer_list<eng::InstanceId> keep) {
    std::vector<eng::Instance*> gone;
    for (const auto& i : h.world.all_instances())
        if (i->alive && std::find(keep.begin(), keep.end(), i->id) == keep.end())
            gone.push_back(i.get());
    for (eng::Instance* i : gone) h.world.destroy(i);
}

TEST(HorseBattle, WarriorsCutDownEnemiesByTheirDice) {
    struct Case {
        TypeId warrior, enemy, burst;
        double one_in;
    };
    for (const Case c : {Case{T::CUTSCNWARRIOR, T::DEADROTT, T::BODYPARTS, 40},
                         Case{T::CUTSCNWARRIOR, T::OGREDARK, T::BODYXLPARTS, 40},
                         Case{T::CUTSCNFLAGWARRIOR, T::DEADROTT, T::BODYPARTS, 5},
                         Case{T::CUTSCNFLAGWARRIOR, T::OGREDARK, T::BODYXLPARTS, 8}}) {
        test::GameHarness h;
        h.start();
        SCOPED_TRACE(h.world.types().name(c.warrior) + " " + h.world.types().name(c.enemy));
        const TypeId enemy = h.still(c.enemy);
        const Self w = h.self(h.make(c.warrior, 500, 500));
        w.set_motion(0, 0);
        constexpr int n = 6000;
        int kills = 0;
        for (int i = 0; i < n; ++i) {
            eng::Instance* e = h.make(enemy, 500, 500);
            const eng::InstanceId id = e->id;
            const int bursts = h.count(c.burst);
            h.step();
            if (h.world.find(id) == nullptr) {
                ++kills;
                EXPECT_EQ(h.count(c.burst), bursts + 1);
                clear_but(h, {w.id(), id});
            } else {
                h.world.destroy(e);
            }
        }
        EXPECT_NEAR(kills / double(n), 1 / c.one_in, 0.35 / c.one_in);
    }
}

TEST(HorseBattle, TheBattleFoesAreOutOfTheWarriorsReach) {
    test::GameHarness h;
    h.start();
    const Self w = h.self(h.make(T::CUTSCNFLAGWARRIOR, 500, 500));
    w.set_motion(0, 0);
    const Self foe = h.self(h.make(T::CUTSCNEVIL, 500, 500));
    for (int i = 0; i < 200; ++i) {
        foe.x = 500;
        h.step();
    }
    EXPECT_EQ(h.count(T::CUTSCNEVIL), 1);
}

// Riding out of the room area, by the far edge or down a pit, asks for the
// road to the Darkthrone and stops the gallop's sound.
TEST(HorseBattle, RidingOutOfTheRoomAreaGoesToTheDarkthroneRoad) {
    Field f;
    f.rider(19900, true);
    for (int i = 0; i < 30 && f.h.world.room_name() == "FIELD"; ++i) f.h.step();
    EXPECT_EQ(f.h.world.room_name(), "DARKTHRONEROAD");
    EXPECT_FALSE(f.h.world.sounds().is_playing(Snd::HORSEWALK, f.h.world.frame()));
}

// The shipped battle: the start-up code faces the rider right.
TEST(HorseBattle, TheBattleRoomFacesTheRiderRight) {
    test::GameHarness h;
    h.load_shipped_rooms();
    ASSERT_TRUE(h.world.start("HORSEBATTLE"));
    EXPECT_EQ(h.g().direc, 1);
    EXPECT_EQ(h.count(T::CUTSCNMERC), 1);
    EXPECT_EQ(h.count(T::TOWARHAMMERTWO), 1);
}

}  // namespace
