// Saving and loading the whole game from the world map: the save tile's two
// questions and name prompt, the load tile's file choice, safe file names, a
// refused file leaving the game as it was, and a save loaded in a later run
// bringing back the map as it stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "engine/dialogs.h"
#include "support/game_harness.h"
#include "support/temp_data_home.h"

namespace {

using eng::DialogAnswer;
namespace fs = std::filesystem;

const eng::ValueKey push{"push"};

// The map: a save tile at (100, 100), a load tile at (300, 100), an open
// stage tile, and the cursor placed on the save tile. The cursor gets a
// 32 x 32 box of its own, so the tests hold whatever its sprite is. Saves go
// to `home`'s folder, which outlives the map when a later run shares it.
struct Map {
    explicit Map(const test::TempDataHome& data) : home(data), dialogs(queue) {
        h.world.set_dialogs(&dialogs);
        eng::RoomDef& map = h.room("LANDSOFOSKARA", 640, 480);
        h.place(map, T::SAVEGAMETILE, 100, 100);
        h.place(map, T::LOADGAMETILE, 300, 100);
        h.place(map, T::TWOWARHAMMER, 500, 300);
        h.place(map, T::LEVSELL, 104, 104);
        h.room("WARHAMMERTWO");
        h.start();
        arm(1);
    }
    eng::Self cursor() { return h.first_self(T::LEVSELL); }
    void arm(double p) {
        eng::Self c = cursor();
        c.set_mask(Spr::solidplyblk);
        c[push] = p;
    }
    void on_save_tile() { cursor().x = 104; }
    void on_load_tile() { cursor().x = 304; }
    // One frame with face button 1 held (or not), answering with `answers`.
    void press(std::deque<DialogAnswer> answers, bool held = true) {
        queue = std::move(answers);
        h.devices = eng::DeviceState{};
        h.devices.pad_face[1] = held;
        h.step();
    }
    std::vector<std::string> saves() const {
        std::vector<std::string> out;
        if (!fs::exists(home.saves())) return out;
        for (const auto& e : fs::directory_iterator(home.saves()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    const test::TempDataHome& home;
    test::GameHarness h;
    std::deque<DialogAnswer> queue;
    eng::ScriptedDialogs dialogs;
};

TEST(SaveTile, YesAndANameSaveOnlyNoThenYesSavesNothing) {
    test::TempDataHome home;
    Map m(home);
    m.press({{DialogAnswer::No, ""}, {DialogAnswer::Yes, ""}});
    EXPECT_EQ(m.dialogs.shown(), (std::vector<std::string>{"SAVE GAME?", "SAVE GAME?"}));
    EXPECT_TRUE(m.saves().empty());

    m.press({{DialogAnswer::Yes, ""}, {DialogAnswer::Cancel, ""}});  // prompt cancelled
    EXPECT_TRUE(m.saves().empty());

    m.press({{DialogAnswer::Yes, ""}, {DialogAnswer::Text, "slot one"}});
    EXPECT_EQ(m.saves(), (std::vector<std::string>{"slot one.sav"}));
    EXPECT_EQ(m.dialogs.shown().back(), "*.sav");
}

TEST(SaveTile, TypedNamesBecomeSafeFilesInTheSavesFolder) {
    struct Case {
        const char* typed;
        const char* file;  // nullptr: refused with a notice
    };
    const Case cases[] = {
        {"0", "0.sav"},           {"../../evil", "evil.sav"}, {"/etc/passwd", "etcpasswd.sav"},
        {"game.sav", "game.sav"}, {"...", nullptr},           {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::TempDataHome home;
        Map m(home);
        m.press({{DialogAnswer::Yes, ""}, {DialogAnswer::Text, c.typed}});
        if (c.file) {
            EXPECT_EQ(m.saves(), (std::vector<std::string>{c.file}));
        } else {
            EXPECT_TRUE(m.saves().empty());
            EXPECT_EQ(m.dialogs.shown().back(), "A save needs a name with letters or digits.");
        }
        // Nothing lands outside the saves folder.
        EXPECT_EQ(home.files().size(), m.saves().size());
    }
}

TEST(SaveAndLoadTiles, AskAgainWhileFaceButtonOneStaysHeldAndNotDuringACaptionsLock) {
    test::TempDataHome home;
    Map m(home);
    for (int i = 0; i < 3; ++i) m.press({{DialogAnswer::No, ""}, {DialogAnswer::No, ""}});
    EXPECT_EQ(m.dialogs.shown().size(), 6u);
    m.press({}, false);
    m.arm(0);
    m.press({});
    m.on_load_tile();
    m.press({});
    EXPECT_EQ(m.dialogs.shown().size(), 6u);
    m.arm(1);
    m.press({{DialogAnswer::Cancel, ""}});
    m.press({{DialogAnswer::Cancel, ""}});
    EXPECT_EQ(m.dialogs.shown().size(), 8u);
    EXPECT_EQ(m.dialogs.shown().back(), "*.sav");
    EXPECT_EQ(m.h.world.room_name(), "LANDSOFOSKARA");
}

// What the map holds: the types and places of its instances.
std::vector<std::string> contents(test::GameHarness& h) {
    std::vector<std::string> out;
    for (const auto& i : h.world.all_instances())
        if (i->alive)
            out.push_back(h.world.types().name(i->type) + " " + std::to_string(i->x) + " " +
                          std::to_string(i->y));
    return out;
}

TEST(SaveAndLoadTiles, ALoadBringsBackTheWholeGameAsSavedAndARefusedFileChangesNothing) {
    test::TempDataHome home;
    std::vector<std::string> saved_map;
    {
        Map m(home);
        m.h.g().towarhammertwo = 1;
        m.h.g().alllev = 1;
        m.h.world.set_score(4321);
        m.h.first_self(T::TWOWARHAMMER).x = 520;
        m.press({{DialogAnswer::Yes, ""}, {DialogAnswer::Text, "opened"}});
        m.press({}, false);
        saved_map = contents(m.h);

        // The game goes on, then loads from the map.
        m.h.g().towarhammertwo = 0;
        m.h.world.set_score(5);
        m.h.make(T::FLAGBLAC, 10, 10);
        m.on_load_tile();
        m.press({{DialogAnswer::File, "opened.sav"}});
        EXPECT_EQ(m.h.g().towarhammertwo, 1);
        EXPECT_EQ(m.h.world.score(), 4321);
        EXPECT_EQ(m.h.count(T::FLAGBLAC), 0);
    }

    // A later run, on a fresh map: a bad file is refused and changes nothing,
    // then the save brings back the map as it stood, its stages open.
    Map m(home);
    std::ofstream(home.saves() + "/broken.sav") << "{\"format\": \"oskara save\"";
    m.on_load_tile();
    m.press({}, false);
    const std::vector<std::string> before = contents(m.h);
    m.press({{DialogAnswer::File, "broken.sav"}});
    m.press({}, false);
    EXPECT_EQ(contents(m.h), before);
    EXPECT_EQ(m.h.g().towarhammertwo, 0);
    ASSERT_FALSE(m.dialogs.shown().empty());
    EXPECT_NE(m.dialogs.shown().back().find("cannot be loaded"), std::string::npos);

    m.press({{DialogAnswer::File, "opened.sav"}});
    EXPECT_EQ(m.h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(m.h.g().towarhammertwo, 1);
    EXPECT_EQ(m.h.g().alllev, 1);
    EXPECT_EQ(m.h.world.score(), 4321);
    EXPECT_EQ(contents(m.h), saved_map);
}

}  // namespace
