// A stage for the enemies that look for player one and shoot at him: solid
// ground along the room, full health, player one able to be hurt and facing
// right. The players are bare anchors: nothing moves them but the test.
#pragma once

#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace test {

struct EnemyStage {
    static constexpr double kGround = 500;

    EnemyStage() {
        h.plain_players();
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 32);
        h.world.set_health(100);
        h.g().hurtme = 1;
        h.g().direc = 1;
    }
    eng::Self player(eng::TypeId anchor, double x, double y = kGround) {
        eng::Instance* p = h.make(anchor, x, y);
        h.world.set_sprite(p, Spr::playerdummy);
        return h.self(p);
    }
    eng::Self one(double x, double y = kGround) { return player(T::PLAYERDUMMY, x, y); }
    eng::Self two(double x, double y = kGround) { return player(T::PLAYERDUMMYTWO, x, y); }
    eng::Self make(eng::TypeId t, double x, double y = kGround) { return h.self(h.make(t, x, y)); }
    // A marker or a wall block over the body's place this frame, gone once
    // the frame is stepped.
    void touch(eng::TypeId t, const eng::Self& body) {
        eng::Instance* b = h.make(t, body.x - 8, body.y - 60);
        h.world.set_sprite(b, Spr::turnmarker);
        h.step();
        h.world.destroy(b);
    }
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
    // Every live instance of `t` (its children included).
    std::vector<eng::Instance*> all(eng::TypeId t) {
        std::vector<eng::Instance*> out;
        for (eng::Instance* i : h.world.instances_of(t))
            if (i->alive && i->active) out.push_back(i);
        return out;
    }
    double health() const { return h.world.health(); }

    GameHarness h;
};

}  // namespace test
