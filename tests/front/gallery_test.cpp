// The large-portrait gallery: the captions under each player's cursor, the
// two picks with their order of cells and their spots, the portrait square,
// the buttons and keys of each player, and the cursors' steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "engine/input.h"
#include "front/select/select.h"
#include "support/game_harness.h"

namespace {

struct Gallery {
    Gallery() {
        eng::RoomDef& r = h.room("PORTRAITSELECT", 640, 480);
        for (const eng::TypeId t :
             {T::XLPLAYERLOGOSONE, T::XLPLAYERSPRITEONE, T::XLPLAYERSPRITETWO})
            h.place(r, t, 0, 0);
        h.room("ABOUTOSKARA");
        h.start();
        h.devices.controllers = 2;
    }
    const game::GalleryCell& cell(int n) {
        return game::gallery_cells()[static_cast<size_t>(n - 1)];
    }
    // A cursor of `type`, w x h pixels, its top-left corner at (x, y).
    eng::Instance* cursor(eng::TypeId type, double x, double y, double w = 8, double h8 = 8) {
        eng::Instance* c = h.make_sized(type, 0, 0, w, h8);
        h.self(c).x = x + 28 * c->image_xscale;  // the frame's origin is its centre
        h.self(c).y = y + 36 * c->image_yscale;
        return c;
    }
    // A small cursor on the n-th cell's point.
    eng::Instance* on(int n, eng::TypeId type = T::PLAYERBOX) {
        return cursor(type, cell(n).x - 4, cell(n).y - 4);
    }
    // The texts drawn this frame.
    std::vector<eng::DrawCommand> texts() {
        std::vector<eng::DrawCommand> out;
        for (const eng::DrawCommand& d : h.drawn())
            if (d.op == eng::DrawOp::Text) out.push_back(d);
        return out;
    }
    // The portraits in play (active) and all made so far.
    std::vector<const eng::Instance*> shown() {
        std::vector<const eng::Instance*> out;
        for (const game::GalleryCell& c : game::gallery_cells())
            for (const eng::TypeId t : {c.base, c.alternate})
                if (t != eng::kNoType)
                    for (eng::Instance* i = h.first(t); i; i = nullptr) out.push_back(i);
        return out;
    }
    int made() {
        int n = 0;
        for (const auto& i : h.world.all_instances())
            if (i->alive && i->type >= T::XLPORTRAIT01 && i->type <= T::XLPORTRAIT19ALT) ++n;
        return n;
    }
    void press(int key) {
        h.hold_key(key);
        h.step();
        h.hold_key(key, false);
        h.step();
    }

    test::GameHarness h;
};

TEST(Gallery, TheCaptionNamesTheFirstCellUnderTheCursorCell20First) {
    struct Case {
        std::vector<int> cells;  // the cells the cursor covers
        int shown;               // 0: nothing drawn
    };
    const Case cases[] = {{{1}, 1},       {{6}, 6},       {{20}, 20}, {{19, 20}, 20},
                          {{14, 15}, 14}, {{18, 19}, 18}, {{}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Gallery g;
        if (c.cells.size() == 1) g.on(c.cells[0]);
        if (c.cells.size() == 2) {  // a wide cursor over two neighbours' points
            const game::GalleryCell& a = g.cell(c.cells[0]);
            g.cursor(T::PLAYERBOX, a.x - 4, a.y - 4, 70, 8);
        }
        if (c.cells.empty()) g.cursor(T::PLAYERBOX, g.cell(1).x + 10, g.cell(1).y + 10);
        g.h.step();
        const auto texts = g.texts();
        if (c.shown == 0) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        const game::GalleryCell& want = g.cell(c.shown);
        ASSERT_EQ(texts.size(), c.shown == 20 ? 1u : 2u);
        EXPECT_EQ(texts[0].text, want.name);
        EXPECT_EQ(texts[0].x, 410);
        EXPECT_EQ(texts[0].y, 420);
        EXPECT_EQ(texts[0].font, 3);
        EXPECT_EQ(texts[0].colour, 16777215);
        EXPECT_EQ(texts[0].halign, eng::HAlign::Center);
        if (c.shown != 20) {
            EXPECT_EQ(texts[1].text, want.epithet);
            EXPECT_EQ(texts[1].y, 446);
        }
    }
}

TEST(Gallery, EachDrawerReadsItsOwnCursorAndTheModeValueSilencesBoth) {
    Gallery g;
    g.h.make(T::XLPLAYERLOGOSTWO);
    g.on(6);
    g.on(20, T::PLAYERBOXTWO);
    g.h.step();
    std::vector<std::string> lines;
    for (const eng::DrawCommand& d : g.texts()) lines.push_back(d.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"BONE COLLECTOR", "Zombie ", "CREATED WARRIOR"}));
    g.h.g().buttononetwo = 2;
    g.h.step();
    EXPECT_TRUE(g.texts().empty());
}

TEST(Gallery, ThePicksOrderOfCellsAndSpots) {
    struct Case {
        std::vector<int> cells;
        bool alternate;
        std::vector<int> made;  // cells whose portrait is made, in order; the last one is shown
        double x;
    };
    const Case cases[] = {
        {{1}, false, {1}, 90},      {{1}, true, {1}, 120},
        {{7}, true, {7}, 90},       {{20}, false, {20}, 90},
        {{20}, true, {}, 0},        {{18, 19}, false, {18, 19}, 90},
        {{18, 19}, true, {18}, 90}, {{19, 20}, false, {19, 20}, 90},
        {{19, 20}, true, {19}, 90}, {{14, 15}, false, {14}, 90},
        {{}, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cells.size() << " " << c.alternate);
        Gallery g;
        if (c.cells.size() == 1) g.on(c.cells[0]);
        if (c.cells.size() == 2) {
            const game::GalleryCell& a = g.cell(c.cells[0]);
            g.cursor(T::PLAYERBOX, a.x - 4, a.y - 4, 70, 8);
        }
        if (c.cells.empty()) g.cursor(T::PLAYERBOX, 330, 90);
        g.press(c.alternate ? eng::key::Shift : eng::key::Enter);
        EXPECT_EQ(g.made(), static_cast<int>(c.made.size()));
        const auto shown = g.shown();
        if (c.made.empty()) {
            EXPECT_TRUE(shown.empty());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        const game::GalleryCell& last = g.cell(c.made.back());
        EXPECT_EQ(shown[0]->type, c.alternate ? last.alternate : last.base);
        EXPECT_EQ(shown[0]->x, c.x);
        EXPECT_EQ(shown[0]->y, game::kPortraitY);
    }
}

TEST(Gallery, EveryPortraitCoversTheSquareFromItsSpotSoTheNextPickHidesIt) {
    for (int n = 1; n <= 20; ++n) {
        for (const bool alternate : {false, true}) {
            if (n == 20 && alternate) continue;
            Gallery g;
            g.on(n);
            g.press(alternate ? eng::key::Shift : eng::key::Enter);
            g.press(eng::key::Enter);
            EXPECT_EQ(g.made(), 2) << n;
            EXPECT_EQ(g.shown().size(), 1u) << n << " " << alternate;
        }
    }
}

TEST(Gallery, HeldJoystickButtonsRepeatEveryFrameAndKeysOncePerPress) {
    Gallery g;
    g.on(3);
    g.h.devices.joy[1].buttons[1] = true;
    g.h.step(10);
    EXPECT_EQ(g.made(), 10);
    EXPECT_EQ(g.shown().size(), 1u);
    g.h.devices.joy[1].buttons[1] = false;

    // Enter held: one pick for each handler that finds its cursor, once.
    Gallery keys;
    keys.on(3);
    keys.on(8, T::PLAYERBOXTWO);
    keys.h.hold_key(eng::key::Enter);
    keys.h.step(5);
    EXPECT_EQ(keys.made(), 2);
    ASSERT_EQ(keys.shown().size(), 1u);
    EXPECT_EQ(keys.shown()[0]->type, T::XLPORTRAIT08);  // player two's handler runs later

    // Each joystick reaches its own player's handler only.
    struct Case {
        int joystick, button;
        eng::TypeId shown;
    };
    for (const Case c : {Case{1, 1, T::XLPORTRAIT03}, Case{1, 2, T::XLPORTRAIT03ALT},
                         Case{2, 1, T::XLPORTRAIT08}, Case{2, 2, T::XLPORTRAIT08ALT}}) {
        Gallery j;
        j.on(3);
        j.on(8, T::PLAYERBOXTWO);
        j.h.devices.joy[static_cast<size_t>(c.joystick)].buttons[static_cast<size_t>(c.button)] =
            true;
        j.h.step();
        EXPECT_EQ(j.made(), 1);
        ASSERT_EQ(j.shown().size(), 1u);
        EXPECT_EQ(j.shown()[0]->type, c.shown);
    }
}

TEST(Gallery, TheCursorsStepACellAtOnceAndEveryTenthFrameInsideTheGrid) {
    Gallery g;
    eng::Instance* one = g.h.make(T::PLAYERBOX, g.cell(1).x, g.cell(1).y);
    eng::Instance* two = g.h.make(T::PLAYERBOXTWO, g.cell(5).x, g.cell(5).y);
    struct Case {
        int joystick;
        double sx, sy;
        int frames;
        double x, y;  // where that player's cursor ends
    };
    const Case cases[] = {
        {1, 1, 0, 1, 360, 50},    // at once
        {1, 1, 0, 9, 360, 50},    // held: nothing more for nine frames
        {1, 1, 0, 1, 420, 50},    // then the next
        {1, 0, 0, 1, 420, 50},    // let go
        {1, 1, 1, 1, 480, 130},   // a diagonal
        {1, 0, -1, 30, 480, 50},  // kept inside the grid
        {2, 1, 0, 25, 540, 50},  {2, 0, 1, 30, 540, 290},
    };
    for (const Case& c : cases) {
        g.h.devices.joy = {};
        g.h.devices.joy[static_cast<size_t>(c.joystick)].x = c.sx;
        g.h.devices.joy[static_cast<size_t>(c.joystick)].y = c.sy;
        g.h.step(c.frames);
        const eng::Instance* cur = c.joystick == 1 ? one : two;
        EXPECT_EQ(cur->x, c.x) << c.joystick << " " << c.frames;
        EXPECT_EQ(cur->y, c.y) << c.joystick << " " << c.frames;
    }
    EXPECT_EQ(one->x, 480);  // player two's stick moved player one's cursor not at all
}

TEST(Gallery, EscapeOrFaceButtonFourGoesBackToTheAboutPage) {
    for (const bool escape : {true, false}) {
        Gallery g;
        g.h.make(T::PLAYERBOX, g.cell(1).x, g.cell(1).y);
        g.h.devices.controllers = 0;
        g.h.devices.pad_face[2] = true;  // the alternate pick's button: stays
        g.h.step();
        EXPECT_EQ(g.h.world.room_name(), "PORTRAITSELECT");
        if (escape)
            g.h.hold_key(eng::key::Escape);
        else
            g.h.devices.pad_face[4] = true;
        g.h.step();
        EXPECT_EQ(g.h.world.room_name(), "ABOUTOSKARA");
    }
}

TEST(Gallery, TheShippedRoomIsReachedFromTheAboutPageAndShowsAPortrait) {
    test::GameHarness h;
    h.load_shipped_rooms();
    ASSERT_TRUE(h.world.start("ABOUTOSKARA"));
    for (int i = 0; i < 4; ++i) {  // down to the fifth entry
        h.devices.pad_dir[static_cast<size_t>(eng::PadDir::Down)] = true;
        h.step();
        h.devices.pad_dir = {};
        h.step();
    }
    h.hold_key(eng::key::Enter);
    h.step();
    h.hold_key(eng::key::Enter, false);
    h.step(2);
    ASSERT_EQ(h.world.room_name(), "PORTRAITSELECT");
    EXPECT_EQ(h.count(T::PLAYERBOX), 1);
    EXPECT_EQ(h.count(T::PLAYERBOXTWO), 1);
    h.hold_key(eng::key::Enter);
    h.step();
    h.hold_key(eng::key::Enter, false);
    // Both cursors start on the first cell, so that on one keyboard, which
    // moves them together, their captions coincide; the pick shows its
    // portrait.
    const eng::Instance* shown = nullptr;
    for (const game::GalleryCell& c : game::gallery_cells())
        for (const eng::TypeId t : {c.base, c.alternate})
            for (const auto& i : h.world.all_instances())
                if (i->alive && i->active && i->type == t && i->y == game::kPortraitY)
                    shown = i.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->type, T::XLPORTRAIT01);
    h.hold_key(eng::key::Escape);
    h.step();
    EXPECT_EQ(h.world.room_name(), "ABOUTOSKARA");
}

}  // namespace
