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
    // The City of Industrial Light, the Sands of Doom and the Sacred Gods.
    {T::ONEFIERYSKIES, "CITYOFLIGHTONE", "stage_cityoflightone.input", 0, &GameState::tofierytwo},
    {T::TWOFIERYSKIES, "CITYOFLIGHTTWO", "stage_cityoflighttwo.input", 0, &GameState::tofierythree},
    {T::THREEFIERYSKIES, "CITYOFLIGHTTHREE", "stage_cityoflightthree.input", 0,
     &GameState::tofieryboss},
    {T::BOSSFIERY, "CITYOFLIGHTBOSS", "boss_cityoflight.input", 0, &GameState::tosandsone},
    {T::ONESANDS, "SANDSONE", "stage_sandsone.input", 0, &GameState::tosandstwo},
    {T::TWOSANDS, "SANDSTWO", "stage_sandstwo.input", 0, &GameState::tosandsthree},
    {T::THREESANDS, "SANDSTHREE", "stage_sandsthree.input", 0, &GameState::tosandsboss},
    {T::BOSSSANDS, "SANDSBOSS", "boss_sands.input", 0, &GameState::togodsone},
    {T::ONEGODS, "GODSONE", "stage_godsone.input", 0, &GameState::togodstwo},
    {T::TWOGODS, "GODSTWO", "stage_godstwo.input", 0, &GameState::towatertwo},
    // The King's Paradise, the River of Blood and the Underground Labyrinth.
    {T::TWOZEOSEK, "WATERFRONTTWO", "stage_waterfronttwo.input", 0, &GameState::towaterthree},
    {T::THREEZEOSEK, "WATERFRONTTHREE", "stage_waterfrontthree.input", 0, &GameState::towaterboss},
    {T::BOSSWATER, "WATERFRONTBOSS", "boss_waterfront.input", 0, &GameState::toriverone},
    {T::ONERIVER, "RIVERONE", "stage_riverone.input", 0, &GameState::torivertwo},
    {T::TWORIVER, "RIVERTWO", "stage_rivertwo.input", 0, &GameState::toriverthree},
    {T::THREERIVER, "RIVERTHREE", "stage_riverthree.input", 0, &GameState::toriverthreea},
    {T::BOSSDEMONSKULL, "RIVERBOSS", "boss_river.input", 0, &GameState::togroundone},
    {T::ONEUNDERGROUND, "UNDERGROUNDONE", "stage_undergroundone.input", 0, &GameState::togroundtwo},
    {T::TWOUNDERGROUND, "UNDERGROUNDTWO", "stage_undergroundtwo.input", 0,
     &GameState::togroundthree},
    {T::THREEUNDERGROUND, "UNDERGROUNDTHREE", "stage_undergroundthree.input", 0,
     &GameState::togroundboss},
    {T::BOSSCREEPERS, "CREEPERSBOSS", "boss_creepers.input", 0, &GameState::towatersone},
    // The Darkwaters and Brimstone.
    {T::ONEWATERS, "DARKWATERSONE", "stage_darkwatersone.input", 0, &GameState::todungeonone},
    {T::ONEDUNGEON, "BRIMSTONEONE", "stage_brimstoneone.input", 0, &GameState::todungeontwo},
    {T::TWODUNGEON, "BRIMSTONETWO", "stage_brimstonetwo.input", 0, &GameState::todungeonthree},
    {T::THREEDUNGEON, "BRIMSTONETHREE", "stage_brimstonethree.input", 0, &GameState::todungeonboss},
    {T::BOSSDUNGEON, "BRIMSTONEBOSS", "boss_brimstone.input", 0, &GameState::toheightsone},
    // The Stone Heights.
    {T::ONESTONEHEIGHTS, "HEIGHTSONE", "stage_heightsone.input", 0, &GameState::toheightstwo},
    {T::TWOSTONEHEIGHTS, "HEIGHTSTWO", "stage_heightstwo.input", 0, &GameState::toheightsthree},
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
        test::put_map_cursor_on(h, leg.tile);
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
        if (const auto place = game::checkpoint_place(leg.room)) {
            EXPECT_EQ(h.g().checkpoint, 0);
            EXPECT_NE(h.first_self(T::PLAYERDUMMY).x, place->x);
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
