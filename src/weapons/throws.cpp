/*
 * Holds two tables, one of thrown shots and one of melee hits, both keyed by fighter type, and
 * turns their rows into live instances. Each table is built on its first lookup and then stays
 * unchanged, so the pointers that throw_of and swing_of return remain valid while the program
 * runs. A caller looks up a fighter's row and hands it to throw_shot with a facing, or to swing
 * with a side. Facing is resolved in one place, aim_of, which both makes_shot and throw_shot go
 * through.
 */
#include "weapons/throws.h"

#include <initializer_list>
#include <vector>

#include "assets/type_ids.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

// A fighter may have more than one row, told apart by scheme. The order of rows matters, because
// the lookup stops at the first match.
struct ThrowRow {
    TypeId fighter;
    Scheme scheme;
    Throw shot;
};

// One shot type for both facings.
Throw both(TypeId type, double dx, double dy, double speed) {
    return sided(type, type, dx, dy, speed);
}

// SENTRYALT is the one fighter listed twice, once for each control scheme. The other rows keep the
// default Scheme::Any and so answer to both.
std::vector<ThrowRow> make_throws() {
    std::vector<ThrowRow> rows;
    // Gives each listed fighter its own copy of the throw, so a Throw variable can be changed
    // further after it was added without touching rows already made.
    const auto add = [&rows](std::initializer_list<TypeId> fighters, const Throw& t,
                             Scheme scheme = Scheme::Any) {
        for (TypeId f : fighters) rows.push_back({f, scheme, t});
    };

    Throw popcorn = both(T::WEAPONpopcorn, 0, -60, 6);
    // The random spread of 0 to 180 is added to the direction, so both facings start from 0 and
    // cover the upper half circle. With the default of 180 a left throw would spread over 180 to
    // 360, which is downward.
    popcorn.dir_left = 0;
    popcorn.count = 7;
    popcorn.spread = 180;
    add({T::SENORELOTE, T::SENORELOTEALT, T::SENORELOTETWO, T::SENORELOTEALTTWO}, popcorn);
    add({T::GATEKEEPER, T::GATEKEEPERALT, T::GATEKEEPERTWO, T::GATEKEEPERALTTWO},
        both(T::WEAPONtelekinises, 0, -25, 14));
    // The shadow shots, whose kills carry the fighter to the spot.
    add({T::KARTHUNETWO, T::KARTHUNEALTTWO}, sided(T::KZFIREPTWOR, T::KZFIREPTWOL, 0, -25, 14));
    add({T::GHOSTMAN}, sided(T::WEAPONskullfireR, T::WEAPONskullfireL, 0, -35, 30));
    add({T::CHARLIE, T::CHARLIEALT, T::CHARLIETWO}, both(T::WEAPONbullet, 0, -24, 30));
    add({T::DONVINCHI, T::DONVINCHIALT, T::DONVINCHITWO, T::DONVINCHIALTTWO},
        both(T::WEAPONpizzathrow, 0, -35, 30));
    add({T::UREK, T::UREKALT}, sided(T::WEAPONshockerR, T::WEAPONshockerL, 0, -34, 30));
    add({T::BLACKSTAR, T::BLACKSTARALT}, sided(T::WEAPONshockerR, T::WEAPONshockerL, 0, -35, 30));
    // The two angles are given separately and are not mirrored: 35 is 35 degrees above level to
    // the right, 155 is 25 degrees above level to the left.
    add({T::GARAGNTUAN, T::GARGANTUANALT},
        with_dirs(sided(T::WEAPONhammerR, T::WEAPONhammerL, 0, -50, 30), 35, 155));
    add({T::SPEEDFIRETWO}, sided(T::WEAPONsfireR, T::WEAPONsfireL, 0, 0, 14));
    add({T::SPEEDFIREALTTWO}, sided(T::WEAPONsfirealtR, T::WEAPONsfirealtL, 0, 0, 14));
    add({T::BLOODGORE, T::BLOODGOREALT},
        sided(T::WEAPONbloodspitR, T::WEAPONbloodspitL, 0, -35, 30));
    add({T::MERCILESS, T::ARGUS, T::ARGUSALT},
        sided(T::WEAPONvikingaxeR, T::WEAPONvikingaxeL, 0, 0, 30));
    add({T::DIADEMTWO, T::DIADEMALTTWO}, sided(T::WEAPONharpoonR, T::WEAPONharpoonL, 0, -25, 14));
    add({T::DRAGONSLAYER, T::DRAGONSLAYERALT, T::DRAGONSLAYERTWO, T::DRAGONSLAYERALTTWO},
        sided(T::WEAPONfireR, T::WEAPONfireL, 0, -25, 14));
    add({T::MERCILESSALT, T::JOYDUMMY, T::MERCILESSTWO, T::MERCILESSALTTWO, T::CHARLIEALTTWO},
        sided(T::WEAPONphoenixballR, T::WEAPONphoenixballL, 0, -25, 30));
    add({T::DIADEMALT}, sided(T::WEAPONphoenixballR, T::WEAPONphoenixballL, 0, -35, 30));
    add({T::DIADEM}, sided(T::WEAPONaxeR, T::WEAPONaxeL, 0, -35, 30));
    add({T::GHOSTMANALT}, sided(T::WEAPONbloodreaperR, T::WEAPONbloodreaperL, 0, -35, 30));
    add({T::EMERALDKING, T::EMERALDKINGALT, T::EMERALDKINGTWO, T::EMERALDKINGALTTWO},
        sided(T::WEAPONreaperR, T::WEAPONreaperL, 0, -25, 30));
    // The horseback fighter rides right only.
    add({T::CUTSCNMERC}, sided(T::WEAPONphoenixballR, eng::kNoType, 127, -50, 20));
    add({T::CRONIN, T::CRONINALT},
        sided(T::WEAPONphoenixstarbirdR, T::WEAPONphoenixstarbirdL, 0, -25, 30));
    add({T::SENTRY, T::SENTRYTWO, T::SENTRYALTTWO},
        sided(T::WEAPONlazerR, T::WEAPONlazerL, 0, -35, 20));
    // This row stands before the joystick one, so a lookup with Scheme::Any finds it first and
    // gets the offset of -25.
    add({T::SENTRYALT}, sided(T::WEAPONlazerR, T::WEAPONlazerL, 0, -25, 20), Scheme::Keyboard);
    add({T::SENTRYALT}, sided(T::WEAPONlazerR, T::WEAPONlazerL, 0, -35, 20), Scheme::Joystick);
    // The bolt falls from high above, beside the fighter on its facing side.
    add({T::UREKTWO, T::UREKALTTWO},
        with_dirs(sided(T::WEAPONthunderR, T::WEAPONthunderL, 110, -480, 60), 270, 270));
    add({T::TESHINTWO, T::TESHINALTTWO}, sided(T::WEAPONstarR, T::WEAPONstarL, 0, -25, 14));
    Throw knives = sided(T::WEAPONknifeR, T::WEAPONknifeL, 0, -14, 30);
    // Sided leaves up and down at kNoType, so a throw aimed up or down makes nothing unless these
    // are set, as they are here.
    knives.up = T::WEAPONknifeUP;
    knives.down = T::WEAPONknifeDW;
    add({T::HHUNTER, T::HHUNTERALT, T::HHUNTERTWO, T::HHUNTERALTTWO}, knives);
    add({T::WATERANGEL, T::WATERANGELALT, T::WATERANGELTWO, T::WATERANGELALTTWO},
        sided(T::WEAPONwatersphereR, T::WEAPONwatersphereL, 0, -25, 12));
    return rows;
}

const std::vector<ThrowRow>& throws() {
    static const std::vector<ThrowRow> rows = make_throws();
    return rows;
}

struct SwingRow {
    TypeId fighter;
    Swing hits;
};

// Fighters not listed here have no melee hit, and swing_of gives nullptr for them.
std::vector<SwingRow> make_swings() {
    std::vector<SwingRow> rows;
    const auto add = [&rows](std::initializer_list<TypeId> fighters, Swing s) {
        for (TypeId f : fighters) rows.push_back({f, s});
    };
    add({T::MERCILESS, T::JOYDUMMY, T::MERCILESSTWO},
        {T::WEAPONmercilessswingR, T::WEAPONmercilessswingL});
    add({T::CUTSCNMERC}, {T::WEAPONcutscnswingR, eng::kNoType});
    add({T::UREK, T::UREKTWO}, {T::WEAPONurekshockerR, T::WEAPONurekshockerL});
    add({T::ARGUS, T::ARGUSALT}, {T::WEAPONargusswingR, T::WEAPONargusswingL});
    add({T::SENTRY}, {T::WEAPONsentryslashR, T::WEAPONsentryslashL});
    add({T::CHARLIE}, {T::WEAPONcharliehammerR, T::WEAPONcharliehammerL});
    return rows;
}

}  // namespace

// The fields not set here keep their defaults: directions 0 and 180, one shot, no spread, and no
// shot type for up or down.
Throw sided(TypeId right, TypeId left, double dx, double dy, double speed) {
    Throw t;
    t.right = right;
    t.left = left;
    t.dx = dx;
    t.dy = dy;
    t.speed = speed;
    return t;
}

// Works on its own copy, so it can wrap a call of sided directly and leaves the caller's throw as
// it was.
Throw with_dirs(Throw t, double right, double left) {
    t.dir_right = right;
    t.dir_left = left;
    return t;
}

// Scheme::Any on either side matches whatever the other side holds. For SENTRYALT with
// Scheme::Joystick the keyboard row is passed over and the next one, with dy -35, is returned.
const Throw* throw_of(TypeId fighter, Scheme scheme) {
    for (const ThrowRow& r : throws())
        if (r.fighter == fighter &&
            (r.scheme == Scheme::Any || scheme == Scheme::Any || r.scheme == scheme))
            return &r.shot;
    return nullptr;
}

const Throw& ultra_throw() {
    static const Throw t = both(T::WEAPONULTRA, 0, -25, 30);
    return t;
}

namespace {

// The shot type, direction and horizontal offset of a throw toward `facing`.
struct Aim {
    TypeId type = eng::kNoType;
    double dir = 0, dx = 0;
};

// The horizontal offset changes sign facing left only; up and down use it as given. A dx of 110
// with both directions at 270 thus starts 110 to the left when facing left, and still heads down.
// Any other facing gives an Aim without a type.
Aim aim_of(const Throw& t, int facing) {
    switch (facing) {
        case 1:
            return {t.right, t.dir_right, t.dx};
        case -1:
            return {t.left, t.dir_left, -t.dx};
        case 2:
            return {t.up, 90, t.dx};
        case -2:
            return {t.down, 270, t.dx};
        default:
            return {};
    }
}

}  // namespace

bool makes_shot(const Throw& t, int facing) {
    return aim_of(t, facing).type != eng::kNoType;
}

void throw_shot(const Self& thrower, const Throw& t, int facing) {
    const Aim a = aim_of(t, facing);
    if (a.type == eng::kNoType) return;
    for (int i = 0; i < t.count; ++i) {
        // Drawn anew for each shot, so the shots of one throw fan out. A throw without spread
        // draws no random number at all.
        const double spread = t.spread > 0 ? thrower.irandom(t.spread) : 0;
        // The motion is set after create has returned, so it has the last word over what the
        // creation handler set. A popcorn that draws 45 leaves at direction 45 with speed 6.
        thrower.create(a.type, a.dx, t.dy).set_motion(a.dir + spread, t.speed);
    }
}

const Swing* swing_of(TypeId fighter) {
    static const std::vector<SwingRow> rows = make_swings();
    for (const SwingRow& r : rows)
        if (r.fighter == fighter) return &r.hits;
    return nullptr;
}

Self swing(const Self& fighter, const Swing& s, bool right, double frames) {
    Self hit = fighter.create(right ? s.right : s.left, 0, 0);
    // With speed 0 the hit stays where it was made; the direction still records which way the
    // fighter faces.
    hit.set_motion(right ? 0 : 180, 0);
    hit.set_timer(kSwingTimer, frames);
    return hit;
}

}  // namespace game
