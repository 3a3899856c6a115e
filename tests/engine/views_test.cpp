// Views and background layers, and the room and view events: following an
// instance with borders inside the room, ports moved and put back, several
// views at once, layer offsets, leaving the room and leaving a view.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/harness.h"

namespace {

using eng::Self;
using eng::TypeId;
using eng::View;

View defined_view(double w = 640, double h = 480) {
    View v;
    v.defined = v.visible = true;
    v.w = v.port_w = w;
    v.h = v.port_h = h;
    return v;
}

TEST(Views, AViewFollowsItsInstanceThroughATypeChangeWithinTheRoom) {
    test::Harness h;
    const TypeId hero = h.type("HERO").sprite(h.box16).id();
    const TypeId other = h.type("OTHER").sprite(h.box32).id();
    auto& room = h.room("TESTWIDE", 2000, 1000);
    eng::ViewDef& vd = room.views[0];
    vd.view = defined_view();
    vd.view.hborder = 200;
    vd.view.vborder = 150;
    vd.follow_type = "HERO";
    h.place(room, hero, 1900, 900);
    h.start();
    const View& v = h.world.views()[0];
    // Applied before the first frame is drawn: clamped to the room's corner.
    EXPECT_EQ(v.x, 1360);
    EXPECT_EQ(v.y, 520);
    Self s = h.self(h.first(hero));
    s.change(other, false);
    struct Step {
        double x, y;    // where the followed instance goes
        double vx, vy;  // where the view then stands
    };
    const Step steps[] = {
        {1700, 800, 1360, 520},                   // inside the borders: the view stays
        {1500, 600, 1300, 450},                   // pushes the left and top borders
        {1000, 600, 800, 450},  {100, 50, 0, 0},  // clamped at the room's origin
        {600, 400, 160, 70},                      // the right and bottom borders
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << st.x << ", " << st.y);
        s.x = st.x;
        s.y = st.y;
        h.step();
        EXPECT_EQ(v.x, st.vx);
        EXPECT_EQ(v.y, st.vy);
    }
    EXPECT_EQ(v.follow, s.id());
}

// The versus arena shows one view per player, side by side.
TEST(Views, SeveralViewsFollowTheirOwnInstances) {
    test::Harness h;
    const TypeId one = h.type("ONE").sprite(h.box16).id();
    const TypeId two = h.type("TWO").sprite(h.box16).id();
    auto& room = h.room("TESTWIDE", 3000, 480);
    for (int n : {0, 1}) {
        eng::ViewDef& vd = room.views[static_cast<size_t>(n)];
        vd.view = defined_view(320, 480);
        vd.view.port_x = 320.0 * n;
        vd.view.hborder = 160;
        vd.follow_type = n == 0 ? "ONE" : "TWO";
    }
    h.place(room, one, 500, 100);
    h.place(room, two, 2500, 100);
    h.start();
    EXPECT_EQ(h.world.views()[0].x, 340);
    EXPECT_EQ(h.world.views()[1].x, 2340);
    h.self(h.first(two)).hspeed = -10;
    h.step(3);
    EXPECT_EQ(h.world.views()[0].x, 340);
    EXPECT_EQ(h.world.views()[1].x, 2310);
}

// The screen quake writes view 0's port every frame; whoever ends it puts
// the port back. The port moves the picture and the pointer, never the
// view's place in the room.
TEST(Views, APortMovedByAQuakeMovesThePointerAndIsPutBack) {
    test::Harness h;
    const eng::ValueKey factor{"factor"};
    const TypeId quake = h.type("QUAKE")
                             .on_create([&](Self& self) { self[factor] = 8; })
                             .on_main([&](Self& self) {
                                 View& v = self.view(0);
                                 v.port_x = self[factor] + self.random(2 * self[factor]);
                                 v.port_y = self[factor] + self.random(2 * self[factor]);
                             })
                             .id();
    const TypeId tile = h.type("TILE")
                            .sprite(h.box32)
                            .on({eng::Ev::MouseLeftHeld}, [&](Self&) { h.note("held"); })
                            .id();
    auto& room = h.room("TESTWIDE", 2000, 480);
    room.views[0].view = defined_view();
    room.views[0].view.x = 1000;
    h.place(room, tile, 1000, 0);  // on the screen at [0, 32) while the port is at 0
    h.start();
    Self q = h.self(h.make(quake));
    h.devices.mouse_in = h.devices.mouse_left = true;
    h.devices.mouse_x = h.devices.mouse_y = 4;
    for (int frame = 0; frame < 20; ++frame) {
        h.step();
        const View& v = h.world.views()[0];
        EXPECT_GE(v.port_x, 8);
        EXPECT_LT(v.port_x, 24);
        EXPECT_GE(v.port_y, 8);
        EXPECT_LT(v.port_y, 24);
        EXPECT_EQ(v.x, 1000);
    }
    // The port stood at 8 or more from the second frame on: the pointer at
    // (4, 4) was left of it, in no view.
    EXPECT_EQ(h.log.size(), 1u);
    q.destroy();
    h.self(h.first(tile)).view(0).port_x = 0;
    h.self(h.first(tile)).view(0).port_y = 0;
    h.log.clear();
    h.step(2);
    EXPECT_EQ(h.world.views()[0].port_x, 0);
    EXPECT_EQ(h.log.size(), 2u);  // over the tile again
}

TEST(Views, ViewsAreShownAndHiddenOnlyWhereTheRoomDefinesThem) {
    test::Harness h;
    auto& room = h.room();
    room.views[0].view = defined_view();
    room.views[1].view = defined_view();
    room.views[1].view.visible = false;
    h.start();
    eng::Scope s(h.world);
    s.view_show(0, false);
    s.view_show(1, true);
    s.view_show(2, true);  // not defined: nothing
    EXPECT_FALSE(s.view_visible(0));
    EXPECT_TRUE(s.view_visible(1));
    EXPECT_FALSE(s.view_visible(2));
}

// Offsets advance by the scroll speed each frame and keep their exact,
// unwrapped values, so that a handler can stop a layer where its offset is
// exactly 0.
TEST(Layers, OffsetsScrollUnwrappedAndALayerStopsAtExactlyZero) {
    test::Harness h;
    eng::BackgroundInfo sky_info;
    sky_info.name = "sky";
    const eng::BackgroundId sky = h.world.catalog().backgrounds.add(sky_info);
    int stopped_at = -1;
    const TypeId control = h.type("CONTROL")
                               .on_late([&](Self& self) {
                                   eng::Layer& l = self.layer(1);
                                   if (l.y == 0 && l.vspeed != 0) {
                                       l.vspeed = 0;
                                       stopped_at = static_cast<int>(self.world().frame());
                                   }
                               })
                               .id();
    auto& room = h.room();
    for (int n : {0, 1}) {
        eng::Layer& l = room.layers[static_cast<size_t>(n)];
        l.defined = l.visible = true;
        l.background = sky;
    }
    room.layers[0].hspeed = 7.5;
    room.layers[1].y = -480;
    room.layers[1].vspeed = 2.5;
    h.place(room, control, 0, 0);
    h.start();
    h.step(200);
    const auto& layers = h.world.layers();
    EXPECT_EQ(layers[0].x, 1500);  // not wrapped at the image's width
    EXPECT_EQ(layers[1].y, 0);
    EXPECT_EQ(stopped_at, 192);  // the late update of the frame after it reached 0
    // Shown, hidden and moved at run time; a layer the room lacks stays hidden.
    eng::Scope s(h.world);
    s.layer_show(0, false);
    s.layer_show(5, true);
    s.layer(1).y = -10;
    h.step();
    EXPECT_FALSE(layers[0].visible);
    EXPECT_FALSE(layers[5].visible);
    EXPECT_EQ(layers[1].y, -10);
}

class RoomEvents : public ::testing::Test {
   protected:
    RoomEvents() {
        mover = h.type("MOVER")
                    .sprite(h.box16)
                    .on_leave_room([this](Self&) { h.note("room"); })
                    .on_leave_view(0, [this](Self&) { h.note("view0"); })
                    .on_leave_view(1, [this](Self&) { h.note("view1"); })
                    .id();
        auto& room = h.room("TESTROOM", 1000, 480);
        room.views[0].view = defined_view(320, 480);
        room.views[1].view = defined_view(320, 480);
        room.views[1].view.x = 320;
        room.views[1].view.visible = false;
        h.start();
    }
    test::Harness h;
    TypeId mover = eng::kNoType;
};

TEST_F(RoomEvents, LeavingTheRoomIsRaisedOncePerExit) {
    Self m = h.self(h.make(mover, 980, 100));
    m.hspeed = 10;
    h.step(5);  // out at 1000, and on outside
    m.x = 900;
    h.step();    // back in
    h.step(10);  // and out again
    int exits = 0;
    for (const auto& e : h.log) exits += e == "room";
    EXPECT_EQ(exits, 2);
    // A new instance made outside counts as inside until its first check.
    h.log.clear();
    h.make(mover, -100, -100);
    h.step(3);
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "room"), 1);
}

TEST_F(RoomEvents, LeavingAViewIsRaisedOnlyWhileTheViewIsShown) {
    Self m = h.self(h.make(mover, 100, 100));
    m.hspeed = 100;
    h.step();  // [200, 216): in view 0
    EXPECT_TRUE(h.log.empty());
    h.step(2);  // at 400: out of view 0; view 1 is hidden
    EXPECT_THAT(h.log, ::testing::ElementsAre("view0"));
    h.log.clear();
    m.hspeed = 0;
    m.x = 700;  // outside view 1 while it is hidden: nothing
    h.step(3);
    EXPECT_TRUE(h.log.empty());
    eng::Scope(h.world).view_show(1, true);
    h.step();  // shown with the instance outside it
    EXPECT_THAT(h.log, ::testing::ElementsAre("view1"));
    h.step(3);
    EXPECT_EQ(h.log.size(), 1u);
}

}  // namespace
