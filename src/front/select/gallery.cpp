// The large-portrait gallery PORTRAITSELECT: a grid of twenty cells, a
// cursor for each player that steps from cell to cell, a caption drawer for
// each that names the fighter under its cursor, and a pick handler for each
// that shows the fighter's large portrait, base or alternate costume. Nothing
// here writes the game's state; Escape or face button 4 goes back to the
// about page.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "front/select/select.h"

namespace game {

using eng::Self;

namespace {

inline const eng::ValueKey held{"held"};

constexpr eng::TypeId kNone = eng::kNoType;

// Row by row from the top, left to right: the cell's point, its caption, and
// its two portraits. The captions are drawn exactly as written, the blank at
// the end of the sixth epithet included.
constexpr std::array<GalleryCell, 20> kCells{{
    {300, 50, "MERCILESS", "King of Oskara", T::XLPORTRAIT01, T::XLPORTRAIT01ALT},
    {360, 50, "CRIMSON RED", "Cybernetic War Machine", T::XLPORTRAIT02, T::XLPORTRAIT02ALT},
    {420, 50, "BLOODGORE", "Mutant Vampire", T::XLPORTRAIT03, T::XLPORTRAIT03ALT},
    {480, 50, "DRAGONSLAYER", "Destroyer of Dragon", T::XLPORTRAIT04, T::XLPORTRAIT04ALT},
    {540, 50, "KARTHUNE", "Vampire Hunter", T::XLPORTRAIT05, T::XLPORTRAIT05ALT},
    {300, 130, "BONE COLLECTOR", "Zombie ", T::XLPORTRAIT06, T::XLPORTRAIT06ALT},
    {360, 130, "SHADOWLIGHT", "Leader of the Legion of Light", T::XLPORTRAIT07, T::XLPORTRAIT07ALT},
    {420, 130, "SENTRY", "Cybernetic Assasin", T::XLPORTRAIT08, T::XLPORTRAIT08ALT},
    {480, 130, "BLACKSTAR", "Cosmic Being", T::XLPORTRAIT09, T::XLPORTRAIT09ALT},
    {540, 130, "SPEEDFIRE", "Ninja of Speed", T::XLPORTRAIT10, T::XLPORTRAIT10ALT},
    {300, 210, "HEAD HUNTER", "Genetic Mutant", T::XLPORTRAIT11, T::XLPORTRAIT11ALT},
    {360, 210, "LADY AQUA", "Elite Mermaid Warrior", T::XLPORTRAIT12, T::XLPORTRAIT12ALT},
    {420, 210, "MECHAN", "Beholder of the Great Hammer", T::XLPORTRAIT13, T::XLPORTRAIT13ALT},
    {480, 210, "MARDUX", "Keeper of the Gates of the Underworld", T::XLPORTRAIT14,
     T::XLPORTRAIT14ALT},
    {540, 210, "DR.GRIM", "Brain Surgeon Turned Zombie", T::XLPORTRAIT15, T::XLPORTRAIT15ALT},
    {300, 290, "XYNA", "Queen of Oskara", T::XLPORTRAIT16, T::XLPORTRAIT16ALT},
    {360, 290, "DIADEM", "Elite Soldier of Oskara", T::XLPORTRAIT17, T::XLPORTRAIT17ALT},
    {420, 290, "RAMPAGE", "Cybernetic Chimpanzee", T::XLPORTRAIT18, T::XLPORTRAIT18ALT},
    {480, 290, "JOSHUA BOMBER", "Explosive Specialist", T::XLPORTRAIT19, T::XLPORTRAIT19ALT},
    {540, 290, "CREATED WARRIOR", "", T::XLPORTRAIT20, kNone},
}};
constexpr size_t kLast = kCells.size() - 1;  // cell 20, which has a name only

constexpr double kLeftCell = 300, kRightCell = 540, kTopCell = 50, kBottomCell = 290;
constexpr double kCaptionX = 410, kNameY = 420, kEpithetY = 446;
constexpr int kAlternateTint = kPaleSkyBlue;
constexpr int kSecondCursorTint = kLightGreen;

bool on_cell(const Self& self, const GalleryCell& c, eng::TypeId cursor) {
    return self.instance_position(c.x, c.y, cursor).has_value();
}

// The drawer names the fighter of the first cell its cursor is on, cell 20
// tested first. The mode value that would switch to a second caption set is
// never written, so the one set is always in force.
void draw_caption(Self& self, eng::TypeId cursor) {
    if (self.game().buttononetwo != 0) return;
    const GalleryCell* found = on_cell(self, kCells[kLast], cursor) ? &kCells[kLast] : nullptr;
    for (size_t i = 0; i < kLast && !found; ++i)
        if (on_cell(self, kCells[i], cursor)) found = &kCells[i];
    if (!found) return;
    self.set_colour(kWhite);
    self.set_font(3);
    self.set_halign(eng::HAlign::Center);
    self.draw_text(kCaptionX, kNameY, std::string(found->name));
    if (found != &kCells[kLast]) self.draw_text(kCaptionX, kEpithetY, std::string(found->epithet));
}

// Hides whatever covers the portrait square, then shows the portrait.
void show(Self& self, eng::TypeId portrait, double x) {
    self.deactivate_region(kPortraitSquareX, kPortraitSquareY, kPortraitSquareSize,
                           kPortraitSquareSize);
    self.create_at(portrait, x, kPortraitY);
}

// The base pick takes the first of cells 1 to 18 under the cursor, then
// cell 19 and cell 20 each on its own, so the later one is left shown.
void pick_base(Self& self, eng::TypeId cursor) {
    for (size_t i = 0; i < kLast - 1; ++i)
        if (on_cell(self, kCells[i], cursor)) {
            show(self, kCells[i].base, kPortraitX);
            break;
        }
    for (size_t i = kLast - 1; i <= kLast; ++i)
        if (on_cell(self, kCells[i], cursor)) show(self, kCells[i].base, kPortraitX);
}

// The alternate pick takes the first of cells 1 to 19; cell 20 has none.
void pick_alternate(Self& self, eng::TypeId cursor) {
    for (size_t i = 0; i < kLast; ++i)
        if (on_cell(self, kCells[i], cursor)) {
            show(self, kCells[i].alternate, i == 0 ? kFirstAlternateX : kPortraitX);
            return;
        }
}

// A cursor steps one cell in the held direction of its joystick, at once
// and every tenth frame while held, and never leaves the grid.
void move_cursor(Self& self, int joystick) {
    const int code = self.stick_code(joystick);
    const int dx = eng::stick::side(code);
    int dy = 0;
    if (code == eng::stick::DownLeft || code == eng::stick::Down || code == eng::stick::DownRight)
        dy = 1;
    if (code == eng::stick::UpLeft || code == eng::stick::Up || code == eng::stick::UpRight)
        dy = -1;
    if (dx == 0 && dy == 0) {
        self[held] = 0;
        return;
    }
    if (self[held] == 0) {
        const double x = self.x + dx * kGalleryStepX, y = self.y + dy * kGalleryStepY;
        if (x >= kLeftCell && x <= kRightCell) self.x = x;
        if (y >= kTopCell && y <= kBottomCell) self.y = y;
    }
    self[held] = (static_cast<int>(self[held]) + 1) % kGalleryRepeat;
}

struct Player {
    eng::TypeId cursor, drawer, picker;
    int joystick;
};
constexpr std::array<Player, 2> kPlayers{{
    {T::PLAYERBOX, T::XLPLAYERLOGOSONE, T::XLPLAYERSPRITEONE, 1},
    {T::PLAYERBOXTWO, T::XLPLAYERLOGOSTWO, T::XLPLAYERSPRITETWO, 2},
}};

}  // namespace

std::span<const GalleryCell> gallery_cells() {
    return kCells;
}

void define_gallery(eng::World& world) {
    eng::Types& types = world.types();
    for (const Player& p : kPlayers) {
        const eng::TypeId cursor = p.cursor;
        const int j = p.joystick;
        types.define(p.drawer).on_draw([cursor](Self& self) { draw_caption(self, cursor); });
        types.define(p.picker)
            .on_key_pressed(eng::key::Enter, [cursor](Self& self) { pick_base(self, cursor); })
            .on_key_pressed(eng::key::Shift, [cursor](Self& self) { pick_alternate(self, cursor); })
            .on_joy_button(j, 1, [cursor](Self& self) { pick_base(self, cursor); })
            .on_joy_button(j, 2, [cursor](Self& self) { pick_alternate(self, cursor); });
        types.define(cursor)
            .sprite(Spr::galleryframe)
            .depth(10)
            .on_create([j](Self& self) {
                self[held] = 0;
                if (j == 2) self.image_blend = kSecondCursorTint;
            })
            .on_main([j](Self& self) {
                // Player one's cursor also leads back to the about page.
                if (j == 1 && (self.key_down(eng::key::Escape) || self.input().pad_face_down(4))) {
                    self.room_goto("ABOUTOSKARA");
                    return;
                }
                move_cursor(self, j);
            });
    }
    for (size_t i = 0; i < kCells.size(); ++i) {
        const int sprite = Spr::xlportrait01 + static_cast<int>(i);
        types.define(kCells[i].base).sprite(sprite);
        if (kCells[i].alternate != kNone)
            types.define(kCells[i].alternate).sprite(sprite).on_create([](Self& self) {
                self.image_blend = kAlternateTint;
            });
    }
}

}  // namespace game
