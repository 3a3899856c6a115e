// Checkpoints: the red flag comes up reached while a checkpoint is held, the
// stage rooms start both players at their checkpoint place once one was
// reached (after a death's restart too, and in another stage), and the
// clearer forgets it.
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
const Place kPlaces[] = {
    {"WARHAMMERTWO", 9420, 860},   {"WARHAMMERTHREE", 10340, 860},     {"DARKSOULSONE", 8164, 860},
    {"WATERFRONTTWO", 5320, 7380}, {"LANDOFCOLDWATERTWO", 14680, 850},
};

// A stage room with player one at (300, 400) and a red flag at (600, 400);
// player one plays the template fighter.
struct Stage {
    explicit Stage(const std::string& name, double checkpoint, double twoplayer = 0) {
        eng::RoomDef& r = h.stage(name, 16000, 8000);
        h.place(r, T::PLAYERDUMMY, 300, 400);
        h.place(r, T::FLAGRED, 600, 400);
        h.g().pone = 1;
        h.g().checkpoint = checkpoint;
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

TEST(Checkpoints, EveryStageRoomStartsBothPlayersAtItsPlaceOnceACheckpointWasReached) {
    for (const Place& p : kPlaces) {
        SCOPED_TRACE(p.room);
        {
            Stage s(p.room, 0);
            EXPECT_EQ(s.one().type(), T::MERCILESSALT);
            EXPECT_EQ(s.one().x, 300);
            EXPECT_EQ(s.one().y, 400);
            EXPECT_EQ(s.h.count(T::FLAGRED), 1);
            EXPECT_EQ(s.h.count(T::FLAGBLAC), 0);
        }
        {
            Stage s(p.room, 1, 1);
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
        }
    }
    // A stage without a checkpoint place (the first stage's flag only counts)
    // keeps the layout's places.
    Stage other("WARHAMMERONE", 1);
    EXPECT_EQ(other.one().x, 300);
}

TEST(Checkpoints, ATouchedFlagSendsARestartAndAnotherStageToTheCheckpoint) {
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

    h.world.request_room("DARKSOULSONE");
    h.step();
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 8164);
    EXPECT_EQ(h.count(T::FLAGRED), 0);
}

TEST(Checkpoints, AClearerInTheRoomForgetsTheCheckpoint) {
    test::GameHarness h;
    eng::RoomDef& r = h.stage("WARHAMMERTHREE", 16000, 8000);
    h.place(r, T::CHECKPOZERO, 0, 0);
    h.place(r, T::PLAYERDUMMY, 300, 400);
    h.place(r, T::FLAGRED, 600, 400);
    h.g().checkpoint = 1;
    h.start();
    EXPECT_EQ(h.g().checkpoint, 0);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 300);
    EXPECT_EQ(h.count(T::FLAGRED), 1);
}

}  // namespace
