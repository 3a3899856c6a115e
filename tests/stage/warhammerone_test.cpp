// The first stage room as the fighter template meets it: walking right from
// the start climbs the low steps, drops into the pool with one splash, jumps
// out over its ledge and reaches the far side of the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "engine/tiled.h"
#include "support/game_harness.h"

namespace {

TEST(WarhammerOne, WalkingRightCrossesStepsPoolAndLedge) {
    test::GameHarness h;
    eng::load_room_folder(std::string(OSKARA_SOURCE_DIR) + "/assets/rooms", h.world.rooms(),
                          h.world.types(), h.world.catalog());
    h.g().pone = 1;
    h.g().keyjoy = 0;
    ASSERT_TRUE(h.world.start("WARHAMMERONE"));
    h.step();
    ASSERT_NE(h.first(T::MERCILESSALT), nullptr);
    const eng::Self f = h.first_self(T::MERCILESSALT);
    h.hold_key('D');
    double lowest = 0, highest_on_steps = 1e9;
    int entries = 0;
    double was_in = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        h.hold_key('J', frame == 150 || frame == 190);
        h.step();
        lowest = std::max(lowest, double(f.y));
        if (f.x > 704 && f.x < 896) highest_on_steps = std::min(highest_on_steps, double(f.y));
        if (h.g().inwater == 1 && was_in == 0) ++entries;
        was_in = h.g().inwater;
    }
    EXPECT_EQ(highest_on_steps, 782);  // up the 6, 12 and 18 pixel steps
    EXPECT_EQ(lowest, 940);            // the pool's bottom
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(h.starts_of(Snd::SPLASH), 1);
    EXPECT_GT(f.x, 2900);
    EXPECT_EQ(f.y, 800);
}

}  // namespace
