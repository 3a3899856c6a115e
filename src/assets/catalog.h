// The game's asset catalogues: sprites, backgrounds, sounds and timelines,
// each one table. The enums (Spr::, Bg::, Snd::, Tl::) come from the same
// tables, so a misspelt name does not compile. Add an asset by adding its
// line to its folder's section; register_assets fills the engine's
// catalogue from the tables.
#pragma once

#include "engine/assets.h"

// Sprites: X(name, kind, width, height, frames, xorigin, yorigin).
// The collision box is the whole picture: for fighters and everything that
// rides a floor its bottom edge is the picture's bottom row. Fighters and
// walkers have their origin at their feet; floors at their top edge.
#define OSKARA_SPRITES(X)                     \
    /* --- player core --- */                 \
    X(playerdummy, Marker, 32, 64, 1, 16, 64) \
    /* --- stage --- */                       \
    X(mainfloorsolid, Floor, 64, 32, 1, 0, 0) \
    /* --- front end --- */                   \
    X(presentslogo, Text, 320, 64, 1, 160, 32)

// Backgrounds: X(name, width, height, style).
#define OSKARA_BACKGROUNDS(X) X(bgsky, 640, 480, sky)

// Sounds: X(name, length in frames, music).
#define OSKARA_SOUNDS(X) X(DISAPPEARSOUND, 20, false)

// Timelines are named here; their moments are code, given by the module that
// owns each timeline (Catalog::timelines.get(Tl::NAME)->at(...)).
#define OSKARA_TIMELINES(X) X(HURTFLASH)

namespace Spr {
enum Id : int {
#define OSKARA_ENUM_SPRITE(name, kind, w, h, frames, xo, yo) name,
    OSKARA_SPRITES(OSKARA_ENUM_SPRITE)
#undef OSKARA_ENUM_SPRITE
};
}  // namespace Spr

namespace Bg {
enum Id : int {
#define OSKARA_ENUM_BACKGROUND(name, w, h, style) name,
    OSKARA_BACKGROUNDS(OSKARA_ENUM_BACKGROUND)
#undef OSKARA_ENUM_BACKGROUND
};
}  // namespace Bg

namespace Snd {
enum Id : int {
#define OSKARA_ENUM_SOUND(name, length, music) name,
    OSKARA_SOUNDS(OSKARA_ENUM_SOUND)
#undef OSKARA_ENUM_SOUND
};
}  // namespace Snd

namespace Tl {
enum Id : int {
#define OSKARA_ENUM_TIMELINE(name) name,
    OSKARA_TIMELINES(OSKARA_ENUM_TIMELINE)
#undef OSKARA_ENUM_TIMELINE
};
}  // namespace Tl

namespace game {

// Fills the engine's catalogue from the tables above (timelines without
// moments; their owners add them).
void register_assets(eng::Catalog& catalog);

}  // namespace game
