// Cost of the collision phase and the queries in a crowded stage: most
// instances are falling blood drops without collision handlers; a few
// hundred foes walk on solid ground, look for the player and meet shots,
// the player and the ground in the collision phase. The cost per frame
// should grow about linearly with the number of instances.
#include <benchmark/benchmark.h>

#include "engine/self.h"
#include "engine/world.h"

namespace {

enum : eng::TypeId { GROUND = 1, PLAYER, FOE, SHOT, DROP };
constexpr int kFoes = 300;
constexpr int kShots = 40;
constexpr int kGrounds = 60;
constexpr double kRoomW = 4000, kRoomH = 2000;

// With `drops_asked`, the player looks for the drops every frame (as a
// fighter that blood would stain), so the grid has to keep the crowd too.
void define(eng::World& w, bool drops_asked = false) {
    auto sprite = [&](const char* name, int wd, int ht, double xo, double yo) {
        return w.catalog().sprites.add(eng::SpriteInfo::whole(name, wd, ht, 1, xo, yo));
    };
    const eng::SpriteId slab = sprite("slab", 256, 32, 0, 0);
    const eng::SpriteId body = sprite("body", 24, 40, 12, 40);
    const eng::SpriteId bolt = sprite("bolt", 12, 4, 6, 2);
    const eng::SpriteId drop = sprite("drop", 4, 4, 2, 2);
    auto& t = w.types();
    t.declare(GROUND, "GROUND");
    t.declare(PLAYER, "PLAYER");
    t.declare(FOE, "FOE");
    t.declare(SHOT, "SHOT");
    t.declare(DROP, "DROP");
    t.define(GROUND).sprite(slab).solid();
    t.define(PLAYER).sprite(body).on_main([drops_asked](eng::Self& self) {
        self.x = double(self.x) + 3;
        if (self.x > kRoomW) self.x = 0;
        if (drops_asked) benchmark::DoNotOptimize(self.place_meeting(self.x, self.y, DROP));
    });
    t.define(FOE)
        .sprite(body)
        .on_main([](eng::Self& self) {
            // The platform step and the detection boxes of an enemy.
            self.gravity = self.place_free(self.x, self.y + 1) ? 0.1 : 0.0;
            if (self.exists(PLAYER) && (self.place_meeting(self.x + 30, self.y, PLAYER) ||
                                        self.place_meeting(self.x - 30, self.y, PLAYER)))
                self.hspeed = -double(self.hspeed);
            if (self.y > kRoomH) {
                self.y = 0;
                self.vspeed = 0;
            }
        })
        .on_collision(GROUND,
                      [](eng::Self& self, eng::Self&) {
                          // The enemies' landing.
                          if (self.vspeed > 0 && !self.place_free(self.x, self.y + self.vspeed))
                              self.move_contact_solid(270, -1);
                          self.vspeed = 0;
                      })
        .on_collision(SHOT, [](eng::Self& self, eng::Self&) { self.hspeed = -double(self.hspeed); })
        .on_collision(PLAYER, [](eng::Self&, eng::Self&) {});
    t.define(SHOT).sprite(bolt).on_collision(
        FOE, [](eng::Self& self, eng::Self&) { self.hspeed = -double(self.hspeed); });
    t.define(SHOT).on_leave_room([](eng::Self& self) { self.wrap(true, true); });
    // A blood drop: gravity every main update, no collision handler. Leaving
    // the room it springs up again elsewhere, to keep the crowd in the room.
    t.define(DROP)
        .sprite(drop)
        .on_main([](eng::Self& self) { self.set_gravity(2, 270); })
        .on_leave_room([](eng::Self& self) {
            self.x = self.random(kRoomW);
            self.y = kRoomH - 1;
            self.set_motion(60 + self.random(60), 30 + self.random(30));
        });
    eng::RoomDef r;
    r.name = "BENCH";
    r.width = kRoomW;
    r.height = kRoomH;
    w.rooms().add(r);
}

void populate(eng::World& w, std::int64_t n) {
    w.start("BENCH");
    auto at = [](std::int64_t i, double span, std::int64_t k) {
        return static_cast<double>((i * k) % static_cast<std::int64_t>(span));
    };
    for (std::int64_t i = 0; i < kGrounds; ++i)
        w.create(GROUND, at(i, kRoomW, 677), 300 + at(i, kRoomH - 400, 331));
    w.create(PLAYER, 100, 500);
    for (std::int64_t i = 0; i < kFoes; ++i) {
        eng::Instance* f = w.create(FOE, at(i, kRoomW, 389), at(i, kRoomH, 211));
        f->motion.set_hv(i % 2 ? 2 : -2, 0);
    }
    for (std::int64_t i = 0; i < kShots; ++i) {
        eng::Instance* s = w.create(SHOT, at(i, kRoomW, 97), at(i, kRoomH, 157));
        s->motion.set_hv(12, 0);
    }
    const std::int64_t drops = n - kGrounds - 1 - kFoes - kShots;
    for (std::int64_t i = 0; i < drops; ++i) {
        eng::Instance* d = w.create(DROP, at(i, kRoomW, 37), at(i, kRoomH, 91));
        d->motion.set_speed_dir(static_cast<double>(i % 20), 45 + static_cast<double>(i % 90));
    }
    for (int i = 0; i < 60; ++i) w.step();  // past the first fall
}

// Second argument 1: the drops are asked for, so the grid keeps them.
void BM_CrowdedFrame(benchmark::State& state) {
    eng::World w;
    define(w, state.range(1) != 0);
    populate(w, state.range(0));
    for (auto _ : state) w.step();
    state.counters["instances"] = static_cast<double>(w.all_instances().size());
    state.counters["ns_per_instance"] =
        benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdedFrame)
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The queries alone, asked by 300 instances as their handlers would.
void BM_Queries(benchmark::State& state) {
    eng::World w;
    define(w);
    populate(w, state.range(0));
    const auto foes = w.instances_of(FOE);
    int found = 0;
    for (auto _ : state) {
        for (eng::Instance* f : foes) {
            found += w.place_free(f, f->x, f->y + 1);
            found += w.place_meeting(f, f->x + 30, f->y, PLAYER);
            found += w.any_of(PLAYER);
            found += w.instance_position(f->x, f->y, GROUND) != nullptr;
        }
    }
    benchmark::DoNotOptimize(found);
    state.counters["ns_per_query"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<std::int64_t>(foes.size()) * 4),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Queries)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMicrosecond);

}  // namespace
