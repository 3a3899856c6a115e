// The stage exits: a player's fighter touching one sets the unlock flag of
// the stage it names and goes back to the world map.
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "front/map/map.h"

namespace game {

using eng::Self;

namespace {

// Exit, the flag it sets, the room it goes to.
constexpr StageExit kExits[] = {
    {T::TOWARHAMMERTWO, &GameState::towarhammertwo, "LANDSOFOSKARA"},
    {T::TOWARHAMMERTHREE, &GameState::towarhammerthree, "LANDSOFOSKARA"},
    {T::TOWARHAMMERBOSS, &GameState::towarhammerboss, "LANDSOFOSKARA"},
    {T::TOFORESTTWO, &GameState::toforesttwo, "LANDSOFOSKARA"},
    {T::TOFORESTTHREE, &GameState::toforestthree, "LANDSOFOSKARA"},
    {T::TOFORESTBOSS, &GameState::toforestthreea, "LANDSOFOSKARA"},
    {T::TOFIERYTWO, &GameState::tofierytwo, "LANDSOFOSKARA"},
    {T::TOFIERYTHREE, &GameState::tofierythree, "LANDSOFOSKARA"},
    {T::TOFIERYBOSS, &GameState::tofieryboss, "LANDSOFOSKARA"},
    {T::TOSANDSONE, &GameState::tosandsone, "LANDSOFOSKARA"},
    {T::TOSANDSTWO, &GameState::tosandstwo, "LANDSOFOSKARA"},
    {T::TOSANDSTHREE, &GameState::tosandsthree, "LANDSOFOSKARA"},
    {T::TOSANDSBOSS, &GameState::tosandsboss, "LANDSOFOSKARA"},
    {T::TOGODSTWO, &GameState::togodstwo, "LANDSOFOSKARA"},
    {T::TOGODSCUT, &GameState::togodsscene, "GODSSCENE"},
    {T::TOWATERTWO, &GameState::towatertwo, "LANDSOFOSKARA"},
    {T::TOWATERTHREE, &GameState::towaterthree, "LANDSOFOSKARA"},
    {T::TOWATERBOSS, &GameState::towaterboss, "LANDSOFOSKARA"},
    {T::TORIVERONE, &GameState::toriverone, "LANDSOFOSKARA"},
    {T::TORIVERTWO, &GameState::torivertwo, "LANDSOFOSKARA"},
    {T::TORIVERTHREE, &GameState::toriverthree, "LANDSOFOSKARA"},
    {T::TORIVERBOSS, &GameState::toriverthreea, "LANDSOFOSKARA"},
    {T::TOGROUNDTWO, &GameState::togroundtwo, "LANDSOFOSKARA"},
    {T::TOGROUNDTHREE, &GameState::togroundthree, "LANDSOFOSKARA"},
    {T::TOGROUNDBOSS, &GameState::togroundboss, "LANDSOFOSKARA"},
    {T::TOPHOENIXONE, &GameState::tophoenixone, "LANDSOFOSKARA"},
    {T::TODUNGEONONE, &GameState::todungeonone, "LANDSOFOSKARA"},
    {T::TODUNGEONTWO, &GameState::todungeontwo, "LANDSOFOSKARA"},
    {T::TODUNGEONBOSS, &GameState::todungeonboss, "LANDSOFOSKARA"},
    {T::TODUNGEONTHREE, &GameState::todungeonthree, "LANDSOFOSKARA"},
    {T::TOHEIGHTSONE, &GameState::toheightsone, "LANDSOFOSKARA"},
    {T::TOHEIGHTSTWO, &GameState::toheightstwo, "LANDSOFOSKARA"},
    {T::TOHEIGHTSTHREE, &GameState::toheightsthree, "LANDSOFOSKARA"},
    {T::TOHEIGHTSBOSS, &GameState::toheightsboss, "LANDSOFOSKARA"},
    {T::TOEMERALDONE, &GameState::toemeraldone, "LANDSOFOSKARA"},
    {T::TOEMERALDTWO, &GameState::toemeraldtwo, "LANDSOFOSKARA"},
    {T::TOEMERALDTHREE, &GameState::toemeraldthree, "LANDSOFOSKARA"},
    {T::TOEMERALDBOSS, &GameState::toemeraldboss, "LANDSOFOSKARA"},
    {T::TOICEONE, &GameState::toiceone, "LANDSOFOSKARA"},
    {T::TOICETWO, &GameState::toicetwo, "LANDSOFOSKARA"},
    {T::TOICETHREE, &GameState::toicethree, "LANDSOFOSKARA"},
    {T::TOICEBOSS, &GameState::toiceboss, "LANDSOFOSKARA"},
    {T::TODARKONE, &GameState::todarkone, "LANDSOFOSKARA"},
    {T::TODARKTWO, &GameState::todarktwo, "LANDSOFOSKARA"},
    {T::TODARKTHREE, &GameState::todarkthree, "LANDSOFOSKARA"},
    {T::TODARKBOSS, &GameState::todarkboss, "LANDSOFOSKARA"},
    {T::TODARKBATTLE, &GameState::tobattle, "LANDSOFOSKARA"},
    {T::TOFINAL, &GameState::toworldeater, "WORLDEATER"},
};

// The way out shared by all the exit handlers. Doing it twice is harmless to the flag, which is
// set to 1 and not counted up, so a contact reported again changes nothing.
void leave(const Self& self, const StageExit& e) {
    // e.flag is a pointer to a GameState member, and .* binds looser than the call and the dot, so
    // this reads as game() followed by the member the row names. It is written before the room
    // change is asked for, so it already holds 1 however soon the next room starts.
    self.game().*e.flag = 1;
    // Usually the world map, but the room comes from the row: TOGODSCUT leads to GODSSCENE and
    // TOFINAL to WORLDEATER.
    self.room_goto(std::string(e.room));
}

}  // namespace

// The exit table in row order, as a view of static storage that callers may keep.
std::span<const StageExit> stage_exits() {
    return kExits;
}

// Gives each exit type the same door sprite and one collision handler per player type. Both
// handlers end in leave, so either fighter alone is enough to open the stage and change the room.
void define_exits(eng::Types& types) {
    // By reference, since the handlers hold on to the row itself and run long after the loop is
    // over; the static table outlives them.
    for (const StageExit& e : kExits)
        types.define(e.type)
            .sprite(Spr::stageexitdoor)
            .on_collision(T::PLAYERDUMMY, [&e](Self& self, Self&) { leave(self, e); })
            .on_collision(T::PLAYERDUMMYTWO, [&e](Self& self, Self&) {
                // The one difference from the first player's handler. It is cleared ahead of
                // leave, so the next room cannot start with the old value; an exit made by
                // PLAYERDUMMY leaves ptwocreated as it was.
                self.game().ptwocreated = 0;
                leave(self, e);
            });
    // The horseback fighter of the battle scene rides out through the first
    // stage's exit too.
    types.define(T::TOWARHAMMERTWO).on_collision(T::CUTSCNMERC, [](Self& self, Self&) {
        // Row 0 is picked by position and has to remain TOWARHAMMERTWO's own. With another row
        // moved to the front, the rider would set that row's flag and go to its room while
        // touching this door. No capture is needed, as kExits is at namespace scope.
        leave(self, kExits[0]);
    });
}

}  // namespace game
