// The first land played as one game: from the first stage through the world
// map into each next stage, the ogre's lair and on into the forest, with the
// game state, the health and the lives carried from room to room as they
// are in play. In each room the stage's own script plays, counted
// from the room's entry; on the map the cursor is put on the tile that the
// last exit opened and face button 2 enters it. And a checkpoint through a
// game over's continue, a save and a load, and into the next stage.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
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

eng::InputScript script(const std::string& name) {
    std::ifstream in(OSKARA_SOURCE_DIR "/tests/fixtures/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return eng::InputScript::parse(text.str());
}

struct Leg {
    TypeId tile;  // the map tile that leads into the room
    const char* room;
    const char* input;
    int keyjoy;  // the scheme the script plays (the select's chooser sets it)
    double GameState::*opens;
};

TEST(FirstLand, EachStageLeadsThroughTheMapIntoTheNextOnToTheForest) {
    const Leg legs[] = {
        {T::ONEWARHAMMER, "WARHAMMERONE", "stage_warhammerone.input", 1,
         &GameState::towarhammertwo},
        {T::TWOWARHAMMER, "WARHAMMERTWO", "stage_warhammertwo.input", 0,
         &GameState::towarhammerthree},
        {T::THREEWARHAMMER, "WARHAMMERTHREE", "stage_warhammerthree.input", 0,
         &GameState::towarhammerboss},
        {T::BOSSWARHAMMER, "WARHAMMERBOSS", "boss_warhammer.input", 0, &GameState::toforestone},
        {T::ONEFOREST, "DARKSOULSONE", "stage_darksoulsone.input", 0, &GameState::toforesttwo},
        {T::TWOFOREST, "DARKSOULSTWO", "stage_darksoulstwo.input", 0, &GameState::toforestthree},
        {T::THREEFOREST, "DARKSOULSTHREE", "stage_darksoulsthree.input", 0,
         &GameState::toforestthreea},
        {T::BOSSFOREST, "DARKSOULSBOSS", "boss_forest.input", 0, &GameState::tofieryone},
    };
    test::GameHarness h;
    h.load_shipped_rooms();
    h.world.set_lives(5);
    h.g().pone = 1;
    h.g().towarhammerone = 1;
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    for (const Leg& leg : legs) {
        SCOPED_TRACE(leg.room);
        // On the map: the tile is open; onto it and in.
        h.step();
        ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA");
        ASSERT_EQ(h.count(leg.tile), 1);
        const eng::Self tile = h.first_self(leg.tile);
        const eng::Self cursor = h.first_self(T::LEVSELL);
        cursor.x = tile.x;
        cursor.y = tile.y;
        h.g().keyjoy = leg.keyjoy;
        h.devices = {};
        h.devices.pad_face[2] = true;
        // The scripts replay fixed inputs recorded from a fresh run of their
        // room, so the generator enters each room as that run did: else a
        // moving floor's random start meets a fixed script elsewhere.
        h.world.rng().reseed(3);
        h.step();
        h.devices = {};
        ASSERT_EQ(h.world.room_name(), leg.room);
        // Each starts at its start, though the last stage's checkpoint was
        // reached on the way; a stage with a checkpoint place forgets it.
        ASSERT_NE(h.first(T::PLAYERDUMMY), nullptr);
        EXPECT_LT(h.first_self(T::PLAYERDUMMY).x, 640);
        if (game::checkpoint_place(leg.room)) {
            EXPECT_EQ(h.g().checkpoint, 0);
        }

        // The room's script from its entry until the map comes back.
        const eng::InputScript play = script(leg.input);
        std::deque<eng::DialogAnswer> answers;
        for (std::int64_t f = 0; f < 6000 && h.world.room_name() == leg.room; ++f) {
            h.devices = play.state_at(f, &answers);
            eng::mirror_keyboard_to_pad(h.devices);
            h.step();
        }
        h.devices = {};
        ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA");
        EXPECT_EQ(h.g().*leg.opens, 1);
        EXPECT_EQ(h.world.lives(), 5);
    }
}

// Steps until the room is `room`, at most `frames` frames.
void step_until(test::GameHarness& h, const std::string& room, int frames) {
    for (int f = 0; f < frames && h.world.room_name() != room; ++f) h.step();
}

// The map cursor onto a tile and face button 2: into its stage.
void enter_from_map(test::GameHarness& h, TypeId tile) {
    h.step();
    ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    ASSERT_EQ(h.count(tile), 1);
    const eng::Self cursor = h.first_self(T::LEVSELL);
    cursor.x = h.first_self(tile).x;
    cursor.y = h.first_self(tile).y;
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
