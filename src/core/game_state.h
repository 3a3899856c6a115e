// The game's shared state: one table of named globals (name, default,
// whether the new-game reset sets it). The struct, the reset, the state dump
// and the save file are all driven by this table.
#pragma once

#include "engine/globals.h"

// X(name, default, reset): the reset flag marks the globals that the
// new-game reset sets back to their default.
#define OSKARA_GLOBALS(X)                                   \
    /* Game setup */                                        \
    X(twoplayer, 0, true)                                   \
    X(pone, 0, true)                                        \
    X(ptwo, 0, true)                                        \
    X(keyjoytwo, 0, true)                                   \
    X(checkpoint, 0, true)                                  \
    X(checkpointroom, 0, true) /* where it was reached */   \
    /* Stage unlock flags, one per stage tile */            \
    X(towarhammerone, 0, true)                              \
    X(towarhammertwo, 0, true)                              \
    X(towarhammerthree, 0, true)                            \
    X(towarhammerboss, 0, true)                             \
    X(toforestone, 0, true)                                 \
    X(toforesttwo, 0, true)                                 \
    X(toforestthree, 0, true)                               \
    X(toforestthreea, 0, true)                              \
    X(tofieryone, 0, true)                                  \
    X(tofierytwo, 0, true)                                  \
    X(tofierythree, 0, true)                                \
    X(tofieryboss, 0, true)                                 \
    X(tosandsone, 0, true)                                  \
    X(tosandstwo, 0, true)                                  \
    X(tosandsthree, 0, true)                                \
    X(tosandsboss, 0, true)                                 \
    X(tojungleone, 0, true)                                 \
    X(tojungletwo, 0, true)                                 \
    X(towaterone, 0, true)                                  \
    X(towatertwo, 0, true)                                  \
    X(towaterthree, 0, true)                                \
    X(towaterboss, 0, true)                                 \
    X(togodsone, 0, true)                                   \
    X(togodstwo, 0, true)                                   \
    X(togodsthree, 0, true)                                 \
    X(toriverone, 0, true)                                  \
    X(torivertwo, 0, true)                                  \
    X(toriverthree, 0, true)                                \
    X(toriverthreea, 0, true)                               \
    X(togroundone, 0, true)                                 \
    X(togroundtwo, 0, true)                                 \
    X(togroundthree, 0, true)                               \
    X(togroundboss, 0, true)                                \
    X(towatersone, 0, true)                                 \
    X(towaterstwo, 0, true)                                 \
    X(towatersthree, 0, true)                               \
    X(tophoenixone, 0, true)                                \
    X(todungeonone, 0, true)                                \
    X(todungeontwo, 0, true)                                \
    X(todungeonthree, 0, true)                              \
    X(todungeonboss, 0, true)                               \
    X(toheightsone, 0, true)                                \
    X(toheightstwo, 0, true)                                \
    X(toheightsthree, 0, true)                              \
    X(toheightsboss, 0, true)                               \
    X(toemeraldone, 0, true)                                \
    X(toemeraldtwo, 0, true)                                \
    X(toemeraldthree, 0, true)                              \
    X(toemeraldboss, 0, true)                               \
    X(tocoldmoonone, 0, true)                               \
    X(toiceone, 0, true)                                    \
    X(toicetwo, 0, true)                                    \
    X(toicethree, 0, true)                                  \
    X(toiceboss, 0, true)                                   \
    X(todarkone, 0, true)                                   \
    X(tobattle, 0, true)                                    \
    X(todarktwo, 0, true)                                   \
    X(todarkthree, 0, true)                                 \
    X(todarkboss, 0, true)                                  \
    /* Boss hit counters and the blue boss's attack pose */ \
    X(hordekill, 0, true)                                   \
    X(crimsonkill, 0, true)                                 \
    X(crimsonkilltwo, 0, true)                              \
    X(manobluekill, 0, true)                                \
    X(windgodkill, 0, true)                                 \
    X(takarkill, 0, true)                                   \
    X(creeperonekill, 0, true)                              \
    X(creepertwokill, 0, true)                              \
    X(creeperthreekill, 0, true)                            \
    X(creeperfourkill, 0, true)                             \
    X(creeperfivekill, 0, true)                             \
    X(dungeonbosskill, 0, true)                             \
    X(bumkill, 0, true)                                     \
    X(emperorbosskill, 0, true)                             \
    X(frostkill, 0, true)                                   \
    X(ogrekill, 0, true)                                    \
    X(worldeaterkill, 0, true)                              \
    X(martrankill, 0, true)                                 \
    X(manoblueattack, 0, true)                              \
    /* Cheat flags */                                       \
    X(altintro, 0, true)                                    \
    X(alllev, 0, true)                                      \
    X(livesstartcheat, 0, true)                             \
    X(showcheat, 0, true)                                   \
    X(fenixking, 0, true)                                   \
    X(kingo, 0, true)                                       \
    X(emking, 0, true)                                      \
    X(yeehaw, 0, true)                                      \
    X(vinchime, 0, true)                                    \
    /* Player one */                                        \
    X(direc, 0, true)                                       \
    X(hurtme, 1, true)                                      \
    X(hide, 0, true)                                        \
    X(superpow, 0, true)                                    \
    X(okshoot, 0, true)                                     \
    X(oksuper, 0, true)                                     \
    X(powertype, 0, true)                                   \
    X(iamultra, 0, true)                                    \
    X(hangme, 0, true)                                      \
    X(inwater, 0, true)                                     \
    X(fallndie, 0, true)                                    \
    X(defaultshake_x, 0, true)                              \
    X(defaultshake_y, 0, true)                              \
    /* Player two */                                        \
    X(directwo, 0, true)                                    \
    X(jumptwo, 0, true)                                     \
    X(jumpoktwo, 1, true)                                   \
    X(hangedtwo, 0, true)                                   \
    X(hangmetwo, 0, true)                                   \
    X(okshoottwo, 0, true)                                  \
    X(oksupertwo, 0, true)                                  \
    X(superpowtwo, 0, true)                                 \
    X(powertypetwo, 0, true)                                \
    /* Pickups, continues and combo */                      \
    X(coins, 0, true)                                       \
    X(unocontinue, 0, true)                                 \
    X(enemygothit, 0, true)                                 \
    X(newcomboscore, 0, true)                               \
    X(hurtbigenemy, 0, true)                                \
    /* Music */                                             \
    X(musik, 0, true)                                       \
    X(playmusik, 1, true)                                   \
    /* Bookkeeping that nothing reads */                    \
    X(restartok, 1, true)                                   \
    X(numberofplayer, 0, true)                              \
    X(restarted, 0, true)                                   \
    X(shoot, 0, true)                                       \
    X(hurt, 0, true)                                        \
    X(martranattack, 0, true)                               \
    X(inwatertwo, 0, true)                                  \
    X(super, 0, true)                                       \
    X(supertwo, 0, true)                                    \
    /* Game setup owned by the select screens */            \
    X(keyjoy, 0, false)                                     \
    X(chosetwo, 0, false)                                   \
    /* Unlock flags read by nothing */                      \
    X(togodsscene, 0, false)                                \
    X(toworldeater, 0, false)                               \
    /* Boss state */                                        \
    X(ruvidozakill, 0, false)                               \
    X(seaattack, 0, false)                                  \
    X(vecershoot, 0, false)                                 \
    /* Player one, kept across new games */                 \
    X(jump, 0, false)                                       \
    X(jumpok, 0, false)                                     \
    X(hanged, 0, false)                                     \
    X(okswing, 0, false)                                    \
    X(still, 0, false)                                      \
    X(swing, 0, false)                                      \
    X(shooting, 0, false)                                   \
    X(stopsplashing, 0, false)                              \
    X(jetboost, 0, false)                                   \
    X(axecollect, 0, false)                                 \
    X(menuon, 0, false)                                     \
    X(okdetonate, 0, false)                                 \
    X(shot, 0, false)                                       \
    X(sandpit, 0, false)                                    \
    X(sinking, 0, false)                                    \
    X(insand, 0, false)                                     \
    /* Player two, kept across new games */                 \
    X(hurtmetwo, 0, false)                                  \
    X(ptwodead, 0, false)                                   \
    X(fallndietwo, 0, false)                                \
    X(outtwoplayer, 0, false)                               \
    X(ptwocreated, 0, false)                                \
    X(axecollecttwo, 0, false)                              \
    X(superpowtywo, 0, false)                               \
    X(okdetonatetwo, 0, false)                              \
    X(makescore, 0, false)                                  \
    X(newcombscor, 0, false)                                \
    X(insandtwo, 0, false)                                  \
    X(hidetwo, 0, false)                                    \
    /* Relic flags and the random item */                   \
    X(igotjai, 0, false)                                    \
    X(igotghastly, 0, false)                                \
    X(igotkemerald, 0, false)                               \
    X(igotthaman, 0, false)                                 \
    X(igotdstaff, 0, false)                                 \
    X(igotdlightsabre, 0, false)                            \
    X(igotdmatch, 0, false)                                 \
    X(igotdmoon, 0, false)                                  \
    X(igotredskull, 0, false)                               \
    X(randomitemm, 0, false)                                \
    /* Versus arena */                                      \
    X(mpone, 0, false)                                      \
    X(mptwo, 0, false)                                      \
    X(mPONElives, 0, false)                                 \
    X(mPTWOlives, 0, false)                                 \
    X(mPONEhealth, 0, false)                                \
    X(mPTWOhealth, 0, false)                                \
    X(mPONEhurt, 0, false)                                  \
    X(mPTWOhurt, 0, false)                                  \
    X(mOKSHOOTONE, 0, false)                                \
    X(mOKSHOOTTWO, 0, false)                                \
    /* Owned elsewhere or read by nothing */                \
    X(chose, 0, false)                                      \
    X(numberofplayers, 0, false)                            \
    X(kinises, 0, false)                                    \
    X(powerlag, 0, false)                                   \
    X(buttononetwo, 0, false)

// One double for each row of the table, so flags, counters and scores share a type and a single
// kind of pointer can register them all. Flags are kept as 0 or 1, and code may test them with a
// tolerance, as the axe fighter does with `axecollect`. The engine's entries point into one
// particular object: copying a GameState copies its values but not its registration, so new values
// have to be assigned into the registered object. The struct sits outside namespace game, and code
// inside that namespace finds it by ordinary lookup.
struct GameState {
// Uses the name and the default and drops the reset flag, so `GameState{}` puts every global at
// its default, whichever group it is in. The new-game reset is narrower: with `coins` at 30 and
// `axecollect` at 1, it brings `coins` (flag true) to 0 and leaves `axecollect` (flag false) at 1,
// while `GameState{}` sets both to 0. Defaults are 0 except for `hurtme`, `jumpoktwo`, `playmusik`
// and `restartok`, which start at 1; `X(hurtme, 1, true)` gives `double hurtme = 1;`.
#define OSKARA_GLOBAL_MEMBER(name, initial, reset) double name = initial;
    // Members follow table order, from `twoplayer` to `buttononetwo`. Each row brings its own
    // semicolon, so none follows here. A new global needs only a new row, ending in a backslash
    // unless it is the last; notes between rows must use the block form, because a line comment
    // would run on through the backslashes and swallow the rows below it. A repeated name fails to
    // compile as a duplicate member, but near-alike names are separate fields: `superpowtwo` and
    // `superpowtywo`, or `newcomboscore` and `newcombscor`. Renaming a row also changes the name
    // text registered with the engine.
    OSKARA_GLOBALS(OSKARA_GLOBAL_MEMBER)
#undef OSKARA_GLOBAL_MEMBER
};

namespace game {

// Registers every global of `state` with the engine's table.
void register_globals(GameState& state, eng::Globals& globals);

}  // namespace game
