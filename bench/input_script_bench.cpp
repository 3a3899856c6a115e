// Cost of a frame's reading of a long input script: one line a frame, as a
// recorded run is, with a line held throughout.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>

#include "engine/input.h"

namespace {

void BM_ScriptFrame(benchmark::State& state) {
    const std::int64_t n = state.range(0);
    std::string text = "0-" + std::to_string(n) + " key:B\n";
    for (std::int64_t f = 0; f < n; ++f)
        text += std::to_string(f) + " key:RIGHT pad:1 joy1:up-left\n";
    const auto script = eng::InputScript::parse(text);
    std::deque<eng::DialogAnswer> answers;
    std::int64_t frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(script.state_at(frame, &answers));
        frame = (frame + 7919) % n;  // spread over the script
    }
}
BENCHMARK(BM_ScriptFrame)->Arg(1000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
