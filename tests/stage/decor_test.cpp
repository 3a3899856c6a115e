// The decor props as a player sees them: flickering props out of step, the
// wind streak mirrored one time in four, the corpse between its markers and
// the clouds drifting on their shared timeline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

TEST(Decor, FlickeringPropsStartAtRandomFramesWithinTheirStrip) {
    struct Case {
        TypeId type;
        eng::SpriteId sprite;
        int last_frame;
        double alpha;
    };
    const Case cases[] = {
        {T::BLACFLAMED, Spr::theblacflame, 7, 0.5},
        {T::FLAMEED, Spr::flamee, 7, 0.5},
        {T::BIGFLAME, Spr::biblacflame, 7, 0.5},
        {T::MEDBLACFLAME, Spr::medblacflameer, 7, 0.5},
        {T::DRKFLAMEHOLDER, Spr::darkflameholder, 6, 1},
        {T::STAR, Spr::starrR, 13, 1},
        {T::BLUELAVADARK, Spr::bluelaval, 10, 1},
        {T::LAVADARK, Spr::bluelava, 13, 1},
        {T::PILLARRUBBY, Spr::purppillar, 14, 1},
    };
    test::GameHarness h;
    h.start();
    for (const Case& c : cases) {
        SCOPED_TRACE(h.world.types().name(c.type));
        std::set<double> starts;
        for (int i = 0; i < 200; ++i) {
            const Self p = h.self(h.make(c.type));
            EXPECT_EQ(p.sprite(), c.sprite);
            EXPECT_EQ(p.image_speed, 1);
            EXPECT_EQ(p.image_alpha, c.alpha);
            starts.insert(p.image_index);
            p.destroy();
        }
        EXPECT_EQ(starts.size(), static_cast<size_t>(c.last_frame + 1));
        EXPECT_EQ(*starts.begin(), 0);
        EXPECT_EQ(*starts.rbegin(), c.last_frame);
    }
}

TEST(Decor, TheWindStreakIsMirroredAboutOneTimeInFourAndNeverTurned) {
    test::GameHarness h;
    h.start();
    int mirrored = 0;
    for (int i = 0; i < 800; ++i) {
        const Self w = h.self(h.make(T::WINDER));
        mirrored += w.image_xscale == -1 ? 1 : 0;
        EXPECT_EQ(w.image_yscale, 1);
        EXPECT_EQ(w.image_angle, 0);
        w.destroy();
    }
    EXPECT_GT(mirrored, 140);
    EXPECT_LT(mirrored, 260);
}

TEST(Decor, TheCorpseWalksBetweenItsMarkersAndOnOutOfARoomWithout) {
    test::GameHarness h;
    h.start();
    const eng::InstanceId c = h.make(T::GREENCORPSE, 300, 400)->id;
    h.make(T::TURNMARKERR, 200, 360);
    h.make(T::TURNMARKERL, 400, 360);
    double low = 1e9, high = -1e9;
    for (int i = 0; i < 300; ++i) {
        h.step();
        const Self s = h.self(h.world.find(c));
        low = std::min(low, s.x.get());
        high = std::max(high, s.x.get());
        EXPECT_EQ(std::abs(s.hspeed.get()), 2);
    }
    EXPECT_GT(low, 150);
    EXPECT_LT(high, 450);
    EXPECT_LT(low, 260);  // it did reach both markers
    EXPECT_GT(high, 340);

    const eng::InstanceId alone = h.make(T::GREENCORPSE, 100, 800)->id;
    h.step(100);
    EXPECT_EQ(h.self(h.world.find(alone)).x, -100);
}

// Each leg of the drift lasts 80 frames: right, left, right, left, then the
// timeline starts over from its beginning. The two kinds of cloud start half
// a leg and a leg and a half in, so they drift out of step.
TEST(Decor, CloudsDriftOnTheirSharedTimelineOutOfStep) {
    test::GameHarness h;
    h.start();
    const eng::InstanceId one = h.make(T::WHITEPUFFYONE, 500, 100)->id;
    const eng::InstanceId two = h.make(T::WHITEPUFFYTWO, 500, 200)->id;
    auto heading = [&](eng::InstanceId id) { return h.self(h.world.find(id)).hspeed.get(); };
    h.step();
    EXPECT_EQ(heading(one), 0);  // its first moment is at 80
    EXPECT_EQ(heading(two), 0);  // its first moment is at 160
    struct Sample {
        int frame;
        double one, two;
    };
    int at = 1;
    for (const Sample& k : {Sample{80, -2, 2}, Sample{160, 2, -2}, Sample{240, -2, 2},
                            Sample{320, 2, -2}, Sample{400, -2, 2}, Sample{480, 2, -2}}) {
        h.step(k.frame - at);
        at = k.frame;
        EXPECT_EQ(heading(one), k.one) << k.frame;
        EXPECT_EQ(heading(two), k.two) << k.frame;
    }
    EXPECT_LT(std::abs(h.self(h.world.find(one)).x - 500), 200);
}

}  // namespace
