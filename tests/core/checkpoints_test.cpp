// Checkpoints: the red flag comes up reached while a checkpoint is held, the
// stage rooms start both players at their checkpoint place once one was
// reached there (after a death's restart too), another stage forgets it and
// starts at its start, and the clearer forgets it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "support/game_harness.h"

namespace {

struct Place {
    const char* room;
    double x, y;
};
// One room a line, so that rooms added apart merge line by line.
// clang-format off
const Place kPlaces[] = {
    {"WARHAMMERTWO", 9420, 860},
    {"WARHAMMERTHREE", 10340, 860},
    {"DARKSOULSONE", 8164, 860},
    {"WATERFRONTTWO", 5320, 7380},
    {"LANDOFCOLDWATERTWO", 14680, 850},
    {"WARHAMMERONE", 2420, 760},
    {"DARKSOULSTWO", 4336, 860},
    {"DARKSOULSTHREE", 4368, 860},
    {"WATERFRONTTHREE", 6472, 1012},
    {"WATERFRONTONE", 5288, 724},
    {"DARKWATERSONE", 6504, 916},
    {"BRIMSTONEONE", 7400, 468},
    {"BRIMSTONETHREE", 9064, 884},
    {"HEIGHTSONE", 6536, 404},
    {"RIVERONE", 6864, 860},
    {"RIVERTWO", 6416, 1116},
    {"RIVERTHREE", 6160, 1372},
    {"UNDERGROUNDTHREE", 6420, 860},
    {"UNDERGROUNDONE", 2256, 3964},
    {"UNDERGROUNDTWO", 3984, 1852},
    {"GODSONE", 4368, 860},
    {"GODSTWO", 6416, 1244},
    {"GODSTHREE", 3216, 1116},
    {"CITYOFLIGHTONE", 6416, 860},
    {"CITYOFLIGHTTWO", 4304, 1372},
    {"CITYOFLIGHTTHREE", 6416, 924},
    {"SANDSONE", 6320, 860},
    {"SANDSTWO", 7088, 860},
    {"SANDSTHREE", 4560, 1820},
    {"BRIMSTONETWO", 5288, 1364},
    {"HEIGHTSTWO", 1576, 3156},
    {"LANDOFCOLDWATERONE", 7824, 722},
    {"LANDOFCOLDWATERTHREE", 8144, 1106},
    {"COLDMOON", 3216, 722},
    {"EMERALDTWO", 6416, 916},
    {"EMERALDTHREE", 5456, 916},
    {"HEIGHTSTHREE", 7184, 980},
    {"EMERALDONE", 6544, 860},
    {"LOSTWORLDONE", 6736, 1052},
};
// clang-format on

// A stage room with player one at (300, 400) and a red flag at (600, 400);
// player one plays the template fighter; `reached` names the room whose
// checkpoint was reached, if any.
struct Stage {
    explicit Stage(const std::string& name, const char* reached, double twoplayer = 0) {
        eng::RoomDef& r = h.stage(name, 16000, 8000);
        h.place(r, T::PLAYERDUMMY, 300, 400);
        h.place(r, T::FLAGRED, 600, 400);
        h.g().pone = 1;
        if (reached) game::reach_checkpoint(h.g(), reached);
        h.g().twoplayer = twoplayer;
        h.start();
    }
    eng::Self one() {
        eng::Instance* i = h.first(T::PLAYERDUMMY);
        if (!i) throw std::runtime_error("no player one");
        return h.self(i);
    }
    test::GameHarness h;
};

TEST(Checkpoints, EveryStageRoomStartsBothPlayersAtItsPlaceOnceItsCheckpointWasReached) {
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.room);
        // None reached, or one reached in another stage: the layout's places
        // and a red flag; the other stage's checkpoint is forgotten.
        for (const char* reached :
             {static_cast<const char*>(nullptr),
              p.room == std::string("WARHAMMERTWO") ? "DARKSOULSONE" : "WARHAMMERTWO"}) {
            Stage s(p.room, reached);
            EXPECT_EQ(s.one().type(), T::MERCILESSALT);
            EXPECT_EQ(s.one().x, 300);
            EXPECT_EQ(s.one().y, 400);
            EXPECT_EQ(s.h.count(T::FLAGRED), 1);
            EXPECT_EQ(s.h.count(T::FLAGBLAC), 0);
            EXPECT_EQ(s.h.g().checkpoint, 0);
        }
        {
            Stage s(p.room, p.room, 1);
            EXPECT_EQ(s.one().type(), T::MERCILESSALT);
            EXPECT_EQ(s.one().x, p.x);
            EXPECT_EQ(s.one().y, p.y);
            ASSERT_EQ(s.h.count(T::PLAYERDUMMYTWO), 1);
            EXPECT_EQ(s.h.first_self(T::PLAYERDUMMYTWO).x, p.x);
            EXPECT_EQ(s.h.first_self(T::PLAYERDUMMYTWO).y, p.y);
            // The flag comes up reached, where the red one stood.
            EXPECT_EQ(s.h.count(T::FLAGRED), 0);
            ASSERT_EQ(s.h.count(T::FLAGBLAC), 1);
            EXPECT_EQ(s.h.first_self(T::FLAGBLAC).x, 600);
            EXPECT_EQ(s.h.first_self(T::FLAGBLAC).image_alpha, 0.5);
            EXPECT_EQ(s.h.g().checkpoint, 1);
        }
    }
}

TEST(Checkpoints, ATouchedFlagSendsARestartToTheCheckpointAndAnotherStageToItsStart) {
    test::GameHarness h;
    for (const char* name : {"WARHAMMERTWO", "DARKSOULSONE"}) {
        eng::RoomDef& r = h.stage(name, 16000, 8000);
        h.place(r, T::PLAYERDUMMY, 300, 400);
        h.place(r, T::FLAGRED, 600, 400);
        h.place(r, T::FLAGRED, 900, 400);
    }
    h.g().pone = 1;
    h.start();
    h.first_self(T::PLAYERDUMMY).x = 600;
    h.step();
    ASSERT_EQ(h.g().checkpoint, 1);
    EXPECT_EQ(h.count(T::FLAGRED), 1);  // the other flag stays red until the room is entered again

    // The death's restart: the room starts over with the globals kept.
    h.world.request_restart();
    h.step();
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 9420);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).y, 860);
    EXPECT_EQ(h.count(T::FLAGRED), 0);
    EXPECT_EQ(h.count(T::FLAGBLAC), 2);

    // Another stage starts at its start, and coming back the checkpoint is
    // gone.
    for (const char* name : {"DARKSOULSONE", "WARHAMMERTWO"}) {
        h.world.request_room(name);
        h.step();
        EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 300) << name;
        EXPECT_EQ(h.count(T::FLAGRED), 2) << name;
        EXPECT_EQ(h.g().checkpoint, 0) << name;
    }
}

TEST(Checkpoints, AClearerInTheRoomForgetsTheCheckpoint) {
    test::GameHarness h;
    eng::RoomDef& r = h.stage("WARHAMMERTHREE", 16000, 8000);
    h.place(r, T::CHECKPOZERO, 0, 0);
    h.place(r, T::PLAYERDUMMY, 300, 400);
    h.place(r, T::FLAGRED, 600, 400);
    game::reach_checkpoint(h.g(), "WARHAMMERTHREE");
    h.start();
    EXPECT_EQ(h.g().checkpoint, 0);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 300);
    EXPECT_EQ(h.count(T::FLAGRED), 1);
}

}  // namespace
