// The cheat screen. Everything is read from gamepad 1 (the keyboard stands
// in for it without a controller: Z and X the face buttons, the arrows the
// stick). Buttons count as held; ready flags and timers keep a held button
// from acting every frame.
#include "front/cheats/cheats.h"

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"

namespace game {

using eng::Self;

namespace {

constexpr int kBlockWait = 20;   // frames between two steps of a held button
constexpr int kCursorWait = 10;  // frames between two cursor steps
constexpr int kEnterWait = 40;   // frames ENTER and EXIT stay deaf after ENTER
constexpr double kCursorStep = 60;
constexpr double kLineX = 320, kConfirmY = 440, kHeadingY = 60;

constexpr eng::TypeId kBlocks[kCheatBlocks] = {
    T::CHEATBLOCKONE, T::CHEATBLOCKTWO, T::CHEATBLOCKTHREE, T::CHEATBLOCKFOUR, T::CHEATBLOCKFIVE};

constexpr const char* kSymbolNames[kCheatSymbols] = {"SKULL", "SWORD", "CROWN", "MOON",
                                                     "STAR",  "FLAME", "EYE",   "HAMMER"};

// Hint lines by number: the cheat (1-based) whose code the line spells, or 0
// for the line of six symbols that opens nothing.
constexpr int kHintCheat[kCheatHints] = {10, 9, 11, 6, 1, 2, 5, 4, 8, 0, 3};
constexpr int kDecoyHint[] = {3, 0, 6, 3, 0, 6};  // MOON, SKULL, EYE, ...

inline const eng::ValueKey turnok{"turnok"};
inline const eng::ValueKey move{"move"};
inline const eng::ValueKey sel{"sel"};

// --- the code entry ---------------------------------------------------------

void show_line(Self& self, const char* text, int font) {
    self.set_font(font);
    self.set_halign(eng::HAlign::Center);
    self.draw_text(kLineX, font == 2 ? kHeadingY : kConfirmY, text);
}

// The five blocks' symbols against every stored code; the one that matches
// switches its cheat on and says so, replacing the heading and the other
// cheats' lines (its own earlier lines stay, drawn on the same spot).
void enter_code(Self& self) {
    CheatCode shown{};
    for (int b = 0; b < kCheatBlocks; ++b) {
        int frame = -1;
        self.with_first(kBlocks[b], [&](Self& i) { frame = static_cast<int>(i.image_index); });
        if (frame < 0) return;  // a block missing matches nothing
        shown[static_cast<size_t>(b)] = frame;
    }
    for (const Cheat& c : cheats()) {
        if (c.code != shown) continue;
        self.with_all(T::CHEATMENULOGO, [](Self& i) { i.destroy(); });
        for (const Cheat& other : cheats())
            if (other.confirmation != c.confirmation)
                self.with_all(other.confirmation, [](Self& i) { i.destroy(); });
        self.game().*c.flag = c.value;
        self.create_at(c.confirmation, kLineX, kConfirmY);
        self.sound_play(Snd::PHOEX);
        return;
    }
}

// --- the blocks and the cursor ---------------------------------------------

void block_step(Self& self, int by) {
    if (self[turnok] != 1 || !self.place_meeting(self.x, self.y, T::SELBLOCKER)) return;
    self.image_index = (static_cast<int>(self.image_index) + by + kCheatSymbols) % kCheatSymbols;
    self.sound_play(Snd::CPUSELECTHIGH);
    self[turnok] = 0;
    self.set_timer(0, kBlockWait);
}

void define_blocks(eng::Types& types) {
    for (const eng::TypeId t : kBlocks) {
        types.define(t)
            .sprite(Spr::ALLBLOCK)
            .on_create([](Self& self) {
                self.image_index = 0;
                self.image_speed = 0;
                self[turnok] = 1;
            })
            .on_timer(0, [](Self& self) { self[turnok] = 1; })
            .on_late([](Self& self) {
                const eng::Input& in = self.input();
                if (in.pad_face_down(1))
                    block_step(self, 1);
                else if (in.pad_face_down(2))
                    block_step(self, -1);
            });
    }
}

// A full push of the stick steps the cursor 60 pixels unless a bound marker
// lies there; either way it waits 10 frames.
void cursor_step(Self& self, double dir) {
    if (self[move] != 1) return;
    self.sound_play(Snd::CPUSELECTDOWN);
    if (!self.place_meeting(self.x + dir * kCursorStep, self.y, T::SOLIDPLYBLK))
        self.x += dir * kCursorStep;
    self[move] = 0;
    self.set_timer(0, kCursorWait);
}

void cursor_late(Self& self) {
    const eng::Input& in = self.input();
    const double stick = in.pad_stick_x();
    if (stick == 1) {
        cursor_step(self, 1);
    } else if (stick == -1) {
        cursor_step(self, -1);
    } else if (in.pad_face_down(1) && self[sel] == 1) {
        if (self.place_meeting(self.x, self.y, T::CHEATENTER)) {
            enter_code(self);
            self[sel] = 0;
            self.set_timer(1, kEnterWait);
        }
        if (self.place_meeting(self.x, self.y, T::CHEATEXIT)) self.room_goto("INTRO");
    }
}

void define_cursor(eng::Types& types) {
    types.define(T::SELBLOCKER)
        .sprite(Spr::cheatcursor)
        .depth(5)  // a lit frame behind the block it stands on
        .on_create([](Self& self) {
            self.image_speed = 0;
            self.image_index = 1;
            self[move] = 1;
            self[sel] = 1;
        })
        .on_timer(0, [](Self& self) { self[move] = 1; })
        .on_timer(1, [](Self& self) { self[sel] = 1; })
        .on_late(cursor_late);
    types.define(T::CHEATENTER).sprite(Spr::btn_ENTER);
    types.define(T::CHEATEXIT).sprite(Spr::btn_EXIT);
}

// --- the lines and the hint bar ---------------------------------------------

void define_lines(eng::Types& types) {
    types.define(T::CHEATMENULOGO).on_draw([](Self& self) {
        show_line(self, "ENTER YOUR CHEAT", 2);
    });
    for (const Cheat& c : cheats()) {
        const char* text = c.text;
        types.define(c.confirmation).on_draw([text](Self& self) { show_line(self, text, 3); });
    }
    types.define(T::CHEATALLLEV);

    // Drawn before every line of the screen, which draw in the white it
    // leaves.
    types.define(T::CHEATSHOW)
        .depth(100)
        .on_room_start([](Self& self) { self.game().showcheat = self.irandom(kCheatHints - 1); })
        .on_draw([](Self& self) {
            self.set_alpha(1);
            self.set_colour(kDarkPurple);
            self.draw_rect(0, 400, 640, 420);
            self.set_colour(kWhite);
            self.set_font(3);
            self.set_halign(eng::HAlign::Center);
            self.draw_text(self.x + 320, self.y + 400,
                           cheat_hint(static_cast<int>(self.game().showcheat)));
        });
}

}  // namespace

const std::vector<Cheat>& cheats() {
    static const std::vector<Cheat> table = {
        {{7, 2, 4, 2, 7}, &GameState::alllev, 1, T::ALLLEVLOGO, "ALL LEVELS UNLOCKED"},
        {{3, 3, 6, 1, 0}, &GameState::altintro, 1, T::ALTINTROLOGO, "ALTERNATE INTRO UNLOCKED"},
        {{3, 3, 6, 1, 1},
         &GameState::altintro,
         2,
         T::ALTTWOINTROLOGO,
         "ALTERNATE INTRO TWO UNLOCKED"},
        {{3, 3, 6, 1, 2}, &GameState::altintro, 0, T::ORIGINALINTROLOGO, "ORIGINAL INTRO UNLOCKED"},
        {{0, 5, 0, 5, 4},
         &GameState::livesstartcheat,
         1,
         T::THOUSANDLIVESLOGO,
         "1000 LIVES UNLOCKED"},
        {{0, 5, 0, 5, 3},
         &GameState::livesstartcheat,
         0,
         T::THOUSANDLIVESOFFLOGO,
         "1000 LIVES LOCKED"},
        {{2, 7, 1, 7, 2}, &GameState::kingo, 1, T::UREKCHEATSLOGO, "KING UREK UNLOCKED"},
        {{5, 4, 5, 4, 6},
         &GameState::fenixking,
         1,
         T::CRONINCHEATLOGO,
         "ANCIENT WARRIOR CRONAN UNLOCKED"},
        {{1, 6, 3, 6, 1}, &GameState::yeehaw, 1, T::YEEHAWCHEATLOGO, "WARRIOR YEEHAW UNLOCKED"},
        {{4, 2, 6, 2, 4}, &GameState::emking, 1, T::EMKINGCHEATLOGO, "EMERALD KING UNLOCKED"},
        {{6, 0, 5, 0, 6},
         &GameState::vinchime,
         1,
         T::VINCHICHEATLOGO,
         "WARRIOR DON VINCHI UNLOCKED"},
    };
    return table;
}

const char* cheat_symbol_name(int frame) {
    return frame >= 0 && frame < kCheatSymbols ? kSymbolNames[frame] : "";
}

int cheat_of_hint(int n) {
    return n >= 0 && n < kCheatHints ? kHintCheat[n] - 1 : -1;
}

std::string cheat_hint(int n) {
    std::string line = "ENTER CHEAT: ";
    const int c = cheat_of_hint(n);
    const auto add = [&line](int symbol, bool first) {
        if (!first) line += ", ";
        line += cheat_symbol_name(symbol);
    };
    if (c >= 0) {
        for (int b = 0; b < kCheatBlocks; ++b)
            add(cheats()[static_cast<size_t>(c)].code[b], b == 0);
    } else if (n >= 0 && n < kCheatHints) {
        bool first = true;
        for (const int s : kDecoyHint) {
            add(s, first);
            first = false;
        }
    }
    return line;
}

void define_cheats(eng::World& world) {
    eng::Types& types = world.types();
    define_blocks(types);
    define_cursor(types);
    define_lines(types);
}

}  // namespace game
