// The room loader on damaged maps: each is read or refused with a LoadError,
// never anything worse.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/tiled.h"
#include "support/harness.h"
#include "support/mutator.h"

namespace {

TEST(RoomLoaderFuzz, DamagedMapsAreReadOrRefusedCleanly) {
    test::Harness h;
    h.type("TESTWANDERER").sprite(h.box16);
    eng::BackgroundInfo sky;
    sky.name = "bgsky";
    h.world.catalog().backgrounds.add(sky);
    std::ifstream in("tests/fixtures/bounce_room.tmj");
    std::stringstream good;
    good << in.rdbuf();
    // The fixture, with properties of every kind the loader reads.
    std::string text = good.str();
    ASSERT_FALSE(text.empty());
    const std::string more = R"({"name": "view1.follow", "type": "string", "value": "TESTWANDERER"},
  {"name": "view1.port_x", "type": "int", "value": 320},
  {"name": "layer2.background", "type": "string", "value": "bgsky"},
  {"name": "layer2.vspeed", "type": "float", "value": -0.5},
  {"name": "layer2.visible", "type": "bool", "value": true},
  )";
    text.insert(text.find("{\"name\": \"colour\""), more);
    ASSERT_NO_THROW(
        eng::parse_tiled_room(text, "ROOM", "room.tmj", h.world.types(), h.world.catalog()));

    int refused = 0;
    const int rounds = test::fuzz(text, 20240601, 1500, [&](const std::string& s) {
        try {
            eng::parse_tiled_room(s, "ROOM", "room.tmj", h.world.types(), h.world.catalog());
        } catch (const eng::LoadError& e) {
            ++refused;
            EXPECT_FALSE(e.message.empty());
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a LoadError: " << e.what() << "\non: " << s.substr(0, 2000);
        }
    });
    EXPECT_GT(refused, rounds / 4);  // the damage is seen, not waved through
}

}  // namespace
