// One-way ledges under one fighter of each body family: the template's
// fighters land on ONEWAYPLATFORM, the older generations and the last family
// on ONEWAYFLOOR, each passes through the other's, and every one of them
// jumps up through a stage's ledge (a pair of both) and lands on its top.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/fighter_stage.h"

namespace {

using eng::TypeId;

constexpr double kGround = 500, kLedge = 420;

enum class Jump { Pad, Keys, Joystick };

struct Family {
    const char* name;
    double code;
    Jump jump;
    TypeId own;  // the one-way floor it lands on
};

const Family kFamilies[] = {
    {"gamepad generation", 0, Jump::Pad, T::ONEWAYFLOOR},
    {"template", 1, Jump::Keys, T::ONEWAYPLATFORM},
    {"joystick generation", 2, Jump::Joystick, T::ONEWAYFLOOR},
    {"last family", 36, Jump::Keys, T::ONEWAYFLOOR},
};

void press_jump(test::GameHarness& h, Jump j, bool down) {
    switch (j) {
        case Jump::Pad:
            h.devices.pad_face[1] = down;
            break;
        case Jump::Keys:
            h.devices.keys['J'] = down;
            break;
        case Jump::Joystick:
            h.devices.joy[1].buttons[1] = down;
            break;
    }
}

TEST(Ledges, EachFamilyLandsOnItsOwnOneWayFloorAndOnAStagesPair) {
    const std::vector<std::vector<TypeId>> ledges = {
        {T::ONEWAYPLATFORM}, {T::ONEWAYFLOOR}, {T::ONEWAYPLATFORM, T::ONEWAYFLOOR}};
    for (const Family& f : kFamilies) {
        for (const std::vector<TypeId>& ledge : ledges) {
            SCOPED_TRACE(::testing::Message() << f.name << ", " << ledge.size() << " floor(s)");
            test::FighterStage s(f.jump == Jump::Joystick);
            s.ground(kGround);
            for (TypeId t : ledge) s.put(t, 800, kLedge, 400, 16);
            s.make_fighter(game::fighter_for_code(f.code), 1000, kGround - 20);
            s.h.step(15);  // down onto the ground under the ledge
            ASSERT_NEAR(s.me().y, kGround, 1);
            press_jump(s.h, f.jump, true);
            s.h.step(2);
            press_jump(s.h, f.jump, false);
            double top = s.me().y + 0.0;
            for (int i = 0; i < 60; ++i) {
                s.h.step();
                top = std::min<double>(top, s.me().y);
            }
            EXPECT_LT(top, kLedge - 20);  // up through the ledge from below
            const bool lands = std::find(ledge.begin(), ledge.end(), f.own) != ledge.end();
            EXPECT_NEAR(s.me().y, lands ? kLedge : kGround, 1);  // and down onto it, or through
        }
    }
}

}  // namespace
