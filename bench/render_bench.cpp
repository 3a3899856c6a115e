// Cost of drawing a frame: the busiest frame of each stage room and of the
// world map (the one of the first few hundred frames, the player standing,
// with the most draw commands and effects) rendered into the 640 x 480
// canvas. The pictures are painted before the timing starts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/game_state.h"
#include "engine/platform/art.h"
#include "engine/platform/render.h"
#include "engine/tiled.h"
#include "engine/world.h"
#include "front/map/map.h"

namespace {

constexpr int kLook = 300;  // frames searched for the busiest one

std::unique_ptr<eng::World> enter(const std::string& room) {
    auto w = std::make_unique<eng::World>();
    game::define_game(*w);
    w->globals().init_all();
    eng::load_room_folder(OSKARA_SOURCE_DIR "/assets/rooms", w->rooms(), w->types(), w->catalog());
    static_cast<GameState*>(w->game_state())->pone = 1;
    w->set_lives(5);
    w->rng().reseed(3);
    w->start(room);
    return w;
}

size_t busyness(const eng::World& w) {
    return w.draw_list().commands.size() + w.effects().size();
}

void BM_RenderFrame(benchmark::State& state, const std::string& room) {
    int busiest = 1;
    {
        auto w = enter(room);
        size_t most = 0;
        for (int f = 1; f <= kLook && w->room_name() == room; ++f) {
            w->step();
            if (busyness(*w) > most) {
                most = busyness(*w);
                busiest = f;
            }
        }
    }
    auto w = enter(room);
    for (int f = 0; f < busiest; ++f) w->step();
    eng::Art art(w->catalog(), OSKARA_SOURCE_DIR "/assets");
    eng::Canvas canvas;
    eng::render_frame(*w, art, canvas);
    for (auto _ : state) {
        eng::render_frame(*w, art, canvas);
        benchmark::DoNotOptimize(canvas.image().px.data());
    }
    state.counters["frame"] = busiest;
    state.counters["commands"] = static_cast<double>(busyness(*w));
}

const bool kRegistered = [] {
    // Every stage room the map leads to, then the map itself.
    std::vector<std::string> rooms;
    for (const game::StageTile& tile : game::stage_tiles())
        if (!tile.room.empty() && std::find(rooms.begin(), rooms.end(), tile.room) == rooms.end())
            rooms.emplace_back(tile.room);
    rooms.emplace_back("LANDSOFOSKARA");
    for (const std::string& room : rooms)
        benchmark::RegisterBenchmark(("BM_RenderFrame/" + room).c_str(), BM_RenderFrame, room)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
