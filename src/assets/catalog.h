// The game's asset catalogues: sprites, backgrounds, sounds, timelines and
// paths, each one table. The enums (Spr::, Bg::, Snd::, Tl::, Pth::) come
// from the same tables, so a misspelt name does not compile. Add an asset by
// adding its line to its folder's section; register_assets fills the
// engine's catalogue from the tables.
#pragma once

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
    X(wallblock, Marker, 16, 64, 1, 0, 0)                 \
    X(watericee, Water, 64, 64, 1, 0, 0)                  \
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
    X(quakemaker, Marker, 64, 64, 1, 0, 0)                \
    X(purplefire, Prop, 32, 48, 11, 16, 48)               \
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
    /* --- enemies: stand-ins until their own art --- */  \
    X(standinDragon, Enemy, 48, 40, 1, 24, 40)            \
    /* --- bosses --- */                                  \
    X(HordeWalkR, Boss, 64, 96, 4, 32, 96)                \
    X(HordeWalkL, Boss, 64, 96, 4, 32, 96)                \
    X(HordeLittleR, Enemy, 32, 32, 2, 16, 32)             \
    X(HordeLittleL, Enemy, 32, 32, 2, 16, 32)             \
    X(titanR, Boss, 96, 128, 4, 48, 126)                  \
    X(titanL, Boss, 96, 128, 4, 48, 126)                  \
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
    X(HEEYAH, 30, false)           \
    X(AMAZING, 45, false)          \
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
    X(ARROW, 15, false)            \
    X(ICEE, 20, false)             \
    X(LAZER, 15, false)            \
    X(STARS, 20, false)            \
    X(THUNDERSHOCK, 20, false)     \
    /* enemies and bosses */       \
    X(SQUISH, 15, false)           \
    X(DEADLILONE, 30, false)       \
    X(deathsound, 200, true)

// Timelines are named here; their moments are code, given by the module that
// owns each timeline (Catalog::timelines.get(Tl::NAME)->at(...)).
#define OSKARA_TIMELINES(X) \
    X(HURTFLASH)            \
    X(HURTBIGFLASH)         \
    X(HURTFLASHTWO)         \
    X(FLASHY)               \
    X(NECROTHROWONE)        \
    X(FOLLOWBLAST)

// Paths are named here; their points are data, given by the module that
// owns each path (Catalog::paths.add(Pth::NAME, ...)).
#define OSKARA_PATHS(X) X(hordepath)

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

namespace Pth {
enum Id : int {
#define OSKARA_ENUM_PATH(name) name,
    OSKARA_PATHS(OSKARA_ENUM_PATH)
#undef OSKARA_ENUM_PATH
};
}  // namespace Pth

namespace game {

// Fills the engine's catalogue from the tables above (timelines without
// moments; their owners add them).
void register_assets(eng::Catalog& catalog);

}  // namespace game
