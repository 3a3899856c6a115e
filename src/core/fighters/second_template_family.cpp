// The template's second family: the Gate Keeper, the Dragon Slayer, the Head
// Hunter, the Water Angel and the four fighters that the cheats unlock (the
// Emerald King, Senor Elote, Don Vinchi and Cronin), each costume the
// template with its own sprites and its row of the throw table. The
// alternate dragon slayer's climbing idle runs on where the template's
// starts over; the head hunters aim up and down as well; Senor Elote shouts
// and Cronin calls before each shot; the Emerald Kings glow higher in ultra
// mode, and the base costume also glows at its hand and stands as soon as a
// walking key is let go; the alternate Cronin lands from any height.
#include <algorithm>
#include <array>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/fighters/template.h"
#include "core/game_state.h"
#include "weapons/throws.h"

namespace game {

namespace {

using eng::TypeId;

using eng::Self;

enum class Kind {
    Plain,          // the template's rules
    RestlessClimb,  // climbing with the stick at rest keeps the frame
    Aimer,          // aims up and down too
    King,           // the ultra glow a medium star, higher up
    HandGlowKing,   // ... with the hand glow and the stand on a released walking key
    FarLander,      // lands on solid ground from any height
};

struct Member {
    TypeId type;
    SpriteSet looks;  // stand, walk, jump, shoot and climb
    Kind kind;
    eng::SoundId shot_sound = eng::kNoSound;
};

const StarGlow kKingUltraGlow{eng::EffectSize::Medium, kStarCream, 0, 0, -26};
// The move onto solid ground on a landing: below zero, until contact.
constexpr double kReachAnyHeight = -2;

// One still sprite per facing serves for standing, jumping and shooting,
// but for the dragon slayers, who have all nine.
const std::array<Member, 16> kMembers{{
    {T::GATEKEEPER,
     {Spr::keeperR, Spr::keeperL, Spr::keeperRwalk, Spr::keeperLwalk, Spr::keeperR, Spr::keeperL,
      Spr::keeperR, Spr::keeperL, Spr::keeperclimb},
     Kind::Plain},
    {T::GATEKEEPERALT,
     {Spr::keeperAltR, Spr::keeperAltL, Spr::keeperAltWalkR, Spr::keeperAltWalkL, Spr::keeperAltR,
      Spr::keeperAltL, Spr::keeperAltR, Spr::keeperAltL, Spr::keeperAltclimb},
     Kind::Plain},
    {T::DRAGONSLAYER,
     {Spr::dslayerR, Spr::dslayerL, Spr::dslayerwalkR, Spr::dslayerwalkL, Spr::dslayerflipR,
      Spr::dslayerflipL, Spr::dslayershootR, Spr::dslayershootL, Spr::kzclimb},
     Kind::Plain},
    {T::DRAGONSLAYERALT,
     {Spr::dslayerRalt, Spr::dslayerLalt, Spr::dslayerRwalkalt, Spr::dslayerLwalkalt,
      Spr::dslayeraltflipR, Spr::dslayeraltflipL, Spr::dslayershootAltR, Spr::dslayershootAltL,
      Spr::kzaltclimb},
     Kind::RestlessClimb},
    {T::HHUNTER,
     {Spr::headhunterR, Spr::headhunterL, Spr::headhunterWalkR, Spr::headhunterWalkL,
      Spr::headhunterR, Spr::headhunterL, Spr::headhunterR, Spr::headhunterL, Spr::headhunterClimb},
     Kind::Aimer},
    {T::HHUNTERALT,
     {Spr::headhunterAltR, Spr::headhunterAltL, Spr::headhunterWalkAltR, Spr::headhunterWalkAltL,
      Spr::headhunterAltR, Spr::headhunterAltL, Spr::headhunterAltR, Spr::headhunterAltL,
      Spr::headhunterAltclimb},
     Kind::Aimer},
    {T::WATERANGEL,
     {Spr::wangelR, Spr::wangelL, Spr::wangelWalkR, Spr::wangelWalkL, Spr::wangelR, Spr::wangelL,
      Spr::wangelR, Spr::wangelL, Spr::wangelclimb},
     Kind::Plain},
    {T::WATERANGELALT,
     {Spr::wangelAltR, Spr::wangelAltL, Spr::wangelAltWalkR, Spr::wangelAltWalkL, Spr::wangelAltR,
      Spr::wangelAltL, Spr::wangelAltR, Spr::wangelAltL, Spr::wangelAltclimb},
     Kind::Plain},
    {T::EMERALDKING,
     {Spr::emeraldR, Spr::emeraldL, Spr::emeraldRwalk, Spr::emeraldLwalk, Spr::emeraldR,
      Spr::emeraldL, Spr::emeraldR, Spr::emeraldL, Spr::emeraldclimb},
     Kind::HandGlowKing},
    {T::EMERALDKINGALT,
     {Spr::emeraldRAlt, Spr::emeraldLAlt, Spr::emeraldRwalkAlt, Spr::emeraldLwalkAlt,
      Spr::emeraldRAlt, Spr::emeraldLAlt, Spr::emeraldRAlt, Spr::emeraldLAlt, Spr::emeraldclimbalt},
     Kind::King},
    {T::SENORELOTE,
     {Spr::eloteR, Spr::eloteL, Spr::eloteR, Spr::eloteL, Spr::elotejumpR, Spr::elotejumpL,
      Spr::eloteR, Spr::eloteL, Spr::eloteclimb},
     Kind::Plain,
     Snd::YEEHAW},
    {T::SENORELOTEALT,
     {Spr::eloteRAlt, Spr::eloteLAlt, Spr::eloteRAlt, Spr::eloteLAlt, Spr::elotejumpRAlt,
      Spr::elotejumpLAlt, Spr::eloteRAlt, Spr::eloteLAlt, Spr::eloteclimbAlt},
     Kind::Plain,
     Snd::YEEHAW},
    {T::DONVINCHI,
     {Spr::donvinchiR, Spr::donvinchiL, Spr::donvinchiwalkR, Spr::donvinchiwalkL, Spr::donvinchiR,
      Spr::donvinchiL, Spr::donvinchiR, Spr::donvinchiL, Spr::donvinchiclimb},
     Kind::Plain},
    {T::DONVINCHIALT,
     {Spr::donvinchiRAlt, Spr::donvinchiLAlt, Spr::donvinchiwalkRAlt, Spr::donvinchiwalkLAlt,
      Spr::donvinchiRAlt, Spr::donvinchiLAlt, Spr::donvinchiRAlt, Spr::donvinchiLAlt,
      Spr::donvinchiAltclimb},
     Kind::Plain},
    {T::CRONIN,
     {Spr::croninR, Spr::croninL, Spr::croninR, Spr::croninL, Spr::croninflyR, Spr::croninflyL,
      Spr::croninR, Spr::croninL, Spr::croninclimb},
     Kind::Plain,
     Snd::PHOEX},
    {T::CRONINALT,
     {Spr::croninAltR, Spr::croninAltL, Spr::croninAltR, Spr::croninAltL, Spr::croninAltR,
      Spr::croninAltL, Spr::croninAltR, Spr::croninAltL, Spr::croninAltclimb},
     Kind::FarLander,
     Snd::PHOEX},
}};

FighterProfile profile_of(const Member& m) {
    FighterProfile p;
    p.sprites = m.looks;
    p.key_shot = *throw_of(m.type, Scheme::Keyboard);
    p.joy_shot = *throw_of(m.type, Scheme::Joystick);
    p.climb_rest_keeps_frame = m.kind == Kind::RestlessClimb;
    p.aims_up_down = m.kind == Kind::Aimer;
    if (m.kind == Kind::King || m.kind == Kind::HandGlowKing) p.ultra_glow = kKingUltraGlow;
    if (m.kind == Kind::HandGlowKing) p.hand_glow = kEmeraldHandGlow;
    if (m.kind == Kind::FarLander) p.body.landing_reach = kReachAnyHeight;
    p.shot_sound = m.shot_sound;
    return p;
}

// Letting go of a walking key in keyboard play shows the stand sprite of the
// facing it turned, keeping the frame; the main update of the same frame may
// still set another.
void stand_on_release(eng::TypeBuilder& b, int key, double facing, eng::SpriteId stand) {
    b.on_key_released(key, [facing, stand](Self& self) {
        const GameState& g = self.game();
        if (!is(g.keyjoy, 0) || !is(g.direc, facing)) return;
        self.set_sprite(stand);
        self.image_speed = 1;
    });
}

}  // namespace

bool built_in_second_template_family(TypeId t) {
    return std::any_of(kMembers.begin(), kMembers.end(),
                       [t](const Member& m) { return m.type == t; });
}

void define_second_template_family(eng::Types& types) {
    for (const Member& m : kMembers) {
        eng::TypeBuilder b = define_template_fighter(types, m.type, profile_of(m));
        if (m.kind != Kind::HandGlowKing) continue;
        stand_on_release(b, 'D', 1, m.looks.stand_r);
        stand_on_release(b, 'A', -1, m.looks.stand_l);
    }
}

}  // namespace game
