// Room files: what a map sets up, and the clear refusal of a bad one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/tiled.h"
#include "support/harness.h"

namespace {

// Feeds Tiled map text to the room parser and checks either the room definition that comes back or
// the LoadError that refuses it. The fixture registers one object type and one background before a
// test body runs, and parse hands the same world's types and catalog to the parser, so names in a
// map resolve against them. The refusal tests run tables of faulty maps and look for the expected
// reason inside the message. Some tests go on to add the room to the world, start it and judge the
// placed instances by what their creation handler saw.
class LoaderTest : public ::testing::Test {
   protected:
    // Both names must be registered before a test parses, because a map that uses an unregistered
    // one is refused, as the rows with NOSUCHTYPE and nosky show.
    LoaderTest() {
        wanderer = h.type("TESTWANDERER").sprite(h.box16).id();
        eng::BackgroundInfo sky;
        sky.name = "bgsky";
        h.world.catalog().backgrounds.add(sky);
    }
    // The room is called ROOM, the name to pass to world.start later. The file name is just a
    // label for messages; the map itself comes from the argument.
    eng::RoomDef parse(const std::string& text) {
        return eng::parse_tiled_room(text, "ROOM", "room.tmj", h.world.types(), h.world.catalog());
    }
    test::Harness h;
    eng::TypeId wanderer = eng::kNoType;
};

// One map covers several accepted forms: dotted map properties, an empty tile layer that places
// nothing, and object layers both at the top and inside a group. One object names its type under
// "type", the other under "class".
TEST_F(LoaderTest, MapSetsSizeViewsLayersAndPlacedInstancesInOrder) {
    const eng::RoomDef r = parse(R"({"width": 10, "height": 5, "tilewidth": 32, "tileheight": 16,
      "properties": [{"name": "colour", "type": "int", "value": 255},
        {"name": "view1.w", "type": "float", "value": 0.5},
        {"name": "view1.visible", "type": "bool", "value": true},
        {"name": "view1.follow", "type": "string", "value": "TESTWANDERER"},
        {"name": "view1.port_x", "type": "int", "value": 320},
        {"name": "layer2.background", "type": "string", "value": "bgsky"},
        {"name": "layer2.vspeed", "type": "float", "value": -0.5},
        {"name": "layer2.parallax", "type": "float", "value": 0.25},
        {"name": "layer2.visible", "type": "bool", "value": true}],
      "layers": [
        {"type": "tilelayer", "data": []},
        {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 1, "y": 2}]},
        {"type": "group", "layers": [{"type": "objectgroup", "objects": [
          {"class": "TESTWANDERER", "x": 3, "y": 4,
           "properties": [{"name": "image_xscale", "type": "float", "value": -1},
                          {"name": "image_blend", "type": "int", "value": 16777215}]}]}]}]})");
    // Sizes are in pixels, tiles times tile size: 10 x 32 = 320 across and 5 x 16 = 80 down.
    EXPECT_EQ(r.width, 320);
    EXPECT_EQ(r.height, 80);
    EXPECT_EQ(r.colour, 255);
    EXPECT_TRUE(r.views[1].view.visible);
    EXPECT_EQ(r.views[1].view.port_x, 320);
    EXPECT_EQ(r.views[1].view.w, 0.5);
    EXPECT_EQ(r.views[1].follow_type, "TESTWANDERER");
    // The number in view1 picks the slot; view 0 was given no property and must stay undefined.
    EXPECT_FALSE(r.views[0].view.defined);
    EXPECT_TRUE(r.layers[2].visible);
    EXPECT_EQ(r.layers[2].vspeed, -0.5);
    EXPECT_EQ(r.layers[2].parallax, 0.25);
    EXPECT_EQ(r.layers[2].vparallax, 1);  // unset: scrolls with the room
    // ASSERT rather than EXPECT, since the indexing below would run past the end of a shorter
    // list. The order is the map's: the top-level object first, then the one inside the group.
    ASSERT_EQ(r.placed.size(), 2u);
    EXPECT_EQ(r.placed[0].x, 1);
    EXPECT_EQ(r.placed[1].y, 4);
    ASSERT_EQ(r.placed[1].fields.size(), 2u);
    // Object properties are kept as name and value pairs in the order the map lists them. 16777215
    // is 0xFFFFFF, the highest colour accepted; the refusal table tries 16777216.
    EXPECT_EQ(r.placed[1].fields[0].first, "image_xscale");
    EXPECT_EQ(r.placed[1].fields[1].second, 16777215);
}

// A map whose object layer sits inside `depth` nested group layers.
std::string nested_groups(int depth) {
    // The text stops right after the "layers" key, so the next piece supplies its value: a group's
    // list or, at depth 0, the object layer's own list.
    std::string text = R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": )";
    for (int i = 0; i < depth; ++i) text += R"([{"type": "group", "layers": )";
    text += R"([{"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 0, "y": 0}]}])";
    // Each pass closes one group object and the list that holds it, undoing one pass of the
    // opening loop. The last brace then closes the map.
    for (int i = 0; i < depth; ++i) text += "}]";
    return text + "}";
}

// Sixteen is the last depth accepted; the refusal table below takes 17 and 30000. The one placed
// object shows that the innermost layer was read and not skipped.
TEST_F(LoaderTest, GroupLayersAreReadToSixteenDeep) {
    EXPECT_EQ(parse(nested_groups(16)).placed.size(), 1u);
}

// Each row holds one fault in a small map, so the reason found can be tied to it. Limits are tried
// just outside: a colour of -1 or 16777216, a view size of 0, nesting of 17. The rows with a
// million characters check that a message stays short however long the text in the map is.
TEST_F(LoaderTest, BadRoomsAreRefusedWithFileAndReason) {
    const struct {
        std::string text;
        // A part of the expected message, not the whole. For the long names it gives the first
        // letters and no closing quote, since the message cuts them short.
        const char* reason;
    } cases[] = {
        {"{not json", "not valid JSON"},
        {R"({"height": 1, "tilewidth": 1, "tileheight": 1, "layers": []})", "no 'width'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1})", "no 'layers'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "NOSUCHTYPE", "x": 0, "y": 0}]}]})",
         "unknown type 'NOSUCHTYPE'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "y": 0}]}]})",
         "has no 'x'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 0, "y": 0,
             "properties": [{"name": "imagexscale", "type": "float", "value": 2}]}]}]})",
         "unknown property 'imagexscale'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "layer0.background", "type": "string", "value": "nosky"}]})",
         "unknown background 'nosky'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "view9.visible", "type": "bool", "value": true}]})",
         "unknown map property 'view9.visible'"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": {}})",
         "not a list"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "colour", "type": "float", "value": 1e20}]})",
         "'colour' must be a colour from 0 to 16777215"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "colour", "type": "int", "value": -1}]})",
         "'colour' must be a colour from 0 to 16777215"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 0, "y": 0,
             "properties": [{"name": "image_blend", "type": "float", "value": 1e308}]}]}]})",
         "'image_blend' must be a colour from 0 to 16777215"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 0, "y": 0,
             "properties": [{"name": "image_blend", "type": "int", "value": 16777216}]}]}]})",
         "'image_blend' must be a colour from 0 to 16777215"},
        // An empty view: no save made in the room could be loaded.
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "view0.w", "type": "int", "value": 0}]})",
         "'view0.w' must be above 0"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "view7.h", "type": "float", "value": -5}]})",
         "'view7.h' must be above 0"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "view3.port_w", "type": "int", "value": 0}]})",
         "'view3.port_w' must be above 0"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "view3.port_h", "type": "int", "value": -1}]})",
         "'view3.port_h' must be above 0"},
        // Outside text is shown a line's worth, unprintable bytes escaped.
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": ")" +
             std::string(1'000'000, 'Q') + R"(", "x": 0, "y": 0}]}]})",
         "unknown type 'QQQQ"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "\u001b[2J)" +
             std::string(1'000'000, 'P') + R"(", "type": "int", "value": 0}]})",
         "unknown map property '\\x1B[2JPPP"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [
            {"type": "objectgroup", "objects": [{"type": "TESTWANDERER", "x": 0, "y": 0,
             "properties": [{"name": ")" +
             std::string(1'000'000, 'F') + R"(", "type": "int", "value": 0}]}]}]})",
         "unknown property 'FFFF"},
        {R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1, "layers": [],
             "properties": [{"name": "layer0.background", "type": "string", "value": ")" +
             std::string(1'000'000, 'B') + R"("}]})",
         "unknown background 'BBBB"},
        {"[\"" + std::string(1'000'000, 'J') + "\x01\"]", "not valid JSON"},
        // Nesting that the loader would otherwise follow until the stack runs out.
        {nested_groups(17), "group layers nested more than 16 deep"},
        {nested_groups(30'000), "group layers nested more than 16 deep"},
    };
    for (const auto& c : cases) {
        // A row that is wrongly accepted is recorded by ADD_FAILURE, which does not leave the
        // loop, so later rows still run. An exception of another type is not caught here and would
        // end the test.
        try {
            parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text.substr(0, 300);
        } catch (const eng::LoadError& e) {
            const std::string start = e.message.substr(0, 300);
            EXPECT_NE(e.message.find("room.tmj: "), std::string::npos) << start;
            EXPECT_NE(e.message.find(c.reason), std::string::npos) << start;
            EXPECT_LT(e.message.size(), 300u) << start;  // a line's worth, whatever the file holds
        }
    }
}

TEST_F(LoaderTest, AnUnknownRoomInTheOrderIsShownALinesWorth) {
    const auto dir = std::filesystem::temp_directory_path() / "oskara_loader_order";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before load_room_folder opens it.
    std::ofstream(dir / "order.txt") << std::string(100'000, 'R') << "\x1b\n";
    try {
        eng::Rooms rooms;
        eng::load_room_folder(dir.string(), rooms, h.world.types(), h.world.catalog());
        ADD_FAILURE() << "accepted";
    } catch (const eng::LoadError& e) {
        EXPECT_NE(e.message.find("order.txt line 1: unknown room 'RRRR"), std::string::npos)
            << e.message.substr(0, 300);
        EXPECT_LT(e.message.size(), 300u);
    }
    std::filesystem::remove_all(dir);
}

TEST_F(LoaderTest, PlacedFieldsApplyBeforeCreationAndFollowedViewTracks) {
    h.world.types().get_mut(wanderer)->own.clear();
    // Starts at 0, not the expected -1, so the check below fails if the creation handler does not
    // run or runs before the placed field is applied.
    double seen_scale = 0;
    h.world.types().define(wanderer).on_create([&](eng::Self& s) { seen_scale = s.image_xscale; });
    // Read from disk by a path relative to the working directory, so the test must run from the
    // folder that holds tests. The next check expects the room to bear the file's name without its
    // extension.
    eng::RoomDef r =
        eng::load_tiled_room("tests/fixtures/bounce_room.tmj", h.world.types(), h.world.catalog());
    EXPECT_EQ(r.name, "bounce_room");
    h.world.rooms().add(r);
    ASSERT_TRUE(h.world.start("bounce_room"));
    EXPECT_EQ(seen_scale, -1);
    EXPECT_EQ(h.count(wanderer), 2);
}

// Every built-in field an object property may set, seen by the creation
// handler already set.
TEST_F(LoaderTest, EveryBuiltInFieldOfAPlacedInstanceIsTakenFromItsObject) {
    // The values are copied inside the creation handler, because a look at the instance after the
    // start could not tell a field set before the handler from one set later.
    struct Seen {
        double hspeed, vspeed, gravity, gravity_direction, friction, image_index, image_speed,
            image_xscale, image_yscale, image_angle, image_blend, image_alpha, depth;
        int sprite;
        bool visible, solid;
    };
    std::vector<Seen> seen;
    h.world.types().define(wanderer).on_create([&](eng::Self& s) {
        // Filled by position, so this list must follow the order of the fields in Seen. The first
        // thirteen are doubles, and two of them swapped would still compile.
        seen.push_back({s.hspeed, s.vspeed, s.gravity, s.gravity_direction, s.friction,
                        s.image_index, s.image_speed, s.image_xscale, s.image_yscale, s.image_angle,
                        s.image_blend, s.image_alpha, s.depth, s.sprite(), s.visible(), s.solid()});
    });
    // Speed and direction sit in a second object because they set the same motion as hspeed and
    // vspeed, which the first object gives directly.
    eng::RoomDef r = parse(R"({"width": 20, "height": 15, "tilewidth": 32, "tileheight": 32,
      "layers": [{"type": "objectgroup", "objects": [
        {"id": 1, "type": "TESTWANDERER", "x": 10, "y": 20, "properties": [
          {"name": "hspeed", "type": "float", "value": 3},
          {"name": "vspeed", "type": "int", "value": -4},
          {"name": "gravity", "type": "float", "value": 0.5},
          {"name": "gravity_direction", "type": "int", "value": 450},
          {"name": "friction", "type": "float", "value": 0.25},
          {"name": "sprite", "type": "string", "value": "box32"},
          {"name": "image_index", "type": "int", "value": 2},
          {"name": "image_speed", "type": "float", "value": 0.5},
          {"name": "image_xscale", "type": "float", "value": -1},
          {"name": "image_yscale", "type": "float", "value": 2},
          {"name": "image_angle", "type": "int", "value": 90},
          {"name": "image_blend", "type": "color", "value": "#ff102030"},
          {"name": "image_alpha", "type": "float", "value": 0.5},
          {"name": "visible", "type": "bool", "value": false},
          {"name": "solid", "type": "bool", "value": true},
          {"name": "depth", "type": "int", "value": -7}]},
        {"id": 2, "type": "TESTWANDERER", "x": 0, "y": 0, "properties": [
          {"name": "speed", "type": "float", "value": 2},
          {"name": "direction", "type": "int", "value": 90}]}]}]})");
    h.world.rooms().add(r);
    ASSERT_TRUE(h.world.start("ROOM"));
    ASSERT_EQ(seen.size(), 2u);
    const Seen& a = seen[0];
    EXPECT_EQ(a.hspeed, 3);
    EXPECT_EQ(a.vspeed, -4);
    EXPECT_EQ(a.gravity, 0.5);
    // The map gives 450; directions wrap at a full turn, and 450 - 360 = 90.
    EXPECT_EQ(a.gravity_direction, 90);
    EXPECT_EQ(a.friction, 0.25);
    EXPECT_EQ(a.sprite, h.box32);
    EXPECT_EQ(a.image_index, 2);
    EXPECT_EQ(a.image_speed, 0.5);
    EXPECT_EQ(a.image_xscale, -1);
    EXPECT_EQ(a.image_yscale, 2);
    EXPECT_EQ(a.image_angle, 90);
    // The map's #ff102030 is alpha ff, red 10, green 20, blue 30. The alpha is dropped and the
    // rest reversed: 0x30 << 16 | 0x20 << 8 | 0x10 = 0x302010.
    EXPECT_EQ(a.image_blend, 0x302010);  // red in the low byte
    EXPECT_EQ(a.image_alpha, 0.5);
    EXPECT_FALSE(a.visible);
    EXPECT_TRUE(a.solid);
    EXPECT_EQ(a.depth, -7);
    // y grows downward, so direction 90 at speed 2 gives vspeed -2. The tolerance allows for the
    // sine and cosine, as the cosine of 90 degrees in floating point can come out slightly off 0.
    EXPECT_NEAR(seen[1].vspeed, -2, 1e-9);  // speed 2 upward
    EXPECT_NEAR(seen[1].hspeed, 0, 1e-9);
}

// Kinds are not converted: true is no number for depth, and the string yes is no boolean for
// visible. A colour can also fail by content, as #12zz5678 does with letters that are not hex
// digits.
TEST_F(LoaderTest, AnInstanceFieldOfTheWrongKindIsRefusedNamingObjectAndProperty) {
    const struct {
        const char* property;
        const char* reason;
    } cases[] = {
        {R"({"name": "hspeed", "type": "string", "value": "fast"})",
         "object 7: property 'hspeed' must be a number"},
        {R"({"name": "depth", "type": "bool", "value": true})",
         "object 7: property 'depth' must be a number"},
        {R"({"name": "visible", "type": "string", "value": "yes"})",
         "object 7: property 'visible' must be a boolean"},
        {R"({"name": "sprite", "type": "int", "value": 3})",
         "object 7: property 'sprite' must be a sprite's name"},
        {R"({"name": "sprite", "type": "string", "value": "nosuchsprite"})",
         "object 7: property 'sprite' names the unknown sprite 'nosuchsprite'"},
        {R"({"name": "image_blend", "type": "color", "value": "#12zz5678"})",
         "object 7: property 'image_blend' must be a colour"},
        {R"({"name": "image_blend", "type": "string", "value": "red"})",
         "object 7: property 'image_blend' must be a colour"},
        {R"({"name": "gravity_dir", "type": "int", "value": 270})",
         "object 7: unknown property 'gravity_dir'"},
    };
    for (const auto& c : cases) {
        try {
            // The map text is cut open inside the properties list. The tail closes, in turn, that
            // list, the object, the object list, the layer, the layer list and the map. The
            // object's id is 7, the number the messages must name.
            parse(std::string(R"({"width": 1, "height": 1, "tilewidth": 1, "tileheight": 1,
              "layers": [{"type": "objectgroup", "objects": [{"id": 7, "type": "TESTWANDERER",
              "x": 0, "y": 0, "properties": [)") +
                  c.property + "]}]}]}");
            ADD_FAILURE() << "accepted: " << c.property;
        } catch (const eng::LoadError& e) {
            EXPECT_NE(e.message.find("room.tmj: "), std::string::npos) << e.message;
            EXPECT_NE(e.message.find(c.reason), std::string::npos) << e.message;
        }
    }
}

}  // namespace
