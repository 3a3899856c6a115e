// Moving over terrain the way the fighters and enemies do: walk and slope
// steps, landing on solid ground, standing on and riding floors by the foot
// point, and detection boxes beside an instance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "support/harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;

// A room of 2000 x 1000 with a fighter 16 wide and 32 tall whose origin is
// at its feet, and solid ground whose origin is on its top edge.
struct Stage {
    Stage() {
        body = h.add_sprite("body", 16, 32, 1, 8, 32);
        slab = h.add_sprite("slab", 64, 16);
        ground = h.type("GROUND").sprite(slab).solid().id();
    }
    void start() {
        h.room("TESTROOM", 2000, 1000);
        h.start();
    }
    // Solid ground from `left` with its top edge at `top`.
    Instance* block(double left, double top, double w, double ht) {
        Instance* b = h.make(ground, left, top);
        h.world.set(b, eng::Field::image_xscale, w / 64);
        h.world.set(b, eng::Field::image_yscale, ht / 16);
        return b;
    }
    test::Harness h;
    eng::SpriteId body = -1, slab = -1;
    TypeId ground = eng::kNoType;
};

// The fighters' walk step: 11.8 pixels toward a side if free, else the same
// 8 pixels higher and then straight down onto what is there, at most 8.
void walk_step(Self& f, double side) {
    const double to = f.x + 11.8 * side;
    if (f.place_free(to, f.y)) {
        f.x = to;
    } else if (f.place_free(to, f.y - 8)) {
        f.x = to;
        f.y -= 8;
        f.move_contact_solid(270, 8);
    }
}

TEST(Terrain, TheWalkStepClimbsAStepOfAtMostEightPixelsEitherWay) {
    struct Case {
        double rise;  // height of the step ahead; 0 for none
        double moved, y_after;
    };
    const Case cases[] = {
        {0, 11.8, 200},      // flat ground
        {3.5, 11.8, 196.5},  // up, and back down onto the step
        {8, 11.8, 192},      // the highest step it climbs
        {9, 0, 200},         // blocked
    };
    for (const double side : {1.0, -1.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << side << ", rise " << c.rise);
            Stage s;
            const TypeId hero = s.h.type("HERO").sprite(s.body).id();
            s.start();
            s.block(0, 200, 2000, 40);
            // The fighter's mask spans [992, 1008); the step begins 2 px away.
            if (c.rise > 0) s.block(side > 0 ? 1010 : 790, 200 - c.rise, 200, c.rise);
            Instance* f = s.h.make(hero, 1000, 200);
            Self self = s.h.self(f);
            walk_step(self, side);
            EXPECT_EQ(f->x, 1000 + side * c.moved);
            EXPECT_EQ(f->y, c.y_after);
        }
    }
}

// The landing on solid ground: the engine puts the faller back where it
// stood before the frame's motion, and the handler moves it along its
// direction of motion until it touches, at most 12 pixels.
TEST(Terrain, ALandingIsPutBackAndMovedToContactByAtMostTwelvePixels) {
    struct Case {
        double y, vspeed;
        double y_after;
        bool landed;
    };
    const Case cases[] = {
        {195, 10, 200, true},       // a 5 pixel gap
        {190.5, 10, 200, true},     // a gap of 9.5: the last step is shortened to contact
        {188, 12.5, 200, true},     // exactly 12
        {187.5, 13, 199.5, false},  // faster than 12: it stops 12 lower, in the air
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Stage s;
        const TypeId hero = s.h.type("HERO")
                                .sprite(s.body)
                                .on_collision(s.ground,
                                              [](Self& self, Self&) {
                                                  self.move_contact_solid(self.direction, 12);
                                                  self.vspeed = 0;
                                              })
                                .id();
        s.start();
        s.block(0, 200, 2000, 40);
        Instance* f = s.h.make(hero, 500, c.y);
        s.h.self(f).vspeed = c.vspeed;
        s.h.step();
        EXPECT_EQ(f->y, c.y_after);
        EXPECT_EQ(f->motion.vspeed, 0);
        Self self = s.h.self(f);
        EXPECT_EQ(self.bbox_bottom() == 200, c.landed);  // touching the ground's top
        EXPECT_TRUE(self.place_free(f->x, f->y));
    }
}

TEST(Terrain, AFootPointOnAFloorsTopRowCountsAsOnIt) {
    Stage s;
    // A mask shorter than the picture: the foot point follows the picture.
    eng::SpriteInfo stub_info;
    stub_info.name = "stub";
    stub_info.width = 16;
    stub_info.height = 32;
    stub_info.xorigin = 8;
    stub_info.yorigin = 32;
    stub_info.box_right = 16;
    stub_info.box_bottom = 24;
    const eng::SpriteId stub = s.h.world.catalog().sprites.add(stub_info);
    const TypeId floor = s.h.type("FLOOR").sprite(s.slab).id();
    const TypeId hero = s.h.type("HERO").sprite(s.body).mask(stub).id();
    const TypeId ghost = s.h.type("GHOST").id();
    s.start();
    s.h.make(floor, 100, 200);  // [100, 164) x [200, 216)
    struct Case {
        TypeId type;
        double x, y;
        bool on;
    };
    const Case cases[] = {
        {hero, 120, 200, true},    // the foot row is the floor's top row
        {hero, 120, 199, false},   // one pixel higher
        {hero, 120, 215.5, true},  // sunk into it
        {hero, 100, 200, true},    // on the floor's left column
        {hero, 164, 200, false},   // just past its right edge
        {ghost, 120, 200, true},   // no sprite: the point is (x, y)
        {ghost, 120, 199.9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        Self f = s.h.self(s.h.make(c.type, c.x, c.y));
        EXPECT_EQ(f.at_point(f.foot_x(), f.foot_y(), floor).has_value(), c.on);
        f.destroy();
    }
    Self f = s.h.self(s.h.make(hero, 120, 200));
    EXPECT_EQ(f.foot_x(), 120);
    EXPECT_EQ(f.foot_y(), 200);
    EXPECT_EQ(f.bbox_bottom(), 192);  // the mask, not the picture
}

// A rider on a floor moving at 6 pixels a frame: it finds the floor at its
// foot point, keeps its feet 2 pixels inside where the floor will be after
// this frame's motion, and moves by the floor's speed.
TEST(Terrain, ARiderMovesWithAMovingFloorFrameForFrame) {
    Stage s;
    const TypeId floor = s.h.type("FLOOR").sprite(s.slab).id();
    const TypeId rider = s.h.type("RIDER")
                             .sprite(s.body)
                             .on_main([floor](Self& self) {
                                 self.gravity = 0.6;
                                 auto f = self.at_point(self.foot_x(), self.foot_y(), floor);
                                 if (!f || self.vspeed < 0) return;
                                 self.vspeed = 0;
                                 self.gravity = 0;
                                 self.y += f->y + f->vspeed + 2 - self.foot_y();
                                 self.x += f->hspeed;
                             })
                             .id();
    s.start();
    Instance* f = s.h.make(floor, 100, 300);
    Instance* r = s.h.make(rider, 150, 298);  // drops onto it first
    s.h.self(f).hspeed = 6;
    s.h.step(5);
    const double dx = r->x - f->x;
    for (int frame = 0; frame < 30; ++frame) {
        if (frame == 15) s.h.self(f).hspeed = -6;  // turned back by a marker
        s.h.step();
        EXPECT_EQ(r->x - f->x, dx) << frame;
        EXPECT_EQ(r->y, f->y + 2) << frame;
    }
}

// Detection boxes: the instance's own mask moved beside it.
TEST(Terrain, ADetectionBoxFindsANinePixelGapAtTenPixelsButNotAWiderOne) {
    struct Case {
        double gap;
        bool found;
    };
    const Case cases[] = {{9, true}, {10, false}, {11, false}, {9.5, true}};
    for (const double side : {1.0, -1.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "side " << side << ", gap " << c.gap);
            test::Harness h;
            const TypeId player = h.type("PLAYER").sprite(h.box16).id();
            const TypeId foe = h.type("FOE").sprite(h.box16).id();
            h.room();
            h.start();
            Self e = h.self(h.make(foe, 300, 100));  // [300, 316)
            h.make(player, side > 0 ? 316 + c.gap : 300 - c.gap - 16, 100);
            EXPECT_EQ(e.place_meeting(e.x + 10 * side, e.y, player), c.found);
            EXPECT_EQ(e.meeting(e.x + 10 * side, e.y, player).has_value(), c.found);
        }
    }
}

}  // namespace
