// Rooms: the order of entry, the room end of every instance, and room
// changes, restarts and the game end requested by handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using ::testing::ElementsAre;

// The fixture holds one harness, and GoogleTest builds a new fixture for each TEST_F, so types,
// rooms and the log start empty every time. Handlers may capture this because the harness that
// keeps them is a member of the same object.
class Rooms : public ::testing::Test {
   protected:
    std::string name(const Self& s) { return h.world.types().name(s.type()); }
    // A handler that notes `what` and the instance's type.
    eng::Handler note(std::string what) {
        // The text is captured by value since the handler outlives this call. The name is looked
        // up when the handler runs, so the line shows the type the instance has at that moment.
        return [this, what](Self& self) { h.note(what + " " + name(self)); };
    }
    test::Harness h;
};

TEST_F(Rooms, EntryCreatesPlacedInstancesThenRunsRoomCodeThenRoomStartOncePerInstance) {
    // EXTRA and THIRD come first because the handlers of FIRST and SECOND below capture their ids
    // by value.
    const TypeId extra =
        h.type("EXTRA").on_create(note("create")).on_room_start(note("start")).id();
    const TypeId third =
        h.type("THIRD").on_create(note("create")).on_room_start(note("start")).id();
    const TypeId first = h.type("FIRST")
                             .on_create(note("create"))
                             .on_room_start([this, third](Self& self) {
                                 note("start")(self);
                                 // The change runs THIRD's creation handler at once, but the
                                 // instance has already had its room start as FIRST, so no "start
                                 // THIRD" may follow.
                                 self.change(third, true);
                             })
                             .id();
    const TypeId second = h.type("SECOND")
                              .on_create(note("create"))
                              .on_room_start([this, extra](Self& self) {
                                  note("start")(self);
                                  // An instance made during the room-start pass is created
                                  // straight away, yet the pass does not go on to it: the log has
                                  // "create EXTRA" and no "start EXTRA".
                                  self.create(extra, 0, 0);
                              })
                              .id();
    const TypeId coded =
        h.type("CODED").on_create(note("create")).on_room_start(note("start")).id();
    eng::RoomDef& r = h.room("ROOM");
    h.place(r, first, 0, 0);
    h.place(r, second, 0, 0);
    // Counting FIRST here shows that the placed instances exist before the room code runs. CODED
    // is made before the room-start pass begins, so unlike EXTRA it does get its start.
    h.world.rooms().on_create("ROOM", [this, first, coded](eng::Scope& s) {
        h.note("room code, " + std::to_string(s.number(first)) + " first");
        s.create_at(coded, 0, 0);
    });
    h.start();
    // ElementsAre matches the whole log in order, so a second start for THIRD or a start for EXTRA
    // would fail here by being one entry too many.
    EXPECT_THAT(h.log, ElementsAre("create FIRST", "create SECOND", "room code, 1 first",
                                   "create CODED", "start FIRST", "create THIRD", "start SECOND",
                                   "create EXTRA", "start CODED"));
}

TEST_F(Rooms, LeavingRunsRoomEndForEveryInstanceAndNoDestructionHandler) {
    // KEEPER has a destruction handler only so that running it on the way out would add a "destroy
    // KEEPER" line and fail the match.
    const TypeId keeper = h.type("KEEPER")
                              .on_room_end(note("end"))
                              .on_destroy(note("destroy"))
                              .on_late([this](Self& self) { h.note("late in " + self.room()); })
                              .id();
    const TypeId sleeper = h.type("SLEEPER").on_room_end(note("end")).id();
    const TypeId mover = h.type("MOVER").on_main([](Self& self) { self.room_goto("B"); }).id();
    const TypeId arrival = h.type("ARRIVAL").on_create(note("create")).id();
    eng::RoomDef& a = h.room("A");
    h.place(a, keeper, 0, 0);
    h.place(a, sleeper, 0, 0);
    h.place(a, mover, 0, 0);
    eng::RoomDef& b = h.room("B");
    h.place(b, arrival, 0, 0);
    h.start("A");
    // A deactivated instance must still be told of the room end, which is why "end SLEEPER" is
    // expected below.
    h.self(h.first(sleeper)).deactivate();
    // This is the highest id given out so far. The arrival in B must get a greater one, so ids go
    // on counting across rooms.
    const eng::InstanceId last = h.world.next_id() - 1;
    h.step();
    EXPECT_EQ(h.world.room_name(), "B");
    EXPECT_THAT(h.log, ElementsAre("late in A", "end KEEPER", "end SLEEPER", "create ARRIVAL"));
    EXPECT_GT(h.first(arrival)->id, last);
    // Only ARRIVAL may be left; KEEPER, SLEEPER and MOVER must not be carried over from A.
    EXPECT_EQ(h.world.all_instances().size(), 1u);
}

// Requests made during a frame take effect at its end: the rest of the frame
// runs in the old room; the last request wins, a game end wins over every
// room change, and a request for an unknown room is ignored.
TEST_F(Rooms, RequestsWaitForTheEndOfTheFrameAndTheLastOneWins) {
    // Leaves also covers a restart, where the room keeps its name but its instances are replaced.
    // Ends keeps the old room's name.
    enum Outcome { Stays, Leaves, Ends };
    struct Case {
        // "end", "restart" and "next" stand for calls of their own; any other word is passed to
        // room_goto as a room name.
        std::vector<std::string> requests;
        std::string room;
        Outcome outcome;
    };
    // In {"B", "restart"} the restart replaces the request for B and means the running room, so
    // the result is A with new instances. In {"B", "NOPE"} the unknown name leaves the earlier
    // request for B standing.
    const Case cases[] = {
        {{"B"}, "B", Leaves},
        {{"B", "C"}, "C", Leaves},
        {{"B", "NOPE"}, "B", Leaves},
        {{"NOPE"}, "A", Stays},
        {{"next"}, "B", Leaves},
        {{"B", "restart"}, "A", Leaves},
        {{"restart", "C"}, "C", Leaves},
        {{"end", "B"}, "A", Ends},
        {{"B", "end", "restart"}, "A", Ends},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const auto& r : c.requests) trace += r + " ";
        SCOPED_TRACE(trace);
        // Each case needs a harness of its own, since the requests change the room or end the game
        // for good.
        test::Harness hh;
        std::vector<std::string> log;
        const TypeId asker =
            hh.type("ASKER")
                .on_main([&](Self& self) {
                    // Every room holds an ASKER, so without this test the one in the new room
                    // would make the same requests again in the second step.
                    if (self.world().frame() != 0) return;
                    for (const std::string& r : c.requests) {
                        if (r == "end")
                            self.game_end();
                        else if (r == "restart")
                            self.room_restart();
                        else if (r == "next")
                            self.room_next();
                        else
                            self.room_goto(r);
                    }
                })
                .on_late([&](Self& self) { log.push_back("late in " + self.room()); })
                .on_room_end([&](Self& self) { log.push_back("end in " + self.room()); })
                .id();
        for (const char* name : {"A", "B", "C"}) hh.place(hh.room(name), asker, 0, 0);
        hh.start("A");
        const eng::InstanceId first_id = hh.first(asker)->id;
        hh.step();
        EXPECT_EQ(hh.world.room_name(), c.room);
        EXPECT_EQ(hh.world.ended(), c.outcome == Ends);
        // Calling front() on an empty vector is undefined, so the test must stop here if nothing
        // was logged.
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log.front(), "late in A");
        if (c.outcome == Leaves) {
            // One late line and one end line, both in A: the new room is entered in this step but
            // does not run a frame in it.
            EXPECT_THAT(log, ElementsAre("late in A", "end in A"));
            // The room name cannot tell a restart of A from staying in A; the greater id can.
            EXPECT_GT(hh.first(asker)->id, first_id);
        }
        if (c.outcome == Stays) {
            EXPECT_THAT(log, ElementsAre("late in A"));
            EXPECT_EQ(hh.first(asker)->id, first_id);
        }
        const std::int64_t frame = hh.world.frame();
        hh.step();
        if (c.outcome == Ends) {
            EXPECT_EQ(hh.world.frame(), frame);  // no more frames run
        }
    }
}

TEST_F(Rooms, ARestartBuildsTheRoomAfreshWithNewInstances) {
    int code_runs = 0;
    const TypeId thing = h.type("THING").on_room_start(note("start")).on_room_end(note("end")).id();
    eng::RoomDef& r = h.room("ROOM");
    h.place(r, thing, 0, 0);
    h.world.rooms().on_create("ROOM", [&](eng::Scope&) { ++code_runs; });
    h.start();
    eng::Instance* before = h.first(thing);
    // The id is copied while the instance lives, because the restart replaces it and the pointer
    // must not be read after the step.
    const eng::InstanceId id = before->id;
    // Moving the instance off its placed position lets the final check of x tell a rebuilt one
    // from one that was kept.
    h.self(before).x = 99;
    h.self(before).room_restart();
    h.step();
    // One run from the start and one from the restart.
    EXPECT_EQ(code_runs, 2);
    EXPECT_THAT(h.log, ElementsAre("start THING", "end THING", "start THING"));
    ASSERT_EQ(h.count(thing), 1);
    EXPECT_GT(h.first(thing)->id, id);
    EXPECT_EQ(h.first(thing)->x, 0.0);
}

// A request made while a room is being entered (by a creation or room-start
// handler) waits for the end of the room's first frame, whether the room is
// the start-up room or one changed into.
TEST_F(Rooms, ARequestMadeWhileEnteringARoomTakesEffectAfterItsFirstFrame) {
    // Both splash rooms hold this type, so each asks for the next room as soon as it is entered.
    const TypeId splash = h.type("SPLASH").on_room_start([](Self& self) { self.room_next(); }).id();
    const TypeId idle = h.type("IDLE").id();
    for (const char* name : {"SPLASH1", "SPLASH2"}) h.place(h.room(name), splash, 0, 0);
    h.place(h.room("MENU"), idle, 0, 0);
    h.start();
    // The request has already been made during start(), but no frame has run, so the room must not
    // have changed.
    EXPECT_EQ(h.world.room_name(), "SPLASH1");
    // This step runs the first frame of SPLASH1 and then enters SPLASH2, whose own request waits
    // for the next step; otherwise the game would fall through to MENU at once.
    h.step();
    EXPECT_EQ(h.world.room_name(), "SPLASH2");
    h.step();
    EXPECT_EQ(h.world.room_name(), "MENU");
}

}  // namespace
