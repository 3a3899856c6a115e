// The two music screens behind the about page. SONGSELECT is a jukebox: a
// cursor on the pad's directions and five buttons under face button 1 play,
// step through and stop the 28 tracks. MUSICSETTINGS swaps twenty of the
// game's tracks for the player's own files, by the mouse.
#include <array>
#include <iterator>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/cursor.h"
#include "core/game_state.h"
#include "engine/input.h"
#include "engine/self.h"
#include "front/title/title.h"

namespace game {

using eng::Self;

namespace {

// --- the song select ----------------------------------------------------------

constexpr int kNone = -1;  // a track whose sound the game does not have
struct Track {
    const char* title;
    int sound;
    int picture;
    double speed;  // the picture's frames per frame
};
// Titles 14 and 20 end in a blank, as the screen shows them.
constexpr Track kTracks[] = {
    {"MYSTIC WATERS", kNone, Spr::darkwaterglobe, 1},
    {"TIMEGATE", kNone, Spr::timegateglobe, 1},
    {"ANCIENT WORLD", kNone, Spr::jungleglobe, 1},
    {"TRUMPETS TO THE GODS", kNone, Spr::godsglobe, 1},
    {"HAMMER OF WAR", Snd::warhammer, Spr::warhammerglobe, 1},
    {"YEAR OF THE PHOENIX", kNone, Spr::oskaraglobe, 1},
    {"GATES OF DAWN", kNone, Spr::battleglobe, 1},
    {"THE ARENA", Snd::makerjingle, Spr::makerjingleglobe, 1},
    {"BEYOND THE WATERS", kNone, Spr::finalcutglobe, 1},
    {"DEATH'S HEAD", Snd::deathsound, Spr::deadpic, 1},
    {"DEAD RISE", Snd::morvanen, Spr::oskaraglobe, 1},
    {"BLOOD AND THUNDER", kNone, Spr::ruvidozaglobe, 0.3},
    {"MYSTIC NIGHTS", kNone, Spr::emeraldglobe, 1},
    {"SWORDS TO THE WINDS", kNone, Spr::bossglobe, 1},
    {"ILLUSIONS ", Snd::forestofdarksouls, Spr::forestglobe, 1},
    {"GOLDEN CROWN", kNone, Spr::oskaraglobe, 1},
    {"INDUSTRY OF LIGHT", kNone, Spr::cityglobe, 1},
    {"BLOOD", kNone, Spr::darkglobe, 0.05},
    {"GOD WINDS", Snd::kingsparadise, Spr::waterfrontglobe, 1},
    {"COLD MIST", Snd::landofcoldwater, Spr::iceglobe, 1},
    {"DEAD BY MORNING ", kNone, Spr::riverglobe, 1},
    {"DOOM", kNone, Spr::desertglobe, 1},
    {"SORROW", Snd::sorrow, Spr::pselectglobe, 1},
    {"HIGH ABOVE", kNone, Spr::heightsglobe, 1},
    {"BURIED ALIVE", kNone, Spr::cavernglobe, 1},
    {"HOLY GROUNDS", Snd::unholy, Spr::unholyglobe, 1},
    {"DEMONOID", kNone, Spr::cavernglobe, 1},
    {"THE CONQUERER", Snd::conquered, Spr::landsglobe, 1},
};
constexpr int kTrackCount = static_cast<int>(std::size(kTracks));

constexpr int kEntryWait = 40, kStepWait = 40, kPlayWait = 10;
constexpr double kSongStep = 8, kSongLook = 12;  // a step, and how far ahead it looks for a bound

inline const eng::ValueKey push{"push"};

const Track& current_track(const Self& self) {
    const int n = static_cast<int>(self.game().musik);
    return kTracks[n >= 0 && n < kTrackCount ? n : 0];
}

// The buttons act while the cursor overlaps them, armed and with face
// button 1 held; each press locks them for a while.
void lock(Self& self, int frames) {
    self[push] = 0;
    self.set_timer(0, frames);
}

void step_track(Self& self, int by) {
    self.sound_stop_all();
    GameState& g = self.game();
    g.musik += by;
    if (g.musik == -1) g.musik = kTrackCount - 1;
    if (g.musik == kTrackCount) g.musik = 0;
    lock(self, kStepWait);
}

void play_track(Self& self) {
    self.game().playmusik = 1;
    const Track& t = current_track(self);
    if (t.sound != kNone) self.sound_play(t.sound);
    self.with_all(T::PICHOLDER, [&t](Self& p) {
        const double frame = p.image_index;
        p.set_sprite(t.picture);
        p.image_index = frame;
        p.image_speed = t.speed;
    });
    lock(self, kPlayWait);
}

void stop_tracks(Self& self) {
    self.sound_stop_all();
    self.game().playmusik = 0;
    lock(self, kStepWait);
}

void define_song_select(eng::Types& types) {
    eng::TypeBuilder cursor =
        types.define(T::SONGSEL)
            .sprite(Spr::songcursor)
            .depth(-10)
            .on_create([](Self& self) {
                self.game().musik = 0;
                lock(self, kEntryWait);
            })
            .on_timer(0, [](Self& self) { self[push] = 1; })
            .on_main([](Self& self) { step_cursor(self, kSongStep, kSongLook, T::SELECTBOUND); });
    using Action = void (*)(Self&);
    static constexpr struct {
        eng::TypeId type;
        int sprite;
        Action act;
    } kButtons[] = {
        {T::SONGPLAY, Spr::btn_PLAY, play_track},
        {T::SONGNEXT, Spr::btn_NEXT, [](Self& s) { step_track(s, 1); }},
        {T::SONGPREV, Spr::btn_PREVIOUS, [](Self& s) { step_track(s, -1); }},
        {T::SONGSTOP, Spr::btn_STOP, stop_tracks},
        {T::SONGBACK, Spr::btn_BACK, [](Self& s) { s.room_goto("INTRO"); }},
    };
    for (const auto& b : kButtons) {
        types.define(b.type).sprite(b.sprite);
        const Action act = b.act;
        cursor.on_collision(b.type, [act](Self& self, Self&) {
            if (self[push] == 1 && self.input().pad_face_down(1)) act(self);
        });
    }
    types.define(T::PICHOLDER).sprite(Spr::pictureframe);
    types.define(T::SELECTBOUND).sprite(Spr::selectbound);
    types.define(T::NAMESONG)
        .on_create([](Self& self) { self.sound_stop_all(); })
        .on_draw([](Self& self) {
            if (self.game().playmusik != 1) return;
            self.set_alpha(1);
            self.set_colour(kWhite);
            self.set_font(2);
            self.set_halign(eng::HAlign::Left);
            self.draw_text(176, 440, current_track(self).title);
        });
}

// --- the music settings -------------------------------------------------------

// The player's own files, in the order the retro button loads them, and the
// game's track each one replaces (kNone: a track the game does not have, so
// the file is not read). Files 18 and 19 are one file.
struct RetroFile {
    const char* file;
    int sound;
};
constexpr RetroFile kRetroFiles[] = {
    {"Morvanen the Throne of Darkness.mp3", Snd::morvanen},
    {"Forest Twilight.mp3", Snd::forestofdarksouls},
    {"Forest Twilight II.mp3", kNone},
    {"Forest Twilight III.mp3", kNone},
    {"Forest Twilight BOSS.mp3", Snd::boss},
    {"Forest Twilight BOSSLOADER.mp3", kNone},
    {"Journey to the Ravaged Desert.mp3", kNone},
    {"Ravaged Desert II.mp3", kNone},
    {"Ravaged Desert III.mp3", kNone},
    {"Ravaged Desert BOSS.mp3", kNone},
    {"Cold Kingdom of Eternity Cutscene.mp3", kNone},
    {"Cold Kingdom of Eternity.mp3", Snd::landofcoldwater},
    {"Among the Ruins.mp3", Snd::warhammer},
    {"Death.mp3", Snd::deathsound},
    {"Continue.mp3", kNone},
    {"Character Select.mp3", Snd::sorrow},
    {"Unholy.mp3", Snd::unholy},
    {"Morvanen the Throne of Darkness2.mp3", Snd::conquered},
    {"Morvanen the Throne of Darkness2.mp3", Snd::kingsparadise},
    {"BonusLevel.mp3", kNone},
};

// Each file replaces its track for the rest of the run; a file that is not
// there leaves the track as it was.
void load_retro_music(Self& self) {
    self.image_blend = kViolet;
    self.image_alpha = 0.5;
    for (const RetroFile& f : kRetroFiles)
        if (f.sound != kNone) self.sound_replace(f.sound, f.file);
    self.sound_play(Snd::CPUMEDOLEY);
}

void leave_music_settings(Self& self) {
    self.sound_stop_all();
    self.room_goto("INTRO");
    self.image_blend = kViolet;
    self.image_alpha = 0.8;
}

void caption(Self& self, double x, double y, const char* text, int colour) {
    self.set_alpha(1);
    self.set_colour(colour);
    self.set_font(3);
    self.set_halign(eng::HAlign::Center);
    self.draw_text(x, y, text);
}

void define_music_settings(eng::Types& types) {
    types.define(T::MUSICLOGO).on_draw([](Self& self) {
        caption(self, self.x, self.y, "Music and Sound Settings", kLightYellow);
    });
    types.define(T::MUSICSELTYPE).on_draw([](Self& self) {
        caption(self, self.x, self.y, "Music Type", kLightYellow);
    });
    types.define(T::DRAWLEVNAMES).on_draw([](Self& self) {
        caption(self, 202, 32, "LEVEL 1 - Hometown", kWhite);
        caption(self, 320, 448, "LOAD YOUR MUSIC", kWhite);
    });
    types.define(T::RETROMUSUNLOAD)
        .sprite(Spr::btn_RETRO_MUSIC)
        .on({eng::Ev::MouseLeftHeld}, load_retro_music);
    // The screen answers only the mouse; Escape does what the exit button
    // does, so that nobody is stuck here without one.
    types.define(T::EXITMUSANDSOUND)
        .sprite(Spr::btnEXIT)
        .on({eng::Ev::MouseLeftHeld}, leave_music_settings)
        .on_key_pressed(eng::key::Escape, leave_music_settings);
}

}  // namespace

void define_music_screens(eng::World& world) {
    define_song_select(world.types());
    define_music_settings(world.types());
}

}  // namespace game
