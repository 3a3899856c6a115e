// Player one's fighter select WARRIORSELECT: the cursor, the fighter tiles
// (gamepad tiles that go straight to the world map, joystick-and-keyboard
// tiles that bring up the input-mode chooser), the chooser with its buttons,
// and the fighters' name plates. Tiles and plates are tables; their types are
// defined from them.
#pragma once

#include <span>
#include <string_view>

#include "engine/self.h"
#include "engine/world.h"

namespace game {

// Where both player-one roads lead when two play: player two's select.
inline constexpr const char* kTwoPlayerSelectRoom = "WARRIORSELECTTWO";

// One name plate: three white lines in font 3, each centred on its x. Every
// plate draws its name and epithet at (320, 180) and (320, 200); the weapon
// line stands at (320, 160) but for one plate.
struct NamePlate {
    eng::TypeId type;
    std::string_view weapon, name, epithet;
    double weapon_x = 320, weapon_y = 160;
};
std::span<const NamePlate> name_plates();

// How a tile takes its pick.
enum class TileInput {
    Gamepad,  // face 1 base, face 2 alternate; then the world map
    JoyKeys,  // joystick 1 button 1 or Enter base, button 2 or Shift
              // alternate; then the input-mode chooser
};
// One fighter tile of player one: the plate it shows, the fighter codes its
// costumes give (kNoPick for a costume the tile does not offer), and for two
// joystick-and-keyboard tiles whether the key tests follow the joystick tests
// apart (a key held with a joystick button picks again, and wins).
inline constexpr int kNoPick = -1;
struct FighterTile {
    eng::TypeId type;
    int sprite;  // the fighter's portrait
    eng::TypeId plate;
    TileInput input;
    int base, alternate;
    bool keys_apart = false;
};
std::span<const FighterTile> fighter_tiles();

// Where the cursor appears, and how long after the Merciless tile's creation.
inline constexpr double kCursorStartX = 16, kCursorStartY = 230;
inline constexpr int kCursorDelay = 34;
// Where the joystick-and-keyboard tiles put the chooser, and how long its
// buttons ignore their input.
inline constexpr double kChooserX = 112, kChooserY = 48;
inline constexpr int kChooserArming = 40;

// The plates (plates.cpp).
void define_plates(eng::Types& types);

// The placeholders that stand where the hidden fighters' tiles belong until
// the cheat menu unlocks them: no behaviour at all.
std::span<const eng::TypeId> placeholder_tiles();

// The controller SECRETCHARSCONT, which either player's select room holds:
// at room start it turns the placeholders of the fighters that the cheats
// have unlocked into their working tiles (hidden_tiles.cpp).
void define_hidden_tiles(eng::Types& types);

// --- player two's select WARRIORSELECTTWO (select_two.cpp) ---

// The Merciless tile's joystick-2 cursor appears where player one's does,
// as long after the tile's creation; its alternate costume is code 16.
inline constexpr int kAlternateTwo = 16;
// Where the buttons JOYPTWO come: from the cursor's pick, and from the mouse
// tiles' picks (higher for the Dynamo tile's first pick by the left button).
inline constexpr double kJoyPTwoCursorX = 372, kJoyPTwoCursorY = 450;
inline constexpr double kJoyPTwoTileX = 112, kJoyPTwoTileY = 68, kJoyPTwoTileUpY = 48;
// How long a mouse tile stays deaf after a pick, and where the second moment
// of its blink stands.
inline constexpr int kMouseTileCooling = 20;
inline constexpr double kFlashSecondAt = 4;

// The portrait square: the mouse tiles and the gallery's picks deactivate
// what overlaps it before they show something new there.
inline constexpr double kPortraitSquareX = 100, kPortraitSquareY = 414, kPortraitSquareSize = 2;

inline constexpr int kNoSound = -1;
// One mouse tile of player two: the plate it shows, the codes its left and
// right buttons write, its own differences, and the sound both its buttons
// play in place of the usual one (kNoSound: the right button's sound only).
struct MouseTile {
    enum Extra : int {
        kFirstLeftUp = 1,            // its first pick by the left button puts
                                     // JOYPTWO higher
        kFirstLeftDropsChooser = 2,  // ... removes player one's KEYORJOY
        kLeftRepickRed = 4,          // a re-pick by the left button tints it red
    };
    eng::TypeId type;
    int sprite;
    eng::TypeId plate;
    int left, right;
    int extra = 0;
    int sound = kNoSound;
};
std::span<const MouseTile> mouse_tiles();
// The placeholders of player two's hidden fighters.
std::span<const eng::TypeId> placeholder_tiles_two();

// The Merciless tile and its cursor TWOSELECTOR, the mouse tiles and their
// placeholders, the chooser button JOYPTWO and the blink FLASHREDBLUE.
void define_select_two(eng::World& world);

// --- the large-portrait gallery PORTRAITSELECT (gallery.cpp) ---

// One cell of the grid: its point, caption and portraits (cell 20 has no
// alternate: kNoType).
struct GalleryCell {
    double x, y;
    std::string_view name, epithet;
    eng::TypeId base, alternate;
};
std::span<const GalleryCell> gallery_cells();
// Where a portrait is made; the first cell's alternate stands further right.
inline constexpr double kPortraitX = 90, kPortraitY = 474, kFirstAlternateX = 120;
// The cursors' steps, and how often a held direction repeats one.
inline constexpr double kGalleryStepX = 60, kGalleryStepY = 80;
inline constexpr int kGalleryRepeat = 10;

// The caption drawers, the pick handlers, the cursors PLAYERBOX and
// PLAYERBOXTWO and the 39 portraits.
void define_gallery(eng::World& world);

// The cursor ONESELECTOR, the tiles and their placeholders, the chooser
// KEYORJOY with JOYPONE and KEYPONE, the plates and the hidden tiles'
// controller; then player two's select and the gallery.
void define_select(eng::World& world);

}  // namespace game
