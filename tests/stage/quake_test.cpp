// The screen quake: its controller's shake, the 80-frame quake that a placed
// trigger starts and that ends every quake, and the placed quake sound and
// purple flame.
#include <gtest/gtest.h>

#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

constexpr double kSavedX = 5, kSavedY = 7;

// Player one standing on the ground at (220, 300), made while view 0 stood at
// the saved place on the screen, so the fighter stored it.
void fighter_on_ground(test::GameHarness& h) {
    h.start();
    h.world.views()[0].port_x = kSavedX;
    h.world.views()[0].port_y = kSavedY;
    h.make(T::MAINFLOORSOLID, 200, 300);
    h.make(T::MERCILESSALT, 220, 300);
}

// A trigger over the fighter.
void trigger_at_fighter(test::GameHarness& h) {
    h.make(T::QUAKEMAKER, 200, 250);
}

const eng::View& view0(test::GameHarness& h) {
    return h.world.views()[0];
}

TEST(Quake, ATriggerShakesView0For80FramesThenSetsItBack) {
    test::GameHarness h;
    fighter_on_ground(h);
    ASSERT_EQ(h.g().defaultshake_x, kSavedX);
    trigger_at_fighter(h);
    h.step();  // touched: the trigger is spent, the quake begins
    EXPECT_EQ(h.count(T::QUAKEMAKER), 0);
    ASSERT_EQ(h.count(T::QUAKES), 1);
    ASSERT_EQ(h.count(T::CONTROLQUAKE), 1);
    EXPECT_EQ(h.first(T::CONTROLQUAKE)->x, 0);
    EXPECT_EQ(h.first(T::CONTROLQUAKE)->y, 0);
    EXPECT_EQ(h.starts_of(Snd::QUAKE), 1);
    std::set<double> xs, ys;
    int apart = 0;  // x and y are drawn apart
    for (int frame = 2; frame <= 80; ++frame) {
        SCOPED_TRACE(frame);
        h.step();
        EXPECT_GE(view0(h).port_x, 8);
        EXPECT_LT(view0(h).port_x, 24);
        EXPECT_GE(view0(h).port_y, 8);
        EXPECT_LT(view0(h).port_y, 24);
        xs.insert(view0(h).port_x);
        ys.insert(view0(h).port_y);
        apart += view0(h).port_x != view0(h).port_y;
    }
    EXPECT_EQ(apart, 79);
    EXPECT_EQ(xs.size(), 79u);  // a new place every frame
    EXPECT_EQ(ys.size(), 79u);
    h.step();  // 80 frames after the touch
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 0);
    EXPECT_EQ(view0(h).port_x, kSavedX);
    EXPECT_EQ(view0(h).port_y, kSavedY);
    h.step(30);
    EXPECT_EQ(view0(h).port_x, kSavedX);
    EXPECT_EQ(h.count(T::QUAKES), 1);  // spent, it stays
    EXPECT_EQ(h.starts_of(Snd::QUAKE), 1);
}

// The first quake's end stops the second one's shake 40 frames early; the
// second's own end finds nothing to stop and sets the view back again.
TEST(Quake, AQuakeEndStopsEveryQuakeThatRuns) {
    test::GameHarness h;
    fighter_on_ground(h);
    trigger_at_fighter(h);
    h.step(40);
    trigger_at_fighter(h);
    h.step();  // frame 41: the second touch
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 2);
    h.step(40);  // frame 81: the first quake ends
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 0);
    EXPECT_EQ(view0(h).port_x, kSavedX);
    h.step(39);
    EXPECT_EQ(view0(h).port_x, kSavedX);  // no shake left
    EXPECT_EQ(view0(h).port_y, kSavedY);
    h.world.views()[0].port_x = 40;  // the view moved by something else meanwhile
    h.world.views()[0].port_y = 40;
    h.step();  // frame 121: the second quake ends
    EXPECT_EQ(view0(h).port_x, kSavedX);
    EXPECT_EQ(view0(h).port_y, kSavedY);
    EXPECT_EQ(h.count(T::QUAKES), 2);
}

TEST(Quake, AQuakeEndAlsoStopsASuperPowersShake) {
    test::GameHarness h;
    fighter_on_ground(h);
    trigger_at_fighter(h);
    h.step(20);
    h.make(T::CONTROLQUAKE);  // as a super power starts its own shake
    h.step(60);               // frame 80
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 2);
    h.step();
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 0);
    h.step(5);
    EXPECT_EQ(view0(h).port_x, kSavedX);
    EXPECT_EQ(view0(h).port_y, kSavedY);
}

TEST(Quake, ControllerStartsWithFactorEightAndNeverEndsByItself) {
    test::GameHarness h;
    h.start();
    h.make(T::CONTROLQUAKE);
    h.step(300);
    ASSERT_EQ(h.count(T::CONTROLQUAKE), 1);
    EXPECT_EQ(h.first_self(T::CONTROLQUAKE)[eng::ValueKey{"factor"}], 8);
    EXPECT_GE(view0(h).port_x, 8);
    EXPECT_LT(view0(h).port_x, 24);
}

TEST(Quake, ThePlacedQuakeSoundAndPurpleFlame) {
    test::GameHarness h;
    h.start();
    h.make(T::QUAKER, 300, 200);
    EXPECT_EQ(h.starts_of(Snd::QUAKE), 1);
    EXPECT_EQ(h.count(T::CONTROLQUAKE), 0);

    std::set<double> starts;
    for (int i = 0; i < 40; ++i) {
        const eng::Self flame = h.self(h.make(T::PHOENIXFIRE, 100 + i, 200));
        EXPECT_EQ(flame.sprite(), Spr::purplefire);
        EXPECT_EQ(flame.image_speed, 1);
        starts.insert(flame.image_index);
    }
    EXPECT_GE(h.frames_of(Spr::purplefire), 11);
    // Start frames are whole numbers from 0 to 10, and differ.
    EXPECT_GT(starts.size(), 3u);
    for (const double s : starts) {
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 10);
        EXPECT_EQ(s, static_cast<int>(s));
    }
}

}  // namespace
