// The finale: the throne's dialogue and its timing, the halves' charge,
// turn, flames and stomps, the end of their phase, the last form's touch and
// its fall to the ultra shot, the flame's answer to each family, and the
// star.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/template.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::InstanceId;
using eng::Self;
using eng::TypeId;

// Puts the finale's actors on a plain 4000 by 1200 stage and watches them frame by frame. Nearly
// every test builds its own Finale, makes instances at chosen spots, sets the shared game values
// that the actors read, steps the harness and then checks positions, counts, score, views, sounds
// and the room's name. The stage must be set first, then the rooms that follow it, and the start
// comes last; instances are made only after that. Where an instance may be destroyed, tests keep
// its id and ask alive about it.
struct Finale {
    Finale() {
        h.stage("STAGE", 4000, 1200);
        // The throne's dialogue leads to the first of these rooms and the end of the shooter phase
        // to the second, so both have to be in the flow.
        h.flow_rooms({"RUVIDOZAHALL", "RUVIDOZALAST", "LANDSOFOSKARA"});
        h.start();
    }
    Self make(TypeId t, double x, double y) { return h.self(h.make(t, x, y)); }
    Self get(InstanceId id) { return h.self(h.world.find(id)); }
    // An id may find nothing, or find an instance whose alive flag is already down; both count as
    // dead.
    bool alive(InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    std::vector<Self> all(TypeId t) {
        std::vector<Self> out;
        for (eng::Instance* i : h.world.instances_of(t)) out.push_back(h.self(i));
        return out;
    }
    int effects(eng::EffectKind kind, int colour) {
        int n = 0;
        // Adds 1 for a match and 0 otherwise. Kind and colour must both fit, so an effect of
        // another colour in the same frames does not disturb the count.
        for (const eng::Effect& e : h.world.effects()) n += e.kind == kind && e.colour == colour;
        return n;
    }
    // Compares the first three views exactly, so a view that stayed visible fails the check just
    // as one that was never switched on.
    bool views(bool v0, bool v1, bool v2) {
        const auto& v = h.world.views();
        return v[0].visible == v0 && v[1].visible == v1 && v[2].visible == v2;
    }
    test::GameHarness h;
};

// --- the throne and its dialogue -------------------------------------------

TEST(Throne, TheFirstTouchPlaysTheDialogueAndLeavesForTheHall) {
    Finale f;
    const Self throne = f.make(T::RUVIDOZATHRONED, 500, 500);
    f.make(T::PLAYERDUMMYTWO, throne.x, throne.y);
    f.h.step(3);
    EXPECT_EQ(f.h.count(T::WORDSCONTROL), 0) << "player two starts nothing";
    const Self one = f.make(T::PLAYERDUMMY, throne.x, throne.y);
    f.h.step();  // the touch
    EXPECT_EQ(f.h.count(T::WORDSCONTROL), 1);
    EXPECT_TRUE(f.views(false, true, false));
    f.h.step(5);
    EXPECT_EQ(f.h.count(T::WORDSCONTROL), 1) << "later touches start nothing";
    // Takes player one off the throne, so the dialogue has to run on by itself from the one touch.
    one.x = 3000;
    struct Moment {
        int frame;  // after the touch
        TypeId shown;
    };
    const Moment moments[] = {{70, T::DRACWORDONE}, {370, T::MERCWORDONE}, {670, T::DRACWORDTWO}};
    // Frames count from the touch, and five have passed. Each round stops one frame short of its
    // moment and takes the last step alone: 70 - 1 - 5 = 64 frames and one more, then 370 - 1 - 70
    // = 299 and one more. That pins each panel to its exact frame.
    int now = 5;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.frame);
        f.h.step(m.frame - 1 - now);
        EXPECT_EQ(f.h.count(m.shown), 0);
        f.h.step();
        now = m.frame;
        ASSERT_EQ(f.h.count(m.shown), 1);
        const Self panel = f.all(m.shown)[0];
        EXPECT_EQ(panel.x, 640);
        EXPECT_EQ(panel.y, 880);
        // The sum over the three types shows that the earlier panel is gone by the frame in which
        // the next one appears.
        EXPECT_EQ(f.h.count(T::DRACWORDONE) + f.h.count(T::MERCWORDONE) + f.h.count(T::DRACWORDTWO),
                  1);
    }
    // The last panel came at frame 670, so the room holds through frame 769 and changes at 770.
    f.h.step(99);
    EXPECT_EQ(f.h.world.room_name(), "STAGE");
    f.h.step();
    EXPECT_EQ(f.h.world.room_name(), "RUVIDOZAHALL");
}

// --- the shooter pair --------------------------------------------------------

// A half on its own, its flames held back unless asked for.
Self half(Finale& f, TypeId type, double x, double y, bool flames = false) {
    const Self s = f.make(type, x, y);
    // The flames come from the timeline, so stopping it leaves the half with its movement and its
    // touches alone.
    if (!flames) s.set_timeline_running(false);
    return s;
}

// The offsets run from the half's left edge. For the left half, dx -50 is 50 pixels in front and
// in reach, while dx -150 is too far. For the right half, dx 150 is 50 pixels past its right edge
// at 100. A dy of -200 puts player one above either half, and a player behind the half starts no
// charge.
TEST(Shooters, ChargeAtPlayerOneAHundredInFrontAtTheirOwnY) {
    struct Case {
        TypeId type;
        double dx, dy;  // player one from the half's origin
        bool charges;
        double heading;
    };
    // The half is 100 wide from its origin, 166 high.
    const Case cases[] = {
        {T::RUVIDOZASHOOTERL, -50, 100, true, 180}, {T::RUVIDOZASHOOTERL, 150, 100, false, 0},
        {T::RUVIDOZASHOOTERL, -50, -200, false, 0}, {T::RUVIDOZASHOOTERL, -150, 100, false, 0},
        {T::RUVIDOZASHOOTERR, 150, 100, true, 0},   {T::RUVIDOZASHOOTERR, -50, 100, false, 0},
        {T::RUVIDOZASHOOTERR, 150, -200, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.dx) + "," +
                     std::to_string(c.dy));
        Finale f;
        const Self s = half(f, c.type, 1000, 500);
        f.make(T::PLAYERDUMMY, 1000 + c.dx, 500 + c.dy);
        f.h.g().hurtme = 0;
        f.h.step();
        EXPECT_EQ(s.speed, c.charges ? 16 : 0);
        // A half that stays put has no heading to promise; the 0 in those rows is filler.
        if (c.charges) {
            EXPECT_EQ(s.direction, c.heading);
        }
    }
}

// Two frames tell the markers apart. In the first the half overlaps the near marker and keeps its
// type; in the second that marker is gone, the far one lies there and the type changes. A second
// half, already of the new type, waits elsewhere, because the move to the start is made for the
// whole type.
TEST(Shooters, AtTheFarMarkerTheHalfTurnsAndEveryOneOfItsNewHalfGoesToTheStart) {
    struct Case {
        TypeId type, marker, becomes;
        double start_x;
    };
    const Case cases[] = {
        {T::RUVIDOZASHOOTERL, T::TURNMARKERR, T::RUVIDOZASHOOTERR, 10},
        {T::RUVIDOZASHOOTERR, T::TURNMARKERL, T::RUVIDOZASHOOTERL, 1170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Finale f;
        const Self other = half(f, c.becomes, 2000, 300);
        other.set_motion(0, 16);
        const Self s = half(f, c.type, 500, 500, true);
        // Position 40 is well past the beginning, so the 0 expected after the turn has to come
        // from a restart.
        s.set_timeline_position(40);
        s.set_motion(c.type == T::RUVIDOZASHOOTERL ? 180 : 0, 16);
        const Self passed = f.make(c.marker == T::TURNMARKERR ? T::TURNMARKERL : T::TURNMARKERR,
                                   s.x + 40, s.y + 20);
        f.h.step();
        EXPECT_EQ(s.type(), c.type) << "the near marker is passed over";
        f.h.world.destroy(f.h.world.find(passed.id()));
        f.make(c.marker, s.x + 40, s.y + 20);
        // Guard and timer are set before the turn: hitme must still be 1 in the turning frame and
        // fall to 0 once the timer has run out.
        s[game::hitme] = 1;
        s.set_timer(0, 3);
        f.h.step();
        EXPECT_EQ(s.type(), c.becomes);
        EXPECT_EQ(s.speed, 0);
        EXPECT_EQ(s.x, c.start_x);
        EXPECT_EQ(s.y, 762);
        EXPECT_EQ(s.timeline_position(), 0) << "its flames from the first moment";
        // This half heads right at 16 and still stands exactly at the start, so it is put there
        // after the frame's movement. Placed before it, it would be 16 pixels further on.
        EXPECT_EQ(other.x, c.start_x);
        EXPECT_EQ(other.speed, 16) << "one already charging goes on from the start";
        EXPECT_EQ(s[game::hitme], 1);
        f.h.step(3);
        EXPECT_EQ(s[game::hitme], 0) << "timer 0 carried over";
    }
}

// The first pair comes in frame 31, not earlier, and the second within the next 30 frames.
TEST(Shooters, EveryMomentBreathesTwoFlamesBothWays) {
    Finale f;
    const Self s = half(f, T::RUVIDOZASHOOTERR, 600, 500, true);
    f.h.step(30);
    EXPECT_EQ(f.h.count(T::DRACONFIRE), 0);
    f.h.step();
    ASSERT_EQ(f.h.count(T::DRACONFIRE), 2);
    double headings = 0;
    for (const Self& flame : f.all(T::DRACONFIRE)) {
        // A flame has moved once by the time it is seen, hence its own hspeed in the sum: from 600
        // + 109 = 709, one flame stands at 729 and the other at 689.
        EXPECT_EQ(flame.x, s.x + 109 + flame.hspeed.get());
        EXPECT_EQ(flame.y, s.y + 84);
        EXPECT_EQ(flame.speed, 20);
        headings += flame.direction;
    }
    // One flame heads 0 and the other 180. The unchanged y above rules out other pairs with the
    // same sum, such as 90 and 90.
    EXPECT_EQ(headings, 180);
    f.h.step(30);
    EXPECT_EQ(f.h.count(T::DRACONFIRE), 4);
}

// Player one, or two, falling onto a half.
Self faller(Finale& f, TypeId anchor, const Self& s, double dy, double vspeed) {
    // Starts one frame's movement short of dy, so the fighter is at dy when the step tests the
    // touch: with dy 30 and vspeed 3 it begins 27 below the half's origin. The x is the middle of
    // the half's width of 100.
    const Self p = f.make(anchor, s.x + 50, s.y + dy - vspeed);
    p.vspeed = vspeed;
    return p;
}

// Each failing row breaks one condition. The depth limit lies between 40.5 and 41, vspeed must be
// above 0, so standing or rising does not count, and hitme must be 0. Either player can score.
TEST(Shooters, AStompCountsFromAboveTheBandWhileTheGuardIsDown) {
    struct Case {
        TypeId anchor;
        double dy, vspeed, hitme;
        bool counts;
    };
    const Case cases[] = {
        {T::PLAYERDUMMY, 30, 3, 0, true},   {T::PLAYERDUMMYTWO, 30, 3, 0, true},
        {T::PLAYERDUMMY, 40.5, 3, 0, true}, {T::PLAYERDUMMY, 41, 3, 0, false},
        {T::PLAYERDUMMY, 30, 0, 0, false},  {T::PLAYERDUMMY, 30, -3, 0, false},
        {T::PLAYERDUMMY, 30, 3, 1, false},  {T::PLAYERDUMMYTWO, 30, 3, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.anchor) + " dy " + std::to_string(c.dy) + " vspeed " +
                     std::to_string(c.vspeed) + " hitme " + std::to_string(c.hitme));
        Finale f;
        f.h.g().ruvidozakill = 20;
        const Self s = half(f, T::RUVIDOZASHOOTERL, 1000, 500);
        s[game::hitme] = c.hitme;
        // Timer 0 lowers the guard when it runs out, so it is set long enough to keep hitme at 1
        // through the tested frame.
        if (c.hitme == 1) s.set_timer(0, 100);
        const double score = f.h.world.score();
        const Self p = faller(f, c.anchor, s, c.dy, c.vspeed);
        f.h.step();
        EXPECT_EQ(f.h.g().ruvidozakill, c.counts ? 19 : 20);
        EXPECT_EQ(f.h.starts_of(Snd::SQUISH), c.counts ? 1 : 0);
        EXPECT_EQ(f.h.world.score() - score, c.counts ? 1100 : 0);
        EXPECT_EQ(f.h.count(T::BLOODSPLATTERENEMY), c.counts ? 1 : 0);
        if (c.counts) {
            // A stomp that counts throws the fighter straight up at 4, which also stops it from
            // counting as falling.
            EXPECT_EQ(p.direction, 90);
            EXPECT_EQ(p.speed, 4);
            EXPECT_EQ(s[game::hitme], 1);
        }
    }
}

TEST(Shooters, GuardsAreEachHalfsOwnAndAFighterCountsOnceAFrame) {
    {
        // A second stomp within 12 frames: nothing; the other half counts.
        Finale f;
        // The counter goes 20, 19 after the first stomp, 18 when the other half is hit while the
        // first is still guarded, and 17 once that guard is down.
        f.h.g().ruvidozakill = 20;
        const Self a = half(f, T::RUVIDOZASHOOTERL, 1000, 500);
        const Self b = half(f, T::RUVIDOZASHOOTERR, 2000, 500);
        faller(f, T::PLAYERDUMMY, a, 30, 3);
        f.h.step();
        f.h.step(10);
        const Self again = faller(f, T::PLAYERDUMMY, a, 30, 3);
        faller(f, T::PLAYERDUMMYTWO, b, 30, 3);
        f.h.step();
        EXPECT_EQ(f.h.g().ruvidozakill, 18);
        EXPECT_EQ(again.speed, 3) << "no bounce either";
        f.h.step(2);  // the first half's guard is down again
        faller(f, T::PLAYERDUMMY, a, 30, 3);
        f.h.step();
        EXPECT_EQ(f.h.g().ruvidozakill, 17);
    }
    // Both players on one half in one frame, or one fighter onto two halves
    // on one spot (the first count sends it up): one count.
    for (const bool two_players : {true, false}) {
        SCOPED_TRACE(two_players);
        Finale f;
        f.h.g().ruvidozakill = 20;
        const Self a = half(f, T::RUVIDOZASHOOTERL, 1000, 500);
        faller(f, T::PLAYERDUMMY, a, 30, 3);
        // With two players the first count raises the half's guard against the second. With two
        // halves each has its own guard, so there it is the bounce that prevents a second count.
        if (two_players)
            faller(f, T::PLAYERDUMMYTWO, a, 30, 3);
        else
            half(f, T::RUVIDOZASHOOTERR, 1000, 500);
        f.h.step();
        EXPECT_EQ(f.h.g().ruvidozakill, 19);
    }
}

TEST(ShooterPhase, EndsTenFramesOfBurstsAndTwentyOfShatterAfterTheCounterReachesZero) {
    for (const double last_step : {1.0, 2.0}) {
        SCOPED_TRACE(last_step);
        Finale f;
        // Making the health object is what fills the counter to 20 and leaves view 0 as the
        // visible one; the other stomp tests set the counter by hand.
        f.make(T::RUVIDOZAHEALTH, 0, 0);
        EXPECT_EQ(f.h.g().ruvidozakill, 20);
        EXPECT_TRUE(f.views(true, false, false));
        half(f, T::RUVIDOZASHOOTERL, 1000, 500);
        half(f, T::RUVIDOZASHOOTERR, 2000, 500);
        f.h.g().ruvidozakill = last_step;
        f.h.step();
        f.h.g().ruvidozakill -= last_step;  // 0, or from 1 to -1 at once
        f.h.step();                         // the late update arms the end
        // Nine frames pass without a burst and the tenth brings two. The room then holds for 19
        // more frames and changes on the twentieth.
        f.h.step(9);
        EXPECT_EQ(f.effects(eng::EffectKind::Explosion, 16711808), 0);
        f.h.step();
        EXPECT_EQ(f.effects(eng::EffectKind::Explosion, 16711808), 2);
        EXPECT_TRUE(f.h.world.sounds().is_playing(Snd::SHATTER, f.h.world.frame()));
        // The counter drops further while the end is already running, and the 20 frames must be
        // neither restarted nor shortened.
        f.h.g().ruvidozakill = -5;  // later stomps change nothing
        f.h.step(19);
        EXPECT_EQ(f.h.world.room_name(), "STAGE");
        f.h.step();
        EXPECT_EQ(f.h.world.room_name(), "RUVIDOZALAST");
        EXPECT_FALSE(f.h.world.sounds().is_playing(Snd::SHATTER, f.h.world.frame()));
    }
}

// --- the last form -----------------------------------------------------------

TEST(LastForm, ItsTouchTakesAFullBarWhateverTheJumpOrHiding) {
    struct Case {
        double hurtme, direc, jump, hide;
        bool hurts;
    };
    const Case cases[] = {
        {1, 1, 0, 0, true},  {1, -1, 0, 0, true}, {1, 1, 1, 0, true},   {1, 1, 0, 1, true},
        {0, 1, 0, 0, false}, {1, 2, 0, 0, false}, {1, -2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hurtme) + " " + std::to_string(c.direc));
        Finale f;
        const Self form = f.make(T::RUVIDOZAKILL, 1000, 300);
        EXPECT_EQ(form.direction, 0);
        EXPECT_EQ(form.speed, 9);
        // At its own speed of 9 the form would move during the step; at rest it stays where player
        // one overlaps it.
        form.speed = 0;
        // Without its flames, any health lost in this test comes from the touch.
        form.set_timeline_running(false);
        f.make(T::PLAYERDUMMY, 1100, 500);
        f.h.g().hurtme = c.hurtme;
        f.h.g().direc = c.direc;
        f.h.g().jump = c.jump;
        f.h.g().hide = c.hide;
        f.h.step();
        EXPECT_EQ(f.h.world.health(), c.hurts ? 0 : 100);
        // A touch that hurts clears hurtme. The rows show that it needs hurtme at 1 and direc at 1
        // or -1, while jump and hide change nothing.
        EXPECT_EQ(f.h.g().hurtme, c.hurts ? 0 : c.hurtme);
    }
}

TEST(LastForm, OnlyTheUltraShotInUltraModeBurnsItAway) {
    Finale f;
    // The strike shows view 2 alone, so that view has to be defined beforehand.
    f.h.world.views()[2].defined = true;
    const Self form = f.make(T::RUVIDOZAKILL, 1000, 300);
    const Self other = f.make(T::RUVIDOZAKILL, 3000, 300);
    form.speed = 0;
    other.speed = 0;
    const Self quake = f.make(T::CONTROLQUAKE, 0, 0);
    f.make(T::SFXQUAKE, 0, 0);
    // Made before the burst and away from it, to show that the burst's colour and alpha reach
    // parts that were already there.
    const Self older_parts = f.make(T::XLBURNTPARTS, 100, 100);
    f.h.g().iamultra = 0;
    const Self shot = f.make(T::WEAPONULTRA, 1100, 500);
    // Speed 0 keeps the shot on the form through both frames, so iamultra is the one thing that
    // changes between them.
    shot.set_motion(180, 0);
    f.h.step();
    EXPECT_TRUE(f.alive(shot.id())) << "out of ultra mode it flies on";
    EXPECT_EQ(form.type(), T::RUVIDOZAKILL);
    f.h.g().iamultra = 1;
    f.h.step();
    EXPECT_FALSE(f.alive(shot.id()));
    EXPECT_EQ(form.type(), T::RUVIDOZADISAPPEAR);
    EXPECT_EQ(form.speed, 0);
    EXPECT_TRUE(f.views(false, false, true));
    EXPECT_EQ(f.h.count(T::ULTRAMARKER), 1);
    EXPECT_FALSE(f.alive(quake.id()));
    EXPECT_FALSE(f.h.world.sounds().is_playing(Snd::QUAKE, f.h.world.frame()));
    // It goes on breathing right at 19.2 until its burst.
    int frames = 0;
    // The limit of 100 ends the loop if the form never goes away; the count below then fails.
    while (f.alive(form.id()) && frames < 100) {
        f.h.step();
        ++frames;
    }
    EXPECT_EQ(frames, 29) << "its 30 pictures from the strike's frame";
    int from_it = 0;
    for (const Self& flame : f.all(T::DRACONFIRE)) {
        // The two forms stand 2000 pixels apart. A flame at 19.2 covers at most about 557 pixels
        // in 29 frames, so those from the form at 1000 stay below this line.
        if (flame.x > 2000) continue;  // the other form's
        EXPECT_EQ(flame.direction, 0);
        EXPECT_EQ(flame.speed, 19.2);
        ++from_it;
    }
    EXPECT_GE(from_it, 1);
    EXPECT_EQ(f.h.starts_of(Snd::EXPLOSIVES), 1);
    EXPECT_FALSE(f.h.world.find(other.id())->timeline.running) << "every other form's flames stop";
    std::vector<double> xs;
    for (const Self& parts : f.all(T::XLBURNTPARTS)) {
        EXPECT_EQ(parts.image_blend, 16711808);
        EXPECT_EQ(parts.image_alpha, 0.8);
        // The older parts were checked for colour too, but are left out of the positions, which
        // are the three new ones relative to the form's x of 1000.
        if (parts.id() != older_parts.id()) xs.push_back(parts.x - 1000);
    }
    EXPECT_EQ(xs, (std::vector<double>{-40, 0, 40}));
    EXPECT_EQ(f.h.count(T::RUVIDOZADEATHCONTROL), 1);
    EXPECT_TRUE(f.views(true, false, false));
    ASSERT_EQ(f.h.count(T::TOFINAL), 1);
    // The exit stands 96 pixels inside the right edge of the 4000 wide room, at 3904.
    EXPECT_EQ(f.all(T::TOFINAL)[0].x, 4000 - 96);
}

// --- the flame -----------------------------------------------------------

TEST(Flame, EachFamilyPutsItOutTurnsItBackOrLetsItPass) {
    enum What { Out, Back, Passes };
    struct Row {
        TypeId family;
        What what;
    };
    // The sides are not symmetrical: KZFIRER puts the flame out while KZFIREL passes. WMBONEDUST
    // is the one family that turns it back.
    const Row rows[] = {
        {T::WM, Out},
        {T::WMNODISAPPEAR, Out},
        {T::WMSOUL, Out},
        {T::WMBLUETHUNDER, Out},
        {T::WMSTARS, Out},
        {T::WMFIRE, Out},
        {T::WMFIRENODELETE, Out},
        {T::WMBLOODGORE, Out},
        {T::WMBONEDUST, Back},
        {T::WMICE, Out},
        {T::WMDISAPPEAR, Out},
        {T::WMWEB, Out},
        {T::KZFIRER, Out},
        {T::KZFIREL, Passes},
        {T::KZFIREPTWOR, Passes},
        {T::KZFIREPTWOL, Passes},
        {T::WMKINISESNBURN, Out},
        {T::WMTELEKINISES, Out},
        {T::WMBUBBLEUP, Passes},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.family);
        Finale f;
        const Self flame = f.make(T::DRACONFIRE, 300, 300);
        flame.set_motion(0, 1);
        eng::Instance* shot = f.h.make(r.family, 300, 300);
        // Gives every family the same picture, so whether it overlaps the flame does not depend on
        // its own sprite.
        f.h.world.set_sprite(shot, Spr::phoenixballR);
        f.h.step();
        EXPECT_EQ(f.alive(flame.id()), r.what != Out);
        EXPECT_TRUE(f.alive(shot->id)) << "the shot is left alone";
        EXPECT_EQ(f.effects(eng::EffectKind::Explosion, 8454143), r.what == Out ? 1 : 0);
        if (r.what == Out) continue;
        EXPECT_EQ(flame.hspeed, r.what == Back ? -1 : 1);
        f.h.step();
        // The turn is made anew in each frame of overlap: 1 becomes -1 and then 1 again. For
        // families that pass, it was 1 all along.
        EXPECT_EQ(flame.hspeed, 1) << "turned again while it still overlaps";
        if (r.what == Back) {
            // With the shot gone nothing turns the flame again, so the reversal by hand lasts and
            // the sprite must follow it to the left.
            f.h.world.destroy(f.h.world.find(shot->id));
            flame.reverse_h();
            f.h.step();
            EXPECT_EQ(flame.sprite(), Spr::dracflamerL);
        }
    }
}

TEST(Flame, HurtsPlayerOneAndEndsOutsideTheRoom) {
    Finale f;
    const Self flame = f.make(T::DRACONFIRE, 1000, 500);
    flame.set_motion(180, 0);
    f.make(T::PLAYERDUMMY, 1000, 520);
    f.h.step();
    EXPECT_EQ(f.h.world.health(), 90);
    EXPECT_FALSE(f.alive(flame.id()));
    // From x 30 at 20 a frame it is at -50 after four frames, beyond the room's left edge.
    const Self away = f.make(T::DRACONFIRE, 30, 200);
    away.set_motion(180, 20);
    f.h.step(4);
    EXPECT_FALSE(f.alive(away.id()));
}

// --- the star ----------------------------------------------------------------

TEST(UltraStar, ResetsTheModeAndTheViewsAndOnlyPlayerOneCatchesIt) {
    Finale f;
    f.h.world.views()[2].defined = true;
    f.h.world.views()[0].visible = false;
    // All three views start in the opposite state of what the star should leave, so each of them
    // has to be changed.
    f.h.world.views()[1].visible = true;
    f.h.world.views()[2].visible = true;
    f.h.g().iamultra = 1;
    const Self star = f.make(T::ULTRASTARBOUNCER, 500, 500);
    // No step lies between making the star and this check: the reset happens on creation.
    EXPECT_EQ(f.h.g().iamultra, 0);
    EXPECT_TRUE(f.views(true, false, false));
    f.make(T::PLAYERDUMMYTWO, 500, 540);
    f.h.step(2);
    EXPECT_TRUE(f.alive(star.id()));
    EXPECT_EQ(f.h.g().iamultra, 0);
}

TEST(UltraStar, AMercilessGlowsButThrowsItsAxes) {
    test::FighterStage s(true);
    // The fighter at 1000, 500 is then 320 pixels from the view's left edge and 240 from its top,
    // which leaves room for an axe to appear inside.
    s.h.world.views()[0].x = 680;  // the axes live inside view 0
    s.h.world.views()[0].y = 260;
    s.ground();
    s.make_fighter(T::MERCILESS, 1000, 500);
    s.h.g().direc = 1;
    s.h.step();
    s.h.make(T::ULTRASTARBOUNCER, 1000, 480);
    s.h.step();
    EXPECT_EQ(s.h.g().iamultra, 1);
    EXPECT_EQ(s.h.self(s.f).image_blend, 8454143);
    s.h.devices.pad_face[2] = true;
    s.h.step();
    EXPECT_EQ(s.h.count(T::WEAPONULTRA), 0);
    // Either side will do; what matters is that one axe is thrown and no ultra shot.
    EXPECT_EQ(s.h.count(T::WEAPONvikingaxeR) + s.h.count(T::WEAPONvikingaxeL), 1);
}

}  // namespace
