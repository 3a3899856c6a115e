// The road played as one game: from the first stage through the world map
// into each next stage and boss room, land after land, with the game state,
// the health and the lives carried from room to room as they are in play.
// In each room the room's own script plays, counted from the room's entry;
// on the map the cursor is put on the tile that the last room opened and
// face button 2 enters it.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <sstream>
#include <string>

#include "assets/type_ids.h"
#include "core/player_core.h"
#include "engine/input.h"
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

// The road in the order a player walks it; each boss opens the next land.
const Leg kRoad[] = {
    // The Warhammer and the forest.
    {T::ONEWARHAMMER, "WARHAMMERONE", "stage_warhammerone.input", 1, &GameState::towarhammertwo},
    {T::TWOWARHAMMER, "WARHAMMERTWO", "stage_warhammertwo.input", 0, &GameState::towarhammerthree},
    {T::THREEWARHAMMER, "WARHAMMERTHREE", "stage_warhammerthree.input", 0,
     &GameState::towarhammerboss},
    {T::BOSSWARHAMMER, "WARHAMMERBOSS", "boss_warhammer.input", 0, &GameState::toforestone},
    {T::ONEFOREST, "DARKSOULSONE", "stage_darksoulsone.input", 0, &GameState::toforesttwo},
    {T::TWOFOREST, "DARKSOULSTWO", "stage_darksoulstwo.input", 0, &GameState::toforestthree},
    {T::THREEFOREST, "DARKSOULSTHREE", "stage_darksoulsthree.input", 0, &GameState::toforestthreea},
    {T::BOSSFOREST, "DARKSOULSBOSS", "boss_forest.input", 0, &GameState::tofieryone},
};

TEST(Road, EachRoomLeadsThroughTheMapIntoTheNextWithTheLivesCarried) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.world.set_lives(5);
    h.g().pone = 1;
    h.g().towarhammerone = 1;
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    for (const Leg& leg : kRoad) {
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

}  // namespace
