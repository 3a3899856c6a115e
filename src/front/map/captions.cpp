// The stage captions: one fixed text per type, drawn every frame for as long
// as the caption exists. Most are centred at the bottom of view 0; three
// stand left-aligned at a fixed place in the room.
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "front/map/map.h"

namespace game {

using eng::Self;

namespace {

using L = CaptionLayout;

// A row is all a caption needs: define_captions gives its type a draw handler, and the map's
// DESCRIPTIONSDELETE walks the same rows to destroy whatever caption is up. A line break in the
// text is split into lines by the left-aligned layouts alone; a Standard text goes to draw_text in
// one piece.
constexpr Caption kCaptions[] = {
    {T::HAMMERONEDESCRIBE, "WARHAMMER - STAGE 1", L::Standard},
    {T::HAMMERTWODESCRIBE, "WARHAMMER - STAGE 2", L::Standard},
    {T::HAMMERTHREEDESCRIBE, "WARHAMMER - STAGE 3", L::Standard},
    {T::WARHAMMERBOSSDESCRIBE, "WARHAMMER - THE DARK OGRE", L::Standard},
    {T::FORESTONEDESCRIBE, "FOREST OF DARK SOULS - STAGE 1", L::Standard},
    {T::FORESTTWODESCRIBE, "FOREST OF DARK SOULS - STAGE 2", L::Standard},
    {T::FORESTTHREEDESCRIBE, "FOREST OF DARK SOULS - STAGE 3", L::Standard},
    {T::FORESTBOSSDESCRIBE, "FOREST OF DARK SOULS - THE RIDER", L::Standard},
    {T::GODSONEDESCRIBE, "THE SACRED GODS - STAGE 1", L::Standard},
    {T::GODSTWODESCRIBE, "THE SACRED GODS - STAGE 2", L::Standard},
    {T::GODSTHREEDESCRIBE, "THE SACRED GODS - STAGE 3", L::Standard},
    {T::INDUSTRIALONEDESCRIBE, "INDUSTRIAL LIGHT - STAGE 1", L::Standard},
    {T::INDUSTRIALTWODESCRIBE, "INDUSTRIAL LIGHT - STAGE 2", L::Standard},
    {T::INDUSTRIALTHREEDESCRIBE, "INDUSTRIAL LIGHT - STAGE 3", L::Standard},
    {T::INDUSTRIALBOSSDESCRIBE, "INDUSTRIAL LIGHT - MAN OF BLUE FIRE", L::Standard},
    {T::SANDSONEDESCRIBE, "SANDS OF DOOM - STAGE 1", L::Standard},
    {T::SANDSTWODESCRIBE, "SANDS OF DOOM - STAGE 2", L::Standard},
    {T::SANDSTHREEDESCRIBE, "SANDS OF DOOM - STAGE 3", L::Standard},
    {T::SANDSBOSSDESCRIBE, "SANDS OF DOOM - WIND GOD", L::Standard},
    {T::DARKWATERSONEDESCRIBE, "DARKWATERS - STAGE ONE", L::Standard},
    {T::DARKWATERSTWOSESCRIBE, "DARKWATERS - STAGE 3", L::Standard},
    {T::DARKWATERSTHREEDESCRIBE, "DARKWATERS - STAGE 2", L::Standard},
    {T::DARKWATERSBOSSDESCRIBE, "DARKWATERS - ICE SERPENT", L::Standard},
    {T::ISLANDONEDESCRIBE, "ISLAND OF THE KING - STAGE 1", L::Standard},
    {T::ISLANDWODESCRIBE, "ISLAND OF THE KING - STAGE 2", L::Standard},
    {T::ISLANDTHREEDESCRIBE, "ISLAND OF THE KING - STAGE 3", L::Standard},
    {T::ISLANDBOSSDESCRIBE, "ISLAND OF THE KING - SEA KING", L::Standard},
    {T::RIVERONEDESCRIBE, "RIVER OF BLOOD - STAGE 1", L::Standard},
    {T::RIVERTWODESCRIBE, "RIVER OF BLOOD - STAGE 2", L::Standard},
    {T::RIVERTHREEDESCRIBE, "RIVER OF BLOOD - STAGE 3", L::Standard},
    {T::RIVERBOSSDESCRIBE, "RIVER OF BLOOD - WINGED DEMON AND THE TWO HEADED SKELETON",
     L::Standard},
    {T::UNDERGROUNDONEDESCRIBE, "THE UNDERGROUND LABYRINTH - STAGE 1", L::Standard},
    {T::UNDERGROUNDTWODESCRIBE, "THE UNDERGROUND LABYRINTH - STAGE 2", L::Standard},
    {T::UNDERGROUNDTHREEDESCRIBE, "THE UNDERGROUND LABYRINTH - STAGE 3", L::Standard},
    {T::UNDERGROUNDBOSSDESCRIBE, "THE UNDERGROUND LABYRINTH - FREAKS OF THE UNDEAD", L::Standard},
    {T::DUNGEONONEDESCRIBE, "BRIMSTONE - STAGE 1", L::Standard},
    {T::DUNGEONTWODESCRIBE, "BRIMSTONE - STAGE 2", L::Standard},
    {T::DUNGEONTHREEDESCRIBE, "BRIMSTONE - STAGE 3", L::Standard},
    {T::DUNGEONBOSSDESCRIBE, "BRIMSTONE - DUNGEON BEAST", L::Standard},
    {T::HEIGHTSONEDESCRIBE, "STONE HEIGHTS - STAGE 1", L::Standard},
    {T::HEIGHTSTWODESCRIBE, "STONE HEIGHTS - STAGE 2", L::Standard},
    {T::HEIGHTSTHREEDESCRIBE, "STONE HEIGHTS - STAGE 3", L::Standard},
    {T::HEIGHTSBOSSDESCRIBE, "STONE HEIGHTS - THE BLIND ICE MAN", L::Standard},
    {T::EMERALDONEDESCRIBE, "EMERALD NIGHTS - STAGE 1", L::Standard},
    {T::EMERLDTWODESCRIBE, "EMERALD NIGHTS - STAGE 2", L::Standard},
    {T::EMERALDTHREEDESCRIBE, "EMERALD NIGHTS - STAGE 3", L::Standard},
    {T::EMERALDBOSSDESCRIBE, "EMERALD NIGHTS - ANCIENT TRIBESMAN", L::Standard},
    {T::COLDONEDESCRIBE, "LAND OF COLD WATER - STAGE 1", L::Standard},
    {T::COLDTWODESCRIBE, "LAND OF COLD WATER - STAGE 2", L::Standard},
    {T::COLDTHREEDESCRIBE, "LAND OF COLD WATER - STAGE 3", L::Standard},
    {T::COLDBOSSDESCRIBE, "LAND OF COLD WATER - FROST DEMON", L::Standard},
    {T::BATTLEDESCRIBE, "ENTER THE DARKTHRONE", L::Standard},
    {T::RUVIDOZAONEDESCRIBE, "KINGDOM OF RUVIDOZA - STAGE1", L::Standard},
    {T::RUVIDOZATWODESCRIBE, "KINGDOM OF RUVIDOZA - STAGE 2", L::Standard},
    {T::RUVIDOZAFINALDESCRIBE, "KINGDOM OF RUVIDOZA -  STAGE 3", L::Standard},
    {T::RUVIDOZABOSSDESCRIBE, "LORD RUVIDOZA - FINAL STAGE", L::Standard},
    {T::LOSTWORLDONEDESCRIBE, "THE LOST WORLD - STAGE 1", L::LeftWhite},
    {T::LOSTWORLDTWODESCRIBE, "THE LOST WORLD - STAGE 2", L::LeftAsSet},
    {T::PHOENIXONEDESCRIBE, "LAND OF THE SACRED PHOENIX\nLEVEL *-1\nDIFFICULTY - 4/5",
     L::LeftAsSet},
};

constexpr int kCaptionFont = 2;
// The standard captions: centred on view 0, on room row 460.
constexpr double kCentreFromView = 320, kStandardY = 460;
// The left-aligned ones: their first line's place in the room and the
// distance between lines.
constexpr double kLeftX = 220, kLeftY = 395, kLineStep = 15;

// Draws one caption from its table row, with no state kept on the instance. Colour, font and
// alignment outlast a draw, so what is set here stays set for whatever draws next, and what is not
// set, such as alpha, comes from what drew before.
void draw_caption(const Self& self, const Caption& c) {
    // LeftAsSet takes the colour the previous drawing left behind, so its look depends on draw
    // order; the other two layouts force white.
    if (c.layout != L::LeftAsSet) self.set_colour(kWhite);
    self.set_font(kCaptionFont);
    if (c.layout == L::Standard) {
        self.set_halign(eng::HAlign::Center);
        // Only x follows the view: with view 0 at x = 100 the text is centred on 420, while y
        // stays at 460 even if the view moves vertically.
        self.draw_text(self.view(0).x + kCentreFromView, kStandardY, std::string(c.text));
        return;
    }
    self.set_halign(eng::HAlign::Left);
    // A view that shrinks from the front as lines are drawn; the table's text itself is never
    // changed.
    std::string_view rest = c.text;
    // No end condition here, because the last line is known only once the search for a break
    // fails. The phoenix caption's three lines land on y = 395, 410 and 425.
    for (double y = kLeftY;; y += kLineStep) {
        const size_t end = rest.find('\n');
        // Without a further break, end is npos and substr takes all that remains, so the last line
        // needs no case of its own. An empty text still draws one empty line.
        self.draw_text(kLeftX, y, std::string(rest.substr(0, end)));
        // Must come before the prefix is removed: npos + 1 wraps to 0, which would remove nothing
        // and repeat the last line forever.
        if (end == std::string_view::npos) break;
        // The extra 1 skips the break itself. In the phoenix caption the first break is at index
        // 26, so 27 characters go and the rest begins with "LEVEL".
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

// A view of the table in row order, not a copy; it stays valid for the whole run because the array
// has static storage.
std::span<const Caption> captions() {
    return kCaptions;
}

void define_captions(eng::Types& types) {
    // The loop must go by reference: each handler keeps a reference to its row and uses it on
    // every later draw, long after this function has returned. A by-value loop variable would
    // leave it dangling.
    for (const Caption& c : kCaptions)
        types.define(c.type).on_draw([&c](Self& self) { draw_caption(self, c); });
}

}  // namespace game
