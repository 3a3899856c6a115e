// The first land's checkpoint through a game over's continue, a save and a
// load, and into the next stage. (The whole road, this land's stages among
// them, is played as one game in road_test.cpp.)
#include <gtest/gtest.h>

#include <string>

#include "assets/type_ids.h"
#include "core/player_core.h"
#include "engine/input.h"
#include "engine/save.h"
#include "engine/tiled.h"
#include "front/map/map.h"
#include "support/game_harness.h"

namespace {

using eng::TypeId;

// Steps until the room is `room`, at most `frames` frames.
void step_until(test::GameHarness& h, const std::string& room, int frames) {
    for (int f = 0; f < frames && h.world.room_name() != room; ++f) h.step();
}

// The map cursor onto a tile and face button 2: into its stage.
void enter_from_map(test::GameHarness& h, TypeId tile) {
    h.step();
    ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    ASSERT_EQ(h.count(tile), 1);
    test::put_map_cursor_on(h, tile);
    h.devices = {};
    h.devices.pad_face[2] = true;
    h.step();
    h.devices = {};
}

// A checkpoint serves its own stage: a continue after the last life and a
// saved and loaded game start that stage at its flag, while the next stage,
// entered from the map, starts at its start.
TEST(FirstLand, ACheckpointServesItsOwnStageThroughAContinueASaveAndALoad) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.world.set_lives(1);
    h.g().pone = 1;
    h.g().unocontinue = 1;
    h.g().towarhammertwo = 1;
    ASSERT_TRUE(h.world.start("WARHAMMERTWO"));
    h.step();
    // Onto the flag.
    const eng::Self flag = h.first_self(T::FLAGRED);
    const eng::Self one = h.first_self(T::PLAYERDUMMY);
    one.x = flag.x;
    one.y = flag.y - 8;
    h.step();
    ASSERT_EQ(h.g().checkpoint, 1);

    // The last life lost: the continue screen, and yes.
    h.world.set_health(0);
    step_until(h, "CONTINUE", 600);
    ASSERT_EQ(h.world.room_name(), "CONTINUE");
    h.step();
    const eng::Self cursor = h.first_self(T::CONTINUESELECT);
    cursor.x = h.first_self(T::CONTINUEYES).x;
    cursor.y = h.first_self(T::CONTINUEYES).y;
    h.devices.pad_face[1] = true;
    step_until(h, "LANDSOFOSKARA", 5);
    h.devices = {};
    ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.world.lives(), 5);
    EXPECT_EQ(h.g().checkpoint, 1);

    // Saved on the map and loaded into a fresh game.
    h.step();
    const std::string saved = eng::save_state(h.world);
    test::GameHarness loaded;
    loaded.load_shipped_rooms();
    ASSERT_TRUE(loaded.world.start("PRESENTS"));
    eng::load_state(loaded.world, saved);
    loaded.step();
    ASSERT_EQ(loaded.world.room_name(), "LANDSOFOSKARA");

    // Back into the stage: at the flag, which comes up reached.
    enter_from_map(loaded, T::TWOWARHAMMER);
    ASSERT_EQ(loaded.world.room_name(), "WARHAMMERTWO");
    const auto place = game::checkpoint_place("WARHAMMERTWO");
    ASSERT_TRUE(place);
    EXPECT_EQ(loaded.first_self(T::PLAYERDUMMY).x, place->x);
    EXPECT_EQ(loaded.first_self(T::PLAYERDUMMY).y, place->y);
    EXPECT_EQ(loaded.count(T::FLAGRED), 0);
    EXPECT_EQ(loaded.count(T::FLAGBLAC), 1);

    // Out through the exit and into the next stage: at its start.
    const eng::Self exit = loaded.first_self(T::TOWARHAMMERTHREE);
    const eng::Self fighter = loaded.first_self(T::PLAYERDUMMY);
    fighter.x = exit.x;
    fighter.y = exit.y;
    step_until(loaded, "LANDSOFOSKARA", 5);
    enter_from_map(loaded, T::THREEWARHAMMER);
    ASSERT_EQ(loaded.world.room_name(), "WARHAMMERTHREE");
    EXPECT_LT(loaded.first_self(T::PLAYERDUMMY).x, 640);
    EXPECT_EQ(loaded.count(T::FLAGRED), 1);
    EXPECT_EQ(loaded.g().checkpoint, 0);
}

}  // namespace
