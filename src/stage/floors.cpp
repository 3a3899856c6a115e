#include "stage/floors.h"

#include <cmath>

#include "assets/catalog.h"
#include "assets/type_ids.h"

namespace game {

namespace {

using eng::Self;
using eng::TypeId;

const eng::ValueKey raft_started{"raft_started"};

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

}  // namespace

void start_raft(Self& raft) {
    if (raft[raft_started] != 0) return;
    raft[raft_started] = 1;
    raft.hspeed = 6;
}

void define_floors(eng::Types& types) {
    // The jump probes look for MAINFLOOR; the standing floors derive from it.
    types.define(T::MAINFLOOR).sprite(Spr::mainfloorflat);
    types.define(T::MAINFLOORSOLID).parent(T::MAINFLOOR).sprite(Spr::mainfloorsolid).solid();
    types.define(T::MAINFLOORFLAT).parent(T::MAINFLOOR).sprite(Spr::mainfloorflat);
    types.define(T::ONEWAYPLATFORM).parent(T::MAINFLOOR).sprite(Spr::onewayplatform);

    // Moving floors. The fighters ride MOVINGFLOOR and the raft by their own
    // rule, so those two are not MovingFloor: a fighter in water would be
    // carried twice. MovingFloor and VertMovFloor carry in water only.
    types.define(T::MovingFloor);
    types.define(T::VertMovFloor);
    turns_at_markers(
        types.define(T::MOVINGFLOOR).sprite(Spr::movingfloor).on_create([](Self& self) {
            set_off_either_way(self, 6);
        }));
    turns_at_markers(types.define(T::RIVERMOVINGFLOOR).sprite(Spr::riverraft));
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

    // Markers and volumes without behaviour of their own (the hiding spot and
    // quicksand markers stand with the pickups).
    types.define(T::TURNMARKERL).sprite(Spr::turnmarker);
    types.define(T::TURNMARKERR).sprite(Spr::turnmarker);
    types.define(T::WATERICEE).sprite(Spr::watericee);
    types.define(T::CLIMBABLE).sprite(Spr::climbable);
    types.define(T::SPRINGPAD).sprite(Spr::springpad);
    types.define(T::HAZARDDUMMY).sprite(Spr::hazarddummy);
}

}  // namespace game
