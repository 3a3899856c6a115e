// Player two's fighter select WARRIORSELECTTWO. Merciless is picked with
// joystick 2: its tile makes a cursor that only the Merciless tile answers.
// Every other fighter is picked with the mouse on its tile: the left button
// the base costume, the right one the alternate. Each pick writes `ptwo` and
// brings up the button JOYPTWO, which switches player two's controls on and
// goes to the world map.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/body_rules.h"
#include "core/game_state.h"
#include "front/select/select.h"

namespace game {

using eng::Self;

namespace {

inline const eng::ValueKey pressedtwo{"pressedtwo"};
inline const eng::ValueKey pressbuttontwo{"pressbuttontwo"};

constexpr const char* kWorldMap = "LANDSOFOSKARA";

// The sixteen mouse tiles in roster order. Urek's tile takes no pick and
// Merciless is the joystick's, so no tile writes 0, 1, 16 or 17.
constexpr std::array<MouseTile, 16> kMouseTiles{{
    {T::TWOCHARLIESEL, Spr::portraitCharlie, T::NAMECHARLIE, 2, 18},
    {T::TWOJOSHUASEL, Spr::portraitJoshua, T::NAMEJOSHUA, 3, 19},
    {T::TWODYNAMOSEL, Spr::portraitDynamo, T::NAMEDYNAMO, 4, 20, MouseTile::kFirstLeftUp},
    {T::TWOMEGALUSSEL, Spr::portraitMegalus, T::NAMEMEGALUS, 5, 21},
    {T::TWOTESHINSEL, Spr::portraitTeshin, T::NAMETESHIN, 6, 22},
    {T::TWOSFIRESEL, Spr::portraitSpeedfire, T::NAMESFIRE, 7, 23},
    {T::TWOKEEPERSEL, Spr::portraitKeeper, T::NAMEKEEPER, 8, 24},
    {T::TWODSLAYERSEL, Spr::portraitDragonslayer, T::NAMEDSLAYER, 9, 25},
    {T::TWODIADEMSEL, Spr::portraitDiadem, T::NAMEDIADEM, 10, 26},
    {T::TWOKARTHUNSEL, Spr::portraitKarthune, T::NAMEKARTH, 11, 27},
    {T::TWOHHUNTERSEL, Spr::portraitHeadHunter, T::NAMEHHUNTER, 12, 28},
    {T::TWOWANGELSEL, Spr::portraitWaterAngel, T::NAMEANGEL, 13, 29,
     MouseTile::kFirstLeftDropsChooser},
    {T::TWOSENTRYSEL, Spr::portraitSentry, T::NAMESENTRY, 14, 30},
    {T::TWOEMERALDSEL, Spr::portraitEmerald, T::NAMEEMERALD, 31, 32},
    {T::TWOELOTESEL, Spr::portraitElote, T::NAMEELOTE, 33, 34, 0, Snd::YEEHAW},
    {T::TWODONVINCHISEL, Spr::portraitVinchi, T::NAMEVINCHI, 35, 36, MouseTile::kLeftRepickRed,
     Snd::NEVERFEAR},
}};

constexpr std::array<eng::TypeId, 4> kPlaceholdersTwo{
    T::TWOSECRETUREKSEL,
    T::TWOSECRETEMERALDSEL,
    T::TWOSECRETELOTESEL,
    T::TWOSECRETDONVINCHISEL,
};

// The plates of player two's roster, which a re-pick clears.
constexpr std::array<eng::TypeId, 18> kRosterPlates{
    T::NAMEMERCILESS, T::NAMEUREK,  T::NAMECHARLIE, T::NAMEJOSHUA,  T::NAMEDYNAMO, T::NAMEMEGALUS,
    T::NAMETESHIN,    T::NAMESFIRE, T::NAMEKEEPER,  T::NAMEDSLAYER, T::NAMEDIADEM, T::NAMEKARTH,
    T::NAMEHHUNTER,   T::NAMEANGEL, T::NAMESENTRY,  T::NAMEEMERALD, T::NAMEELOTE,  T::NAMEVINCHI,
};

constexpr int kFlashFirst = kDarkRed, kFlashSecond = kViolet;
constexpr int kVinchiRed = kRed;
constexpr double kVinchiAlpha = 0.8;

void hide_portrait_square(const Self& self) {
    self.deactivate_region(kPortraitSquareX, kPortraitSquareY, kPortraitSquareSize,
                           kPortraitSquareSize);
}

bool picked_before(const Self& self) {
    return is(self.game().chosetwo, 1);
}

// --- the joystick-2 cursor on the Merciless tile ----------------------------

void step_two(Self& self, double dx, double dy) {
    if (self.place_meeting(self.x + dx, self.y + dy, T::SOLIDPLYBLK)) return;
    self.x += dx;
    self.y += dy;
}

void on_merciless(Self& cursor) {
    for (const NamePlate& p : name_plates())
        if (p.type != T::NAMEARGUS) cursor.with_all(p.type, [](Self& plate) { plate.destroy(); });
    cursor.create_at(T::NAMEMERCILESS, 0, 0);
    int code = kNoPick;
    if (cursor.joy_button_down(2, 1))
        code = 0;
    else if (cursor.joy_button_down(2, 2))
        code = kAlternateTwo;
    if (code == kNoPick) return;
    cursor.game().ptwo = code;
    cursor.create_at(T::JOYPTWO, kJoyPTwoCursorX, kJoyPTwoCursorY);
    cursor.with_all(T::TWOSELECTOR, [](Self& c) { c.destroy(); });
}

// The Merciless tile draws the screen's words: the heading and how each
// player leaves it.
constexpr int kHeadingColour = kGold;
constexpr int kHintColour = kSilver;
void draw_screen(Self& self) {
    self.draw_self();
    self.set_halign(eng::HAlign::Center);
    self.set_colour(kHeadingColour);
    self.set_font(6);
    self.draw_text(320, 8, "PLAYER TWO: CHOOSE YOUR WARRIOR");
    self.set_colour(kHintColour);
    self.set_font(2);
    self.draw_text(320, 354,
                   "Mouse on a fighter: left button picks it, right button its other costume");
    self.draw_text(320, 372,
                   "Merciless: the second pad's stick down onto him (arrows without one),");
    self.draw_text(320, 390, "button 1 (Z) picks him, button 2 (X) his other costume");
    self.draw_text(320, 408, "then button 1 of the second pad (Z) on PLAYER TWO: to the map");
    self.draw_text(400, 426, "TO THE MAP or ESCAPE: on without player two's controls");
    self.set_colour(kWhite);
    self.set_font(3);
}

void define_joystick_select(eng::Types& types) {
    types.define(T::TWOMERCILESSEL)
        .sprite(Spr::portraitMerciless)
        .on_create([](Self& self) { self.set_timer(0, kCursorDelay); })
        .on_timer(0,
                  [](Self& self) { self.create_at(T::TWOSELECTOR, kCursorStartX, kCursorStartY); })
        .on_draw(draw_screen);
    constexpr double kStep = 8;
    types.define(T::TWOSELECTOR)
        .sprite(Spr::selectorgemtwo)
        .depth(-10)
        .on_joy_direction(2, eng::stick::Left, [](Self& s) { step_two(s, -kStep, 0); })
        .on_joy_direction(2, eng::stick::Right, [](Self& s) { step_two(s, kStep, 0); })
        .on_joy_direction(2, eng::stick::Up, [](Self& s) { step_two(s, 0, -kStep); })
        .on_joy_direction(2, eng::stick::Down, [](Self& s) { step_two(s, 0, kStep); })
        .on_collision(T::TWOMERCILESSEL, [](Self& self, Self&) { on_merciless(self); });
}

// --- the mouse tiles --------------------------------------------------------

void pointer_enters(Self& self, const MouseTile& t) {
    const bool before = !picked_before(self);
    if (before) hide_portrait_square(self);
    self.sound_play(Snd::CPUSELECTUP);
    self.set_timeline(Tl::FLASHREDBLUE, 0, true, true);
    if (before) self.create_at(t.plate, 0, 0);
}

void pointer_leaves(Self& self, const MouseTile& t) {
    self.set_timeline_running(false);
    if (!picked_before(self)) self.with_all(t.plate, [](Self& plate) { plate.destroy(); });
    self.with_all(t.type, [](Self& tile) {
        tile.image_blend = kWhite;
        tile.image_alpha = 1;
    });
}

// A pick by either button; a held button picks again each time the tile's
// timer re-arms it.
void pick(Self& self, const MouseTile& t, bool alternate) {
    if (self[pressedtwo] != 0) return;
    GameState& g = self.game();
    const bool repick = picked_before(self);
    const bool first_left = !repick && !alternate;
    if (repick) {
        hide_portrait_square(self);
        for (const eng::TypeId p : kRosterPlates)
            self.with_all(p, [](Self& plate) { plate.destroy(); });
    }
    if (first_left && (t.extra & MouseTile::kFirstLeftDropsChooser))
        self.with_all(T::KEYORJOY, [](Self& chooser) { chooser.destroy(); });
    if (repick && !alternate && (t.extra & MouseTile::kLeftRepickRed)) {
        self.image_blend = kVinchiRed;
        self.image_alpha = kVinchiAlpha;
    }
    const bool up = first_left && (t.extra & MouseTile::kFirstLeftUp);
    self.create_at(T::JOYPTWO, kJoyPTwoTileX, up ? kJoyPTwoTileUpY : kJoyPTwoTileY);
    if (repick) self.create_at(t.plate, 0, 0);
    g.ptwo = alternate ? t.right : t.left;
    g.chosetwo = 1;
    if (t.sound != kNoSound)
        self.sound_play(t.sound);
    else if (alternate)
        self.sound_play(Snd::DISAPPEARSOUND);
    self[pressedtwo] = 1;
    self.set_timer(0, kMouseTileCooling);
}

void define_mouse_tiles(eng::World& world) {
    eng::Types& types = world.types();
    for (const MouseTile& t : kMouseTiles)
        types.define(t.type)
            .sprite(t.sprite)
            .on_create([](Self& self) { self[pressedtwo] = 0; })
            .on_timer(0, [](Self& self) { self[pressedtwo] = 0; })
            .on({eng::Ev::MouseEnter}, [t](Self& self) { pointer_enters(self, t); })
            .on({eng::Ev::MouseLeave}, [t](Self& self) { pointer_leaves(self, t); })
            .on({eng::Ev::MouseLeftHeld}, [t](Self& self) { pick(self, t, false); })
            .on({eng::Ev::MouseRightHeld}, [t](Self& self) { pick(self, t, true); });
    // Urek's tile stands once unlocked but takes no pick.
    types.define(T::TWOUREKSEL).sprite(Spr::portraitUrek);
    for (const eng::TypeId p : kPlaceholdersTwo) types.define(p).sprite(Spr::portraitHidden);

    // The blink: a long dark red and a short violet, over and over.
    eng::TimelineInfo& flash = *world.catalog().timelines.get(Tl::FLASHREDBLUE);
    flash.at(0, [](Self& self) {
        self.image_blend = kFlashFirst;
        self.image_alpha = 1;
    });
    flash.at(kFlashSecondAt, [](Self& self) {
        self.image_blend = kFlashSecond;
        self.image_alpha = 1;
    });
}

// Player two's chooser button: armed 40 frames after its creation, then
// joystick 2's button 1 switches player two's controls on and goes to the
// world map, however many players `twoplayer` says.
void define_joyptwo(eng::Types& types) {
    types.define(T::JOYPTWO)
        .sprite(Spr::btnPLAYER_TWO_BUTTON_1)
        .on_create([](Self& self) {
            self[pressbuttontwo] = 0;
            self.set_timer(0, kChooserArming);
        })
        .on_timer(0, [](Self& self) { self[pressbuttontwo] = 1; })
        .on_joy_button(2, 1, [](Self& self) {
            if (self[pressbuttontwo] != 1) return;
            self.game().keyjoytwo = 1;
            self.room_goto(kWorldMap);
        });
}

}  // namespace

std::span<const MouseTile> mouse_tiles() {
    return kMouseTiles;
}

std::span<const eng::TypeId> placeholder_tiles_two() {
    return kPlaceholdersTwo;
}

void define_select_two(eng::World& world) {
    define_joystick_select(world.types());
    define_mouse_tiles(world);
    define_joyptwo(world.types());
}

}  // namespace game
