// Player two's fighter select: the joystick-2 cursor on the Merciless tile,
// the mouse tiles with their plates, blink, sounds and codes, and the
// chooser button JOYPTWO.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "engine/input.h"
#include "front/select/select.h"
#include "support/game_harness.h"

namespace {

using game::MouseTile;

// WARRIORSELECTTWO as the game lays it out: the Merciless tile at the
// cursor's start, a row of mouse tiles to its right, 56 pixels apart, and
// the fence of bound markers around the row, 6 pixels above the cursor.
struct Screen {
    static constexpr double kTileY = 224;

    explicit Screen(const std::vector<eng::TypeId>& tiles = {T::TWOCHARLIESEL, T::TWODYNAMOSEL,
                                                             T::TWOWANGELSEL, T::TWOELOTESEL,
                                                             T::TWODONVINCHISEL}) {
        eng::RoomDef& r = h.room(game::kTwoPlayerSelectRoom, 640, 480);
        h.place(r, T::TWOMERCILESSEL, 16, kTileY);
        for (size_t i = 0; i < tiles.size(); ++i) h.place(r, tiles[i], tile_x(i), kTileY);
        bound(r, 0, 208, 0.5, 4.75);
        bound(r, 16, 208, 19, 0.5);
        bound(r, 624, 208, 0.5, 4.75);
        bound(r, 16, 344, 19, 0.5);
        h.room("LANDSOFOSKARA");
        h.start();
        h.devices.controllers = 2;
        h.devices.mouse_in = true;
    }
    // The i-th mouse tile's left edge.
    static double tile_x(size_t i) { return 72 + 56.0 * static_cast<double>(i); }
    static void bound(eng::RoomDef& r, double x, double y, double xs, double ys) {
        r.placed.push_back({T::SOLIDPLYBLK, x, y, {{"image_xscale", xs}, {"image_yscale", ys}}});
    }

    eng::Instance* cursor() { return h.first(T::TWOSELECTOR); }
    void stick(double x, double y) {
        h.devices.joy[2].x = x;
        h.devices.joy[2].y = y;
    }
    void button(int b, bool on = true) { h.devices.joy[2].buttons[static_cast<size_t>(b)] = on; }
    // The pointer over the i-th mouse tile, or off every tile.
    void point_at(size_t i) {
        h.devices.mouse_x = tile_x(i) + 24;
        h.devices.mouse_y = kTileY + 24;
    }
    void point_off() {
        h.devices.mouse_x = 320;
        h.devices.mouse_y = 420;
    }
    void left(bool on = true) { h.devices.mouse_left = on; }
    void right(bool on = true) { h.devices.mouse_right = on; }
    eng::Instance* tile(eng::TypeId t) { return h.first(t); }
    std::vector<eng::TypeId> plates() {
        std::vector<eng::TypeId> out;
        for (const game::NamePlate& p : game::name_plates())
            for (int n = h.count(p.type); n > 0; --n) out.push_back(p.type);
        return out;
    }
    // Something of the test's own in the portrait square.
    eng::Instance* in_square() {
        return h.make(T::SOLIDPLYBLK, game::kPortraitSquareX - 4, game::kPortraitSquareY - 4);
    }
    const std::string& room() const { return h.world.room_name(); }

    test::GameHarness h;
};

const eng::ValueKey kArmed{"pressbuttontwo"};

TEST(SelectTwo, JoyPTwoIsDeafFor40FramesThenGoesToTheMapWhateverThePlayerCount) {
    for (const double twoplayer : {0.0, 1.0}) {
        Screen s;
        s.h.g().twoplayer = twoplayer;
        s.button(1);
        s.point_at(0);
        s.left();
        s.h.step();  // a mouse pick brings the button up
        s.left(false);
        ASSERT_EQ(s.h.count(T::JOYPTWO), 1);
        s.h.step(game::kChooserArming - 1);
        EXPECT_EQ(s.h.g().keyjoytwo, 0);
        EXPECT_EQ(s.room(), game::kTwoPlayerSelectRoom);
        s.h.step();
        EXPECT_EQ(s.h.g().keyjoytwo, 1);
        EXPECT_EQ(s.room(), "LANDSOFOSKARA");
    }
    // Two made apart: each is armed by its own timer.
    Screen s;
    s.point_at(0);
    s.left();
    s.h.step();  // frame 1
    s.left(false);
    s.h.step(9);
    s.point_at(1);
    s.left();
    s.h.step();  // frame 11
    const eng::Instance* first = s.h.first(T::JOYPTWO);
    ASSERT_EQ(s.h.count(T::JOYPTWO), 2);
    const eng::Instance* second = nullptr;
    for (const auto& i : s.h.world.all_instances())
        if (i->alive && i->type == T::JOYPTWO && i.get() != first) second = i.get();
    ASSERT_NE(second, nullptr);
    s.left(false);
    s.h.step(game::kChooserArming - 10);  // frame 41
    EXPECT_EQ(s.h.self(const_cast<eng::Instance*>(first))[kArmed], 1);
    EXPECT_EQ(s.h.self(const_cast<eng::Instance*>(second))[kArmed], 0);
    // Player one's buttons and keys do nothing on it.
    s.h.devices.joy[1].buttons[1] = true;
    s.h.hold_key(eng::key::Enter);
    s.h.step();
    EXPECT_EQ(s.room(), game::kTwoPlayerSelectRoom);
    s.h.step(10);
    EXPECT_EQ(s.h.self(const_cast<eng::Instance*>(second))[kArmed], 1);
}

TEST(SelectTwo, TheCursorComesAfter34FramesAndStepsOnEachHeldAxisAlongTheFence) {
    Screen s;
    s.h.step(game::kCursorDelay - 1);
    EXPECT_EQ(s.cursor(), nullptr);
    s.h.step();
    eng::Instance* c = s.cursor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, game::kCursorStartX);
    EXPECT_EQ(c->y, game::kCursorStartY);
    struct Move {
        double sx, sy;  // the stick
        int frames;
        double x, y;  // where the cursor ends
    };
    const Move moves[] = {
        {-1, 0, 1, 16, 230},  // against the fence at its left: still
        {0, -1, 3, 16, 230},  // 6 pixels below the fence: that gap is never closed
        {1, 1, 2, 32, 246},   // a diagonal moves on both axes, 8 pixels each a frame
        {1, -1, 3, 56, 230},  // up to the fence, then sliding along it
        {-1, -1, 1, 48, 230}, {0, 1, 20, 48, 326},  // the last whole step short of the fence below
    };
    for (const Move& m : moves) {
        s.stick(m.sx, m.sy);
        s.h.step(m.frames);
        EXPECT_EQ(c->x, m.x) << m.sx << "," << m.sy;
        EXPECT_EQ(c->y, m.y) << m.sx << "," << m.sy;
    }
}

TEST(SelectTwo, OnTheMercilessTileOneMercilessPlateStandsAndOnlyArgusIsSpared) {
    Screen s;
    s.h.step(game::kCursorDelay);
    s.h.make(T::NAMEARGUS);
    s.h.make(T::NAMECHARLIE);
    s.h.make(T::NAMEMERCILESS);
    s.h.step(3);
    std::multiset<eng::TypeId> plates;
    for (const eng::TypeId p : s.plates()) plates.insert(p);
    EXPECT_EQ(plates, (std::multiset<eng::TypeId>{T::NAMEARGUS, T::NAMEMERCILESS}));
    EXPECT_EQ(s.room(), game::kTwoPlayerSelectRoom);
}

TEST(SelectTwo, TheCursorsButtonsPickMercilessAndLeaveChoseTwoAlone) {
    struct Case {
        std::vector<int> buttons;
        double ptwo;
    };
    const Case cases[] = {{{1}, 0}, {{2}, 16}, {{1, 2}, 0}, {{3}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ptwo);
        Screen s;
        s.h.g().ptwo = -1;
        for (const int b : c.buttons) s.button(b);
        s.h.step(game::kCursorDelay);  // held already: it picks in the first frame of overlap
        EXPECT_EQ(s.h.g().ptwo, c.ptwo);
        EXPECT_EQ(s.h.g().chosetwo, 0);
        EXPECT_EQ(s.h.count(T::NAMEMERCILESS), 1);
        if (c.ptwo < 0) {
            EXPECT_NE(s.cursor(), nullptr);
            EXPECT_EQ(s.h.count(T::JOYPTWO), 0);
            continue;
        }
        EXPECT_EQ(s.cursor(), nullptr);
        ASSERT_EQ(s.h.count(T::JOYPTWO), 1);
        EXPECT_EQ(s.h.first(T::JOYPTWO)->x, game::kJoyPTwoCursorX);
        EXPECT_EQ(s.h.first(T::JOYPTWO)->y, game::kJoyPTwoCursorY);
        // Button 1, still held from the pick, goes on once the button is armed.
        s.h.step(game::kChooserArming);
        const bool on = c.buttons[0] == 1;
        EXPECT_EQ(s.room(), on ? "LANDSOFOSKARA" : game::kTwoPlayerSelectRoom);
        EXPECT_EQ(s.h.g().keyjoytwo, on ? 1 : 0);
    }
}

TEST(MouseTiles, ThePointerBlinksAndSoundsATileAndLeavingMakesItWhiteAgain) {
    Screen s;
    s.point_at(0);
    s.h.step();
    const eng::Instance* t = s.tile(T::TWOCHARLIESEL);
    EXPECT_EQ(s.h.starts_of(Snd::CPUSELECTUP), 1);
    EXPECT_EQ(t->timeline.index, Tl::FLASHREDBLUE);
    EXPECT_TRUE(t->timeline.running);
    std::set<double> tints;
    for (int f = 0; f < 12; ++f) {
        s.h.step();
        tints.insert(t->image_blend);
    }
    EXPECT_EQ(tints, (std::set<double>{game::kDarkRed, game::kViolet}));
    EXPECT_EQ(s.h.starts_of(Snd::CPUSELECTUP), 1);  // once per entry

    // The Don Vinchi tile after its red re-pick: leaving ends the blink, white.
    s.h.g().chosetwo = 1;
    s.point_at(4);
    s.left();
    s.h.step();
    s.left(false);
    const eng::Instance* v = s.tile(T::TWODONVINCHISEL);
    EXPECT_EQ(v->image_blend, game::kRed);
    EXPECT_DOUBLE_EQ(v->image_alpha, 0.8);
    s.point_off();
    s.h.step();
    for (const eng::Instance* tile : {t, v}) {
        EXPECT_FALSE(tile->timeline.running);
        EXPECT_EQ(tile->image_blend, game::kWhite);
        EXPECT_EQ(tile->image_alpha, 1);
    }
    EXPECT_EQ(s.h.starts_of(Snd::CPUSELECTUP), 2);
}

TEST(MouseTiles, PlatesFollowThePointerUntilTheFirstPickAndThenOnlyThePicks) {
    Screen s;
    eng::Instance* square = s.in_square();
    s.point_at(0);
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
    EXPECT_FALSE(square->active);  // entering before any pick clears the square
    s.point_at(1);
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMEDYNAMO});

    // The first pick keeps the plate the pointer brought up.
    s.point_at(0);
    s.h.step();
    s.left();
    s.h.step();
    s.left(false);
    EXPECT_EQ(s.h.g().ptwo, 2);
    EXPECT_EQ(s.h.g().chosetwo, 1);
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
    ASSERT_EQ(s.h.count(T::JOYPTWO), 1);
    EXPECT_EQ(s.h.first(T::JOYPTWO)->x, game::kJoyPTwoTileX);
    EXPECT_EQ(s.h.first(T::JOYPTWO)->y, game::kJoyPTwoTileY);

    // From now on the pointer shows no plate and takes none away.
    square = s.in_square();
    s.point_at(3);
    s.h.step();
    s.point_off();
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
    EXPECT_TRUE(square->active);

    // A re-pick clears the square and every roster plate, and shows its own.
    s.h.make(T::NAMEMERCILESS);
    s.h.make(T::NAMEARGUS);  // not one of player two's plates
    s.point_at(2);
    s.right();
    s.h.step();
    EXPECT_FALSE(square->active);
    std::multiset<eng::TypeId> plates;
    for (const eng::TypeId p : s.plates()) plates.insert(p);
    EXPECT_EQ(plates, (std::multiset<eng::TypeId>{T::NAMEARGUS, T::NAMEANGEL}));
    EXPECT_EQ(s.h.g().ptwo, 29);
    EXPECT_EQ(s.h.count(T::JOYPTWO), 2);
}

TEST(MouseTiles, TheDynamoAndWaterAngelTilesFirstLeftPicksHaveTheirOwnSteps) {
    struct Case {
        size_t tile;
        bool right, picked_before;
        double joyptwo_y;
        bool chooser_left;
    };
    const Case cases[] = {
        {1, false, false, game::kJoyPTwoTileUpY, true},  // Dynamo's first left pick: higher
        {1, true, false, game::kJoyPTwoTileY, true},    {1, false, true, game::kJoyPTwoTileY, true},
        {2, false, false, game::kJoyPTwoTileY, false},  // Water Angel's removes the chooser
        {2, true, false, game::kJoyPTwoTileY, true},    {2, false, true, game::kJoyPTwoTileY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile << c.right << c.picked_before);
        Screen s;
        s.h.g().chosetwo = c.picked_before ? 1 : 0;
        s.h.make(T::KEYORJOY, game::kChooserX, game::kChooserY);
        s.point_at(c.tile);
        (c.right ? s.right() : s.left());
        s.h.step();
        ASSERT_EQ(s.h.count(T::JOYPTWO), 1);
        EXPECT_EQ(s.h.first(T::JOYPTWO)->y, c.joyptwo_y);
        EXPECT_EQ(s.h.count(T::KEYORJOY), c.chooser_left ? 1 : 0);
        EXPECT_EQ(s.h.count(T::JOYPONE), 1);
        EXPECT_EQ(s.h.count(T::KEYPONE), 1);
    }
    // The chooser's buttons still work once the chooser is gone.
    Screen s;
    s.h.make(T::KEYORJOY, game::kChooserX, game::kChooserY);
    s.point_at(2);
    s.left();
    s.h.step();
    s.left(false);
    ASSERT_EQ(s.h.count(T::KEYORJOY), 0);
    s.h.hold_key(eng::key::Enter);
    s.h.step(game::kChooserArming);
    EXPECT_EQ(s.h.g().keyjoy, 0);
    EXPECT_EQ(s.room(), "LANDSOFOSKARA");
}

TEST(MouseTiles, EachButtonPlaysItsSound) {
    struct Case {
        size_t tile;
        bool right;
        int sound;  // kNoSound: none at all
    };
    const Case cases[] = {
        {0, false, game::kNoSound}, {0, true, Snd::DISAPPEARSOUND}, {3, false, Snd::YEEHAW},
        {3, true, Snd::YEEHAW},     {4, false, Snd::NEVERFEAR},     {4, true, Snd::NEVERFEAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tile << c.right);
        Screen s;
        s.point_at(c.tile);
        (c.right ? s.right() : s.left());
        s.h.step();
        int picks = 0;
        for (const int snd : {Snd::DISAPPEARSOUND, Snd::YEEHAW, Snd::NEVERFEAR})
            picks += s.h.starts_of(snd);
        EXPECT_EQ(picks, c.sound == game::kNoSound ? 0 : 1);
        if (c.sound != game::kNoSound) {
            EXPECT_EQ(s.h.starts_of(c.sound), 1);
        }
    }
}

TEST(MouseTiles, AHeldButtonPicksAtOnceAndEvery20FramesAndBothButtonsPickOnce) {
    Screen s;
    s.point_at(0);
    s.left();
    s.right();
    s.h.step();
    EXPECT_EQ(s.h.g().ptwo, 2);  // the left button's handler runs first
    EXPECT_EQ(s.h.count(T::JOYPTWO), 1);
    s.h.step(game::kMouseTileCooling - 1);
    EXPECT_EQ(s.h.count(T::JOYPTWO), 1);
    s.h.step();
    EXPECT_EQ(s.h.count(T::JOYPTWO), 2);
    s.h.step(game::kMouseTileCooling * 2);
    EXPECT_EQ(s.h.count(T::JOYPTWO), 4);
    EXPECT_EQ(s.h.g().ptwo, 2);
    // Another tile the next frame: the last pick counts.
    s.point_at(1);
    s.left(false);
    s.h.step();
    EXPECT_EQ(s.h.g().ptwo, 20);
}

TEST(MouseTiles, EveryTileWritesItsOwnTwoCodesAndNoneTheJoysticksOrUreks) {
    const struct {
        eng::TypeId tile;
        int left, right;
    } want[] = {
        {T::TWOCHARLIESEL, 2, 18},    {T::TWOJOSHUASEL, 3, 19},   {T::TWODYNAMOSEL, 4, 20},
        {T::TWOMEGALUSSEL, 5, 21},    {T::TWOTESHINSEL, 6, 22},   {T::TWOSFIRESEL, 7, 23},
        {T::TWOKEEPERSEL, 8, 24},     {T::TWODSLAYERSEL, 9, 25},  {T::TWODIADEMSEL, 10, 26},
        {T::TWOKARTHUNSEL, 11, 27},   {T::TWOHHUNTERSEL, 12, 28}, {T::TWOWANGELSEL, 13, 29},
        {T::TWOSENTRYSEL, 14, 30},    {T::TWOEMERALDSEL, 31, 32}, {T::TWOELOTESEL, 33, 34},
        {T::TWODONVINCHISEL, 35, 36},
    };
    ASSERT_EQ(game::mouse_tiles().size(), std::size(want));
    std::set<int> codes;
    for (const auto& w : want) {
        for (const bool right : {false, true}) {
            Screen s({w.tile});
            s.point_at(0);
            (right ? s.right() : s.left());
            s.h.step();
            EXPECT_EQ(s.h.g().ptwo, right ? w.right : w.left) << w.tile;
            codes.insert(static_cast<int>(s.h.g().ptwo));
        }
    }
    for (const int never : {0, 1, 15, 16, 17}) EXPECT_EQ(codes.count(never), 0u) << never;
    EXPECT_EQ(codes.size(), 32u);
}

TEST(MouseTiles, ChoseTwoOutlivesANewGameSoALaterVisitsFirstPickIsARepick) {
    test::GameHarness h;
    h.room("PRESENTS");
    h.start();
    h.g().chosetwo = 1;
    h.g().ptwo = 7;
    h.world.start("PRESENTS");
    h.step();
    EXPECT_EQ(h.g().ptwo, 0);  // the reset ran
    EXPECT_EQ(h.g().chosetwo, 1);

    Screen s;
    s.h.g().chosetwo = 1;
    eng::Instance* square = s.in_square();
    s.h.make(T::NAMEMERCILESS);
    s.point_at(0);
    s.h.step();
    EXPECT_TRUE(s.plates() == std::vector<eng::TypeId>{T::NAMEMERCILESS});  // no plate on entry
    s.left();
    s.h.step();
    EXPECT_FALSE(square->active);
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
}

}  // namespace

namespace {

TEST(SelectTwo, TheShippedRoomHoldsEveryTileOnceAndLetsOneLeaveWithoutAPick) {
    struct Leave {
        bool escape;
    };
    for (const Leave l : {Leave{true}, Leave{false}}) {
        test::GameHarness h;
        h.load_shipped_rooms();
        ASSERT_TRUE(h.world.start(game::kTwoPlayerSelectRoom));
        EXPECT_EQ(h.count(T::TWOMERCILESSEL), 1);
        int tiles = 0;
        for (const MouseTile& t : game::mouse_tiles()) tiles += h.count(t.type);
        EXPECT_EQ(tiles, 13);  // three of them are hidden at first
        for (const eng::TypeId p : game::placeholder_tiles_two()) EXPECT_EQ(h.count(p), 1) << p;
        // Nothing of the room's own stands in the portrait square.
        h.first_self(T::TWOMERCILESSEL)
            .deactivate_region(game::kPortraitSquareX, game::kPortraitSquareY,
                               game::kPortraitSquareSize, game::kPortraitSquareSize);
        for (const auto& i : h.world.all_instances())
            EXPECT_TRUE(i->active) << h.world.types().name(i->type);
        h.step(5);
        if (l.escape) {
            h.hold_key(eng::key::Escape);
        } else {
            const eng::Instance* b = h.first(T::MESTARTTWO);
            ASSERT_NE(b, nullptr);
            h.devices.mouse_in = true;
            h.devices.mouse_x = b->x;
            h.devices.mouse_y = b->y;
            h.devices.mouse_left = true;
        }
        h.step();
        EXPECT_EQ(h.world.room_name(), "LANDSOFOSKARA");
        EXPECT_EQ(h.g().keyjoytwo, 0);  // player two's controls stay off
    }
}

// The hidden fighters of player two's select, unlocked by their cheat flags
// at room start; the Urek tile stands but takes no pick.
TEST(SelectTwo, TheCheatFlagsUnlockTheHiddenTilesOfTheShippedRoomAtRoomStart) {
    struct Case {
        double GameState::*flag;
        double value;
        eng::TypeId unlocked;  // kNoType: every placeholder stays
    };
    const Case cases[] = {
        {nullptr, 0, eng::kNoType},
        {&GameState::kingo, 1, T::TWOUREKSEL},
        {&GameState::emking, 1, T::TWOEMERALDSEL},
        {&GameState::yeehaw, 1, T::TWOELOTESEL},
        {&GameState::vinchime, 1, T::TWODONVINCHISEL},
        {&GameState::fenixking, 1, eng::kNoType},  // Cronin has no tile here
        {&GameState::emking, 2, eng::kNoType},     // only 1 unlocks
    };
    const std::map<eng::TypeId, eng::TypeId> placeholder_of{
        {T::TWOUREKSEL, T::TWOSECRETUREKSEL},
        {T::TWOEMERALDSEL, T::TWOSECRETEMERALDSEL},
        {T::TWOELOTESEL, T::TWOSECRETELOTESEL},
        {T::TWODONVINCHISEL, T::TWOSECRETDONVINCHISEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        test::GameHarness h;
        h.load_shipped_rooms();
        if (c.flag) h.g().*c.flag = c.value;
        ASSERT_TRUE(h.world.start(game::kTwoPlayerSelectRoom));
        h.step();
        int placeholders = 0;
        for (const eng::TypeId p : game::placeholder_tiles_two()) placeholders += h.count(p);
        EXPECT_EQ(placeholders, c.unlocked == eng::kNoType ? 4 : 3);
        int tiles = 0;
        for (const MouseTile& t : game::mouse_tiles()) tiles += h.count(t.type);
        const bool picks = c.unlocked != eng::kNoType && c.unlocked != T::TWOUREKSEL;
        EXPECT_EQ(tiles, picks ? 14 : 13);
        if (c.unlocked == eng::kNoType) continue;
        EXPECT_EQ(h.count(placeholder_of.at(c.unlocked)), 0);
        const eng::Instance* tile = h.first(c.unlocked);
        ASSERT_NE(tile, nullptr);
        // A left click on it: a pick like any other tile's, or none on Urek's.
        h.g().ptwo = -1;
        h.devices.mouse_in = true;
        h.devices.mouse_x = tile->x + 24;
        h.devices.mouse_y = tile->y + 24;
        h.devices.mouse_left = true;
        h.step();
        double want = -1;
        for (const MouseTile& t : game::mouse_tiles())
            if (t.type == c.unlocked) want = t.left;
        EXPECT_EQ(h.g().ptwo, want);
        EXPECT_EQ(h.count(T::JOYPTWO), picks ? 1 : 0);
    }
}

}  // namespace
