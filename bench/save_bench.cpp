// Cost of checking a save: load_state on the save of a room of N instances,
// each with a few values (25,000 of them make a save of about 30 MiB, near the cap).
// The load is refused by no check, so this is the whole check and staging.
#include <benchmark/benchmark.h>

#include "engine/save.h"
#include "engine/self.h"
#include "engine/world.h"

namespace {

const eng::ValueKey kA{"bench_a"}, kB{"bench_b"}, kC{"bench_c"};

void BM_LoadState(benchmark::State& state) {
    eng::World w;
    w.catalog().sprites.add(eng::SpriteInfo::whole("block", 16, 16));
    w.types().declare(1, "BLOCK");
    w.types().define(1).sprite(0);
    eng::RoomDef r;
    r.name = "BENCH";
    r.width = 4000;
    r.height = 4000;
    w.rooms().add(r);
    w.start("BENCH");
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        eng::Instance* inst =
            w.create(1, static_cast<double>((i * 37) % 4000), static_cast<double>((i * 91) % 4000));
        eng::Self s(w, *inst);
        s[kA] = static_cast<double>(i);
        s[kB] = 0.5;
        s[kC] = -1;
    }
    const std::string text = eng::save_state(w);
    for (auto _ : state) eng::load_state(w, text);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["save_MiB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_LoadState)->Arg(1000)->Arg(25000)->Unit(benchmark::kMillisecond);

}  // namespace
