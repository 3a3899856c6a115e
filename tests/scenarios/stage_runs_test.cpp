// Every stage and boss room played by a script with one fighter of each body
// family that the select offers, on the scheme that fighter plays, from the
// room's start to the world map: a stage through its exit (and the scene it
// leads into), a boss room through the boss's death. The run must lose no
// life on the way.
#include <gtest/gtest.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/game.h"
#include "engine/runner.h"

namespace {

// The fighters, one of each family, with the scheme each script plays.
struct Family {
    // Becomes the first part of the test's name, where run_name turns the space of "last family"
    // into an underscore, and the first word of the printed row. Two families must not share it,
    // since googletest needs a different name for each row.
    const char* name;
    // Kept as text because play() only pastes it behind "pone=" to build a --set argument; nothing
    // here reads it as a number.
    const char* pone;
    // Sent for the gamepad family too, as keyjoy=0, so that a run does not rest on the game's
    // default for this setting.
    const char* keyjoy;  // the keyboard-or-joystick fighters' device: 0 keys, 1 joystick 1
};
// The initializers are positional: name, pone, keyjoy. The rows of kRuns copy these constants, so
// changing pone here moves all the rows of that family to another fighter, whose scripts would
// then have to fit it. The side path test below also plays with this one.
const Family kTemplate{"template", "1", "0"};        // MERCILESSALT
const Family kGamepad{"gamepad", "0", "0"};          // MERCILESS polls gamepad 1 itself
// A row with this family starts its run with --set pone=6 and --set keyjoy=1, the one family here
// whose own settings choose the joystick.
const Family kJoystick{"joystick", "6", "1"};        // CHARLIE reads joystick 1 itself
const Family kLastFamily{"last family", "36", "0"};  // GHOSTMAN on the keys

// An aggregate filled by position. Five of its fields in a row are plain C strings, so a script
// and a frame count given in the wrong order would still compile. The two lists at the end have
// defaults, which lets most rows stop after the flag; a new field belongs behind them with a
// default of its own, or the existing rows would shift.
struct StageRun {
    // Held by value: the copy is three pointers to string literals, which live as long as the
    // program.
    Family family;
    // Goes to --room as it stands and forms the second part of the test's name. A family and room
    // may therefore stand together in one row of kRuns only; another road through the same room
    // needs a different name or a test of its own, as GODSTWO has below.
    const char* room;
    // The bare file name; play() puts the fixtures directory in front. The script is tied to its
    // family, because each family is played through its own device.
    const char* input;                    // tests/fixtures/
    // Text, since it is passed on as the value of --frames. The dump shows the state at the end of
    // this count, so the number has to grow with a script that takes longer: HEIGHTSTWO runs 1845
    // frames for the template but 1035 for the gamepad family.
    const char* frames;                   // the run's length: the map is reached before its end
    // A key under "globals" in the dump, which must be 1 at the end. It has to be spelled as the
    // dump spells it, because operator[] on a const json object requires the key to be there.
    const char* flag;                     // what the run opens on the map
    // Whole NAME=VALUE texts, added behind the settings that play() gives to every run. The
    // WORLDEATER row uses one to start with todarkboss=1 and names the same flag as its result, so
    // its flag check shows that the value is still 1 at the end, not that the room has set it.
    std::vector<const char*> sets = {};   // further --set NAME=VALUE
    // Guards against reaching the map by the wrong way. The GODSTWO rows list togodsscene here,
    // and write an empty {} for the further sets before it, because the fields are filled by
    // position.
    std::vector<const char*> unset = {};  // flags the run must leave at 0
};

// One row a fighter and room: family, room, script, frames, flag[, {further sets}, {flags
// left at 0}].
const std::vector<StageRun> kRuns = {
    {kTemplate, "LANDOFCOLDWATERTWO", "stage_landofcoldwatertwo.input", "1890", "toicethree"},
    {kTemplate, "DARKSOULSONE", "stage_darksoulsone.input", "1860", "toforesttwo"},
    {kTemplate, "WARHAMMERTHREE", "stage_warhammerthree.input", "2080", "towarhammerboss"},
    {kTemplate, "WARHAMMERONE", "stage_warhammerone.input", "770", "towarhammertwo", {"keyjoy=1"}},
    {kTemplate, "WARHAMMERBOSS", "boss_warhammer.input", "1010", "toforestone"},
    {kTemplate, "DARKSOULSBOSS", "boss_forest.input", "1400", "tofieryone"},
    {kTemplate, "WARHAMMERTWO", "stage_warhammertwo.input", "2220", "towarhammerthree"},
    {kTemplate, "WATERFRONTTWO", "stage_waterfronttwo.input", "2585", "towaterthree"},
    {kTemplate, "DARKSOULSTWO", "stage_darksoulstwo.input", "1100", "toforestthree"},
    {kTemplate, "DARKSOULSTHREE", "stage_darksoulsthree.input", "1400", "toforestthreea"},
    {kTemplate, "UNDERGROUNDONE", "stage_undergroundone.input", "2670", "togroundtwo"},
    {kTemplate, "UNDERGROUNDTWO", "stage_undergroundtwo.input", "1220", "togroundthree"},
    {kTemplate, "UNDERGROUNDTHREE", "stage_undergroundthree.input", "1620", "togroundboss"},
    {kTemplate, "CITYOFLIGHTBOSS", "boss_cityoflight.input", "1260", "tosandsone"},
    // Through the opened gate to the way on, before the death's own road
    // back to the map (400 frames after it) could end the run.
    {kTemplate, "BRIMSTONEBOSS", "boss_brimstone.input", "1330", "toheightsone"},
    {kTemplate, "HEIGHTSBOSS", "boss_heights.input", "940", "toemeraldone"},
    {kTemplate, "EMERALDBOSS", "boss_emerald.input", "1970", "toiceone"},
    {kTemplate, "LANDOFCOLDWATERBOSS", "boss_coldwater.input", "1660", "todarkone"},
    {kTemplate, "WATERFRONTBOSS", "boss_waterfront.input", "1800", "toriverone"},
    {kTemplate, "SANDSBOSS", "boss_sands.input", "2500", "togodsone"},
    {kTemplate, "RIVERBOSS", "boss_river.input", "2700", "togroundone"},
    {kTemplate, "CREEPERSBOSS", "boss_creepers.input", "1200", "towatersone"},
    {kTemplate, "WATERFRONTTHREE", "stage_waterfrontthree.input", "950", "towaterboss"},
    {kTemplate, "WATERFRONTONE", "stage_waterfrontone.input", "700", "towatertwo"},
    {kTemplate, "DARKWATERSONE", "stage_darkwatersone.input", "1000", "todungeonone"},
    {kTemplate, "BRIMSTONEONE", "stage_brimstoneone.input", "1100", "todungeontwo"},
    {kTemplate, "BRIMSTONETWO", "stage_brimstonetwo.input", "730", "todungeonthree"},
    {kTemplate, "HEIGHTSTWO", "stage_heightstwo.input", "1845", "toheightsthree"},
    {kTemplate, "BRIMSTONETHREE", "stage_brimstonethree.input", "850", "todungeonboss"},
    {kTemplate, "HEIGHTSONE", "stage_heightsone.input", "1100", "toheightstwo"},

    // The gamepad generation.
    {kGamepad, "WARHAMMERONE", "stage_warhammerone_pad.input", "750", "towarhammertwo"},
    {kGamepad, "WARHAMMERTWO", "stage_warhammertwo_pad.input", "1850", "towarhammerthree"},
    {kGamepad, "WARHAMMERTHREE", "stage_warhammerthree_pad.input", "1810", "towarhammerboss"},
    {kGamepad, "DARKSOULSONE", "stage_darksoulsone_pad.input", "1370", "toforesttwo"},
    {kGamepad, "LANDOFCOLDWATERTWO", "stage_landofcoldwatertwo_pad.input", "2510", "toicethree"},
    {kGamepad, "WATERFRONTTWO", "stage_waterfronttwo_pad.input", "2800", "towaterthree"},
    {kGamepad, "WARHAMMERBOSS", "boss_warhammer_pad.input", "1050", "toforestone"},
    {kGamepad, "DARKSOULSBOSS", "boss_forest_pad.input", "1460", "tofieryone"},
    {kGamepad, "DARKSOULSTWO", "stage_darksoulstwo_pad.input", "1100", "toforestthree"},
    {kGamepad, "DARKSOULSTHREE", "stage_darksoulsthree_pad.input", "1400", "toforestthreea"},
    {kGamepad, "WATERFRONTTHREE", "stage_waterfrontthree_pad.input", "950", "towaterboss"},
    {kGamepad, "WATERFRONTONE", "stage_waterfrontone_pad.input", "700", "towatertwo"},
    {kGamepad, "DARKWATERSONE", "stage_darkwatersone_pad.input", "1000", "todungeonone"},
    {kGamepad, "BRIMSTONEONE", "stage_brimstoneone_pad.input", "1100", "todungeontwo"},
    {kGamepad, "BRIMSTONETWO", "stage_brimstonetwo_pad.input", "730", "todungeonthree"},
    {kGamepad, "HEIGHTSTWO", "stage_heightstwo_pad.input", "1035", "toheightsthree"},
    {kGamepad, "BRIMSTONETHREE", "stage_brimstonethree_pad.input", "850", "todungeonboss"},
    {kGamepad, "HEIGHTSONE", "stage_heightsone_pad.input", "1100", "toheightstwo"},
    {kGamepad, "UNDERGROUNDONE", "stage_undergroundone_pad.input", "2910", "togroundtwo"},
    {kGamepad, "UNDERGROUNDTWO", "stage_undergroundtwo_pad.input", "1340", "togroundthree"},
    {kGamepad, "UNDERGROUNDTHREE", "stage_undergroundthree_pad.input", "1840", "togroundboss"},

    // The joystick generation.
    {kJoystick, "WARHAMMERONE", "stage_warhammerone_joy.input", "900", "towarhammertwo"},
    {kJoystick, "WARHAMMERTWO", "stage_warhammertwo_joy.input", "1760", "towarhammerthree"},
    {kJoystick, "WARHAMMERTHREE", "stage_warhammerthree_joy.input", "1540", "towarhammerboss"},
    {kJoystick, "WARHAMMERBOSS", "boss_warhammer_joy.input", "1330", "toforestone"},
    {kJoystick, "DARKSOULSBOSS", "boss_forest_joy.input", "1320", "tofieryone"},
    {kJoystick, "DARKSOULSONE", "stage_darksoulsone_joy.input", "1200", "toforesttwo"},
    {kJoystick, "LANDOFCOLDWATERTWO", "stage_landofcoldwatertwo_joy.input", "2300", "toicethree"},
    {kJoystick, "WATERFRONTTWO", "stage_waterfronttwo_joy.input", "2050", "towaterthree"},
    {kJoystick, "DARKSOULSTWO", "stage_darksoulstwo_joy.input", "1100", "toforestthree"},
    {kJoystick, "DARKSOULSTHREE", "stage_darksoulsthree_joy.input", "1400", "toforestthreea"},
    {kJoystick, "WATERFRONTTHREE", "stage_waterfrontthree_joy.input", "950", "towaterboss"},
    {kJoystick, "WATERFRONTONE", "stage_waterfrontone_joy.input", "700", "towatertwo"},
    {kJoystick, "DARKWATERSONE", "stage_darkwatersone_joy.input", "1000", "todungeonone"},
    {kJoystick, "BRIMSTONEONE", "stage_brimstoneone_joy.input", "1100", "todungeontwo"},
    {kJoystick, "BRIMSTONETWO", "stage_brimstonetwo_joy.input", "730", "todungeonthree"},
    {kJoystick, "HEIGHTSTWO", "stage_heightstwo_joy.input", "1845", "toheightsthree"},
    {kJoystick, "BRIMSTONETHREE", "stage_brimstonethree_joy.input", "850", "todungeonboss"},
    {kJoystick, "HEIGHTSONE", "stage_heightsone_joy.input", "1100", "toheightstwo"},
    {kJoystick, "UNDERGROUNDONE", "stage_undergroundone_joy.input", "2940", "togroundtwo"},
    {kJoystick, "UNDERGROUNDTWO", "stage_undergroundtwo_joy.input", "1340", "togroundthree"},
    {kJoystick, "UNDERGROUNDTHREE", "stage_undergroundthree_joy.input", "1840", "togroundboss"},

    // The last family.
    {kLastFamily, "WARHAMMERONE", "stage_warhammerone_last.input", "780", "towarhammertwo"},
    {kLastFamily, "WARHAMMERBOSS", "boss_warhammer_last.input", "1060", "toforestone"},
    {kLastFamily, "DARKSOULSBOSS", "boss_forest_last.input", "1440", "tofieryone"},
    {kLastFamily, "WARHAMMERTWO", "stage_warhammertwo_last.input", "1990", "towarhammerthree"},
    {kLastFamily, "WARHAMMERTHREE", "stage_warhammerthree_last.input", "2050", "towarhammerboss"},
    {kLastFamily, "DARKSOULSONE", "stage_darksoulsone_last.input", "1760", "toforesttwo"},
    {kLastFamily, "LANDOFCOLDWATERTWO", "stage_landofcoldwatertwo_last.input", "2150",
     "toicethree"},
    {kLastFamily, "WATERFRONTTWO", "stage_waterfronttwo_last.input", "2640", "towaterthree"},
    {kLastFamily, "DARKSOULSTWO", "stage_darksoulstwo_last.input", "1100", "toforestthree"},
    {kLastFamily, "DARKSOULSTHREE", "stage_darksoulsthree_last.input", "1400", "toforestthreea"},
    {kLastFamily, "WATERFRONTTHREE", "stage_waterfrontthree_last.input", "950", "towaterboss"},
    {kLastFamily, "WATERFRONTONE", "stage_waterfrontone_last.input", "700", "towatertwo"},
    {kLastFamily, "DARKWATERSONE", "stage_darkwatersone_last.input", "1000", "todungeonone"},
    {kLastFamily, "BRIMSTONEONE", "stage_brimstoneone_last.input", "1100", "todungeontwo"},
    {kLastFamily, "BRIMSTONETWO", "stage_brimstonetwo_last.input", "730", "todungeonthree"},
    {kLastFamily, "HEIGHTSTWO", "stage_heightstwo_last.input", "1845", "toheightsthree"},
    {kLastFamily, "BRIMSTONETHREE", "stage_brimstonethree_last.input", "850", "todungeonboss"},
    {kLastFamily, "HEIGHTSONE", "stage_heightsone_last.input", "1100", "toheightstwo"},

    // The River of Blood.
    {kTemplate, "RIVERONE", "stage_riverone.input", "1370", "torivertwo"},
    {kGamepad, "RIVERONE", "stage_riverone_pad.input", "1370", "torivertwo"},
    {kJoystick, "RIVERONE", "stage_riverone_joy.input", "1370", "torivertwo"},
    {kLastFamily, "RIVERONE", "stage_riverone_last.input", "1370", "torivertwo"},
    {kTemplate, "RIVERTWO", "stage_rivertwo.input", "1490", "toriverthree"},
    {kGamepad, "RIVERTWO", "stage_rivertwo_pad.input", "1490", "toriverthree"},
    {kJoystick, "RIVERTWO", "stage_rivertwo_joy.input", "1490", "toriverthree"},
    {kLastFamily, "RIVERTWO", "stage_rivertwo_last.input", "1490", "toriverthree"},
    {kTemplate, "RIVERTHREE", "stage_riverthree.input", "1015", "toriverthreea"},
    {kGamepad, "RIVERTHREE", "stage_riverthree_pad.input", "1015", "toriverthreea"},
    {kJoystick, "RIVERTHREE", "stage_riverthree_joy.input", "1015", "toriverthreea"},
    {kLastFamily, "RIVERTHREE", "stage_riverthree_last.input", "1015", "toriverthreea"},
    // The finale from the throne through the last hall's exit and the
    // world-eater to the map; the world-eater's room alone, which opens
    // nothing (its row's flag is the road's own).
    {kTemplate, "RUVIDOZATHRONE", "boss_finale.input", "2950", "toworldeater"},
    {kTemplate, "WORLDEATER", "boss_worldeater.input", "1400", "todarkboss", {"todarkboss=1"}},
    {kLastFamily, "UNDERGROUNDONE", "stage_undergroundone_last.input", "2670", "togroundtwo"},
    {kLastFamily, "UNDERGROUNDTWO", "stage_undergroundtwo_last.input", "1220", "togroundthree"},
    {kLastFamily, "UNDERGROUNDTHREE", "stage_undergroundthree_last.input", "1620", "togroundboss"},

    // The Sacred Gods.
    {kTemplate, "GODSONE", "stage_godsone.input", "850", "togodstwo"},
    {kGamepad, "GODSONE", "stage_godsone_pad.input", "850", "togodstwo"},
    {kJoystick, "GODSONE", "stage_godsone_joy.input", "806", "togodstwo"},
    {kLastFamily, "GODSONE", "stage_godsone_last.input", "846", "togodstwo"},
    // The second stage's road passes the marked vine up to the gods' scene.
    {kTemplate, "GODSTWO", "stage_godstwo.input", "1185", "towatertwo", {}, {"togodsscene"}},
    {kGamepad, "GODSTWO", "stage_godstwo_pad.input", "1055", "towatertwo", {}, {"togodsscene"}},
    {kJoystick, "GODSTWO", "stage_godstwo_joy.input", "1200", "towatertwo", {}, {"togodsscene"}},
    {kLastFamily, "GODSTWO", "stage_godstwo_last.input", "970", "towatertwo", {}, {"togodsscene"}},
    // The third ends through the way into the gods' scene, which plays on to
    // the map.
    {kTemplate, "GODSTHREE", "stage_godsthree.input", "1876", "togodsscene"},
    {kGamepad, "GODSTHREE", "stage_godsthree_pad.input", "1868", "togodsscene"},
    {kJoystick, "GODSTHREE", "stage_godsthree_joy.input", "1836", "togodsscene"},
    {kLastFamily, "GODSTHREE", "stage_godsthree_last.input", "1772", "togodsscene"},

    // The City of Industrial Light, each family.
    {kTemplate, "CITYOFLIGHTONE", "stage_cityoflightone.input", "1710", "tofierytwo"},
    {kGamepad, "CITYOFLIGHTONE", "stage_cityoflightone_pad.input", "1710", "tofierytwo"},
    {kJoystick, "CITYOFLIGHTONE", "stage_cityoflightone_joy.input", "1710", "tofierytwo"},
    {kLastFamily, "CITYOFLIGHTONE", "stage_cityoflightone_last.input", "1710", "tofierytwo"},
    {kTemplate, "CITYOFLIGHTTWO", "stage_cityoflighttwo.input", "1950", "tofierythree"},
    {kGamepad, "CITYOFLIGHTTWO", "stage_cityoflighttwo_pad.input", "1950", "tofierythree"},
    {kJoystick, "CITYOFLIGHTTWO", "stage_cityoflighttwo_joy.input", "1950", "tofierythree"},
    {kLastFamily, "CITYOFLIGHTTWO", "stage_cityoflighttwo_last.input", "1950", "tofierythree"},
    {kTemplate, "CITYOFLIGHTTHREE", "stage_cityoflightthree.input", "2040", "tofieryboss"},
    {kGamepad, "CITYOFLIGHTTHREE", "stage_cityoflightthree_pad.input", "2040", "tofieryboss"},
    {kJoystick, "CITYOFLIGHTTHREE", "stage_cityoflightthree_joy.input", "2040", "tofieryboss"},
    {kLastFamily, "CITYOFLIGHTTHREE", "stage_cityoflightthree_last.input", "2040", "tofieryboss"},

    {kTemplate, "SANDSONE", "stage_sandsone.input", "1300", "tosandstwo"},
    {kGamepad, "SANDSONE", "stage_sandsone_pad.input", "1300", "tosandstwo"},
    {kJoystick, "SANDSONE", "stage_sandsone_joy.input", "1300", "tosandstwo"},
    {kLastFamily, "SANDSONE", "stage_sandsone_last.input", "1300", "tosandstwo"},
    {kTemplate, "SANDSTWO", "stage_sandstwo.input", "1140", "tosandsthree"},
    {kGamepad, "SANDSTWO", "stage_sandstwo_pad.input", "1140", "tosandsthree"},
    {kJoystick, "SANDSTWO", "stage_sandstwo_joy.input", "1140", "tosandsthree"},
    {kLastFamily, "SANDSTWO", "stage_sandstwo_last.input", "1140", "tosandsthree"},
    {kTemplate, "SANDSTHREE", "stage_sandsthree.input", "970", "tosandsboss"},
    {kGamepad, "SANDSTHREE", "stage_sandsthree_pad.input", "970", "tosandsboss"},
    {kJoystick, "SANDSTHREE", "stage_sandsthree_joy.input", "970", "tosandsboss"},
    {kLastFamily, "SANDSTHREE", "stage_sandsthree_last.input", "970", "tosandsboss"},

    // The Land of Cold Water.
    {kTemplate, "LANDOFCOLDWATERONE", "stage_landofcoldwaterone.input", "1000", "toicetwo"},
    {kGamepad, "LANDOFCOLDWATERONE", "stage_landofcoldwaterone_pad.input", "1000", "toicetwo"},
    {kJoystick, "LANDOFCOLDWATERONE", "stage_landofcoldwaterone_joy.input", "1000", "toicetwo"},
    {kLastFamily, "LANDOFCOLDWATERONE", "stage_landofcoldwaterone_last.input", "1000", "toicetwo"},
    {kTemplate, "LANDOFCOLDWATERTHREE", "stage_landofcoldwaterthree.input", "900", "toiceboss"},
    {kGamepad, "LANDOFCOLDWATERTHREE", "stage_landofcoldwaterthree_pad.input", "900", "toiceboss"},
    {kJoystick, "LANDOFCOLDWATERTHREE", "stage_landofcoldwaterthree_joy.input", "900", "toiceboss"},
    {kLastFamily, "LANDOFCOLDWATERTHREE", "stage_landofcoldwaterthree_last.input", "900",
     "toiceboss"},
    // The bonus under the cold moon, which the unlock-all tile opens.
    {kTemplate, "COLDMOON", "stage_coldmoon.input", "560", "toiceone"},
    {kGamepad, "COLDMOON", "stage_coldmoon_pad.input", "560", "toiceone"},
    {kJoystick, "COLDMOON", "stage_coldmoon_joy.input", "560", "toiceone"},
    {kLastFamily, "COLDMOON", "stage_coldmoon_last.input", "560", "toiceone"},
    // Emerald Nights.
    {kTemplate, "EMERALDTWO", "stage_emeraldtwo.input", "1060", "toemeraldthree"},
    {kGamepad, "EMERALDTWO", "stage_emeraldtwo_pad.input", "1060", "toemeraldthree"},
    {kJoystick, "EMERALDTWO", "stage_emeraldtwo_joy.input", "1060", "toemeraldthree"},
    {kLastFamily, "EMERALDTWO", "stage_emeraldtwo_last.input", "1060", "toemeraldthree"},
    {kTemplate, "EMERALDTHREE", "stage_emeraldthree.input", "720", "toemeraldboss"},
    {kGamepad, "EMERALDTHREE", "stage_emeraldthree_pad.input", "720", "toemeraldboss"},
    {kJoystick, "EMERALDTHREE", "stage_emeraldthree_joy.input", "720", "toemeraldboss"},
    {kLastFamily, "EMERALDTHREE", "stage_emeraldthree_last.input", "720", "toemeraldboss"},
    // The icy ridge of the Stone Heights.
    {kTemplate, "HEIGHTSTHREE", "stage_heightsthree.input", "870", "toheightsboss"},
    {kGamepad, "HEIGHTSTHREE", "stage_heightsthree_pad.input", "870", "toheightsboss"},
    {kJoystick, "HEIGHTSTHREE", "stage_heightsthree_joy.input", "830", "toheightsboss"},
    {kLastFamily, "HEIGHTSTHREE", "stage_heightsthree_last.input", "850", "toheightsboss"},

    // The emerald forest at night.
    {kTemplate, "EMERALDONE", "stage_emeraldone.input", "800", "toemeraldtwo"},
    {kGamepad, "EMERALDONE", "stage_emeraldone_pad.input", "800", "toemeraldtwo"},
    {kJoystick, "EMERALDONE", "stage_emeraldone_joy.input", "800", "toemeraldtwo"},
    {kLastFamily, "EMERALDONE", "stage_emeraldone_last.input", "800", "toemeraldtwo"},

    // The lost world's jungle, a bonus stage.
    {kTemplate, "LOSTWORLDONE", "stage_lostworldone.input", "800", "tophoenixone"},
    {kGamepad, "LOSTWORLDONE", "stage_lostworldone_pad.input", "800", "tophoenixone"},
    {kJoystick, "LOSTWORLDONE", "stage_lostworldone_joy.input", "800", "tophoenixone"},
    {kLastFamily, "LOSTWORLDONE", "stage_lostworldone_last.input", "800", "tophoenixone"},
};

// Runs the whole program inside the test process, with string streams for its output, and returns
// the parsed state dump of the end of the run. It checks only the exit code; what the state must
// look like is left to the callers. The row's flag and its list of flags left at 0 are not read
// here.
nlohmann::json play(const StageRun& r) {
    eng::GameSetup setup;
    // The engine's runner is handed the game through this function, so the test plays the same
    // definition that game::define_game gives to other users of it.
    setup.define = game::define_game;
    // OSKARA_SOURCE_DIR must expand to a string literal, as it is joined to the next literal by
    // the compiler. Assets and scripts are both found through it and not through the directory the
    // test is started in.
    setup.assets = OSKARA_SOURCE_DIR "/assets";
    const std::string script = OSKARA_SOURCE_DIR "/tests/fixtures/" + std::string(r.input);
    // The script gives its input blindly, without seeing what happens in the room, so the seed is
    // held at 3 for each run: another seed could change what the script was timed against. The "-"
    // after --dump sends the dump to the output stream, where it is read back below.
    std::vector<std::string> args = {"--headless", "--seed", "3", "--room",  r.room, "--frames",
                                     r.frames,     "--dump", "-", "--input", script};
    // The settings that each run gets. The elements are made std::string explicitly, since a
    // literal and a C string cannot be added. lives=5 is the number that both tests compare with
    // at the end, so the three places have to change together.
    for (const std::string& s : {std::string("pone=") + r.family.pone,
                                 std::string("keyjoy=") + r.family.keyjoy, std::string("lives=5")})
        args.insert(args.end(), {"--set", s});
    // Follows the common settings, so the template's WARHAMMERONE row passes keyjoy twice: first
    // keyjoy=0 from its family, then keyjoy=1 from the row. Keep this order, or the row's value
    // would no longer be the last one given.
    for (const char* s : r.sets) args.insert(args.end(), {"--set", s});
    // Two streams, so that messages written to the error stream cannot get into the JSON text.
    std::ostringstream out, err;
    // An EXPECT and not an ASSERT, because the ASSERT macros return without a value and do not
    // compile in a function that returns one. The error text is added to the report when the exit
    // code is not 0.
    EXPECT_EQ(eng::run_program(args, setup, out, err), 0) << err.str();
    // The whole output must be one JSON value: any further text printed to this stream makes parse
    // throw. The same happens when a failed run has written nothing, and googletest then reports
    // the exception as a failure of the test.
    return nlohmann::json::parse(out.str());
}

// Googletest finds this by its name and signature when it prints a parameter, which is why it
// stands in the same namespace as StageRun. Without it a row would be shown as raw bytes; with it,
// one reads "template in DARKSOULSONE (stage_darksoulsone.input)".
void PrintTo(const StageRun& r, std::ostream* os) {
    *os << r.family.name << " in " << r.room << " (" << r.input << ")";
}

// One test a row, so that the runs go side by side.
class StageRuns : public ::testing::TestWithParam<StageRun> {};

// Plays one row and judges it by the final state alone. The checks are EXPECTs, so a run that goes
// wrong reports its room, flags and lives together, which helps to tell a script that got stuck
// from one that lost a life.
TEST_P(StageRuns, TheScriptPlaysItsRoomToTheMapWithoutLosingALife) {
    const StageRun& r = GetParam();
    const nlohmann::json end = play(r);
    // The world map's room. The run must still be there on its last frame, so this fails both for
    // a script that gets stuck and for a frame count too short to reach the map.
    EXPECT_EQ(end["room"], "LANDSOFOSKARA");
    // Being on the map is not enough, as a room can have more than one way there; the flag shows
    // that the run took the way the row is about.
    EXPECT_EQ(end["globals"][r.flag], 1);
    // For GODSTWO this tells the stage's exit from the vine's road to the gods' scene, which sets
    // togodsscene. The flag's name is streamed because a row may list several.
    for (const char* flag : r.unset) EXPECT_EQ(end["globals"][flag], 0) << flag;
    // Equal to the lives=5 given by play(). The comparison is exact, so a run that ends with an
    // extra life fails as well. Like the room, the lives stand at the top of the dump and not
    // under "globals".
    EXPECT_EQ(end["lives"], 5);
}

// Gives each row a readable name in place of googletest's running index, so that one can be picked
// with a filter: the last family in RIVERONE becomes "last_family_RIVERONE". The result must be
// unique within the suite, which holds as long as no family and room are paired twice.
std::string run_name(const ::testing::TestParamInfo<StageRun>& info) {
    std::string name = std::string(info.param.family.name) + "_" + info.param.room;
    // Googletest accepts only letters, digits and underscores in these names. The characters are
    // changed in place through the reference, and the underscore put in above is simply replaced
    // by itself. The cast is needed because isalnum is undefined for negative values, which a
    // plain char can hold.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Makes one test from each element of kRuns, so a new row in the table needs no further code, only
// its script. The last argument is the function that names the rows.
INSTANTIATE_TEST_SUITE_P(EveryFamily, StageRuns, ::testing::ValuesIn(kRuns), run_name);

// The side paths, each to a scene that ends on the map without the stage's
// exit: the marked vine behind the gods' second stage's altar up to the way
// into the gods' scene, and the river's second stage's marked cliff path to
// the river scene's trigger.
TEST(StageSidePaths, EachPlaysItsSceneAndEndsOnTheMapWithoutTheStagesExit) {
    // A smaller row than StageRun: there is no family, as both paths are played with kTemplate,
    // and it has two flags with opposite meanings, one that must be set and one that must not.
    struct SidePath {
        const char* room;
        const char* input;
        // Has to cover the scene as well as the path. The vine's run takes 2230 frames, against
        // 1185 for the template's run through the exit of the same stage.
        const char* frames;
        // A null pointer means that there is no flag to check, as for the cliff path in RIVERTWO.
        const char* opened;  // the flag the way sets, or none
        // The same flag that the rows of kRuns expect at 1 for this room, towatertwo for GODSTWO
        // and toriverthree for RIVERTWO; here it must stay 0.
        const char* exit_flag;
    };
    const SidePath paths[] = {
        {"GODSTWO", "stage_godstwo_vine.input", "2230", "togodsscene", "towatertwo"},
        {"RIVERTWO", "stage_rivertwo_cliff.input", "1300", nullptr, "toriverthree"},
    };
    // Both paths run one after the other in a single test, unlike the rows above. A failed EXPECT
    // does not end the loop, so the second path is still played when the first goes wrong.
    for (const SidePath& p : paths) {
        // Adds the room to each failure reported in this pass of the loop, including one from
        // inside play(), since the checks themselves do not say which path they belong to.
        SCOPED_TRACE(p.room);
        // Builds a StageRun on the spot to reuse play(). The exit flag only fills the flag's
        // place: play() does not look at it, and the check that it is 0 follows below. The
        // temporary row ends with this statement, which is fine because the returned JSON owns its
        // data.
        const nlohmann::json end = play({kTemplate, p.room, p.input, p.frames, p.exit_flag});
        EXPECT_EQ(end["room"], "LANDSOFOSKARA");
        // Keeps a null pointer from being used as a JSON key when the path has no flag of its own.
        if (p.opened) {
            EXPECT_EQ(end["globals"][p.opened], 1);
        }
        // Shows that the map was reached by the side path: a script that missed it and ran on
        // through the stage's exit would also end on the map, but with this flag at 1.
        EXPECT_EQ(end["globals"][p.exit_flag], 0);
        EXPECT_EQ(end["lives"], 5);
    }
}

}  // namespace
