// Countdown timers and timelines: when a timer set in any phase fires, and
// which moments a timeline runs when it is started, moved, restarted or set
// by another instance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Reads the frame number when it is called, so a handler must call it while it runs. The result
// looks like "self@4", the form the expected logs in the timer tests are written in.
std::string at_frame(const std::string& what, const Self& self) {
    return what + "@" + std::to_string(self.world().frame());
}

// --- timers --------------------------------------------------------------------

// A timer set to n in frame f fires in frame f + n, whichever phase set it,
// on the setter itself and on an instance whose timers come later in the
// same timer phase. 0 counts as 1.
TEST(Timers, ATimerOfNFiresNFramesAfterTheFrameItWasSetInWhicheverPhaseSetIt) {
    constexpr std::int64_t kAt = 3;
    const char* const phases[] = {"room start",   "early", "timeline",      "lower timer",
                                  "higher timer", "key",   "main",          "boundary",
                                  "collision",    "late",  "animation end", "draw"};
    for (const double n : {0.0, 1.0, 2.0, 5.0}) {
        // These strings only select a handler: each must match the argument of one in(...) call
        // below. A name that matches none would set no timer, and the log would stay empty.
        for (const std::string phase : phases) {
            SCOPED_TRACE(phase + " n=" + std::to_string(n));
            test::Harness h;
            // The room is entered before frame 0, as if at the end of frame -1.
            const std::int64_t set_in = phase == "room start" ? -1 : kAt;
            // With n = 0 set in frame 3 this gives 3 + 1 = 4; with n = 5 set at room start it
            // gives -1 + 5 = 4.
            const std::int64_t fires = set_in + std::max<std::int64_t>(1, std::int64_t(n));
            const TypeId target =
                h.type("TARGET")
                    .on_timer(5, [&](Self& self) { h.note(at_frame("other", self)); })
                    .id();
            // Builds the handler for one phase. Handlers for all the phases are attached in every
            // case, and only the one whose name equals the phase under test sets the timers.
            auto in = [&, phase](const char* p) {
                return [&, phase, p](Self& self) {
                    // The frame check matters as much as the name: the main handler, for one, runs
                    // every frame, and setting a timer of 2 or 5 again each frame would start its
                    // count over each time, so it would never fire.
                    if (phase != p || self.world().frame() != set_in) return;
                    self.set_timer(5, n);
                    self.with_first(target, [&](Self& t) { t.set_timer(5, n); });
                };
            };
            // The timeline is started at room entry and advances by one position a frame, so a
            // moment at position 3 runs in frame 3.
            const eng::TimelineId tl = h.world.catalog().timelines.add(eng::TimelineInfo{
                "TL", {{double(kAt), [&](Self& self) { in("timeline")(self); }}}});
            const TypeId wall = h.type("WALL").sprite(h.box16).id();
            const TypeId setter =
                h.type("SETTER")
                    .sprite(h.box16)
                    .on_room_start(in("room start"))
                    .on_early(in("early"))
                    .on_timer(2, in("lower timer"))
                    .on_timer(9, in("higher timer"))
                    .on_key(eng::key::Space, in("key"))
                    .on_main(in("main"))
                    .on_boundary(in("boundary"))
                    .on_collision(wall, [&](Self& self, Self&) { in("collision")(self); })
                    .on_late(in("late"))
                    .on_animation_end(in("animation end"))
                    .on_draw(in("draw"))
                    .on_timer(5, [&](Self& self) { h.note(at_frame("self", self)); })
                    .id();
            h.room();
            h.world.rooms().on_create("TESTROOM", [&](eng::Scope& s) {
                // The setter spans [-4, 12) and the wall [0, 16), so they overlap, and as the wall
                // is not solid the setter is not put back. The target is created after the setter,
                // which puts its timers later in the same timer phase.
                s.create_at(wall, 0, 0);
                Self st = s.create_at(setter, -4, 0);  // partly outside the room
                // Timers 2 and 9 serve as the phases "lower timer" and "higher timer", on either
                // side of the tested timer 5. Set at room entry, which counts as frame -1, they
                // fire in frame -1 + 4 = 3, the frame the guard waits for.
                st.set_timer(2, kAt + 1);
                st.set_timer(9, kAt + 1);
                st.set_timeline(tl);
                s.create_at(target, 0, 0);
            });
            // Held down from before the start, so that the key handler also runs in frame 3.
            h.devices.keys.set(eng::key::Space);
            h.start();
            // Runs frames 0 to fires + 7. The frames past the expected one would show a timer that
            // fires late or a second time, since the log must match exactly.
            h.step(int(fires) + 8);
            const std::string f = std::to_string(fires);
            EXPECT_THAT(h.log, ElementsAre("self@" + f, "other@" + f));
        }
    }
}

// Timer 0 would fire at 5 but is set again in frame 3 and fires at 3 + 5 = 8. Timer 1 would fire
// at 2 but is turned off in frame 1. Timer 2 sets itself again each time it fires.
TEST(Timers, SettingAgainRestartsTheCountAndBelowZeroTurnsItOff) {
    test::Harness h;
    const TypeId clock = h.type("CLOCK")
                             .on_main([&](Self& self) {
                                 switch (self.world().frame()) {
                                     case 0:
                                         self.set_timer(0, 5);
                                         self.set_timer(1, 2);
                                         self.set_timer(2, 3);
                                         break;
                                     case 3:
                                         self.set_timer(0, 5);  // fires at 8, not 5
                                         break;
                                     case 1:
                                         self.set_timer(1, -1);
                                         EXPECT_EQ(self.timer(1), -1.0);
                                         break;
                                     default:
                                         break;
                                 }
                             })
                             .on_timer(0, [&](Self& self) { h.note(at_frame("t0", self)); })
                             .on_timer(1, [&](Self& self) { h.note(at_frame("t1", self)); })
                             .on_timer(2,
                                       [&](Self& self) {
                                           h.note(at_frame("t2", self));
                                           self.set_timer(2, 3);  // every third frame
                                       })
                             .id();
    h.room();
    h.start();
    h.make(clock);
    // Frames 0 to 11; the next firing of timer 2, at 12, falls just outside.
    h.step(12);
    EXPECT_THAT(h.log, ElementsAre("t2@3", "t2@6", "t0@8", "t2@9"));
}

// A room entered at the end of frame f counts the timers set while it is
// built from frame f + 1; the start-up room is entered as if in frame -1.
TEST(Timers, TimersSetWhileARoomIsEnteredCountFromTheNextFrame) {
    test::Harness h;
    const TypeId alarm = h.type("ALARM")
                             .on_create([](Self& self) { self.set_timer(0, 3); })
                             .on_timer(0, [&](Self& self) { h.note(at_frame(self.room(), self)); })
                             .id();
    const TypeId door = h.type("DOOR")
                            .on_main([](Self& self) {
                                if (self.world().frame() == 4) self.room_goto("NEXT");
                            })
                            .id();
    eng::RoomDef& first = h.room("FIRST");
    h.place(first, alarm, 0, 0);
    h.place(first, door, 0, 0);
    h.place(h.room("NEXT"), alarm, 0, 0);
    h.start();
    h.step(10);
    EXPECT_THAT(h.log, ElementsAre("FIRST@2", "NEXT@7"));
}

// --- timelines -----------------------------------------------------------------

using Moments = std::vector<std::pair<double, eng::Moment>>;

// A moment that notes its owner's type, its position and the frame.
eng::Moment mark(test::Harness& h, double pos) {
    // The harness is captured by reference, so it must outlive the timeline that holds this
    // moment. The position is cut to a whole number in the note, which then reads like "T2@5".
    return [&h, pos](Self& self) {
        h.note(h.world.types().name(self.type()) + std::to_string(int(pos)) + "@" +
               std::to_string(self.world().frame()));
    };
}
// Keeps the order given. The callers list positions in ascending order, and tests that add a
// moment of their own insert it where that order holds.
Moments marks(test::Harness& h, std::initializer_list<double> at) {
    Moments out;
    for (double p : at) out.emplace_back(p, mark(h, p));
    return out;
}
eng::TimelineId timeline(test::Harness& h, Moments moments) {
    // Every timeline gets the same name; tests that use several tell them apart by the returned
    // id.
    return h.world.catalog().timelines.add(eng::TimelineInfo{"TL", std::move(moments)});
}
// Enters a room holding one instance of `type` that runs `tl`.
eng::Instance* run_one(test::Harness& h, TypeId type, eng::TimelineId tl, double position = 0,
                       bool loop = false, double speed = 1) {
    h.room();
    h.start();
    eng::Instance* i = h.make(type);
    Self s = h.self(i);
    // Set before the first step, so a moment at the start position runs in frame 0.
    s.set_timeline(tl, position, true, loop);
    s.set_timeline_speed(speed);
    return i;
}

TEST(TimelineLoops, MomentsRunAtTheirPositionsAndALoopStartsOverAfterTheLast) {
    struct Case {
        bool loop;
        double speed;
        std::vector<std::string> runs;
    };
    // At speed 0.5 the position is 2 only in frame 4. At speed 2 with a loop, frame 1 stands at 2
    // and frame 2 would stand at 4, past the last moment, so it starts over at 0.
    const Case cases[] = {
        {false, 1, {"T0@0", "T2@2"}},
        {true, 1, {"T0@0", "T2@2", "T0@3", "T2@5", "T0@6"}},
        {false, 0.5, {"T0@0", "T2@4"}},
        {true, 2, {"T0@0", "T2@1", "T0@2", "T2@3", "T0@4", "T2@5", "T0@6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.loop) + " speed " + std::to_string(c.speed));
        test::Harness h;
        const TypeId type = h.type("T").id();
        run_one(h, type, timeline(h, marks(h, {0, 2})), 0, c.loop, c.speed);
        h.step(7);
        EXPECT_THAT(h.log, ElementsAreArray(c.runs));
    }
}

// Wraps the free helpers so that tests need not pass the harness. The members hide the free
// functions of the same names, which is why each call inside is written with a leading ::. Each
// test gets a new fixture, and so its own world.
class Timelines : public ::testing::Test {
   protected:
    eng::Moment mark(double pos) { return ::mark(h, pos); }
    Moments marks(std::initializer_list<double> at) { return ::marks(h, at); }
    eng::TimelineId timeline(Moments moments) { return ::timeline(h, std::move(moments)); }
    eng::Instance* run_one(TypeId type, eng::TimelineId tl, double position = 0, bool loop = false,
                           double speed = 1) {
        return ::run_one(h, type, tl, position, loop, speed);
    }
    test::Harness h;
};

// A frame runs the moments from its position up to, but not including, the position one speed
// further on. Frame 0 covers [1.5, 2.5) and runs 2; frame 1 covers [2.5, 3.5) and runs 3.
TEST_F(Timelines, StartingAtAPositionSkipsTheMomentsBeforeIt) {
    const TypeId type = h.type("T").id();
    run_one(type, timeline(marks({0, 1, 2, 3})), 1.5);
    h.step(4);
    EXPECT_THAT(h.log, ElementsAre("T2@0", "T3@1"));
}

TEST_F(Timelines, AMomentThatSetsThePositionRunsNothingMoreUntilTheNextFrame) {
    // At 2 the timeline goes back to 0: the moment at 0 runs in the next frame.
    const TypeId rewinder = h.type("R").id();
    auto moments = marks({0, 1});
    moments.emplace_back(2, [this](Self& self) {
        // Builds the noting moment and runs it at once, so the note is written before the jump.
        // The frame's normal advance must not be added to the new position: 0 would become 1 and
        // R0@3 would be lost.
        mark(2)(self);
        self.set_timeline_position(0);
    });
    run_one(rewinder, timeline(moments));
    h.step(6);
    EXPECT_THAT(h.log, ElementsAre("R0@0", "R1@1", "R2@2", "R0@3", "R1@4", "R2@5"));
}

TEST_F(Timelines, AJumpDropsTheRestOfTheFramesMomentsAndRunsTheTargetNextFrame) {
    // Two positions a frame: the jump at 0 leaves the moment at 1 unrun.
    const TypeId jumper = h.type("J").id();
    auto moments = marks({1, 5, 6});
    moments.insert(moments.begin(), {0.0, [this](Self& self) {
                                         mark(0)(self);
                                         self.set_timeline_position(5);
                                     }});
    run_one(jumper, timeline(moments), 0, false, 2);
    // Frame 0 covers [0, 2) but is cut short by the jump; frame 1 covers [5, 7) and so runs both 5
    // and 6.
    h.step(3);
    EXPECT_THAT(h.log, ElementsAre("J0@0", "J5@1", "J6@1"));
}

TEST_F(Timelines, ATimelineRestartedEveryFrameRunsOnlyItsMomentsAtZero) {
    const eng::TimelineId tl = timeline(marks({0, 1, 2}));
    // Restarted from outside the timeline, in the main phase, while the second type below rewinds
    // itself from within its own moment at 0. In both, the moment at 1 is never reached.
    const TypeId restarter =
        h.type("M").on_main([tl](Self& self) { self.set_timeline(tl, 0); }).id();
    auto self_restarting = marks({1});
    self_restarting.insert(self_restarting.begin(), {0.0, [this](Self& self) {
                                                         mark(0)(self);
                                                         self.set_timeline_position(0);
                                                     }});
    const eng::TimelineId tl2 = timeline(self_restarting);
    const TypeId own = h.type("O").id();
    h.room();
    h.start();
    h.self(h.make(restarter)).set_timeline(tl);
    h.self(h.make(own)).set_timeline(tl2);
    h.step(3);
    EXPECT_THAT(h.log, ElementsAre("M0@0", "O0@0", "M0@1", "O0@1", "M0@2", "O0@2"));
}

// A timeline set by another instance during the timeline phase runs nothing
// in that phase, whether its owner comes before or after the setter; one set
// before the phase runs in it.
TEST_F(Timelines, ATimelineSetDuringThePhaseByAnotherInstanceWaitsForTheNextFrame) {
    const eng::TimelineId given = timeline(marks({0, 1}));
    // Has a moment at every position the test reaches, so an instance that kept this timeline by
    // mistake would leave an extra note such as L1@1 or E2@2.
    const eng::TimelineId busy = timeline(marks({0, 1, 2, 3, 4}));
    const TypeId early = h.type("E").id();
    const TypeId setter = h.type("S").id();
    const TypeId late = h.type("L").id();
    const TypeId prompt = h.type("P")
                              .on_early([given](Self& self) {
                                  if (self.world().frame() == 1) self.set_timeline(given);
                              })
                              .id();
    const eng::TimelineId cue =
        timeline({{1.0, [given, early, late](Self& self) {
                       self.with_all(early, [&](Self& o) { o.set_timeline(given); });
                       self.with_all(late, [&](Self& o) { o.set_timeline(given); });
                   }}});
    h.room();
    h.start();
    // The order of creation is the order within the timeline phase: one receiver before the
    // setter, one after it. The notes of a frame come out in the same order.
    h.self(h.make(early)).set_timeline(busy);
    h.self(h.make(setter)).set_timeline(cue);
    h.self(h.make(late)).set_timeline(busy);
    h.make(prompt);
    h.step(4);
    EXPECT_THAT(h.log, ElementsAre("E0@0", "L0@0",          // frame 0
                                   "E1@1", "P0@1",          // E ran before the cue; L waits
                                   "E0@2", "L0@2", "P1@2",  //
                                   "E1@3", "L1@3"));
}

TEST_F(Timelines, AnUnknownTimelineStartsNothingAndKeepsTheCurrentOne) {
    const TypeId type = h.type("T").id();
    const eng::TimelineId tl = timeline(marks({0, 1}));
    eng::Instance* i = run_one(type, tl);
    h.step();
    Self s = h.self(i);
    // The test adds only one timeline, so tl + 1 names none, and neither does -1. Had either call
    // taken effect, the position would be back at 0 and the second step would not note T1@1.
    s.set_timeline(tl + 1, 0);
    s.set_timeline(-1, 0);
    EXPECT_EQ(s.timeline(), tl);
    EXPECT_EQ(s.timeline_position(), 1.0);
    h.step();
    EXPECT_THAT(h.log, ElementsAre("T0@0", "T1@1"));
}

}  // namespace
