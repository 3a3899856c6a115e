// Masks and the moves made against them: scaled, mirrored and turned
// masks, moving to and out of contact with solids, the bounce and the wrap.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;

class Geometry : public ::testing::Test {
   protected:
    Geometry() {
        wall = h.type("WALL").sprite(h.box32).solid().id();
        cloud = h.type("CLOUD").sprite(h.box32).id();
        ball = h.type("BALL").sprite(h.box16).id();
    }
    void start(double w = 640, double ht = 480) {
        h.room("TESTROOM", w, ht);
        h.start();
    }
    Self make(TypeId t, double x, double y) { return h.self(h.make(t, x, y)); }
    test::Harness h;
    TypeId wall, cloud, ball;
};

TEST_F(Geometry, MasksFollowOriginScaleAndMirroring) {
    const eng::SpriteId centred = h.add_sprite("centred", 20, 10, 1, 10, 5);
    const TypeId t = h.type("T").sprite(centred).id();
    start();
    struct Case {
        double xscale, yscale;
        double left, top, right, bottom;
    };
    const Case cases[] = {
        {1, 1, 90, 95, 110, 105},
        {2, 0.5, 80, 97.5, 120, 102.5},
        {-1, 1, 90, 95, 110, 105},   // mirrored about the origin
        {-2, -1, 80, 95, 120, 105},  // both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.xscale << " x " << c.yscale);
        Self s = make(t, 100, 100);
        s.image_xscale = c.xscale;
        s.image_yscale = c.yscale;
        EXPECT_EQ(s.bbox_left(), c.left);
        EXPECT_EQ(s.bbox_top(), c.top);
        EXPECT_EQ(s.bbox_right(), c.right);
        EXPECT_EQ(s.bbox_bottom(), c.bottom);
        s.destroy();
    }
    // Off-centre origin: mirroring swaps the sides.
    const eng::SpriteId side = h.add_sprite("side", 20, 10, 1, 5, 0);
    Self m = make(h.type("M").sprite(side).id(), 100, 100);
    EXPECT_EQ(m.bbox_left(), 95);
    m.image_xscale = -1;
    EXPECT_EQ(m.bbox_left(), 85);
    EXPECT_EQ(m.bbox_right(), 105);
    EXPECT_EQ(m.sprite_width(), 20);
    EXPECT_EQ(m.sprite_xorigin(), 5);
}

// A turned bar is tested as a turned rectangle: what lies in the corners of
// its bounding box does not touch it.
TEST_F(Geometry, ATurnedRectangleIsTestedAsTurned) {
    const eng::SpriteId bar = h.add_sprite("bar", 64, 8, 1, 32, 4);
    const eng::SpriteId dot = h.add_sprite("dot", 2, 2, 1, 1, 1);
    const TypeId rod = h.type("ROD").sprite(bar).id();
    const TypeId probe = h.type("PROBE").sprite(dot).id();
    start();
    Self r = make(rod, 200, 200);
    r.image_angle = 45;  // counter-clockwise: the right end points up-right
    Self p = make(probe, 0, 0);
    struct Case {
        double x, y;
        bool hit;
    };
    const Case cases[] = {
        {220, 180, true},   // on the bar, up-right of the centre
        {180, 220, true},   // down-left
        {220, 220, false},  // the bounding box's lower-right corner
        {180, 180, false},  // its upper-left corner
        {200, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(p.place_meeting(c.x, c.y, rod), c.hit);
        EXPECT_EQ(p.at_point(c.x, c.y, rod).has_value(), c.hit);
    }
    // A quarter turn is an upright box again, with its sides swapped.
    r.image_angle = 90;
    EXPECT_EQ(r.bbox_left(), 196);
    EXPECT_EQ(r.bbox_right(), 204);
    EXPECT_EQ(r.bbox_top(), 168);
    EXPECT_EQ(r.bbox_bottom(), 232);
    EXPECT_FALSE(p.place_meeting(210, 200, rod));
    EXPECT_TRUE(p.place_meeting(200, 230, rod));
}

TEST_F(Geometry, MoveContactSolidStopsTouchingAndOnlyWhenFree) {
    start(1000, 1000);
    make(wall, 200, 100);  // [200, 232) x [100, 132)
    struct Case {
        double x, y, dir, max;
        bool moved;
        double x_after, y_after;
    };
    const Case cases[] = {
        {100, 110, 0, 200, true, 184, 110},     // right into the wall's side
        {100.25, 110, 0, 200, true, 184, 110},  // from a fraction: ends exactly touching
        {100, 110, 0, 50, true, 150, 110},      // not that far
        {100, 110, 0, -1, true, 184, 110},      // until contact
        {300, 110, 180, -1, true, 232, 110},    // from the other side
        {100, 300, 0, -1, true, 2100, 300},     // nothing in the way: the room's width + height
        {210, 110, 0, 200, false, 210, 110},    // already overlapping: no move
        {184, 110, 0, 200, false, 184, 110},    // already touching it in that direction
        {184, 110, 90, 20, true, 184, 90},      // touching, moving along it
        {216, 50, 270, 100, true, 216, 84},     // straight down onto its top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " toward " << c.dir);
        Self b = make(ball, c.x, c.y);
        EXPECT_EQ(b.move_contact_solid(c.dir, c.max), c.moved);
        EXPECT_EQ(b.x, c.x_after);
        EXPECT_EQ(b.y, c.y_after);
        b.destroy();
    }
    // Diagonally: it stops where the next step would overlap, on the line.
    Self d = make(ball, 150, 50);
    EXPECT_TRUE(d.move_contact_solid(315, -1));  // down-right
    EXPECT_TRUE(d.place_free(d.x, d.y));
    EXPECT_FALSE(d.place_free(d.x + 0.01, d.y + 0.01));
    EXPECT_NEAR(d.x - 150, d.y - 50, 1e-9);
}

TEST_F(Geometry, MoveOutsideSolidEndsJustTouchingWithinItsReach) {
    start();
    make(wall, 100, 100);  // [100, 132) x [100, 132)
    Self b = make(ball, 110, 120.5);
    b.move_outside_solid(90, 40);  // straight up
    EXPECT_EQ(b.y, 84);
    EXPECT_EQ(b.x, 110);
    b.move_outside_solid(90, 40);  // already free: stays
    EXPECT_EQ(b.y, 84);
    Self c = make(ball, 110, 120);
    c.move_outside_solid(90, 10);  // not far enough to get out
    EXPECT_EQ(c.y, 110);
    EXPECT_FALSE(c.place_free(c.x, c.y));
}

// The bounce reflects the motion off what lies beside (hspeed), above or
// below (vspeed), or both at a corner; against solid instances only or
// against every instance.
TEST_F(Geometry, TheBounceReflectsOffWhatLiesBesideAboveOrBelow) {
    struct Case {
        const char* what;
        double x, y, h, v;
        bool solid_only;
        double h_after, v_after;
    };
    // The wall stands at [300, 332) x [300, 332), the cloud at [100, 132) x [300, 332).
    const Case cases[] = {
        {"wall to the right", 280, 310, 6, 2, true, -6, 2},
        {"wall below", 310, 280, 3, 8, true, 3, -8},
        {"wall at a corner", 280, 280, 6, 6, true, -6, -6},
        {"nothing near", 200, 200, 6, 6, true, 6, 6},
        {"cloud not solid", 80, 310, 6, 2, true, 6, 2},
        {"cloud, all obstacles", 80, 310, 6, 2, false, -6, 2},
    };
    start();
    make(wall, 300, 300);
    make(cloud, 100, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Self s = make(ball, c.x, c.y);
        s.set_hv(c.h, c.v);
        s.bounce(c.solid_only);
        EXPECT_EQ(s.hspeed, c.h_after);
        EXPECT_EQ(s.vspeed, c.v_after);
        s.destroy();
    }
}

// A partner that is not solid does not put the instance back: the bounce
// then looks from where the partner stood before the frame's motion.
TEST_F(Geometry, APartnerBouncesOffWhatItRanInto) {
    const TypeId fireball = h.type("FIREBALL").sprite(h.box16).id();
    h.world.types().define(cloud).on_collision(
        fireball, [](Self& self, Self& other) { self.bounce_partner(other, false); });
    start();
    make(cloud, 100, 300);  // [300, 332) down from 300
    Self f = make(fireball, 110, 270);
    f.set_hv(2, 20);  // comes down into the cloud in one frame
    h.step();
    EXPECT_EQ(f.y, 290);
    EXPECT_EQ(f.hspeed, 2);
    EXPECT_EQ(f.vspeed, -20);
    h.step();
    EXPECT_EQ(f.y, 270);
}

TEST_F(Geometry, AWrapPutsAnInstanceWhollyOutsideBackAtTheOppositeEdge) {
    start(640, 480);
    struct Case {
        double x, y;
        bool horizontal, vertical;
        double x_after, y_after;
    };
    const Case cases[] = {
        {-16, 100, true, true, 624, 100},   // wholly out to the left
        {-15, 100, true, true, -15, 100},   // partly inside: stays
        {640, 100, true, true, 0, 100},     // out to the right
        {100, 480, true, true, 100, 0},     // below
        {100, -20, true, false, 100, -20},  // above, but only wrapping sideways
        {-20, -20, true, true, 620, 460},   // both ways
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Self b = make(ball, c.x, c.y);
        b.set_hv(-3, 5);
        b.wrap(c.horizontal, c.vertical);
        EXPECT_EQ(b.x, c.x_after);
        EXPECT_EQ(b.y, c.y_after);
        EXPECT_EQ(b.hspeed, -3);  // motion kept
        EXPECT_EQ(b.vspeed, 5);
        b.destroy();
    }
}

// Wrapping on leaving the room carries a mover round for ever; it leaves
// the room once per pass.
TEST_F(Geometry, WrappingOnLeavingTheRoomKeepsTheMotion) {
    int exits = 0, boundaries = 0;
    const TypeId scroller = h.type("SCROLLER")
                                .sprite(h.box16)
                                .on_leave_room([&](Self& self) {
                                    ++exits;
                                    self.wrap(true, false);
                                })
                                .on_boundary([&](Self&) { ++boundaries; })
                                .id();
    start(640, 480);
    Self s = make(scroller, 600, 100);
    s.hspeed = 8;
    h.step(5);  // at 640: wholly outside, wrapped to 0
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(boundaries, 1);  // at 632; back inside once wrapped
    EXPECT_EQ(s.x, 0);
    EXPECT_EQ(s.hspeed, 8);
    h.step(80);  // one more lap
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(s.x, 0);
}

}  // namespace
