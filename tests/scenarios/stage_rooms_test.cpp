// The stage rooms as shipped: every room loads with types the game knows,
// and every map made from a sketch is the sketch's output;
// each stage holds its start, HUD, menu opener, music, title, checkpoint flag
// and exit, its views and relic-flash layer; nothing stands inside solid
// ground; the checkpoint place, where a restarted stage puts the players,
// is open air just above a floor; every placed type that a fighter or a foe
// meets has a mask; and the floors that react to a standing player come
// before the player. That each exit can be reached is shown by the scripted
// runs of stage_runs_test.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "enemies/template.h"
#include "engine/tiled.h"
#include "support/game_harness.h"

namespace {

using eng::TypeId;

struct Stage {
    const char* room;
    TypeId exit, music, title;
};

const Stage kStages[] = {
    {"WARHAMMERONE", T::TOWARHAMMERTWO, T::WARHAMMERMUS, T::LEV01WARHAMMER},
    {"WARHAMMERTWO", T::TOWARHAMMERTHREE, T::WARHAMMERMUS, T::LEV02WARHAMMER},
    {"WARHAMMERTHREE", T::TOWARHAMMERBOSS, T::WARHAMMERMUS, T::LEVEL03WARHAMMER},
    {"DARKSOULSONE", T::TOFORESTTWO, T::FORESTMUS, T::LEV1LOGOHOME},
    {"DARKSOULSTWO", T::TOFORESTTHREE, T::FORESTMUS, T::LEV12LOGOHOME},
    {"DARKSOULSTHREE", T::TOFORESTBOSS, T::FORESTMUS, T::LEV13LOGOHOME},
    {"WATERFRONTTWO", T::TOWATERTHREE, T::ZEOSEKMUS, T::LEV42LOGOWATERFRONT},
    {"WATERFRONTTHREE", T::TOWATERBOSS, T::ZEOSEKMUS, T::LEV43LOGOWATERFRONT},
    {"WATERFRONTONE", T::TOWATERTWO, T::ZEOSEKMUS, T::LEV41LOGOWATERFRONT},
    {"DARKWATERSONE", T::TODUNGEONONE, T::ICEMUS, eng::kNoType},
    {"BRIMSTONEONE", T::TODUNGEONTWO, T::WARHAMMERMUS, T::LEV71DUNGEON},
    {"BRIMSTONETWO", T::TODUNGEONTHREE, T::WARHAMMERMUS, T::LEVE72DUNGEON},
    {"BRIMSTONETHREE", T::TODUNGEONBOSS, T::WARHAMMERMUS, T::LEVEL73DUNGEON},
    {"HEIGHTSONE", T::TOHEIGHTSTWO, T::ICEMUS, T::LEV81STONEHEIGHTS},
    {"HEIGHTSTWO", T::TOHEIGHTSTHREE, T::ICEMUS, T::LEV82STONEHEIGHTS},
    {"LANDOFCOLDWATERTWO", T::TOICETHREE, T::ICEMUS, T::LEV92COLDWATER},
    {"RIVERONE", T::TORIVERTWO, T::FORESTMUS, T::LEV51RIVEROFBLOOD},
    {"RIVERTWO", T::TORIVERTHREE, T::FORESTMUS, T::LEV52RIVEROFBLOOD},
    {"RIVERTHREE", T::TORIVERBOSS, T::FORESTMUS, T::LEV53RIVEROFBLOOD},
    {"UNDERGROUNDONE", T::TOGROUNDTWO, T::ICEMUS, T::LEV61UNDERGOUND},
    {"UNDERGROUNDTWO", T::TOGROUNDTHREE, T::ICEMUS, T::LEV62UNDERGROUND},
    {"UNDERGROUNDTHREE", T::TOGROUNDBOSS, T::ICEMUS, T::LEV63UNDERGROUND},
    // The Sacred Gods have no stage titles.
    {"GODSONE", T::TOGODSTWO, T::ZEOSEKMUS, eng::kNoType},
    {"GODSTWO", T::TOWATERTWO, T::ZEOSEKMUS, eng::kNoType},
    {"GODSTHREE", T::TOGODSCUT, T::ZEOSEKMUS, eng::kNoType},
    {"CITYOFLIGHTONE", T::TOFIERYTWO, T::WARHAMMERMUS, T::LEV21LOGOCITY},
    {"CITYOFLIGHTTWO", T::TOFIERYTHREE, T::WARHAMMERMUS, T::LEV22LOGOCITY},
    {"CITYOFLIGHTTHREE", T::TOFIERYBOSS, T::WARHAMMERMUS, T::LEV23LOGOCITY},
    {"SANDSONE", T::TOSANDSTWO, T::WARHAMMERMUS, T::LEV31SANDS},
    {"SANDSTWO", T::TOSANDSTHREE, T::WARHAMMERMUS, T::LEV32SANDS},
    {"SANDSTHREE", T::TOSANDSBOSS, T::WARHAMMERMUS, T::LEV33SANDS},
    // The Land of Cold Water.
    {"LANDOFCOLDWATERONE", T::TOICETWO, T::ICEMUS, T::LEV91COLDWATER},
    {"LANDOFCOLDWATERTHREE", T::TOICEBOSS, T::ICEMUS, T::LEV93COLDWATER},
    // The bonus under the cold moon has no title.
    {"COLDMOON", T::TOICEONE, T::ICEMUS, eng::kNoType},
    {"EMERALDTWO", T::TOEMERALDTHREE, T::FORESTMUS, T::LEV2EMERALDNIGHTS},
    {"EMERALDTHREE", T::TOEMERALDBOSS, T::FORESTMUS, T::LEV3EMERALDNIGHTS},
    {"HEIGHTSTHREE", T::TOHEIGHTSBOSS, T::ICEMUS, T::LEV83STONEHEIGHTS},
    {"EMERALDONE", T::TOEMERALDTWO, T::FORESTMUS, T::LEV1EMERALDNIGHTS},
    // The lost world, a bonus stage, has no title.
    {"LOSTWORLDONE", T::TOPHOENIXONE, T::ZEOSEKMUS, eng::kNoType},
};

struct Box {
    double left, top, right, bottom;
    bool overlaps(const Box& o, double inset) const {
        return left + inset < o.right && o.left < right - inset && top + inset < o.bottom &&
               o.top < bottom - inset;
    }
    bool holds(double x, double y) const { return x > left && x < right && y > top && y < bottom; }
};

// Every room of the assets folder, loaded as the game loads them.
struct ShippedRooms {
    ShippedRooms() {
        eng::load_room_folder(std::string(OSKARA_SOURCE_DIR) + "/assets/rooms", rooms,
                              h.world.types(), h.world.catalog());
    }
    const eng::TypeDef* def(TypeId t) const { return h.world.types().get(t); }
    bool is_a(TypeId t, TypeId ancestor) const { return h.world.types().is_a(t, ancestor); }

    // A placed instance's collision box from its type's mask (or sprite) and
    // its placed scale; none for a type without a picture.
    const eng::SpriteInfo* mask_of(TypeId type) const {
        int sprite = eng::kNoSprite;
        for (TypeId t = type; t != eng::kNoType && sprite == eng::kNoSprite;) {
            const eng::TypeDef* d = def(t);
            if (!d) break;
            sprite = d->mask != eng::kNoSprite ? d->mask : d->sprite;
            t = d->parent;
        }
        return h.world.sprite_info(sprite);
    }
    std::optional<Box> box_of(const eng::PlacedInstance& p) const {
        const eng::SpriteInfo* s = mask_of(p.type);
        if (!s) return std::nullopt;
        double xs = 1, ys = 1;
        for (const auto& [name, value] : p.fields) {
            if (name == "image_xscale") xs = value;
            if (name == "image_yscale") ys = value;
        }
        const double l = p.x + (s->box_left - s->xorigin) * xs,
                     r = p.x + (s->box_right - s->xorigin) * xs,
                     t = p.y + (s->box_top - s->yorigin) * ys,
                     b = p.y + (s->box_bottom - s->yorigin) * ys;
        return Box{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
    }
    std::vector<Box> solids(const eng::RoomDef& r) const {
        std::vector<Box> out;
        for (const eng::PlacedInstance& p : r.placed)
            if (const eng::TypeDef* d = def(p.type); d && d->solid)
                if (auto b = box_of(p)) out.push_back(*b);
        return out;
    }

    test::GameHarness h;
    eng::Rooms rooms;
};

int placed_count(const eng::RoomDef& r, TypeId t) {
    return static_cast<int>(
        std::count_if(r.placed.begin(), r.placed.end(),
                      [t](const eng::PlacedInstance& p) { return p.type == t; }));
}

// A map made from a sketch is the sketch tool's output, never edited by hand.
TEST(StageRooms, EveryMapMadeFromASketchIsUpToDate) {
    const std::string command =
        "python3 '" + std::string(OSKARA_SOURCE_DIR) + "/tools/sketch_room.py' --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/sketch_room.py --all";
}

TEST(StageRooms, EachStageHoldsWhatItsPlayNeeds) {
    const ShippedRooms shipped;
    for (const Stage& s : kStages) {
        SCOPED_TRACE(s.room);
        const eng::RoomDef* r = shipped.rooms.get(s.room);
        ASSERT_NE(r, nullptr);
        for (TypeId t : {TypeId{T::PLAYERDUMMY}, TypeId{T::HEALTHSELECT}, TypeId{T::OPENMENU},
                         TypeId{T::FLAGRED}, s.music})
            EXPECT_EQ(placed_count(*r, t), 1) << shipped.h.world.types().name(t);
        // A stage of a land without titles has neither a title nor its remover.
        const int titled = s.title == eng::kNoType ? 0 : 1;
        if (titled) {
            EXPECT_EQ(placed_count(*r, s.title), 1);
        }
        EXPECT_EQ(placed_count(*r, T::LOGODESTROY), titled);
        EXPECT_GE(placed_count(*r, s.exit), 1);
        for (int v : {0, 1}) {
            EXPECT_TRUE(r->views[v].view.defined) << v;
            EXPECT_EQ(r->views[v].follow_type, "PLAYERDUMMY") << v;
            EXPECT_EQ(r->views[v].view.visible, v == 0) << v;
        }
        for (int l : {3, 4, 7}) {
            EXPECT_TRUE(r->layers[l].defined) << l;
            EXPECT_FALSE(r->layers[l].visible) << l;
            EXPECT_EQ(r->layers[l].background, Bg::bgrelicflash) << l;
        }
    }
}

// The types each stage was built to show: its land's foes, traps, waters,
// floors and dressing stand in it.
struct Listed {
    const char* room;
    std::vector<TypeId> types;
};
const Listed kListed[] = {
    {"RIVERONE",
     {T::BLOODBACK, T::REDWATERS, T::WATERICEE, T::BBITEL, T::BBITER, T::BLOODHANDR, T::BLOODHANDL,
      T::BLOODDRIPPER, T::EYESPOOKER, T::CREEPER, T::MRCRAWLY, T::RIVERMOVINGFLOOR}},
    {"RIVERTWO",
     {T::BLOODBACK, T::REDWATERS, T::WATERICEE, T::PIRAHNACREATE, T::DEADMOURNER, T::CREEPSTIFF,
      T::MOVINGFLOOR, T::GETREDSKULL}},
    {"RIVERTHREE",
     {T::BLOODBACK, T::REDWATERS, T::WATERICEE, T::BONEBEASTA, T::BLOODWOLF, T::SKINNED, T::ROCBLU,
      T::JADEFLOORLINEE, T::EYESPOOKER, T::DEADMOURNER}},
    {"UNDERGROUNDONE",
     {T::UNDERGROUNDBACK, T::HUNGBATZ, T::SPIKEUNDER, T::FLOORKIND85, T::SKELETWIN, T::STAIRFLOOR,
      T::FATGREENHELL, T::CLIMBABLE, T::SPRINGPAD, T::QUAKEMAKER}},
    {"UNDERGROUNDTWO",
     {T::ACIDICDRIPER, T::FLOORKIND96, T::WRAPBLOCK, T::BUTCHER, T::DEATHPHANTOM, T::RUNE,
      T::VMOVINGFLOOR, T::DUNGEONDBLOC, T::QUAKER, T::CLIMBABLE}},
    {"UNDERGROUNDTHREE",
     {T::DARKFREAK, T::FATGREENHELLSMrun, T::GRASSBUMBIG, T::DEMONIOTWO, T::CREEPSTIFF,
      T::GREENCORPSE}},
    {"GODSONE",
     {T::SACREDBACK, T::ONEWAYPLATFORM, T::WHITEPUFFYONE, T::WHITEPUFFYTWO, T::CLIMBABLE,
      T::ELEPHANTGODD, T::MYSTICLION, T::BLUEGOD, T::DOVEFLYCREATE}},
    {"GODSTWO",
     {T::GODWATERS, T::WATERICEE, T::ROCBLU, T::PILLARRUBBY, T::VINE, T::TREEGODD, T::WINDGOD,
      T::GORILLAGOD, T::TOGODSCUT}},
    {"GODSTHREE",
     {T::GODWATERS, T::MOVINGFLOOR, T::BLUEGOD, T::TREEGODD, T::WINDGOD, T::MYSTICLION,
      T::ELEPHANTGODD, T::GORILLAGOD}},
    {"CITYOFLIGHTONE",
     {T::DARKKBACKK, T::PLASMA, T::FIERYDEMON, T::FIERYGUARD, T::ZET, T::FLOORKIND45,
      T::FLOORKIND46, T::POPPEREMBERS, T::FIREDEBRI, T::HMOVLIGHTFLOOR, T::COINFIFTY,
      T::BONUSHUNDRED}},
    {"CITYOFLIGHTTWO",
     {T::FIRESPITTERL, T::FIRESPITTERR, T::FIRESPINNER, T::OILDEBARREL, T::BLSKULLFIRE,
      T::BATFENCE1, T::VMOVLIGHTFLOOR, T::VMOVINGFLOOR, T::KAMIKAZE, T::DRGRIMfire, T::KATAKLYSM,
      T::COINHUNDRED}},
    {"CITYOFLIGHTTHREE",
     {T::KHAOZ, T::VOLOTO, T::DEATHNINJA, T::SOLDIERFLYCREATE, T::MOVINGFLOOR, T::ULTRASTARBOUNCER,
      T::COINTWOHUNDRED}},
    {"SANDSONE",
     {T::QUICKSAND, T::DESERTHANDR, T::DESERTHANDL, T::DESERTNINJA, T::DESERTGREMLIN,
      T::URAFATCAMEL, T::YELLOWCOBRA, T::VULTURE, T::WINDER}},
    {"SANDSTWO",
     {T::TWIZTER, T::DESERTFREAK, T::SNAKES, T::REPTILLA, T::DESERTBREAK, T::JADEFLOORLINEE}},
    {"SANDSTHREE",
     {T::SLAVEMONSTER, T::MOLAK, T::DESERTHANDL, T::ROCBLU, T::PILLARRUBBY, T::BIGFLAME,
      T::FIREPOPPERUP}},
    {"BRIMSTONETWO",
     {T::CASTLEPILLARBACK, T::CLIMBABLE, T::DUNGEONDBLOC, T::FIRESPITTERL, T::FIRESPITTERR,
      T::BLSKULLFIRE, T::SLAVEMONSTER, T::BLACKTARMON, T::BUTCHER, T::BLOODHANDR, T::BLOODHANDL,
      T::PHOENIXFIRE, T::GETDMATCH}},
    {"BRIMSTONETHREE",
     {T::COURTYARDBACK, T::COURTYARDCOLOR, T::ARUBBLE, T::BRUBBLE, T::CRUBBLE, T::BERSERKER,
      T::HELLKNIGHT, T::OGREDARK, T::CASTGLOBER, T::BATFENCE1}},
    {"HEIGHTSTWO",
     {T::CLIMBABLE, T::VMOVINGFLOOR, T::MROGRE, T::ICESPIKE, T::ICEDENEMY, T::WHITEPUFFYONE,
      T::WHITEPUFFYTWO}},
    {"LANDOFCOLDWATERONE",
     {T::ICEBACK, T::FROSTY, T::ICENOMADjump, T::PENGUIN, T::SOLDIERPENGUIN, T::ICEEPENGUIN,
      T::POLARBEAR, T::GLACIER, T::ICESPIKE, T::ICEWEAPONDUMMY, T::JADEFLOORLINEE}},
    {"LANDOFCOLDWATERTHREE",
     {T::ICEBACK, T::VERTGLACIER, T::ICEBEHEMOTHBACK, T::SNOWMONSTER, T::ARTICVAMPIREfire,
      T::ICECANNONRIGHT, T::ENEMYICED, T::ICEDENEMY, T::ICESPIKE}},
    {"COLDMOON",
     {T::COLDMOONBACK, T::LARGEMOONFREAK, T::MOONDINO, T::LANTERNMAN, T::STAR, T::ICEWEAPONDUMMY}},
    {"EMERALDTWO",
     {T::EMERALDwWATERBACK, T::RIVERMOVINGFLOOR, T::TURTLEGOD, T::BITEL, T::BITER, T::EMRIDER,
      T::GORENRIDER, T::JADEFLOORLINEE}},
    {"EMERALDTHREE",
     {T::EMERALDBACK, T::EMERALDSPIKEFALL, T::FLOORKIND63, T::FLOORKIND65, T::JADEFLOORLINEE,
      T::PURPLEFLOORSOLID, T::EMPRIEST, T::EMWARRIOR, T::DARKDRUIDD}},
    {"HEIGHTSTHREE",
     {T::HEIGHTSBACK, T::HEIGHTSCOLOR, T::GROM, T::ICEBEHEMOTHBACK, T::ENEMYICED, T::ICEWEAPONDUMMY,
      T::GLACIER, T::WATERICEE, T::TWIZTER, T::ONEWAYPLATFORM}},
    {"EMERALDONE",
     {T::EMERALDBACK, T::EMWARRIOR, T::EMPRIEST, T::MANEATER, T::GRASSHANDR, T::GRASSHANDL,
      T::HIDINGSPOT, T::STAR}},
    {"LOSTWORLDONE",
     {T::JUNGLEBACK, T::MANEATER, T::SNAKES, T::REPTILLA, T::BONEBEASTA, T::GORENRIDER,
      T::GRASSBUMBIG, T::ZOMBYINBUSH, T::VINE, T::HIDINGSPOT, T::QUICKSAND, T::ACIDICDRIPER,
      T::FLOORKIND96, T::ROCBLU}},
};

TEST(StageRooms, EachStageHoldsTheTypesItWasBuiltToShow) {
    const ShippedRooms shipped;
    for (const Listed& l : kListed) {
        SCOPED_TRACE(l.room);
        const eng::RoomDef* r = shipped.rooms.get(l.room);
        ASSERT_NE(r, nullptr);
        for (TypeId t : l.types)
            EXPECT_GE(placed_count(*r, t), 1) << shipped.h.world.types().name(t);
    }
}

// The river scene's one trigger stands at the end of the marked cliff path,
// on the cliff top, off the road.
TEST(StageRooms, TheSecondRiverStageHoldsOneRiverSceneTriggerOnTheCliffTop) {
    const ShippedRooms shipped;
    const eng::RoomDef* r = shipped.rooms.get("RIVERTWO");
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(placed_count(*r, T::RIVERCNTRLSTART), 1);
    for (const eng::PlacedInstance& p : r->placed) {
        if (p.type != T::RIVERCNTRLSTART) continue;
        EXPECT_GE(p.x, 3456);
        EXPECT_LE(p.x, 3712);
        EXPECT_EQ(p.y, 416);
    }
}

// Blood water is a blood surface over the water the fighters swim in, one
// box each, so that every family swims in it.
TEST(StageRooms, EveryBloodWaterLiesOverSwimmingWaterOfTheSameBox) {
    const ShippedRooms shipped;
    for (const std::string& name : shipped.rooms.names()) {
        const eng::RoomDef* r = shipped.rooms.get(name);
        ASSERT_NE(r, nullptr);
        for (const eng::PlacedInstance& blood : r->placed) {
            if (blood.type != T::REDWATERS) continue;
            const std::optional<Box> b = shipped.box_of(blood);
            ASSERT_TRUE(b);
            const bool under =
                std::any_of(r->placed.begin(), r->placed.end(), [&](const eng::PlacedInstance& p) {
                    const std::optional<Box> w =
                        p.type == T::WATERICEE ? shipped.box_of(p) : std::nullopt;
                    return w && w->left == b->left && w->top == b->top && w->right == b->right &&
                           w->bottom == b->bottom;
                });
            EXPECT_TRUE(under) << name << ": blood at " << blood.x << ", " << blood.y;
        }
    }
}

// A fighter, foe, boss or pickup inside solid ground could never be reached
// or would be thrown out of it.
// Each boss room shows the boss's name twice: its loader title low on the
// first screen, and the boss title in the middle of the view.
TEST(StageRooms, EachBossRoomHoldsItsLoaderAndBossTitles) {
    struct BossTitles {
        const char* room;
        TypeId loader, title;
    };
    const BossTitles rooms[] = {
        {"DARKSOULSBOSS", T::FORESTLOADERLOGO, T::LEV1DARKRIDER},
        {"CITYOFLIGHTBOSS", T::CITYLOADERLOGO, T::LEV2MANBLUEFIRELOGO},
        {"SANDSBOSS", T::SANDSLOADERLOGO, T::LEV3WINDGODLOGO},
        {"WATERFRONTBOSS", T::WATERFRONTLOADERLOGO, T::LEV4BEASTOFTHESEA},
        {"RIVERBOSS", T::CRIMSONSKULLLOADERLOGO, T::LEV5CRIMSONSKULL},
        {"CREEPERSBOSS", T::THECREEPERLOADER, T::LEV6CREEPERS},
        {"BRIMSTONEBOSS", T::DUNGEONBEASTLODERLOGO, T::LEV7DUNGEONBEAST},
        {"HEIGHTSBOSS", T::BLINDEICEMANLOADERLOGO, T::LEV8BLINDICEMAN},
        {"EMERALDBOSS", T::ANCIENTEMPERORLOADERLOGO, T::LEVANCIENTEMPEROR},
        {"LANDOFCOLDWATERBOSS", T::DEMONFROSTLOADERLOGO, T::LEV9DEMONFROST},
        {"RUVIDOZATHRONE", T::RUVIDOZALOADERLOGO, T::LEV10RUVIDOZA},
    };
    const ShippedRooms shipped;
    for (const BossTitles& b : rooms) {
        SCOPED_TRACE(b.room);
        const eng::RoomDef* r = shipped.rooms.get(b.room);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(placed_count(*r, b.loader), 1);
        EXPECT_EQ(placed_count(*r, b.title), 1);
        EXPECT_EQ(placed_count(*r, T::LOGODESTROY), 1);
    }
}

TEST(StageRooms, NothingStandsInsideSolidGround) {
    const ShippedRooms shipped;
    for (const std::string& name : shipped.rooms.names()) {
        const eng::RoomDef* r = shipped.rooms.get(name);
        ASSERT_NE(r, nullptr);
        const std::vector<Box> ground = shipped.solids(*r);
        for (const eng::PlacedInstance& p : r->placed) {
            // Bodies and things to take; floors, walls, water, sand and
            // markers meet the ground by design.
            const eng::SpriteInfo* s = shipped.mask_of(p.type);
            using K = eng::SpriteKind;
            if (!s || !(s->kind == K::Figure || s->kind == K::Enemy || s->kind == K::Boss ||
                        s->kind == K::Pickup))
                continue;
            const std::optional<Box> b = shipped.box_of(p);
            if (!b) continue;
            for (const Box& g : ground)
                EXPECT_FALSE(b->overlaps(g, 2))
                    << name << ": " << shipped.h.world.types().name(p.type) << " at " << p.x << ", "
                    << p.y;
        }
    }
}

// The checkpoint place of each stage that has one lies in open air with a
// floor at most 96 pixels below it, and the stage's flag stands near it.
TEST(StageRooms, TheCheckpointPlaceIsOpenAirJustAboveAFloor) {
    const ShippedRooms shipped;
    for (const Stage& s : kStages) {
        const auto place = game::checkpoint_place(s.room);
        if (!place) continue;
        SCOPED_TRACE(s.room);
        const eng::RoomDef* r = shipped.rooms.get(s.room);
        ASSERT_NE(r, nullptr);
        for (const Box& g : shipped.solids(*r)) EXPECT_FALSE(g.holds(place->x, place->y));
        bool floor_below = false;
        for (const eng::PlacedInstance& p : r->placed) {
            if (!shipped.is_a(p.type, T::MAINFLOOR)) continue;
            const std::optional<Box> b = shipped.box_of(p);
            floor_below = floor_below || (b && b->left <= place->x && place->x < b->right &&
                                          b->top >= place->y && b->top <= place->y + 96);
        }
        EXPECT_TRUE(floor_below);
        for (const eng::PlacedInstance& p : r->placed)
            if (p.type == T::FLAGRED) {
                EXPECT_LE(std::abs(p.x - place->x), 640) << p.x;
            }
    }
}

// A placed instance of a type without a picture takes part in no contact: a
// fighter would fall through it or swim past it. So every placed type that
// a fighter's or a foe's collision handler names (itself or as a kind of
// it) has a mask. The last hall's BEHOLDER alone has none on purpose: it
// acts when its room ends, and the updraft of the two gamepad fighters that
// touch it is never met.
TEST(StageRooms, EveryPlacedTypeThatFightersOrFoesMeetHasAMask) {
    const ShippedRooms shipped;
    const eng::Types& types = shipped.h.world.types();
    std::set<TypeId> bodies;
    for (TypeId anchor : {TypeId{T::PLAYERDUMMY}, TypeId{T::PLAYERDUMMYTWO}})
        for (TypeId t : types.descendants(anchor)) bodies.insert(t);
    for (const game::KindRow& k : game::enemy_kinds()) bodies.insert(k.type);
    std::set<TypeId> met;
    for (TypeId b : bodies)
        for (const eng::Resolved::Collision& c : types.resolved(b).collisions)
            met.insert(c.partner);
    for (const std::string& name : shipped.rooms.names()) {
        const eng::RoomDef* r = shipped.rooms.get(name);
        ASSERT_NE(r, nullptr);
        for (const eng::PlacedInstance& p : r->placed) {
            const bool meets = std::any_of(met.begin(), met.end(),
                                           [&](TypeId m) { return shipped.is_a(p.type, m); });
            if (meets && p.type != T::BEHOLDER) {
                EXPECT_NE(shipped.mask_of(p.type), nullptr) << name << ": " << types.name(p.type);
            }
        }
    }
}

// A floor that reacts to a player standing on it must be created before the
// player, or the fighter's landing lifts it out before the floor sees it.
TEST(StageRooms, FloorsThatReactToAStandingPlayerComeBeforeThePlayer) {
    const ShippedRooms shipped;
    const TypeId first[] = {T::JADEFLOORLINEE, T::PURPLEFLOORSOLID};
    for (const std::string& name : shipped.rooms.names()) {
        const eng::RoomDef* r = shipped.rooms.get(name);
        ASSERT_NE(r, nullptr);
        bool player_seen = false;
        for (const eng::PlacedInstance& p : r->placed) {
            if (shipped.is_a(p.type, T::PLAYERDUMMY)) player_seen = true;
            if (std::find(std::begin(first), std::end(first), p.type) != std::end(first)) {
                EXPECT_FALSE(player_seen) << name << ": " << shipped.h.world.types().name(p.type)
                                          << " at " << p.x << ", " << p.y;
            }
        }
    }
}

// The island's waterfall: its rush drives a fighter swimming in the fall
// straight down, faster than the same water without the rush lets it sink.
TEST(StageRooms, TheIslandsWaterfallDrivesASwimmerDown) {
    const auto sink = [](bool rush) {
        test::GameHarness h;
        h.load_shipped_rooms();
        h.g().pone = 1;
        EXPECT_TRUE(h.world.start("WATERFRONTTWO"));
        h.step();
        EXPECT_EQ(h.count(T::ROCBLU), 1);
        if (!rush) h.world.destroy(h.first(T::ROCBLU));
        const eng::Self one = h.first_self(T::PLAYERDUMMY);
        one.x = 3696;
        one.y = 1200;
        one.vspeed = 0;
        h.step();
        const double y0 = one.y;
        h.step(5);
        return one.y - y0;
    };
    const double fall = sink(true);
    EXPECT_GE(fall, 5 * 8 - 1e-6);
    EXPECT_GT(fall, sink(false) + 20);
}

// The island's lagoon: the gamepad fighter standing on the swimming turtle
// rides it along, back and forth between its markers.
TEST(StageRooms, TheGamepadFighterRidesTheTurtleAcrossTheLagoon) {
    test::GameHarness h;
    h.load_shipped_rooms();
    h.g().pone = 0;
    EXPECT_TRUE(h.world.start("WATERFRONTTWO"));
    h.step();
    ASSERT_EQ(h.count(T::TURTLEGOD), 1);
    const eng::Self turtle = h.first_self(T::TURTLEGOD);
    const eng::Self one = h.first_self(T::PLAYERDUMMY);
    ASSERT_TRUE(one.is(T::MERCILESS));
    one.x = turtle.x.get();
    one.y = turtle.y.get();
    one.vspeed = 0;
    h.step(30);
    const double start = turtle.x;
    double farthest = 0;
    for (int f = 0; f < 100; ++f) {
        h.step();
        EXPECT_NEAR(one.y, turtle.y, 3) << "frame " << f;
        EXPECT_NEAR(one.x - turtle.x, 0, 48) << "frame " << f;
        farthest = std::max(farthest, std::abs(turtle.x - start));
    }
    EXPECT_GT(farthest, 200) << "carried along";
}

// A sketch that defines a character twice is refused, naming both lines.
TEST(StageRooms, TheSketchToolRefusesACharacterDefinedTwice) {
    const std::string dir = ::testing::TempDir();
    const std::string sketch = dir + "/twice.txt", err = dir + "/twice.err";
    {
        std::ofstream out(sketch);
        out << "room TWICE\n\nlegend\nW ROCBLU top\nW WINDGOD foot\n\nmap\nW\n";
    }
    const std::string command = "python3 '" + std::string(OSKARA_SOURCE_DIR) +
                                "/tools/sketch_room.py' '" + sketch + "' -o '" + dir +
                                "/twice.tmj' 2> '" + err + "'";
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(err);
    std::stringstream read;
    read << in.rdbuf();
    const std::string message = read.str();
    EXPECT_NE(message.find("twice.txt:5"), std::string::npos) << message;
    EXPECT_NE(message.find("line 4"), std::string::npos) << message;
}

}  // namespace
