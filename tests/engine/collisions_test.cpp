// The collision phase: which handlers run for which partners, in what
// order, the put-back before a solid partner, and type changes and
// destruction during the phase.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Numbers instances of one type, which the log could not tell apart by type name.
const eng::ValueKey kOrder{"order"};

class Collisions : public ::testing::Test {
   protected:
    // Reads the type the instance has at the time of the call, so a note made after a change of
    // type shows the new name.
    std::string name(const Self& s) { return h.world.types().name(s.type()); }
    // A collision handler that notes "SELF>PARTNER".
    eng::CollisionHandler meet(std::string tag = "") {
        // The tag is captured by value because the handler is kept by the type and runs long after
        // this call has returned.
        return
            [this, tag](Self& self, Self& other) { h.note(tag + name(self) + ">" + name(other)); };
    }
    // Called once the types are defined and before instances are made, since those go into the
    // room that is started here.
    void start() {
        h.room();
        h.start();
    }
    test::Harness h;
};

TEST_F(Collisions, AHandlerForAParentFiresForItsDescendantsAndEmptyOnesReplaceIt) {
    const TypeId foe = h.type("FOE").sprite(h.box16).id();
    const TypeId grunt = h.type("GRUNT").parent(foe).sprite(h.box16).id();
    const TypeId shot = h.type("SHOT").sprite(h.box16).on_collision(foe, meet()).id();
    // The null handler still counts as DUD's own entry for FOE and so hides the one inherited from
    // SHOT. The dud overlaps the grunt just as the shot does, yet leaves no note.
    const TypeId dud = h.type("DUD").parent(shot).sprite(h.box16).on_collision(foe, nullptr).id();
    h.type("BOLT").parent(shot).sprite(h.box16);  // inherits the shot's handler
    start();
    h.make(grunt, 0, 0);
    h.make(shot, 8, 8);
    h.make(dud, 8, 8);
    h.make(h.world.types().find("BOLT"), 8, 8);
    h.step();
    // GRUNT has no entry of its own in any handler list; it is matched through its parent FOE, and
    // the note shows the partner's real type.
    EXPECT_THAT(h.log, ElementsAre("SHOT>GRUNT", "BOLT>GRUNT"));
}

// Kinds with a solid partner type come first, then the others, each group
// by ascending partner number, whatever order they were defined in; within
// a kind the partners come in creation order.
TEST_F(Collisions, KindsRunSolidPartnersFirstThenByPartnerNumber) {
    const TypeId plain1 = h.type("PLAIN1").sprite(h.box16).id();
    const TypeId solid2 = h.type("SOLID2").sprite(h.box16).solid().id();
    const TypeId plain3 = h.type("PLAIN3").sprite(h.box16).id();
    const TypeId solid4 = h.type("SOLID4").sprite(h.box16).solid().id();
    // The handlers are registered in the order 3, 4, 1, 2, and the solid4 instance is made before
    // the solid2 one, so neither registration nor creation order could produce the expected log.
    const TypeId hero =
        h.type("HERO")
            .sprite(h.box16)
            .on_collision(plain3, meet())
            .on_collision(solid4, meet())
            .on_collision(plain1,
                          [this](Self&, Self& other) {
                              // The cast to int makes the note read PLAIN1#1 rather than print a
                              // fractional number.
                              h.note("PLAIN1#" + std::to_string(int(other[kOrder])));
                          })
            .on_collision(solid2, meet())
            .id();
    start();
    eng::Instance* a = h.make(plain1, 4, 0);
    h.make(solid4, 0, 4);
    h.make(hero, 0, 0);
    h.make(plain3, 2, 2);
    h.make(solid2, 4, 4);
    eng::Instance* b = h.make(plain1, 6, 6);
    // The first plain1 is made before everything else and the second after everything else, and
    // still their two notes come together: partners are grouped by kind first, and creation order
    // counts only inside the group.
    h.self(a)[kOrder] = 1;
    h.self(b)[kOrder] = 2;
    // Nothing has a speed, so the put-back for the solid partners leaves the hero at 0, 0 and the
    // plain partners are still touched afterwards.
    h.step();
    EXPECT_THAT(h.log,
                ElementsAre("HERO>SOLID2", "HERO>SOLID4", "PLAIN1#1", "PLAIN1#2", "HERO>PLAIN3"));
}

TEST_F(Collisions, BothSidesHandlersRunEachOnItsOwnTurnWhileBothLive) {
    const TypeId ball = h.type("BALL").sprite(h.box16).id();
    const TypeId bat = h.type("BAT").sprite(h.box16).on_collision(ball, meet()).id();
    // BALL has to exist before BAT can name it as a partner, so its own handler for BAT is added
    // by a second define once BAT has an id.
    h.world.types().define(ball).on_collision(bat, meet());
    const TypeId bomb = h.type("BOMB").sprite(h.box16).id();
    const TypeId brick = h.type("BRICK")
                             .sprite(h.box16)
                             .on_collision(bomb,
                                           [this](Self& self, Self& other) {
                                               h.note("BRICK>BOMB");
                                               other.destroy();
                                               self.x = 500;  // and steps aside
                                           })
                             .id();
    h.world.types().define(bomb).on_collision(brick, meet());
    start();
    // BALL is defined before BAT, but the bat is made first and its handler runs first.
    h.make(bat, 0, 0);
    h.make(ball, 4, 4);
    h.make(brick, 100, 0);
    h.make(bomb, 104, 4);
    h.make(bomb, 108, 4);  // tested against the brick's new place: no contact
    h.step();
    // BOMB>BRICK is absent for two reasons: the first bomb is destroyed before its own turn, and
    // the second, still alive, finds the brick at x 500 instead of 100.
    EXPECT_THAT(h.log, ElementsAre("BAT>BALL", "BALL>BAT", "BRICK>BOMB"));
}

TEST_F(Collisions, TheHandlerRunsInEveryFrameOfOverlap) {
    const TypeId pad = h.type("PAD").sprite(h.box16).id();
    const TypeId walker = h.type("WALKER").sprite(h.box16).on_collision(pad, meet()).id();
    start();
    h.make(pad, 32, 0);
    // Box edges are half-open: at x 16 the walker covers [16, 32) and at x 48 it covers [48, 64),
    // and both only border on the pad. Seven frames carry it to x 56, well past the last contact,
    // so a count above 3 would mean a touching edge was taken for overlap.
    h.self(h.make(walker, 0, 0)).set_hv(8, 0);
    // Boxes [8k, 8k+16) against [32, 48): overlap at x = 24, 32, 40.
    h.step(7);
    EXPECT_EQ(h.log.size(), 3u);
}

TEST_F(Collisions, ASolidPartnerPutsTheInstanceBackOnceAFrameUnlessItPassesThrough) {
    const TypeId wall = h.type("WALL").sprite(h.box16).solid().id();
    const TypeId cloud = h.type("CLOUD").sprite(h.box16).id();
    // The handlers hold this vector by reference, so it is declared in the test body, where it
    // outlives every step.
    std::vector<double> seen;
    const TypeId ball = h.type("BALL")
                            .sprite(h.box16)
                            .on_collision(wall, [&](Self& self, Self&) { seen.push_back(self.x); })
                            .on_collision(cloud, [&](Self& self, Self&) { seen.push_back(self.x); })
                            .id();
    const TypeId shot =
        h.type("SHOT")
            .sprite(h.box16)
            .on_collision_pass_through(wall, [&](Self& self, Self&) { seen.push_back(self.x); })
            .id();
    start();
    h.make(wall, 24, 0);
    h.make(cloud, 24, 100);
    Self b = h.self(h.make(ball, 0, 0));
    Self s = h.self(h.make(shot, 0, 0));
    Self c = h.self(h.make(ball, 0, 100));
    // All three move alike and differ only in partner and handler: the ball and the shot run into
    // the wall at y 0, the second ball into the plain cloud at y 100.
    for (Self* m : {&b, &s, &c}) m->set_hv(6, 0);
    h.step();  // at 6, clear of the wall; at 12 [12, 28) meets [24, 40)
    h.step();
    // The ball is back at 6 before its handler runs; the shot flies on;
    // a plain partner puts nothing back.
    EXPECT_THAT(seen, ElementsAre(6, 12, 12));
    EXPECT_EQ(b.x, 6.0);
    EXPECT_EQ(s.x, 12.0);
    EXPECT_EQ(c.x, 12.0);
    // The put-back restores the position but not the speed: the ball moves to 12 again, meets the
    // wall again and is returned to 6 again, while the shot goes on by another 6.
    h.step();
    EXPECT_EQ(b.x, 6.0);
    EXPECT_EQ(s.x, 18.0);
}

// A handler that lifts the instance onto the first floor is not undone by
// the second floor it still touches.
TEST_F(Collisions, ThePutBackHappensOnlyOnceAFrame) {
    const TypeId floor = h.type("FLOOR").sprite(h.box32).solid().id();
    std::vector<double> seen;
    const TypeId faller = h.type("FALLER")
                              .sprite(h.box16)
                              .on_collision(floor,
                                            [&](Self& self, Self& other) {
                                                seen.push_back(self.y);
                                                // The y of the floor tells the two apart; only the
                                                // one at 20 lifts the faller, so the contact with
                                                // the floor at 160 merely records a position.
                                                if (other.y == 20) self.y = 150;
                                            })
                              .id();
    start();
    h.make(floor, 0, 20);   // [20, 52)
    h.make(floor, 0, 160);  // [160, 192): the lifted faller [150, 166) touches it
    Self f = h.self(h.make(faller, 0, 0));
    f.set_hv(0, 10);
    h.step();  // [10, 26) meets the first floor
    // The first contact puts the faller back from 10 to 0 before the handler sees it, then the
    // handler sets 150. A second put-back in the same frame would record 0 again and lose the
    // lift.
    EXPECT_THAT(seen, ElementsAre(0, 150));
    EXPECT_EQ(f.y, 150.0);
}

TEST_F(Collisions, AfterAChangeOfTypeTheRemainingKindsAreTheNewTypes) {
    const TypeId rock = h.type("ROCK").sprite(h.box16).solid().id();
    const TypeId leaf = h.type("LEAF").sprite(h.box16).id();
    // BUD is only named here; its handlers follow below because one of them captures the id of
    // FLOWER, which must exist by then.
    const TypeId bud = h.type("BUD").sprite(h.box16).id();
    const TypeId flower =
        h.type("FLOWER").sprite(h.box16).on_collision(rock, meet()).on_collision(leaf, meet()).id();
    h.world.types()
        .define(bud)
        .on_collision(rock,
                      [this, flower](Self& self, Self& other) {
                          // Noted before the change, since the note uses the current type; after
                          // it the line would read FLOWER>ROCK.
                          meet()(self, other);
                          self.change(flower, false);
                      })
        .on_collision(leaf, meet());
    start();
    h.make(rock, 0, 0);
    h.make(rock, 4, 4);  // a second rock: the kind is over once the type changed
    h.make(leaf, 8, 8);
    h.make(bud, 2, 2);
    // The change happens at the first rock. LEAF is the one kind still to come, and it is handled
    // by FLOWER's list, not by BUD's entry for the same partner.
    h.step();
    EXPECT_THAT(h.log, ElementsAre("BUD>ROCK", "FLOWER>LEAF"));
    h.log.clear();
    // In a fresh frame the instance goes through FLOWER's kinds from the start, so both rocks
    // count again, ahead of the leaf because they are solid.
    h.step();
    EXPECT_THAT(h.log, ElementsAre("FLOWER>ROCK", "FLOWER>ROCK", "FLOWER>LEAF"));
}

TEST_F(Collisions, APartnerDestroyedOrMovedEarlierInThePhaseIsNoPartner) {
    const TypeId coin = h.type("COIN").sprite(h.box16).id();
    const TypeId grabber = h.type("GRABBER")
                               .sprite(h.box16)
                               .on_collision(coin,
                                             [this](Self& self, Self& other) {
                                                 meet()(self, other);
                                                 other.destroy();
                                             })
                               .id();
    const TypeId nudger = h.type("NUDGER")
                              .sprite(h.box16)
                              .on_collision(coin,
                                            [this](Self& self, Self& other) {
                                                meet()(self, other);
                                                // At x 300 the coin is clear of both nudgers at 100,
                                                // so the second nudger and the coin's own handler
                                                // find no overlap although the coin is still alive.
                                                other.x = 300;
                                            })
                              .id();
    // The coin answers to both partners, so a contact tested from its side would also show in the
    // log.
    h.world.types().define(coin).on_collision(grabber, meet()).on_collision(nudger, meet());
    start();
    h.make(grabber, 0, 0);
    h.make(grabber, 0, 0);
    h.make(coin, 4, 4);
    h.make(nudger, 100, 0);
    h.make(nudger, 100, 0);
    h.make(coin, 104, 4);
    h.step();
    EXPECT_THAT(h.log, ElementsAre("GRABBER>COIN", "NUDGER>COIN"));
}

TEST_F(Collisions, AnInstanceWithoutAMaskTouchesNothing) {
    const TypeId wall = h.type("WALL").sprite(h.box16).solid().id();
    // GHOST gets no sprite and therefore no mask. With a 16 pixel box at 4, 4 it would overlap the
    // wall, and as handlers exist on both sides, either one would leave a note.
    const TypeId ghost = h.type("GHOST").on_collision(wall, meet()).id();
    h.world.types().define(wall).on_collision(ghost, meet());
    start();
    h.make(wall, 0, 0);
    h.make(ghost, 4, 4);
    h.step();
    EXPECT_THAT(h.log, IsEmpty());
}

// The kinds after the put-back test the instance where it was put back.
TEST_F(Collisions, LaterKindsSeeTheInstanceWhereThePutBackLeftIt) {
    const TypeId wall = h.type("WALL").sprite(h.box16).solid().id();
    const TypeId cloud = h.type("CLOUD").sprite(h.box16).id();
    const TypeId ball =
        h.type("BALL").sprite(h.box16).on_collision(wall, meet()).on_collision(cloud, meet()).id();
    start();
    h.make(wall, 24, 0);   // met at x 12
    h.make(cloud, 26, 0);  // overlaps [12, 28) but not [6, 22)
    h.self(h.make(ball, 6, 0)).set_hv(6, 0);
    // The wall is solid and so comes before the cloud: the ball moves to 12, meets the wall and
    // returns to 6. Testing the cloud at 12 would add BALL>CLOUD.
    h.step();
    EXPECT_THAT(h.log, ElementsAre("BALL>WALL"));
}

}  // namespace
