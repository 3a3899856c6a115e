// The game's asset catalogues: sprites, backgrounds, sounds, timelines and
// paths, each one table. The enums (Spr::, Bg::, Snd::, Tl::, Pth::) come
// from the same tables, so a misspelt name does not compile. Add an asset by
// adding its line to its folder's section; register_assets fills the
// engine's catalogue from the tables.
#pragma once

#include "assets/colours.h"
#include "engine/assets.h"

// Sprites: X(name, kind, width, height, frames, xorigin, yorigin).
// The collision box is the whole picture: for fighters and everything that
// rides a floor its bottom edge is the picture's bottom row. Fighters have
// their origin at their feet; floors at their top edge. Walking enemies
// stand 2 pixels deep in a floor: their origin is 2 pixels above the
// picture's bottom, and their type's mask (enemymask...) ends at the origin,
// so that on solid ground they stand where a fighter stands (docs/enemies.md).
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
    X(powerbox, Button, 48, 32, 30, 24, 16)               \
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
    X(bouncefloor, Marker, 64, 16, 1, 0, 0)               \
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
    /* the template's own family */                       \
    X(sentryaltR, Figure, 32, 64, 1, 16, 64)              \
    X(sentryaltL, Figure, 32, 64, 1, 16, 64)              \
    X(sentrywalkaltR, Figure, 32, 64, 4, 16, 64)          \
    X(sentrywalkaltL, Figure, 32, 64, 4, 16, 64)          \
    X(sentryaltflipR, Figure, 32, 64, 4, 16, 64)          \
    X(sentryaltflipL, Figure, 32, 64, 4, 16, 64)          \
    X(sentryaltclimb, Figure, 32, 64, 2, 16, 64)          \
    /* the last family */                                 \
    X(gargantuanR, Figure, 32, 64, 1, 16, 64)             \
    X(gargantuanL, Figure, 32, 64, 1, 16, 64)             \
    X(gargantuanwalkR, Figure, 32, 64, 4, 16, 64)         \
    X(gargantuanwalkL, Figure, 32, 64, 4, 16, 64)         \
    X(gargantuanclimb, Figure, 32, 64, 2, 16, 64)         \
    X(gargantuanaltR, Figure, 32, 64, 1, 16, 64)          \
    X(gargantuanaltL, Figure, 32, 64, 1, 16, 64)          \
    X(gargantuanaltwalkR, Figure, 32, 64, 4, 16, 64)      \
    X(gargantuanaltwalkL, Figure, 32, 64, 4, 16, 64)      \
    X(osoldierR, Figure, 32, 64, 1, 16, 64)               \
    X(osoldierL, Figure, 32, 64, 1, 16, 64)               \
    X(osoldierWalkR, Figure, 32, 64, 4, 16, 64)           \
    X(osoldierWalkL, Figure, 32, 64, 4, 16, 64)           \
    X(diademclimb, Figure, 32, 64, 2, 16, 64)             \
    X(osoldierAltR, Figure, 32, 64, 1, 16, 64)            \
    X(osoldierAltL, Figure, 32, 64, 1, 16, 64)            \
    X(osoldierWalkAltR, Figure, 32, 64, 4, 16, 64)        \
    X(osoldierWalkAltL, Figure, 32, 64, 4, 16, 64)        \
    X(ghostmanR, Figure, 32, 64, 1, 16, 64)               \
    X(ghostmanL, Figure, 32, 64, 1, 16, 64)               \
    X(ghostmanWalkR, Figure, 32, 64, 4, 16, 64)           \
    X(ghostmanWalkL, Figure, 32, 64, 4, 16, 64)           \
    X(ghostmanAltR, Figure, 32, 64, 1, 16, 64)            \
    X(ghostmanAltL, Figure, 32, 64, 1, 16, 64)            \
    X(ghostmanAltWalkR, Figure, 32, 64, 4, 16, 64)        \
    X(ghostmanAltWalkL, Figure, 32, 64, 4, 16, 64)        \
    X(bloodgoreR, Figure, 32, 64, 1, 16, 64)              \
    X(bloodgoreL, Figure, 32, 64, 1, 16, 64)              \
    X(bloodgoreWalkR, Figure, 32, 64, 4, 16, 64)          \
    X(bloodgoreWalkL, Figure, 32, 64, 4, 16, 64)          \
    X(bloodgoreclimb, Figure, 32, 64, 2, 16, 64)          \
    X(bloodgoreAltR, Figure, 32, 64, 1, 16, 64)           \
    X(bloodgoreAltL, Figure, 32, 64, 1, 16, 64)           \
    X(bloodgoreWalkAltR, Figure, 32, 64, 4, 16, 64)       \
    X(bloodgoreWalkAltL, Figure, 32, 64, 4, 16, 64)       \
    X(bloodgoreAltclimb, Figure, 32, 64, 2, 16, 64)       \
    X(blackstarR, Figure, 32, 64, 1, 16, 64)              \
    X(blackstarL, Figure, 32, 64, 1, 16, 64)              \
    X(blackstarRwalk, Figure, 32, 64, 4, 16, 64)          \
    X(blackstarLwalk, Figure, 32, 64, 4, 16, 64)          \
    X(blackstarClimb, Figure, 32, 64, 2, 16, 64)          \
    X(blackstaraltR, Figure, 32, 64, 1, 16, 64)           \
    X(blackstaraltL, Figure, 32, 64, 1, 16, 64)           \
    X(blackstaraltwalkR, Figure, 32, 64, 4, 16, 64)       \
    X(blackstaraltwalkL, Figure, 32, 64, 4, 16, 64)       \
    X(blackstaraltclimb, Figure, 32, 64, 2, 16, 64)       \
    /* the joystick generation */                         \
    X(sentryR, Figure, 32, 64, 1, 16, 64)                 \
    X(sentryL, Figure, 32, 64, 1, 16, 64)                 \
    X(sentryRWalk, Figure, 32, 64, 4, 16, 64)             \
    X(sentryLWalk, Figure, 32, 64, 4, 16, 64)             \
    X(sentryflyR, Figure, 32, 64, 4, 16, 64)              \
    X(sentryflyL, Figure, 32, 64, 4, 16, 64)              \
    X(sentryRWalkShoot, Figure, 32, 64, 4, 16, 64)        \
    X(sentryLWalkShoot, Figure, 32, 64, 4, 16, 64)        \
    X(sentryshootR, Figure, 32, 64, 2, 16, 64)            \
    X(sentryshootL, Figure, 32, 64, 2, 16, 64)            \
    X(sentryclimb, Figure, 32, 64, 2, 16, 64)             \
    X(sentryflipR, Figure, 32, 64, 4, 16, 64)             \
    X(sentryflipL, Figure, 32, 64, 4, 16, 64)             \
    X(sentryslashmarkerR, Figure, 32, 64, 2, 16, 64)      \
    X(sentryslashmarkerL, Figure, 32, 64, 2, 16, 64)      \
    /* --- player two: fighters --- */                    \
    X(mercilessR, Figure, 32, 64, 1, 16, 64)              \
    X(mercilessL, Figure, 32, 64, 1, 16, 64)              \
    X(mercilesswalkR, Figure, 32, 64, 4, 16, 64)          \
    X(mercilesswalkL, Figure, 32, 64, 4, 16, 64)          \
    X(mercilessflipR, Figure, 32, 64, 4, 16, 64)          \
    X(mercilessflipL, Figure, 32, 64, 4, 16, 64)          \
    X(mercilessshootR, Figure, 32, 64, 2, 16, 64)         \
    X(mercilessshootL, Figure, 32, 64, 2, 16, 64)         \
    X(mercilessswingR, Figure, 32, 64, 2, 16, 64)         \
    X(mercilessswingL, Figure, 32, 64, 2, 16, 64)         \
    X(mercilessclimb, Figure, 32, 64, 2, 16, 64)          \
    X(urekR, Figure, 32, 64, 1, 16, 64)                   \
    X(urekL, Figure, 32, 64, 1, 16, 64)                   \
    X(urekWalkR, Figure, 32, 64, 4, 16, 64)               \
    X(urekWalkL, Figure, 32, 64, 4, 16, 64)               \
    X(urekshootR, Figure, 32, 64, 2, 16, 64)              \
    X(urekshootL, Figure, 32, 64, 2, 16, 64)              \
    X(urekclimb, Figure, 32, 64, 2, 16, 64)               \
    X(urekAltR, Figure, 32, 64, 1, 16, 64)                \
    X(urekAltL, Figure, 32, 64, 1, 16, 64)                \
    X(urekWalkAltR, Figure, 32, 64, 4, 16, 64)            \
    X(urekWalkAltL, Figure, 32, 64, 4, 16, 64)            \
    X(urekshootAltR, Figure, 32, 64, 2, 16, 64)           \
    X(urekshootAltL, Figure, 32, 64, 2, 16, 64)           \
    X(urekAltclimb, Figure, 32, 64, 2, 16, 64)            \
    X(charlieR, Figure, 32, 64, 1, 16, 64)                \
    X(charlieL, Figure, 32, 64, 1, 16, 64)                \
    X(charlieRwalk, Figure, 32, 64, 4, 16, 64)            \
    X(charlieLwalk, Figure, 32, 64, 4, 16, 64)            \
    X(charlieflipR, Figure, 32, 64, 4, 16, 64)            \
    X(charlieflipL, Figure, 32, 64, 4, 16, 64)            \
    X(charlieshootR, Figure, 32, 64, 2, 16, 64)           \
    X(charlieshootL, Figure, 32, 64, 2, 16, 64)           \
    X(charlieclimb, Figure, 32, 64, 2, 16, 64)            \
    X(charlieAltR, Figure, 32, 64, 1, 16, 64)             \
    X(charlieAltL, Figure, 32, 64, 1, 16, 64)             \
    X(charlieWalkAltR, Figure, 32, 64, 4, 16, 64)         \
    X(charlieWalkAltL, Figure, 32, 64, 4, 16, 64)         \
    X(charlieflipAltR, Figure, 32, 64, 4, 16, 64)         \
    X(charlieflipAltL, Figure, 32, 64, 4, 16, 64)         \
    X(charlieShootAltR, Figure, 32, 64, 2, 16, 64)        \
    X(charlieShootAltL, Figure, 32, 64, 2, 16, 64)        \
    X(charlieAltclimb, Figure, 32, 64, 2, 16, 64)         \
    X(joshuaR, Figure, 32, 64, 1, 16, 64)                 \
    X(joshuaL, Figure, 32, 64, 1, 16, 64)                 \
    X(joshuaRwalk, Figure, 32, 64, 4, 16, 64)             \
    X(joshuaLwalk, Figure, 32, 64, 4, 16, 64)             \
    X(joshuaflipR, Figure, 32, 64, 4, 16, 64)             \
    X(joshuaflipL, Figure, 32, 64, 4, 16, 64)             \
    X(joshuashootR, Figure, 32, 64, 2, 16, 64)            \
    X(joshuashootL, Figure, 32, 64, 2, 16, 64)            \
    X(joshuaclimb, Figure, 32, 64, 2, 16, 64)             \
    X(joshuaAltR, Figure, 32, 64, 1, 16, 64)              \
    X(joshuaAltL, Figure, 32, 64, 1, 16, 64)              \
    X(joshuaWalkAltR, Figure, 32, 64, 4, 16, 64)          \
    X(joshuaWalkAltL, Figure, 32, 64, 4, 16, 64)          \
    X(joshuaFlipAltR, Figure, 32, 64, 4, 16, 64)          \
    X(joshuaFlipAltL, Figure, 32, 64, 4, 16, 64)          \
    X(joshuaShootAltR, Figure, 32, 64, 2, 16, 64)         \
    X(joshuaShootAltL, Figure, 32, 64, 2, 16, 64)         \
    X(joshuaClimbAlt, Figure, 32, 64, 2, 16, 64)          \
    X(dynamoR, Figure, 32, 64, 1, 16, 64)                 \
    X(dynamoL, Figure, 32, 64, 1, 16, 64)                 \
    X(dynamoRwalk, Figure, 32, 64, 4, 16, 64)             \
    X(dynamoLwalk, Figure, 32, 64, 4, 16, 64)             \
    X(dynamoshootR, Figure, 32, 64, 2, 16, 64)            \
    X(dynamoshootL, Figure, 32, 64, 2, 16, 64)            \
    X(dynamoclimb, Figure, 32, 64, 2, 16, 64)             \
    X(dynamoAltR, Figure, 32, 64, 1, 16, 64)              \
    X(dynamoAltL, Figure, 32, 64, 1, 16, 64)              \
    X(dynamoWalkAltR, Figure, 32, 64, 4, 16, 64)          \
    X(dynamoWalkAltL, Figure, 32, 64, 4, 16, 64)          \
    X(dynamoAltShootR, Figure, 32, 64, 2, 16, 64)         \
    X(dynamoAltShootL, Figure, 32, 64, 2, 16, 64)         \
    X(dynamoAltclimb, Figure, 32, 64, 2, 16, 64)          \
    X(megalusR, Figure, 32, 64, 1, 16, 64)                \
    X(megalusL, Figure, 32, 64, 1, 16, 64)                \
    X(megaluswalkR, Figure, 32, 64, 4, 16, 64)            \
    X(megaluswalkL, Figure, 32, 64, 4, 16, 64)            \
    X(megalusaxeR, Figure, 32, 64, 1, 16, 64)             \
    X(megalusaxeL, Figure, 32, 64, 1, 16, 64)             \
    X(megalusaxewalkR, Figure, 32, 64, 4, 16, 64)         \
    X(megalusaxewalkL, Figure, 32, 64, 4, 16, 64)         \
    X(megalusclimb, Figure, 32, 64, 2, 16, 64)            \
    X(megalusAltR, Figure, 32, 64, 1, 16, 64)             \
    X(megalusAltL, Figure, 32, 64, 1, 16, 64)             \
    X(megalusWalkAltR, Figure, 32, 64, 4, 16, 64)         \
    X(megalusWalkAltL, Figure, 32, 64, 4, 16, 64)         \
    X(megalusshootAltR, Figure, 32, 64, 2, 16, 64)        \
    X(megalusshootAltL, Figure, 32, 64, 2, 16, 64)        \
    X(megalusAltclimb, Figure, 32, 64, 2, 16, 64)         \
    X(teshinR, Figure, 32, 64, 1, 16, 64)                 \
    X(teshinL, Figure, 32, 64, 1, 16, 64)                 \
    X(teshinAltR, Figure, 32, 64, 1, 16, 64)              \
    X(teshinAltL, Figure, 32, 64, 1, 16, 64)              \
    X(teshinflipR, Figure, 32, 64, 4, 16, 64)             \
    X(teshinflipL, Figure, 32, 64, 4, 16, 64)             \
    X(teshinshootR, Figure, 32, 64, 2, 16, 64)            \
    X(teshinshootL, Figure, 32, 64, 2, 16, 64)            \
    X(teshinWalkAltR, Figure, 32, 64, 4, 16, 64)          \
    X(teshinWalkAltL, Figure, 32, 64, 4, 16, 64)          \
    X(teshinFlipAltR, Figure, 32, 64, 4, 16, 64)          \
    X(teshinFlipAltL, Figure, 32, 64, 4, 16, 64)          \
    X(teshinShootAltR, Figure, 32, 64, 2, 16, 64)         \
    X(teshinShootAltL, Figure, 32, 64, 2, 16, 64)         \
    X(speedfireR, Figure, 32, 64, 1, 16, 64)              \
    X(speedfireL, Figure, 32, 64, 1, 16, 64)              \
    X(speedfireRwalk, Figure, 32, 64, 4, 16, 64)          \
    X(speedfireLwalk, Figure, 32, 64, 4, 16, 64)          \
    X(speedfireflipR, Figure, 32, 64, 4, 16, 64)          \
    X(speedfireflipL, Figure, 32, 64, 4, 16, 64)          \
    X(speedfireAltR, Figure, 32, 64, 1, 16, 64)           \
    X(speedfireAltL, Figure, 32, 64, 1, 16, 64)           \
    X(speedfireAltWalkR, Figure, 32, 64, 4, 16, 64)       \
    X(speedfireAltWalkL, Figure, 32, 64, 4, 16, 64)       \
    X(speedfireFlipAltR, Figure, 32, 64, 4, 16, 64)       \
    X(speedfireFlipAltL, Figure, 32, 64, 4, 16, 64)       \
    X(keeperR, Figure, 32, 64, 1, 16, 64)                 \
    X(keeperL, Figure, 32, 64, 1, 16, 64)                 \
    X(keeperRwalk, Figure, 32, 64, 4, 16, 64)             \
    X(keeperLwalk, Figure, 32, 64, 4, 16, 64)             \
    X(keeperclimb, Figure, 32, 64, 2, 16, 64)             \
    X(keeperAltR, Figure, 32, 64, 1, 16, 64)              \
    X(keeperAltL, Figure, 32, 64, 1, 16, 64)              \
    X(keeperAltWalkR, Figure, 32, 64, 4, 16, 64)          \
    X(keeperAltWalkL, Figure, 32, 64, 4, 16, 64)          \
    X(keeperAltclimb, Figure, 32, 64, 2, 16, 64)          \
    X(dslayerR, Figure, 32, 64, 4, 16, 64)                \
    X(dslayerL, Figure, 32, 64, 4, 16, 64)                \
    X(dslayerwalkR, Figure, 32, 64, 4, 16, 64)            \
    X(dslayerwalkL, Figure, 32, 64, 4, 16, 64)            \
    X(dslayerflipR, Figure, 32, 64, 4, 16, 64)            \
    X(dslayerflipL, Figure, 32, 64, 4, 16, 64)            \
    X(dslayershootR, Figure, 32, 64, 2, 16, 64)           \
    X(dslayershootL, Figure, 32, 64, 2, 16, 64)           \
    X(kzclimb, Figure, 32, 64, 2, 16, 64)                 \
    X(dslayerRalt, Figure, 32, 64, 4, 16, 64)             \
    X(dslayerLalt, Figure, 32, 64, 4, 16, 64)             \
    X(dslayerRwalkalt, Figure, 32, 64, 4, 16, 64)         \
    X(dslayerLwalkalt, Figure, 32, 64, 4, 16, 64)         \
    X(dslayeraltflipR, Figure, 32, 64, 4, 16, 64)         \
    X(dslayeraltflipL, Figure, 32, 64, 4, 16, 64)         \
    X(dslayershootAltR, Figure, 32, 64, 2, 16, 64)        \
    X(dslayershootAltL, Figure, 32, 64, 2, 16, 64)        \
    X(kzaltclimb, Figure, 32, 64, 2, 16, 64)              \
    X(dslayerflipaltR, Figure, 32, 64, 4, 16, 64)         \
    X(dslayerflipaltL, Figure, 32, 64, 4, 16, 64)         \
    X(diademredR, Figure, 32, 64, 1, 16, 64)              \
    X(diademredL, Figure, 32, 64, 1, 16, 64)              \
    X(diademRwalk, Figure, 32, 64, 4, 16, 64)             \
    X(diademLwalk, Figure, 32, 64, 4, 16, 64)             \
    X(diademflipR, Figure, 32, 64, 4, 16, 64)             \
    X(diademflipL, Figure, 32, 64, 4, 16, 64)             \
    X(diademRalt, Figure, 32, 64, 1, 16, 64)              \
    X(diademLalt, Figure, 32, 64, 1, 16, 64)              \
    X(diademRwalkALT, Figure, 32, 64, 4, 16, 64)          \
    X(diademLwalkALT, Figure, 32, 64, 4, 16, 64)          \
    X(diademaltflipR, Figure, 32, 64, 4, 16, 64)          \
    X(diademaltflipL, Figure, 32, 64, 4, 16, 64)          \
    X(karthuneR, Figure, 32, 64, 1, 16, 64)               \
    X(karthuneL, Figure, 32, 64, 1, 16, 64)               \
    X(karthunewalkR, Figure, 32, 64, 4, 16, 64)           \
    X(karthunewalkL, Figure, 32, 64, 4, 16, 64)           \
    X(karthuneflipR, Figure, 32, 64, 4, 16, 64)           \
    X(karthuneflipL, Figure, 32, 64, 4, 16, 64)           \
    X(karthunealtR, Figure, 32, 64, 1, 16, 64)            \
    X(karthunealtL, Figure, 32, 64, 1, 16, 64)            \
    X(karthunealtwalkR, Figure, 32, 64, 4, 16, 64)        \
    X(karthunealtwalkL, Figure, 32, 64, 4, 16, 64)        \
    X(karthuneflipaltR, Figure, 32, 64, 4, 16, 64)        \
    X(karthuneflipaltL, Figure, 32, 64, 4, 16, 64)        \
    X(headhunterR, Figure, 32, 64, 1, 16, 64)             \
    X(headhunterL, Figure, 32, 64, 1, 16, 64)             \
    X(headhunterWalkR, Figure, 32, 64, 4, 16, 64)         \
    X(headhunterWalkL, Figure, 32, 64, 4, 16, 64)         \
    X(headhunterClimb, Figure, 32, 64, 2, 16, 64)         \
    X(headhunterAltR, Figure, 32, 64, 1, 16, 64)          \
    X(headhunterAltL, Figure, 32, 64, 1, 16, 64)          \
    X(headhunterWalkAltR, Figure, 32, 64, 4, 16, 64)      \
    X(headhunterWalkAltL, Figure, 32, 64, 4, 16, 64)      \
    X(headhunterAltclimb, Figure, 32, 64, 2, 16, 64)      \
    X(wangelR, Figure, 32, 64, 1, 16, 64)                 \
    X(wangelL, Figure, 32, 64, 1, 16, 64)                 \
    X(wangelWalkR, Figure, 32, 64, 4, 16, 64)             \
    X(wangelWalkL, Figure, 32, 64, 4, 16, 64)             \
    X(wangelclimb, Figure, 32, 64, 2, 16, 64)             \
    X(wangelAltR, Figure, 32, 64, 1, 16, 64)              \
    X(wangelAltL, Figure, 32, 64, 1, 16, 64)              \
    X(wangelAltWalkR, Figure, 32, 64, 4, 16, 64)          \
    X(wangelAltWalkL, Figure, 32, 64, 4, 16, 64)          \
    X(wangelAltclimb, Figure, 32, 64, 2, 16, 64)          \
    X(emeraldR, Figure, 32, 64, 4, 16, 64)                \
    X(emeraldL, Figure, 32, 64, 4, 16, 64)                \
    X(emeraldRwalk, Figure, 32, 64, 4, 16, 64)            \
    X(emeraldLwalk, Figure, 32, 64, 4, 16, 64)            \
    X(emeraldclimb, Figure, 32, 64, 2, 16, 64)            \
    X(emeraldRAlt, Figure, 32, 64, 4, 16, 64)             \
    X(emeraldLAlt, Figure, 32, 64, 4, 16, 64)             \
    X(emeraldRwalkAlt, Figure, 32, 64, 4, 16, 64)         \
    X(emeraldLwalkAlt, Figure, 32, 64, 4, 16, 64)         \
    X(emeraldclimbalt, Figure, 32, 64, 2, 16, 64)         \
    X(eloteR, Figure, 32, 64, 4, 16, 64)                  \
    X(eloteL, Figure, 32, 64, 4, 16, 64)                  \
    X(elotejumpR, Figure, 32, 64, 1, 16, 64)              \
    X(elotejumpL, Figure, 32, 64, 1, 16, 64)              \
    X(eloteclimb, Figure, 32, 64, 2, 16, 64)              \
    X(eloteRAlt, Figure, 32, 64, 4, 16, 64)               \
    X(eloteLAlt, Figure, 32, 64, 4, 16, 64)               \
    X(elotejumpRAlt, Figure, 32, 64, 1, 16, 64)           \
    X(elotejumpLAlt, Figure, 32, 64, 1, 16, 64)           \
    X(eloteclimbAlt, Figure, 32, 64, 2, 16, 64)           \
    X(donvinchiR, Figure, 32, 64, 1, 16, 64)              \
    X(donvinchiL, Figure, 32, 64, 1, 16, 64)              \
    X(donvinchiwalkR, Figure, 32, 64, 4, 16, 64)          \
    X(donvinchiwalkL, Figure, 32, 64, 4, 16, 64)          \
    X(donvinchiclimb, Figure, 32, 64, 2, 16, 64)          \
    X(donvinchiRAlt, Figure, 32, 64, 1, 16, 64)           \
    X(donvinchiLAlt, Figure, 32, 64, 1, 16, 64)           \
    X(donvinchiwalkRAlt, Figure, 32, 64, 4, 16, 64)       \
    X(donvinchiwalkLAlt, Figure, 32, 64, 4, 16, 64)       \
    X(donvinchiAltclimb, Figure, 32, 64, 2, 16, 64)       \
    X(croninR, Figure, 32, 64, 4, 16, 64)                 \
    X(croninL, Figure, 32, 64, 4, 16, 64)                 \
    X(croninflyR, Figure, 32, 64, 4, 16, 64)              \
    X(croninflyL, Figure, 32, 64, 4, 16, 64)              \
    X(croninclimb, Figure, 32, 64, 2, 16, 64)             \
    X(croninAltR, Figure, 32, 64, 4, 16, 64)              \
    X(croninAltL, Figure, 32, 64, 4, 16, 64)              \
    X(croninAltclimb, Figure, 32, 64, 2, 16, 64)          \
    /* gamepad and joystick generations */                \
    X(argusR, Figure, 32, 64, 1, 16, 64)                  \
    X(argusL, Figure, 32, 64, 1, 16, 64)                  \
    X(arguswalkR, Figure, 32, 64, 4, 16, 64)              \
    X(arguswalkL, Figure, 32, 64, 4, 16, 64)              \
    X(argusjumpR, Figure, 32, 64, 4, 16, 64)              \
    X(argusjumpL, Figure, 32, 64, 4, 16, 64)              \
    X(argusshootR, Figure, 32, 64, 2, 16, 64)             \
    X(argusshootL, Figure, 32, 64, 2, 16, 64)             \
    X(argusswingR, Figure, 32, 64, 2, 16, 64)             \
    X(argusswingL, Figure, 32, 64, 2, 16, 64)             \
    X(argusclimb, Figure, 32, 64, 2, 16, 64)              \
    X(urekshockerR, Figure, 32, 64, 2, 16, 64)            \
    X(urekshockerL, Figure, 32, 64, 2, 16, 64)            \
    X(urekwalkshockerR, Figure, 32, 64, 2, 16, 64)        \
    X(urekwalkshockerL, Figure, 32, 64, 2, 16, 64)        \
    X(charliehammerR, Figure, 32, 64, 2, 16, 64)          \
    X(charliehammerL, Figure, 32, 64, 2, 16, 64)          \
    /* --- stage --- */                                   \
    X(mainfloorsolid, Floor, 64, 32, 1, 0, 0)             \
    X(mainfloorflat, Floor, 64, 16, 1, 0, 0)              \
    X(onewayplatform, Floor, 64, 16, 1, 0, 0)             \
    X(onewayfloor, Floor, 64, 16, 1, 0, 0)                \
    X(bossfloor, Floor, 64, 32, 1, 0, 0)                  \
    X(movingfloor, Floor, 96, 16, 1, 0, 0)                \
    X(vmovingfloor, Floor, 96, 16, 1, 0, 0)               \
    X(riverraft, Floor, 96, 16, 1, 0, 0)                  \
    X(hmovlightfloor, Floor, 96, 16, 1, 0, 0)             \
    X(glacier, Floor, 96, 24, 1, 0, 0)                    \
    X(turnmarker, Marker, 16, 64, 1, 0, 0)                \
    X(wallblock, Marker, 16, 64, 1, 0, 0)                 \
    X(watericee, Water, 64, 64, 1, 0, 0)                  \
    X(redwaters, Water, 64, 64, 1, 0, 0)                  \
    X(godwaters, Water, 64, 64, 1, 0, 0)                  \
    X(beholder, Prop, 64, 64, 1, 32, 64)                  \
    X(turtlegodR, Enemy, 96, 32, 2, 48, 0)                \
    X(turtlegodL, Enemy, 96, 32, 2, 48, 0)                \
    X(climbable, Prop, 32, 128, 1, 0, 0)                  \
    X(springpad, Prop, 32, 16, 1, 0, 0)                   \
    X(hazarddummy, Prop, 32, 32, 1, 0, 0)                 \
    X(vmovlightfloor, Floor, 96, 16, 1, 0, 0)             \
    X(vertglacier, Floor, 96, 24, 1, 0, 0)                \
    X(jadefloor, Floor, 96, 16, 1, 0, 0)                  \
    X(rubblemoving, Prop, 32, 32, 1, 16, 16)              \
    X(rocblu, Wall, 32, 32, 1, 0, 0)                      \
    X(dungeondbloc, Floor, 64, 32, 1, 0, 0)               \
    X(purplefloorsolid, Floor, 64, 32, 1, 0, 0)           \
    X(dungeongate, Wall, 32, 32, 1, 0, 0)                 \
    X(purplefloorone, Floor, 64, 32, 4, 0, 0)             \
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
    X(bloodsplash, Effect, 42, 57, 6, 0, 0)               \
    X(enemyexplosion, Effect, 64, 64, 8, 32, 32)          \
    X(purpleenemyexplosion, Effect, 64, 64, 8, 32, 32)    \
    X(iceburst, Effect, 64, 64, 8, 32, 32)                \
    /* ice, webs, hands and spikes */                     \
    X(frosttrap, Prop, 32, 24, 1, 16, 24)                 \
    X(icedplayer, Prop, 32, 64, 1, 16, 64)                \
    X(icebreak, Prop, 32, 64, 8, 16, 64)                  \
    X(icedenemy, Prop, 32, 64, 1, 16, 64)                 \
    X(enemyiced, Prop, 32, 64, 1, 16, 64)                 \
    X(webcocoon, Prop, 32, 40, 1, 16, 40)                 \
    X(grasshand, Prop, 32, 48, 1, 16, 48)                 \
    X(grassgrab, Prop, 32, 48, 1, 16, 48)                 \
    X(deserthand, Prop, 32, 48, 1, 16, 48)                \
    X(desertgrab, Prop, 32, 48, 1, 16, 48)                \
    X(bloodhand, Prop, 32, 48, 1, 16, 48)                 \
    X(bloodgrab, Prop, 32, 48, 1, 16, 48)                 \
    X(icicle, Prop, 24, 48, 20, 12, 0)                    \
    X(stalactite, Prop, 24, 48, 1, 12, 0)                 \
    X(emeralddropspike, Prop, 24, 48, 1, 12, 0)           \
    X(bubbledropspike, Prop, 24, 48, 1, 12, 0)            \
    X(floorkind, Floor, 64, 8, 1, 0, 0)                   \
    /* fire traps and launchers */                        \
    X(lavapopper, Prop, 64, 32, 8, 32, 32)                \
    X(ember, Shot, 12, 12, 2, 6, 6)                       \
    X(firedebris, Prop, 32, 48, 8, 16, 48)                \
    X(firepopper, Prop, 32, 48, 8, 16, 48)                \
    X(oilbarrel, Prop, 32, 40, 1, 16, 40)                 \
    X(firespinner, Prop, 32, 32, 8, 16, 16)               \
    X(firespitterL, Enemy, 48, 48, 1, 24, 48)             \
    X(firespitterR, Enemy, 48, 48, 1, 24, 48)             \
    X(breathflameL, Prop, 96, 32, 6, 96, 32)              \
    X(breathflameR, Prop, 96, 32, 6, 0, 32)               \
    X(icecannon, Prop, 48, 32, 1, 24, 32)                 \
    X(twisterwind, Prop, 64, 96, 4, 32, 96)               \
    /* drips, fences, globes, vines, rubble */            \
    X(aciddripper, Prop, 32, 32, 3, 16, 0)                \
    X(aciddrop, Prop, 8, 12, 1, 4, 6)                     \
    X(desertbreak, Floor, 64, 16, 1, 0, 0)                \
    X(batfence, Prop, 96, 64, 1, 0, 0)                    \
    X(batfencespark, Prop, 96, 64, 6, 0, 0)               \
    X(electricspark, Prop, 96, 64, 4, 0, 0)               \
    X(castglobe, Prop, 24, 24, 22, 12, 12)                \
    X(vinerope, Prop, 16, 160, 1, 8, 0)                   \
    X(rubblestonea, Prop, 32, 32, 1, 16, 16)              \
    X(rubblestoneb, Prop, 24, 24, 1, 12, 12)              \
    X(rubblestonec, Prop, 40, 32, 1, 20, 16)              \
    X(quakemaker, Marker, 64, 64, 1, 0, 0)                \
    X(purplefire, Prop, 32, 48, 11, 16, 48)               \
    /* decor props */                                     \
    X(theblacflame, Prop, 32, 48, 8, 16, 48)              \
    X(flamee, Prop, 32, 48, 8, 16, 48)                    \
    X(biblacflame, Prop, 64, 96, 8, 32, 96)               \
    X(medblacflameer, Prop, 48, 64, 8, 24, 64)            \
    X(darkflameholder, Prop, 24, 64, 7, 12, 64)           \
    X(signpost, Prop, 32, 48, 1, 16, 48)                  \
    X(starrR, Prop, 16, 16, 14, 8, 8)                     \
    X(bluelaval, Prop, 64, 32, 11, 0, 0)                  \
    X(bluelava, Prop, 64, 32, 14, 0, 0)                   \
    X(purppillar, Prop, 32, 128, 15, 16, 128)             \
    X(windstreak, Prop, 96, 24, 4, 48, 12)                \
    X(greencorpsewalk, Figure, 32, 64, 4, 16, 64)         \
    X(puffycloudone, Prop, 128, 56, 1, 64, 28)            \
    X(puffycloudtwo, Prop, 96, 44, 1, 48, 22)             \
    /* --- weapons --- */                                 \
    X(phoenixballR, Shot, 32, 16, 2, 16, 8)               \
    X(phoenixballL, Shot, 32, 16, 2, 16, 8)               \
    X(phoenixlightR, Shot, 64, 32, 2, 32, 16)             \
    X(phoenixlightL, Shot, 64, 32, 2, 32, 16)             \
    X(popcorn, Shot, 12, 12, 1, 6, 6)                     \
    X(telekinises, Shot, 32, 32, 2, 16, 16)               \
    X(telekinisesburn, Shot, 32, 32, 2, 16, 16)           \
    X(bloodyboneR, Shot, 24, 12, 1, 12, 6)                \
    X(skullfireL, Shot, 32, 24, 2, 16, 12)                \
    X(skullfireR, Shot, 32, 24, 2, 16, 12)                \
    X(snakeR, Shot, 32, 12, 2, 16, 6)                     \
    X(snakeL, Shot, 32, 12, 2, 16, 6)                     \
    X(bullet, Shot, 16, 6, 1, 8, 3)                       \
    X(pizzathrow, Shot, 24, 24, 1, 12, 12)                \
    X(shockerR, Shot, 40, 16, 2, 20, 8)                   \
    X(shockerL, Shot, 40, 16, 2, 20, 8)                   \
    X(hammerR, Shot, 32, 32, 1, 16, 16)                   \
    X(hammerL, Shot, 32, 32, 1, 16, 16)                   \
    X(sfireR, Shot, 32, 64, 4, 16, 64)                    \
    X(sfireL, Shot, 32, 64, 4, 16, 64)                    \
    X(sfirealtR, Shot, 32, 64, 4, 16, 64)                 \
    X(sfirealtL, Shot, 32, 64, 4, 16, 64)                 \
    X(icehammerR, Shot, 32, 32, 1, 16, 16)                \
    X(bloodspitR, Shot, 24, 12, 2, 12, 6)                 \
    X(bloodspitL, Shot, 24, 12, 2, 12, 6)                 \
    X(vikingaxeR, Shot, 32, 32, 2, 16, 32)                \
    X(vikingaxeL, Shot, 32, 32, 2, 16, 32)                \
    X(harpoonL, Shot, 48, 12, 1, 24, 6)                   \
    X(harpoonR, Shot, 48, 12, 1, 24, 6)                   \
    X(fireR, Shot, 32, 24, 2, 16, 12)                     \
    X(fireL, Shot, 32, 24, 2, 16, 12)                     \
    X(phoenixstarbirdR, Shot, 48, 32, 2, 24, 16)          \
    X(phoenixstarbirdL, Shot, 48, 32, 2, 24, 16)          \
    X(lazerR, Shot, 48, 8, 1, 24, 4)                      \
    X(lazerL, Shot, 48, 8, 1, 24, 4)                      \
    X(rockR, Shot, 24, 24, 1, 12, 12)                     \
    X(thunderR, Shot, 24, 64, 2, 12, 32)                  \
    X(thunderL, Shot, 24, 64, 2, 12, 32)                  \
    X(starR, Shot, 16, 16, 2, 8, 8)                       \
    X(starL, Shot, 16, 16, 2, 8, 8)                       \
    X(handR, Shot, 32, 32, 40, 16, 16)                    \
    X(knifeR, Shot, 24, 8, 1, 12, 4)                      \
    X(knifeL, Shot, 24, 8, 1, 12, 4)                      \
    X(knifeUP, Shot, 8, 24, 1, 4, 12)                     \
    X(knifeDW, Shot, 8, 24, 1, 4, 12)                     \
    X(watersphereR, Shot, 24, 24, 2, 12, 12)              \
    X(watersphereL, Shot, 24, 24, 2, 12, 12)              \
    X(swinghitR, Marker, 48, 56, 1, 0, 56)                \
    X(swinghitL, Marker, 48, 56, 1, 48, 56)               \
    X(soulprop, Effect, 24, 24, 1, 12, 12)                \
    /* super powers and shadow shots */                   \
    X(superphoenix, Shot, 64, 64, 2, 32, 32)              \
    X(superbeam, Effect, 32, 480, 30, 16, 0)              \
    X(superphoenixlg, Effect, 128, 128, 2, 64, 0)         \
    X(superthunder, Effect, 640, 480, 4, 320, 240)        \
    X(kzfireR, Shot, 32, 16, 2, 16, 8)                    \
    X(kzfireL, Shot, 32, 16, 2, 16, 8)                    \
    /* bombs and axes */                                  \
    X(grenader, Shot, 16, 16, 1, 8, 16)                   \
    X(eggsploderR, Shot, 16, 16, 2, 8, 16)                \
    X(eggsploderL, Shot, 16, 16, 2, 8, 16)                \
    X(axeR, Shot, 32, 32, 2, 16, 32)                      \
    X(reaperR, Shot, 32, 32, 2, 16, 16)                   \
    X(reaperL, Shot, 32, 32, 2, 16, 16)                   \
    X(bloodreaperR, Shot, 32, 32, 2, 16, 16)              \
    X(bloodreaperL, Shot, 32, 32, 2, 16, 16)              \
    X(axeL, Shot, 32, 32, 2, 16, 32)                      \
    X(axepropR, Prop, 32, 16, 1, 16, 16)                  \
    X(axepropL, Prop, 32, 16, 1, 16, 16)                  \
    X(proximityR, Shot, 16, 8, 2, 8, 8)                   \
    X(detonateR, Shot, 16, 16, 2, 8, 16)                  \
    X(hatchR, Shot, 16, 16, 1, 8, 16)                     \
    X(hatchL, Shot, 16, 16, 1, 8, 16)                     \
    X(spidysR, Enemy, 16, 12, 2, 8, 10)                   \
    X(spidysL, Enemy, 16, 12, 2, 8, 10)                   \
    X(spidymask, Marker, 16, 10, 1, 8, 10)                \
    X(bonepowder, Effect, 16, 16, 1, 8, 8)                \
    X(coinmakerR, Shot, 24, 24, 2, 12, 12)                \
    X(disappearprop, Effect, 32, 48, 8, 16, 46)           \
    X(vampkillWalkR, Figure, 32, 48, 4, 16, 46)           \
    X(vampkillWalkL, Figure, 32, 48, 4, 16, 46)           \
    /* --- enemies --- */                                 \
    X(slaveL, Enemy, 32, 48, 4, 16, 46)                   \
    X(slaveR, Enemy, 32, 48, 4, 16, 46)                   \
    X(largegreenhellL, Enemy, 48, 64, 4, 24, 62)          \
    X(largegreenhellR, Enemy, 48, 64, 4, 24, 62)          \
    X(spookyL, Enemy, 32, 48, 4, 16, 46)                  \
    X(spookyR, Enemy, 32, 48, 4, 16, 46)                  \
    X(grossL, Enemy, 32, 48, 4, 16, 46)                   \
    X(grossR, Enemy, 32, 48, 4, 16, 46)                   \
    X(deathphantomL, Enemy, 32, 48, 4, 16, 46)            \
    X(deathphantomR, Enemy, 32, 48, 4, 16, 46)            \
    X(greenhellL, Enemy, 32, 48, 4, 16, 46)               \
    X(greenhellR, Enemy, 32, 48, 4, 16, 46)               \
    X(cataklysmL, Enemy, 32, 48, 4, 16, 46)               \
    X(cataklysmR, Enemy, 32, 48, 4, 16, 46)               \
    X(skullghostL, Enemy, 32, 48, 4, 16, 46)              \
    X(skullghostR, Enemy, 32, 48, 4, 16, 46)              \
    X(PlasmaWalkL, Enemy, 32, 48, 4, 16, 46)              \
    X(PlasmaWalkR, Enemy, 32, 48, 4, 16, 46)              \
    X(desertninjaL, Enemy, 32, 48, 4, 16, 46)             \
    X(desertninjaR, Enemy, 32, 48, 4, 16, 46)             \
    X(desertgremlinL, Enemy, 32, 48, 4, 16, 46)           \
    X(desertgremlinR, Enemy, 32, 48, 4, 16, 46)           \
    X(molakL, Enemy, 32, 48, 4, 16, 46)                   \
    X(molakR, Enemy, 32, 48, 4, 16, 46)                   \
    X(honorguardL, Enemy, 32, 48, 4, 16, 46)              \
    X(honorguardR, Enemy, 32, 48, 4, 16, 46)              \
    X(honorwarriorL, Enemy, 32, 48, 4, 16, 46)            \
    X(honorwarriorR, Enemy, 32, 48, 4, 16, 46)            \
    X(desertfreakL, Enemy, 32, 48, 4, 16, 46)             \
    X(desertfreakR, Enemy, 32, 48, 4, 16, 46)             \
    X(frostyL, Enemy, 32, 48, 4, 16, 46)                  \
    X(frostyR, Enemy, 32, 48, 4, 16, 46)                  \
    X(icenomadL, Enemy, 32, 48, 4, 16, 46)                \
    X(icenomadR, Enemy, 32, 48, 4, 16, 46)                \
    X(mermaidL, Enemy, 32, 48, 4, 16, 46)                 \
    X(mermaidR, Enemy, 32, 48, 4, 16, 46)                 \
    X(eyespookL, Enemy, 32, 48, 4, 16, 46)                \
    X(eyespookR, Enemy, 32, 48, 4, 16, 46)                \
    X(volotosL, Enemy, 32, 48, 4, 16, 46)                 \
    X(volotosR, Enemy, 32, 48, 4, 16, 46)                 \
    X(skeletwinL, Enemy, 32, 48, 4, 16, 46)               \
    X(skeletwinR, Enemy, 32, 48, 4, 16, 46)               \
    X(butcherL, Enemy, 48, 64, 4, 24, 62)                 \
    X(butcherR, Enemy, 48, 64, 4, 24, 62)                 \
    X(heightbumL, Enemy, 32, 48, 4, 16, 46)               \
    X(heightbumR, Enemy, 32, 48, 4, 16, 46)               \
    X(darkslayerL, Enemy, 32, 48, 4, 16, 46)              \
    X(darkslayerR, Enemy, 32, 48, 4, 16, 46)              \
    X(deadrottL, Enemy, 32, 48, 4, 16, 46)                \
    X(deadrottR, Enemy, 32, 48, 4, 16, 46)                \
    X(garkonL, Enemy, 32, 48, 4, 16, 46)                  \
    X(garkonR, Enemy, 32, 48, 4, 16, 46)                  \
    X(emeraldwarriorL, Enemy, 32, 48, 4, 16, 46)          \
    X(emeraldwarriorR, Enemy, 32, 48, 4, 16, 46)          \
    X(emeraldriderL, Enemy, 48, 64, 4, 24, 62)            \
    X(emeraldriderR, Enemy, 48, 64, 4, 24, 62)            \
    X(emeraldpriestL, Enemy, 32, 48, 4, 16, 46)           \
    X(emeraldpriestR, Enemy, 32, 48, 4, 16, 46)           \
    X(knightL, Enemy, 48, 64, 4, 24, 62)                  \
    X(knightR, Enemy, 48, 64, 4, 24, 62)                  \
    X(berserkerL, Enemy, 48, 64, 4, 24, 62)               \
    X(berserkerR, Enemy, 48, 64, 4, 24, 62)               \
    X(ancientgodL, Enemy, 48, 64, 4, 24, 62)              \
    X(ancientgodR, Enemy, 48, 64, 4, 24, 62)              \
    X(treegodL, Enemy, 48, 64, 4, 24, 62)                 \
    X(treegodR, Enemy, 48, 64, 4, 24, 62)                 \
    X(windgoddL, Enemy, 48, 64, 4, 24, 62)                \
    X(windgoddR, Enemy, 48, 64, 4, 24, 62)                \
    X(mysticlionL, Enemy, 48, 64, 4, 24, 62)              \
    X(mysticlionR, Enemy, 48, 64, 4, 24, 62)              \
    X(woodgoblinL, Enemy, 32, 48, 4, 16, 46)              \
    X(woodgoblinR, Enemy, 32, 48, 4, 16, 46)              \
    X(ogreL, Enemy, 48, 64, 4, 24, 62)                    \
    X(ogreR, Enemy, 48, 64, 4, 24, 62)                    \
    X(elephantskeletonL, Enemy, 64, 80, 4, 32, 78)        \
    X(elephantskeletonR, Enemy, 64, 80, 4, 32, 78)        \
    X(abominableL, Enemy, 48, 64, 4, 24, 62)              \
    X(abominableR, Enemy, 48, 64, 4, 24, 62)              \
    X(tarmonblackL, Enemy, 64, 80, 4, 32, 78)             \
    X(tarmonblackR, Enemy, 64, 80, 4, 32, 78)             \
    X(darkfreakL, Enemy, 48, 64, 4, 24, 62)               \
    X(darkfreakR, Enemy, 48, 64, 4, 24, 62)               \
    X(gorillariderL, Enemy, 48, 64, 4, 24, 62)            \
    X(gorillariderR, Enemy, 48, 64, 4, 24, 62)            \
    X(darkogreL, Enemy, 48, 64, 4, 24, 62)                \
    X(darkogreR, Enemy, 48, 64, 4, 24, 62)                \
    X(grassbumXLL, Enemy, 48, 64, 4, 24, 62)              \
    X(grassbumXLR, Enemy, 48, 64, 4, 24, 62)              \
    X(elephantgodL, Enemy, 64, 80, 4, 32, 78)             \
    X(elephantgodR, Enemy, 64, 80, 4, 32, 78)             \
    X(gorillagodL, Enemy, 64, 80, 4, 32, 78)              \
    X(gorillagodR, Enemy, 64, 80, 4, 32, 78)              \
    X(gianttrollL, Enemy, 64, 80, 4, 32, 78)              \
    X(gianttrollR, Enemy, 64, 80, 4, 32, 78)              \
    X(articmanL, Enemy, 48, 64, 4, 24, 62)                \
    X(articmanR, Enemy, 48, 64, 4, 24, 62)                \
    X(darkdruidy, Enemy, 32, 48, 15, 16, 46)              \
    X(enemymaskman, Marker, 32, 46, 1, 16, 46)            \
    X(enemymasklarge, Marker, 48, 62, 1, 24, 62)          \
    X(enemymaskgiant, Marker, 64, 78, 1, 32, 78)          \
    /* --- enemies: the stompable walkers --- */          \
    X(boneyR, Enemy, 32, 48, 4, 16, 46)                   \
    X(boneyL, Enemy, 32, 48, 4, 16, 46)                   \
    X(wrapheadR, Enemy, 32, 48, 4, 16, 46)                \
    X(wrapheadL, Enemy, 32, 48, 4, 16, 46)                \
    X(torsodeadR, Enemy, 32, 48, 4, 16, 46)               \
    X(torsodeadL, Enemy, 32, 48, 4, 16, 46)               \
    X(creeperR, Enemy, 32, 48, 4, 16, 46)                 \
    X(creeperL, Enemy, 32, 48, 4, 16, 46)                 \
    X(garkuR, Enemy, 32, 48, 4, 16, 46)                   \
    X(garkuL, Enemy, 32, 48, 4, 16, 46)                   \
    /* --- enemies: shooters, throwers, breathers --- */  \
    X(kamikazwalkL, Enemy, 32, 48, 4, 16, 46)             \
    X(kamikazwalkR, Enemy, 32, 48, 4, 16, 46)             \
    X(articheadL, Enemy, 32, 48, 4, 16, 46)               \
    X(articheadR, Enemy, 32, 48, 4, 16, 46)               \
    X(hunterL, Enemy, 32, 48, 4, 16, 46)                  \
    X(hunterR, Enemy, 32, 48, 4, 16, 46)                  \
    X(wandererL, Enemy, 32, 48, 4, 16, 46)                \
    X(wandererR, Enemy, 32, 48, 4, 16, 46)                \
    X(maskofurL, Enemy, 32, 48, 4, 16, 46)                \
    X(maskofurR, Enemy, 32, 48, 4, 16, 46)                \
    X(bonebeastL, Enemy, 32, 48, 4, 16, 46)               \
    X(bonebeastR, Enemy, 32, 48, 4, 16, 46)               \
    X(urafatcamelL, Enemy, 32, 48, 4, 16, 46)             \
    X(urafatcamelR, Enemy, 32, 48, 4, 16, 46)             \
    X(demonioL, Enemy, 32, 48, 4, 16, 46)                 \
    X(demonioR, Enemy, 32, 48, 4, 16, 46)                 \
    X(fierydemonL, Enemy, 32, 48, 4, 16, 46)              \
    X(fierydemonR, Enemy, 32, 48, 4, 16, 46)              \
    X(articvampireL, Enemy, 32, 48, 4, 16, 46)            \
    X(articvampireR, Enemy, 32, 48, 4, 16, 46)            \
    X(drgrimduL, Enemy, 32, 48, 4, 16, 46)                \
    X(drgrimduR, Enemy, 32, 48, 4, 16, 46)                \
    X(yellowcobraL, Enemy, 32, 48, 4, 16, 46)             \
    X(yellowcobraR, Enemy, 32, 48, 4, 16, 46)             \
    X(fieryguardL, Enemy, 32, 48, 4, 16, 46)              \
    X(fieryguardR, Enemy, 32, 48, 4, 16, 46)              \
    X(oldsoldierL, Enemy, 32, 48, 4, 16, 46)              \
    X(oldsoldierR, Enemy, 32, 48, 4, 16, 46)              \
    X(chaosninjaL, Enemy, 32, 48, 4, 16, 46)              \
    X(chaosninjaR, Enemy, 32, 48, 4, 16, 46)              \
    X(possesorL, Enemy, 32, 48, 4, 16, 46)                \
    X(possesorR, Enemy, 32, 48, 4, 16, 46)                \
    X(grassgoblinL, Enemy, 32, 48, 4, 16, 46)             \
    X(grassgoblinR, Enemy, 32, 48, 4, 16, 46)             \
    X(deadoneL, Enemy, 32, 48, 4, 16, 46)                 \
    X(deadoneR, Enemy, 32, 48, 4, 16, 46)                 \
    X(deadonefightL, Enemy, 32, 48, 4, 16, 46)            \
    X(deadonefightR, Enemy, 32, 48, 4, 16, 46)            \
    X(bloodcarnalL, Enemy, 32, 48, 4, 16, 46)             \
    X(bloodcarnalR, Enemy, 32, 48, 4, 16, 46)             \
    X(pirataL, Enemy, 32, 48, 4, 16, 46)                  \
    X(pirataR, Enemy, 32, 48, 4, 16, 46)                  \
    X(piratashootL, Enemy, 32, 48, 4, 16, 46)             \
    X(piratashootR, Enemy, 32, 48, 4, 16, 46)             \
    X(sinner2L, Enemy, 32, 48, 4, 16, 46)                 \
    X(sinner2R, Enemy, 32, 48, 4, 16, 46)                 \
    X(dismatL, Enemy, 32, 48, 4, 16, 46)                  \
    X(dismatR, Enemy, 32, 48, 4, 16, 46)                  \
    X(dismatattackL, Enemy, 32, 48, 4, 16, 46)            \
    X(dismatattackR, Enemy, 32, 48, 4, 16, 46)            \
    X(sinnerL, Enemy, 32, 48, 4, 16, 46)                  \
    X(sinnerR, Enemy, 32, 48, 4, 16, 46)                  \
    X(icepenguinL, Enemy, 32, 48, 4, 16, 46)              \
    X(icepenguinR, Enemy, 32, 48, 4, 16, 46)              \
    X(icepenguiniceL, Enemy, 32, 48, 4, 16, 46)           \
    X(icepenguiniceR, Enemy, 32, 48, 4, 16, 46)           \
    X(maneaterL, Enemy, 32, 48, 4, 16, 46)                \
    X(maneaterR, Enemy, 32, 48, 4, 16, 46)                \
    X(snakerL, Enemy, 32, 48, 4, 16, 46)                  \
    X(snakerR, Enemy, 32, 48, 4, 16, 46)                  \
    X(smkwpenguinL, Enemy, 32, 48, 4, 16, 46)             \
    X(smkwpenguinR, Enemy, 32, 48, 4, 16, 46)             \
    X(penguinarmyL, Enemy, 32, 48, 4, 16, 46)             \
    X(penguinarmyR, Enemy, 32, 48, 4, 16, 46)             \
    X(BolaWalkL, Enemy, 32, 48, 4, 16, 46)                \
    X(BolaWalkR, Enemy, 32, 48, 4, 16, 46)                \
    X(volotoR, Enemy, 32, 48, 4, 16, 46)                  \
    X(bonethrowL, Enemy, 32, 48, 4, 16, 46)               \
    X(worshipperL, Enemy, 32, 48, 4, 16, 46)              \
    X(sinner2Lattack, Enemy, 32, 48, 4, 16, 46)           \
    X(sinner2Rattack, Enemy, 32, 48, 4, 16, 46)           \
    X(sinnerLattack, Enemy, 32, 48, 4, 16, 46)            \
    X(sinnerRattack, Enemy, 32, 48, 4, 16, 46)            \
    X(reptillianL, Enemy, 32, 48, 4, 16, 46)              \
    X(reptilianR, Enemy, 32, 48, 4, 16, 46)               \
    /* --- enemies: ambushers, riders, water --- */       \
    X(zombyinbush, Enemy, 32, 48, 2, 16, 46)              \
    X(creepstiff, Enemy, 48, 16, 1, 24, 14)               \
    X(creeprise, Enemy, 32, 48, 8, 16, 46)                \
    X(skinnedL, Enemy, 32, 48, 4, 16, 46)                 \
    X(skinnedR, Enemy, 32, 48, 4, 16, 46)                 \
    X(skinnedactionL, Enemy, 32, 48, 12, 16, 46)          \
    X(skinnedactionR, Enemy, 32, 48, 12, 16, 46)          \
    X(waterthiefL, Enemy, 32, 48, 4, 16, 46)              \
    X(waterthiefR, Enemy, 32, 48, 4, 16, 46)              \
    X(thiefrollL, Enemy, 32, 48, 4, 16, 46)               \
    X(thiefrollR, Enemy, 32, 48, 4, 16, 46)               \
    X(wolfyL, Enemy, 32, 48, 4, 16, 46)                   \
    X(wolfyR, Enemy, 32, 48, 4, 16, 46)                   \
    X(bloodwolfL, Enemy, 32, 48, 4, 16, 46)               \
    X(bloodwolfR, Enemy, 32, 48, 4, 16, 46)               \
    X(wolfylargeL, Enemy, 48, 64, 4, 24, 62)              \
    X(wolfylargeR, Enemy, 48, 64, 4, 24, 62)              \
    X(redhorsemanL, Enemy, 48, 64, 4, 24, 62)             \
    X(redhorsemanR, Enemy, 48, 64, 4, 24, 62)             \
    X(tarmonL, Enemy, 64, 80, 4, 32, 78)                  \
    X(tarmonR, Enemy, 64, 80, 4, 32, 78)                  \
    X(ruvidozawarriorsL, Enemy, 48, 64, 4, 24, 62)        \
    X(draconianwarriorsR, Enemy, 48, 64, 4, 24, 62)       \
    X(ruvidozawarriorsblacL, Enemy, 48, 64, 4, 24, 62)    \
    X(dragonwarriorsblacR, Enemy, 48, 64, 4, 24, 62)      \
    X(biterL, Enemy, 48, 24, 2, 24, 12)                   \
    X(biterR, Enemy, 48, 24, 2, 24, 12)                   \
    X(biterleapL, Enemy, 48, 24, 2, 24, 12)               \
    X(biterleapR, Enemy, 48, 24, 2, 24, 12)               \
    X(bloodbiterL, Enemy, 48, 24, 2, 24, 12)              \
    X(bloodbiterR, Enemy, 48, 24, 2, 24, 12)              \
    X(bloodbiterleapL, Enemy, 48, 24, 2, 24, 12)          \
    X(bloodbiterleapR, Enemy, 48, 24, 2, 24, 12)          \
    X(seaserpentL, Enemy, 96, 32, 4, 48, 16)              \
    X(seasepentR, Enemy, 96, 32, 4, 48, 16)               \
    X(legacyfoe, Enemy, 32, 48, 1, 16, 46)                \
    /* --- enemy shots --- */                             \
    /* launched from the shooter's picture: the */        \
    /* origin holds its (16, 46) (docs/enemies.md) */     \
    X(dragonfire, Shot, 24, 16, 2, 28, 54)                \
    X(demonioshot, Shot, 16, 16, 2, 24, 54)               \
    X(grimshot, Shot, 16, 16, 2, 24, 54)                  \
    X(snakespit, Shot, 16, 16, 2, 24, 54)                 \
    X(bonekill, Shot, 16, 16, 2, 24, 54)                  \
    X(pirateshot, Shot, 16, 16, 2, 24, 54)                \
    X(woodarrow, Shot, 32, 8, 1, 32, 50)                  \
    X(flamebreathR, Effect, 240, 32, 8, 16, 62)           \
    X(flamebreathL, Effect, 240, 32, 8, 256, 62)          \
    X(coldbreathR, Effect, 240, 32, 8, 16, 62)            \
    X(coldbreathL, Effect, 240, 32, 8, 256, 62)           \
    /* made at the thrower's feet or in the open */       \
    X(enemystar, Shot, 16, 16, 2, 8, 16)                  \
    X(whiteskull, Shot, 16, 16, 2, 8, 16)                 \
    X(blueskull, Shot, 24, 24, 2, 12, 24)                 \
    X(eggweapon, Shot, 16, 16, 1, 8, 14)                  \
    X(gooieorb, Shot, 16, 16, 2, 8, 16)                   \
    X(bluefireball, Shot, 24, 24, 2, 12, 12)              \
    X(iceball, Shot, 24, 24, 2, 12, 12)                   \
    X(batbomb, Shot, 24, 16, 2, 12, 8)                    \
    X(batprop, Shot, 24, 16, 2, 12, 8)                    \
    X(bubbly, Shot, 32, 32, 2, 16, 16)                    \
    X(bangflash, Effect, 32, 32, 4, 16, 16)               \
    /* ghosts, chargers, fliers */                        \
    X(ghastlyR, Enemy, 32, 48, 4, 16, 46)                 \
    X(ghastlyL, Enemy, 32, 48, 4, 16, 46)                 \
    X(darkcreepR, Enemy, 32, 48, 4, 16, 46)               \
    X(darkcreepL, Enemy, 32, 48, 4, 16, 46)               \
    X(darkcreeplargeR, Enemy, 48, 64, 4, 24, 62)          \
    X(darkcreeplargeL, Enemy, 48, 64, 4, 24, 62)          \
    X(lanternmanR, Enemy, 32, 48, 4, 16, 46)              \
    X(lanternmanL, Enemy, 32, 48, 4, 16, 46)              \
    X(lanternmandarkR, Enemy, 32, 48, 4, 16, 46)          \
    X(lanternmandarkL, Enemy, 32, 48, 4, 16, 46)          \
    X(moondinoR, Enemy, 48, 64, 4, 24, 62)                \
    X(moondinoL, Enemy, 48, 64, 4, 24, 62)                \
    X(ghostleft, Enemy, 32, 48, 4, 16, 46)                \
    X(headlessR, Enemy, 32, 48, 4, 16, 46)                \
    X(headlessL, Enemy, 32, 48, 4, 16, 46)                \
    X(zombieR, Enemy, 32, 48, 4, 16, 46)                  \
    X(zombyL, Enemy, 32, 48, 4, 16, 46)                   \
    X(runeR, Enemy, 32, 48, 4, 16, 46)                    \
    X(runeL, Enemy, 32, 48, 4, 16, 46)                    \
    X(pumpkindemonioR, Enemy, 32, 48, 4, 16, 46)          \
    X(pumpkindemonioL, Enemy, 32, 48, 4, 16, 46)          \
    X(PhantomHorseWalkR, Enemy, 48, 64, 4, 24, 62)        \
    X(PhantomHorseWalkL, Enemy, 48, 64, 4, 24, 62)        \
    X(PhantomHorseJumpR, Enemy, 48, 64, 4, 24, 62)        \
    X(PhantomHorseJumpL, Enemy, 48, 64, 4, 24, 62)        \
    X(smkwbearR, Enemy, 48, 64, 4, 24, 62)                \
    X(smkwbearL, Enemy, 48, 64, 4, 24, 62)                \
    X(demoniobR, Enemy, 32, 48, 4, 16, 46)                \
    X(demoniobL, Enemy, 32, 48, 4, 16, 46)                \
    X(CrowFlyR, Enemy, 32, 24, 4, 16, 12)                 \
    X(CrowFlyL, Enemy, 32, 24, 4, 16, 12)                 \
    X(vulturefly, Enemy, 48, 32, 4, 24, 16)               \
    X(bathemoth, Enemy, 32, 24, 4, 16, 12)                \
    X(hungbatz, Enemy, 24, 24, 1, 12, 0)                  \
    X(batzR, Enemy, 24, 16, 4, 12, 8)                     \
    X(batzL, Enemy, 24, 16, 4, 12, 8)                     \
    X(eyebatza, Enemy, 24, 24, 4, 12, 12)                 \
    X(eyebatzb, Enemy, 24, 24, 4, 12, 12)                 \
    X(eyebatzc, Enemy, 24, 24, 4, 12, 12)                 \
    X(vampiereR, Enemy, 32, 48, 4, 16, 46)                \
    X(vampiereL, Enemy, 32, 48, 4, 16, 46)                \
    X(vampierewingsL, Enemy, 32, 48, 4, 16, 46)           \
    X(dragonleft, Enemy, 48, 40, 4, 24, 40)               \
    X(paradisebird, Enemy, 24, 16, 4, 12, 8)              \
    X(dovefly, Enemy, 24, 16, 4, 12, 8)                   \
    X(soldierfly, Enemy, 24, 24, 4, 12, 12)               \
    /* --- bosses --- */                                  \
    X(HordeWalkR, Boss, 64, 96, 4, 32, 96)                \
    X(HordeWalkL, Boss, 64, 96, 4, 32, 96)                \
    X(HordeLittleR, Enemy, 32, 32, 2, 16, 32)             \
    X(HordeLittleL, Enemy, 32, 32, 2, 16, 32)             \
    X(titanR, Boss, 96, 128, 4, 48, 126)                  \
    X(titanL, Boss, 96, 128, 4, 48, 126)                  \
    X(manoblueR, Boss, 64, 96, 4, 32, 94)                 \
    X(manoblueL, Boss, 64, 96, 4, 32, 94)                 \
    X(manoblueattackR, Boss, 64, 96, 4, 32, 94)           \
    X(manoblueattackL, Boss, 64, 96, 4, 32, 94)           \
    X(bluefireballl, Shot, 24, 24, 2, 12, 12)             \
    X(boomerangL, Shot, 24, 24, 2, 12, 12)                \
    X(windgodattackR, Boss, 96, 96, 4, 48, 94)            \
    X(windgodattackL, Boss, 96, 96, 4, 48, 94)            \
    X(godtwisterwind, Prop, 48, 64, 4, 24, 32)            \
    X(godoilbarrel, Prop, 32, 32, 1, 16, 16)              \
    X(snakesR, Enemy, 32, 16, 2, 16, 8)                   \
    X(snakesL, Enemy, 32, 16, 2, 16, 8)                   \
    X(windgodcloak, Prop, 64, 32, 1, 32, 30)              \
    X(kingofseas, Boss, 128, 128, 4, 64, 64)              \
    X(kingofseasL, Boss, 128, 128, 4, 64, 64)             \
    X(kingofseasattackL, Boss, 128, 128, 4, 64, 64)       \
    X(vecerR, Boss, 96, 128, 4, 48, 126)                  \
    X(vecerL, Boss, 96, 128, 4, 48, 126)                  \
    X(vecerattackR, Boss, 96, 128, 4, 48, 126)            \
    X(vecerattackL, Boss, 96, 128, 4, 48, 126)            \
    X(greenfireball, Shot, 24, 24, 2, 12, 12)             \
    X(wiseicemanR, Boss, 96, 96, 4, 48, 48)               \
    X(wiseicemanL, Boss, 96, 96, 4, 48, 48)               \
    X(orospointR, Boss, 64, 96, 4, 32, 94)                \
    X(orospointL, Boss, 64, 96, 4, 32, 94)                \
    X(behemothR, Boss, 96, 128, 4, 48, 126)               \
    X(behemothL, Boss, 96, 128, 4, 48, 126)               \
    X(cadabarR, Boss, 128, 128, 4, 64, 126)               \
    X(cadabarL, Boss, 128, 128, 4, 64, 126)               \
    X(skeleduoR, Boss, 96, 128, 4, 48, 126)               \
    X(skeleduoL, Boss, 96, 128, 4, 48, 126)               \
    X(skeleduoattackR, Boss, 96, 128, 4, 48, 126)         \
    X(skeleduoattackL, Boss, 96, 128, 4, 48, 126)         \
    X(thebigcreeperL, Boss, 128, 64, 5, 64, 62)           \
    X(thebigcreeperR, Boss, 128, 64, 5, 64, 62)           \
    /* the world-eater, its corpse and its tentacles */   \
    X(martranfinal, Boss, 192, 256, 4, 96, 254)           \
    X(martrandead, Boss, 192, 256, 4, 96, 254)            \
    X(martranenta, Boss, 48, 192, 4, 24, 190)             \
    /* the finale: throne, halves, last form, its end */  \
    X(ruvidozathroned, Boss, 160, 192, 4, 80, 190)        \
    X(ruvidozashooterL, Boss, 100, 166, 4, 0, 0)          \
    X(ruvidozashooterR, Boss, 100, 166, 4, 0, 0)          \
    X(ruvidozakill, Boss, 240, 460, 4, 0, 0)              \
    X(ruvidozadisappear, Boss, 240, 460, 30, 0, 0)        \
    X(dracflamerR, Shot, 48, 16, 2, 24, 8)                \
    X(dracflamerL, Shot, 48, 16, 2, 24, 8)                \
    /* walking bosses' masks end at their origin */       \
    X(bossmaskman, Marker, 64, 94, 1, 32, 94)             \
    X(bossmaskwide, Marker, 96, 94, 1, 48, 94)            \
    X(bossmasktall, Marker, 96, 126, 1, 48, 126)          \
    /* --- story: horseback battle, figures --- */        \
    X(mercbattlewalkR, Figure, 96, 80, 4, 48, 80)         \
    X(mercbattlejumpR, Figure, 96, 80, 1, 48, 80)         \
    X(mercbattleswingR, Figure, 96, 80, 2, 48, 80)        \
    X(cutscnwarrior, Figure, 80, 80, 4, 40, 80)           \
    X(cutscnflagwarrior, Figure, 80, 80, 4, 40, 80)       \
    X(cutscnevil, Enemy, 80, 80, 4, 40, 80)               \
    X(cutscneviltwo, Enemy, 80, 80, 4, 40, 80)            \
    X(cutscnfloor, Marker, 64, 16, 1, 0, 0)               \
    X(cutscnledge, Marker, 64, 16, 1, 0, 0)               \
    X(pumpkin, Prop, 48, 48, 1, 24, 48)                   \
    X(pumpkincut, Prop, 48, 48, 4, 24, 48)                \
    X(comebat, Prop, 64, 48, 1, 32, 48)                   \
    X(cutscenesentry, Figure, 48, 64, 4, 24, 64)          \
    X(barblack, Marker, 640, 220, 1, 0, 0)                \
    X(wordsofuture, Text, 520, 120, 20, 0, 0)             \
    X(speakersentry, Portrait, 120, 120, 2, 120, 0)       \
    /* --- front end: the world map's menu tiles --- */   \
    X(btnTITLE, Button, 96, 32, 1, 0, 0)                  \
    X(btnFIGHTERS, Button, 96, 32, 1, 0, 0)               \
    X(btnPLAYER_TWO, Button, 96, 32, 1, 0, 0)             \
    X(btnOPEN_ALL, Button, 96, 32, 1, 0, 0)               \
    X(btnSAVE, Button, 96, 32, 1, 0, 0)                   \
    X(btnLOAD, Button, 96, 32, 1, 0, 0)                   \
    /* --- front end: the world map --- */                \
    X(stagetile, Tile, 32, 32, 1, 0, 0)                   \
    X(stagetilelocked, Tile, 32, 32, 1, 0, 0)             \
    X(bosstile, Tile, 32, 32, 1, 0, 0)                    \
    X(bosstilelocked, Tile, 32, 32, 1, 0, 0)              \
    X(mapcursor, Effect, 24, 24, 4, 12, 12)               \
    X(stageexitdoor, Prop, 32, 96, 1, 16, 96)             \
    /* --- front end: player one's fighter select --- */  \
    X(portraitMerciless, Portrait, 48, 48, 1, 0, 0)       \
    X(portraitUrek, Portrait, 48, 48, 1, 0, 0)            \
    X(portraitArgus, Portrait, 48, 48, 1, 0, 0)           \
    X(portraitCharlie, Portrait, 48, 48, 1, 0, 0)         \
    X(portraitJoshua, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitDynamo, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitMegalus, Portrait, 48, 48, 1, 0, 0)         \
    X(portraitKeeper, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitDragonslayer, Portrait, 48, 48, 1, 0, 0)    \
    X(portraitDiadem, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitHeadHunter, Portrait, 48, 48, 1, 0, 0)      \
    X(portraitWaterAngel, Portrait, 48, 48, 1, 0, 0)      \
    X(portraitSentry, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitEmerald, Portrait, 48, 48, 1, 0, 0)         \
    X(portraitElote, Portrait, 48, 48, 1, 0, 0)           \
    X(portraitVinchi, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitCronin, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitGargantuan, Portrait, 48, 48, 1, 0, 0)      \
    X(portraitGhostman, Portrait, 48, 48, 1, 0, 0)        \
    X(portraitBloodgore, Portrait, 48, 48, 1, 0, 0)       \
    X(portraitJai, Portrait, 48, 48, 1, 0, 0)             \
    X(portraitBlackstar, Portrait, 48, 48, 1, 0, 0)       \
    X(portraitHidden, Tile, 48, 48, 1, 0, 0)              \
    X(selectorgem, Pickup, 16, 16, 1, 0, 0)               \
    X(txtJOYSTICK_OR_KEYBOARD, Text, 416, 56, 1, 0, 0)    \
    X(btnJOYSTICK_BUTTON_1, Button, 260, 28, 1, 0, 0)     \
    X(btnKEYBOARD_ENTER, Button, 220, 28, 1, 0, 0)        \
    /* --- front end: player two's fighter select --- */  \
    X(portraitTeshin, Portrait, 48, 48, 1, 0, 0)          \
    X(portraitSpeedfire, Portrait, 48, 48, 1, 0, 0)       \
    X(portraitKarthune, Portrait, 48, 48, 1, 0, 0)        \
    X(selectorgemtwo, Pickup, 16, 16, 1, 0, 0)            \
    X(btnPLAYER_TWO_BUTTON_1, Button, 260, 28, 1, 0, 0)   \
    /* --- front end: the versus screens --- */           \
    X(versusgemone, Pickup, 16, 16, 1, 8, 8)              \
    X(versusgemtwo, Pickup, 16, 16, 1, 8, 8)              \
    X(arenagem, Pickup, 16, 16, 1, 8, 8)                  \
    X(versusportraitone, Portrait, 96, 96, 1, 48, 48)     \
    X(versusportraittwo, Portrait, 96, 96, 1, 48, 48)     \
    X(tilearenaone, Tile, 128, 96, 1, 64, 48)             \
    X(tilearenatwo, Tile, 128, 96, 1, 64, 48)             \
    X(tilearenathree, Tile, 128, 96, 1, 64, 48)           \
    X(tilearenafour, Tile, 128, 96, 1, 64, 48)            \
    /* --- front end: the large-portrait gallery --- */   \
    X(xlportrait01, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait02, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait03, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait04, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait05, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait06, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait07, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait08, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait09, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait10, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait11, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait12, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait13, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait14, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait15, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait16, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait17, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait18, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait19, Portrait, 160, 200, 1, 40, 200)       \
    X(xlportrait20, Portrait, 160, 200, 1, 40, 200)       \
    X(galleryframe, Tile, 56, 72, 2, 28, 36)              \
    /* --- front end --- */                               \
    X(presentslogo, Text, 320, 64, 1, 160, 32)            \
    /* --- front end: splash, intro, title --- */         \
    X(bloodyhand, Effect, 48, 64, 1, 24, 32)              \
    X(sprKARTHUNE_GAMES, Text, 320, 96, 8, 160, 48)       \
    X(introriderwalk, Figure, 32, 64, 4, 16, 64)          \
    X(bigclouds, Marker, 160, 64, 1, 80, 32)              \
    X(introbat, Enemy, 32, 24, 4, 16, 12)                 \
    X(introdovebird, Enemy, 32, 24, 4, 16, 12)            \
    X(warriorridewalk, Figure, 48, 64, 4, 24, 64)         \
    X(kingridewalk, Figure, 48, 64, 4, 24, 64)            \
    X(sinnerrun, Figure, 32, 64, 4, 16, 64)               \
    X(risingfigure, Figure, 32, 64, 1, 16, 64)            \
    X(stopmarker, Marker, 64, 16, 1, 0, 0)                \
    X(blooddripper, Marker, 8, 8, 1, 4, 4)                \
    X(txtPRESS_START, Text, 320, 32, 1, 160, 16)          \
    X(txtPRESS_ANY_KEY, Text, 320, 32, 1, 160, 16)        \
    X(sprOSKARA, Text, 480, 120, 16, 240, 60)             \
    X(sprOSKARA_REBORN, Text, 480, 120, 16, 240, 60)      \
    X(txtOSKARA, Text, 480, 120, 1, 240, 60)              \
    X(txtOSKARA_REBORN, Text, 480, 120, 1, 240, 60)       \
    X(btnSTART_GAME, Button, 160, 26, 3, 80, 13)          \
    X(btnABOUT_OSKARA, Button, 160, 26, 3, 80, 13)        \
    X(btnEXIT, Button, 160, 26, 3, 80, 13)                \
    X(btnSTART_TWO, Button, 160, 26, 3, 80, 13)           \
    X(btnMERCILESS, Button, 160, 26, 3, 80, 13)           \
    X(btnSOUND_TEST, Button, 160, 26, 3, 80, 13)          \
    X(btnCHEATS, Button, 160, 26, 3, 80, 13)              \
    X(menucursor, Shot, 24, 16, 1, 112, 8)                \
    X(menubound, Marker, 400, 16, 1, 0, 0)                \
    X(atlanwaterfall, Water, 96, 480, 1, 48, 480)         \
    X(btnTWO_PLAYERS, Button, 160, 40, 3, 80, 20)         \
    X(btnONE_PLAYER, Button, 160, 40, 3, 80, 20)          \
    X(btnSTART, Button, 160, 40, 3, 80, 20)               \
    X(btnTO_THE_MAP, Button, 160, 40, 3, 80, 20)          \
    /* --- front end: the story scenes --- */             \
    X(mysticlight, Effect, 96, 96, 8, 48, 48)             \
    X(wordsohammer, Text, 640, 64, 20, 0, 0)              \
    X(wordsgods, Text, 480, 64, 14, 240, 32)              \
    X(riverscenetrigger, Marker, 64, 128, 1, 32, 128)     \
    X(kingonthecliffs, Figure, 32, 64, 1, 16, 64)         \
    X(kingcliffrock, Prop, 128, 128, 1, 64, 0)            \
    X(mercilessgod, Figure, 48, 96, 1, 24, 96)            \
    X(godsscenewalk, Figure, 32, 64, 4, 16, 64)           \
    /* --- front end: cheats, music screens --- */        \
    X(ALLBLOCK, Symbols, 48, 48, 8, 24, 24)               \
    X(cheatcursor, Tile, 60, 60, 2, 30, 30)               \
    X(btn_ENTER, Button, 56, 40, 3, 28, 20)               \
    X(btn_EXIT, Button, 56, 40, 3, 28, 20)                \
    X(songcursor, Tile, 16, 16, 2, 8, 8)                  \
    X(selectbound, Marker, 32, 32, 1, 0, 0)               \
    X(btn_PLAY, Button, 96, 32, 3, 48, 16)                \
    X(btn_NEXT, Button, 96, 32, 3, 48, 16)                \
    X(btn_PREVIOUS, Button, 96, 32, 3, 48, 16)            \
    X(btn_STOP, Button, 96, 32, 3, 48, 16)                \
    X(btn_BACK, Button, 96, 32, 3, 48, 16)                \
    X(btn_RETRO_MUSIC, Button, 200, 32, 3, 100, 16)       \
    X(pictureframe, Tile, 136, 136, 1, 68, 68)            \
    X(deadpic, Portrait, 128, 128, 2, 64, 64)             \
    X(darkwaterglobe, Prop, 128, 128, 8, 64, 64)          \
    X(timegateglobe, Prop, 128, 128, 8, 64, 64)           \
    X(jungleglobe, Prop, 128, 128, 8, 64, 64)             \
    X(godsglobe, Prop, 128, 128, 8, 64, 64)               \
    X(warhammerglobe, Prop, 128, 128, 8, 64, 64)          \
    X(oskaraglobe, Prop, 128, 128, 8, 64, 64)             \
    X(battleglobe, Prop, 128, 128, 8, 64, 64)             \
    X(makerjingleglobe, Prop, 128, 128, 8, 64, 64)        \
    X(finalcutglobe, Prop, 128, 128, 8, 64, 64)           \
    X(ruvidozaglobe, Prop, 128, 128, 8, 64, 64)           \
    X(emeraldglobe, Prop, 128, 128, 8, 64, 64)            \
    X(bossglobe, Prop, 128, 128, 8, 64, 64)               \
    X(forestglobe, Prop, 128, 128, 8, 64, 64)             \
    X(cityglobe, Prop, 128, 128, 8, 64, 64)               \
    X(darkglobe, Prop, 128, 128, 8, 64, 64)               \
    X(waterfrontglobe, Prop, 128, 128, 8, 64, 64)         \
    X(iceglobe, Prop, 128, 128, 8, 64, 64)                \
    X(riverglobe, Prop, 128, 128, 8, 64, 64)              \
    X(desertglobe, Prop, 128, 128, 8, 64, 64)             \
    X(pselectglobe, Prop, 128, 128, 8, 64, 64)            \
    X(heightsglobe, Prop, 128, 128, 8, 64, 64)            \
    X(cavernglobe, Prop, 128, 128, 8, 64, 64)             \
    X(unholyglobe, Prop, 128, 128, 8, 64, 64)             \
    X(landsglobe, Prop, 128, 128, 8, 64, 64)

// Backgrounds: X(name, width, height, style, colour); colour 0 keeps the
// style's own (colours from colours.h).
#define OSKARA_BACKGROUNDS(X)                                          \
    X(bgsky, 640, 480, sky, 0)                                         \
    /* the glow a relic flashes over the stage */                      \
    X(bgrelicflash, 640, 480, plain, 0)                                \
    /* the pause menu's picture */                                     \
    X(INTROBUTT, 280, 110, night, 0)                                   \
    /* the fighter select */                                           \
    X(bgselectnight, 640, 480, night, 0)                               \
    /* the world map */                                                \
    X(bgmapsky, 640, 480, night, 0)                                    \
    X(bgmapmountains, 640, 480, mountains, 0)                          \
    X(bgmaphills, 640, 480, hills, 0)                                  \
    /* title layers, intro storm, lightning */                         \
    X(bgtitlenight, 640, 480, stars, 0)                                \
    X(bgtitlewaterfall, 640, 480, clouds, 0)                           \
    X(bgtitlecastle, 640, 480, castle, 0)                              \
    X(bgtitlehills, 640, 480, hills, 0)                                \
    X(bgintrostorm, 640, 480, night, 0)                                \
    X(bglightningone, 640, 480, storm, kDarkthroneSky)                 \
    X(bglightningtwo, 640, 480, storm, kDarkthroneFar)                 \
    X(bglightningthree, 640, 480, storm, kDarkthroneSky)               \
    /* the Warhammer land: a stormy sky, grey peaks, olive hills */    \
    X(bgwarhammersky, 640, 480, sky, kWarhammerSky)                    \
    X(bgwarhammermountains, 640, 480, mountains, kWarhammerMountains)  \
    X(bgwarhammerhills, 640, 480, hills, kWarhammerHills)              \
    /* the Forest of Dark Souls: night over two rows of firs */        \
    X(bgforestnight, 640, 480, night, kForestNight)                    \
    X(bgforestfar, 640, 480, forest, kForestFar)                       \
    X(bgforestnear, 640, 480, forest, kForestNear)                     \
    /* the King's Paradise: a bright sky, the sea, sandstone cliffs */ \
    X(bgzeoseksky, 640, 480, sky, kParadiseSky)                        \
    X(bgzeoseksea, 640, 480, sea, kParadiseSea)                        \
    X(bgzeosekcliffs, 640, 480, cliff, kParadiseCliffs)                \
    /* the Cold Waters: a pale sky, snowy peaks, the icy sea */        \
    X(bgcoldsky, 640, 480, sky, kColdSky)                              \
    X(bgcoldmountains, 640, 480, mountains, kColdMountains)            \
    X(bgcoldsea, 640, 480, sea, kColdSea)                              \
    /* the Cold Moon: a starry night, moonlit peaks, the ice field */  \
    X(bgcoldmoonsky, 640, 480, stars, kColdMoonSky)                    \
    X(bgcoldmoonfar, 640, 480, mountains, kColdMoonFar)                \
    X(bgcoldmoonnear, 640, 480, hills, kColdMoonNear)                  \
    /* the Darkwaters: night, dark peaks, the black lake */            \
    X(bgdarkwaterssky, 640, 480, stars, kDarkwatersSky)                \
    X(bgdarkwatersfar, 640, 480, mountains, kDarkwatersFar)            \
    X(bgdarkwaterslake, 640, 480, lake, kDarkwatersLake)               \
    /* Brimstone: a moonlit sky, the castle, the gorge's walls */      \
    X(bgbrimstonesky, 640, 480, stars, kBrimstoneSky)                  \
    X(bgbrimstonefar, 640, 480, castle, kBrimstoneFar)                 \
    X(bgbrimstonenear, 640, 480, cliff, kBrimstoneNear)                \
    /* the Stone Heights: a clear sky, summits, grey foothills */      \
    X(bgheightssky, 640, 480, clouds, kHeightsSky)                     \
    X(bgheightsfar, 640, 480, mountains, kHeightsFar)                  \
    X(bgheightsnear, 640, 480, hills, kHeightsNear)                    \
    /* the River of Blood: a red sky, maroon crags, dark banks */      \
    X(bgriversky, 640, 480, sky, kRiverSky)                            \
    X(bgrivercrags, 640, 480, mountains, kRiverCrags)                  \
    X(bgriverbanks, 640, 480, hills, kRiverBanks)                      \
    /* the Underground: a dark vault, rock spires, walls */            \
    X(bgundervault, 640, 480, night, kUnderVault)                      \
    X(bgunderrock, 640, 480, mountains, kUnderRock)                    \
    X(bgundercrypt, 640, 480, cave, kUnderCrypt)                       \
    /* the Sacred Gods: a golden sky, pale peaks, the sacred groves */ \
    X(bggodssky, 640, 480, sky, kGodsSky)                              \
    X(bggodspeaks, 640, 480, mountains, kGodsPeaks)                    \
    X(bggodshills, 640, 480, hills, kGodsHills)                        \
    /* the City of Industrial Light: a burning sky, sooty towers */    \
    X(bgcitysky, 640, 480, sky, kCitySky)                              \
    X(bgcityfar, 640, 480, city, kCityFar)                             \
    X(bgcitynear, 640, 480, city, kCityNear)                           \
    /* the Sands of Doom: a pale sky, dunes, the temple's wall */      \
    X(bgsandssky, 640, 480, sky, kSandsSky)                            \
    X(bgsandsfar, 640, 480, hills, kSandsFar)                          \
    X(bgsandsnear, 640, 480, hills, kSandsNear)                        \
    X(bgsandstemple, 640, 480, castle, kSandsTemple)                   \
    /* Emerald Nights: a starry sky, dark and near emerald trees */    \
    X(bgemeraldsky, 640, 480, stars, kEmeraldSky)                      \
    X(bgemeraldfar, 640, 480, forest, kEmeraldFar)                     \
    X(bgemeraldnear, 640, 480, forest, kEmeraldNear)                   \
    /* the Lost World: a hazy green sky, far crags, the near jungle */ \
    X(bgjunglesky, 640, 480, sky, kJungleSky)                          \
    X(bgjunglefar, 640, 480, mountains, kJungleFar)                    \
    X(bgjunglenear, 640, 480, forest, kJungleNear)                     \
    /* the Darkthrone: a storm sky, the far castle, the dark plain */  \
    X(bgdarkthronesky, 640, 480, clouds, kDarkthroneSky)               \
    X(bgdarkthronefar, 640, 480, castle, kDarkthroneFar)               \
    X(bgdarkthronenear, 640, 480, hills, kDarkthroneNear)              \
    /* the backdrop drawers' pictures */                               \
    X(STARGODS, 640, 480, stars, kBackSacred)                          \
    X(LUNGS, 640, 480, forest, kBackBlood)                             \
    X(UNDERDOWN, 640, 480, cave, kBackUnder)                           \
    X(CASTLEPILLARS, 640, 480, castle, kBackPillars)                   \
    X(MOONCOLD, 640, 480, starfield, kBackMoon)                        \
    X(EMNIGHT, 640, 480, forest, kBackEmerald)                         \
    X(EMNIGHTwWATER, 640, 480, lake, kBackEmeraldWater)                \
    X(STARRYSKIES, 640, 480, forest, kBackJungle)                      \
    X(FINALY, 640, 480, night, kBackFinal)                             \
    X(ICEHEIGHTS, 640, 480, mountains, kBackHeights)                   \
    X(CITYSMOG, 640, 480, city, kBackSmog)                             \
    X(bgcourtyard, 640, 480, towers, kBackCourtyard)                   \
    X(bgicefields, 640, 480, mountains, kBackIceFields)                \
    X(bgparadise, 640, 480, sea, kBackParadise)                        \
    X(bgwarhammerfar, 640, 480, hills, kBackWarhammer)                 \
    /* the legend screen: its story slides down */                     \
    X(bglegend, 640, 480, night, 0)                                    \
    /* the extras: cheats and music screens, their help */             \
    X(bgcheats, 640, 480, stars, 0)                                    \
    X(bgsongselect, 640, 480, stars, 0)                                \
    X(bgmusicsettings, 640, 480, stars, 0)                             \
    /* the versus selects, their help */                               \
    X(bgversusone, 640, 480, night, 0)                                 \
    X(bgversustwo, 640, 480, night, 0)                                 \
    X(bgversusarena, 640, 480, night, 0)                               \
    /* the prologue's pictures, the road to the Darkthrone */          \
    X(bgprologueone, 640, 480, night, 0)                               \
    X(bgprologuetwo, 640, 480, night, kBackFinal)                      \
    X(bgprologuethree, 640, 480, stars, 0)                             \
    X(bgprologuefour, 640, 480, night, kBackBlood)                     \
    X(bgdarkthroneroad, 640, 480, castle, kBackFinal)                  \
    /* the large-portrait gallery, its help */                         \
    X(bggallery, 640, 480, stars, 0)

// Sounds: X(name, length in frames, music).
#define OSKARA_SOUNDS(X)             \
    X(DISAPPEARSOUND, 20, false)     \
    /* the fighter selects */        \
    X(CPUSELECTUP, 8, false)         \
    X(YEEHAW, 30, false)             \
    X(NEVERFEAR, 30, false)          \
    /* player core */                \
    X(CPUSELECTDOWN, 8, false)       \
    X(CPUSELECTHIGH, 8, false)       \
    X(PHOEX, 30, false)              \
    X(CPUMEDOLEY, 30, false)         \
    X(HEEAHH, 30, false)             \
    X(HEEYAH, 30, false)             \
    X(AMAZING, 45, false)            \
    /* fighters, stage, weapons */   \
    X(LIFESOUND, 20, false)          \
    X(MAGICDOWN, 20, false)          \
    X(CPULOW, 8, false)              \
    X(SPLASH, 15, false)             \
    X(CPURUSH, 15, false)            \
    X(EMBERS, 15, false)             \
    X(EMBER, 15, false)              \
    X(BLAH, 20, false)               \
    X(GHASTLYLAUGH, 45, false)       \
    X(BIRD, 20, false)               \
    X(FART, 20, false)               \
    X(BLAHDEATH, 30, false)          \
    X(EXPLOSIVES, 30, false)         \
    X(QUAKE, 60, false)              \
    X(ZOMBIEONE, 30, false)          \
    X(ZOMBIETWO, 30, false)          \
    X(EVILLAUGH, 45, false)          \
    X(ARROW, 15, false)              \
    X(ICEE, 20, false)               \
    X(SHATTER, 20, false)            \
    X(FIRESOUND, 20, false)          \
    X(LAZER, 15, false)              \
    X(STARS, 20, false)              \
    X(THUNDERSHOCK, 20, false)       \
    /* enemies and bosses */         \
    X(SQUISH, 15, false)             \
    X(DEADLILONE, 30, false)         \
    X(ROBOBIG, 30, false)            \
    /* the battle, the figures */    \
    X(HORSEWALK, 60, false)          \
    X(KINGEMERALD, 45, false)        \
    X(ROBO, 60, false)               \
    X(deathsound, 200, true)         \
    /* room music and ambience */    \
    X(makerjingle, 150, true)        \
    X(morvanen, 2700, true)          \
    X(warhammer, 3600, true)         \
    X(forestofdarksouls, 3600, true) \
    X(landofcoldwater, 3600, true)   \
    X(kingsparadise, 3600, true)     \
    X(boss, 2400, true)              \
    X(conquered, 3000, true)         \
    X(sorrow, 1800, true)            \
    X(unholy, 2700, true)            \
    X(THUNDERANDRAIN, 300, false)    \
    X(CROWSACREEP, 240, false)       \
    X(BIRDYS, 240, false)

// Timelines are named here; their moments are code, given by the module that
// owns each timeline (Catalog::timelines.get(Tl::NAME)->at(...)).
#define OSKARA_TIMELINES(X) \
    X(HURTFLASH)            \
    X(HURTBIGFLASH)         \
    X(HURTFLASHTWO)         \
    X(FLASHY)               \
    X(NECROTHROWONE)        \
    X(FOLLOWBLAST)          \
    X(THUNDERLINE)          \
    X(DRIPPBLOOD)           \
    X(CLOUDSMOVE)           \
    X(POPPERS)              \
    X(BLUEFIRESKULLS)       \
    X(CANNONLINE)           \
    X(DRAGONBREATHLLINE)    \
    X(DRAGONBREATHRLINE)    \
    X(SHOOTBLSKULLS)        \
    X(BONUSDROPPINGS)       \
    X(DRIPPRACID)           \
    X(RUBBLEFALL)           \
    X(EXPLOSIONS)           \
    X(DARKDRAGONCREATOR)    \
    X(WINDGODWINDS)         \
    X(BUBBLESKINGOSEA)      \
    X(ACIDBALLS)            \
    X(BALLSTHROWS)          \
    X(ICERBALLS)            \
    X(ZOMBIES)              \
    X(MIDBOSSDEATH)         \
    X(BLUFIRESKELEDUOLINE)  \
    X(SKULLERBOSSDEATH)     \
    X(BATTHROW)             \
    X(RUVIDOZASHOOT)        \
    X(RUVIDOZAKILLSHOOT)    \
    X(FLASHREDBLUE)

// Paths are named here; their points are data, given by the module that
// owns each path (Catalog::paths.add(Pth::NAME, ...)).
#define OSKARA_PATHS(X) \
    X(hordepath) X(seakingpath) X(eyebatpatha) X(eyebatpathb) X(eyebatpathc) X(cadabarpath)

namespace Spr {
// Numbers the sprites from 0 in table order: playerdummy is 0, bonushundred 1, bonusthousand 2,
// coinone 3. A row put in the middle raises every id after it by one, so numbers must not be
// written by hand in place of names. The enum is unscoped inside a namespace, which allows the
// short form Spr::coinone and lets an id turn into an int without a cast, as an index or an engine
// argument. The way back, from int to Id, needs a cast. A name used twice in the table does not
// compile.
enum Id : int {
// Keeps the first of seven arguments and adds a comma; kind, sizes and origins are dropped, so
// changing them leaves the ids alone. The parameter count has to match the rows exactly. A new
// column in the sprite table therefore means a new parameter here and in the row macro of
// catalog.cpp, as well as a new value in each row. The comma after the last name is allowed in an
// enum.
#define OSKARA_ENUM_SPRITE(name, kind, w, h, frames, xo, yo) name,
    OSKARA_SPRITES(OSKARA_ENUM_SPRITE)
#undef OSKARA_ENUM_SPRITE
};
}  // namespace Spr

namespace Bg {
// Counts from 0 on its own: bgsky is 0, bgrelicflash 1, INTROBUTT 2. An id therefore means
// something only together with its catalogue, as Spr::playerdummy is 0 too. Once an id has become
// a plain int the compiler can no longer tell a background from a sprite, so keep the enum type in
// signatures where a mix-up is possible, as picture_lines in catalog.cpp does. The separate
// namespaces also let two tables use the same name without a clash.
enum Id : int {
// Style and colour are dropped before the compiler sees them. A misspelt colour constant thus
// passes in files that use just the ids and stops the build in catalog.cpp, where the rows are
// made. A misspelt style passes there as well, because it is turned into text, so check a new
// style word against the ones the painter knows.
#define OSKARA_ENUM_BACKGROUND(name, w, h, style, colour) name,
    // The row X(bgsky, 640, 480, sky, 0) leaves just bgsky and a comma. A new background gets its
    // id from its line alone; words to be drawn on it need a block in picture_lines too, which
    // otherwise returns none for it.
    OSKARA_BACKGROUNDS(OSKARA_ENUM_BACKGROUND)
#undef OSKARA_ENUM_BACKGROUND
};
}  // namespace Bg

namespace Snd {
// Numbers effects and music in one series, starting with DISAPPEARSOUND at 0, CPUSELECTUP at 1 and
// YEEHAW at 2. The id says nothing about which is which: deathsound is marked as music though it
// stands among the effects, and THUNDERANDRAIN, after the room music, is not. Code that has to
// tell them apart needs the music flag of the catalogue entry, not a range of ids. Names differ by
// case and by single letters, as EMBERS and EMBER do, and each spelling is an id of its own.
enum Id : int {
// Length and the music flag are not needed for numbering. Making a sound longer, say from 20 to 25
// frames, changes the row in catalog.cpp and no id. Moving a row changes the ids of the rows it
// passes, even when its values stay the same.
#define OSKARA_ENUM_SOUND(name, length, music) name,
    // The names pass through the preprocessor, so a macro with the same name as a sound, defined
    // by a header included earlier, would replace the enumerator here. The text made with # in
    // catalog.cpp is not replaced that way, and id and name would part. Short names in capitals
    // run the greatest risk; keep that in mind when adding a sound or an include above the tables.
    OSKARA_SOUNDS(OSKARA_ENUM_SOUND)
#undef OSKARA_ENUM_SOUND
};
}  // namespace Snd

namespace Tl {
// Runs from HURTFLASH at 0 to FLASHREDBLUE at 32, one id for each of the 33 names. An id exists as
// soon as the header is included, but the entry behind it is made by register_assets and has no
// moments at first. The owning module fetches the entry by this id and adds to it, so that step
// has to follow registration. A name added to the table without an owner compiles and gives a
// timeline on which nothing happens.
enum Id : int {
// With a single column the helper only adds the comma. It is still needed, because the rows are
// separated by white space and would not form a list of enumerators by themselves.
#define OSKARA_ENUM_TIMELINE(name) name,
    // The same table gives catalog.cpp its rows, so one new line yields both the id and the empty
    // entry, and neither place needs an edit. Removing a line makes every use of the name fail to
    // compile, which shows the modules that still fill or start that timeline.
    OSKARA_TIMELINES(OSKARA_ENUM_TIMELINE)
#undef OSKARA_ENUM_TIMELINE
};
}  // namespace Tl

namespace Pth {
// Six ids, from hordepath at 0 to cadabarpath at 5. Unlike the other four kinds, paths get no
// entry from register_assets: catalog.cpp has no row table for them. Until the owning module has
// added the points under this id, the name is only a number, so the module has to do that before
// anything follows the path. Adding a name to the table is thus half the work; the other half is
// the call that supplies the points.
enum Id : int {
// The name is the only thing kept in the table, so it is also the only thing to drop or keep here.
// The text name of a path is not made from the table as it is for the other assets.
#define OSKARA_ENUM_PATH(name) name,
    // Several X(...) may share a line, as they do in this table, since each is expanded by itself
    // and brings its own comma. The order from left to right counts just as the order of lines
    // does elsewhere: eyebatpatha, third in the row, is 2.
    OSKARA_PATHS(OSKARA_ENUM_PATH)
#undef OSKARA_ENUM_PATH
};
}  // namespace Pth

namespace game {

// Fills the engine's catalogue from the tables above (timelines without
// moments; their owners add them).
void register_assets(eng::Catalog& catalog);

}  // namespace game
