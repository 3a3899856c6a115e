// The last family of player-one fighters: five fighters in two costumes each,
// one body shared by all ten. The body is the fighter template's with the
// family's profile: the blocked step right retried lower, the first fall
// halving tested against the moving floor, LEDGEFLOOR as the one-way floor,
// the vine as the climbable and the idle sprites read from the keys directly.
// The members differ only in their sprites and their throw (weapons/throws).
#include <algorithm>
#include <array>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/fighters/template.h"

namespace game {

namespace {

// One member: its type and its sprites. No member has a jumping or shooting
// sprite of its own; those roles show its standing sprite. A climb of
// kNoSprite leaves the sprite as it is where the climbing rules set one.
// `key_grab_keeps` members leave the sprite as it is at the W grab.
struct Member {
    eng::TypeId type;
    eng::SpriteId stand_r, stand_l, walk_r, walk_l, climb;
    bool key_grab_keeps = false;
};

constexpr eng::SpriteId kNone = eng::kNoSprite;

const std::array<Member, 10> kMembers = {{
    {T::GARAGNTUAN, Spr::gargantuanR, Spr::gargantuanL, Spr::gargantuanwalkR, Spr::gargantuanwalkL,
     Spr::gargantuanclimb},
    {T::GARGANTUANALT, Spr::gargantuanaltR, Spr::gargantuanaltL, Spr::gargantuanaltwalkR,
     Spr::gargantuanaltwalkL, kNone},
    {T::DIADEM, Spr::osoldierR, Spr::osoldierL, Spr::osoldierWalkR, Spr::osoldierWalkL,
     Spr::diademclimb},
    {T::DIADEMALT, Spr::osoldierAltR, Spr::osoldierAltL, Spr::osoldierWalkAltR,
     Spr::osoldierWalkAltL, kNone},
    {T::GHOSTMAN, Spr::ghostmanR, Spr::ghostmanL, Spr::ghostmanWalkR, Spr::ghostmanWalkL, kNone},
    {T::GHOSTMANALT, Spr::ghostmanAltR, Spr::ghostmanAltL, Spr::ghostmanAltWalkR,
     Spr::ghostmanAltWalkL, kNone},
    {T::BLOODGORE, Spr::bloodgoreR, Spr::bloodgoreL, Spr::bloodgoreWalkR, Spr::bloodgoreWalkL,
     Spr::bloodgoreclimb, true},
    {T::BLOODGOREALT, Spr::bloodgoreAltR, Spr::bloodgoreAltL, Spr::bloodgoreWalkAltR,
     Spr::bloodgoreWalkAltL, Spr::bloodgoreAltclimb},
    {T::BLACKSTAR, Spr::blackstarR, Spr::blackstarL, Spr::blackstarRwalk, Spr::blackstarLwalk,
     Spr::blackstarClimb, true},
    {T::BLACKSTARALT, Spr::blackstaraltR, Spr::blackstaraltL, Spr::blackstaraltwalkR,
     Spr::blackstaraltwalkL, Spr::blackstaraltclimb, true},
}};

FighterProfile profile_of(const Member& m) {
    FighterProfile p;
    p.sprites = {m.stand_r, m.stand_l, m.walk_r,  m.walk_l, m.stand_r,
                 m.stand_l, m.stand_r, m.stand_l, m.climb};
    p.key_shot = *throw_of(m.type, Scheme::Keyboard);
    p.joy_shot = *throw_of(m.type, Scheme::Joystick);
    p.body = kStepDownBody;
    p.first_halving_floor = T::MOVINGFLOOR;
    p.ledge_floor = T::LEDGEFLOOR;
    p.idle_keys_direct = true;
    p.key_grab_keeps_sprite = m.key_grab_keeps;
    return p;
}

}  // namespace

bool built_in_last_family(eng::TypeId t) {
    return std::any_of(kMembers.begin(), kMembers.end(),
                       [t](const Member& m) { return m.type == t; });
}

void define_last_family(eng::Types& types) {
    for (const Member& m : kMembers) define_template_fighter(types, m.type, profile_of(m));
}

}  // namespace game
