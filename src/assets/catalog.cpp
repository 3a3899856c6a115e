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
    const char* name;
    eng::SpriteKind kind;
    int width, height, frames;
    double xorigin, yorigin;
};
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
    if (id != Bg::INTROBUTT) return {};
    return {
        {4, 16, 10, "MENU"},
        {5, 16, 44, "A / Z   BACK TO THE FIGHT"},
        {5, 16, 64, "B / X   TITLE SCREEN"},
        {5, 16, 84, "X / C   QUIT"},
    };
}

// The power box's frames name their prizes, three frames each, so that a
// player can aim for one (core/power_box.cpp has the prizes in this order).
std::vector<std::string> frame_labels(Spr::Id id) {
    if (id != Spr::powerbox) return {};
    return {"THUNDER", "LIFE",   "HEALTH", "BLAST", "COIN",
            "RAPTURE", "RISING", "DUD",    "100",   "1000"};
}

}  // namespace

void register_assets(eng::Catalog& catalog) {
    for (const SpriteRow& r : kSpriteRows) {
        eng::SpriteInfo s = eng::SpriteInfo::whole(r.name, r.width, r.height, r.frames, r.xorigin,
                                                   r.yorigin, r.kind);
        s.frame_labels = frame_labels(r.id);
        catalog.sprites.add(r.id, std::move(s));
    }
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
