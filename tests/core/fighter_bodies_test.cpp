// The body rules that several fighter families share (core/fighters/
// body_rules.h), one table each looped over the fighters that have them:
// the landing from above on each family's one-way floors, and the jump
// probes.
#include <gtest/gtest.h>

#include <string>

#include "assets/type_ids.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using eng::TypeId;

constexpr int kJ = 'J';

// A fighter of a family and the floors it lands on from above.
struct Lander {
    TypeId type;
    TypeId one_way;     // its one-way floor
    bool still_moving;  // its moving floor is held still
};

TEST(FighterBodies, LandByThePreviousYOnTheirOneWayFloors) {
    const Lander landers[] = {
        {T::MERCILESSALT, T::ONEWAYPLATFORM, false},  // the template
        {T::BLACKSTARALT, T::LEDGEFLOOR, true},       // the last family
    };
    enum class Floor { Main, OneWay, Moving };
    struct Case {
        Floor floor;
        double offset, vspeed;  // start: floor top + offset
        bool lands;
    };
    const Case cases[] = {
        {Floor::Main, -5, 6, true},   {Floor::Main, 1, 6, true},
        {Floor::Main, 2, 6, false},   {Floor::Main, 10, -10, false},
        {Floor::OneWay, -5, 6, true}, {Floor::OneWay, 1, 6, true},
        {Floor::OneWay, 2, 6, false}, {Floor::OneWay, 10, -10, false},
        {Floor::Moving, -5, 6, true}, {Floor::Moving, 10, -10, false},
    };
    for (const Lander& l : landers)
        for (const Case& c : cases) {
            const TypeId floor = c.floor == Floor::Main     ? TypeId{T::MAINFLOORFLAT}
                                 : c.floor == Floor::OneWay ? l.one_way
                                                            : TypeId{T::MOVINGFLOOR};
            SCOPED_TRACE(testing::Message() << l.type << " on " << floor << " from " << c.offset);
            test::FighterStage s;
            if (floor == T::LEDGEFLOOR) {
                s.ledge(950, 500);
            } else {
                Instance* fl = s.put(floor, 950, 500, 96, 16);
                if (floor == T::MOVINGFLOOR && l.still_moving)
                    s.h.world.set(fl, eng::Field::hspeed, 0);
            }
            Self f = s.make_fighter(l.type, 1000, 500 + c.offset);
            f.vspeed = c.vspeed;
            s.h.g().jumpok = 0;
            s.h.g().jump = 1;
            s.h.g().newcomboscore = 10;
            const double score = s.h.world.score();
            s.h.step();
            if (c.lands) {
                EXPECT_EQ(s.me().y, 500);
                EXPECT_EQ(s.me().vspeed, 0);
            } else {
                EXPECT_NEAR(s.me().y, 500 + c.offset + c.vspeed + 0.6, 1e-9);
            }
            // Any overlap counts as standing; only the main floor pays the combo.
            EXPECT_EQ(s.h.g().jumpok, 1);
            EXPECT_EQ(s.h.g().jump, 0);
            EXPECT_EQ(s.h.world.score() - score, floor == T::MAINFLOORFLAT ? 10 : 0);
        }
}

// A jump needs a probe that passes. The fighter stands in the air at
// (1000, 500), hanging, its mask spanning [984, 1016); the keyboard rows are
// played by the fighters with keys, the joystick rows by every fighter here.
TEST(FighterBodies, AJumpNeedsAProbeThatPasses) {
    struct Jumper {
        TypeId type;
        bool keys;  // also plays the keyboard rows
    };
    const Jumper jumpers[] = {
        {T::MERCILESSALT, true},  // the template
        {T::GHOSTMAN, true},      // the last family
        {T::CHARLIE, false},      // the joystick generation
    };
    struct Case {
        std::string name;
        bool joystick;
        TypeId floor;
        double left, top, w, ht;
        bool jumps;
    };
    const Case cases[] = {
        {"nothing", false, eng::kNoType, 0, 0, 0, 0, false},
        {"solid below", false, T::MAINFLOORSOLID, 900, 500, 200, 32, true},
        {"main floor 40 right", false, T::MAINFLOORFLAT, 1026, 500, 200, 16, true},
        {"main floor 40 left", false, T::MAINFLOORFLAT, 774, 500, 200, 16, true},
        {"main floor out of reach", false, T::MAINFLOORFLAT, 1060, 500, 200, 16, false},
        {"solid 10 right, keyboard", false, T::MAINFLOORSOLID, 1016, 500, 8, 32, false},
        {"solid 10 right, joystick", true, T::MAINFLOORSOLID, 1016, 500, 8, 32, true},
        {"solid 10 left, joystick", true, T::MAINFLOORSOLID, 976, 500, 8, 32, true},
        {"solid out of every reach", true, T::MAINFLOORSOLID, 1058, 500, 8, 32, false},
        {"glacier underfoot", false, T::GLACIER, 950, 498, 96, 16, true},
        {"light floor underfoot", false, T::HMOVLIGHTFLOOR, 950, 498, 96, 16, true},
        {"raft underfoot", true, T::RIVERMOVINGFLOOR, 950, 498, 96, 16, true},
        {"moving floor underfoot", false, T::MOVINGFLOOR, 950, 498, 96, 16, true},
    };
    for (const Jumper& j : jumpers)
        for (const Case& c : cases) {
            // A joystick-only fighter plays every row whose floor does not
            // tell the schemes apart on the joystick.
            if (!j.keys && c.name == "solid 10 right, keyboard") continue;
            const bool joystick = c.joystick || !j.keys;
            SCOPED_TRACE(testing::Message() << j.type << ": " << c.name);
            test::FighterStage s(joystick);
            if (c.floor != eng::kNoType) s.put(c.floor, c.left, c.top, c.w, c.ht);
            s.make_fighter(j.type, 1000, 500);
            s.h.g().hanged = 1;
            if (joystick)
                s.h.joy_button(1);
            else
                s.h.hold_key(kJ);
            s.h.step();
            EXPECT_EQ(s.me().vspeed < 0, c.jumps);
            EXPECT_EQ(s.h.g().jump, 1);
            EXPECT_EQ(s.h.g().jumpok, 0);
            EXPECT_EQ(s.h.g().hanged, 0);
        }
}

}  // namespace
