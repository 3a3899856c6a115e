// Object types and instances: inheritance by event kind, descendants in
// queries, unknown types, values and ids, creation and destruction inside
// the action, change of type, deactivation, and the health and lives events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Defines small types on a world that is new for each test, makes instances of them, steps frames
// and checks what happened. Where the world runs, types are set up first, then the room is
// started. Many handlers report through the harness log, whose exact order shows which handler ran
// when; other checks read fields and queries through a Self, the same interface the handlers use.
// The two keys here name values stored per instance, so tests share the names but not the values.
const eng::ValueKey kHurt{"hurt"};
// Raised by one in a creation handler, so its value tells how many times that handler ran on an
// instance.
const eng::ValueKey kSeen{"seen"};

class ObjectModel : public ::testing::Test {
   protected:
    // Order matters: there must be a room before the world can start in it. A test that has to
    // hook the room's creation makes the two calls itself and puts its handler between them.
    void start() {
        h.room();
        h.start();
    }
    // A handler that only notes `what`.
    eng::Handler note(std::string what) {
        // The text is captured by copy, because the handler runs after note has returned. The
        // fixture is captured by pointer, so it has to outlive the handler's use.
        return [this, what](Self&) { h.note(what); };
    }
    test::Harness h;
};

// --- types -------------------------------------------------------------------

TEST_F(ObjectModel, EachKindTakesTheNearestHandlerUpTheChainEvenAnEmptyOne) {
    const TypeId base = h.type("BASE")
                            .on_main(note("base main"))
                            .on_late(note("base late"))
                            .on_timer(3, note("base timer"))
                            .id();
    const TypeId mid = h.type("MID").parent(base).on_main(note("mid main")).id();
    // LEAF sets nullptr for the late event and an empty lambda for the timer. Both count as
    // handlers of its own and end the search up the chain, while its main handler still comes from
    // MID.
    const TypeId leaf = h.type("LEAF").parent(mid).on_late(nullptr).on_timer(3, [](Self&) {}).id();
    h.room();
    h.world.rooms().on_create("TESTROOM", [&](eng::Scope& s) {
        for (TypeId t : {base, mid, leaf}) s.create_at(t, 0, 0).set_timer(3, 1);
    });
    h.start();
    h.step();
    // The phases run one after another over the three instances: timer, main, late. Timer and late
    // log twice, for BASE and MID, since LEAF silences both. Main logs once from BASE's handler
    // and twice from MID's, which LEAF inherits.
    EXPECT_THAT(h.log, ElementsAre("base timer", "base timer", "base main", "mid main", "mid main",
                                   "base late", "base late"));
}

TEST_F(ObjectModel, TwoDefinitionsOfOneKindAreNotedAndOverridesThroughOneBuilderAreNot) {
    eng::Types& types = h.world.types();
    // One builder, handed on and overridden: one definition.
    eng::TypeBuilder once = h.type("ONCE").on_main(note("first")).on_collision(7, nullptr);
    once.on_main(note("second")).on_collision(7, nullptr);
    EXPECT_THAT(types.redefinitions(), IsEmpty());
    // Separate definitions of other kinds of one type are fine too.
    const TypeId twice = h.type("TWICE").on_main(note("main")).on_timer(2, note("timer")).id();
    // A kind is an event together with its key, so timer 2 and timer 3 do not clash.
    types.define(twice).on_late(note("late")).on_timer(3, note("timer 3"));
    EXPECT_THAT(types.redefinitions(), IsEmpty());
    // The same kind from a second definition is noted, with both places.
    const unsigned again_line = __LINE__ + 1;
    types.define(twice).on_timer(2, note("timer again"));
    types.define(twice).on_collision(7, nullptr);
    types.define(twice).on_collision(7, nullptr);
    // Two entries: timer 2, first defined further up, and collision 7, defined twice just above.
    // The first of those collision calls is not noted, because TWICE had no such handler before
    // it; ONCE had one, but the check is per type. A null handler counts as a definition too.
    ASSERT_EQ(types.redefinitions().size(), 2U);
    const auto& r = types.redefinitions()[0];
    EXPECT_EQ(r.type, twice);
    EXPECT_EQ(r.kind.ev, eng::Ev::Timer);
    EXPECT_EQ(r.kind.key, 2);
    // again_line is __LINE__ + 1, and the collision checks below add 1 and 2 to it, so the three
    // redefining calls must stay on the three lines directly after it. A line inserted among them
    // breaks these numbers.
    EXPECT_EQ(r.second.line(), again_line);
    EXPECT_EQ(std::string(r.second.file_name()), std::string(__FILE__));
    const auto& c = types.redefinitions()[1];
    EXPECT_EQ(c.kind.ev, eng::Ev::Collision);
    EXPECT_EQ(c.kind.key, 7);
    EXPECT_EQ(c.first.line(), again_line + 1);
    EXPECT_EQ(c.second.line(), again_line + 2);
}

TEST_F(ObjectModel, AnInstanceOfATypeIncludesItsDescendants) {
    const TypeId foe = h.type("FOE").sprite(h.box16).id();
    const TypeId grunt = h.type("GRUNT").parent(foe).sprite(h.box16).id();
    const TypeId runt = h.type("RUNT").parent(grunt).sprite(h.box16).id();
    const TypeId hero = h.type("HERO").sprite(h.box16).id();
    start();
    eng::Instance* me = h.make(hero, 0, 0);
    eng::Instance* g = h.make(grunt, 100, 0);
    eng::Instance* r = h.make(runt, 200, 0);
    Self s = h.self(me);

    // No plain FOE exists, so the 2 is the grunt and the runt, counted through their parents.
    EXPECT_EQ(s.number(foe), 2);
    EXPECT_EQ(s.number(grunt), 2);
    EXPECT_EQ(s.number(runt), 1);
    EXPECT_EQ(h.first(foe), g);
    // place_meeting tries the hero's box at x 190 without moving the hero, and there it overlaps
    // the runt at 200. Asked for HERO at the same spot it finds none, since the one hero is the
    // caller itself.
    EXPECT_TRUE(s.place_meeting(190, 0, foe));
    EXPECT_FALSE(s.place_meeting(190, 0, hero));
    ASSERT_TRUE(s.instance_position(205, 5, foe));
    EXPECT_EQ(&s.instance_position(205, 5, foe)->inst(), r);
    EXPECT_TRUE(s.is(hero));
    EXPECT_TRUE(h.self(r).is(foe));
    EXPECT_FALSE(h.self(g).is(runt));
    std::vector<eng::InstanceId> visited;
    s.with_all(foe, [&](Self& f) { visited.push_back(f.id()); });
    EXPECT_THAT(visited, ElementsAre(g->id, r->id));
}

TEST_F(ObjectModel, AnUnknownTypeIsMadeFoundAndMatchedNowhere) {
    const TypeId thing = h.type("THING").sprite(h.box16).id();
    start();
    eng::Instance* i = h.make(thing, 10, 10);
    Self s = h.self(i);
    for (const TypeId unknown : {TypeId{999}, eng::kNoType}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(h.world.create(unknown, 0, 0), nullptr);
        // create gives back a Self even when nothing was made, so a handler can go on writing to
        // it without a check. The writes and the destroy must not fall on the creator, and the
        // count of one instance confirms that it lives on.
        Self made = s.create(unknown, 0, 0);
        made.x = 50;  // acts on nothing
        made[kHurt] = 3;
        made.destroy();
        EXPECT_EQ(h.world.all_instances().size(), 1u);

        s.change(unknown, true);
        EXPECT_EQ(i->type, thing);
        EXPECT_EQ(s.number(unknown), 0);
        EXPECT_FALSE(s.exists(unknown));
        EXPECT_FALSE(s.first(unknown));
        EXPECT_FALSE(s.place_meeting(10, 10, unknown));
        EXPECT_FALSE(s.instance_position(12, 12, unknown));
        EXPECT_FALSE(s.collision_rectangle(0, 0, 100, 100, unknown));
        int acted = 0;
        s.with_all(unknown, [&](Self&) { ++acted; });
        s.with_first(unknown, [&](Self&) { ++acted; });
        EXPECT_EQ(acted, 0);
    }
}

// --- values and ids ----------------------------------------------------------

TEST_F(ObjectModel, ValuesReadZeroUntilWrittenAndSurviveAChangeOfType) {
    const TypeId a = h.type("A").id();
    const TypeId b = h.type("B").on_create([](Self& self) { self[kSeen] += 1; }).id();
    start();
    Self s = h.self(h.make(a));
    EXPECT_EQ(s[kHurt], 0.0);
    s[kHurt] = 4;
    s[kHurt] += 0.5;
    s.change(b, true);
    EXPECT_EQ(s[kHurt], 4.5);
    EXPECT_EQ(s[kSeen], 1.0);
    // Values belong to the instance: a new one of the same type starts from 0 although an earlier
    // one held 4.5.
    EXPECT_EQ(h.self(h.make(a))[kHurt], 0.0);
}

TEST_F(ObjectModel, IdsFollowCreationOrderAndAreNeverReused) {
    const TypeId a = h.type("A").id();
    start();
    eng::Instance* first = h.make(a);
    eng::Instance* second = h.make(a);
    const eng::InstanceId last = second->id;
    EXPECT_LT(first->id, second->id);
    h.self(second).destroy();
    h.step();  // the dead instance is gone for good
    // The destroyed instance held the highest id. Numbering onward from the highest living id
    // would hand that number out again, and this check would catch it.
    EXPECT_GT(h.make(a)->id, last);
}

// --- creation and destruction -----------------------------------------------

TEST_F(ObjectModel, CreationRunsTheCreationHandlerBeforeTheCreatorGoesOn) {
    const TypeId shot = h.type("SHOT")
                            .on_create([](Self& self) {
                                self.set_motion(0, 5);
                                self[kHurt] = 7;
                            })
                            .id();
    const TypeId gun = h.type("GUN")
                           .on_main([&](Self& self) {
                               // create places relative to the creator, so from the gun at 100 the
                               // shot appears at 104. It returns after the shot's creation handler
                               // has finished, which is why the value 7 and the speed 5 can be
                               // read at once.
                               Self made = self.create(shot, 4, 0);
                               EXPECT_EQ(made[kHurt], 7.0);
                               EXPECT_EQ(made.hspeed, 5.0);
                               EXPECT_EQ(self.number(shot), 1);
                               made.set_motion(90, 2);  // the creator overrides the motion
                           })
                           .id();
    start();
    eng::Instance* g = h.make(gun, 100, 50);
    h.step();
    eng::Instance* s = h.first(shot);
    ASSERT_NE(s, nullptr);
    // Made in the main update, it moves in the same frame's motion phase.
    EXPECT_EQ(s->x, g->x + 4);
    // The gun is at y 50 and y grows downward, so two pixels upward give 48. That x stayed at 104
    // and did not reach 109 shows that the creator's motion replaced the 5 set at creation.
    EXPECT_EQ(s->y, g->y - 2);
}

TEST_F(ObjectModel, DestroyRunsTheDestructionHandlerAndTheHandlerGoesOnWithTheFields) {
    const TypeId mark = h.type("MARK").id();
    const TypeId foe =
        h.type("FOE")
            .sprite(h.box16)
            .on_destroy([&](Self& self) { h.note("foe destroyed " + std::to_string(self.id())); })
            .on_main(note("foe main"))
            .on_late(note("foe late"))
            .id();
    const TypeId hunter =
        h.type("HUNTER")
            .sprite(h.box16)
            .on_main([&](Self& self) {
                self.with_first(foe, [&](Self& f) {
                    const eng::InstanceId id = f.id();
                    // The foe's destruction handler runs inside this call, so its log line comes
                    // before the one noted next.
                    f.destroy();
                    h.note("after destroy");
                    // Gone from every query at once, its fields still readable.
                    EXPECT_EQ(self.number(foe), 0);
                    EXPECT_FALSE(self.first(foe));
                    EXPECT_FALSE(self.find(id));
                    EXPECT_FALSE(self.instance_position(305, 205, foe));
                    EXPECT_FALSE(self.place_meeting(300, 200, foe));
                    EXPECT_EQ(f[kHurt], 3.0);
                    self.create_at(mark, f.x, f.y);
                    f.destroy();  // a second destroy does nothing
                });
                // The hunter's own main handler is still running here. It goes on to its end with
                // x and y intact, but the late handler no longer runs.
                self.destroy();
                self.create_at(mark, self.x, self.y);  // at the hunter's own place
                h.note("hunter goes on");
            })
            .on_late(note("hunter late"))
            .id();
    start();
    h.make(hunter, 10, 20);
    eng::Instance* f = h.make(foe, 300, 200);
    h.self(f)[kHurt] = 3;
    const std::string fid = std::to_string(f->id);
    h.step();
    // The foe's main and late lines are absent: the hunter was made first, so its main handler
    // destroys the foe before the foe's turn comes.
    EXPECT_THAT(h.log, ElementsAre("foe destroyed " + fid, "after destroy", "hunter goes on"));
    std::vector<std::pair<double, double>> marks;
    // Both are gone; a mark looks.
    h.self(h.world.first_of(mark)).with_all(mark, [&](Self& m) { marks.emplace_back(m.x, m.y); });
    // with_all includes the mark that asks, so both places are listed, the foe's before the
    // hunter's.
    EXPECT_THAT(marks, ElementsAre(std::pair{300.0, 200.0}, std::pair{10.0, 20.0}));
}

// The last foe's destruction handler already counts no foe: from the
// moment of its destruction the instance is out of queries and events.
TEST_F(ObjectModel, TheDestructionHandlerAlreadyFindsItsInstanceGone) {
    std::vector<std::string> seen;
    const TypeId foe =
        h.type("FOE")
            .sprite(h.box16)
            .on_destroy([&](Self& self) {
                seen.push_back(std::to_string(self.number(self.type())) + " left");
                EXPECT_FALSE(self.alive());
                EXPECT_FALSE(self.find(self.id()));
                EXPECT_FALSE(self.instance_position(self.x + 1, self.y + 1, self.type()));
                self.add_health(-100);  // reaches every foe but this one
            })
            .on_no_health([&](Self&) { seen.push_back("no health"); })
            .id();
    start();
    eng::Instance* a = h.make(foe, 0, 0);
    eng::Instance* b = h.make(foe, 100, 0);
    h.self(a).destroy();
    h.world.set_health(100);
    h.self(b).destroy();
    // The first destruction lowers health while b is alive, giving one "no health". The second
    // lowers it from 100 to 0 with no foe left to hear it, so "0 left" stands alone.
    EXPECT_THAT(seen, ElementsAre("1 left", "no health", "0 left"));
}

// --- change of type ----------------------------------------------------------

TEST_F(ObjectModel, ChangeOfTypeKeepsTheInstanceAndTakesTheNewTypesLook) {
    const eng::SpriteId anim = h.add_sprite("anim", 16, 16, 4);
    const eng::TimelineId tl = h.world.catalog().timelines.add(eng::TimelineInfo{"TL", {}});
    const TypeId old_t = h.type("OLD").sprite(anim).depth(5).id();
    const TypeId new_t = h.type("NEW").sprite(h.box32).solid().visible(false).depth(-3).id();
    const TypeId plain = h.type("PLAIN").id();  // no sprite of its own
    start();
    eng::Instance* i = h.make(old_t, 10, 20);
    Self s = h.self(i);
    s.set_motion(30, 4).set_gravity(0.5, 180);
    s.image_blend = 255;
    s.image_alpha = 0.5;
    s.image_speed = 0.25;
    s.image_xscale = -1;
    s.image_angle = 45;
    s.image_index = 2;
    s.set_timer(4, 10);
    s.set_timeline(tl, 3);
    s[kHurt] = 9;
    const eng::InstanceId id = i->id;

    // Position, motion, drawing settings, timer, timeline and values stay with the instance;
    // sprite, solid, visible and depth come from the new type. Since the sprite changes from anim
    // to box32, the frame goes from 2 back to 0.
    s.change(new_t, false);
    EXPECT_EQ(i->id, id);
    EXPECT_EQ(i->type, new_t);
    EXPECT_EQ(s.x, 10.0);
    EXPECT_EQ(s.y, 20.0);
    EXPECT_EQ(s.speed, 4.0);
    EXPECT_EQ(s.direction, 30.0);
    EXPECT_EQ(s.gravity, 0.5);
    EXPECT_EQ(s.gravity_direction, 180.0);
    EXPECT_EQ(s.image_blend, 255.0);
    EXPECT_EQ(s.image_alpha, 0.5);
    EXPECT_EQ(s.image_speed, 0.25);
    EXPECT_EQ(s.image_xscale, -1.0);
    EXPECT_EQ(s.image_angle, 45.0);
    EXPECT_EQ(s.timer(4), 10.0);
    EXPECT_EQ(s.timeline(), tl);
    EXPECT_EQ(s.timeline_position(), 3.0);
    EXPECT_EQ(s[kHurt], 9.0);
    EXPECT_EQ(s.sprite(), h.box32);
    EXPECT_EQ(s.image_index, 0.0);
    EXPECT_TRUE(s.solid());
    EXPECT_FALSE(s.visible());
    EXPECT_EQ(s.depth, -3.0);

    // A type without a sprite of its own leaves the sprite and its frame.
    s.image_index = 1;
    s.change(plain, false);
    EXPECT_EQ(s.sprite(), h.box32);
    EXPECT_EQ(s.image_index, 1.0);
}

TEST_F(ObjectModel, ChangeOfTypeRunsTheOldDestructionAndNewCreationOnlyWithEvents) {
    for (const bool events : {true, false}) {
        SCOPED_TRACE(events);
        test::Harness hh;
        auto tell = [&hh](std::string what) { return [&hh, what](Self&) { hh.note(what); }; };
        const TypeId bird =
            hh.type("BIRD").on_create(tell("bird create")).on_late(tell("bird late")).id();
        const TypeId egg = hh.type("EGG")
                               .on_destroy(tell("egg destroy"))
                               .on_late(tell("egg late"))
                               .on_main([&](Self& self) {
                                   self.change(bird, events);
                                   // The handler runs on as the new type.
                                   EXPECT_TRUE(self.is(bird));
                                   EXPECT_EQ(self.number(self.world().types().find("EGG")), 0);
                                   EXPECT_EQ(self.number(bird), 1);
                                   hh.note("hatched");
                               })
                               .id();
        hh.room();
        hh.start();
        hh.make(egg);
        hh.step();
        // With events, both handlers finish inside the call to change, so their lines come before
        // "hatched". Either way the late phase of the same frame already uses BIRD's handler, and
        // "egg late" does not appear.
        if (events)
            EXPECT_THAT(hh.log, ElementsAre("egg destroy", "bird create", "hatched", "bird late"));
        else
            EXPECT_THAT(hh.log, ElementsAre("hatched", "bird late"));
    }
}

// Keys held act by key code: Left (37) before Right (39). After the change
// made at Left, the old type's Right and the new type's Left do not run.
TEST_F(ObjectModel, AChangeOfTypeInTheInputPhaseHandsTheRestOfItToTheNewType) {
    const TypeId tail = h.type("TAIL")
                            .on_key(eng::key::Left, note("tail left"))
                            .on_key(eng::key::Right, note("tail right"))
                            .id();
    const TypeId head = h.type("HEAD")
                            .on_key(eng::key::Left,
                                    [&](Self& self) {
                                        h.note("head left");
                                        self.change(tail, false);
                                    })
                            .on_key(eng::key::Right, note("head right"))
                            .id();
    start();
    h.make(head);
    h.devices.keys.set(eng::key::Left);
    h.devices.keys.set(eng::key::Right);
    h.step();
    EXPECT_THAT(h.log, ElementsAre("head left", "tail right"));
}

// --- deactivation ------------------------------------------------------------

TEST_F(ObjectModel, ADeactivatedInstanceReceivesNoEventButRoomEndAndIsFoundByNothing) {
    const TypeId wall = h.type("WALL").sprite(h.box16).id();
    // The sleeper answers many kinds of event, each with its own line, so one that slips through
    // names itself in the log. The wall at the same spot and the speed of 1 give it something to
    // collide with and a move to miss.
    const TypeId sleeper = h.type("SLEEPER")
                               .sprite(h.box16)
                               .on_early(note("early"))
                               .on_main(note("main"))
                               .on_late(note("late"))
                               .on_timer(0, note("timer"))
                               .on_key(eng::key::Space, note("key"))
                               .on_collision(wall, [&](Self&, Self&) { h.note("collision"); })
                               .on_no_health(note("no health"))
                               .on_animation_end(note("animation end"))
                               .on_draw(note("draw"))
                               .on_destroy(note("destroy"))
                               .on_room_end(note("room end"))
                               .id();
    const TypeId waker = h.type("WAKER").id();
    start();
    eng::Instance* z = h.make(sleeper, 0, 0);
    h.make(wall, 0, 0);
    eng::Instance* w = h.make(waker, 0, 0);
    Self zs = h.self(z), ws = h.self(w);
    zs.set_hv(1, 0);
    zs.set_timer(0, 3);
    zs.deactivate();
    h.devices.keys.set(eng::key::Space);
    h.step(5);
    ws.set_health(0);
    EXPECT_THAT(h.log, IsEmpty());
    EXPECT_EQ(z->x, 0.0);
    EXPECT_EQ(ws.number(sleeper), 0);
    EXPECT_FALSE(ws.find(z->id));
    EXPECT_FALSE(ws.place_meeting(0, 0, sleeper));
    EXPECT_FALSE(ws.instance_position(1, 1, sleeper));
    int acted = 0;
    ws.with_all(sleeper, [&](Self&) { ++acted; });
    EXPECT_EQ(acted, 0);

    // Woken, it takes up its timer where it stopped: 3 counted frames.
    h.devices.keys.reset();
    ws.activate_all();
    ws.set_health(100);
    h.step(3);
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "timer"), 1);
    EXPECT_EQ(h.log.back(), "draw");

    h.log.clear();
    zs.deactivate();
    // After the restart and one step the log holds "room end" alone: being removed with the room
    // does not run the destruction handler.
    ws.room_restart();
    h.step();
    EXPECT_THAT(h.log, ElementsAre("room end"));
}

TEST_F(ObjectModel, RegionDeactivationTakesEveryOverlappingMaskButTheCaller) {
    const TypeId box = h.type("BOX").sprite(h.box16).id();
    const TypeId ghost = h.type("GHOST").id();  // no sprite, no mask
    start();
    // It overlaps the region as inside does, and stays active just because it made the call.
    eng::Instance* caller = h.make(box, 10, 10);
    eng::Instance* inside = h.make(box, 50, 50);
    // From 95 the box begins inside the region and reaches past its edge at 100; a partial overlap
    // is enough.
    eng::Instance* straddling = h.make(box, 95, 95);
    eng::Instance* touching = h.make(box, 100, 0);  // its box starts at the right edge
    eng::Instance* outside = h.make(box, 300, 300);
    // Its position lies in the region, but overlap is judged by the mask and it has none.
    eng::Instance* maskless = h.make(ghost, 20, 20);
    h.self(caller).deactivate_region(0, 0, 100, 100);
    EXPECT_TRUE(caller->active);
    EXPECT_FALSE(inside->active);
    EXPECT_FALSE(straddling->active);
    EXPECT_TRUE(touching->active);
    EXPECT_TRUE(outside->active);
    EXPECT_TRUE(maskless->active);
    EXPECT_EQ(h.count(box), 3);
}

// --- health and lives --------------------------------------------------------

TEST_F(ObjectModel, NoMoreHealthAndLivesRunInsideTheLoweringAction) {
    const TypeId grave = h.type("GRAVE").id();
    const TypeId watcher = h.type("WATCHER")
                               .on_no_health([&](Self& self) {
                                   h.note("no health");
                                   // The grave proves the timing: the victim counts graves right
                                   // after its own call, so a count of 1 means that this handler
                                   // ran before add_health returned.
                                   self.create_at(grave, 0, 0);
                               })
                               .on_no_lives([&](Self& self) {
                                   h.note("no lives");
                                   self.create_at(grave, 0, 0);
                               })
                               .id();
    const TypeId asleep = h.type("ASLEEP").on_no_health(note("asleep")).id();
    const TypeId victim = h.type("VICTIM")
                              .on_main([&](Self& self) {
                                  self.add_health(-30);
                                  h.note("graves " + std::to_string(self.number(grave)));
                                  self.add_lives(-1);
                                  h.note("graves " + std::to_string(self.number(grave)));
                              })
                              .id();
    start();
    h.make(watcher);
    h.self(h.make(asleep)).deactivate();
    h.make(victim);
    h.world.set_health(20);
    h.world.set_lives(1);
    h.step();
    EXPECT_THAT(h.log, ElementsAre("no health", "graves 1", "no lives", "graves 2"));
    // 20 - 30 = -10: health is not clamped at 0.
    EXPECT_EQ(h.world.health(), -10.0);
}

TEST_F(ObjectModel, NoMoreHealthAndLivesOnlyWhenLoweredToZeroOrBelow) {
    struct Case {
        double from, to;
        bool raised;
    };
    // The event needs a drop that ends at 0 or below. So -5 to -6 raises it although the value was
    // already below 0, while 0 to 0 and -5 to -2 do not, and 1 to 0.5 stops short of 0.
    const Case cases[] = {{10, 0, true}, {10, -5, true},  {-5, -6, true}, {10, 1, false},
                          {0, 0, false}, {-5, -2, false}, {0, 5, false},  {1, 0.5, false}};
    int health_events = 0, lives_events = 0;
    const TypeId watcher = h.type("WATCHER")
                               .on_no_health([&](Self&) { ++health_events; })
                               .on_no_lives([&](Self&) { ++lives_events; })
                               .id();
    start();
    h.make(watcher);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        h.world.set_health(c.from);
        h.world.set_lives(c.from);
        // Setting the starting value can itself raise the events, as the drop from 1 to 0 between
        // the fourth and fifth cases does, so the counters are cleared after it.
        health_events = lives_events = 0;
        h.world.set_health(c.to);
        h.world.set_lives(c.to);
        EXPECT_EQ(health_events, c.raised ? 1 : 0);
        EXPECT_EQ(lives_events, c.raised ? 1 : 0);
    }
}

}  // namespace
