// A stage with player one standing still at (500, 400) and player two as the
// fighter of a code at (300, 400), feet on solid ground, its input on, and
// joystick 2's stick and buttons set by hand.
#pragma once

#include <gtest/gtest.h>

#include "assets/type_ids.h"
#include "engine/self.h"
#include "support/game_harness.h"

namespace test {

class TwoStage : public ::testing::Test {
   protected:
    static constexpr double kOneX = 500, kOneY = 400;
    static constexpr double kX = 300, kY = 400;

    TwoStage() {
        h.g().pone = 99;
        h.g().keyjoytwo = 1;
        h.devices.controllers = 2;
    }
    // Player two as the fighter of `ptwo`, on solid ground unless `ground`
    // is false.
    eng::Self start(double ptwo, bool ground = true) {
        h.g().ptwo = ptwo;
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, kOneX, kOneY);
        h.flow_rooms();
        h.start();
        if (ground) h.make_sized(T::MAINFLOORSOLID, 0, kY, 1000, 32);
        return h.self(h.make(T::PLAYERDUMMYTWO, kX, kY));
    }
    void stick2(int code) {
        static constexpr double kAxis[9][2] = {{-1, 1}, {0, 1},   {1, 1},  {-1, 0}, {0, 0},
                                               {1, 0},  {-1, -1}, {0, -1}, {1, -1}};
        h.devices.joy[2].x = kAxis[code - 97][0];
        h.devices.joy[2].y = kAxis[code - 97][1];
    }
    void button2(int b, bool down = true) {
        h.devices.joy[2].buttons[static_cast<size_t>(b)] = down;
    }
    bool alive(eng::InstanceId id) const {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
    GameHarness h;
};

}  // namespace test
