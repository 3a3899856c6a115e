// What play makes stays within what the loaders take: tints that no colour
// can be, and more effects than a save may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/save.h"
#include "support/harness.h"

namespace {

TEST(PlayLimits, ATintBeyondAnIntDrawsAtItsEndAsASaveWritesIt) {
    test::Harness h;
    const eng::TypeId t = h.type("TESTTINTED").sprite(h.box16).id();
    h.room();
    h.start();
    const struct {
        double blend;
        int drawn;
    } cases[] = {
        {255, 255},
        {255.75, 255},
        {-2147483648.0, std::numeric_limits<int>::min()},
        {1e308, std::numeric_limits<int>::max()},
        {-1e308, std::numeric_limits<int>::min()},
        {2147483648.0, std::numeric_limits<int>::max()},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
    };
    eng::Instance* i = h.make(t);
    for (const auto& c : cases) {
        i->image_blend = c.blend;
        h.step();
        ASSERT_EQ(h.world.draw_list().commands.size(), 1u);
        EXPECT_EQ(h.world.draw_list().commands[0].colour, c.drawn) << c.blend;
    }
}

TEST(PlayLimits, EffectsStopAtTheCapThatTheSaveLoaderTakes) {
    test::Harness h;
    const eng::TypeId t = h.type("TESTSPARKER").id();
    h.room();
    h.start();
    eng::Self s = h.self(h.make(t));
    for (std::size_t n = 0; n < eng::World::kMaxEffects + 10; ++n)
        s.effect(eng::EffectKind::Spark, 0, 0, eng::EffectSize::Large, 255);
    EXPECT_EQ(h.world.effects().size(), 100'000u);
    // And the save of them loads.
    EXPECT_NO_THROW(eng::load_state(h.world, eng::save_state(h.world)));
}

}  // namespace
