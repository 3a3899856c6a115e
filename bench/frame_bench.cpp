// Cost of a frame: rooms of many instances with handlers, stepped through
// the whole frame loop. What this measures is the engine's own overhead per
// instance per frame.
#include <benchmark/benchmark.h>

#include "engine/self.h"
#include "engine/world.h"

namespace {

// The key is built once here so that the per-frame handler does not make it again from its text.
const eng::ValueKey kTicks{"ticks"};

void define(eng::World& w) {
    w.catalog().sprites.add(eng::SpriteInfo::whole("drop", 4, 4));
    w.types().declare(1, "WALKER");
    w.types()
        .define(1)
        .sprite(0)
        .on_main([](eng::Self& self) {
            // Each step costs a value lookup and two range checks. A walker that passes x = 2000
            // turns left and one below 0 turns right, so the crowd stays and the load holds
            // steady.
            self[kTicks] += 1;
            if (self.x > 2000) self.hspeed = -1;
            if (self.x < 0) self.hspeed = 1;
        })
        .on_timer(0, [](eng::Self& self) { self.set_timer(0, 10); });
    eng::RoomDef r;
    r.name = "BENCH";
    r.width = 2000;
    r.height = 2000;
    w.rooms().add(r);
}

void BM_Frame(benchmark::State& state) {
    eng::World w;
    define(w);
    w.start("BENCH");
    const auto n = state.range(0);
    for (std::int64_t i = 0; i < n; ++i) {
        // Both strides share no factor with 2000, so places repeat only after 2000 instances; with
        // 10000, five share each starting place.
        eng::Instance* inst =
            w.create(1, static_cast<double>((i * 37) % 2000), static_cast<double>((i * 91) % 2000));
        inst->motion.set_hv(1, 0);
        // Delays run from 1 to 10 and the handler sets 10 again, which spreads the timer events
        // over the frames.
        w.set_timer(inst, 0, static_cast<double>(1 + i % 10));
    }
    for (auto _ : state) w.step();
    state.SetItemsProcessed(state.iterations() * n);
    // Rate and invert together give time divided by instances stepped, in seconds.
    state.counters["ns_per_instance"] =
        benchmark::Counter(static_cast<double>(state.iterations() * n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
