// Player one's fighter select: the cursor and its fence, the tiles writing
// `pone` (and `keyjoy` on the gamepad road), the input-mode chooser, and the
// name plates.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/tiled.h"
#include "front/select/select.h"
#include "support/game_harness.h"

namespace {

using eng::PadDir;

// WARRIORSELECT as the game lays it out: a row of tiles from the cursor's
// start rightward, 56 pixels apart, fenced by bound markers at both sides,
// above and below.
struct Screen {
    static constexpr double kTileY = 224;

    explicit Screen(const std::vector<eng::TypeId>& tiles = {T::ONEMERCILESSSEL, T::ONEARGUSSEL,
                                                             T::ONECHARLIESEL, T::ONEJOSHUASEL,
                                                             T::ONEJAISEL, T::ONESECRETUREKSEL},
                    bool two_player_room = false) {
        eng::RoomDef& r = h.room("WARRIORSELECT", 640, 480);
        for (size_t i = 0; i < tiles.size(); ++i) h.place(r, tiles[i], tile_x(i), kTileY);
        bound(r, 0, 208, 0.5, 4.75);
        bound(r, 16, 208, 19, 0.5);
        bound(r, 624, 208, 0.5, 4.75);
        bound(r, 16, 344, 19, 0.5);
        h.room("LANDSOFOSKARA");
        if (two_player_room) h.room(game::kTwoPlayerSelectRoom);
        h.start();
    }
    static double tile_x(size_t i) { return 16 + 56.0 * static_cast<double>(i); }
    static void bound(eng::RoomDef& r, double x, double y, double xs, double ys) {
        r.placed.push_back({T::SOLIDPLYBLK, x, y, {{"image_xscale", xs}, {"image_yscale", ys}}});
    }

    // Steps to the frame in which the cursor is made.
    void until_cursor() { h.step(game::kCursorDelay); }
    eng::Instance* cursor() { return h.first(T::ONESELECTOR); }
    // Puts the cursor on the i-th tile of the row (and on that one only).
    void onto(size_t i) {
        eng::Instance* c = cursor();
        ASSERT_NE(c, nullptr);
        h.self(c).x = tile_x(i) + 16;
    }
    void hold(PadDir d, bool on = true) { h.devices.pad_dir[static_cast<size_t>(d)] = on; }
    void face(int b, bool on = true) { h.devices.pad_face[static_cast<size_t>(b)] = on; }
    // The plates standing now.
    std::vector<eng::TypeId> plates() {
        std::vector<eng::TypeId> out;
        for (const game::NamePlate& p : game::name_plates())
            for (int n = h.count(p.type); n > 0; --n) out.push_back(p.type);
        return out;
    }
    const std::string& room() const { return h.world.room_name(); }

    test::GameHarness h;
};

TEST(Select, TheCursorComesOnTheMercilessTileAfter34FramesAndNothingActsBefore) {
    Screen s;
    s.h.step(game::kCursorDelay - 1);
    EXPECT_EQ(s.cursor(), nullptr);
    EXPECT_TRUE(s.plates().empty());
    s.h.step();
    EXPECT_NE(s.cursor(), nullptr);
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMEMERCILESS});

    Screen held;
    held.face(1);  // held from the start: it picks the moment the cursor is there
    held.h.step(game::kCursorDelay - 1);
    EXPECT_EQ(held.room(), "WARRIORSELECT");
    held.h.step();
    EXPECT_EQ(held.h.g().pone, 0);
    EXPECT_EQ(held.room(), "LANDSOFOSKARA");
}

TEST(Select, TheFirstHeldDirectionStepsEightPixelsAndTheFenceRefusesWholeSteps) {
    Screen s;
    s.until_cursor();
    eng::Instance* c = s.cursor();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, game::kCursorStartX);
    EXPECT_EQ(c->y, game::kCursorStartY);
    s.hold(PadDir::Right);
    s.hold(PadDir::Left);
    s.hold(PadDir::Down);
    s.h.step();  // left wins, and the fence at x 16 refuses the step
    EXPECT_EQ(c->x, 16);
    EXPECT_EQ(c->y, 230);
    s.hold(PadDir::Left, false);
    s.h.step();  // right over down
    EXPECT_EQ(c->x, 24);
    EXPECT_EQ(c->y, 230);
    s.hold(PadDir::Right, false);
    s.hold(PadDir::Up);
    s.h.step();  // up over down, and the fence above refuses it
    EXPECT_EQ(c->y, 230);
    s.hold(PadDir::Up, false);
    s.h.step(20);  // down to the last whole step, 2 pixels short of the fence
    EXPECT_EQ(c->y, 326);
    s.hold(PadDir::Down, false);
    s.hold(PadDir::Right);
    s.h.step(80);
    EXPECT_EQ(c->x, 608);
}

TEST(Select, TheLastTileHandledShowsItsPlateAndAPlaceholderShowsNothing) {
    Screen s;
    s.until_cursor();
    s.onto(1);
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMEARGUS});
    ASSERT_NE(s.cursor(), nullptr);
    s.h.self(s.cursor()).x = Screen::tile_x(2) - 14;  // over Argus and Charlie at once
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
    s.onto(5);  // Urek's placeholder: no plate of its own, the last one stays
    s.face(1);
    s.h.step();
    EXPECT_EQ(s.plates(), std::vector<eng::TypeId>{T::NAMECHARLIE});
    EXPECT_EQ(s.room(), "WARRIORSELECT");
    EXPECT_NE(s.cursor(), nullptr);
}

// The tiles' buttons, tested as held: which code each combination stores
// and where the screen goes.
struct Pick {
    size_t tile;
    std::vector<int> faces, joy_buttons, keys;
    double pone;  // -1: no pick
};

void run_pick(const Pick& p, Screen& s) {
    s.h.g().pone = -1;
    s.h.g().keyjoy = 0;
    s.until_cursor();
    s.onto(p.tile);
    for (int b : p.faces) s.face(b);
    for (int b : p.joy_buttons) s.h.joy_button(b);
    for (int k : p.keys) s.h.hold_key(k);
    s.h.step();
}

TEST(Select, GamepadTilesStoreTheCodeSetJoystickOneAndGoToTheMap) {
    const Pick picks[] = {
        {0, {1}, {}, {}, 0},
        {0, {2}, {}, {}, 1},
        {0, {1, 2}, {}, {}, 0},  // face 1 is tested first
        {1, {1}, {}, {}, 4},
        {1, {2}, {}, {}, -1},                 // Argus has one costume
        {0, {}, {1}, {eng::key::Enter}, -1},  // joystick and keys do nothing here
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(testing::Message() << "tile " << p.tile << ", code " << p.pone);
        Screen s;
        run_pick(p, s);
        EXPECT_EQ(s.h.g().pone, p.pone);
        EXPECT_EQ(s.h.g().keyjoy, p.pone < 0 ? 0 : 1);
        EXPECT_EQ(s.room(), p.pone < 0 ? "WARRIORSELECT" : "LANDSOFOSKARA");
        EXPECT_EQ(s.cursor() == nullptr, p.pone >= 0);
    }
}

TEST(Select, WithTwoPlayersTheGamepadRoadLeadsToPlayerTwosSelect) {
    Screen s({T::ONEMERCILESSSEL}, true);
    s.h.g().twoplayer = 1;
    run_pick({0, {1}, {}, {}, 0}, s);
    EXPECT_EQ(s.room(), game::kTwoPlayerSelectRoom);
    EXPECT_EQ(s.h.g().keyjoytwo, 0);  // player two's own button switches it on
}

TEST(Select, JoystickAndKeyboardTilesStoreTheCodeAndBringUpTheChooser) {
    using eng::key::Enter, eng::key::Shift;
    const Pick picks[] = {
        {3, {}, {1}, {}, 8},
        {3, {}, {2}, {}, 9},
        {3, {}, {}, {Enter}, 8},
        {3, {}, {}, {Shift}, 9},
        {3, {}, {2}, {Enter}, 9},  // the joystick tests come first
        {2, {}, {2}, {Enter}, 6},  // Charlie tests the keys apart: the key wins
        {2, {}, {1}, {Shift}, 7},
        {2, {1, 2}, {}, {}, -1},    // the gamepad's face buttons do
                                    // nothing here
        {4, {}, {1}, {Enter}, -1},  // the roster has no Jai: no pick
    };
    for (const Pick& p : picks) {
        SCOPED_TRACE(testing::Message() << "tile " << p.tile << ", code " << p.pone);
        Screen s;
        s.h.g().twoplayer = 1;  // the chooser comes whatever twoplayer holds
        run_pick(p, s);
        EXPECT_EQ(s.h.g().pone, p.pone);
        EXPECT_EQ(s.h.g().keyjoy, 0);
        EXPECT_EQ(s.room(), "WARRIORSELECT");
        if (p.pone < 0) {
            EXPECT_EQ(s.h.count(T::KEYORJOY), 0);
            continue;
        }
        EXPECT_EQ(s.cursor(), nullptr);
        // Charlie's second pick in one frame makes a second chooser, which
        // replaces the first one's buttons.
        const bool twice = p.joy_buttons.size() + p.keys.size() == 2 && p.tile == 2;
        ASSERT_EQ(s.h.count(T::KEYORJOY), twice ? 2 : 1);
        EXPECT_EQ(s.h.first(T::KEYORJOY)->x, game::kChooserX);
        EXPECT_EQ(s.h.first(T::KEYORJOY)->y, game::kChooserY);
        EXPECT_EQ(s.h.count(T::JOYPONE), 1);
        EXPECT_EQ(s.h.count(T::KEYPONE), 1);
    }
}

// The chooser after a pick on the Joshua tile: the button that picked,
// still held, confirms its device only once the buttons are armed.
struct Chooser {
    Chooser() {
        s.h.g().keyjoy = 5;
        s.until_cursor();
        s.onto(3);
    }
    Screen s;
};

TEST(Chooser, AHeldPickConfirmsItsDeviceOnlyAfter40Frames) {
    struct Case {
        bool joystick;
        double keyjoy;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        Chooser ch;
        if (c.joystick)
            ch.s.h.joy_button(1);
        else
            ch.s.h.hold_key(eng::key::Enter);
        ch.s.h.step();  // the pick
        ASSERT_EQ(ch.s.h.count(T::KEYORJOY), 1);
        ch.s.h.step(game::kChooserArming - 1);
        EXPECT_EQ(ch.s.h.g().keyjoy, 5);
        EXPECT_EQ(ch.s.room(), "WARRIORSELECT");
        ch.s.h.step();
        EXPECT_EQ(ch.s.h.g().keyjoy, c.keyjoy);
        EXPECT_EQ(ch.s.room(), "LANDSOFOSKARA");
    }
}

TEST(Chooser, TheCostumeButtonsDoNothingAndANewChooserDisarmsTheButtonsAgain) {
    Chooser ch;
    ch.s.h.joy_button(2);
    ch.s.h.step();  // alternate costume: 9
    ASSERT_EQ(ch.s.h.g().pone, 9);
    ch.s.h.hold_key(eng::key::Shift);
    ch.s.h.step(60);
    EXPECT_EQ(ch.s.room(), "WARRIORSELECT");
    EXPECT_EQ(ch.s.h.g().keyjoy, 5);

    // A second chooser: its buttons are fresh and disarmed, where the
    // first one's were armed long ago.
    ch.s.h.world.create(T::KEYORJOY, game::kChooserX, game::kChooserY);
    EXPECT_EQ(ch.s.h.count(T::JOYPONE), 1);
    ch.s.h.joy_button(1);
    ch.s.h.step(game::kChooserArming - 1);
    EXPECT_EQ(ch.s.room(), "WARRIORSELECT");
    ch.s.h.step(2);
    EXPECT_EQ(ch.s.h.g().keyjoy, 1);
    EXPECT_EQ(ch.s.room(), "LANDSOFOSKARA");
}

// The plates shown while the cursor runs along the upper row of the shipped
// select to the fence, down to the lower row and back.
std::set<eng::TypeId> plates_along_both_rows(test::GameHarness& h) {
    std::set<eng::TypeId> seen;
    auto sweep = [&](PadDir d, int frames) {
        h.devices.pad_dir = {};
        h.devices.pad_dir[static_cast<size_t>(d)] = true;
        for (int i = 0; i < frames; ++i) {
            h.step();
            for (const game::NamePlate& p : game::name_plates())
                if (h.count(p.type) > 0) seen.insert(p.type);
        }
    };
    h.step(game::kCursorDelay);
    sweep(PadDir::Right, 80);
    sweep(PadDir::Down, 8);
    sweep(PadDir::Left, 80);
    return seen;
}

TEST(Select, TheShippedRoomLetsTheCursorReachEveryWorkingTileOnce) {
    test::GameHarness h;
    h.load_shipped_rooms();
    ASSERT_TRUE(h.world.start("WARRIORSELECT"));
    std::set<eng::TypeId> want;
    for (const game::FighterTile& t : game::fighter_tiles()) {
        EXPECT_LE(h.count(t.type), 1) << t.type;
        if (h.count(t.type) == 1) want.insert(t.plate);
    }
    EXPECT_EQ(want.size(), 17u);
    for (const eng::TypeId p : game::placeholder_tiles()) EXPECT_EQ(h.count(p), 1) << p;
    EXPECT_EQ(plates_along_both_rows(h), want);
    EXPECT_EQ(h.world.room_name(), "WARRIORSELECT");
}

// The player count is chosen on the select screen with the mouse: two
// players, then a pick, and the stage entries that follow make player two.
TEST(Select, TheShippedRoomChoosesThePlayerCountBeforeThePick) {
    test::GameHarness h;
    h.load_shipped_rooms();
    ASSERT_TRUE(h.world.start("WARRIORSELECT"));
    ASSERT_EQ(h.count(T::YESTWOPLAYERS), 1);
    ASSERT_EQ(h.count(T::NOTWOPLAYERS), 1);
    const eng::Instance* two = h.first(T::YESTWOPLAYERS);
    h.devices.mouse_in = true;
    h.devices.mouse_x = two->x;
    h.devices.mouse_y = two->y;
    h.devices.mouse_left = true;
    h.step();
    h.devices.mouse_left = false;
    EXPECT_EQ(h.g().twoplayer, 1);
    EXPECT_EQ(h.count(T::MESTART), 1);
    // Face button 1 on the Merciless tile once the cursor stands there.
    h.step(game::kCursorDelay);
    h.devices.pad_face[1] = true;
    h.step(2);
    EXPECT_EQ(h.world.room_name(), game::kTwoPlayerSelectRoom);
    EXPECT_EQ(h.g().twoplayer, 1);
}

// The controller at room start: each flag at 1 turns every placeholder of
// its fighter, both players', into the working tile in place and runs the
// tile's creation; Cronin has no player-two tile; any other value leaves
// the placeholders.
TEST(HiddenTiles, EachFlagAtOneTurnsItsPlaceholdersIntoTheirTilesInPlace) {
    using Flag = double GameState::*;
    const eng::TypeId placeholders[] = {
        T::ONESECRETCRONIN,     T::ONESECRETUREKSEL,      T::ONESECRETEMERALDSEL,
        T::ONESECRETELOTESEL,   T::ONESECRETDONVINCHISEL, T::TWOSECRETUREKSEL,
        T::TWOSECRETEMERALDSEL, T::TWOSECRETELOTESEL,     T::TWOSECRETDONVINCHISEL,
    };
    struct Case {
        Flag flag;
        double value;
        std::vector<eng::TypeId> tiles;  // what the placeholders became
    };
    const Case cases[] = {
        {&GameState::fenixking, 1, {T::ONECRONINSEL}},
        {&GameState::kingo, 1, {T::ONEUREKSEL, T::TWOUREKSEL}},
        {&GameState::emking, 1, {T::ONEEMERALDSEL, T::TWOEMERALDSEL}},
        {&GameState::yeehaw, 1, {T::ONEELOTESEL, T::TWOELOTESEL}},
        {&GameState::vinchime, 1, {T::ONEDONVINCHISEL, T::TWODONVINCHISEL}},
        {&GameState::emking, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
        test::GameHarness h;
        eng::RoomDef& r = h.room("WARRIORSELECT", 640, 480);
        h.place(r, T::SECRETCHARSCONT, 0, 0);
        for (size_t i = 0; i < std::size(placeholders); ++i)
            for (const double y : {100.0, 300.0})
                h.place(r, placeholders[i], 16 + 60.0 * static_cast<double>(i), y);
        // A player-two tile's creation, seen.
        int created = 0;
        for (const eng::TypeId t : c.tiles)
            h.world.types().define(t).on_create([&created](eng::Self&) { ++created; });
        h.g().*c.flag = c.value;
        h.start();
        int changed = 0;
        for (const eng::TypeId t : c.tiles) {
            ASSERT_EQ(h.count(t), 2) << t;
            for (eng::Instance* i : h.world.instances_of(t))
                EXPECT_TRUE(i->y == 100 || i->y == 300);
            changed += 2;
        }
        EXPECT_EQ(created, changed);
        int left = 0;
        for (const eng::TypeId p : placeholders) left += h.count(p);
        EXPECT_EQ(left, 18 - changed);
    }
}

// The shipped select: the flags open their tiles, which the cursor reaches
// with their plates, and the Emerald King's tile picks both costumes.
TEST(HiddenTiles, TheShippedSelectOffersTheUnlockedTilesToTheCursor) {
    using Flag = double GameState::*;
    struct Case {
        Flag flag;  // nullptr: none
        eng::TypeId tile, plate;
    };
    const Case cases[] = {
        {nullptr, eng::kNoType, eng::kNoType},
        {&GameState::emking, T::ONEEMERALDSEL, T::NAMEEMERALD},
        {&GameState::fenixking, T::ONECRONINSEL, T::NAMECRONIN},
        {&GameState::kingo, T::ONEUREKSEL, T::NAMEUREK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        test::GameHarness h;
        h.load_shipped_rooms();
        if (c.flag) h.g().*c.flag = 1;
        ASSERT_TRUE(h.world.start("WARRIORSELECT"));
        int working = 0;
        for (const game::FighterTile& t : game::fighter_tiles()) working += h.count(t.type);
        int placeholders = 0;
        for (const eng::TypeId p : game::placeholder_tiles()) placeholders += h.count(p);
        EXPECT_EQ(working, c.flag ? 18 : 17);
        EXPECT_EQ(placeholders, c.flag ? 4 : 5);
        if (c.flag) {
            EXPECT_EQ(h.count(c.tile), 1);
        }
        const std::set<eng::TypeId> seen = plates_along_both_rows(h);
        EXPECT_EQ(seen.size(), c.flag ? 18u : 17u);
        if (c.flag) {
            EXPECT_EQ(seen.count(c.plate), 1u);
        }
    }

    for (const int key : {eng::key::Enter, eng::key::Shift}) {
        SCOPED_TRACE(key);
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().emking = 1;
        ASSERT_TRUE(h.world.start("WARRIORSELECT"));
        h.step(game::kCursorDelay);
        const eng::Instance* tile = h.first(T::ONEEMERALDSEL);
        ASSERT_NE(tile, nullptr);
        h.first_self(T::ONESELECTOR).x = tile->x + 16;
        h.first_self(T::ONESELECTOR).y = tile->y + 16;
        h.hold_key(key);
        h.step();
        EXPECT_EQ(h.g().pone, key == eng::key::Enter ? 26 : 27);
        EXPECT_EQ(h.count(T::NAMEEMERALD), 1);
        EXPECT_EQ(h.count(T::KEYORJOY), 1);
    }
}

TEST(NamePlates, TheTablesHoldEveryPlateTileAndPlaceholderOnce) {
    EXPECT_EQ(game::name_plates().size(), 34u);
    EXPECT_EQ(game::fighter_tiles().size(), 22u);
    EXPECT_EQ(game::placeholder_tiles().size(), 5u);
    std::set<eng::TypeId> plates, shown;
    for (const game::NamePlate& p : game::name_plates()) plates.insert(p.type);
    EXPECT_EQ(plates.size(), 34u);
    for (const game::FighterTile& t : game::fighter_tiles()) {
        EXPECT_TRUE(plates.count(t.plate)) << t.type;
        shown.insert(t.plate);
    }
    // Each player-one tile shows its own plate; the three of player two's
    // select and the nine that no screen shows make the rest.
    EXPECT_EQ(shown.size(), 22u);
    // Every roster code 0..41 is offered by exactly one costume of one tile.
    std::multiset<int> codes;
    for (const game::FighterTile& t : game::fighter_tiles())
        for (int c : {t.base, t.alternate})
            if (c != game::kNoPick) codes.insert(c);
    EXPECT_EQ(codes.size(), 41u);  // Argus has no alternate costume
    for (int c = 0; c <= 41; ++c) EXPECT_EQ(codes.count(c), c == 5 ? 0u : 1u) << c;
}

TEST(NamePlates, EachDrawsItsThreeWhiteLinesCentredAtTheirPlacesAndNothingElse) {
    for (const game::NamePlate& p : game::name_plates()) {
        SCOPED_TRACE(std::string(p.name));
        test::GameHarness h;
        h.start();
        h.make(p.type, 500, 400);  // where it stands does not matter
        h.step();
        std::vector<eng::DrawCommand> lines;
        for (const eng::DrawCommand& d : h.drawn())
            if (d.op == eng::DrawOp::Text) lines.push_back(d);
        ASSERT_EQ(h.drawn().size(), 3u);
        ASSERT_EQ(lines.size(), 3u);
        const double weapon_x = p.type == T::NAMECRONIN ? 160 : 320;
        const double weapon_y = p.type == T::NAMECRONIN ? 120 : 160;
        const struct {
            std::string_view text;
            double x, y;
        } want[] = {{p.weapon, weapon_x, weapon_y}, {p.name, 320, 180}, {p.epithet, 320, 200}};
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(lines[i].text, want[i].text);
            EXPECT_EQ(lines[i].x, want[i].x);
            EXPECT_EQ(lines[i].y, want[i].y);
            EXPECT_EQ(lines[i].colour, 16777215);
            EXPECT_EQ(lines[i].font, 3);
            EXPECT_EQ(lines[i].halign, eng::HAlign::Center);
        }
    }
}

TEST(NamePlates, TextsKeepTheirOwnSpellingAndTrailingBlanks) {
    std::set<std::string> ends_blank;
    bool garagantuan = false, dammned = false, ninjai = false;
    for (const game::NamePlate& p : game::name_plates()) {
        for (std::string_view line : {p.weapon, p.name, p.epithet})
            if (line.ends_with(' ')) ends_blank.insert(std::string(line));
        garagantuan |= p.name == "GARAGANTUAN";
        dammned |= p.epithet == "Soldier of the Dammned";
        ninjai |= p.epithet == "Ninjai Master";
    }
    EXPECT_EQ(ends_blank,
              (std::set<std::string>{"Oskara' Bomber Man ", "King of the Land of Emerald ",
                                     "WEAPON - SIREN ", "WEAPON - GODHAMMER "}));
    EXPECT_TRUE(garagantuan && dammned && ninjai);
}

}  // namespace
