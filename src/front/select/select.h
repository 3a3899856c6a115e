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

// Where both player-one roads lead when two play: player two's select, or
// the world map while the game has no such room (docs/frontend.md).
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

// The cursor ONESELECTOR, the tiles and their placeholders, the chooser
// KEYORJOY with JOYPONE and KEYPONE, the plates and the hidden tiles'
// controller.
void define_select(eng::World& world);

}  // namespace game
