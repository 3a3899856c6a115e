// The world map: the cursor's steps and buttons, the stage tiles that open
// with their flags, the captions and the stage exits, and the map room as
// the game ships it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "engine/tiled.h"
#include "front/map/map.h"
#include "support/game_harness.h"

namespace {

using eng::PadDir;
using game::Caption;
using game::StageExit;
using game::StageFlag;
using game::StageTile;

// The global that a flag of the tables names.
std::string flag_name(test::GameHarness& h, StageFlag f) {
    const double* p = &(h.g().*f);
    for (const eng::GlobalSlot& s : h.world.globals().slots())
        if (s.value == p) return s.name;
    return "?";
}

const StageTile& tile_of(eng::TypeId open) {
    const auto tiles = game::stage_tiles();
    return *std::find_if(tiles.begin(), tiles.end(),
                         [open](const StageTile& t) { return t.open == open; });
}

TEST(MapTables, CountsNamesAndCaptionsAgree) {
    test::GameHarness h;
    const auto tiles = game::stage_tiles();
    const auto caps = game::captions();
    const auto exits = game::stage_exits();
    ASSERT_EQ(tiles.size(), 56u);
    ASSERT_EQ(caps.size(), 59u);
    ASSERT_EQ(exits.size(), 48u);
    ASSERT_EQ(game::unlock_all_order().size(), 60u);

    std::set<eng::TypeId> locked, open, shown, caption_types;
    std::set<std::string> flags;
    for (const StageTile& t : tiles) {
        locked.insert(t.locked);
        open.insert(t.open);
        shown.insert(t.caption);
        flags.insert(flag_name(h, t.flag));
        EXPECT_EQ(h.world.types().name(t.locked).rfind("GREY", 0), 0u);
    }
    EXPECT_EQ(locked.size(), 56u);
    EXPECT_EQ(open.size(), 56u);
    EXPECT_EQ(flags.size(), 56u);
    for (const Caption& c : caps) caption_types.insert(c.type);
    EXPECT_EQ(caption_types.size(), 59u);
    // Two pairs of tiles share a caption; five captions no tile shows.
    EXPECT_EQ(shown.size(), 54u);
    for (const eng::TypeId t :
         {T::RUVIDOZAONEDESCRIBE, T::LOSTWORLDTWODESCRIBE, T::DARKWATERSTWOSESCRIBE,
          T::DARKWATERSBOSSDESCRIBE, T::PHOENIXONEDESCRIBE}) {
        EXPECT_TRUE(caption_types.count(t));
        EXPECT_FALSE(shown.count(t));
    }
    for (const eng::TypeId t : shown) EXPECT_TRUE(caption_types.count(t));

    // The unlock-all tile: 59 flags, the 56 the tiles read and three more.
    std::vector<std::string> order;
    for (const StageFlag f : game::unlock_all_order()) order.push_back(flag_name(h, f));
    const std::set<std::string> all(order.begin(), order.end());
    EXPECT_EQ(all.size(), 59u);
    EXPECT_EQ(order[54], "todarkone");
    EXPECT_EQ(order[56], "todarkone");
    for (const std::string& f : flags) EXPECT_TRUE(all.count(f)) << f;
    for (const char* f : {"tojungletwo", "towaterstwo", "tophoenixone"}) {
        EXPECT_TRUE(all.count(f));
        EXPECT_FALSE(flags.count(f));
    }
    // The reset set is exactly what the unlock-all tile opens.
    for (const eng::GlobalSlot& s : h.world.globals().slots())
        if (s.name.rfind("to", 0) == 0 && s.name != "togodsscene" && s.name != "toworldeater") {
            EXPECT_EQ(all.count(s.name) == 1, s.reset) << s.name;
        }
}

TEST(MapTables, RoomsThatTheGameHasAreWhereTheTilesLead) {
    namespace fs = std::filesystem;
    const fs::path rooms = fs::path(OSKARA_SOURCE_DIR) / "assets/rooms";
    std::set<std::string_view> named;
    for (const StageTile& t : game::stage_tiles()) {
        if (t.room.empty()) continue;
        EXPECT_TRUE(named.insert(t.room).second) << t.room << " behind two tiles";
        EXPECT_TRUE(fs::exists(rooms / (std::string(t.room) + ".tmj"))) << t.room;
    }
    EXPECT_EQ(tile_of(T::ONEWARHAMMER).room, "WARHAMMERONE");
    EXPECT_EQ(tile_of(T::BOSSWARHAMMER).room, "WARHAMMERBOSS");
    EXPECT_EQ(tile_of(T::TWOFOREST).room, "DARKSOULSTWO");
    EXPECT_EQ(tile_of(T::THREEFOREST).room, "DARKSOULSTHREE");
    EXPECT_EQ(tile_of(T::BOSSFOREST).room, "DARKSOULSBOSS");
    EXPECT_EQ(tile_of(T::TWOICE).room, "LANDOFCOLDWATERTWO");
    EXPECT_EQ(tile_of(T::ONEFIERYSKIES).room, "CITYOFLIGHTONE");
    EXPECT_EQ(tile_of(T::TWOFIERYSKIES).room, "CITYOFLIGHTTWO");
    EXPECT_EQ(tile_of(T::THREEFIERYSKIES).room, "CITYOFLIGHTTHREE");
    EXPECT_EQ(tile_of(T::BOSSFIERY).room, "CITYOFLIGHTBOSS");
    EXPECT_EQ(tile_of(T::BOSSSANDS).room, "SANDSBOSS");
    EXPECT_EQ(tile_of(T::BOSSWATER).room, "WATERFRONTBOSS");
    EXPECT_EQ(tile_of(T::BOSSDUNGEON).room, "BRIMSTONEBOSS");
    EXPECT_EQ(tile_of(T::BOSSHEIGHTS).room, "HEIGHTSBOSS");
    EXPECT_EQ(tile_of(T::BOSSEMERALD).room, "EMERALDBOSS");
    EXPECT_EQ(tile_of(T::BOSSICE).room, "LANDOFCOLDWATERBOSS");
    EXPECT_EQ(tile_of(T::BOSSDEMONSKULL).room, "RIVERBOSS");
    EXPECT_EQ(tile_of(T::BOSSCREEPERS).room, "CREEPERSBOSS");
    EXPECT_EQ(tile_of(T::ONERIVER).room, "RIVERONE");
    EXPECT_EQ(tile_of(T::TWORIVER).room, "RIVERTWO");
    EXPECT_EQ(tile_of(T::THREERIVER).room, "RIVERTHREE");
    EXPECT_EQ(tile_of(T::BOSSDARKNESS).room, "RUVIDOZATHRONE");
    EXPECT_EQ(tile_of(T::ONEGODS).room, "GODSONE");
    EXPECT_EQ(tile_of(T::TWOGODS).room, "GODSTWO");
    EXPECT_EQ(tile_of(T::THREEGODS).room, "GODSTHREE");
}

// A map room built in code: open or locked tiles, the cursor and bound
// markers, with the rooms the tiles lead to.
class Map : public ::testing::Test {
   protected:
    Map() : r(h.room("LANDSOFOSKARA", 640, 480)) {}
    void start(double cursor_x, double cursor_y) {
        h.place(r, T::LEVSELL, cursor_x, cursor_y);
        h.flow_rooms({"WARHAMMERONE", "WARHAMMERBOSS", "PRESENTS"});
        h.start();
    }
    eng::Self cursor() { return h.first_self(T::LEVSELL); }
    double push() {
        static const eng::ValueKey key{"push"};
        return cursor()[key];
    }
    void hold(PadDir d, bool on = true) { h.devices.pad_dir[static_cast<size_t>(d)] = on; }
    void button(int b, bool on = true) { h.devices.pad_face[static_cast<size_t>(b)] = on; }
    int captions() {
        int n = 0;
        for (const Caption& c : game::captions()) n += h.count(c.type);
        return n;
    }

    test::GameHarness h;
    eng::RoomDef& r;
};

TEST_F(Map, TheCursorTakesTheFirstHeldDirectionInWholeSteps) {
    struct Case {
        std::vector<PadDir> held;
        double dx, dy;
    };
    const Case cases[] = {
        {{PadDir::Left, PadDir::Right}, -8, 0}, {{PadDir::Right, PadDir::Up}, 8, 0},
        {{PadDir::Up, PadDir::Down}, 0, -8},    {{PadDir::Down}, 0, 8},
        {{PadDir::Left, PadDir::Up}, -8, 0},
    };
    start(320, 240);
    for (const Case& c : cases) {
        const double x = cursor().x, y = cursor().y;
        for (const PadDir d : c.held) hold(d);
        h.step();
        EXPECT_EQ(cursor().x, x + c.dx);
        EXPECT_EQ(cursor().y, y + c.dy);
        h.devices.pad_dir = {};
    }
}

TEST_F(Map, ABoundMarkerRefusesTheWholeStepAndTheOtherDirections) {
    // The cursor's box is [308, 332) x [228, 252); the marker's right edge
    // lies 4 pixels left of it.
    h.place(r, T::SOLIDPLYBLK, 272, 224);
    start(320, 240);
    hold(PadDir::Left);
    hold(PadDir::Up);
    h.step(3);
    EXPECT_EQ(cursor().x, 320);
    EXPECT_EQ(cursor().y, 240);
    hold(PadDir::Left, false);
    h.step();
    EXPECT_EQ(cursor().y, 232);
}

TEST_F(Map, FaceButtonOneShowsOneCaptionAtATimeAndLocksTheCursorForFortyFrames) {
    h.place(r, T::ONEWARHAMMER, 100, 100);
    h.place(r, T::BOSSWARHAMMER, 300, 100);
    start(116, 116);
    EXPECT_EQ(push(), 1);
    EXPECT_EQ(h.starts_of(Snd::PHOEX), 1);
    button(1);
    h.step();
    ASSERT_EQ(h.count(T::HAMMERONEDESCRIBE), 1);
    const eng::InstanceId first = h.first(T::HAMMERONEDESCRIBE)->id;
    EXPECT_EQ(push(), 0);
    // Locked for 40 frames: button 2 enters nothing and the caption stays.
    button(2);
    for (int f = 2; f <= 40; ++f) {
        h.step();
        ASSERT_EQ(h.world.room_name(), "LANDSOFOSKARA") << f;
        ASSERT_EQ(h.first(T::HAMMERONEDESCRIBE)->id, first) << f;
    }
    // Re-armed in the 41st frame: button 1 still held shows it anew, alone.
    button(2, false);
    h.step();
    EXPECT_EQ(captions(), 1);
    EXPECT_NE(h.first(T::HAMMERONEDESCRIBE)->id, first);
    EXPECT_EQ(push(), 0);
    button(1, false);
    h.step(40);
    EXPECT_EQ(push(), 1);

    // To the boss tile: its caption replaces the first.
    cursor().x = 316;
    button(1);
    h.step();
    EXPECT_EQ(h.count(T::HAMMERONEDESCRIBE), 0);
    EXPECT_EQ(h.count(T::WARHAMMERBOSSDESCRIBE), 1);
    EXPECT_EQ(captions(), 1);
}

TEST_F(Map, BothButtonsTogetherShowTheCaptionAndEnterTheStageInOneFrame) {
    h.place(r, T::ONEWARHAMMER, 100, 100);
    start(116, 116);
    button(1);
    button(2);
    h.step();
    EXPECT_EQ(h.world.room_name(), "WARHAMMERONE");
    EXPECT_EQ(h.g().towarhammerone, 0);  // entering sets no flag
}

TEST_F(Map, ButtonTwoAloneEntersAndATileWithoutARoomOnlyShowsItsCaption) {
    h.place(r, T::TWOFOREST, 100, 100);
    h.place(r, T::BOSSWARHAMMER, 300, 100);
    start(116, 116);
    button(2);
    h.step(3);
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    button(1);
    h.step();
    EXPECT_EQ(h.count(T::FORESTTWODESCRIBE), 1);
    button(1, false);
    button(2, false);
    h.step(40);
    cursor().x = 316;
    button(2);
    h.step();
    EXPECT_EQ(h.world.room_name(), "WARHAMMERBOSS");
}

TEST_F(Map, ALockedTileDoesNothingUnderTheCursor) {
    h.place(r, T::GREYONEWARHAMMER, 100, 100);
    start(116, 116);
    button(1);
    button(2);
    h.step(2);
    EXPECT_EQ(captions(), 0);
    EXPECT_EQ(push(), 1);
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
}

// Every stage: its locked tile stays while its flag is 0 and gives way to
// its open tile, in its place, when the flag is 1 at room entry.
TEST_F(Map, EachLockedTileOpensWithItsFlagAtRoomEntryOnly) {
    const auto tiles = game::stage_tiles();
    for (size_t i = 0; i < tiles.size(); ++i)
        h.place(r, tiles[i].locked, 40.0 * double(i % 14), 40.0 * double(i / 14));
    for (size_t i = 0; i < tiles.size(); i += 2) h.g().*tiles[i].flag = 1;
    start(600, 400);
    for (size_t i = 0; i < tiles.size(); ++i) {
        const StageTile& t = tiles[i];
        const std::string name = h.world.types().name(t.open);
        const bool open = i % 2 == 0;
        ASSERT_EQ(h.count(t.open), open ? 1 : 0) << name;
        ASSERT_EQ(h.count(t.locked), open ? 0 : 1) << name;
        const eng::Self tile = h.first_self(open ? t.open : t.locked);
        EXPECT_EQ(tile.x, 40.0 * double(i % 14)) << name;
        EXPECT_EQ(tile.y, 40.0 * double(i / 14)) << name;
        const double frame = tile.image_index;
        EXPECT_EQ(frame, std::floor(frame)) << name;
        EXPECT_LE(frame, open ? 8 : t.frames) << name;
        if (!open && t.frames == 0) {
            EXPECT_EQ(frame, 0) << name;
        }
    }
    // Flags set while the map runs show on the next entry only.
    for (const StageTile& t : tiles) h.g().*t.flag = 1;
    h.step();
    EXPECT_EQ(h.count(tiles[1].locked), 1);
    h.world.request_restart();
    h.step();
    for (const StageTile& t : tiles) {
        EXPECT_EQ(h.count(t.open), 1);
        EXPECT_EQ(h.count(t.locked), 0);
    }
}

TEST_F(Map, TheBossTilesThatSetNoFrameStartAtTheFirstAndOthersDraw) {
    EXPECT_EQ(tile_of(T::BOSSWARHAMMER).frames, 9);
    int first_frame = 0;
    for (const StageTile& t : game::stage_tiles())
        if (t.frames == 0) ++first_frame;
    EXPECT_EQ(first_frame, 6);
    for (const eng::TypeId t :
         {T::BOSSFIERY, T::BOSSSANDS, T::BOSSWATER, T::BOSSHEIGHTS, T::BOSSEMERALD, T::BOSSICE})
        EXPECT_EQ(tile_of(t).frames, 0);
    // Twenty placed tiles of one kind do not all draw the same frame.
    for (int i = 0; i < 20; ++i) h.place(r, T::GREYONEFOREST, 30.0 * i, 0);
    start(600, 400);
    std::set<double> frames;
    for (const eng::Instance* in : h.world.instances_of(T::GREYONEFOREST))
        frames.insert(h.world.get(in, eng::Field::image_index));
    EXPECT_GT(frames.size(), 1u);
}

TEST_F(Map, UnlockingAllSetsTheResetSetAndTheRestartedMapIsOpen) {
    for (const StageTile& t : game::stage_tiles()) h.place(r, t.locked, 0, 0);
    h.g().togodsscene = 0;
    h.g().toworldeater = 0;
    start(600, 400);
    game::unlock_all_stages(h.g());
    for (const eng::GlobalSlot& s : h.world.globals().slots())
        if (s.name.rfind("to", 0) == 0 && s.reset) {
            EXPECT_EQ(*s.value, 1) << s.name;
        }
    EXPECT_EQ(h.g().togodsscene, 0);
    EXPECT_EQ(h.g().toworldeater, 0);
    cursor().x = 300;
    h.world.request_restart();
    h.step();
    for (const StageTile& t : game::stage_tiles()) EXPECT_EQ(h.count(t.open), 1);
    EXPECT_EQ(cursor().x, 600);  // back at its place, armed, with its sound
    EXPECT_EQ(push(), 1);
    EXPECT_EQ(h.starts_of(Snd::PHOEX), 2);
}

// Captions: the standard ones centred on view 0 at row 460 in white, font 2;
// the left-aligned ones at their room place, two of them in the colour set
// last.
TEST(Captions, DrawTheirTextAtTheirPlace) {
    test::GameHarness h;
    h.room("MAP", 2000, 480);
    h.start();
    h.world.views()[0].x = 500;
    const auto caps = game::captions();
    for (const Caption& c : caps) {
        SCOPED_TRACE(h.world.types().name(c.type));
        h.make(c.type, 0, 0);
        h.world.draw_state().colour = 255;
        h.step();
        std::vector<eng::DrawCommand> texts;
        for (const eng::DrawCommand& d : h.drawn())
            if (d.op == eng::DrawOp::Text) texts.push_back(d);
        for (eng::Instance* in : h.world.instances_of(c.type)) h.world.destroy(in);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0].font, 2);
        if (c.layout == game::CaptionLayout::Standard) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].text, c.text);
            EXPECT_EQ(texts[0].x, 820);
            EXPECT_EQ(texts[0].y, 460);
            EXPECT_EQ(texts[0].halign, eng::HAlign::Center);
            EXPECT_EQ(texts[0].colour, 16777215);
            continue;
        }
        EXPECT_EQ(texts[0].x, 220);
        EXPECT_EQ(texts[0].y, 395);
        EXPECT_EQ(texts[0].halign, eng::HAlign::Left);
        EXPECT_EQ(texts[0].colour, c.layout == game::CaptionLayout::LeftWhite ? 16777215 : 255);
    }
    auto text_of = [&](eng::TypeId t) {
        return std::find_if(caps.begin(), caps.end(), [t](const Caption& c) { return c.type == t; })
            ->text;
    };
    EXPECT_EQ(text_of(T::DARKWATERSTHREEDESCRIBE), "DARKWATERS - STAGE 2");
    EXPECT_EQ(text_of(T::DARKWATERSTWOSESCRIBE), "DARKWATERS - STAGE 3");
    EXPECT_EQ(text_of(T::RUVIDOZAONEDESCRIBE), "KINGDOM OF RUVIDOZA - STAGE1");
    EXPECT_EQ(text_of(T::RUVIDOZAFINALDESCRIBE), "KINGDOM OF RUVIDOZA -  STAGE 3");

    // The three lines of the sacred phoenix, 15 pixels apart.
    h.make(T::PHOENIXONEDESCRIBE, 0, 0);
    h.step();
    std::vector<std::pair<double, std::string>> lines;
    for (const eng::DrawCommand& d : h.drawn())
        if (d.op == eng::DrawOp::Text) lines.emplace_back(d.y, d.text);
    const std::vector<std::pair<double, std::string>> want = {
        {395, "LAND OF THE SACRED PHOENIX"}, {410, "LEVEL *-1"}, {425, "DIFFICULTY - 4/5"}};
    EXPECT_EQ(lines, want);
}

// Exits: a stage room with the exit and a player's anchor on it.
class Exits : public ::testing::Test {
   protected:
    Exits() {
        h.g().pone = 99;  // no fighter: the anchor stays itself
        h.g().ptwo = 99;
        // The horseback fighter, a body of the anchor's size.
        h.world.types().define(T::CUTSCNMERC).sprite(Spr::playerdummy);
    }
    // Starts a stage holding `exit` and `player` on it; one frame later.
    void touch(eng::TypeId exit, eng::TypeId player) {
        eng::RoomDef& r = h.room("STAGE");
        h.place(r, exit, 400, 400);
        h.place(r, player, 400, 400);
        h.flow_rooms({"LANDSOFOSKARA"});
        h.start();
        h.step();
    }
    test::GameHarness h;
};

TEST(StageExits, EverySetsItsFlagAndGoesToItsRoom) {
    for (const StageExit& e : game::stage_exits()) {
        for (const eng::TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
            test::GameHarness h;
            const std::string name = h.world.types().name(e.type);
            SCOPED_TRACE(name + (player == T::PLAYERDUMMY ? " one" : " two"));
            h.g().pone = 99;
            h.g().ptwo = 99;
            h.g().ptwocreated = 1;
            h.g().checkpoint = 1;
            eng::RoomDef& r = h.room("STAGE");
            h.place(r, e.type, 400, 400);
            h.place(r, player, 400, 400);
            h.flow_rooms({"LANDSOFOSKARA", "WORLDEATER", "GODSSCENE"});
            h.start();
            h.step();
            EXPECT_EQ(h.g().*e.flag, 1);
            EXPECT_EQ(h.world.room_name(), e.room);
            EXPECT_EQ(h.g().ptwocreated, player == T::PLAYERDUMMY ? 1 : 0);
            EXPECT_EQ(h.g().checkpoint, 1);
            // `TO` + a stage word sets `to` + the same word in lower case, but
            // for five.
            std::string flag = "to" + name.substr(2);
            for (char& ch : flag) ch = static_cast<char>(std::tolower(ch));
            if (name == "TOFORESTBOSS") flag = "toforestthreea";
            if (name == "TORIVERBOSS") flag = "toriverthreea";
            if (name == "TODARKBATTLE") flag = "tobattle";
            if (name == "TOGODSCUT") flag = "togodsscene";
            if (name == "TOFINAL") flag = "toworldeater";
            EXPECT_EQ(flag_name(h, e.flag), flag);
        }
    }
}

TEST_F(Exits, OnlyTheFirstExitTakesTheHorsebackFighter) {
    touch(T::TOWARHAMMERTWO, T::CUTSCNMERC);
    EXPECT_EQ(h.g().towarhammertwo, 1);
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
}

TEST_F(Exits, OtherExitsIgnoreTheHorsebackFighter) {
    touch(T::TOWARHAMMERTHREE, T::CUTSCNMERC);
    EXPECT_EQ(h.g().towarhammerthree, 0);
    EXPECT_EQ(h.world.room_name(), "STAGE");
}

// The map and the first stage as the game ships them.
struct Shipped {
    Shipped() { h.load_shipped_rooms(); }
    int open_tiles() {
        int n = 0;
        for (const StageTile& t : game::stage_tiles()) n += h.count(t.open);
        return n;
    }
    test::GameHarness h;
};

TEST(ShippedMap, AfterTheStartEntryOnlyTheFirstStageIsOpenAndItsExitOpensTheNext) {
    Shipped s;
    test::GameHarness& h = s.h;
    h.g().towarhammerone = 1;
    h.g().pone = 1;
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    for (const StageTile& t : game::stage_tiles()) {
        const bool first = t.open == T::ONEWARHAMMER;
        EXPECT_EQ(h.count(t.open), first ? 1 : 0);
        EXPECT_EQ(h.count(t.locked), first ? 0 : 1);
    }
    ASSERT_EQ(h.count(T::LEVSELL), 1);
    // The cursor starts on no tile: a button still held from the fighter
    // select enters nothing.
    h.devices.pad_face[2] = true;
    h.step();
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    // Down onto the first stage's tile, and in.
    h.devices.pad_dir[static_cast<size_t>(PadDir::Down)] = true;
    for (int i = 0; i < 10 && h.world.room_name() == "LANDSOFOSKARA"; ++i) h.step();
    h.devices = {};
    ASSERT_EQ(h.world.room_name(), "WARHAMMERONE");

    // The exit at the stage's far end: back on the map, the second stage open.
    h.step();
    ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
    const eng::Self exit = h.first_self(T::TOWARHAMMERTWO);
    EXPECT_GT(exit.x, 4700);
    const eng::Self f = h.first_self(T::MERCILESSALT);
    f.x = exit.x;
    f.y = exit.y;
    h.step(2);
    EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(h.g().towarhammertwo, 1);
    EXPECT_EQ(s.open_tiles(), 2);
    EXPECT_EQ(h.count(T::TWOWARHAMMER), 1);
}

// Every tile with a room of its own leads there once its flag is open: the
// first land from its first stage to its boss, the forest, the island and the
// cold waters.
TEST(ShippedMap, EachOpenTileWithARoomEntersIt) {
    for (const StageTile& t : game::stage_tiles()) {
        if (t.room.empty()) continue;
        SCOPED_TRACE(std::string(t.room));
        Shipped s;
        test::GameHarness& h = s.h;
        h.g().pone = 1;
        h.g().*t.flag = 1;
        ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
        ASSERT_EQ(h.count(t.open), 1);
        const eng::Self tile = h.first_self(t.open);
        const eng::Self cursor = h.first_self(T::LEVSELL);
        cursor.x = tile.x;
        cursor.y = tile.y;
        h.devices.pad_face[2] = true;
        h.step(2);
        EXPECT_EQ(h.world.room_name(), t.room);
    }
}

// A checkpoint outlives the map, which holds no clearer: a stage's
// checkpoint starts that stage at its flag, and another stage entered from
// the map at its start.
TEST(ShippedMap, ACheckpointOutlivesTheMapAndServesOnlyItsOwnStage) {
    Shipped s;
    test::GameHarness& h = s.h;
    h.g().pone = 1;
    h.g().towarhammertwo = 1;
    game::reach_checkpoint(h.g(), "WARHAMMERONE");
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    EXPECT_EQ(h.count(T::CHECKPOZERO), 0);
    EXPECT_EQ(h.g().checkpoint, 1);
    const eng::Self tile = h.first_self(T::TWOWARHAMMER);
    const eng::Self cursor = h.first_self(T::LEVSELL);
    cursor.x = tile.x;
    cursor.y = tile.y;
    h.devices.pad_face[2] = true;
    h.step(2);
    ASSERT_EQ(h.world.room_name(), "WARHAMMERTWO");
    ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
    EXPECT_LT(h.first_self(T::MERCILESSALT).x, 640);
    EXPECT_EQ(h.g().checkpoint, 0);
    EXPECT_EQ(h.count(T::FLAGRED), 1);  // and its flag still to reach
}

TEST(ShippedMap, TheBoundsKeepTheCursorInsideTheScreen) {
    Shipped s;
    test::GameHarness& h = s.h;
    ASSERT_TRUE(h.world.start("LANDSOFOSKARA"));
    // Free to go sideways from its starting place, not up.
    const eng::Self start = h.first_self(T::LEVSELL);
    const double x0 = start.x, y0 = start.y;
    h.devices.pad_dir[static_cast<size_t>(PadDir::Right)] = true;
    h.step();
    h.devices.pad_dir = {};
    h.devices.pad_dir[static_cast<size_t>(PadDir::Up)] = true;
    h.step();
    EXPECT_EQ(h.first_self(T::LEVSELL).x, x0 + 8);
    EXPECT_EQ(h.first_self(T::LEVSELL).y, y0);
    for (const PadDir d : {PadDir::Left, PadDir::Up, PadDir::Right, PadDir::Down}) {
        h.devices.pad_dir = {};
        h.devices.pad_dir[static_cast<size_t>(d)] = true;
        h.step(100);
        const eng::Self c = h.first_self(T::LEVSELL);
        EXPECT_GE(c.bbox_left(), 0);
        EXPECT_LE(c.bbox_right(), 640);
        EXPECT_GE(c.bbox_top(), 32);
        EXPECT_LE(c.bbox_bottom(), 448);
    }
}

}  // namespace
