/*
 * Fills a world with the whole game in one pass. The state object comes first and its globals are
 * registered, then the types and assets are declared, and a long run of define calls adds the
 * behaviour of each area. Handlers set up by those calls run later and meet in the one shared
 * state object.
 */
#include "core/game.h"

#include "assets/catalog.h"
#include "assets/types.h"
#include "bosses/bosses.h"
#include "core/fighters/roster.h"
#include "core/game_state.h"
#include "core/player_core.h"
#include "core/player_two/body.h"
#include "core/power_box.h"
#include "core/versus/versus.h"
#include "enemies/enemies.h"
#include "front/cheats/cheats.h"
#include "front/map/map.h"
#include "front/map/menus.h"
#include "front/music.h"
#include "front/select/select.h"
#include "front/story/battle.h"
#include "front/story/scenes.h"
#include "front/title/startup.h"
#include "front/title/title.h"
#include "front/versus/screens.h"
#include "stage/effects.h"
#include "stage/floors.h"
#include "stage/hazards.h"
#include "weapons/families.h"
#include "weapons/shots.h"

namespace game {

void define_game(eng::World& world) {
    // Static because the world and the globals table keep pointers into it after this function
    // returns. Worlds defined in the same process therefore share this one object.
    static GameState state;
    // A repeated call starts from the defaults again, even for globals that a new game keeps, such
    // as `axecollect`. Assigning in place leaves the object's address unchanged.
    state = GameState{};
    world.set_game_state(&state);
    register_globals(state, world.globals());
    declare_types(world.types());
    register_assets(world.catalog());
    define_floors(world.types());
    define_effects(world.types());
    define_ice(world.types());
    define_traps(world.types());
    define_fire_traps(world);
    define_dressing(world);
    define_backdrops(world.types());
    define_quake(world.types());
    define_titles(world.types());
    define_decor(world);
    define_families(world.types());
    define_shots(world.types());
    define_enemies(world);
    define_fighters(world.types());
    // Hooks the new-game reset to the creation of PRESENTS; that reset works through the globals
    // registered above.
    define_flow(world);
    define_anchor(world);
    define_pickups(world);
    define_power_box(world.types());
    define_hurt(world);
    define_hud(world);
    define_stomps(world);
    define_power_box_touch(world);
    define_player_two(world);
    define_versus(world);
    define_checkpoints(world);
    define_pause(world);
    define_map(world);
    define_menu_tiles(world);
    define_saves(world);
    define_music(world);
    define_startup(world);
    define_title(world);
    define_music_screens(world);
    define_cheats(world);
    define_select(world);
    define_versus_screens(world);
    define_story_scenes(world);
    define_bosses(world);
    define_horse_battle(world);
    define_relic_figures(world);
}

}  // namespace game
