// The template fighter's own family: each member is the template with a
// profile of its own (its sprites, its shot and the few rules it changes).
// The straight-shot fighters fire a shot of their own; the grenade fighters
// throw low and forward and stand up on the spring; the egg fighters lob an
// egg; the axe fighters throw an axe that lies where it lands until it is
// picked up or the next throw clears it.
#include <algorithm>
#include <array>
#include <memory>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/fighters/template.h"
#include "core/game_state.h"
#include "weapons/throws.h"

namespace game {

namespace {

using eng::Self;
using eng::SpriteId;
using eng::TypeId;

// The shots of the family's bombers and axe throwers, by control scheme. The
// grenade leaves low and 10 degrees downward; the egg climbs at 30 degrees,
// faster from the joystick; the axe leaves higher from the joystick.
const Throw kGrenade =
    with_dirs(sided(T::WEAPONgrenaderR, T::WEAPONgrenaderR, 0, -14, 30), 350, 190);
const Throw kEggKey =
    with_dirs(sided(T::WEAPONeggsploderR, T::WEAPONeggsploderL, 0, -25, 10), 30, 150);
const Throw kEggJoy =
    with_dirs(sided(T::WEAPONeggsploderR, T::WEAPONeggsploderL, 0, -25, 16), 30, 150);
const Throw kAxeKey = with_dirs(sided(T::WEAPONaxeR, T::WEAPONaxeL, 0, -25, 10), 0, 180);
const Throw kAxeJoy = with_dirs(sided(T::WEAPONaxeR, T::WEAPONaxeL, 0, -56, 10), 0, 180);

// What a member changes beyond its sprites and shot.
enum class Kind {
    Plain,       // the template's rules
    ClearsHide,  // its creation first shows player one again
    Grenadier,   // the spring also marks it as standing
    AxeCarrier,  // MEGALUS: holds its axe or not, and looks it
    AxeThrower,  // MEGALUSALT: the axe cycle without the carry state
};

struct Member {
    TypeId type;
    SpriteSet looks;  // stand, walk, jump, shoot and climb
    Kind kind;
    const Throw* key_shot = nullptr;  // nullptr: its row of the throw table
    const Throw* joy_shot = nullptr;
};

// The roles that a member has no sprite for show another of the same
// facing: no jump sprites, the stand sprites; no shoot sprites, the stand
// sprites (MEGALUS with its axe keeps the sprite it had: kNoSprite).
const std::array<Member, 9> kMembers{{
    {T::UREKALT,
     {Spr::urekAltR, Spr::urekAltL, Spr::urekWalkAltR, Spr::urekWalkAltL, Spr::urekAltR,
      Spr::urekAltL, Spr::urekshootAltR, Spr::urekshootAltL, Spr::urekAltclimb},
     Kind::ClearsHide},
    {T::CHARLIEALT,
     {Spr::charlieAltR, Spr::charlieAltL, Spr::charlieWalkAltR, Spr::charlieWalkAltL,
      Spr::charlieflipAltR, Spr::charlieflipAltL, Spr::charlieShootAltR, Spr::charlieShootAltL,
      Spr::charlieAltclimb},
     Kind::Plain},
    {T::SENTRYALT,
     {Spr::sentryaltR, Spr::sentryaltL, Spr::sentrywalkaltR, Spr::sentrywalkaltL,
      Spr::sentryaltflipR, Spr::sentryaltflipL, Spr::sentryaltR, Spr::sentryaltL,
      Spr::sentryaltclimb},
     Kind::ClearsHide},
    {T::JOSHUA,
     {Spr::joshuaR, Spr::joshuaL, Spr::joshuaRwalk, Spr::joshuaLwalk, Spr::joshuaflipR,
      Spr::joshuaflipL, Spr::joshuashootR, Spr::joshuashootL, Spr::joshuaclimb},
     Kind::Grenadier,
     &kGrenade,
     &kGrenade},
    {T::JOSHUAALT,
     {Spr::joshuaAltR, Spr::joshuaAltL, Spr::joshuaWalkAltR, Spr::joshuaWalkAltL,
      Spr::joshuaFlipAltR, Spr::joshuaFlipAltL, Spr::joshuaShootAltR, Spr::joshuaShootAltL,
      Spr::joshuaClimbAlt},
     Kind::Grenadier,
     &kGrenade,
     &kGrenade},
    {T::DYNAMO,
     {Spr::dynamoR, Spr::dynamoL, Spr::dynamoRwalk, Spr::dynamoLwalk, Spr::dynamoR, Spr::dynamoL,
      Spr::dynamoshootR, Spr::dynamoshootL, Spr::dynamoclimb},
     Kind::Plain,
     &kEggKey,
     &kEggJoy},
    {T::DYNAMOALT,
     {Spr::dynamoAltR, Spr::dynamoAltL, Spr::dynamoWalkAltR, Spr::dynamoWalkAltL, Spr::dynamoAltR,
      Spr::dynamoAltL, Spr::dynamoAltShootR, Spr::dynamoAltShootL, Spr::dynamoAltclimb},
     Kind::Plain,
     &kEggKey,
     &kEggJoy},
    // With its axe; without it, kMegalusUnarmed.
    {T::MEGALUS,
     {Spr::megalusaxeR, Spr::megalusaxeL, Spr::megalusaxewalkR, Spr::megalusaxewalkL,
      Spr::megalusaxeR, Spr::megalusaxeL, eng::kNoSprite, eng::kNoSprite, Spr::megalusclimb},
     Kind::AxeCarrier,
     &kAxeKey,
     &kAxeJoy},
    {T::MEGALUSALT,
     {Spr::megalusAltR, Spr::megalusAltL, Spr::megalusWalkAltR, Spr::megalusWalkAltL,
      Spr::megalusAltR, Spr::megalusAltL, Spr::megalusshootAltR, Spr::megalusshootAltL,
      Spr::megalusAltclimb},
     Kind::AxeThrower,
     &kAxeKey,
     &kAxeJoy},
}};

const SpriteSet kMegalusUnarmed{Spr::megalusR,     Spr::megalusL, Spr::megaluswalkR,
                                Spr::megaluswalkL, Spr::megalusR, Spr::megalusL,
                                Spr::megalusR,     Spr::megalusL, Spr::megalusclimb};

bool holds_axe(const Self& self) {
    return eng::approx_eq(self.game().axecollect, 1);
}

// Every throw clears the axes lying anywhere in the room, whoever threw them.
void clear_lying_axes(Self& self) {
    for (const TypeId prop : {T::AXEPROPR, T::AXEPROPL})
        self.with_all(prop, [](Self& axe) { axe.destroy(); });
}

void pick_up(Self& self, Self& axe) {
    self.sound_play(Snd::DISAPPEARSOUND);
    axe.destroy();
}

FighterProfile profile_of(const Member& m) {
    FighterProfile p;
    p.sprites = m.looks;
    p.key_shot = m.key_shot ? *m.key_shot : *throw_of(m.type, Scheme::Keyboard);
    p.joy_shot = m.joy_shot ? *m.joy_shot : *throw_of(m.type, Scheme::Joystick);
    switch (m.kind) {
        case Kind::Plain:
            break;
        case Kind::ClearsHide:
            p.at_creation = [](Self& self) { self.game().hide = 0; };
            break;
        case Kind::Grenadier:
            p.spring_stands = true;
            break;
        case Kind::AxeCarrier: {
            // In the air it shows its walk sprites on the joystick scheme.
            p.joy_jump_r = m.looks.walk_r;
            p.joy_jump_l = m.looks.walk_l;
            auto unarmed = std::make_shared<FighterProfile>();
            unarmed->sprites = kMegalusUnarmed;
            unarmed->joy_jump_r = kMegalusUnarmed.walk_r;
            unarmed->joy_jump_l = kMegalusUnarmed.walk_l;
            p.second_look = unarmed;
            p.second_look_when = [](const Self& self) { return !holds_axe(self); };
            p.at_creation = [](Self& self) { self.game().axecollect = 1; };
            p.after_shot = [](Self& self) {
                clear_lying_axes(self);
                self.game().axecollect = 0;
            };
            break;
        }
        case Kind::AxeThrower:
            p.after_shot = clear_lying_axes;
            break;
    }
    return p;
}

}  // namespace

bool built_in_template_family(TypeId t) {
    return std::any_of(kMembers.begin(), kMembers.end(),
                       [t](const Member& m) { return m.type == t; });
}

void define_template_family(eng::Types& types) {
    for (const Member& m : kMembers) {
        eng::TypeBuilder b = define_template_fighter(types, m.type, profile_of(m));
        if (m.kind == Kind::AxeCarrier) {
            const auto collect = [](Self& self, Self& axe) {
                pick_up(self, axe);
                self.game().axecollect = 1;
            };
            b.on_collision(T::AXEPROPR, collect).on_collision(T::AXEPROPL, collect);
        } else if (m.kind == Kind::AxeThrower) {
            b.on_collision(T::AXEPROPR, pick_up).on_collision(T::AXEPROPL, pick_up);
        }
    }
}

}  // namespace game
