// The pickups, relics and stage markers that player one touches. Most are
// plain marker types; the extra-life orb, the single coin and the random item
// act at their creation; four relics and the ultra star move until caught.
#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/player_core.h"

namespace game {

using eng::Self;

namespace {

struct Marker {
    eng::TypeId type;
    int sprite;
};
constexpr Marker kMarkers[] = {
    {T::BONUSHUNDRED, Spr::bonushundred},
    {T::BONUSTHOUSAND, Spr::bonusthousand},
    {T::COINONE, Spr::coinone},
    {T::COINTEN, Spr::cointen},
    {T::COINFIFTY, Spr::coinfifty},
    {T::COINHUNDRED, Spr::coinhundred},
    {T::COINTWOHUNDRED, Spr::cointwohundred},
    {T::CONTINUETOKEN, Spr::continuetoken},
    {T::LIFEORB, Spr::lifeorb},
    {T::HEALTHPOTION, Spr::healthpotion},
    {T::ITEMSRANDOM, Spr::itemsrandom},
    {T::FLAGRED, Spr::flagred},
    {T::FLAGBLAC, Spr::flagblac},
    {T::HIDINGSPOT, Spr::hidingspot},
    {T::QUICKSAND, Spr::quicksand},
    {T::ULTRASTARBOUNCER, Spr::ultrastar},
    {T::GETJAI, Spr::relicjai},
    {T::GETAGHASTLY, Spr::relicghastly},
    {T::GETEMERALDKING, Spr::relicemerald},
    {T::GETTHAMAN, Spr::relicthaman},
    {T::STAFFOUREK, Spr::relicstaff},
    {T::SENTRYSABRE, Spr::relicsabre},
    {T::CMOON, Spr::relicmoon},
    {T::GETDMATCH, Spr::relicmatch},
    {T::GETREDSKULL, Spr::relicskull},
};

// The single coin's dice, thrown in order until one comes up.
struct BundleDie {
    double one_in;
    eng::TypeId becomes;
};
constexpr BundleDie kBundleDice[] = {
    {200, T::COINTEN},
    {400, T::COINFIFTY},
    {800, T::COINHUNDRED},
    {1000, T::COINTWOHUNDRED},
};

// What the random item becomes, by its draw of 0 to 5.
constexpr eng::TypeId kRandomItems[] = {
    T::HEALTHPOTION, T::BONUSHUNDRED, T::BONUSTHOUSAND, T::LIFEORB, T::CONTINUETOKEN, T::COINONE,
};

// The staff's facing code, a field of room data: 2 left, 3 right.
const eng::ValueKey kStaffFacing{"sprite"};

// The relics that move until they are collected: the ghost rises, the staff
// and the sabre fall and bounce on the solid floor, the moon hops between
// the turn markers.
void define_relic_motion(eng::Types& types) {
    const auto falls = [](Self& self) { self.set_gravity(0.2, 270); };
    const auto bounces = [](Self& self, Self&) { self.bounce(true); };
    types.define(T::GETAGHASTLY).on_create([](Self& self) { self.set_motion(90, 4); });
    types.define(T::STAFFOUREK)
        .on_main(falls)
        .on_collision(T::MAINFLOORSOLID, [](Self& self, Self&) {
            self.bounce(true);
            const double facing = self[kStaffFacing];
            if (facing != 2 && facing != 3) return;
            self.set_sprite(facing == 2 ? Spr::urekstaffL : Spr::urekstaffR);
            self.image_speed = 1;
        });
    types.define(T::SENTRYSABRE).on_main(falls).on_collision(T::MAINFLOORSOLID, bounces);
    types.define(T::CMOON)
        .on_create([](Self& self) { self.set_motion(0, 8); })
        .on_main(falls)
        .on_collision(T::TURNMARKERR, [](Self& self, Self&) { self.set_motion(340, 8); })
        .on_collision(T::TURNMARKERL, [](Self& self, Self&) { self.set_motion(200, 8); })
        // Turned back up only while it falls, from where it stood before the
        // frame's fall: bounced again on its way out of the surface (or pushed
        // down into it by a marker's turn) it stuck there and sank through.
        .on_collision(T::MOONBOUNCE, [](Self& self, Self&) {
            if (self.vspeed <= 0) return;
            self.y = self.yprevious.get();
            self.vspeed = -self.vspeed;
        });
    types.define(T::MOONBOUNCE).sprite(Spr::moonbounce);
    types.define(T::BOUNCEFLOOR).sprite(Spr::bouncefloor);
}

// The ultra star bounces across the stage under its gravity until player
// one catches it (the anchor's contact); its creation ends any ultra mode.
// On a floor it turns back up from where it stood before the frame's fall,
// and only while falling: turned again on its way out of the floor, it
// would sink a little each bounce and at last fall through.
void define_ultra_star(eng::Types& types) {
    const auto bounces = [](Self& self, Self&) { self.bounce(false); };
    const auto lands = [](Self& self, Self&) {
        if (self.vspeed <= 0) return;
        self.y = self.yprevious.get();
        self.vspeed = -self.vspeed;
    };
    types.define(T::ULTRASTARBOUNCER)
        .on_create([](Self& self) {
            self.view_show(0, true);
            self.view_show(1, false);
            self.view_show(2, false);
            self.set_motion(270, 8);
            self.game().iamultra = 0;
            self.image_blend = kPaleKhaki;
            self.image_alpha = 0.8;
        })
        .on_main([](Self& self) {
            self.effect(eng::EffectKind::Firework, self.x, self.y, eng::EffectSize::Medium, kIvory);
            self.set_gravity(0.4, 270);
        })
        .on_collision(T::MAINFLOORFLAT, lands)
        .on_collision(T::BOUNCEFLOOR, lands)
        .on_collision(T::TURNMARKERR, bounces)
        .on_collision(T::TURNMARKERL, bounces);
}

}  // namespace

void define_pickups(eng::World& world) {
    eng::Types& types = world.types();
    for (const Marker& m : kMarkers) types.define(m.type).sprite(m.sprite);

    types.define(T::LIFEORB).on_create([](Self& self) {
        self.image_blend = kUntinted;
        self.image_alpha = 0.5;
    });
    types.define(T::COINONE).on_create([](Self& self) {
        for (const BundleDie& d : kBundleDice)
            if (self.dice(d.one_in)) {
                self.change(d.becomes, true);
                return;
            }
    });
    types.define(T::ITEMSRANDOM).on_create([](Self& self) {
        const double draw = self.irandom(5);
        self.game().randomitemm = draw;
        self.change(kRandomItems[static_cast<int>(draw)], true);
    });
    // The reached checkpoint flag shows half-transparent.
    types.define(T::FLAGBLAC).on_create([](Self& self) {
        self.image_blend = kDarkPurple;
        self.image_alpha = 0.5;
    });
    define_relic_motion(types);
    define_ultra_star(types);
}

}  // namespace game
