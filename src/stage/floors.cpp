#include "stage/floors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/player_two/body.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey mefall{"mefall"};

constexpr double kRaftSpeed = 6;
constexpr double kJadeFallCount = 20;
constexpr double kJadeFallSpeed = 15;
constexpr double kPushSpeed = 8;
constexpr int kRubbleSmoke = kDarkPurple;

// The fighters of both players' rosters that ride a moving raft like the
// others but never drive it: ARGUSALT and either player's EMERALDKING,
// SENORELOTE and DONVINCHI in both costumes. Every other roster fighter's
// touch sets the raft going (JOYDUMMY, on no roster, never does).
constexpr std::array kRaftRidersOnly = {
    T::ARGUSALT,          T::EMERALDKING,   T::EMERALDKINGALT,   T::SENORELOTE,
    T::SENORELOTEALT,     T::DONVINCHI,     T::DONVINCHIALT,     T::EMERALDKINGTWO,
    T::EMERALDKINGALTTWO, T::SENORELOTETWO, T::SENORELOTEALTTWO, T::DONVINCHITWO,
    T::DONVINCHIALTTWO,
};

std::vector<TypeId> raft_drivers() {
    std::vector<TypeId> fighters = roster_fighters();
    for (int code = 0; code <= kLastTwoCode; ++code)
        if (const TypeId t = two_fighter_for_code(code); t != eng::kNoType) fighters.push_back(t);
    std::vector<TypeId> drivers;
    for (const TypeId t : fighters)
        if (std::find(kRaftRidersOnly.begin(), kRaftRidersOnly.end(), t) == kRaftRidersOnly.end())
            drivers.push_back(t);
    return drivers;
}

// Sends a floor away from the turn marker it touches, so that a floor that
// overlaps a marker for several frames turns once instead of shaking there.
void turn_away(Self& floor, const Self& marker) {
    const double speed = std::fabs(floor.hspeed);
    const double floor_mid = (floor.bbox_left() + floor.bbox_right()) / 2;
    const double marker_mid = (marker.bbox_left() + marker.bbox_right()) / 2;
    floor.hspeed = marker_mid > floor_mid ? -speed : speed;
}

// A floor that turns at both turn markers.
void turns_at_markers(eng::TypeBuilder b) {
    b.on_collision(T::TURNMARKERL, turn_away).on_collision(T::TURNMARKERR, turn_away);
}

// Left or right at random, at `speed`.
void set_off_either_way(const Self& self, double speed) {
    self.hspeed = self.irandom(1) < 1 ? -speed : speed;
}

// A handler for the touch of either player.
void on_either_player(eng::TypeBuilder b, const eng::CollisionHandler& touch) {
    b.on_collision(T::PLAYERDUMMY, touch).on_collision(T::PLAYERDUMMYTWO, touch);
}

void define_raft(eng::Types& types) {
    eng::TypeBuilder raft = types.define(T::RIVERMOVINGFLOOR).sprite(Spr::riverraft);
    turns_at_markers(raft);
    // Collisions run in ascending number of the partner type, so with every
    // driver numbered below the turn markers (the stage test checks it) a
    // raft's drive comes first in a frame and the marker's turn last: a raft
    // carrying a fighter stays at its far marker, rocking, instead of
    // carrying the fighter on past it.
    for (const TypeId driver : raft_drivers())
        raft.on_collision(driver, [](Self& self, Self&) { self.set_motion(0, kRaftSpeed); });
}

void define_falling_and_wrapping_floors(eng::Types& types) {
    // Streams down at 16 to 20 and comes back in at the top: scenery that
    // nobody stands on.
    types.define(T::VMOVLIGHTFLOOR)
        .sprite(Spr::vmovlightfloor)
        .on_create([](Self& self) { self.vspeed = self.irandom_range(16, 20); })
        .on_leave_room([](Self& self) { self.wrap(false, true); });
    // A still block of ice, ground like MAINFLOORSOLID; it would come back in
    // at the opposite edge if anything ever carried it out of the room.
    types.define(T::VERTGLACIER)
        .parent(T::MAINFLOORSOLID)
        .sprite(Spr::vertglacier)
        .solid()  // solidity is the type's own, not inherited
        .on_leave_room([](Self& self) { self.wrap(false, true); });
    // A flat floor that counts the frames either player touches it and falls
    // on the frame the count is exactly 20; gone once it has left the room.
    on_either_player(types.define(T::JADEFLOORLINEE)
                         .parent(T::MAINFLOORFLAT)
                         .sprite(Spr::jadefloor)
                         .on_create([](Self& self) { self[mefall] = 0; })
                         .on_late([](Self& self) {
                             if (eng::approx_eq(self[mefall], kJadeFallCount))
                                 self.set_motion(270, kJadeFallSpeed);
                         })
                         .on_leave_room([](Self& self) { self.destroy(); }),
                     [](Self& self, Self&) { self[mefall] += 1; });
}

void define_blocks(eng::Types& types) {
    // Flies off sideways at 16 to 20 and crumbles into smoke at player one.
    types.define(T::RUBBLEMOVING)
        .sprite(Spr::rubblemoving)
        .on_create([](Self& self) { set_off_either_way(self, self.irandom_range(16, 20)); })
        .on_collision(T::PLAYERDUMMY, [](Self& self, Self&) {
            self.destroy();
            self.effect(eng::EffectKind::Smoke, self.x, self.y, eng::EffectSize::Medium,
                        kRubbleSmoke, true);
            self.sound_play(Snd::EMBERS);
        });
    // The push block drives a touching player straight down.
    on_either_player(types.define(T::ROCBLU).sprite(Spr::rocblu),
                     [](Self&, Self& player) { player.set_motion(270, kPushSpeed); });
    // The bounce block turns a touching player's vertical motion round.
    on_either_player(types.define(T::DUNGEONDBLOC).sprite(Spr::dungeondbloc),
                     [](Self&, Self& player) { player.reverse_v(); });
    // Solid ground that starts its animation under a player's touch.
    on_either_player(types.define(T::PURPLEFLOORSOLID)
                         .parent(T::MAINFLOORSOLID)
                         .sprite(Spr::purplefloorsolid)
                         .solid(),  // solidity is the type's own, not inherited
                     [](Self& self, Self&) {
                         self.set_sprite(Spr::purplefloorone);
                         self.image_speed = 1;
                     });
    // The boss arena's gate: a wall across the way on that goes in the late
    // update of the frame in which the boss's death has made its dead queue,
    // so that a fighter finds the way open from the next frame.
    types.define(T::DUNGEONGATE).sprite(Spr::dungeongate).solid().on_late([](Self& self) {
        if (self.exists(T::BOSSDEADQUEU)) self.destroy();
    });
}

}  // namespace

void define_floors(eng::Types& types) {
    // The jump probes look for MAINFLOOR; the standing floors derive from it.
    types.define(T::MAINFLOOR).sprite(Spr::mainfloorflat);
    types.define(T::MAINFLOORSOLID).parent(T::MAINFLOOR).sprite(Spr::mainfloorsolid).solid();
    types.define(T::MAINFLOORFLAT).parent(T::MAINFLOOR).sprite(Spr::mainfloorflat);
    types.define(T::ONEWAYPLATFORM).parent(T::MAINFLOOR).sprite(Spr::onewayplatform);
    // The older generations' and the last family's one-way floor. Not a
    // MAINFLOOR: the template's fighters pass through it. A stage's one-way
    // ledge is a pair of this and ONEWAYPLATFORM, so every fighter lands.
    types.define(T::ONEWAYFLOOR).sprite(Spr::onewayfloor);
    // Solid ground on which bosses end their falls by their own handlers.
    types.define(T::BOSSFLOOR).sprite(Spr::bossfloor).solid();

    // Moving floors. The fighters ride MOVINGFLOOR and the raft by their own
    // rule, so those two are not MovingFloor: a fighter in water would be
    // carried twice. MovingFloor and VertMovFloor carry in water only.
    types.define(T::MovingFloor);
    types.define(T::VertMovFloor);
    turns_at_markers(
        types.define(T::MOVINGFLOOR).sprite(Spr::movingfloor).on_create([](Self& self) {
            set_off_either_way(self, 6);
        }));
    define_raft(types);
    turns_at_markers(types.define(T::HMOVLIGHTFLOOR)
                         .parent(T::MovingFloor)
                         .sprite(Spr::hmovlightfloor)
                         .on_create([](Self& self) { self.hspeed = 6.5; }));
    turns_at_markers(types.define(T::GLACIER)
                         .parent(T::MovingFloor)
                         .sprite(Spr::glacier)
                         .on_create([](Self& self) { set_off_either_way(self, 3); }));
    types.define(T::VMOVINGFLOOR)
        .parent(T::VertMovFloor)
        .sprite(Spr::vmovingfloor)
        .on_create([](Self& self) { self.vspeed = -10; });
    define_falling_and_wrapping_floors(types);
    define_blocks(types);

    // Markers and volumes without behaviour of their own (the hiding spot and
    // quicksand markers stand with the pickups).
    // The walkers' wall: a marker like the turn markers, not solid, which
    // a walker at a constant speed enters at most one step deep.
    types.define(T::WALLBLOCK).sprite(Spr::wallblock);
    types.define(T::TURNMARKERL).sprite(Spr::turnmarker);
    types.define(T::TURNMARKERR).sprite(Spr::turnmarker);
    types.define(T::WATERICEE).sprite(Spr::watericee);
    types.define(T::REDWATERS).sprite(Spr::redwaters);
    types.define(T::GODWATERS).sprite(Spr::godwaters);
    types.define(T::CLIMBABLE).sprite(Spr::climbable);
    types.define(T::SPRINGPAD).sprite(Spr::springpad);
    types.define(T::HAZARDDUMMY).sprite(Spr::hazarddummy);
    // The floor kinds known by number: thin strips without behaviour of
    // their own, on which some of the falling spikes break, the guard
    // lands (45, 46) and the skeletons step along (100).
    for (const TypeId kind : {T::FLOORKIND45, T::FLOORKIND46, T::FLOORKIND63, T::FLOORKIND65,
                              T::FLOORKIND76, T::FLOORKIND85, T::FLOORKIND96, T::STAIRFLOOR})
        types.define(kind).sprite(Spr::floorkind);
}

}  // namespace game
