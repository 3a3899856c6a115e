// The stage tiles of the world map: one row per stage, the locked tile that
// the map places, the open tile that replaces it once the stage's unlock
// flag is 1 when the map is entered, and the unlock-all tile's assignments.
#include <array>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "front/map/map.h"

namespace game {

using eng::Self;

namespace {

// Locked tile, open tile, flag, caption, room ("" none yet), the locked
// tile's frame range, boss stage.
constexpr StageTile kStages[] = {
    {T::GREYONEWARHAMMER, T::ONEWARHAMMER, &GameState::towarhammerone, T::HAMMERONEDESCRIBE,
     "WARHAMMERONE", 8, false},
    {T::GREYTWOWARHAMMER, T::TWOWARHAMMER, &GameState::towarhammertwo, T::HAMMERTWODESCRIBE,
     "WARHAMMERTWO", 8, false},
    {T::GREYTHREEWARHAMMER, T::THREEWARHAMMER, &GameState::towarhammerthree, T::HAMMERTHREEDESCRIBE,
     "WARHAMMERTHREE", 8, false},
    {T::GREYBOSSWARHAMMER, T::BOSSWARHAMMER, &GameState::towarhammerboss, T::WARHAMMERBOSSDESCRIBE,
     "WARHAMMERBOSS", 9, true},
    {T::GREYONEFOREST, T::ONEFOREST, &GameState::toforestone, T::FORESTONEDESCRIBE, "DARKSOULSONE",
     8, false},
    {T::GREYTWOFOREST, T::TWOFOREST, &GameState::toforesttwo, T::FORESTTWODESCRIBE, "DARKSOULSTWO",
     8, false},
    {T::GREYTHREEFOREST, T::THREEFOREST, &GameState::toforestthree, T::FORESTTHREEDESCRIBE,
     "DARKSOULSTHREE", 8, false},
    {T::GREYBOSSFOREST, T::BOSSFOREST, &GameState::toforestthreea, T::FORESTBOSSDESCRIBE,
     "DARKSOULSBOSS", 8, true},
    {T::GREYONEFIERY, T::ONEFIERYSKIES, &GameState::tofieryone, T::INDUSTRIALONEDESCRIBE,
     "CITYOFLIGHTONE", 8, false},
    {T::GREYTWOFIERY, T::TWOFIERYSKIES, &GameState::tofierytwo, T::INDUSTRIALTWODESCRIBE,
     "CITYOFLIGHTTWO", 8, false},
    {T::GREYTHREEFIERY, T::THREEFIERYSKIES, &GameState::tofierythree, T::INDUSTRIALTHREEDESCRIBE,
     "CITYOFLIGHTTHREE", 8, false},
    {T::GREYBOSSFIERY, T::BOSSFIERY, &GameState::tofieryboss, T::INDUSTRIALBOSSDESCRIBE,
     "CITYOFLIGHTBOSS", 0, true},
    {T::GREYONEGODS, T::ONEGODS, &GameState::togodsone, T::GODSONEDESCRIBE, "GODSONE", 8, false},
    {T::GREYTWOGODS, T::TWOGODS, &GameState::togodstwo, T::GODSTWODESCRIBE, "GODSTWO", 8, false},
    {T::GREYTHREEGODS, T::THREEGODS, &GameState::togodsthree, T::GODSTHREEDESCRIBE, "GODSTHREE", 8,
     false},
    {T::GREYONESANDS, T::ONESANDS, &GameState::tosandsone, T::SANDSONEDESCRIBE, "SANDSONE", 8,
     false},
    {T::GREYTWOSANDS, T::TWOSANDS, &GameState::tosandstwo, T::SANDSTWODESCRIBE, "SANDSTWO", 8,
     false},
    {T::GREYTHREESANDS, T::THREESANDS, &GameState::tosandsthree, T::SANDSTHREEDESCRIBE,
     "SANDSTHREE", 8, false},
    {T::GREYBOSSSANDS, T::BOSSSANDS, &GameState::tosandsboss, T::SANDSBOSSDESCRIBE, "SANDSBOSS", 0,
     true},
    {T::GREYONEWATERS, T::ONEWATERS, &GameState::towatersone, T::DARKWATERSONEDESCRIBE,
     "DARKWATERSONE", 8, false},
    {T::GREYONEJUNGLE, T::ONEJUNGLE, &GameState::tojungleone, T::LOSTWORLDONEDESCRIBE,
     "LOSTWORLDONE", 8, false},
    {T::GREYONEWATER, T::ONEZEOSEK, &GameState::towaterone, T::ISLANDONEDESCRIBE, "WATERFRONTONE",
     8, false},
    {T::GREYTWOWATER, T::TWOZEOSEK, &GameState::towatertwo, T::ISLANDWODESCRIBE, "WATERFRONTTWO", 8,
     false},
    {T::GREYTHREEWATER, T::THREEZEOSEK, &GameState::towaterthree, T::ISLANDTHREEDESCRIBE,
     "WATERFRONTTHREE", 8, false},
    {T::GREYWATERBOSS, T::BOSSWATER, &GameState::towaterboss, T::ISLANDBOSSDESCRIBE,
     "WATERFRONTBOSS", 0, true},
    {T::GREYONERIVER, T::ONERIVER, &GameState::toriverone, T::RIVERONEDESCRIBE, "RIVERONE", 8,
     false},
    {T::GREYTWORIVER, T::TWORIVER, &GameState::torivertwo, T::RIVERTWODESCRIBE, "RIVERTWO", 8,
     false},
    {T::GREYDEMONBOSS, T::BOSSDEMONSKULL, &GameState::toriverthreea, T::RIVERBOSSDESCRIBE,
     "RIVERBOSS", 8, true},
    {T::GREYTHREERIVER, T::THREERIVER, &GameState::toriverthree, T::RIVERTHREEDESCRIBE,
     "RIVERTHREE", 8, false},
    {T::GREYONEGROUND, T::ONEUNDERGROUND, &GameState::togroundone, T::UNDERGROUNDONEDESCRIBE,
     "UNDERGROUNDONE", 8, false},
    {T::GREYTWOGROUND, T::TWOUNDERGROUND, &GameState::togroundtwo, T::UNDERGROUNDTWODESCRIBE,
     "UNDERGROUNDTWO", 8, false},
    {T::GREYTHREEGROUND, T::THREEUNDERGROUND, &GameState::togroundthree,
     T::UNDERGROUNDTHREEDESCRIBE, "UNDERGROUNDTHREE", 8, false},
    {T::GREYGROUNDBOSS, T::BOSSCREEPERS, &GameState::togroundboss, T::UNDERGROUNDBOSSDESCRIBE,
     "CREEPERSBOSS", 8, true},
    {T::GREYTHREEWATERS, T::THREEWATERS, &GameState::towatersthree, T::DARKWATERSTHREEDESCRIBE, "",
     8, false},
    {T::GREYONEDUNGEON, T::ONEDUNGEON, &GameState::todungeonone, T::DUNGEONONEDESCRIBE,
     "BRIMSTONEONE", 8, false},
    {T::GREYTWODUNGEON, T::TWODUNGEON, &GameState::todungeontwo, T::DUNGEONTWODESCRIBE,
     "BRIMSTONETWO", 8, false},
    {T::GREYTHREEDUNGEON, T::THREEDUNGEON, &GameState::todungeonthree, T::DUNGEONTHREEDESCRIBE,
     "BRIMSTONETHREE", 8, false},
    {T::GREYDUNGEONBOSS, T::BOSSDUNGEON, &GameState::todungeonboss, T::DUNGEONBOSSDESCRIBE,
     "BRIMSTONEBOSS", 8, true},
    {T::GREYHEIGHTSONE, T::ONESTONEHEIGHTS, &GameState::toheightsone, T::HEIGHTSONEDESCRIBE,
     "HEIGHTSONE", 8, false},
    {T::GREYHEIGHTSTWO, T::TWOSTONEHEIGHTS, &GameState::toheightstwo, T::HEIGHTSTWODESCRIBE,
     "HEIGHTSTWO", 8, false},
    {T::GREYHEIGHTSTHREE, T::THREESTONEHEIGHTS, &GameState::toheightsthree, T::HEIGHTSTHREEDESCRIBE,
     "HEIGHTSTHREE", 8, false},
    {T::GREYHEIGHTSBOSS, T::BOSSHEIGHTS, &GameState::toheightsboss, T::HEIGHTSBOSSDESCRIBE,
     "HEIGHTSBOSS", 0, true},
    {T::GREYEMERALDONE, T::ONEEMERALD, &GameState::toemeraldone, T::EMERALDONEDESCRIBE,
     "EMERALDONE", 8, false},
    {T::GREYEMERALDTWO, T::TWOEMERALD, &GameState::toemeraldtwo, T::EMERLDTWODESCRIBE, "EMERALDTWO",
     8, false},
    {T::GREYEMERALDTHREE, T::THREEEMERALD, &GameState::toemeraldthree, T::EMERALDTHREEDESCRIBE,
     "EMERALDTHREE", 8, false},
    {T::GREYEMERALDBOSS, T::BOSSEMERALD, &GameState::toemeraldboss, T::EMERALDBOSSDESCRIBE,
     "EMERALDBOSS", 0, true},
    {T::GREYMOONONE, T::ONECOLDMOON, &GameState::tocoldmoonone, T::COLDONEDESCRIBE, "COLDMOON", 8,
     false},
    {T::GREYICEONE, T::ONEICE, &GameState::toiceone, T::COLDONEDESCRIBE, "LANDOFCOLDWATERONE", 8,
     false},
    {T::GREYICETWO, T::TWOICE, &GameState::toicetwo, T::COLDTWODESCRIBE, "LANDOFCOLDWATERTWO", 8,
     false},
    {T::GREYICETHREE, T::THREEICE, &GameState::toicethree, T::COLDTHREEDESCRIBE,
     "LANDOFCOLDWATERTHREE", 8, false},
    {T::GREYICEBOSS, T::BOSSICE, &GameState::toiceboss, T::COLDBOSSDESCRIBE, "LANDOFCOLDWATERBOSS",
     0, true},
    {T::GREYBATTLE, T::ONEBATTLE, &GameState::tobattle, T::BATTLEDESCRIBE, "", 8, false},
    {T::GREYDARKONE, T::ONEDARKNESS, &GameState::todarkone, T::RUVIDOZATWODESCRIBE, "", 8, false},
    {T::GREYDARKTWO, T::TWODARKNESS, &GameState::todarktwo, T::RUVIDOZATWODESCRIBE, "", 8, false},
    {T::GREYDARKFINAL, T::THREEDARKNESS, &GameState::todarkthree, T::RUVIDOZAFINALDESCRIBE, "", 8,
     false},
    {T::GREYDARKBOSS, T::BOSSDARKNESS, &GameState::todarkboss, T::RUVIDOZABOSSDESCRIBE,
     "RUVIDOZATHRONE", 8, true},
};

// No code ties this table to kStages, so a new stage row needs its flag added here by hand;
// otherwise the unlock-all tile would leave that stage locked. The 56 rows of kStages read 56
// different flags. The list holds those and the three that no row reads (tojungletwo, towaterstwo
// and tophoenixone), 59 different flags in 60 entries because of the repeated one.
constexpr StageFlag kUnlockAll[] = {
    &GameState::towarhammerone,  &GameState::towarhammertwo, &GameState::towarhammerthree,
    &GameState::towarhammerboss, &GameState::toforestone,    &GameState::toforesttwo,
    &GameState::toforestthree,   &GameState::toforestthreea, &GameState::tofieryone,
    &GameState::tofierytwo,      &GameState::tofierythree,   &GameState::tofieryboss,
    &GameState::tosandsone,      &GameState::tosandstwo,     &GameState::tosandsthree,
    &GameState::tojungleone,     &GameState::tojungletwo,    &GameState::tosandsboss,
    &GameState::towaterone,      &GameState::togodsone,      &GameState::togodstwo,
    &GameState::togodsthree,     &GameState::towatertwo,     &GameState::towaterthree,
    &GameState::towaterboss,     &GameState::toriverone,     &GameState::torivertwo,
    &GameState::toriverthree,    &GameState::toriverthreea,  &GameState::togroundone,
    &GameState::togroundtwo,     &GameState::togroundthree,  &GameState::togroundboss,
    &GameState::towatersone,     &GameState::towaterstwo,    &GameState::towatersthree,
    &GameState::tophoenixone,    &GameState::todungeonone,   &GameState::todungeontwo,
    &GameState::todungeonthree,  &GameState::todungeonboss,  &GameState::toheightsone,
    &GameState::toheightstwo,    &GameState::toheightsthree, &GameState::toheightsboss,
    &GameState::toemeraldone,    &GameState::toemeraldtwo,   &GameState::toemeraldthree,
    &GameState::toemeraldboss,   &GameState::tocoldmoonone,  &GameState::toiceone,
    &GameState::toicetwo,        &GameState::toicethree,     &GameState::toiceboss,
    &GameState::todarkone,       &GameState::tobattle,       &GameState::todarkone,
    &GameState::todarktwo,       &GameState::todarkthree,    &GameState::todarkboss,
};

// Every open tile starts at a random frame of its sprite.
constexpr int kOpenFrames = 8;

}  // namespace

// Hands out a view of the table itself, in table order and without copying a row. The array has
// static storage, so the span and references to its rows stay valid for the whole run, and
// handlers may keep them.
std::span<const StageTile> stage_tiles() {
    return kStages;
}
// The view keeps the repeated entry, so its size of 60 is the number of assignments and not of
// different flags. A caller that counts stages should use stage_tiles() instead.
std::span<const StageFlag> unlock_all_order() {
    return kUnlockAll;
}

void unlock_all_stages(GameState& g) {
    // Each entry is a pointer to a member, so g.*f picks that field of g: with the first entry the
    // line sets g.towarhammerone to 1. Every write stores the same value, so neither the order nor
    // the repeated entry affects the result.
    for (const StageFlag f : kUnlockAll) g.*f = 1;
}

// Turns each table row into two types, the open tile and the locked one, whose creation handler
// decides which of the two stays on the map. Only the look and the swap are set up here. The row's
// caption and room are not read, as they serve the cursor's handling of an open tile.
void define_stage_tiles(eng::Types& types) {
    // The row must be taken by reference, because the locked tile's handler below captures st by
    // reference and runs long after this loop has ended. It then still refers to a row of the
    // static table. With a by-value loop variable it would refer to a copy that is gone.
    for (const StageTile& st : kStages) {
        // The frame range of the row applies to the locked tile only; the open tile uses
        // kOpenFrames whatever the row says. BOSSWARHAMMER therefore starts at a frame from 0 to 8
        // although its locked tile draws from 0 to 9, and BOSSFIERY starts at a random frame
        // although its locked tile does not.
        types.define(st.open)
            .sprite(st.boss ? Spr::bosstile : Spr::stagetile)
            .on_create([](Self& self) { self.image_index = self.irandom(kOpenFrames); });
        // The flag is read once, as the map is entered: a flag set while the
        // map runs shows on the next entry.
        types.define(st.locked)
            .sprite(st.boss ? Spr::bosstilelocked : Spr::stagetilelocked)
            .on_create([&st](Self& self) {
                // A range of 0, as in the GREYBOSSFIERY row, skips the draw and leaves the frame
                // as it is. The draw comes before the flag test, so a tile about to be replaced
                // makes it too; moving the test up would change how many random numbers are drawn
                // on entering the map.
                if (st.frames > 0) self.image_index = self.irandom(st.frames);
                // The comparison is exact: 0, 0.5 or 2 all leave the tile locked.
                // unlock_all_stages stores exactly 1, which passes. The .* operator binds more
                // loosely than the dots, so this reads the field that st.flag names in the game
                // state.
                if (self.game().*st.flag != 1) return;
                // This makes a new instance rather than changing this one, as hidden_tiles.cpp
                // does with its placeholders. The open tile's own creation handler picks its
                // starting frame, so the frame drawn above is not carried over.
                self.create(st.open, 0, 0);
                // Without this the locked tile would remain on the map together with the open one.
                self.destroy();
            });
    }
}

}  // namespace game
