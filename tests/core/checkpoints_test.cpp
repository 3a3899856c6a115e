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

// The room numbers that saved games hold in `checkpointroom`: a room keeps
// its number for ever, and new rooms come at the end.
// clang-format off
const char* const kNumbered[] = {
    "WARHAMMERTWO", "WARHAMMERTHREE", "DARKSOULSONE", "WATERFRONTTWO", "LANDOFCOLDWATERTWO",
    "WARHAMMERONE", "DARKSOULSTWO", "DARKSOULSTHREE", "WATERFRONTTHREE", "WATERFRONTONE",
    "DARKWATERSONE", "BRIMSTONEONE", "BRIMSTONETHREE", "HEIGHTSONE", "RIVERONE", "RIVERTWO",
    "RIVERTHREE", "UNDERGROUNDTHREE", "UNDERGROUNDONE", "UNDERGROUNDTWO", "GODSONE", "GODSTWO",
    "GODSTHREE", "CITYOFLIGHTONE", "CITYOFLIGHTTWO", "CITYOFLIGHTTHREE", "SANDSONE", "SANDSTWO",
    "SANDSTHREE", "BRIMSTONETWO", "HEIGHTSTWO", "LANDOFCOLDWATERONE", "LANDOFCOLDWATERTHREE",
    "COLDMOON", "EMERALDTWO", "EMERALDTHREE", "HEIGHTSTHREE", "EMERALDONE", "LOSTWORLDONE",
    "DARKWATERSTHREE", "DARKTHRONEONE", "DARKTHRONETWO", "DARKTHRONETHREE",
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

TEST(Checkpoints, EachRoomKeepsTheNumberThatSavedGamesHold) {
    ASSERT_EQ(game::checkpoint_places().size(), std::size(kNumbered));
    for (size_t k = 0; k < std::size(kNumbered); ++k) {
        SCOPED_TRACE(kNumbered[k]);
        EXPECT_EQ(game::checkpoint_places()[k].room, std::string(kNumbered[k]));
        GameState g;
        game::reach_checkpoint(g, kNumbered[k]);
        EXPECT_EQ(g.checkpointroom, static_cast<double>(k + 1));
    }
}

TEST(Checkpoints, EveryStageRoomStartsBothPlayersAtItsPlaceOnceItsCheckpointWasReached) {
    for (const game::CheckpointPlace& p : game::checkpoint_places()) {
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
