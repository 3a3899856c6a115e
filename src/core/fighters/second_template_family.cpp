// The template's second family: the Gate Keeper, the Dragon Slayer, the Head
// Hunter and the Water Angel, each costume the template with its own sprites
// and its row of the throw table. The alternate dragon slayer's climbing
// idle runs on where the template's starts over; the head hunters aim up
// and down as well.
#include <algorithm>
#include <array>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/fighters/template.h"
#include "weapons/throws.h"

namespace game {

namespace {

using eng::TypeId;

enum class Kind {
    Plain,          // the template's rules
    RestlessClimb,  // climbing with the stick at rest keeps the frame
    Aimer,          // aims up and down too
};

struct Member {
    TypeId type;
    SpriteSet looks;  // stand, walk, jump, shoot and climb
    Kind kind;
};

// One still sprite per facing serves for standing, jumping and shooting,
// but for the dragon slayers, who have all nine.
const std::array<Member, 8> kMembers{{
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
}};

FighterProfile profile_of(const Member& m) {
    FighterProfile p;
    p.sprites = m.looks;
    p.key_shot = *throw_of(m.type, Scheme::Keyboard);
    p.joy_shot = *throw_of(m.type, Scheme::Joystick);
    p.climb_rest_keeps_frame = m.kind == Kind::RestlessClimb;
    p.aims_up_down = m.kind == Kind::Aimer;
    return p;
}

}  // namespace

bool built_in_second_template_family(TypeId t) {
    return std::any_of(kMembers.begin(), kMembers.end(),
                       [t](const Member& m) { return m.type == t; });
}

void define_second_template_family(eng::Types& types) {
    for (const Member& m : kMembers) define_template_fighter(types, m.type, profile_of(m));
}

}  // namespace game
