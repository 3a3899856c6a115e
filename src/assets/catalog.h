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
#define OSKARA_SPRITES(X)                                 \
    /* --- player core: anchor, pickups, HUD, flow --- */ \
    X(playerdummy, Marker, 32, 64, 1, 16, 64)             \
    X(bonushundred, Pickup, 24, 24, 1, 12, 12)            \
    X(bonusthousand, Pickup, 24, 24, 1, 12, 12)           \
    X(coinone, Pickup, 16, 16, 1, 8, 8)                   \
    X(cointen, Pickup, 24, 24, 1, 12, 12)                 \
    X(coinfifty, Pickup, 24, 24, 1, 12, 12)               \
    X(coinhundred, Pickup, 24, 24, 1, 12, 12)             \
    X(cointwohundred, Pickup, 24, 24, 1, 12, 12)          \
    X(continuetoken, Pickup, 24, 24, 1, 12, 12)           \
    X(lifeorb, Pickup, 24, 24, 1, 12, 12)                 \
    X(healthpotion, Pickup, 24, 24, 1, 12, 12)            \
    X(itemsrandom, Pickup, 24, 24, 1, 12, 12)             \
    X(flagred, Prop, 32, 64, 1, 16, 64)                   \
    X(flagblac, Prop, 32, 64, 1, 16, 64)                  \
    X(hidingspot, Prop, 48, 64, 1, 24, 64)                \
    X(quicksand, Prop, 128, 32, 1, 0, 0)                  \
    X(ultrastar, Pickup, 32, 32, 1, 16, 16)               \
    X(relicjai, Pickup, 24, 24, 1, 12, 12)                \
    X(relicghastly, Pickup, 24, 24, 1, 12, 12)            \
    X(relicemerald, Pickup, 24, 24, 1, 12, 12)            \
    X(relicthaman, Pickup, 24, 24, 1, 12, 12)             \
    X(relicstaff, Pickup, 16, 48, 1, 8, 24)               \
    X(relicsabre, Pickup, 16, 48, 1, 8, 24)               \
    X(relicmoon, Pickup, 24, 24, 1, 12, 12)               \
    X(relicmatch, Pickup, 24, 24, 1, 12, 12)              \
    X(relicskull, Pickup, 24, 24, 1, 12, 12)              \
    X(urekstaffL, Pickup, 16, 48, 1, 8, 24)               \
    X(urekstaffR, Pickup, 16, 48, 1, 8, 24)               \
    X(moonbounce, Marker, 64, 16, 1, 0, 0)                \
    X(hudportrait, Portrait, 40, 40, 1, 0, 0)             \
    X(hudcoin, Pickup, 24, 24, 1, 12, 12)                 \
    X(continuecursor, Prop, 16, 16, 1, 8, 8)              \
    X(btnYES, Button, 128, 64, 1, 64, 32)                 \
    X(btnNO, Button, 128, 64, 1, 64, 32)                  \
    X(solidplyblk, Marker, 32, 32, 1, 0, 0)               \
    /* --- player core: fighters --- */                   \
    X(mercilessRAlt, Figure, 32, 64, 1, 16, 64)           \
    X(mercilessLAlt, Figure, 32, 64, 1, 16, 64)           \
    X(mercilessRwalkAlt, Figure, 32, 64, 4, 16, 64)       \
    X(mercilessLwalkAlt, Figure, 32, 64, 4, 16, 64)       \
    X(mercilessAltFlipR, Figure, 32, 64, 4, 16, 64)       \
    X(mercilessAltFlipL, Figure, 32, 64, 4, 16, 64)       \
    X(mercilessShootRAlt, Figure, 32, 64, 2, 16, 64)      \
    X(mercilessShootLAlt, Figure, 32, 64, 2, 16, 64)      \
    X(mercilessaltclimb, Figure, 32, 64, 2, 16, 64)       \
    /* --- stage --- */                                   \
    X(mainfloorsolid, Floor, 64, 32, 1, 0, 0)             \
    X(mainfloorflat, Floor, 64, 16, 1, 0, 0)              \
    X(onewayplatform, Floor, 64, 16, 1, 0, 0)             \
    X(movingfloor, Floor, 96, 16, 1, 0, 0)                \
    X(vmovingfloor, Floor, 96, 16, 1, 0, 0)               \
    X(riverraft, Floor, 96, 16, 1, 0, 0)                  \
    X(hmovlightfloor, Floor, 96, 16, 1, 0, 0)             \
    X(glacier, Floor, 96, 24, 1, 0, 0)                    \
    X(turnmarker, Marker, 16, 64, 1, 0, 0)                \
    X(watericee, Water, 64, 64, 1, 0, 0)                  \
    X(climbable, Prop, 32, 128, 1, 0, 0)                  \
    X(springpad, Prop, 32, 16, 1, 0, 0)                   \
    X(hazarddummy, Prop, 32, 32, 1, 0, 0)                 \
    X(watersplash, Effect, 42, 57, 6, 0, 0)               \
    X(blooddrop, Effect, 6, 6, 1, 3, 3)                   \
    X(bonepropa, Effect, 16, 16, 1, 8, 16)                \
    X(points, Effect, 32, 16, 1, 16, 8)                   \
    X(thouspoints, Effect, 48, 16, 1, 24, 8)              \
    X(burntpiece, Effect, 16, 16, 1, 8, 16)               \
    X(xlburntpiece, Effect, 32, 32, 1, 16, 32)            \
    X(xlbone, Effect, 32, 32, 1, 16, 32)                  \
    X(bubbleup, Effect, 48, 48, 1, 24, 48)                \
    X(teleflame, Effect, 32, 48, 4, 16, 48)               \
    X(breakableblock, Floor, 32, 32, 1, 0, 0)             \
    X(codelessfoe, Figure, 32, 48, 1, 16, 48)             \
    X(explosion, Effect, 64, 64, 8, 32, 32)               \
    X(purpleexplosion, Effect, 64, 64, 8, 32, 32)         \
    /* --- weapons --- */                                 \
    X(phoenixballR, Shot, 32, 16, 2, 16, 8)               \
    X(phoenixballL, Shot, 32, 16, 2, 16, 8)               \
    X(phoenixlightR, Shot, 64, 32, 2, 32, 16)             \
    X(phoenixlightL, Shot, 64, 32, 2, 32, 16)             \
    /* --- front end --- */                               \
    X(presentslogo, Text, 320, 64, 1, 160, 32)

// Backgrounds: X(name, width, height, style).
#define OSKARA_BACKGROUNDS(X)                     \
    X(bgsky, 640, 480, sky)                       \
    /* the glow a relic flashes over the stage */ \
    X(bgrelicflash, 640, 480, plain)

// Sounds: X(name, length in frames, music).
#define OSKARA_SOUNDS(X)           \
    X(DISAPPEARSOUND, 20, false)   \
    /* player core */              \
    X(CPUSELECTDOWN, 8, false)     \
    X(CPUSELECTHIGH, 8, false)     \
    X(PHOEX, 30, false)            \
    X(HEEAHH, 30, false)           \
    /* fighters, stage, weapons */ \
    X(LIFESOUND, 20, false)        \
    X(MAGICDOWN, 20, false)        \
    X(SPLASH, 15, false)           \
    X(EMBERS, 15, false)           \
    X(BLAHDEATH, 30, false)        \
    X(EXPLOSIVES, 30, false)       \
    X(QUAKE, 60, false)            \
    X(ZOMBIEONE, 30, false)        \
    X(ZOMBIETWO, 30, false)        \
    X(EVILLAUGH, 45, false)        \
    X(deathsound, 200, true)

// Timelines are named here; their moments are code, given by the module that
// owns each timeline (Catalog::timelines.get(Tl::NAME)->at(...)).
#define OSKARA_TIMELINES(X) \
    X(HURTFLASH)            \
    X(HURTBIGFLASH)         \
    X(HURTFLASHTWO)         \
    X(FLASHY)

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
