// Whole frames of the game drawn by the renderer, pixel for pixel: a stage a
// little after its start and the world map, compared by a checksum of every
// byte of the canvas. The rooms are copies kept in tests/fixtures/frames, so
// that work on the shipped rooms does not move these pictures; a change of
// the renderer or of the placeholder art does, and must then be looked at
// (the failing test writes the frame to /tmp) before the sums are renewed.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/art.h"
#include "engine/platform/render.h"
#include "support/game_harness.h"
#include "support/pixels.h"

namespace {

struct Frame {
    const char* room;
    int frames;
    const char* sum;
};

TEST(FramePictures, StageAndMapFramesKeepEveryPixel) {
    const Frame kFrames[] = {
        {"WARHAMMERONE", 40, "f7d396ce55bf1489"},
        {"LANDSOFOSKARA", 40, "571c3b230460419a"},
    };
    for (const Frame& f : kFrames) {
        SCOPED_TRACE(f.room);
        test::GameHarness h;
        h.world.rooms().add(eng::load_tiled_room(
            std::string(OSKARA_SOURCE_DIR "/tests/fixtures/frames/") + f.room + ".tmj",
            h.world.types(), h.world.catalog()));
        h.g().pone = 1;
        h.world.rng().reseed(3);
        ASSERT_TRUE(h.world.start(f.room));
        h.step(f.frames);
        eng::Art art(h.world.catalog(), OSKARA_SOURCE_DIR "/assets");
        eng::Canvas canvas;
        eng::render_frame(h.world, art, canvas);
        const std::string sum = test::checksum(canvas.image());
        if (sum != f.sum) {
            const std::string path = std::string("/tmp/oskara_frame_") + f.room + ".png";
            eng::save_png(canvas.image(), path);
            ADD_FAILURE() << "the frame changed (it is in " << path << "); its sum is " << sum;
        }
    }
}

}  // namespace
