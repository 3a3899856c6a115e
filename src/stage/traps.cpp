// The grabbing hands and the spikes. A hand takes the first player that
// touches it and turns into its grab form, which does nothing more. The
// spikes hang over a path, drop when a player passes under them and break
// on the floors of their own kinds; the falling ones are hazards.
#include <array>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "stage/hazards.h"

namespace game {

using eng::Self;
using eng::TypeId;

namespace {

// The six hands differ only in look, facing and grab form.
struct Hand {
    TypeId hand;
    TypeId grab;
    int hand_sprite;
    int grab_sprite;
    double facing;  // image_xscale: the pictures reach right
};
constexpr Hand kHands[] = {
    {T::GRASSHANDR, T::GRASSGRABR, Spr::grasshand, Spr::grassgrab, 1},
    {T::GRASSHANDL, T::GRASSGRABL, Spr::grasshand, Spr::grassgrab, -1},
    {T::DESERTHANDR, T::DESERTGRABR, Spr::deserthand, Spr::desertgrab, 1},
    {T::DESERTHANDL, T::DESERTGRABL, Spr::deserthand, Spr::desertgrab, -1},
    {T::BLOODHANDR, T::BLOODGRABR, Spr::bloodhand, Spr::bloodgrab, 1},
    {T::BLOODHANDL, T::BLOODGRABL, Spr::bloodhand, Spr::bloodgrab, -1},
};
constexpr double kSplatterOffset = 40;  // the blood flies this far right of player two

const Hand* hand_row(TypeId type) {
    for (const Hand& h : kHands)
        if (h.hand == type) return &h;
    return nullptr;
}

void grab(Self& hand, const Hand& row) {
    hand.change(row.grab, true);
    hand.sound_play(Snd::DISAPPEARSOUND);
}

void define_hands(eng::Types& types) {
    for (const Hand& row : kHands) {
        types.define(row.grab).sprite(row.grab_sprite);
        types.define(row.hand)
            .sprite(row.hand_sprite)
            .on_create([&row](Self& self) { self.image_xscale = row.facing; })
            // Player one dies on the spot: the health-zero path does the rest.
            .on_collision(T::PLAYERDUMMY,
                          [&row](Self& self, Self&) {
                              self.set_health(0);
                              grab(self, row);
                          })
            .on_collision(T::PLAYERDUMMYTWO, hand_takes_player_two);
    }
}

// How a spike starts to fall.
enum class Drop {
    Becomes,       // the drop test changes it into its falling type
    OnTest,        // the drop test sets it falling
    AfterHanging,  // it falls at every end of its animation
    Always,        // it falls from its first frame
};

struct Spike {
    TypeId type;
    int sprite;
    Drop drop;
    TypeId becomes;  // Drop::Becomes
    double speed;
    std::array<TypeId, 3> breaks_on;  // kNoType: no further kind
    eng::EffectSize smoke_size;
    int smoke_colour;
    bool smoke_at_spike;  // else at the floor
};
constexpr TypeId kNone = eng::kNoType;
constexpr Spike kSpikes[] = {
    {T::ICESPIKE,
     Spr::icicle,
     Drop::Becomes,
     T::ICESPIKEFALL,
     0,
     {kNone, kNone, kNone},
     eng::EffectSize::Medium,
     kLightCyan,
     true},
    {T::ICESPIKEFALL,
     Spr::icicle,
     Drop::AfterHanging,
     kNone,
     12,
     {T::MAINFLOORSOLID, T::MAINFLOORFLAT, kNone},
     eng::EffectSize::Medium,
     kLightCyan,
     true},
    {T::SPIKEUNDER,
     Spr::stalactite,
     Drop::Becomes,
     T::SPIKEUNDERFALL,
     0,
     {kNone, kNone, kNone},
     eng::EffectSize::Small,
     kTeal,
     false},
    {T::SPIKEUNDERFALL,
     Spr::stalactite,
     Drop::OnTest,
     kNone,
     16,
     {T::FLOORKIND85, kNone, kNone},
     eng::EffectSize::Small,
     kTeal,
     false},
    {T::EMERALDSPIKEFALL,
     Spr::emeralddropspike,
     Drop::OnTest,
     kNone,
     16,
     {T::FLOORKIND65, T::FLOORKIND63, kNone},
     eng::EffectSize::Medium,
     kLightCyan,
     false},
    {T::BUBBLESPIKEFALL,
     Spr::bubbledropspike,
     Drop::Always,
     kNone,
     16,
     {T::FLOORKIND76, T::FLOORKIND65, T::FLOORKIND63},
     eng::EffectSize::Medium,
     kLightCyan,
     false},
};
constexpr double kDropReach = 200;  // the drop test looks this far below the spike
constexpr double kBreakDepth = 8;   // a spike this deep in a floor passes through it

// Whether a player stands in the spike's outline moved 200 pixels down.
bool drop_test(const Self& self) {
    return self.place_meeting(self.x, self.y + kDropReach, T::PLAYERDUMMY) ||
           self.place_meeting(self.x, self.y + kDropReach, T::PLAYERDUMMYTWO);
}

void define_spike(eng::Types& types, const Spike& s) {
    eng::TypeBuilder def = types.define(s.type).sprite(s.sprite);
    // A falling spike hurts as every hazard does; a hanging one harms nobody.
    if (s.drop != Drop::Becomes) def.parent(T::HAZARDDUMMY);
    switch (s.drop) {
        case Drop::Becomes:
            def.on_main([&s](Self& self) {
                if (drop_test(self)) self.change(s.becomes, true);
            });
            break;
        case Drop::OnTest:
            def.on_main([&s](Self& self) {
                if (drop_test(self)) self.vspeed = s.speed;
            });
            break;
        case Drop::AfterHanging:
            def.on_animation_end([&s](Self& self) { self.set_motion(270, s.speed); });
            break;
        case Drop::Always:
            def.on_main([&s](Self& self) { self.vspeed = s.speed; });
            break;
    }
    for (const TypeId floor : s.breaks_on) {
        if (floor == kNone) continue;
        def.on_collision(floor, [&s](Self& self, Self& other) {
            if (self.vspeed <= 0 || self.y >= other.y + kBreakDepth) return;
            self.sound_play(Snd::SHATTER);
            const double x = s.smoke_at_spike ? self.x.get() : other.x.get();
            const double y = s.smoke_at_spike ? self.y.get() : other.y.get();
            self.effect(eng::EffectKind::Smoke, x, y, s.smoke_size, s.smoke_colour, true);
            self.destroy();
        });
    }
}

}  // namespace

void hand_takes_player_two(Self& hand, Self& two) {
    const Hand* row = hand_row(hand.type());
    if (!row) return;
    hand.create_at(T::TWOPLAYEREVIVE, 0, 0);
    hand.create_at(T::BLOODSPLATTERENEMY, two.x + kSplatterOffset, two.y);
    // Only a dead player two is revived: whichever instance meets the other
    // first, the revive finds it dead.
    hand.game().ptwodead = 1;
    two.destroy();
    grab(hand, *row);
}

void define_traps(eng::Types& types) {
    define_hands(types);
    for (const Spike& s : kSpikes) define_spike(types, s);
}

}  // namespace game
