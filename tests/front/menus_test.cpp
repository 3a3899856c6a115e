// The world map's menu buttons and the unlock-all tile: the cursor leaves at
// once, a click asks first (a second question after a no changes nothing),
// and the unlock-all tile opens every stage and rebuilds the map.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "engine/dialogs.h"
#include "front/map/map.h"
#include "support/game_harness.h"

namespace {

using eng::DialogAnswer;

const eng::ValueKey push{"push"};

// The map with a button or tile at (200, 200) and the cursor placed on it.
// The cursor gets a 32 x 32 box of its own, so the tests hold whatever its
// sprite is.
struct Map {
    explicit Map(eng::TypeId tile, std::deque<DialogAnswer> answers = {}, bool cheat = false)
        : queue(std::move(answers)), dialogs(queue) {
        h.world.set_dialogs(&dialogs);
        eng::RoomDef& map = h.room("LANDSOFOSKARA", 640, 480);
        h.place(map, tile, 200, 200);
        h.place(map, T::LEVSELL, 204, 204);
        h.flow_rooms({"INTRO", "WARRIORSELECT", "WARRIORSELECTTWO"});
        h.g().alllev = cheat ? 1 : 0;
        h.start();
        arm(1);
    }
    eng::Self cursor() { return h.first_self(T::LEVSELL); }
    void arm(double p) {
        eng::Self c = cursor();
        c.set_mask(Spr::solidplyblk);
        c[push] = p;
    }
    void hold_face1() {
        h.devices = eng::DeviceState{};
        h.devices.pad_face[1] = true;
    }
    // A left click held over the button (view 0 shows the room from 0, 0).
    void click(bool down = true) {
        h.devices = eng::DeviceState{};
        h.devices.mouse_in = true;
        h.devices.mouse_x = 210;
        h.devices.mouse_y = 210;
        h.devices.mouse_left = down;
    }

    test::GameHarness h;
    std::deque<DialogAnswer> queue;
    eng::ScriptedDialogs dialogs;
};

struct ButtonCase {
    eng::TypeId button;
    const char* question;
    const char* room;  // nullptr: the request is ignored, the map stays
};
const ButtonCase kButtons[] = {
    {T::EXITER, "EXIT CURRENT GAME?", "INTRO"},
    {T::FIGHTERSELECT, "GO TO FIGHTER SELECT?", "WARRIORSELECT"},
    {T::FIGHTERTWOSEL, "GO TO FIGHTER SELECT?", "WARRIORSELECTTWO"},
};

TEST(MenuButtons, TheCursorWithFaceButtonOneLeavesAtOnceButOnlyWhileArmed) {
    for (const ButtonCase& b : kButtons) {
        SCOPED_TRACE(b.question);
        Map m(b.button);
        m.arm(0);  // a caption's lock
        m.hold_face1();
        m.h.step();
        EXPECT_EQ(m.h.world.room_name(), "LANDSOFOSKARA");

        m.arm(1);
        m.hold_face1();
        m.h.step();
        EXPECT_EQ(m.h.world.room_name(), b.room ? b.room : "LANDSOFOSKARA");
        EXPECT_TRUE(m.dialogs.shown().empty());
    }
}

TEST(MenuButtons, AClickAsksAndANoAsksOnceMoreWhoseYesStaysOnTheMap) {
    for (const ButtonCase& b : kButtons) {
        SCOPED_TRACE(b.question);
        {
            Map m(b.button, {{DialogAnswer::No, ""}, {DialogAnswer::Yes, ""}});
            m.arm(0);  // the click works whatever the cursor's lock
            m.click();
            m.h.step();
            EXPECT_EQ(m.dialogs.shown(), (std::vector<std::string>{b.question, b.question}));
            m.click(false);
            m.h.step();
            EXPECT_EQ(m.h.world.room_name(), "LANDSOFOSKARA");
        }
        {
            Map m(b.button, {{DialogAnswer::Yes, ""}});
            m.arm(0);
            m.click();
            m.h.step();
            EXPECT_EQ(m.dialogs.shown(), (std::vector<std::string>{b.question}));
            EXPECT_EQ(m.h.world.room_name(), b.room ? b.room : "LANDSOFOSKARA");
        }
    }
}

TEST(UnlockAllTile, WithoutTheCheatItIsNeverThereAndOpensNothing) {
    // Even with face button 1 held from the first frame on the tile.
    Map m(T::LEVELOPENCNTRL);
    m.hold_face1();
    m.h.step(2);
    EXPECT_EQ(m.h.count(T::LEVELOPENCNTRL), 0);
    for (const game::StageFlag f : game::unlock_all_order()) EXPECT_EQ(m.h.g().*f, 0);
}

TEST(UnlockAllTile, WithTheCheatItStaysAndOpensEveryStageThenRebuildsTheMap) {
    Map m(T::LEVELOPENCNTRL, {}, true);
    m.arm(0);
    m.h.step(30);
    EXPECT_EQ(m.h.count(T::LEVELOPENCNTRL), 1);
    m.h.make(T::FLAGBLAC, 50, 50);  // made in this visit: a rebuilt map lacks it
    m.h.world.set_score(777);
    m.h.world.set_lives(3);

    m.arm(1);
    m.hold_face1();
    m.h.step();
    const GameState& g = m.h.g();
    std::set<const double*> opened;
    for (const game::StageFlag f : game::unlock_all_order()) {
        EXPECT_EQ(g.*f, 1);
        opened.insert(&(g.*f));
    }
    EXPECT_EQ(opened.size(), 59u);
    EXPECT_EQ(g.togodsscene, 0);
    EXPECT_EQ(g.toworldeater, 0);
    EXPECT_EQ(m.h.world.room_name(), "LANDSOFOSKARA");
    EXPECT_EQ(m.h.count(T::FLAGBLAC), 0);
    EXPECT_EQ(m.h.count(T::LEVELOPENCNTRL), 1);
    EXPECT_EQ(m.h.world.score(), 777);
    EXPECT_EQ(m.h.world.lives(), 3);
}

}  // namespace
