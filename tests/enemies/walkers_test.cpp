// The plain walkers and the riders, as the game's table of them: start motion, patrol
// speed, sprites, wall reversal and what leaving the room does; then the
// sprite rules, the delayed and the standing starts and the growl.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/template.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;

// The y of the floor's top. A walker made at this y starts out standing, so the table test sees
// its first motion without a fall before it.
constexpr double kGround = 500;

// A world with one solid floor 2000 wide, its top at kGround. The tests make a new one for each
// table row or case, so markers, walkers and sound timers do not carry over.
struct Stage {
    test::GameHarness h;
    Stage() {
        h.plain_players();
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 32);
    }
    // A marker or a wall block over the walker's place this frame.
    void block_at(eng::TypeId t, const Self& w) {
        // The marker picture is 16 by 64, so this covers 8 pixels to either side of the walker's x
        // and runs from 60 above its y to 4 below. A walker at 6 or even 12 a frame still touches
        // it in the next step.
        Instance* b = h.make(t, w.x - 8, w.y - 60);
        // Needed for WALLBLOCK, which has no picture of its own and so no area to be touched.
        h.world.set_sprite(b, Spr::turnmarker);
    }
    // Called straight after the step in which a block was met. Left in place, the block could
    // still overlap the walker in the next frame and act on it a second time.
    void clear(eng::TypeId t) {
        for (Instance* i : h.world.instances_of(t)) h.world.destroy(i);
    }
    // Looks the instance up by id, as it may be gone after a step; a failed lookup counts as not
    // alive, and so does an instance that exists but is inactive.
    bool alive(eng::InstanceId id) {
        const Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
};

// None is for a walker that stands until something sends it; in the table that is MROGRE, with a
// start speed of 0.
enum Heading { R, L, None };

// What is expected of one walker type. Both speeds are magnitudes, and the heading or the marker
// gives the sign: HELLKNIGHT, with L, 6, 12, starts at -6, then goes at -12 after a left marker
// and at 12 after a right one.
struct Row {
    eng::TypeId type;
    Heading start;
    double start_speed, patrol;
    int left, right;
    // With wall false the walker goes on through a wall block at the same speed. With leaves false
    // it may still end outside the room, since big enemies end there whatever their row says.
    bool wall, leaves;
};

// clang-format off
const Row kRows[] = {
    {T::SLAVEMONSTER,      R, 4, 4,  Spr::slaveL,            Spr::slaveR,            true,  false},
    {T::FATGREENHELL,      L, 6, 6,  Spr::largegreenhellL,   Spr::largegreenhellR,   true,  false},
    {T::SPOOKY,            R, 4, 4,  Spr::spookyL,           Spr::spookyR,           true,  false},
    {T::GROSS,             R, 4, 4,  Spr::grossL,            Spr::grossR,            true,  false},
    {T::DEATHNINJA,        R, 6, 6,  Spr::deathphantomL,     Spr::deathphantomR,     true,  false},
    {T::FATGREENHELLSMrun, R, 6, 6,  Spr::greenhellL,        Spr::greenhellR,        true,  false},
    {T::KATAKLYSM,         R, 6, 6,  Spr::cataklysmL,        Spr::cataklysmR,        true,  true},
    {T::SKULLGHOST,        R, 6, 6,  Spr::skullghostL,       Spr::skullghostR,       true,  false},
    {T::PLASMA,            R, 6, 6,  Spr::PlasmaWalkL,       Spr::PlasmaWalkR,       true,  false},
    {T::DESERTNINJA,       R, 6, 6,  Spr::desertninjaL,      Spr::desertninjaR,      true,  false},
    {T::MOLAK,             R, 6, 6,  Spr::molakL,            Spr::molakR,            true,  false},
    {T::HONORGUARD,        R, 6, 6,  Spr::honorguardL,       Spr::honorguardR,       true,  false},
    {T::HONORWARRIOR,      R, 6, 6,  Spr::honorwarriorL,     Spr::honorwarriorR,     true,  false},
    {T::DESERTFREAK,       R, 6, 6,  Spr::desertfreakL,      Spr::desertfreakR,      true,  false},
    {T::FROSTY,            R, 6, 6,  Spr::frostyL,           Spr::frostyR,           true,  false},
    {T::ICENOMADjump,      R, 6, 6,  Spr::icenomadL,         Spr::icenomadR,         true,  false},
    {T::MERMAID,           R, 4, 4,  Spr::mermaidL,          Spr::mermaidR,          true,  false},
    {T::EYESPOOKER,        L, 4, 6,  Spr::eyespookL,         Spr::eyespookR,         false, false},
    {T::DEADMOURNER,       L, 8, 6,  Spr::volotosL,          Spr::volotosR,          false, false},
    {T::SKELETWIN,         R, 6, 6,  Spr::skeletwinL,        Spr::skeletwinR,        true,  false},
    {T::BUTCHER,           R, 6, 6,  Spr::butcherL,          Spr::butcherR,          true,  false},
    {T::DEATHPHANTOM,      L, 6, 6,  Spr::deathphantomL,     Spr::deathphantomR,     true,  false},
    {T::HEIGHTBUM,         R, 6, 6,  Spr::heightbumL,        Spr::heightbumR,        true,  false},
    {T::DARKSLAYER,        R, 6, 6,  Spr::darkslayerL,       Spr::darkslayerR,       true,  false},
    {T::DEADROTT,          R, 6, 6,  Spr::deadrottL,         Spr::deadrottR,         true,  false},
    {T::GARKON,            R, 6, 6,  Spr::garkonL,           Spr::garkonR,           false, false},
    {T::EMWARRIOR,         R, 6, 6,  Spr::emeraldwarriorL,   Spr::emeraldwarriorR,   true,  false},
    {T::EMRIDER,           R, 6, 6,  Spr::emeraldriderL,     Spr::emeraldriderR,     true,  false},
    {T::EMPRIEST,          R, 6, 6,  Spr::emeraldpriestL,    Spr::emeraldpriestR,    true,  false},
    {T::HELLKNIGHT,        L, 6, 12, Spr::knightL,           Spr::knightR,           false, false},
    {T::BERSERKER,         L, 6, 12, Spr::berserkerL,        Spr::berserkerR,        false, false},
    {T::BLUEGOD,           R, 4, 4,  Spr::ancientgodL,       Spr::ancientgodR,       true,  false},
    {T::TREEGODD,          R, 4, 4,  Spr::treegodL,          Spr::treegodR,          true,  false},
    {T::WINDGOD,           R, 4, 4,  Spr::windgoddL,         Spr::windgoddR,         true,  false},
    {T::MYSTICLION,        R, 4, 4,  Spr::mysticlionL,       Spr::mysticlionR,       true,  false},
    {T::TREEGOBLIN,        L, 6, 6,  Spr::woodgoblinL,       Spr::woodgoblinR,       false, false},
    {T::MROGRE,            None, 0, 6, Spr::ogreL,           Spr::ogreR,             true,  false},
    {T::TARMON,            R, 4, 4,  Spr::elephantskeletonL, Spr::elephantskeletonR, true,  false},
    {T::SNOWMONSTER,       R, 6, 6,  Spr::abominableL,       Spr::abominableR,       true,  false},
    {T::BLACKTARMON,       R, 4, 4,  Spr::tarmonblackL,      Spr::tarmonblackR,      true,  true},
    {T::DARKFREAK,         R, 6, 6,  Spr::darkfreakL,        Spr::darkfreakR,        true,  false},
    {T::GORENRIDER,        R, 6, 6,  Spr::gorillariderL,     Spr::gorillariderR,     true,  false},
    {T::OGREDARK,          L, 6, 12, Spr::darkogreL,         Spr::darkogreR,         false, false},
    {T::GRASSBUMBIG,       R, 6, 6,  Spr::grassbumXLL,       Spr::grassbumXLR,       true,  false},
    {T::ELEPHANTGODD,      R, 4, 4,  Spr::elephantgodL,      Spr::elephantgodR,      true,  false},
    {T::GORILLAGOD,        R, 4, 4,  Spr::gorillagodL,       Spr::gorillagodR,       true,  false},
    {T::GROM,              R, 4, 4,  Spr::gianttrollL,       Spr::gianttrollR,       true,  true},
    {T::ICEBEHEMOTHBACK,   L, 6, 6,  Spr::articmanL,         Spr::articmanR,         true,  false},
    {T::SKINNED,           R, 4, 4,  Spr::skinnedL,          Spr::skinnedR,          true,  false},
    {T::THIEFMAN,          R, 6, 6,  Spr::waterthiefL,       Spr::waterthiefR,       true,  false},
    // the riders
    {T::WOLFY,             L, 6, 6,  Spr::wolfyL,            Spr::wolfyR,            true,  true},
    {T::PRIESTHORSEMAN,    L, 6, 6,  Spr::redhorsemanL,      Spr::redhorsemanR,      true,  false},
    {T::BLOODWOLF,         L, 6, 6,  Spr::bloodwolfL,        Spr::bloodwolfR,        true,  false},
    {T::WOLFER,            L, 6, 6,  Spr::wolfylargeL,       Spr::wolfylargeR,       true,  true},
    {T::DARKTARMON,        R, 4, 4,  Spr::tarmonL,           Spr::tarmonR,           true,  true},
    {T::HORSEANDMAN,       L, 6, 6,  Spr::ruvidozawarriorsL, Spr::draconianwarriorsR, true, true},
    {T::DARKMANHORSE,      L, 6, 6,  Spr::ruvidozawarriorsblacL, Spr::dragonwarriorsblacR, true, true},
};
// clang-format on

TEST(Walkers, EachWalksItsRowOfTheTable) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.type);
        Stage s;
        Self w = s.h.self(s.h.make(row.type, 1000, kGround));
        s.h.step();
        // Comes out negative for None as well as for L; the check below puts 0 in its place for
        // None.
        const double start = row.start == R ? row.start_speed : -row.start_speed;
        EXPECT_DOUBLE_EQ(w.hspeed, row.start == None ? 0 : start);
        EXPECT_DOUBLE_EQ(w.y, kGround) << "stands on the ground";
        // A standing None walker is expected to show its right sprite, as one that starts to the
        // right does.
        EXPECT_EQ(w.sprite(), row.start == L ? row.left : row.right);

        // A left marker: the patrol speed, then the left sprite.
        s.block_at(T::TURNMARKERL, w);
        s.h.step();
        s.clear(T::TURNMARKERL);
        // The marker sets the speed and does not just flip its sign: DEADMOURNER comes in at -8
        // and leaves at -6.
        EXPECT_DOUBLE_EQ(w.hspeed, -row.patrol);
        EXPECT_DOUBLE_EQ(w.vspeed, 0);
        // One more frame, because a sprite chosen by heading follows the turn a frame late.
        // Walkers whose sprite is set by the marker itself pass here too.
        s.h.step();
        EXPECT_EQ(w.sprite(), row.left);
        // A right marker: back the other way.
        s.block_at(T::TURNMARKERR, w);
        s.h.step();
        s.clear(T::TURNMARKERR);
        s.h.step();
        // Read a frame after the marker was taken away, so this also shows that the patrol speed
        // lasts without it.
        EXPECT_DOUBLE_EQ(w.hspeed, row.patrol);
        EXPECT_EQ(w.sprite(), row.right);
        // A wall reverses it or is walked through.
        s.block_at(T::WALLBLOCK, w);
        s.h.step();
        s.clear(T::WALLBLOCK);
        // The walker met the wall heading right, so a reversal gives the negative speed. The
        // sprite is not checked here because the types differ in whether a wall changes it.
        EXPECT_DOUBLE_EQ(w.hspeed, row.wall ? -row.patrol : row.patrol);

        // Out of the room: its own handler, or a big enemy's, ends it.
        const bool big = game::enemy_kind(row.type) == game::EnemyKind::Big;
        // Far enough out that the step cannot bring it back: a walker still heading right at 12
        // only gets to -488.
        w.x = -500;
        s.h.step();
        EXPECT_EQ(s.alive(w.id()), !(row.leaves || big)) << (big ? "big" : "small");
    }
}

// Unlike GROSS, which keeps its former sprite while falling, this type goes back to the left one
// as soon as its direction is not exactly 0.
TEST(Walkers, FatGreenHellShowsItsLeftSpriteUnlessHeadingExactlyRight) {
    Stage s;
    Self w = s.h.self(s.h.make(T::FATGREENHELL, 1000, 200));  // in the air
    w.set_motion(0, 6);
    s.h.step();
    EXPECT_EQ(w.sprite(), Spr::largegreenhellR) << "from rest, exactly right";
    // By now the fall has added some downward speed to the 6 sideways, which turns the direction
    // to just under 360.
    s.h.step();
    EXPECT_EQ(w.sprite(), Spr::largegreenhellL) << "falling to the right";
}

TEST(Walkers, MarkerWalkersKeepTheirSpriteThroughAWallReversal) {
    Stage s;
    Self w = s.h.self(s.h.make(T::BUTCHER, 1000, kGround));
    s.h.step();
    s.block_at(T::WALLBLOCK, w);
    s.h.step();
    s.clear(T::WALLBLOCK);
    // Three frames are enough for a sprite chosen by heading to have changed, so an unchanged one
    // shows that the wall left it alone.
    s.h.step(3);
    EXPECT_DOUBLE_EQ(w.hspeed, -6);
    EXPECT_EQ(w.sprite(), Spr::butcherR) << "until the next marker";
}

// DESERTGREMLIN has no row in the table, since its first frame shows no motion yet.
TEST(Walkers, TheGremlinWaitsFortyFramesAndTheOgreStandsUntilAMarker) {
    Stage s;
    Self gremlin = s.h.self(s.h.make(T::DESERTGREMLIN, 600, kGround));
    Self ogre = s.h.self(s.h.make(T::MROGRE, 1200, kGround));
    s.h.step(38);
    EXPECT_DOUBLE_EQ(gremlin.hspeed, 0);
    // 41 frames in all: the two checks lie on either side of the fortieth frame and do not pin the
    // exact one.
    s.h.step(3);
    EXPECT_DOUBLE_EQ(gremlin.hspeed, 6);
    EXPECT_EQ(gremlin.sprite(), Spr::desertgremlinR);
    EXPECT_DOUBLE_EQ(ogre.hspeed, 0);
    EXPECT_DOUBLE_EQ(ogre.y, kGround);
    s.block_at(T::TURNMARKERL, ogre);
    // A single step, where the table test takes two: the ogre's sprite has to change in the same
    // frame as its speed.
    s.h.step();
    EXPECT_DOUBLE_EQ(ogre.hspeed, -6);
    EXPECT_EQ(ogre.sprite(), Spr::ogreL) << "set by the marker itself";
}

// Created falling by another's timeline, a walker lands and stands until a
// marker sends it.
TEST(Walkers, DroppedWalkersStandAfterTheLanding) {
    Stage s;
    Self w = s.h.self(s.h.make(T::EYESPOOKER, 1000, 300));
    // Straight down at 16. Set before the first step, it stands in place of the walk to the left
    // at 4 from the table.
    w.set_motion(270, 16);
    // The floor is 200 pixels below, about 13 frames at 16 a frame. The rest of the 30 would show
    // a walker that set off after landing.
    s.h.step(30);
    EXPECT_DOUBLE_EQ(w.y, kGround);
    EXPECT_DOUBLE_EQ(w.hspeed, 0);
    EXPECT_DOUBLE_EQ(w.vspeed, 0);
}

// SKELETWIN and TARMON growl at a touch of either player: once, then not
// again for 100 frames of contact.
TEST(Walkers, TheGrowlersGrowlOnceEveryHundredFramesOfContact) {
    struct Case {
        eng::TypeId walker;
        int sound;
        eng::TypeId player;
    };
    const Case cases[] = {
        {T::SKELETWIN, Snd::DEADLILONE, T::PLAYERDUMMY},
        {T::TARMON, Snd::ZOMBIEONE, T::PLAYERDUMMY},
        {T::SKELETWIN, Snd::DEADLILONE, T::PLAYERDUMMYTWO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walker);
        Stage s;
        Self w = s.h.self(s.h.make(c.walker, 1000, kGround));
        // A still anchor kept on the walker: touches that are no stomp.
        Instance* p = s.h.make(c.player, 1000, kGround);
        // Gives either player type the same picture, so the touch does not depend on which one the
        // case uses.
        s.h.world.set_sprite(p, Spr::playerdummy);
        Self player = s.h.self(p);
        // Counted after everything is made, so that the differences below hold only the sounds of
        // the contact.
        const int before = s.h.starts_of(c.sound);
        // The walker moves on at 6 or 4 a frame, so the player is put back on it before each step,
        // or the contact would break. Even 105 frames at 6 end near x 1630, still on the floor.
        for (int f = 0; f < 100; ++f) {
            player.x = w.x.get();
            player.y = kGround - 4;
            s.h.step();
        }
        EXPECT_EQ(s.h.starts_of(c.sound) - before, 1);
        // The first growl comes within the first 100 frames and the second within these five, once
        // the pause has run out.
        for (int f = 0; f < 5; ++f) {
            player.x = w.x.get();
            player.y = kGround - 4;
            s.h.step();
        }
        EXPECT_EQ(s.h.starts_of(c.sound) - before, 2);
    }
}

// The coin-dropping flier, launched toward the left as its spawners launch
// it, ends once it has flown out of the room.
TEST(Fliers, TheDragonEndsWhenItLeavesTheRoom) {
    Stage s;
    Self d = s.h.self(s.h.make(T::DRAGONLEFT, 60, 200));
    d.set_motion(180, 12);
    // Taken while the flier exists, so that it can still be looked up by id after its end.
    const eng::InstanceId id = d.id();
    // Three frames at 12 bring it from 60 to 24, still inside the room. Ten more take it to about
    // -96, past the left edge.
    s.h.step(3);
    EXPECT_TRUE(s.alive(id));
    s.h.step(10);
    EXPECT_FALSE(s.alive(id));
}

}  // namespace
