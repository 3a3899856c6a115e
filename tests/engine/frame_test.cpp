// The frame: the phases in order, the snapshot each phase takes, and the
// motion phase (friction, gravity, directions of pure motion).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
}

// --- phase order ---------------------------------------------------------------

TEST(Frame, PhasesRunInOrderAndMotionFallsBetweenMainAndRoomEvents) {
    test::Harness h;
    // Builds a handler that logs its phase with the x of that moment, which shows on which side of
    // the motion phase it ran.
    auto at = [&h](std::string what) {
        return [&h, what](Self& self) { h.note(what + " " + num(self.x)); };
    };
    const eng::TimelineId tl =
        h.world.catalog().timelines.add(eng::TimelineInfo{"TL", {{0.0, at("timeline")}}});
    const TypeId wall = h.type("WALL").sprite(h.box16).id();
    const TypeId probe = h.type("PROBE")
                             .sprite(h.box16)
                             .on_early(at("early"))
                             .on_timer(0, at("timer"))
                             .on_key(eng::key::Space, at("key"))
                             .on_main(at("main"))
                             .on_boundary(at("boundary"))
                             .on_collision(wall, [&](Self& self, Self&) { at("collision")(self); })
                             .on_late(at("late"))
                             .on_animation_end(at("animation end"))
                             .on_draw(at("draw"))
                             .on_room_end(at("room end"))
                             .id();
    h.room();
    h.world.rooms().on_create("TESTROOM", [&](eng::Scope& s) {
        s.create_at(wall, 0, 0);
        // At -8 the 16 pixel box reaches over the room's left edge and overlaps the wall at 0, so
        // the boundary and collision handlers both have cause to run. The speed of 1 turns -8 into
        // -7 at the motion phase.
        Self p = s.create_at(probe, -8, 0);
        p.set_hv(1, 0);
        // A timer set to 1 runs out in the first frame, the one frame this test steps.
        p.set_timer(0, 1);
        p.set_timeline(tl);
    });
    h.start();
    h.devices.keys.set(eng::key::Space);
    // The restart is requested before the step so that the room ends within this frame; its event
    // comes last, after the drawing.
    h.world.request_restart();
    h.step();
    EXPECT_THAT(h.log, ElementsAre("early -8", "timeline -8", "timer -8", "key -8", "main -8",
                                   "boundary -7", "collision -7", "late -7", "animation end -7",
                                   "draw -7", "room end -7"));
}

TEST(Frame, AMainUpdateSeesTheMotionOfThePreviousFrame) {
    test::Harness h;
    std::vector<double> seen_in_main, seen_in_late;
    const TypeId walker = h.type("WALKER")
                              .on_main([&](Self& self) { seen_in_main.push_back(self.x); })
                              .on_late([&](Self& self) { seen_in_late.push_back(self.x); })
                              .id();
    h.room();
    h.start();
    h.self(h.make(walker)).set_hv(2, 0);
    h.step(3);
    // In the first frame main still sees the starting 0 and late already sees 2. The two lists
    // therefore stay one move apart.
    EXPECT_THAT(seen_in_main, ElementsAre(0, 2, 4));
    EXPECT_THAT(seen_in_late, ElementsAre(2, 4, 6));
}

// A rider that reads the floor's speed in the main update lands where the
// floor will stand after the motion phase, whichever of them came first.
TEST(Frame, ARideReadingTheFloorsSpeedLandsWhereTheFloorWillBe) {
    for (const bool rider_first : {true, false}) {
        SCOPED_TRACE(rider_first);
        test::Harness h;
        const TypeId floor = h.type("FLOOR").sprite(h.box32).id();
        const TypeId rider = h.type("RIDER")
                                 .on_main([&](Self& self) {
                                     self.with_first(floor, [&](Self& f) {
                                         // The rider has no speed of its own, so the motion phase
                                         // leaves it where this puts it. In the first frame it
                                         // takes 100 + 3 and 200 - 1 - 16, that is 103 and 183,
                                         // and the floor then moves to 103, 199.
                                         self.x = f.x + f.hspeed;
                                         self.y = f.y + f.vspeed - 16;
                                     });
                                 })
                                 .id();
        h.room();
        h.start();
        // The instance made first also runs its main update first, so the two orders cover a rider
        // that acts before the floor and one that acts after it.
        eng::Instance* r = rider_first ? h.make(rider) : nullptr;
        eng::Instance* f = h.make(floor, 100, 200);
        if (!rider_first) r = h.make(rider);
        h.self(f).set_hv(3, -1);
        for (int frame = 0; frame < 4; ++frame) {
            h.step();
            EXPECT_EQ(r->x, f->x);
            EXPECT_EQ(r->y, f->y - 16);
        }
    }
}

// --- snapshots -----------------------------------------------------------------

// An instance made during a phase first takes part in the next phase.
TEST(Frame, AnInstanceMadeDuringAPhaseJoinsAtTheNextPhase) {
    struct Case {
        const char* maker;
        // What the new instance logs in the frame of its creation, in phase order. An empty list
        // means that it takes no part in that frame at all.
        std::vector<std::string> joins;
    };
    const Case cases[] = {
        {"early", {"timeline", "main", "collision", "moved", "late", "draw"}},
        {"timeline", {"main", "collision", "moved", "late", "draw"}},
        {"timer", {"main", "collision", "moved", "late", "draw"}},
        {"main", {"collision", "moved", "late", "draw"}},
        {"collision", {"late", "draw"}},
        {"late", {"draw"}},
        {"draw", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maker);
        test::Harness h;
        std::vector<std::string> joined;
        const std::string maker = c.maker;
        // Declared ahead of the handlers, which capture it by reference; the real id is filled in
        // when PROBE is defined below, before any handler runs.
        eng::TypeId probe = eng::kNoType;
        auto make_in = [&, maker](const char* phase) {
            return [&, maker, phase](Self& self) {
                // The maker has a handler in every tested phase, but only the one named by the
                // case creates, and only in frame 1. That is the second and last step, so the log
                // holds a single partial frame of the probe.
                if (maker == phase && self.world().frame() == 1) self.create_at(probe, 0, 0);
            };
        };
        auto& timelines = h.world.catalog().timelines;
        // The moment at 0 is due as soon as the timeline first runs. Only a probe made in the
        // early phase is there in time for that.
        const eng::TimelineId probe_tl = timelines.add(
            eng::TimelineInfo{"PROBE", {{0.0, [&](Self&) { joined.push_back("timeline"); }}}});
        const eng::TimelineId maker_tl = timelines.add(
            eng::TimelineInfo{"MAKER", {{1.0, [&](Self& self) { make_in("timeline")(self); }}}});
        const TypeId wall = h.type("WALL").sprite(h.box16).id();
        probe = h.type("PROBE")
                    .sprite(h.box16)
                    .on_create([&](Self& self) {
                        // The motion phase calls no handler, so it is made visible by this speed:
                        // x is 1 at the late update if the probe was moved after its creation and
                        // 0 if it was not.
                        self.set_hv(1, 0);
                        self.set_timeline(probe_tl);
                    })
                    .on_early([&](Self&) { joined.push_back("early"); })
                    .on_main([&](Self&) { joined.push_back("main"); })
                    .on_collision(wall, [&](Self&, Self&) { joined.push_back("collision"); })
                    .on_late([&](Self& self) {
                        if (self.x == 1) joined.push_back("moved");
                        joined.push_back("late");
                    })
                    .on_draw([&](Self&) { joined.push_back("draw"); })
                    .id();
        const TypeId maker_t =
            h.type("MAKER")
                .sprite(h.box16)
                .on_early(make_in("early"))
                .on_timer(0, make_in("timer"))
                .on_main(make_in("main"))
                .on_collision(wall, [&](Self& self, Self&) { make_in("collision")(self); })
                .on_late(make_in("late"))
                .on_draw(make_in("draw"))
                .id();
        h.room();
        h.world.rooms().on_create("TESTROOM", [&](eng::Scope& s) {
            // The wall lies under the maker and under the place where probes appear, so both can
            // collide in any frame.
            s.create_at(wall, 0, 0);
            Self m = s.create_at(maker_t, 0, 0);
            // The timer of 2 and the maker's timeline moment at 1 both fall in the second step,
            // matching the frame test in make_in.
            m.set_timer(0, 2);
            m.set_timeline(maker_tl);
        });
        h.start();
        // The first step makes no probe; it only brings the timer, the timeline and the frame
        // number to the point where the second one creates.
        h.step(2);
        // The motion phase shows as "moved", noted at the late update.
        EXPECT_THAT(joined, ElementsAreArray(c.joins));
    }
}

TEST(Frame, AnInstanceDestroyedOrDeactivatedDuringAPhaseIsSkippedFromThenOn) {
    // Destroying and deactivating must give the same log, as neither leaves an instance that
    // handlers run for.
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy);
        test::Harness h;
        const TypeId victim = h.type("VICTIM")
                                  .on_main([&](Self&) { h.note("victim main"); })
                                  .on_timer(0, [&](Self&) { h.note("victim timer"); })
                                  .on_late([&](Self&) { h.note("victim late"); })
                                  .id();
        const TypeId striker = h.type("STRIKER")
                                   .on_main([&](Self& self) {
                                       h.note("striker main");
                                       self.with_all(victim, [&](Self& v) {
                                           if (destroy)
                                               v.destroy();
                                           else
                                               v.deactivate();
                                       });
                                   })
                                   .id();
        h.room();
        h.world.rooms().on_create("TESTROOM", [&](eng::Scope& s) {
            s.create_at(victim, 0, 0);  // before the striker: its main update has run
            s.create_at(striker, 0, 0);
            // This victim is in the snapshot of the main update but comes after the striker, so
            // its main must be skipped. Its timer would run out in the second frame if it still
            // counted.
            s.create_at(victim, 0, 0).set_timer(0, 2);
        });
        h.start();
        h.step(3);
        // One victim runs its main once and then vanishes from the log before the late update of
        // that same frame. The striker goes on alone for three frames.
        EXPECT_THAT(h.log,
                    ElementsAre("victim main", "striker main", "striker main", "striker main"));
    }
}

// --- motion --------------------------------------------------------------------

TEST(Motion, PureHorizontalOrVerticalMotionHasAnExactDirection) {
    struct Case {
        const char* what;
        std::function<void(Self&)> set;
        double direction;
    };
    const Case cases[] = {
        {"hv left", [](Self& s) { s.set_hv(-3, 0); }, 180},
        {"hv right", [](Self& s) { s.set_hv(0.1, 0); }, 0},
        {"hv up", [](Self& s) { s.set_hv(0, -2); }, 90},
        {"hv down", [](Self& s) { s.set_hv(0, 2); }, 270},
        {"hspeed alone", [](Self& s) { s.hspeed = -2.5; }, 180},
        {"vspeed zeroed",
         [](Self& s) {
             // 200 degrees points left and a little down, so clearing vspeed leaves a pure left
             // motion of exactly 180.
             s.set_motion(200, 3);
             s.vspeed = 0;
         },
         180},
        {"hspeed zeroed",
         [](Self& s) {
             // 80 degrees points up and a little right; with hspeed cleared, 90 remains.
             s.set_motion(80, 3);
             s.hspeed = 0;
         },
         90},
        {"motion -180", [](Self& s) { s.set_motion(-180, 4); }, 180},
        {"motion 540", [](Self& s) { s.set_motion(540, 4); }, 180},
        {"motion 360", [](Self& s) { s.set_motion(360, 4); }, 0},
        {"motion -90", [](Self& s) { s.set_motion(-90, 4); }, 270},
        {"direction written",
         [](Self& s) {
             s.speed = 2;
             s.direction = 180;
         },
         180},
        {"added", [](Self& s) { s.add_motion(180, 3); }, 180},
        {"added twice", [](Self& s) { s.add_motion(90, 3).add_motion(180, 2).add_motion(270, 3); },
         180},
    };
    // The comparisons are exact on purpose. In doubles the sine of 180 degrees comes out near
    // 1.2e-16 rather than 0, and such a remainder would show as a drift on the other axis. Angles
    // outside 0 to 360 are brought into range as well: 540 reads as 180 and -90 as 270.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Harness h;
        const TypeId t = h.type("MOVER").id();
        h.room();
        h.start();
        Self s = h.self(h.make(t));
        c.set(s);
        EXPECT_EQ(s.direction, c.direction);
        if (c.direction == 0 || c.direction == 180) {
            EXPECT_EQ(s.vspeed, 0.0);
        } else {
            EXPECT_EQ(s.hspeed, 0.0);
        }
        // The components are saved before the step, so the move must equal them to the last bit
        // and leave the resting axis untouched.
        const double x = s.x, y = s.y, hs = s.hspeed, vs = s.vspeed;
        h.step();
        EXPECT_EQ(s.direction, c.direction);
        EXPECT_EQ(s.x, x + hs);
        EXPECT_EQ(s.y, y + vs);
    }
}

TEST(Motion, AMotionlessInstanceKeepsItsLastDirection) {
    test::Harness h;
    const TypeId t = h.type("MOVER").id();
    h.room();
    h.start();
    Self s = h.self(h.make(t));
    s.set_motion(135, 2);
    // Stopping through speed, or through set_hv with two zeros, keeps 135. Writing the components
    // one at a time does not, because the instance passes through a pure vertical motion first.
    s.speed = 0;
    EXPECT_EQ(s.direction, 135.0);
    s.set_motion(135, 2);
    s.set_hv(0, 0);
    EXPECT_EQ(s.direction, 135.0);
    s.set_motion(135, 2);
    s.hspeed = 0;
    s.vspeed = 0;
    EXPECT_EQ(s.direction, 90.0);  // pure vertical on the way to rest
    // y grows downwards, so -4, 4 points left and down, which is 225. Stopping must work out this
    // pending direction before the components are lost.
    s.set_hv(-4, 4);               // stopped before anything read its direction
    s.set_hv(0, 0);
    EXPECT_EQ(s.direction, 225.0);
    EXPECT_EQ(s.speed, 0.0);
    s.set_hv(0, 3);
    h.step();  // falling, then stopped with nothing read in between
    s.set_hv(0, 0);
    EXPECT_EQ(s.direction, 270.0);
    s.set_motion(200, 1);
    s.friction = 0.4;
    // Friction takes the speed from 1 to 0.6, 0.2 and then 0, where it stops instead of turning
    // negative; a negative speed would reverse the direction.
    h.step(4);
    EXPECT_EQ(s.speed, 0.0);
    EXPECT_EQ(s.direction, 200.0);
}

TEST(Motion, FrictionSlowsTowardRestAndGravityAddsAlongItsDirection) {
    test::Harness h;
    const TypeId t = h.type("MOVER").id();
    h.room();
    h.start();
    Self slider = h.self(h.make(t, 0, 0));
    slider.set_motion(0, 5);
    slider.friction = 2;
    std::vector<double> xs;
    for (int i = 0; i < 4; ++i) {
        h.step();
        xs.push_back(slider.x);
        // xprevious is the x from before this frame's move, so it matches the position recorded
        // one round earlier.
        EXPECT_EQ(slider.xprevious, i == 0 ? 0.0 : xs[static_cast<size_t>(i) - 1]);
    }
    EXPECT_THAT(xs, ElementsAre(3, 4, 4, 4));  // 5 - 2, then 1, then at rest, never backwards
    EXPECT_EQ(slider.direction, 0.0);

    Self faller = h.self(h.make(t, 0, 0));
    EXPECT_EQ(faller.gravity_direction, 270.0);
    faller.set_hv(3, 0);
    faller.gravity = 1;
    h.step(2);
    EXPECT_EQ(faller.hspeed, 3.0);
    EXPECT_EQ(faller.vspeed, 2.0);
    EXPECT_EQ(faller.x, 6.0);
    EXPECT_EQ(faller.y, 3.0);  // gravity acts before the move: 1, then 2

    Self drifter = h.self(h.make(t, 0, 0));
    // Gravity of 0.5 to the left gives speeds of -0.5 and -1, so x ends at -1.5. The exact 180
    // keeps vspeed at 0 here too.
    drifter.set_gravity(0.5, 180);
    h.step(2);
    EXPECT_EQ(drifter.hspeed, -1.0);
    EXPECT_EQ(drifter.vspeed, 0.0);
    EXPECT_EQ(drifter.direction, 180.0);
    EXPECT_EQ(drifter.x, -1.5);

    // Friction acts first, then gravity: a thrown stone keeps its pace.
    Self stone = h.self(h.make(t, 0, 0));
    stone.set_motion(0, 4);
    stone.friction = 1;
    stone.gravity = 1;
    // Friction cuts 4 to 3 along the flight, then gravity adds 1 downwards. In the reverse order
    // friction would shorten the combined speed of about 4.12, giving roughly 3.03 and 0.76
    // instead of 3 and 1.
    h.step();
    EXPECT_EQ(stone.hspeed, 3.0);
    EXPECT_EQ(stone.vspeed, 1.0);
}

}  // namespace
