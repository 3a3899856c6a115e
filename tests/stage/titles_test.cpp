// The stage titles as a player sees them: the text and its shadow, where they
// stand as the view scrolls, and which titles the remover clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::TypeId;

std::vector<eng::DrawCommand> texts_of(test::GameHarness& h) {
    std::vector<eng::DrawCommand> out;
    for (const eng::DrawCommand& d : h.drawn())
        if (d.op == eng::DrawOp::Text) out.push_back(d);
    return out;
}

// With view 0 scrolled to (500, 100), a view-anchored title's front text
// stands at (820, 340), a room-anchored one at (320, 440).
TEST(StageTitles, DrawTextAndShadowAtTheirPlace) {
    struct Case {
        TypeId type;
        const char* text;
        const char* shadow;  // nullptr: no shadow
        double x, y, sx, sy;
        int shadow_colour, font;
    };
    const Case cases[] = {
        {T::LEV01WARHAMMER, "The Warhammer 1", "The Warhammer 1", 820, 340, 818, 342, 0, 6},
        {T::WARHAMMERLOADERLOGO, "The Dark Ogre", "The Dark Ogre", 320, 440, 318, 442, 0, 6},
        {T::RUVIDOZALOADERLOGO, "Ruvidoza - Emperor of the Darkthrone",
         "Ruvidoza - Emperor of the Darkthrone", 320, 440, 318, 442, 16777215, 6},
        {T::CITYLOADERLOGO, "Man of Blue Fire", "Man of Blue Fire", 320, 440, 320, 440, 0, 6},
        {T::LEV9DEMONFROST, "Demon of the Frost", "Demon of the Frost", 820, 340, 820, 340, 0, 6},
        {T::LEV2MANBLUEFIRELOGO, "Man of Blue Fire", nullptr, 820, 340, 0, 0, 0, 6},
        {T::LEV13LOGOHOME, "Forest of Dark Souls 3", "Forest of Dark Souls 3", 820, 340, 818, 342,
         0, 0},
        {T::LEV21LOGOCITY, "City of the Indusrial Light 1", "City of the Indusrial Light 1", 820,
         340, 818, 342, 16723863, 6},
        {T::LEV6CREEPERS, "The Creepers", "THE CREEPERS", 820, 340, 818, 342, 0, 6},
        {T::LEV7DUNGEONBEAST, "Thye Dungeon Beast", "The Dungeon Beast", 820, 340, 818, 342, 0, 6},
        {T::LEV10RUVIDOZA, "Emperor Ruvidoza ", "Emperor Ruvidoza ", 820, 340, 818, 342, 16723863,
         6},
    };
    test::GameHarness h;
    h.room("STAGE", 3000, 1000);
    h.start();
    h.world.views()[0].x = 500;
    h.world.views()[0].y = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(h.world.types().name(c.type));
        // In front of the ground, which a loader title stands over.
        EXPECT_LT(h.self(h.make(c.type)).depth, h.self(h.make(T::MAINFLOORSOLID)).depth);
        h.step();
        const std::vector<eng::DrawCommand> t = texts_of(h);
        for (eng::Instance* in : h.world.instances_of(c.type)) h.world.destroy(in);
        ASSERT_EQ(t.size(), c.shadow ? 2u : 1u);
        const eng::DrawCommand& front = t.back();  // the shadow is drawn first
        EXPECT_EQ(front.text, c.text);
        EXPECT_EQ(front.x, c.x);
        EXPECT_EQ(front.y, c.y);
        EXPECT_EQ(front.colour, 13362151);
        EXPECT_EQ(front.font, c.font);
        EXPECT_EQ(front.halign, eng::HAlign::Center);
        if (!c.shadow) continue;
        EXPECT_EQ(t[0].text, c.shadow);
        EXPECT_EQ(t[0].x, c.sx);
        EXPECT_EQ(t[0].y, c.sy);
        EXPECT_EQ(t[0].colour, c.shadow_colour);
        EXPECT_EQ(t[0].font, c.font);
    }
}

// The remover clears its titles 150 frames after its creation and leaves the
// third Warhammer stage's title and the loader titles but the forest's; a
// second remover finds nothing left to clear.
TEST(StageTitles, TheRemoverClearsMostTitlesAfter150Frames) {
    test::GameHarness h;
    eng::RoomDef& r = h.room();
    const TypeId cleared[] = {T::LEV01WARHAMMER, T::LEV92COLDWATER, T::FORESTLOADERLOGO,
                              T::LEV10RUVIDOZA};
    const TypeId kept[] = {T::LEVEL03WARHAMMER, T::LEV4BEASTOFTHESEA, T::LEV6CREEPERS,
                           T::WARHAMMERLOADERLOGO, T::DEMONFROSTLOADERLOGO};
    // Placed in the room, as the stages place them: made at the room's entry.
    for (TypeId t : cleared) r.placed.push_back({t, 0, 0, {}});
    for (TypeId t : kept) r.placed.push_back({t, 0, 0, {}});
    r.placed.push_back({T::LOGODESTROY, 0, 0, {}});
    h.start();
    h.step(149);
    h.make(T::LOGODESTROY);
    for (TypeId t : cleared) EXPECT_EQ(h.count(t), 1) << h.world.types().name(t);
    h.step();
    for (TypeId t : cleared) EXPECT_EQ(h.count(t), 0) << h.world.types().name(t);
    for (TypeId t : kept) EXPECT_EQ(h.count(t), 1) << h.world.types().name(t);
    h.step(200);
    for (TypeId t : kept) EXPECT_EQ(h.count(t), 1) << h.world.types().name(t);
    EXPECT_EQ(h.count(T::LOGODESTROY), 2);
}

}  // namespace
