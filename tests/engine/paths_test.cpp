// Paths: the motion along them, what the motion fields report, the four end
// actions, the path-end event and path_end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/harness.h"

namespace {

using eng::PathEnd;
using eng::PathInfo;
using eng::Self;
using eng::TypeId;
using ::testing::ElementsAreArray;

eng::InstanceId id_of(const std::optional<Self>& s) {
    return s ? s->id() : eng::kNoInstance;
}

eng::PathId add_path(test::Harness& h, std::vector<eng::PathPoint> points, bool closed = false) {
    PathInfo p;
    p.name = "P" + std::to_string(h.world.catalog().paths.size());
    p.points = std::move(points);
    p.closed = closed;
    return h.world.catalog().paths.add(p);
}

// A boss that rides a horizontal path back and forth and faces along it by
// testing its direction for exactly 0 and 180.
TEST(Paths, ABossOnAHorizontalPathFacesAlongItBothWays) {
    test::Harness h;
    const eng::SpriteId right = h.add_sprite("walk_r", 32, 32);
    const eng::SpriteId left = h.add_sprite("walk_l", 32, 32);
    const eng::PathId path = add_path(h, {{0, 0}, {40, 0}});
    int ends = 0;
    std::vector<double> dirs;
    const TypeId boss =
        h.type("BOSS")
            .sprite(left)
            .on_create([path](Self& self) { self.path_start(path, 8, PathEnd::Reverse, true); })
            .on_main([&](Self& self) {
                self.gravity = 0.6;  // a platform step: no effect on a path
                if (self.direction == 0) self.set_sprite(right);
                if (self.direction == 180) self.set_sprite(left);
            })
            .on_late([&](Self& self) { dirs.push_back(self.direction); })
            .on_path_end([&](Self&) { ++ends; })
            .id();
    h.room();
    h.start();
    Self b = h.self(h.make(boss, 300, 200));
    std::vector<double> xs, expected_x;
    for (int frame = 0; frame < 12; ++frame) {
        h.step();
        xs.push_back(b.x);
        EXPECT_EQ(b.y, 200);
        EXPECT_EQ(b.vspeed, 0);
        EXPECT_EQ(b.speed, 8);
        EXPECT_EQ(b.hspeed, dirs.back() == 0 ? 8 : -8);
    }
    EXPECT_THAT(xs, ElementsAreArray({308, 316, 324, 332, 340, 332, 324, 316, 308, 300, 308, 316}));
    EXPECT_THAT(dirs, ElementsAreArray({0, 0, 0, 0, 0, 180, 180, 180, 180, 180, 0, 0}));
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(b.sprite(), right);
    h.step(5);
    EXPECT_EQ(b.sprite(), left);
}

TEST(Paths, TheFourEndActions) {
    struct Case {
        PathEnd end;
        // Where it stands after the frames 5 (the end) and 6, and the
        // direction of frame 6.
        double x5, y5, x6, y6, dir6, speed6;
    };
    // An L of length 30, run at 7 from (100, 100): the end is reached in frame 5.
    const Case cases[] = {
        {PathEnd::Stop, 120, 110, 120, 110, 270, 0},
        {PathEnd::Restart, 100, 100, 107, 100, 0, 7},
        {PathEnd::Continue, 120, 110, 127, 110, 0, 7},
        {PathEnd::Reverse, 120, 110, 120, 103, 90, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        test::Harness h;
        const eng::PathId path = add_path(h, {{0, 0}, {20, 0}, {20, 10}});
        int ends = 0;
        const TypeId mover = h.type("MOVER").on_path_end([&](Self&) { ++ends; }).id();
        h.room();
        h.start();
        Self m = h.self(h.make(mover, 100, 100));
        m.path_start(path, 7, c.end, true);
        h.step(3);
        EXPECT_EQ(m.x, 120);  // round the corner
        EXPECT_EQ(m.y, 101);
        EXPECT_EQ(m.direction, 270);
        h.step(2);
        EXPECT_EQ(m.x, c.x5);
        EXPECT_EQ(m.y, c.y5);
        EXPECT_EQ(ends, 1);
        h.step();
        EXPECT_EQ(m.x, c.x6);
        EXPECT_EQ(m.y, c.y6);
        EXPECT_EQ(m.direction, c.dir6);
        EXPECT_EQ(m.speed, c.speed6);
        EXPECT_EQ(ends, 1);
    }
}

TEST(Paths, AnAbsolutePathStartsAtItsFirstPointAndPathEndStopsIt) {
    test::Harness h;
    const eng::PathId path = add_path(h, {{50, 60}, {50, 160}});
    const TypeId mover = h.type("MOVER").sprite(h.box16).id();
    h.room();
    h.start();
    Self m = h.self(h.make(mover, 300, 300));
    m.gravity = 1;
    m.path_start(path, 5, PathEnd::Stop, false);
    EXPECT_EQ(m.x, 50);
    EXPECT_EQ(m.y, 60);
    h.step(2);
    EXPECT_EQ(m.y, 70);                                   // gravity does not act on a path
    EXPECT_EQ(id_of(m.at_point(50, 84, mover)), m.id());  // queries see it there
    EXPECT_EQ(m.direction, 270);
    m.path_end();
    EXPECT_EQ(m.speed, 0);
    EXPECT_EQ(m.direction, 270);
    h.step();
    EXPECT_EQ(m.y, 71);  // its own motion again: gravity from rest
}

TEST(Paths, AClosedPathRunsBackToItsFirstPoint) {
    test::Harness h;
    const eng::PathId path = add_path(h, {{0, 0}, {30, 0}, {30, 40}}, true);  // 30 + 40 + 50
    const TypeId mover = h.type("MOVER").id();
    h.room();
    h.start();
    Self m = h.self(h.make(mover, 0, 0));
    m.path_start(path, 10, PathEnd::Stop, false);
    h.step(8);  // 80: 10 along the closing stretch from (30, 40) to (0, 0)
    EXPECT_DOUBLE_EQ(m.x, 24);
    EXPECT_DOUBLE_EQ(m.y, 32);
    h.step(4);
    EXPECT_EQ(m.x, 0);
    EXPECT_EQ(m.y, 0);
    EXPECT_EQ(m.speed, 0);
}

}  // namespace
