// The in-stage menu: face button 4 opens one menu per frame held, face button
// 1 closes them all, 2 leaves for the title room, 3 ends the game, in that
// order of priority; the picture stays at the view's corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

struct Stage {
    Stage() {
        h.place(h.stage("STAGE", 2000, 1000), T::OPENMENU, 0, 0);
        h.flow_rooms({"INTRO"});
        h.start();
    }
    // One frame with the given face buttons down.
    void hold(std::initializer_list<int> buttons, int frames = 1) {
        h.devices = eng::DeviceState{};
        for (int b : buttons) h.devices.pad_face[static_cast<size_t>(b)] = true;
        h.step(frames);
    }
    test::GameHarness h;
};

TEST(PauseMenu, FaceButtonFourHeldOpensAMenuEachFrameAndOneFrameOfButtonOneClosesThemAll) {
    Stage s;
    s.hold({1, 2, 3}, 3);  // nothing to choose in yet
    EXPECT_EQ(s.h.world.room_name(), "STAGE");
    EXPECT_FALSE(s.h.world.ended());
    EXPECT_EQ(s.h.g().menuon, 0);

    s.hold({4}, 5);
    EXPECT_EQ(s.h.count(T::GAMEMENU), 5);
    EXPECT_EQ(s.h.count(T::INTROBUTTBACK), 5);
    s.hold({});
    EXPECT_EQ(s.h.count(T::GAMEMENU), 5);  // no time-out
    s.hold({1});
    EXPECT_EQ(s.h.count(T::GAMEMENU), 0);
    EXPECT_EQ(s.h.count(T::INTROBUTTBACK), 0);
}

TEST(PauseMenu, ButtonOneOutranksTwoAndTwoOutranksThree) {
    struct Case {
        std::initializer_list<int> buttons;
        const char* room;
        int menus_left;
        bool ended;
    };
    const Case cases[] = {
        {{1, 2}, "STAGE", 0, false}, {{1, 3}, "STAGE", 0, false}, {{2, 3}, "INTRO", 0, false},
        {{2}, "INTRO", 0, false},    {{3}, "STAGE", 1, true},
    };
    for (const Case& c : cases) {
        Stage s;
        s.hold({4});
        s.hold(c.buttons);
        EXPECT_EQ(s.h.world.room_name(), c.room);
        EXPECT_EQ(s.h.count(T::GAMEMENU), c.menus_left);
        EXPECT_EQ(s.h.world.ended(), c.ended);
    }
}

TEST(PauseMenu, ThePictureStaysAtTheViewsCornerAsTheViewScrolls) {
    Stage s;
    s.hold({4});
    for (const double vx : {0.0, 300.0, 1360.0}) {
        s.h.world.views()[0].x = vx;
        s.h.world.views()[0].y = vx / 2;
        s.hold({});
        const auto& drawn = s.h.drawn();
        const auto picture =
            std::find_if(drawn.begin(), drawn.end(), [](const eng::DrawCommand& d) {
                return d.op == eng::DrawOp::Background && d.asset == Bg::INTROBUTT;
            });
        ASSERT_NE(picture, drawn.end());
        EXPECT_EQ(picture->x, vx);
        EXPECT_EQ(picture->y, vx / 2);
        // The picture alone: its captions are part of it.
        EXPECT_EQ(
            std::count_if(drawn.begin(), drawn.end(),
                          [](const eng::DrawCommand& d) { return d.op == eng::DrawOp::Text; }),
            0);
    }
}

}  // namespace
