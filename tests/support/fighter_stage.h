// An empty 2000 x 1000 stage for one player-one fighter: health full, the
// fighter standing ready to jump, facing right, on the scheme asked for.
// The fighters' pictures are 32 x 64 with their origin at the feet, so a
// mask spans [x - 16, x + 16) x [y - 64, y).
#pragma once

#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace test {

struct FighterStage {
    explicit FighterStage(bool joystick = false) {
        h.start();
        h.world.set_health(100);
        h.g().keyjoy = joystick ? 1 : 0;
        h.g().jumpok = 1;
        h.g().jump = 0;
        h.g().direc = 1;
    }
    eng::Instance* put(eng::TypeId t, double left, double top, double w, double ht) {
        return h.make_sized(t, left, top, w, ht);
    }
    eng::Instance* ground(double top = 500) { return put(T::MAINFLOORSOLID, 0, top, 2000, 40); }
    // The ledge floor comes with no picture of its own; it gets the one-way
    // platform's, 96 pixels wide, to be touched.
    eng::Instance* ledge(double left, double top) {
        eng::Instance* i = h.make(T::LEDGEFLOOR, left, top);
        eng::Self l = h.self(i);
        l.set_sprite(Spr::onewayplatform);
        if (const eng::SpriteInfo* s = h.world.sprite_info(Spr::onewayplatform))
            l.image_xscale = 96.0 / s->width;
        return i;
    }
    eng::Self make_fighter(eng::TypeId t, double x, double y) {
        f = h.make(t, x, y);
        fid = f->id;
        return h.self(f);
    }
    eng::Self me() { return h.self(f); }
    // The distinct instances of `t` seen after each of `frames` frames.
    int distinct_over(eng::TypeId t, int frames) {
        std::set<eng::InstanceId> ids;
        for (int i = 0; i < frames; ++i) {
            h.step();
            for (eng::Instance* s : h.world.instances_of(t))
                if (s->alive) ids.insert(s->id);
        }
        return static_cast<int>(ids.size());
    }

    GameHarness h;
    eng::Instance* f = nullptr;
    eng::InstanceId fid{};
};

// The fighter `t` standing on the ground (its top at y 400) at x 300,
// facing right, ready to jump and shoot, on the scheme asked for.
struct GroundStage : FighterStage {
    static constexpr double kX = 300, kGround = 400;
    explicit GroundStage(eng::TypeId t, bool joystick = false) : FighterStage(joystick) {
        ground(kGround);
        make_fighter(t, kX, kGround);
    }
    // The shot input of a scheme, held.
    void shoot(bool joystick) {
        if (joystick)
            h.joy_button(2);
        else
            h.hold_key('K');
    }
};

}  // namespace test
