/*
 * Turns the asset tables into constant arrays and copies them, row by row, into the engine's
 * catalogue. Each table is expanded once through a short-lived row macro, which takes the id from
 * the matching enum and the name from the same word as text, so the two agree. Most data goes
 * straight from row to catalogue; the words drawn on a few backgrounds and sprites are looked up
 * by id while the row is being added. Timelines enter empty, so registration has to come before
 * the code that fetches one to give it moments.
 */
#include "assets/catalog.h"

#include <string>
#include <utility>
#include <vector>

namespace game {

namespace {

// The tables of catalog.h as constant rows, one a line; register_assets reads
// them in a loop, so the code does not grow with the tables.

struct SpriteRow {
    Spr::Id id;
    // Points at a string literal made from the table's name, so it stays valid for the whole run
    // and the row owns nothing.
    const char* name;
    // The table's bare word is completed to eng::SpriteKind::word, so an unknown kind stops the
    // build.
    eng::SpriteKind kind;
    int width, height, frames;
    double xorigin, yorigin;
};
// Rows stand in table order, the same order that numbers Spr::Id, so the row at index 3 is coinone
// with id 3. The array has no written size and grows with the table.
constexpr SpriteRow kSpriteRows[] = {
#define OSKARA_SPRITE_ROW(name_, kind_, w_, h_, frames_, xo_, yo_) \
    {Spr::name_, #name_, eng::SpriteKind::kind_, w_, h_, frames_, xo_, yo_},
    OSKARA_SPRITES(OSKARA_SPRITE_ROW)
#undef OSKARA_SPRITE_ROW
};

struct BackgroundRow {
    Bg::Id id;
    const char* name;
    int width, height;
    // Held as text, unlike a sprite's kind: the table's word is turned into a string, so the
    // compiler accepts any spelling here.
    const char* style;
    int colour;
};
constexpr BackgroundRow kBackgroundRows[] = {
#define OSKARA_BACKGROUND_ROW(name_, w_, h_, style_, colour_) \
    {Bg::name_, #name_, w_, h_, #style_, colour_},
    OSKARA_BACKGROUNDS(OSKARA_BACKGROUND_ROW)
#undef OSKARA_BACKGROUND_ROW
};

struct SoundRow {
    Snd::Id id;
    const char* name;
    int length;
    // Taken from the row and not worked out from the length: THUNDERANDRAIN, at 300 frames, is
    // false while makerjingle, at 150, is true.
    bool music;
};
constexpr SoundRow kSoundRows[] = {
#define OSKARA_SOUND_ROW(name_, length_, music_) {Snd::name_, #name_, length_, music_},
    OSKARA_SOUNDS(OSKARA_SOUND_ROW)
#undef OSKARA_SOUND_ROW
};

struct TimelineRow {
    Tl::Id id;
    const char* name;
};
constexpr TimelineRow kTimelineRows[] = {
#define OSKARA_TIMELINE_ROW(name_) {Tl::name_, #name_},
    OSKARA_TIMELINES(OSKARA_TIMELINE_ROW)
#undef OSKARA_TIMELINE_ROW
};

// The words that belong to a background's picture. The pause menu's picture
// names its choices by face button; a keyboard player's stand-in pad has them
// on Z, X and C.
std::vector<eng::BackgroundInfo::Line> picture_lines(Bg::Id id) {
    // Each test returns at once and an id matches one test at most, so the order of these blocks
    // does not matter; only the test for INTROBUTT has to stay last.
    if (id == Bg::bglegend)
        return {
            {4, 60, 60, "THE LEGEND OF OSKARA"},
            {2, 60, 110, "Fifteen lands once lay in peace under the old gods."},
            {2, 60, 134, "Then Ruvidoza rose on the Darkthrone, and his servants"},
            {2, 60, 158, "took the forests, the sands, the seas and the ice."},
            {2, 60, 182, "A ruler guards the end of every road, a horde every stage."},
            {2, 60, 230, "Only a warrior who crosses the lands one by one"},
            {2, 60, 254, "and fells what rules each of them can break his hold."},
            {2, 60, 302, "The legend is told: the title will not look the same."},
            {5, 60, 400, "Z or joystick button 1, and the title returns."},
        };
    if (id == Bg::bgcheats)
        return {
            {5, 60, 300, "Left and right: the cursor.  Z / face button 1: the symbol up,"},
            {5, 60, 318, "X / face button 2: down.  Z on ENTER tries the code, on EXIT leaves."},
        };
    if (id == Bg::bgsongselect)
        return {
            {4, 60, 20, "SONG SELECT"},
            {5, 60, 400, "Arrows or the pad move the pointer; Z or face button 1 presses."},
        };
    if (id == Bg::bgmusicsettings)
        return {
            {5, 40, 390, "Your own tracks: put the MP3 files in the game's music folder"},
            {5, 40, 406, "(see the README), then click RETRO MUSIC.  EXIT or Escape: title."},
        };
    // Both fighter selects share one block and differ in the title and the joystick named, so a
    // change to the layout reaches both.
    if (id == Bg::bgversusone || id == Bg::bgversustwo)
        return {
            {4, 60, 30,
             id == Bg::bgversusone ? "VERSUS: PLAYER ONE'S FIGHTER"
                                   : "VERSUS: PLAYER TWO'S FIGHTER"},
            {5, 60, 392,
             id == Bg::bgversusone ? "Joystick 1 (the arrows) steers the gem onto the fighter;"
                                   : "Joystick 2 (the arrows) steers the gem onto the fighter;"},
            {5, 60, 410, "hold its button 1 (Z) on it to choose."},
            {5, 60, 436, "Home or EXIT: back to the title."},
        };
    if (id == Bg::bgversusarena)
        return {
            {4, 60, 30, "VERSUS: PLAYER ONE CHOOSES THE ARENA"},
            {5, 60, 410, "Joystick 1 steers the gem onto an arena; button 1 (Z) enters it."},
            {5, 60, 436, "Home or EXIT: back to the title."},
        };
    if (id == Bg::bggallery)
        return {
            {4, 20, 20, "PORTRAITS"},
            {5, 20, 60, "Player one: the stick or"},
            {5, 20, 76, "the arrows choose a cell;"},
            {5, 20, 92, "button 1, Z or Enter shows"},
            {5, 20, 108, "its portrait, button 2, X"},
            {5, 20, 124, "or Shift the other costume."},
            {5, 20, 148, "Player two: the second pad."},
            {5, 20, 172, "Escape or button 4 (V):"},
            {5, 20, 188, "back."},
        };
    if (id == Bg::bgprologueone)
        return {
            {4, 60, 60, "OSKARA"},
            {2, 60, 120, "Long ago the old gods kept the lands of Oskara in peace."},
            {2, 60, 144, "Then Ruvidoza rose on the Darkthrone."},
        };
    if (id == Bg::bgprologuetwo)
        return {
            {2, 60, 60, "His warriors marched out of the dark,"},
            {2, 60, 84, "the dragon guard at their head, and the lands fell one by one."},
        };
    if (id == Bg::bgprologuethree)
        return {
            {2, 60, 60, "The last mystics kept one light of the gods burning"},
            {2, 60, 84, "and called for a warrior to carry it."},
        };
    if (id == Bg::bgprologuefour)
        return {
            {2, 60, 60, "One answered, on the stormy plains of the first land."},
        };
    // Everything not handled above leaves here with no lines, except the pause menu's picture. A
    // block for another background has to go above this test, or it is never reached.
    if (id != Bg::INTROBUTT) return {};
    return {
        {4, 16, 10, "MENU"},
        {5, 16, 44, "Z / BUTTON 1   BACK TO THE FIGHT"},
        {5, 16, 64, "X / BUTTON 2   TITLE SCREEN"},
        {5, 16, 84, "C / BUTTON 3   QUIT"},
    };
}

// A story caption letters in over its frames and stands whole on the last.
std::vector<std::string> lettered_in(const std::string& words, int frames) {
    const size_t n = static_cast<size_t>(frames);
    std::vector<std::string> out;
    // The length is rounded up, so the first frame already shows something and the last shows all.
    // The 20 letters and spaces of THE GODS HAVE SPOKEN over 14 frames give (20 + 13) / 14 = 2 on
    // the first frame, 3 on the second and 293 / 14 = 20 on the last. With 20 frames the count
    // equals the frame number. Zero frames give an empty list, since the loop that divides does
    // not run.
    for (size_t f = 1; f <= n; ++f) out.push_back(words.substr(0, (words.size() * f + n - 1) / n));
    return out;
}

// The power box's frames name their prizes, three frames each, so that a
// player can aim for one (core/power_box.cpp has the prizes in this order).
std::vector<std::string> frame_labels(Spr::Id id, int frames) {
    // The frame count comes from the sprite's own row, so a caption still ends whole when the
    // table gives it more or fewer frames.
    if (id == Spr::wordsohammer) return lettered_in("THE WARHAMMER AWAKES", frames);
    if (id == Spr::wordsgods) return lettered_in("THE GODS HAVE SPOKEN", frames);
    if (id != Spr::powerbox) return {};
    // Ten labels for the 30 frames in the powerbox row; the frames argument is not used here, so a
    // new prize needs a label in its place and a matching frame count in the table.
    return {"THUNDER", "LIFE",   "HEALTH", "BLAST", "COIN",
            "RAPTURE", "RISING", "DUD",    "100",   "1000"};
}

}  // namespace

void register_assets(eng::Catalog& catalog) {
    for (const SpriteRow& r : kSpriteRows) {
        // The argument order differs from the row's: kind comes last here but third in the table.
        eng::SpriteInfo s = eng::SpriteInfo::whole(r.name, r.width, r.height, r.frames, r.xorigin,
                                                   r.yorigin, r.kind);
        // Set before the move on the next line, after which s no longer holds the sprite. Sprites
        // without labels get an empty list.
        s.frame_labels = frame_labels(r.id, r.frames);
        catalog.sprites.add(r.id, std::move(s));
    }
    // The named members have to follow the order in which the engine's struct declares them, as
    // C++ requires of designated initialisers.
    for (const BackgroundRow& r : kBackgroundRows)
        catalog.backgrounds.add(r.id, {.name = r.name,
                                       .width = r.width,
                                       .height = r.height,
                                       .colour = r.colour,
                                       .style = r.style,
                                       .lines = picture_lines(r.id)});
    for (const SoundRow& r : kSoundRows)
        catalog.sounds.add(r.id, {.name = r.name, .length = r.length, .music = r.music});
    for (const TimelineRow& r : kTimelineRows)
        catalog.timelines.add(r.id, {.name = r.name, .moments = {}});
}

}  // namespace game
