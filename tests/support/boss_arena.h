// A wide stage for one boss: solid ground (at y 600 unless told) across it, the turn
// markers where a test wants them, the boss placed, the flow's rooms beside
// it, and view 0 over the whole stage.
#pragma once

#include <optional>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace test {

inline constexpr double kArenaGround = 600;

struct BossArena {
    struct Markers {
        double right_at;  // TURNMARKERR's x (0: none); it stands on the ground
        double left_at;   // TURNMARKERL's x
    };
    BossArena(eng::TypeId boss, double x, double y, Markers m = {0, 0}, double w = 4000,
              double h_ = 1000, double ground = kArenaGround) {
        eng::RoomDef& r = h.stage("STAGE", w, h_);
        r.placed.push_back({T::MAINFLOORSOLID, 0, ground, {{"image_xscale", w / 64}}});
        r.views[0].view.w = w;
        r.views[0].view.h = h_;
        if (m.right_at > 0) h.place(r, T::TURNMARKERR, m.right_at, ground - 64);
        if (m.left_at > 0) h.place(r, T::TURNMARKERL, m.left_at, ground - 64);
        h.place(r, boss, x, y);
        h.flow_rooms();
        h.start();
        type = boss;
    }
    eng::Self boss() { return h.first_self(type); }
    eng::Self player(double x, double y) { return h.self(h.make(T::PLAYERDUMMY, x, y)); }

    GameHarness h;
    eng::TypeId type = eng::kNoType;
};

}  // namespace test
