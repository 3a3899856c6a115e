// Player one's fighter select. The Merciless tile makes the cursor; the
// cursor's collision handlers carry every tile's behaviour: show the
// fighter's plate, and on a held button store the fighter code in `pone`
// and leave, straight to the world map from a gamepad tile, or through the
// input-mode chooser from a joystick-and-keyboard tile.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/cursor.h"
#include "core/game_state.h"
#include "front/select/select.h"

namespace game {

using eng::Self;
using enum TileInput;

namespace {

inline const eng::ValueKey pressbutton{"pressbutton"};

constexpr const char* kWorldMap = "LANDSOFOSKARA";

// All 22 tiles in roster order. The roster has no Jai fighter, so the Jai
// tile shows its plate and takes no pick (docs/frontend.md).
constexpr std::array<FighterTile, 22> kTiles{{
    {T::ONEMERCILESSSEL, Spr::portraitMerciless, T::NAMEMERCILESS, Gamepad, 0, 1},
    {T::ONEUREKSEL, Spr::portraitUrek, T::NAMEUREK, Gamepad, 2, 3},
    {T::ONEARGUSSEL, Spr::portraitArgus, T::NAMEARGUS, Gamepad, 4, kNoPick},
    {T::ONECHARLIESEL, Spr::portraitCharlie, T::NAMECHARLIE, JoyKeys, 6, 7, true},
    {T::ONEJOSHUASEL, Spr::portraitJoshua, T::NAMEJOSHUA, JoyKeys, 8, 9},
    {T::ONEDYNAMOSEL, Spr::portraitDynamo, T::NAMEDYNAMO, JoyKeys, 10, 11, true},
    {T::ONEMEGALUSSEL, Spr::portraitMegalus, T::NAMEMEGALUS, JoyKeys, 12, 13},
    {T::ONEKEEPERSEL, Spr::portraitKeeper, T::NAMEKEEPER, JoyKeys, 14, 15},
    {T::ONEDSLAYERSEL, Spr::portraitDragonslayer, T::NAMEDSLAYER, JoyKeys, 16, 17},
    {T::ONEDIADEMSEL, Spr::portraitDiadem, T::NAMEDIADEM, JoyKeys, 18, 19},
    {T::ONEHHUNTERSEL, Spr::portraitHeadHunter, T::NAMEHHUNTER, JoyKeys, 20, 21},
    {T::ONEWANGELSEL, Spr::portraitWaterAngel, T::NAMEANGEL, JoyKeys, 22, 23},
    {T::ONESENTRYSEL, Spr::portraitSentry, T::NAMESENTRY, JoyKeys, 24, 25},
    {T::ONEEMERALDSEL, Spr::portraitEmerald, T::NAMEEMERALD, JoyKeys, 26, 27},
    {T::ONEELOTESEL, Spr::portraitElote, T::NAMEELOTE, JoyKeys, 28, 29},
    {T::ONEDONVINCHISEL, Spr::portraitVinchi, T::NAMEVINCHI, JoyKeys, 30, 31},
    {T::ONECRONINSEL, Spr::portraitCronin, T::NAMECRONIN, JoyKeys, 32, 33},
    {T::ONEGARGANTUANSEL, Spr::portraitGargantuan, T::NAMEGARGANTUAN, JoyKeys, 34, 35},
    {T::ONEGHOSTMANSEL, Spr::portraitGhostman, T::NAMEGHOSTMAN, JoyKeys, 36, 37},
    {T::ONEBLOODGORESEL, Spr::portraitBloodgore, T::NAMEBLOODGORE, JoyKeys, 38, 39},
    {T::ONEJAISEL, Spr::portraitJai, T::NAMEJAI, JoyKeys, kNoPick, kNoPick},
    {T::ONEBLACKSTARSEL, Spr::portraitBlackstar, T::NAMEBLACKSTAR, JoyKeys, 40, 41},
}};

constexpr std::array<eng::TypeId, 5> kPlaceholders{
    T::ONESECRETUREKSEL,      T::ONESECRETEMERALDSEL, T::ONESECRETELOTESEL,
    T::ONESECRETDONVINCHISEL, T::ONESECRETCRONIN,
};

// The cursor draws itself, the screen's heading and the controls while it
// roams; the chooser shows its own words once a pick has removed it. The
// drawing state is left as a plate leaves it (white, font 3, centred), so
// that the next screen's captions find what they would have found.
constexpr int kHeadingColour = kGold;
constexpr int kHintColour = kSilver;
void draw_cursor(Self& self) {
    self.draw_self();
    self.set_halign(eng::HAlign::Center);
    self.set_colour(kHeadingColour);
    self.set_font(6);
    self.draw_text(320, 64, "CHOOSE YOUR WARRIOR");
    self.set_colour(kHintColour);
    self.set_font(2);
    self.draw_text(320, 384, "ARROWS or D-PAD: choose a fighter");
    self.draw_text(320, 406, "Z or button 1: pick        X or button 2: other costume");
    self.draw_text(320, 428, "from the fourth tile on, ENTER and SHIFT pick too");
    self.set_colour(kWhite);
    self.set_font(3);
}

// Both player-one roads lead to player two's select when two play.
void leave_select(Self& self) {
    self.room_goto(self.game().twoplayer == 1 ? kTwoPlayerSelectRoom : kWorldMap);
}

// The first costume whose button is held, or kNoPick.
int held_code(bool base_held, bool alternate_held, const FighterTile& t) {
    if (base_held) return t.base;
    if (alternate_held) return t.alternate;
    return kNoPick;
}

void pick_gamepad(Self& cursor, const FighterTile& t) {
    const eng::Input& in = cursor.input();
    const int code = held_code(in.pad_face_down(1), in.pad_face_down(2), t);
    if (code == kNoPick) return;
    GameState& g = cursor.game();
    g.pone = code;
    // A fighter picked with the pad obeys joystick one, the same first
    // controller (or the keyboard's mirror of it) when its scheme reads
    // `keyjoy`.
    g.keyjoy = 1;
    cursor.destroy();
    leave_select(cursor);
}

// A joystick-and-keyboard pick: the chooser comes up, the code is stored and
// the cursor goes; the chooser's buttons leave the room.
void take_joykeys(Self& cursor, int code) {
    cursor.create_at(T::KEYORJOY, kChooserX, kChooserY);
    cursor.game().pone = code;
    cursor.destroy();
}

void pick_joykeys(Self& cursor, const FighterTile& t) {
    const eng::Input& in = cursor.input();
    const int by_joy = held_code(in.joy_button_down(1, 1), in.joy_button_down(1, 2), t);
    const int by_key = held_code(in.key_down(eng::key::Enter), in.key_down(eng::key::Shift), t);
    if (t.keys_apart) {
        if (by_joy != kNoPick) take_joykeys(cursor, by_joy);
        if (by_key != kNoPick) take_joykeys(cursor, by_key);
    } else if (by_joy != kNoPick) {
        take_joykeys(cursor, by_joy);
    } else if (by_key != kNoPick) {
        take_joykeys(cursor, by_key);
    }
}

void on_tile(Self& cursor, const FighterTile& t) {
    for (const NamePlate& p : name_plates())
        cursor.with_all(p.type, [](Self& plate) { plate.destroy(); });
    cursor.with_all(T::KEYORJOY, [](Self& chooser) { chooser.destroy(); });
    cursor.create_at(t.plate, 0, 0);
    if (t.input == Gamepad)
        pick_gamepad(cursor, t);
    else
        pick_joykeys(cursor, t);
}

// A chooser button: armed 40 frames after its creation, then every frame its
// input is held it sets `keyjoy` and leaves the room.
void define_chooser_button(eng::Types& types, eng::TypeId type, int sprite, eng::EventKind input,
                           double keyjoy) {
    types.define(type)
        .sprite(sprite)
        .on_create([](Self& self) {
            self[pressbutton] = 0;
            self.set_timer(0, kChooserArming);
        })
        .on_timer(0, [](Self& self) { self[pressbutton] = 1; })
        .on(input, [keyjoy](Self& self) {
            if (self[pressbutton] != 1) return;
            self.game().keyjoy = keyjoy;
            leave_select(self);
        });
}

void define_chooser(eng::Types& types) {
    types.define(T::KEYORJOY).sprite(Spr::txtJOYSTICK_OR_KEYBOARD).on_create([](Self& self) {
        self.with_all(T::JOYPONE, [](Self& b) { b.destroy(); });
        self.with_all(T::KEYPONE, [](Self& b) { b.destroy(); });
        self.create_at(T::JOYPONE, 48, 450);
        self.create_at(T::KEYPONE, 372, 450);
    });
    define_chooser_button(types, T::JOYPONE, Spr::btnJOYSTICK_BUTTON_1,
                          {eng::Ev::JoyButton, 1 * 1000 + 1}, 1);
    define_chooser_button(types, T::KEYPONE, Spr::btnKEYBOARD_ENTER,
                          {eng::Ev::KeyHeld, eng::key::Enter}, 0);
}

}  // namespace

std::span<const FighterTile> fighter_tiles() {
    return kTiles;
}

std::span<const eng::TypeId> placeholder_tiles() {
    return kPlaceholders;
}

void define_select(eng::World& world) {
    eng::Types& types = world.types();
    eng::TypeBuilder cursor = types.define(T::ONESELECTOR)
                                  .sprite(Spr::selectorgem)
                                  .depth(-10)
                                  .on_main([](Self& self) { step_cursor(self); })
                                  .on_draw(draw_cursor);
    for (const FighterTile& t : kTiles) {
        types.define(t.type).sprite(t.sprite);
        cursor.on_collision(t.type, [t](Self& self, Self&) { on_tile(self, t); });
    }
    // The Merciless tile is also the cursor's maker.
    types.define(T::ONEMERCILESSSEL)
        .on_create([](Self& self) { self.set_timer(0, kCursorDelay); })
        .on_timer(0,
                  [](Self& self) { self.create_at(T::ONESELECTOR, kCursorStartX, kCursorStartY); });
    for (const eng::TypeId p : kPlaceholders) types.define(p).sprite(Spr::portraitHidden);
    define_chooser(types);
    define_plates(types);
    define_hidden_tiles(types);
    define_select_two(world);
    define_gallery(world);
}

}  // namespace game
