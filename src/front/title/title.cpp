// The title room INTRO: on entry VICTORBACKCHANGE applies the variant that
// `altintro` names; a scroller waits for a button and brings up the logo;
// the settled logo builds a menu 100 frames later; the cursor takes its
// entries. WAITFORSCENE leads into the prologue 1300 frames after entry,
// whatever the player does.
#include "front/title/title.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/self.h"
#include "front/versus/screens.h"

namespace game {

using eng::Self;

namespace {

// Counted from the creation of the settled logo, in frames.
constexpr int kMenuDelay = 100;
constexpr int kAttractFrames = 1300;
// The cursor ignores the pad for its first 20 frames. After that a held direction repeats, at most
// one step in 14 frames.
constexpr int kCursorFirstWait = 20;
constexpr int kCursorStepWait = 14;
// Equal to the spacing of the menu entries, so from its start at y 284 the cursor comes to rest on
// 314 and then 344. Change the two together, since an entry is chosen by what lies at the cursor's
// exact position.
constexpr double kCursorStep = 30;
constexpr double kCursorLook = 40;  // how far ahead the cursor looks for a bound
constexpr int kControlAllWait = 500;

// --- the variants -----------------------------------------------------------

constexpr std::array<int, 4> kVariantLayers = {0, 1, 2, 7};
// One look of the title, found by using `altintro` as the index into kVariants. Scrollers of type
// `scroller_from` become `scroller_to`, which also settles which logo and which menu follow.
struct Variant {
    std::array<bool, 4> shown;  // each of kVariantLayers shown or hidden
    bool waterfall;             // one waterfall instead of the bats
    eng::TypeId scroller_from, scroller_to;
};
constexpr Variant kVariants[] = {
    {{true, false, false, true}, false, T::MAINSCROLLALT, T::MAINSCROLL},
    {{false, true, false, false}, true, T::MAINSCROLLALT, T::MAINSCROLL},
    {{false, false, true, true}, false, T::MAINSCROLL, T::MAINSCROLLALT},
};
constexpr double kWaterfallX = 84, kWaterfallY = 660;

// Reshapes the room's existing instances instead of building a new room. With `altintro` 1, layer
// 1 is shown and layers 0, 2 and 7 are hidden, the bats are destroyed, a waterfall is created at
// (84, 660), and each MAINSCROLLALT becomes a MAINSCROLL. The cast drops any fraction, and a value
// outside 0 to 2 leaves the room as it was placed.
void apply_variant(Self& self) {
    const int n = static_cast<int>(self.game().altintro);
    if (n < 0 || n > 2) return;
    const Variant& v = kVariants[n];
    for (size_t i = 0; i < kVariantLayers.size(); ++i)
        self.layer_show(kVariantLayers[i], v.shown[i]);
    if (v.waterfall) {
        self.with_all(T::INTROPROPBAT, [](Self& b) { b.destroy(); });
        self.create_at(T::ATLANWATERFALL, kWaterfallX, kWaterfallY);
    } else {
        self.with_all(T::ATLANWATERFALL, [](Self& w) { w.destroy(); });
    }
    const eng::TypeId to = v.scroller_to;
    self.with_all(v.scroller_from, [to](Self& s) { s.change(to, true); });
}

// --- scrollers, title lines, logos ------------------------------------------

void title_lines(Self& self) {
    self.set_colour(kViolet);
    self.set_alpha(1);
    self.set_font(3);
    self.set_halign(eng::HAlign::Center);
    self.draw_text(320, 14, "OSKARA  (c) Karthune Games, all rights reserved");
    self.draw_text(320, 30, "www.oskara.example");
}

// A scroller's button: every scroller of its own type goes, and its logo
// comes up.
void bring_up_logo(Self& self, eng::TypeId own, eng::TypeId logo, double y) {
    // The calling scroller is itself among those destroyed, so the logo takes a fixed x of 320 and
    // the given y and nothing from the scroller's own position.
    self.with_all(own, [](Self& s) { s.destroy(); });
    self.create_at(logo, 320, y);
}

// Both scrollers share their start and wrap code and differ in the input they accept and the logo
// they raise. Each creates a BYMAKER at its start, and that instance draws the title lines. It is
// not destroyed with the scroller, so the lines stay up under the logo and menu.
void define_scrollers(eng::Types& types) {
    const auto start = [](Self& self) {
        self.hspeed = 1;
        self.create_at(T::BYMAKER, 0, 0);
    };
    const auto wrap = [](Self& self) { self.wrap(true, false); };
    const auto standard = [](Self& self) {
        bring_up_logo(self, T::MAINSCROLL, T::MAINLOGOAPPEAR, 176);
    };
    const auto alternate = [](Self& self) {
        bring_up_logo(self, T::MAINSCROLLALT, T::MAINLOGOALTAPPEAR, 164);
    };
    types.define(T::MAINSCROLL)
        .sprite(Spr::txtPRESS_START)
        .on_create(start)
        .on_leave_room(wrap)
        .on_main([standard](Self& self) {
            // The pad is polled here each frame, besides the joystick event below; both run the
            // same handler.
            if (self.input().pad_face_down(1)) standard(self);
        })
        .on_joy_button(1, 1, standard);
    types.define(T::MAINSCROLLALT)
        .sprite(Spr::txtPRESS_ANY_KEY)
        .on_create(start)
        .on_leave_room(wrap)
        .on_any_key(alternate)
        .on_joy_button(1, 1, alternate);
    types.define(T::BYMAKER).on_draw(title_lines);

    // The appearing logo plays its animation once and then turns into the settled one. The menu
    // timer is set in the creation code of MAINSTART and MAINSTARTALT, so the menu depends on this
    // change running that code.
    types.define(T::MAINLOGOAPPEAR).sprite(Spr::sprOSKARA).on_animation_end([](Self& self) {
        self.change(T::MAINSTART, true);
    });
    types.define(T::MAINLOGOALTAPPEAR)
        .sprite(Spr::sprOSKARA_REBORN)
        .on_animation_end([](Self& self) { self.change(T::MAINSTARTALT, true); });
}

// --- the menus --------------------------------------------------------------

struct MenuItem {
    eng::TypeId type;
    double x, y;
    bool from_builder;  // placed relative to the builder rather than absolute
};
// The cursor shares the first entry's position, so a press without any movement starts the game.
// The rows must stay one cursor step apart.
constexpr MenuItem kStandardMenu[] = {
    {T::SELECTORMAIN, 400, 284, false},
    {T::GAMESTARTNOW, 400, 284, false},
    {T::COMING, 400, 314, false},
    {T::EXITGAMEZ, 400, 344, false},
};
// The last three entries are offsets from the logo that builds the menu. For a logo still at (320,
// 164) they land at (320, 194), (320, 224) and (320, 254).
constexpr MenuItem kAlternateMenu[] = {
    {T::SELECTORMAIN, 400, 284, false},    {T::GAMESTARTNOW, 400, 284, false},
    {T::GAMESTARTNOWTWO, 400, 314, false}, {T::MERCILESSMENU, 0, 30, true},
    {T::SOUNDTESTSELECT, 0, 60, true},     {T::CHEATSSELECT, 0, 90, true},
};

// Runs as the timer code of the settled logo, so `self` is that logo and the relative entries hang
// from it. The array size is deduced, so a row can be added to either table without touching this
// code. Clearing `checkpoint` here means that a game begun from this menu does not inherit one
// from an earlier run.
template <size_t N>
void build_menu(Self& self, const MenuItem (&items)[N]) {
    for (const MenuItem& m : items) {
        if (m.from_builder)
            self.create(m.type, m.x, m.y);
        else
            self.create_at(m.type, m.x, m.y);
    }
    self.game().checkpoint = 0;
}

void define_menus(eng::Types& types) {
    // Shared by both settled logos; each supplies its own table when timer 0 runs out.
    const auto wait = [](Self& self) { self.set_timer(0, kMenuDelay); };
    types.define(T::MAINSTART).sprite(Spr::txtOSKARA).on_create(wait).on_timer(0, [](Self& self) {
        build_menu(self, kStandardMenu);
    });
    types.define(T::MAINSTARTALT)
        .sprite(Spr::txtOSKARA_REBORN)
        .on_create(wait)
        .on_timer(0, [](Self& self) { build_menu(self, kAlternateMenu); });

    types.define(T::GAMESTARTNOW).sprite(Spr::btnSTART_GAME);
    types.define(T::COMING).sprite(Spr::btnABOUT_OSKARA);
    types.define(T::EXITGAMEZ).sprite(Spr::btnEXIT);
    types.define(T::GAMESTARTNOWTWO).sprite(Spr::btnSTART_TWO);
    types.define(T::MERCILESSMENU).sprite(Spr::btnMERCILESS);
    types.define(T::SOUNDTESTSELECT).sprite(Spr::btnSOUND_TEST);
    types.define(T::CHEATSSELECT).sprite(Spr::btnCHEATS);
    types.define(T::MENUBOUND).sprite(Spr::menubound);
    types.define(T::ATLANWATERFALL).sprite(Spr::atlanwaterfall);
}

// --- the cursor -------------------------------------------------------------

inline const eng::ValueKey okpress{"okpress"};
// Both values belong to the cursor instance. `okpress` is 1 while input is accepted, and `select`
// is 1 once a choice has been made and waits for the late handler.
inline const eng::ValueKey select{"select"};

// One step up (-1) or down (+1): refused silently where a bound lies
// ahead; either way the cursor waits 14 frames for the next.
void cursor_step(Self& self, double dir) {
    // The test reaches 40 pixels although the step is 30, so a bound stops the cursor before it
    // would stand against it. Going down from 284, the test is made at 324 and the cursor moves to
    // 314.
    if (!self.place_meeting(self.x, self.y + dir * kCursorLook, T::MENUBOUND)) {
        self.sound_play(Snd::CPULOW);
        self.y += dir * kCursorStep;
    }
    self[okpress] = 0;
    self.set_timer(0, kCursorStepWait);
}

// Sets up the new game's state before leaving for the warrior select: 5 lives, or 1000 with the
// start cheat. The other entries are removed and the start entry is tinted red, so the choice
// shows for as long as the room remains.
void take_start(Self& self) {
    GameState& g = self.game();
    g.towarhammerone = 1;
    self.sound_play(Snd::MAGICDOWN);
    self.set_lives(g.livesstartcheat == 1 ? 1000 : 5);
    for (const eng::TypeId t : {T::CHEATSSELECT, T::SOUNDTESTSELECT, T::CREATEFIGHTER})
        self.with_all(t, [](Self& i) { i.destroy(); });
    self.image_blend = kRed;
    self.image_alpha = 0.5;
    self.with_all(T::GAMESTARTNOW, [](Self& e) {
        e.image_blend = kRed;
        e.image_alpha = 1;
    });
    // Cleared so that the late handler cannot take the same choice a second time if it runs again
    // before the room changes.
    self[select] = 0;
    self.room_goto("WARRIORSELECT");
}

// The main handler only records a choice or moves the cursor, and the late handler acts on what
// was recorded. The negative depth draws the cursor in front of the entries.
void define_cursor(eng::Types& types) {
    types.define(T::SELECTORMAIN)
        .sprite(Spr::menucursor)
        .depth(-10)
        .on_create([](Self& self) {
            self[okpress] = 0;
            self[select] = 0;
            self.set_timer(0, kCursorFirstWait);
        })
        .on_timer(0, [](Self& self) { self[okpress] = 1; })
        .on_main([](Self& self) {
            const eng::Input& in = self.input();
            const bool ready = self[okpress] == 1;
            // One input counts per frame: the button wins over the directions, and up wins over
            // down. While the button is held the cursor therefore stays where it is.
            if (in.pad_face_down(1)) {
                if (ready) self[select] = 1;
            } else if (in.pad_dir_down(eng::PadDir::Up)) {
                if (ready) cursor_step(self, -1);
            } else if (in.pad_dir_down(eng::PadDir::Down)) {
                if (ready) cursor_step(self, 1);
            }
        })
        .on_late([](Self& self) {
            if (self[select] != 1) return;
            if (self.at_point(self.x, self.y, T::GAMESTARTNOW))
                take_start(self);
            else if (self.at_point(self.x, self.y, T::COMING))
                self.room_goto("ABOUTOSKARA");
            if (self.at_point(self.x, self.y, T::EXITGAMEZ)) self.game_end();
        });
}

// --- the attract timer, the variant switch, the about room ------------------

void define_timers(eng::Types& types) {
    // The variant is applied once, at creation, so a later change to `altintro` shows the next
    // time the title is entered.
    types.define(T::VICTORBACKCHANGE).on_create(apply_variant);
    types.define(T::WAITFORSCENE)
        .on_create([](Self& self) { self.set_timer(0, kAttractFrames); })
        .on_timer(0, [](Self& self) { self.room_goto("PROLOGUEONE"); });

    // Its two sounds are not among the game's sounds, so it starts silent.
    static const eng::ValueKey press{"press"};
    // Setting `altintro` to 1 here makes the title come up in its waterfall variant when the timer
    // leads back to INTRO. Nothing starts that timer until the joystick button is pressed.
    types.define(T::CONTROLALL)
        .on_create([](Self& self) {
            self[press] = 0;
            self.game().altintro = 1;
            self.sound_stop_all();
        })
        .on_late([](Self& self) {
            eng::Layer& l = self.layer(1);
            // Stops the scrolling layer once it reaches the origin. The test is for a y of about
            // 0, so the layer's speed has to bring it onto 0 and not step across it.
            if (eng::approx_eq(l.y, 0)) l.vspeed = 0;
        })
        .on_joy_button(1, 1,
                       [](Self& self) {
                           // Only the first press counts. Without this, each further press would
                           // set the timer back to its full 500 frames.
                           if (self[press] != 0) return;
                           self.set_timer(0, kControlAllWait);
                           self[press] = 1;
                       })
        .on_timer(0, [](Self& self) { self.room_goto("INTRO"); });
}

struct AboutLine {
    int font;
    double y;
    const char* text;
};
// Font 2 marks body text, drawn white; lines in other fonts are drawn light yellow. The gap
// between the heading at 340 and the hint at 446 is kept for the entries, whose rows stand at 366,
// 390 and 414.
constexpr AboutLine kAboutLines[] = {
    {0, 16, "OSKARA"},
    {2, 56, "Cross the lands of Oskara, stage by stage, and face what rules them."},
    {4, 80, "Menus and the world map"},
    {2, 100, "Arrows or the pad move; Z or face button 1 chooses, on the map it names"},
    {2, 117, "a stage and X or face button 2 enters it. V or face button 4 pauses a stage."},
    {4, 138, "Fighters on the keyboard"},
    {2, 158, "W A S D move and climb, J jumps, K strikes, L unleashes a super power."},
    {4, 182, "Fighters on a pad or joystick"},
    {2, 202, "The stick or the pad moves and climbs; button 1 jumps,"},
    {2, 219, "button 2 strikes, button 3 unleashes a super power."},
    {2, 236, "Without a pad the arrows and Z, X, C stand in for it."},
    {4, 260, "Two players"},
    {2, 280, "Player two plays on the second pad; with fewer than two pads,"},
    {2, 297, "on the arrows and Z, X, C (B rejoins). On one keyboard, give"},
    {2, 314, "player one a keyboard fighter: a pad fighter moves with player two."},
    {4, 340, "Extras"},
    {5, 446, "Up and down choose; Z, face button 1 or Enter opens."},
    {5, 460, "X, face button 2 or Escape: back to the title"},
};

// The extras the about page leads to, top to bottom.
struct AboutEntry {
    const char* label;
    const char* room;
};
constexpr AboutEntry kAboutEntries[] = {
    {"CHEATS", "CHEATS"}, {"SONG SELECT", "SONGSELECT"},   {"MUSIC SETTINGS", "MUSICSETTINGS"},
    {"LEGEND", "LEGEND"}, {"PORTRAITS", "PORTRAITSELECT"}, {"VERSUS", kVersusSelectOne},
};
constexpr int kAboutEntryCount = static_cast<int>(std::size(kAboutEntries));
// The entries stand in two columns, top to bottom and then on to the right.
constexpr int kAboutEntryRows = 3;
constexpr double kAboutEntryTop = 366, kAboutEntryStep = 24;
// One x for each column, indexed by entry number divided by 3. Two columns of three hold six
// entries; a seventh would read past this array unless another x is added.
constexpr double kAboutEntryColumns[] = {200, 440};

// The state of the about page: `entry` is the highlighted index, `ready` becomes 1 once both
// choosing keys have been seen up, and `armed` is 1 during a press that will open an entry when
// released.
inline const eng::ValueKey entry{"entry"};
inline const eng::ValueKey armed{"armed"};
inline const eng::ValueKey ready{"ready"};

// Treats the two keys as one, so releasing one while the other is still held does not count as a
// release.
bool about_choose_down(const Self& self) {
    return self.input().pad_face_down(1) || self.key_down(eng::key::Enter);
}

// Up and down move the highlight (wrapping); an entry opens on the release of
// face button 1 or Enter, and only of a press made after the page has seen
// both up, so the press that chose the about entry on the title neither
// opens an entry on arrival nor is still held in the screen it would open.
void about_main(Self& self) {
    const eng::Input& in = self.input();
    // Leaving is checked first and returns, so a frame that goes back to the title neither moves
    // the highlight nor opens an entry.
    if (in.pad_face_down(2) || self.key_down(eng::key::Escape)) {
        self.room_goto("INTRO");
        return;
    }
    // Up and down pressed in the same frame cancel out to 0.
    const int step = in.pad_dir_pressed(eng::PadDir::Down) - in.pad_dir_pressed(eng::PadDir::Up);
    if (step != 0) {
        // Adding the count keeps the sum from going negative before the remainder is taken. Up
        // from entry 0 gives (0 - 1 + 6) % 6 = 5, and down from entry 5 gives 12 % 6 = 0.
        self[entry] = (static_cast<int>(self[entry]) + step + kAboutEntryCount) % kAboutEntryCount;
        self.sound_play(Snd::CPULOW);
    }
    // A press held on arrival finds `ready` at 0 and arms nothing, and its release only sets
    // `ready`. The next press arms and its release opens. The entry is read at the release, so
    // moving the highlight during the press changes what opens.
    if (!about_choose_down(self)) {
        if (self[armed] == 1) {
            self[armed] = 0;
            self.room_goto(kAboutEntries[static_cast<int>(self[entry])].room);
        }
        self[ready] = 1;
    } else if (self[ready] == 1) {
        self[armed] = 1;
    }
}

void about_draw(Self& self) {
    self.set_alpha(1);
    self.set_halign(eng::HAlign::Center);
    for (const AboutLine& l : kAboutLines) {
        self.set_colour(l.font == 2 ? kWhite : kLightYellow);
        self.set_font(l.font);
        self.draw_text(320, l.y, l.text);
    }
    self.set_font(4);
    for (int i = 0; i < kAboutEntryCount; ++i) {
        const bool lit = i == static_cast<int>(self[entry]);
        self.set_colour(lit ? kLightYellow : kWhite);
        const std::string label = kAboutEntries[i].label;
        // Entry 4, PORTRAITS, goes to column 4 / 3 = 1 and row 4 % 3 = 1, which is (440, 390).
        self.draw_text(kAboutEntryColumns[i / kAboutEntryRows],
                       kAboutEntryTop + (i % kAboutEntryRows) * kAboutEntryStep,
                       lit ? "> " + label + " <" : label);
    }
    // Drawing settings outlast the handler, so the colour is put back to white for whatever draws
    // next.
    self.set_colour(kWhite);
}

void define_about(eng::Types& types) {
    types.define(T::ABOUTPAGE)
        .on_create([](Self& self) {
            self[entry] = 0;
            self[armed] = 0;
            self[ready] = 0;
        })
        .on_main(about_main)
        .on_draw(about_draw);
}

}  // namespace

// Registers the types of the title and about rooms only; the music screens have their own define
// function.
void define_title(eng::World& world) {
    eng::Types& types = world.types();
    define_scrollers(types);
    define_menus(types);
    define_cursor(types);
    define_timers(types);
    define_about(types);
}

}  // namespace game
