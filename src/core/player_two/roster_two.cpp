// Player two's roster: the fighter types that `ptwo` names, each the
// player-two body with its pose set and shot.
#include <cmath>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/player_two/body.h"

namespace game {

using eng::TypeId;

namespace {

// One fighter of the first table. define_two_roster turns each row into a TwoProfile, and whatever
// a row does not carry comes from the profile's defaults or from shot_of.
struct Row {
    TypeId type;
    SpriteSet sprites;  // stand, walk, flip (the jump role), shoot and climb
    // When true, climb_block skips its reset to image 0, so a climber with a centred stick goes on
    // animating at speed 1.
    bool rest_frame_kept;
};

// The pose sets. Where a type has no sprite of its own for a role it shows
// the one named. MERCILESSTWO is defined on its own (merciless_two.cpp).
const std::vector<Row>& rows() {
    using namespace Spr;
    // In the climb place, none makes show_climb skip the sprite change but still set the animation
    // speed to 1.
    constexpr eng::SpriteId none = eng::kNoSprite;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The sprites are matched by position alone, right before left in each pair, then the
    // climb; two swapped entries would still compile. Only nine are given, so the strike sprites
    // that MERCILESSTWO fills in keep their defaults.
    static const std::vector<Row> r = {
        {T::MERCILESSALTTWO,
         {mercilessRAlt, mercilessLAlt, mercilessRwalkAlt, mercilessLwalkAlt, mercilessAltFlipR,
          mercilessAltFlipL, mercilessShootRAlt, mercilessShootLAlt, mercilessaltclimb},
         false},
        {T::UREKALTTWO,
         {urekAltR, urekAltL, urekWalkAltR, urekWalkAltL, urekAltR, urekAltL, urekshootAltR,
          urekshootAltL, urekAltclimb},
         true},
        {T::CHARLIETWO,
         {charlieR, charlieL, charlieRwalk, charlieLwalk, charlieflipR, charlieflipL, charlieshootR,
          charlieshootL, charlieclimb},
         false},
        {T::CHARLIEALTTWO,
         {charlieAltR, charlieAltL, charlieWalkAltR, charlieWalkAltL, charlieflipAltR,
          charlieflipAltL, charlieShootAltR, charlieShootAltL, charlieAltclimb},
         false},
        {T::JOSHUATWO,
         {joshuaR, joshuaL, joshuaRwalk, joshuaLwalk, joshuaflipR, joshuaflipL, joshuashootR,
          joshuashootL, joshuaclimb},
         false},
        {T::JOSHUAALTTWO,
         {joshuaAltR, joshuaAltL, joshuaWalkAltR, joshuaWalkAltL, joshuaFlipAltR, joshuaFlipAltL,
          joshuaShootAltR, joshuaShootAltL, joshuaClimbAlt},
         false},
        {T::DYNAMOTWO,
         {dynamoR, dynamoL, dynamoRwalk, dynamoLwalk, dynamoR, dynamoL, dynamoshootR, dynamoshootL,
          dynamoclimb},
         false},
        {T::DYNAMOALTTWO,
         {dynamoAltR, dynamoAltL, dynamoWalkAltR, dynamoWalkAltL, dynamoAltR, dynamoAltL,
          dynamoAltShootR, dynamoAltShootL, dynamoAltclimb},
         false},
        // Without the axe; the poses with it follow below (kCarriedAxe).
        {T::MEGALUSTWO,
         {megalusR, megalusL, megaluswalkR, megaluswalkL, megaluswalkR, megaluswalkL, megalusR,
          megalusL, megalusclimb},
         false},
        {T::MEGALUSALTTWO,
         {megalusAltR, megalusAltL, megalusWalkAltR, megalusWalkAltL, megalusAltR, megalusAltL,
          megalusshootAltR, megalusshootAltL, megalusAltclimb},
         false},
        // No climb sprite: hanging keeps the sprite the fighter had.
        {T::TESHINTWO,
         {teshinR, teshinL, teshinAltR, teshinAltL, teshinflipR, teshinflipL, teshinshootR,
          teshinshootL, none},
         true},
        {T::TESHINALTTWO,
         {teshinAltR, teshinAltL, teshinWalkAltR, teshinWalkAltL, teshinFlipAltR, teshinFlipAltL,
          teshinShootAltR, teshinShootAltL, none},
         false},
        {T::SPEEDFIRETWO,
         {speedfireR, speedfireL, speedfireRwalk, speedfireLwalk, speedfireflipR, speedfireflipL,
          speedfireR, speedfireL, none},
         false},
        {T::SPEEDFIREALTTWO,
         {speedfireAltR, speedfireAltL, speedfireAltWalkR, speedfireAltWalkL, speedfireFlipAltR,
          speedfireFlipAltL, speedfireAltR, speedfireAltL, none},
         false},
        {T::GATEKEEPERTWO,
         {keeperR, keeperL, keeperRwalk, keeperLwalk, keeperR, keeperL, keeperR, keeperL,
          keeperclimb},
         false},
        {T::GATEKEEPERALTTWO,
         {keeperAltR, keeperAltL, keeperAltWalkR, keeperAltWalkL, keeperAltR, keeperAltL,
          keeperAltR, keeperAltL, keeperAltclimb},
         false},
    };
    return r;
}

// MEGALUSTWO's poses while it carries its axe: it jumps in its walk pose,
// and button 2 at rest leaves the sprite as it was.
const SpriteSet kCarriedAxe = {Spr::megalusaxeR,     Spr::megalusaxeL,     Spr::megalusaxewalkR,
                               Spr::megalusaxewalkL, Spr::megalusaxewalkR, Spr::megalusaxewalkL,
                               eng::kNoSprite,       eng::kNoSprite,       Spr::megalusclimb};

// The types named here get a throw built on the spot, and an alternate type shares the case of its
// base type. Everything else is looked up with throw_of. A new case here therefore takes
// precedence over whatever throw_of holds for that type.
Throw shot_of(TypeId type) {
    switch (type) {
        case T::JOSHUATWO:
        case T::JOSHUAALTTWO:
            // The same projectile type serves both sides here, while the other two cases name a
            // right and a left one.
            return with_dirs(sided(T::WEAPONgrenaderR, T::WEAPONgrenaderR, 0, -14, 30), 350, 190);
        case T::DYNAMOTWO:
        case T::DYNAMOALTTWO:
            return with_dirs(sided(T::WEAPONeggsploderR, T::WEAPONeggsploderL, 0, -25, 16), 30,
                             150);
        case T::MEGALUSTWO:
        case T::MEGALUSALTTWO:
            return with_dirs(sided(T::WEAPONaxeR, T::WEAPONaxeL, 0, -25, 10), 30, 150);
        default:
            break;
    }
    const Throw* t = throw_of(type);
    // A type that throw_of does not know gets a default Throw instead of a null dereference.
    return t ? *t : Throw{};
}

// The fighters of codes 9 to 14 and 25 to 36: their pose sets (a climb of
// none keeps the sprite they grabbed with), the Senor Elotes' shout before
// each spread and the base Emerald King's hand glow.
struct LaterRow {
    TypeId type;
    SpriteSet sprites;  // stand, walk, flip, shoot and climb
    // The default lets most rows stop after the sprites; a row that wants the glow has to write
    // the sound out first, because the fields are filled in order.
    eng::SoundId shot_sound = eng::kNoSound;
    // Only a switch; define_two_roster puts the actual glow numbers into the profile.
    bool hand_glow = false;
};

// Kept apart from rows() because these fighters get another body and other landings in
// define_two_roster; moving a row between the tables changes how it moves, not just how it looks.
const std::vector<LaterRow>& later_rows() {
    using namespace Spr;
    constexpr eng::SpriteId none = eng::kNoSprite;
    // A role without art of its own repeats the standing pair, which differs from none:
    // KARTHUNETWO goes back to its standing sprite when button 2 is held at rest, where none would
    // leave the last walk or flip sprite showing.
    static const std::vector<LaterRow> r = {
        {T::DRAGONSLAYERTWO,
         {dslayerR, dslayerL, dslayerwalkR, dslayerwalkL, dslayerflipR, dslayerflipL, dslayershootR,
          dslayershootL, kzclimb}},
        {T::DRAGONSLAYERALTTWO,
         {dslayerRalt, dslayerLalt, dslayerRwalkalt, dslayerLwalkalt, dslayerflipaltR,
          dslayerflipaltL, dslayershootAltR, dslayershootAltL, kzaltclimb}},
        {T::DIADEMTWO,
         {diademredR, diademredL, diademRwalk, diademLwalk, diademflipR, diademflipL, diademredR,
          diademredL, none}},
        {T::DIADEMALTTWO,
         {diademRalt, diademLalt, diademRwalkALT, diademLwalkALT, diademaltflipR, diademaltflipL,
          diademRalt, diademLalt, none}},
        {T::KARTHUNETWO,
         {karthuneR, karthuneL, karthunewalkR, karthunewalkL, karthuneflipR, karthuneflipL,
          karthuneR, karthuneL, none}},
        {T::KARTHUNEALTTWO,
         {karthunealtR, karthunealtL, karthunealtwalkR, karthunealtwalkL, karthuneflipaltR,
          karthuneflipaltL, karthunealtR, karthunealtL, none}},
        {T::HHUNTERTWO,
         {headhunterR, headhunterL, headhunterWalkR, headhunterWalkL, headhunterR, headhunterL,
          headhunterR, headhunterL, headhunterClimb}},
        {T::HHUNTERALTTWO,
         {headhunterAltR, headhunterAltL, headhunterWalkAltR, headhunterWalkAltL, headhunterAltR,
          headhunterAltL, headhunterAltR, headhunterAltL, headhunterAltclimb}},
        {T::WATERANGELTWO,
         {wangelR, wangelL, wangelWalkR, wangelWalkL, wangelR, wangelL, wangelR, wangelL,
          wangelclimb}},
        {T::WATERANGELALTTWO,
         {wangelAltR, wangelAltL, wangelAltWalkR, wangelAltWalkL, wangelAltR, wangelAltL,
          wangelAltR, wangelAltL, wangelAltclimb}},
        {T::SENTRYTWO,
         {sentryR, sentryL, sentryRWalk, sentryLWalk, sentryflipR, sentryflipL, sentryR, sentryL,
          sentryclimb}},
        {T::SENTRYALTTWO,
         {sentryaltR, sentryaltL, sentrywalkaltR, sentrywalkaltL, sentryaltflipR, sentryaltflipL,
          sentryaltR, sentryaltL, sentryaltclimb}},
        {T::EMERALDKINGTWO,
         {emeraldR, emeraldL, emeraldRwalk, emeraldLwalk, emeraldR, emeraldL, emeraldR, emeraldL,
          emeraldclimb},
         eng::kNoSound,
         true},
        {T::EMERALDKINGALTTWO,
         {emeraldRAlt, emeraldLAlt, emeraldRwalkAlt, emeraldLwalkAlt, emeraldRAlt, emeraldLAlt,
          emeraldRAlt, emeraldLAlt, emeraldclimbalt}},
        {T::SENORELOTETWO,
         {eloteR, eloteL, eloteR, eloteL, eloteR, eloteL, eloteR, eloteL, eloteclimb},
         Snd::YEEHAW},
        {T::SENORELOTEALTTWO,
         {eloteRAlt, eloteLAlt, eloteRAlt, eloteLAlt, eloteRAlt, eloteLAlt, eloteRAlt, eloteLAlt,
          eloteclimbAlt},
         Snd::YEEHAW},
        {T::DONVINCHITWO,
         {donvinchiR, donvinchiL, donvinchiwalkR, donvinchiwalkL, donvinchiR, donvinchiL,
          donvinchiR, donvinchiL, donvinchiclimb}},
        {T::DONVINCHIALTTWO,
         {donvinchiRAlt, donvinchiLAlt, donvinchiwalkRAlt, donvinchiwalkLAlt, donvinchiRAlt,
          donvinchiLAlt, donvinchiRAlt, donvinchiLAlt, donvinchiAltclimb}},
    };
    return r;
}

}  // namespace

// Computes the type by arithmetic on type ids, so it relies on their order in assets/type_ids.h:
// inserting or moving an id inside these runs would silently shift which fighter a code names.
TypeId two_fighter_for_code(double ptwo) {
    // Turns away fractions (2.5 differs from its floor 2), negatives and values above 36. NaN
    // fails too, since it is unequal to itself, and infinity falls to the upper bound, so the cast
    // below only meets whole numbers from 0 to 36.
    if (ptwo != std::floor(ptwo) || ptwo < 0 || ptwo > kLastTwoCode) return eng::kNoType;
    const int code = static_cast<int>(ptwo);
    // Steps of two: code 0 is MERCILESSTWO itself, code 3 the id 6 above it and code 14 the id 28
    // above it.
    if (code <= 14) return T::MERCILESSTWO + 2 * code;
    if (code == 15) return eng::kNoType;  // names no fighter of the game
    // The same steps of two from another start: code 16 gives MERCILESSALTTWO and code 18 the id 4
    // above it, so code c + 16 takes the same step as code c.
    if (code <= 30) return T::MERCILESSALTTWO + 2 * (code - 16);
    // The last six codes step by one: 31 is EMERALDKINGTWO and 36 the id 5 above it.
    return T::EMERALDKINGTWO + (code - 31);
}

bool two_fighter_runs_creation(double ptwo) {
    // Covers the same codes as the last branch of two_fighter_for_code, so the two ranges have to
    // change together. It tests the range only; whether a code names a fighter is decided there.
    return ptwo >= 31 && ptwo <= 36;
}

void define_two_roster(eng::Types& types) {
    for (const Row& r : rows()) {
        TwoProfile p;
        p.type = r.type;
        p.sprites = r.sprites;
        p.rest_frame_kept = r.rest_frame_kept;
        p.shot = shot_of(r.type);
        // Both types start with the axe and can pick up the props, but only the base type gets the
        // carried poses on the next line.
        p.axe = r.type == T::MEGALUSTWO || r.type == T::MEGALUSALTTWO;
        if (r.type == T::MEGALUSTWO) p.carried = kCarriedAxe;
        // The profile lives for one pass of the loop; define_two_fighter copies it.
        define_two_fighter(types, p);
    }
    // The axes that rooms lay out for player two's axe fighters.
    types.define(T::AXEPROPTWOR).sprite(Spr::axepropR);
    // Neither prop gets a handler here: the contact that collects it belongs to the fighter, in
    // the axe branch of define_two_fighter.
    types.define(T::AXEPROPTWOL).sprite(Spr::axepropL);
    // Their body steps up to the right as well, and the ledge floor of the
    // other families is no landing for them.
    for (const LaterRow& r : later_rows()) {
        TwoProfile p;
        p.type = r.type;
        p.sprites = r.sprites;
        p.shot = shot_of(r.type);
        p.shot_sound = r.shot_sound;
        // Left empty for the other rows, and main_update then skips the glow.
        if (r.hand_glow) p.hand_glow = kEmeraldHandGlow;
        // Has to be assigned, because a fresh TwoProfile starts with kStepDownBody.
        p.body = BodyNumbers{};
        // Replaces the whole default list of three, so ONEWAYFLOOR gets no standing handler from
        // define_two_fighter.
        p.landings = {T::MOVINGFLOOR, T::ONEWAYPLATFORM};
        define_two_fighter(types, p);
    }
}

}  // namespace game
