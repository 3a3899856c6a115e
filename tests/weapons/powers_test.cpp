// The super powers and the shadow shots: the quakes and view 0's port, what
// the phoenix powers make and where, the thunders' lives and kills, the
// shadow shots' kills and the carry.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "weapons/powers.h"

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using eng::TypeId;

constexpr int kLightYellow = 8454143;
// The port's resting place differs on the two axes, so a swapped pair would show, and both values
// lie below 8, where the range that counts as shaken begins. A port that was set back can
// therefore not pass for a displaced one.
constexpr double kDefaultX = 3, kDefaultY = 5;

// A type of the tests' own that makes what it is told in its main update,
// as a fighter's action makes a power inside a frame.
constexpr TypeId kMaker = 5300;
// Holds at most one request. The maker takes it out before calling it, so it runs in one frame and
// not again in later ones. The variable outlives each Stage, so a request has to be used up by the
// step that follows it.
std::function<void(Self&)> next_make;

// Each Stage is a fresh game with one maker in it. The maker's type is declared and defined before
// the harness starts, and the port's defaults are written before any power is made, because the
// ends of some powers are checked against them.
struct Stage {
    Stage() {
        h.world.types().declare(kMaker, "TESTPOWERMAKER");
        h.world.types().define(kMaker).on_main([](Self& self) {
            if (next_make) std::exchange(next_make, nullptr)(self);
        });
        h.plain_players();
        h.start();
        h.make(kMaker);
        h.g().defaultshake_x = kDefaultX;
        h.g().defaultshake_y = kDefaultY;
    }
    // Steps one frame in which `type` is made at (x, y); its id.
    eng::InstanceId make_in_frame(TypeId type, double x = 0, double y = 0) {
        // The request writes the new id into this local by reference, so the step that runs it
        // must come before the return. As the power is made inside a frame, a foe already in place
        // can be touched in that same frame.
        eng::InstanceId id = eng::kNoInstance;
        next_make = [&id, type, x, y](Self& self) { id = self.create_at(type, x, y).id(); };
        h.step();
        return id;
    }
    bool alive(eng::InstanceId id) { return test::alive(h, id); }
    eng::View& view() { return h.world.views()[0]; }
    test::GameHarness h;
};

// --- the phoenix powers --------------------------------------------------------

TEST(PhoenixPowers, TheEndsStopEveryQuakeAndOnlyTheBlastSetsThePortBack) {
    struct Frame {
        int quakes;
        double port_x, port_y;
    };
    // Makes `first` in frame 0 and `second` in frame 40, and notes every
    // frame up to 140.
    const auto run = [](TypeId first, TypeId second, std::vector<Frame>& out) {
        Stage s;
        for (int f = 0; f <= 140; ++f) {
            if (f == 0 || (f == 40 && second != eng::kNoType))
                s.make_in_frame(f == 0 ? first : second);
            else
                s.h.step();
            // Noted after the frame has run but before the 77 is written, so entry 70 still holds
            // the old port, and later entries show 77 until something writes the port again.
            out.push_back({s.h.count(T::CONTROLQUAKE), s.view().port_x, s.view().port_y});
            if (f == 70) s.view().port_x = s.view().port_y = 77;  // as a later shake leaves it
        }
    };
    // The range is half-open, 8 up to but not including 24. It holds neither the defaults 3 and 5
    // nor the marker 77, so the three states of the port cannot be confused.
    const auto shaken = [](const Frame& f) {
        return f.port_x >= 8 && f.port_x < 24 && f.port_y >= 8 && f.port_y < 24;
    };
    {
        SCOPED_TRACE("two blasts");
        std::vector<Frame> f;
        // The first blast ends at frame 60 and the second at 40 + 60 = 100. The second's quake is
        // 20 frames old when the first ends, so a count of 0 at frame 60 shows that an end also
        // stops a quake it did not make.
        run(T::PHOENIXPOWERblast, T::PHOENIXPOWERblast, f);
        EXPECT_EQ(f[39].quakes, 1);
        EXPECT_EQ(f[59].quakes, 2);
        EXPECT_TRUE(shaken(f[59]));
        // The first's end stops both quakes and sets the port back ...
        EXPECT_EQ(f[60].quakes, 0);
        EXPECT_EQ(f[60].port_x, kDefaultX);
        EXPECT_EQ(f[60].port_y, kDefaultY);
        // ... and the second's sets it back again.
        EXPECT_EQ(f[99].port_x, 77);
        // The 77 still stood at frame 99, so the default seen here was written by the second
        // blast's end and is not left over from frame 60.
        EXPECT_EQ(f[100].port_x, kDefaultX);
        EXPECT_EQ(f[100].port_y, kDefaultY);
    }
    {
        SCOPED_TRACE("a rapture, then a blast");
        std::vector<Frame> f;
        // The rapture makes no quake of its own, as the 0 at frame 39 shows. The quake at frame 59
        // is thus the blast's, and what stops it at frame 60 is the rapture's end.
        run(T::PHOENIXPOWERrapture, T::PHOENIXPOWERblast, f);
        EXPECT_EQ(f[39].quakes, 0);
        EXPECT_EQ(f[59].quakes, 1);
        // 20 frames into the blast its quake stops; the port stays displaced.
        EXPECT_EQ(f[60].quakes, 0);
        EXPECT_TRUE(shaken(f[60]));
        EXPECT_EQ(f[69].port_x, f[60].port_x);
        EXPECT_EQ(f[100].port_x, kDefaultX);
        EXPECT_EQ(f[100].port_y, kDefaultY);
    }
    {
        SCOPED_TRACE("an uprising alone");
        std::vector<Frame> f;
        // The uprising does make a quake, and its end stops it without writing the port. Equal
        // values at frames 60 and 69 show the port resting where the last shake left it.
        run(T::PHOENIXPOWERuprising, eng::kNoType, f);
        EXPECT_EQ(f[59].quakes, 1);
        EXPECT_EQ(f[60].quakes, 0);
        EXPECT_TRUE(shaken(f[60]));
        EXPECT_EQ(f[69].port_x, f[60].port_x);
        EXPECT_EQ(f[69].port_y, f[60].port_y);
    }
}

TEST(PhoenixPowers, TheBlastRingsItsPlayersAnchorWithAnExplosionAndEightPhoenixes) {
    struct Case {
        TypeId power, anchor;
        bool phoex;
    };
    const Case cases[] = {{T::PHOENIXPOWERblast, T::PLAYERDUMMY, true},
                          {T::TWOPHOENIXPOWERblast, T::PLAYERDUMMYTWO, false},
                          {T::PHOENIXPOWERblast, eng::kNoType, true}};
    // Listed in the order in which the blast makes them, which the check of rising ids relies on.
    // The angles are degrees counterclockwise from the right, so 90 is up and 270 is down.
    const std::pair<TypeId, double> phoenixes[] = {
        {T::SUPERPOWERphoenixUP, 90},   {T::SUPERPOWERphoenixDW, 270},
        {T::SUPERPOWERphoenixRUP, 45},  {T::SUPERPOWERphoenixR, 0},
        {T::SUPERPOWERphoenixRDW, 315}, {T::SUPERPOWERphoenixLUP, 135},
        {T::SUPERPOWERphoenixL, 180},   {T::SUPERPOWERphoenixLDW, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " at " << c.anchor);
        Stage s;
        // Player one at (300, 400), player two at (700, 350).
        s.h.make(T::PLAYERDUMMY, c.anchor == T::PLAYERDUMMY ? 300 : 9000, 400);
        // The player who is not the anchor stands at x 9000, so a power that took the wrong one
        // would miss the expected place. In the last case player one is destroyed and player two
        // stays, which shows that player one's blast does not fall back on the other player.
        s.h.make(T::PLAYERDUMMYTWO, c.anchor == T::PLAYERDUMMYTWO ? 700 : 9000, 350);
        if (c.anchor == eng::kNoType) s.h.world.destroy(s.h.first(T::PLAYERDUMMY));
        const double ax = c.anchor == T::PLAYERDUMMYTWO ? 700 : 300;
        const double ay = c.anchor == T::PLAYERDUMMYTWO ? 350 : 400;
        s.make_in_frame(c.power);
        EXPECT_EQ(s.h.count(T::CONTROLQUAKE), 1);
        EXPECT_EQ(s.h.starts_of(Snd::EXPLOSIVES), 1);
        EXPECT_EQ(s.h.starts_of(Snd::QUAKE), 1);
        EXPECT_EQ(s.h.starts_of(Snd::PHOEX), c.phoex ? 1 : 0);
        // Without its player the blast still quakes and sounds, as checked just above, but it has
        // no place for the explosion and the phoenixes. The place checks below have no meaning
        // then, so the case ends here.
        if (c.anchor == eng::kNoType) {
            EXPECT_EQ(s.h.count(T::EXPLODETOENEMY), 0);
            EXPECT_EQ(s.h.count(T::SUPERPOWERphoenixUP), 0);
            continue;
        }
        ASSERT_EQ(s.h.count(T::EXPLODETOENEMY), 1);
        EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->x, ax);
        EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->y, ay);
        eng::InstanceId last = 0;
        for (const auto& [type, dir] : phoenixes) {
            SCOPED_TRACE(type);
            ASSERT_EQ(s.h.count(type), 1);
            const Self p = s.h.first_self(type);
            EXPECT_GT(p.id(), last);  // made in this order
            last = p.id();
            // Made at the anchor, then one frame's flight at 20.
            EXPECT_DOUBLE_EQ(p.xprevious, ax);
            EXPECT_DOUBLE_EQ(p.yprevious, ay);
            // Rooms count y downward, hence the minus in the next check. From (300, 400) at 45
            // degrees, 20 * cos 45 is 14.14, which gives (314.14, 385.86). The tolerance is needed
            // because the cosine of 90 degrees does not come out as an exact 0.
            EXPECT_NEAR(p.x, ax + 20 * std::cos(dir * M_PI / 180), 1e-9);
            EXPECT_NEAR(p.y, ay - 20 * std::sin(dir * M_PI / 180), 1e-9);
        }
    }
}

TEST(PhoenixPowers, BeamsAndRisingPhoenixesSpanViewZeroAndTheSpentPowersStay) {
    struct Case {
        TypeId power, made;
        bool anchor, phoex;
        double dx, dy;  // the first one's place from view 0's corner
        int count;
    };
    // The rapture needs its player in the room and makes no beam without one, though player one's
    // still sounds. The uprising makes its seven with no player there at all.
    const Case cases[] = {
        {T::PHOENIXPOWERrapture, T::SUPERWEAPONbeam, true, true, 20, 0, 7},
        {T::TWOPHONIXPOWERrapture, T::SUPERWEAPONbeam, true, false, 20, 0, 7},
        {T::PHOENIXPOWERrapture, T::SUPERWEAPONbeam, false, true, 20, 0, 0},
        {T::PHOENIXPOWERuprising, T::WEAPONPhoenixup, true, true, 0, 470, 7},
        {T::TWOPHOENIXPOWERuprising, T::WEAPONPhoenixup, false, false, 0, 470, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << ", anchor " << c.anchor);
        Stage s;
        if (c.anchor) {
            s.h.make(T::PLAYERDUMMY, 50, 60);  // far from the view: it does not matter
            s.h.make(T::PLAYERDUMMYTWO, 80, 60);
        }
        // A corner away from the origin tells view coordinates from room coordinates: beams are
        // due at x 1020 to 1620 and y 200, rising phoenixes at x 1000 to 1600 and y 200 + 470 =
        // 670.
        s.view().x = 1000;
        s.view().y = 200;
        const eng::InstanceId power = s.make_in_frame(c.power);
        EXPECT_EQ(s.h.starts_of(Snd::PHOEX), c.phoex ? 1 : 0);
        std::vector<double> xs;
        for (const eng::Instance* i : s.h.world.instances_of(c.made)) {
            // The previous position is the place before this frame's movement, so a phoenix that
            // already rises in the frame of its making is still compared with where it was made.
            xs.push_back(i->xprevious);
            EXPECT_EQ(i->yprevious, 200 + c.dy);
        }
        ASSERT_EQ(static_cast<int>(xs.size()), c.count);
        for (int k = 0; k < c.count; ++k)
            EXPECT_EQ(xs[static_cast<size_t>(k)], 1000 + c.dx + 100 * k);
        if (c.made == T::SUPERWEAPONbeam && c.count > 0) {
            const Self beam = s.h.first_self(T::SUPERWEAPONbeam);
            EXPECT_EQ(beam.image_blend, kLightYellow);
            EXPECT_DOUBLE_EQ(beam.image_alpha, 0.6);
            s.h.step(28);  // one run of its 30 frames
            EXPECT_EQ(s.h.count(T::SUPERWEAPONbeam), 7);
            // The making frame was the first and the 28 steps bring the count to 29, with the
            // beams still there. This step is the thirtieth and ends them.
            s.h.step();
            EXPECT_EQ(s.h.count(T::SUPERWEAPONbeam), 0);
        }
        // These 100 frames reach well past frame 60, where the power's end stops the quakes, so
        // the power is seen to outlive its own end. The seven rising phoenixes are still counted
        // afterwards too.
        s.h.step(100);
        EXPECT_TRUE(s.alive(power));  // spent, it stays
        EXPECT_EQ(s.h.count(T::WEAPONPhoenixup), c.made == T::WEAPONPhoenixup ? 7 : 0);
    }
}

TEST(PhoenixPowers, TheLargePhoenixHangsFromTheViewsTopAndTheirPowerEndsItself) {
    for (const TypeId power : {T::PHOENIXPOWERphoenixlg, T::TWOPHOENIXPOWERphoenixlg}) {
        SCOPED_TRACE(power);
        Stage s;
        s.view().x = 400;
        s.view().y = 100;
        const eng::InstanceId id = s.make_in_frame(power);
        EXPECT_EQ(s.h.starts_of(Snd::PHOEX), power == T::PHOENIXPOWERphoenixlg ? 1 : 0);
        EXPECT_EQ(s.h.starts_of(Snd::QUAKE), 1);
        EXPECT_EQ(s.h.starts_of(Snd::EMBERS), 1);
        ASSERT_EQ(s.h.count(T::WEAPONphoenixlg), 1);
        const Self bird = s.h.first_self(T::WEAPONphoenixlg);
        // The view's corner is at (400, 100) and the view is 640 wide, so 400 + 320 = 720 is the
        // middle of its top edge.
        EXPECT_EQ(bird.x, 720);
        EXPECT_EQ(bird.y, 100);
        EXPECT_EQ(bird.image_blend, kLightYellow);
        // The bird is gone by now while the quake runs on. The power itself lasts until 20 frames
        // later, and its end stops the quake and sets the port back, which the ends of the rapture
        // and the uprising do not do.
        s.h.step(40);
        EXPECT_EQ(s.h.count(T::WEAPONphoenixlg), 0);
        EXPECT_EQ(s.h.count(T::CONTROLQUAKE), 1);
        s.h.step(20);
        EXPECT_FALSE(s.alive(id));
        EXPECT_EQ(s.h.count(T::CONTROLQUAKE), 0);
        EXPECT_EQ(s.view().port_x, kDefaultX);
        EXPECT_EQ(s.view().port_y, kDefaultY);
    }
}

// --- the thunders ----------------------------------------------------------------

constexpr double kCentreX = 320, kCentreY = 240;

TEST(Thunders, TheTablesHoldTheirFoesOnceEachAndEveryKindHasItsSteps) {
    struct Case {
        TypeId power;
        std::vector<std::pair<char, int>> counts;
    };
    // The letters are the kinds of the table's rows, each with the number of foes it must have:
    // 102 foes in all for player one's thunder and 91 for player two's. Adding, removing or moving
    // a row means changing a count here.
    const Case cases[] = {
        {T::PHOENIXPOWERthunder, {{'O', 76}, {'F', 1}, {'N', 6}, {'T', 17}, {'t', 1}, {'X', 1}}},
        {T::TWOPHOENIXPOWERthunder,
         {{'O', 63},
          {'A', 9},
          {'B', 1},
          {'N', 2},
          {'E', 10},
          {'T', 3},
          {'L', 1},
          {'W', 1},
          {'X', 1}}},
    };
    test::GameHarness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        std::set<TypeId> foes;
        int total = 0;
        for (const game::ThunderRow& r : game::thunder_rows(c.power)) {
            EXPECT_TRUE(foes.insert(r.foe).second) << r.foe;
            EXPECT_TRUE(h.world.types().has(r.foe)) << r.foe;
            // A row whose kind has no reaction would leave its foe without any steps to run, so
            // each letter used in a table must be found for that same power.
            EXPECT_NE(game::thunder_reaction(c.power, r.kind), nullptr) << r.kind;
        }
        for (const auto& [kind, n] : c.counts) {
            int got = 0;
            for (const game::ThunderRow& r : game::thunder_rows(c.power)) got += r.kind == kind;
            EXPECT_EQ(got, n) << kind;
            total += n;
        }
        // The sum is of the expected counts, not of those found. A row with a letter missing from
        // the list above would pass the count of each kind, but it would make the set of foes
        // larger than this sum.
        EXPECT_EQ(static_cast<int>(foes.size()), total);
    }
    // Foes that each power passes by.
    for (const TypeId foe : {T::KATAKLYSM, T::DRAGONLEFT, T::PIRATEFACE, T::CODELESSFOE}) {
        bool in_two = false;
        for (const game::ThunderRow& r : game::thunder_rows(T::TWOPHOENIXPOWERthunder))
            in_two |= r.foe == foe;
        EXPECT_FALSE(in_two) << foe;
    }
}

// Makes the power at the centre of view 0 in frame 0; before frame f of
// `kills` puts a fresh walker on it. The frame in which the power is gone.
int thunder_end(TypeId power, const std::set<int>& kills) {
    Stage s;
    // Wall blocks and the breakable block never change a thunder's life.
    s.h.make(T::WALLBLOCK, 100, 100);
    test::foe_at(s.h, T::BREAKABLEBLOCK, 500, 400);
    const eng::InstanceId id = s.make_in_frame(power, kCentreX, kCentreY);
    // The making frame is 0, so the result is the power's age in frames when it is first missing.
    // A power that outlives frame 199 gives -1, which matches no expected end.
    for (int f = 1; f < 200; ++f) {
        // The walker is put in place before the step, so it is touched and killed in frame f
        // itself. Each kill needs a new one, because the one before is already gone.
        if (kills.count(f)) test::foe_at(s.h, T::YELLOWCOBRA, kCentreX, kCentreY + 20);
        s.h.step();
        if (!s.alive(id)) return f;
    }
    return -1;
}

TEST(Thunders, EachKillSetsTheRestOfTheLifeToTwelveFrames) {
    // A kill in each frame from 50 to 70 shows that the twelve frames are set anew and not added
    // up: the last kill, at 70, gives 70 + 12 = 82.
    std::set<int> run;
    for (int f = 50; f <= 70; ++f) run.insert(f);
    struct Case {
        TypeId power;
        std::set<int> kills;
        int end;
    };
    // Left alone, player one's thunder lasts 30 frames and player two's 60. A kill can shorten
    // that, as at frame 5 with 5 + 12 = 17, or lengthen it, as at frame 25 with 37 and at frame 55
    // with 67.
    const Case cases[] = {
        {T::PHOENIXPOWERthunder, {}, 30},     {T::PHOENIXPOWERthunder, {5}, 17},
        {T::PHOENIXPOWERthunder, {25}, 37},   {T::TWOPHOENIXPOWERthunder, {}, 60},
        {T::TWOPHOENIXPOWERthunder, {5}, 17}, {T::TWOPHOENIXPOWERthunder, {55}, 67},
        {T::TWOPHOENIXPOWERthunder, run, 82},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << ", kills " << c.kills.size());
        EXPECT_EQ(thunder_end(c.power, c.kills), c.end);
    }
}

TEST(Thunders, AKillBurnsFromThePowersPlaceAndClearsTheLightning) {
    enum class Pieces { Power, Foe, None };
    struct Case {
        TypeId power, foe;
        TypeId piece;  // the first piece of the burst, or kNoType
        Pieces at;
        int frames;  // of contact until the kill, 0: it never dies
    };
    // The expected place of the burst goes by the foe's kind, not by the power alone: THIEFMAN's
    // pieces start at the foe, others at the power, and some kills make no pieces. TARMON needs
    // three frames of contact with either power, and its burst differs between them.
    const Case cases[] = {
        {T::PHOENIXPOWERthunder, T::YELLOWCOBRA, T::PARTBODYONE, Pieces::Power, 1},
        {T::PHOENIXPOWERthunder, T::THIEFMAN, T::PARTBODYONE, Pieces::Foe, 1},
        {T::PHOENIXPOWERthunder, T::ZOMBYAMBUSH, eng::kNoType, Pieces::None, 1},
        {T::PHOENIXPOWERthunder, T::TARMON, T::PARTXLONE, Pieces::Power, 3},
        {T::PHOENIXPOWERthunder, T::PIRATEFACE, eng::kNoType, Pieces::None, 0},
        {T::TWOPHOENIXPOWERthunder, T::YELLOWCOBRA, T::PARTBODYONE, Pieces::Power, 1},
        {T::TWOPHOENIXPOWERthunder, T::MASKOFUR, T::PARTBODYONE, Pieces::Power, 1},
        {T::TWOPHOENIXPOWERthunder, T::FATGREENHELLSMrun, eng::kNoType, Pieces::None, 1},
        {T::TWOPHOENIXPOWERthunder, T::TARMON, T::PARTBODYONE, Pieces::Power, 3},
        {T::TWOPHOENIXPOWERthunder, T::KATAKLYSM, eng::kNoType, Pieces::None, 0},
    };
    // The foe stands away from the power at (320, 240), and also away from the middle of the
    // scrolled view at (520, 240), so each possible origin of the burst gives different
    // coordinates.
    constexpr double kFoeX = 450, kFoeY = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.power << " on " << c.foe);
        Stage s;
        s.make_in_frame(c.power, kCentreX, kCentreY);
        s.view().x = 200;  // the view scrolls on; the power stays
        // Placed after the frame that made the power, so the first step below is its first frame
        // of contact. For a foe that needs three, the loop runs two frames in which it must live,
        // and the step after the loop kills it.
        const eng::InstanceId foe = test::foe_at(s.h, c.foe, kFoeX, kFoeY);
        const int frames = c.frames > 0 ? c.frames : 5;
        for (int f = 1; f < frames; ++f) {
            s.h.step();
            ASSERT_TRUE(s.alive(foe)) << f;
        }
        s.h.make(T::THUNDERFLASH);
        // Emptied just before the deciding frame, so the fireworks counted below were made by the
        // kill. The lightning flash is likewise added only now, so that its going can be put down
        // to the same frame.
        s.h.world.effects().clear();
        s.h.step();
        const bool killed = c.frames > 0;
        EXPECT_EQ(s.alive(foe), !killed);
        EXPECT_EQ(s.h.world.score(), killed ? 100 : 0);
        EXPECT_EQ(s.h.count(T::THUNDERFLASH), killed ? 0 : 1);
        // The sum over both kinds of first piece also catches a burst of the wrong size, which a
        // count of the expected kind alone would miss.
        EXPECT_EQ(s.h.count(T::PARTBODYONE) + s.h.count(T::PARTXLONE),
                  c.piece != eng::kNoType ? 1 : 0);
        if (c.piece != eng::kNoType) {
            ASSERT_EQ(s.h.count(c.piece), 1);
            EXPECT_EQ(s.h.first(c.piece)->x, c.at == Pieces::Power ? kCentreX : kFoeX);
            EXPECT_EQ(s.h.first(c.piece)->y, c.at == Pieces::Power ? kCentreY : kFoeY);
        }
        // Player two's kill sets its firework at the foe even when the body pieces start at the
        // power, so the two places are checked separately. Colour, size and place must all match
        // to be counted.
        int fireworks = 0;
        for (const eng::Effect& e : s.h.world.effects())
            if (e.kind == EffectKind::Firework && e.size == EffectSize::Large &&
                e.colour == kLightYellow && e.x == kFoeX && e.y == kFoeY)
                ++fireworks;
        EXPECT_EQ(fireworks, killed && c.power == T::TWOPHOENIXPOWERthunder ? 1 : 0);
    }
}

TEST(Thunders, OnePowerKillsOneToughFoeTheOneThatBringsItsCountToThree) {
    for (const TypeId power : {T::PHOENIXPOWERthunder, T::TWOPHOENIXPOWERthunder}) {
        SCOPED_TRACE(power);
        {
            // Two at once: the count rises by 2 a frame; the older dies in
            // the second frame, the other never.
            Stage s;
            const eng::InstanceId a = test::foe_at(s.h, T::TARMON, 300, 300);
            const eng::InstanceId b = test::foe_at(s.h, T::TARMON, 360, 300);
            s.make_in_frame(power, kCentreX, kCentreY);
            // Both foes were touched in the making frame, so the count is already 2. In the next
            // frame the older foe brings it to 3 and dies, and the younger one then finds the
            // count past 3, which is why it lives on.
            EXPECT_TRUE(s.alive(a));
            s.h.step();
            EXPECT_FALSE(s.alive(a));
            EXPECT_TRUE(s.alive(b));
            s.h.step(10);
            EXPECT_TRUE(s.alive(b));
            EXPECT_EQ(s.h.world.score(), 100);
        }
        {
            // Two frames of one, which then leaves: the next dies at its first.
            Stage s;
            const eng::InstanceId a = test::foe_at(s.h, T::TARMON, 300, 300);
            s.make_in_frame(power, kCentreX, kCentreY);
            s.h.step();
            // The making frame and one step have brought the count to 2. Moving the foe out of
            // reach must not reset it: after five frames without contact, the next tough foe makes
            // it 3 and dies at first touch.
            s.h.world.set(s.h.world.find(a), eng::Field::x, 3000);
            s.h.step(5);
            const eng::InstanceId b = test::foe_at(s.h, T::TARMON, 360, 300);
            s.h.step();
            EXPECT_TRUE(s.alive(a));
            EXPECT_FALSE(s.alive(b));
        }
    }
}

TEST(Thunders, PlayerTwosEnlargingKillScalesEveryBodyPieceAndItBlowsWallBlocksAway) {
    Stage s;
    std::vector<eng::InstanceId> pieces;
    for (const TypeId t : {T::PARTBODYONE, T::PARTBODYTWO, T::PARTBODYTHREE, T::PARTBODYFOUR}) {
        Self p = s.h.self(s.h.make(t, 100, 50));
        // A mirrored and turned piece tells setting from multiplying: the kill must leave 3 here,
        // where multiplying would give -3, and it must bring the angle back to 0.
        p.image_xscale = -1;
        p.image_angle = 30;
        pieces.push_back(p.id());
    }
    s.h.make(T::WALLBLOCK, 100, 300);
    s.h.make(T::WALLBLOCK, 500, 300);
    test::foe_at(s.h, T::GRASSBUMBIG, 400, 300);
    // With the list emptied here, the explosions counted below come from the power's first frame.
    // One is due for each of the two wall blocks, and both at the power's place, not where the
    // blocks stood.
    s.h.world.effects().clear();
    s.make_in_frame(T::TWOPHOENIXPOWERthunder, kCentreX, kCentreY);
    EXPECT_EQ(s.h.count(T::WALLBLOCK), 0);
    int blasts = 0;
    for (const eng::Effect& e : s.h.world.effects())
        blasts += e.kind == EffectKind::Explosion && e.size == EffectSize::Small &&
                  e.colour == kLightYellow && e.x == kCentreX && e.y == kCentreY;
    EXPECT_EQ(blasts, 2);
    EXPECT_EQ(s.h.world.score(), 0);
    // The making frame was the first contact with the tough foe, so two more steps complete the
    // three that its kill needs.
    s.h.step(2);  // the third contact frame
    EXPECT_EQ(s.h.count(T::GRASSBUMBIG), 0);
    int scaled = 0;
    for (const TypeId t : {T::PARTBODYONE, T::PARTBODYTWO, T::PARTBODYTHREE, T::PARTBODYFOUR})
        for (const eng::Instance* i : s.h.world.instances_of(t))
            scaled += i->image_xscale == 3 && i->image_yscale == 3 && i->image_angle == 0;
    EXPECT_EQ(scaled, 8);  // the four old pieces and the kill's own four
}

TEST(Thunders, TheBreakableBlockGetsAnExplosionAtThePowerInEveryFrame) {
    for (const TypeId power : {T::PHOENIXPOWERthunder, T::TWOPHOENIXPOWERthunder}) {
        SCOPED_TRACE(power);
        Stage s;
        const eng::InstanceId block = test::foe_at(s.h, T::BREAKABLEBLOCK, 600, 60);
        s.make_in_frame(power, kCentreX, kCentreY);
        s.h.step(4);
        // One explosion from the making frame and one from each of the four steps. The count also
        // relies on the first of them still being there in the fifth frame.
        EXPECT_EQ(s.h.count(T::EXPLODETOENEMY), 5);
        EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->x, kCentreX);
        EXPECT_TRUE(s.alive(block));  // out of the explosions' reach
        EXPECT_EQ(s.h.world.score(), 0);
    }
}

TEST(Thunders, APlacedBigEnemyCountsFirstAndEndsThePowerOnItsThirdFrame) {
    Stage s;
    // A tough foe of the thunder's table that is a big enemy too.
    const eng::InstanceId big = s.h.make(T::GORILLAGOD, 400, 300)->id;
    const eng::InstanceId power = s.make_in_frame(T::PHOENIXPOWERthunder, kCentreX, kCentreY);
    s.h.step();
    EXPECT_TRUE(s.alive(power));
    // This is the third frame of contact, counting the one that made the power. The power goes at
    // once and the 100 is paid, while the foe still stands; a kill of an ordinary foe would have
    // left the power twelve more frames.
    s.h.step();
    EXPECT_FALSE(s.alive(power));
    EXPECT_TRUE(s.alive(big));
    EXPECT_EQ(s.h.world.score(), 100);
    s.h.step(11);
    EXPECT_TRUE(s.alive(big));
    // The foe follows twelve frames after the power: it was still there after 11 steps and goes on
    // this one.
    s.h.step();
    EXPECT_FALSE(s.alive(big));
}

// --- the shadow shots --------------------------------------------------------------

constexpr double kShotY = 275;

// A shot flying from (x, kShotY) at 14 toward `dir`.
struct Flight {
    eng::InstanceId id;
    // The place where the shot started. Callers take it as the last known x until they have seen
    // the shot move.
    double x = 0, y = 0;
};

Flight fire(Stage& s, TypeId shot, double x, double dir) {
    Self sh = s.h.self(s.h.make(shot, x, kShotY));
    sh.set_motion(dir, 14);
    return {sh.id(), x, kShotY};
}

// Steps until the shot is gone, 60 frames at most.
void fly(Stage& s, const Flight& f) {
    // At 14 a frame, 60 frames cover 840 pixels, more than the view's width of 640, so a shot that
    // hits nothing has time to leave the view.
    for (int k = 0; k < 60 && s.alive(f.id); ++k) s.h.step();
}

TEST(ShadowShots, AKillCarriesTheKarthuneToTheShotAndBlastsTheFoe) {
    struct Case {
        TypeId shot;
        double dir;
        TypeId fighter;  // kNoType: none in play
        bool carried;
    };
    const Case cases[] = {
        {T::KZFIREPTWOR, 0, T::KARTHUNETWO, true},
        {T::KZFIREPTWOL, 180, T::KARTHUNETWO, true},
        {T::KZFIREPTWOR, 0, T::KARTHUNEALTTWO, true},
        {T::KZFIREPTWOL, 180, T::KARTHUNEALTTWO, true},
        {T::KZFIREPTWOR, 0, eng::kNoType, false},
        {T::KZFIRER, 0, T::KARTHUNETWO, false},
        {T::KZFIREL, 180, T::KARTHUNETWO, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot << " with " << c.fighter);
        Stage s;
        const bool right = c.dir == 0;
        std::optional<eng::InstanceId> fighter;
        if (c.fighter != eng::kNoType) fighter = s.h.make(c.fighter, 320, 450)->id;
        const double foe_x = right ? 400 : 150;
        const eng::InstanceId foe = test::foe_at(s.h, T::YELLOWCOBRA, foe_x, 300);
        const Flight f = fire(s, c.shot, right ? 200 : 350, c.dir);
        double last_x = f.x;
        for (int k = 0; k < 60 && s.alive(f.id); ++k) {
            last_x = s.h.world.find(f.id)->x;
            s.h.step();
        }
        // The shot is gone once it has struck, so its place has to be worked out: its x before the
        // last step, plus the 14 it moved in that step. Last seen at 368 and flying right, it
        // struck at 382.
        const double struck_x = last_x + (right ? 14 : -14);
        EXPECT_FALSE(s.alive(foe));
        EXPECT_EQ(s.h.world.score(), 100);
        ASSERT_EQ(s.h.count(T::EXPLODETOENEMY), 1);
        EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->x, foe_x);
        EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->y, 300);
        if (!fighter) continue;
        const eng::Instance* k = s.h.world.find(*fighter);
        // Read straight after the frame of the kill, before a further frame lets the carried
        // fighter fall away from the shot's height.
        EXPECT_EQ(k->x == struck_x && k->y == kShotY, c.carried) << k->x << ", " << k->y;
    }
}

TEST(ShadowShots, AKillCarriesTheFighterOnlyWhereItStandsFreeAndLeavesItsMotionAndFlags) {
    for (const bool wall : {false, true}) {
        SCOPED_TRACE(wall ? "a wall at the kill" : "open air at the kill");
        Stage s;
        s.h.make_sized(T::MAINFLOORSOLID, 0, 450, 200, 32);
        Self k = s.h.self(s.h.make(T::KARTHUNEALTTWO, 100, 450));
        // This solid reaches from x 360 to 480 and from y 200 to 300, over the place where the
        // shot strikes. It does not stop the shot, which still kills, but the fighter has no free
        // place there and stays on its floor.
        if (wall) s.h.make_sized(T::MAINFLOORSOLID, 360, 200, 120, 100);
        const eng::InstanceId foe = test::foe_at(s.h, T::YELLOWCOBRA, 400, 300);
        s.h.step();
        // Set after the fighter has had a frame to settle on the floor, to the values that the
        // carry has to leave alone.
        s.h.g().jumpoktwo = 1;
        s.h.g().jumptwo = 0;
        const Flight f = fire(s, T::KZFIREPTWOR, 200, 0);
        double last_x = f.x;
        for (int n = 0; n < 60 && s.alive(f.id); ++n) {
            last_x = s.h.world.find(f.id)->x;
            s.h.step();
        }
        EXPECT_FALSE(s.alive(foe));
        EXPECT_EQ(s.h.world.score(), 100);
        EXPECT_EQ(s.h.count(T::EXPLODETOENEMY), 1);
        if (wall) {
            EXPECT_EQ(k.x, 100);
            EXPECT_EQ(k.y, 450);
            continue;
        }
        EXPECT_EQ(k.x, last_x + 14);
        EXPECT_EQ(k.y, kShotY);
        // The fighter takes over the shot's place but not its 14 of speed.
        EXPECT_EQ(k.hspeed, 0);
        EXPECT_EQ(k.vspeed, 0);
        EXPECT_EQ(s.h.g().jumpoktwo, 1);
        EXPECT_EQ(s.h.g().jumptwo, 0);
        // The floor ends at x 200, so nothing is under the fighter at the place of the kill, and
        // its own gravity must move it from there.
        s.h.step(5);  // then falls by its own physics
        EXPECT_GT(k.vspeed, 0);
        EXPECT_GT(k.y, kShotY);
    }
}

TEST(ShadowShots, TheShotsPassTheirUnlistedFoesAndTwoShotsLeaveTheFighterAtTheLastKill) {
    Stage s;
    const eng::InstanceId k = s.h.make(T::KARTHUNETWO, 50, 450)->id;
    const eng::InstanceId sinner = test::foe_at(s.h, T::DARKSINNER, 250, 300);
    const eng::InstanceId tarmon = test::foe_at(s.h, T::TARMON, 300, 300);
    // Far enough past the tarmon that the fighter, carried to it, lands
    // clear of the tarmon.
    const eng::InstanceId near = test::foe_at(s.h, T::YELLOWCOBRA, 400, 300);
    const eng::InstanceId far = test::foe_at(s.h, T::YELLOWCOBRA, 550, 300);
    const Flight a = fire(s, T::KZFIREPTWOR, 100, 0);
    const Flight b = fire(s, T::KZFIREPTWOR, 200, 0);
    double last_x = 0;
    for (int f = 0; f < 60 && (s.alive(a.id) || s.alive(b.id)); ++f) {
        // Followed for shot a alone, because its kill comes last. The carry by b's earlier kill is
        // replaced by a's, so the final place depends on a.
        if (s.alive(a.id)) last_x = s.h.world.find(a.id)->x;
        s.h.step();
    }
    EXPECT_TRUE(s.alive(sinner));
    EXPECT_TRUE(s.alive(tarmon));
    EXPECT_FALSE(s.alive(near));
    EXPECT_FALSE(s.alive(far));
    // b kills the near one first; a passes where it stood and kills the far one.
    EXPECT_EQ(s.h.world.find(k)->x, last_x + 14);
}

TEST(ShadowShots, PlayerOnesRightShotPassesThePirateAndTheLeftOneKillsIt) {
    for (const TypeId shot : {T::KZFIRER, T::KZFIREL}) {
        SCOPED_TRACE(shot);
        Stage s;
        const eng::InstanceId pirate = test::foe_at(s.h, T::PIRATEFACE, 300, 300);
        // Each shot starts 100 pixels from the pirate and flies toward it, the right one from x
        // 200 and the left one from x 400, so the difference lies in the shot's list of foes and
        // not in its path.
        fly(s, fire(s, shot, shot == T::KZFIRER ? 200 : 400, shot == T::KZFIRER ? 0 : 180));
        EXPECT_EQ(s.alive(pirate), shot == T::KZFIRER);
    }
}

TEST(ShadowShots, OverTheBreakableBlockTheyBlastAtTheShotAndFlyOnAndGoOnLeavingViewZero) {
    Stage s;
    const eng::InstanceId k = s.h.make(T::KARTHUNETWO, 100, 450)->id;
    test::foe_at(s.h, T::BREAKABLEBLOCK, 300, 300);
    const Flight f = fire(s, T::KZFIREPTWOR, 280, 0);
    s.h.world.effects().clear();
    // Two frames bring the shot from 280 to 308, where it is over the block at 300. The
    // explosion's y is then compared with the shot's 275, since the block's own 300 would point to
    // the wrong origin.
    s.h.step(2);
    ASSERT_TRUE(s.alive(f.id));
    ASSERT_GE(s.h.count(T::EXPLODETOENEMY), 1);
    EXPECT_EQ(s.h.first(T::EXPLODETOENEMY)->y, kShotY);
    EXPECT_EQ(s.h.world.score(), 0);
    // At 14 a frame from 280 the shot (16 to each side) lies wholly past
    // the view's right edge (640) after 27 frames, inside the room.
    s.h.step(24);
    EXPECT_TRUE(s.alive(f.id));
    // After 26 frames the shot's left edge was at 280 + 364 - 16 = 628, still inside the view.
    // This step brings it to 642, past 640, and ends the shot.
    s.h.step();
    EXPECT_FALSE(s.alive(f.id));
    EXPECT_EQ(s.h.world.find(k)->x, 100);  // carried by neither
}

TEST(ShadowShots, TheKarthuneFiresByItsFacingAndWaitsTwentyFramesAlsoWhenItFacesNoWay) {
    struct Case {
        double directwo;
        TypeId shot;
        double dir;
    };
    // With a facing of 0 neither shot is made, yet the press still has to start the wait before
    // the next one.
    const Case cases[] = {{1, T::KZFIREPTWOR, 0}, {-1, T::KZFIREPTWOL, 180}, {0, eng::kNoType, 0}};
    for (const double ptwo : {11.0, 27.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "ptwo " << ptwo << ", directwo " << c.directwo);
            test::GameHarness h;
            h.g().pone = 99;
            h.g().ptwo = ptwo;
            h.g().keyjoytwo = 1;
            h.devices.controllers = 2;
            h.stage();
            h.flow_rooms();
            h.start();
            h.make_sized(T::MAINFLOORSOLID, 0, 400, 1000, 32);
            // What is made is player two's dummy, which becomes the fighter that ptwo selects. The
            // same handle goes on naming it, as the type check on the next line shows.
            Self p = h.self(h.make(T::PLAYERDUMMYTWO, 300, 400));
            ASSERT_TRUE(p.is(ptwo == 11 ? T::KARTHUNETWO : T::KARTHUNEALTTWO));
            h.step();
            // Written after the fighter's first frame and right before the press, so that the
            // frame of the shot sees this facing.
            h.g().directwo = c.directwo;
            h.devices.joy[2].buttons[2] = true;
            h.step();
            h.devices.joy[2].buttons[2] = false;
            EXPECT_EQ(h.g().okshoottwo, 0);
            const int shots = h.count(T::KZFIREPTWOR) + h.count(T::KZFIREPTWOL);
            ASSERT_EQ(shots, c.shot != eng::kNoType ? 1 : 0);
            if (c.shot != eng::kNoType) {
                const Self shot = h.first_self(c.shot);
                EXPECT_DOUBLE_EQ(shot.direction, c.dir);
                EXPECT_DOUBLE_EQ(shot.speed, 14);
                // The shot has already flown one frame, so its previous position is compared with
                // the fighter's previous one. The shot is made at the fighter's x and 25 above it.
                EXPECT_DOUBLE_EQ(shot.xprevious, p.xprevious);
                EXPECT_DOUBLE_EQ(shot.yprevious, p.yprevious - 25);
            }
            // The wait is counted from the frame of the press: 19 frames later firing is still
            // barred, and the twentieth allows it again.
            h.step(19);
            EXPECT_EQ(h.g().okshoottwo, 0);
            h.step();
            EXPECT_EQ(h.g().okshoottwo, 1);
        }
}

}  // namespace
