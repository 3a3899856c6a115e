// The renderer: what a recorded frame looks like in the canvas, through
// every visible view, in the game's colour order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/render.h"
#include "support/harness.h"
#include "support/pixels.h"

namespace {

using eng::Rgba;
using eng::Self;
using test::flat_strip;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;

// The first four numbers are the part of the room that is seen, the last four the port on the
// canvas that it fills. When the two sizes differ the picture is scaled: a 320 x 240 view in a 640
// x 480 port shows each room pixel as 2 x 2.
eng::View view(double x, double y, double w, double h, double px, double py, double pw, double ph) {
    eng::View v;
    v.visible = v.defined = true;
    v.x = x, v.y = y, v.w = w, v.h = h;
    v.port_x = px, v.port_y = py, v.port_w = pw, v.port_h = ph;
    return v;
}

// A world to draw and the pictures to draw it with (none from files).
struct Scene {
    // Draws the world as it stands onto a fresh canvas, so nothing from an earlier call remains.
    // Draw handlers record their figures during a step, so a test has to step the harness before
    // it can see them here.
    eng::Canvas render() {
        eng::Canvas c;
        eng::render_frame(h.world, art, c);
        return c;
    }
    // A sprite whose frames are flat colours.
    eng::SpriteId flat_sprite(const std::string& name, int w, int ht, std::vector<Rgba> frames) {
        // The frame count goes both to the catalogue entry and to the picture, and the two must
        // agree for a frame number to pick the right colour.
        const eng::SpriteId s = h.add_sprite(name, w, ht, static_cast<int>(frames.size()));
        art.set_sprite_picture(s, flat_strip(w, ht, frames), static_cast<int>(frames.size()));
        return s;
    }
    // A black room of the given size holding one instance whose draw
    // handler is `draw`.
    eng::RoomDef& room_drawing(std::function<void(Self&)> draw, double w = 640, double ht = 480) {
        // The handler is stored in the type and runs in later steps, so any locals it captures by
        // reference must live until the last step. The room comes back by reference so that a test
        // can set its views and layers before the harness starts.
        const eng::TypeId t = h.type("PAINTER").on_draw(std::move(draw)).id();
        eng::RoomDef& r = h.room("TESTROOM", w, ht);
        h.place(r, t, 0, 0);
        return r;
    }

    // Members are initialised in the order they are declared, and the art takes its catalogue from
    // the harness's world, so the harness has to stay first.
    test::Harness h;
    eng::Art art{h.world.catalog(), "/nonexistent"};
};

TEST(Render, DrawHandlersRunOncePerFrameAndTheirListShowsInEveryView) {
    Scene s;
    int draws = 0;
    eng::RoomDef& r = s.room_drawing(
        [&](Self& self) {
            ++draws;
            self.set_colour(255);
            // Both corners are part of the rectangle: 100 to 109 fills ten pixels, which is why
            // 110 is expected to be black.
            self.draw_rect(100, 100, 109, 109);
        },
        1280, 480);
    r.views[0].view = view(0, 0, 320, 240, 0, 0, 320, 240);
    r.views[1].view = view(50, 50, 320, 240, 320, 240, 320, 240);
    s.h.start();
    s.h.step(3);
    EXPECT_EQ(draws, 3);
    const eng::Canvas c = s.render();
    // The count is checked again after drawing, because two views show the list and neither may
    // run the handler a second time.
    EXPECT_EQ(draws, 3) << "rendering runs no handler";
    // View 0 shows room (100, 100) at the same place; view 1 at its port
    // (320, 240) plus the 50-pixel scroll.
    EXPECT_EQ(c.at(100, 100), kRed);
    EXPECT_EQ(c.at(109, 109), kRed);
    EXPECT_EQ(c.at(110, 110), kBlack);
    // Through view 1 the corner lands at 320 + (100 - 50) = 370 across and 240 + (100 - 50) = 290
    // down.
    EXPECT_EQ(c.at(370, 290), kRed);
    EXPECT_EQ(c.at(379, 299), kRed);
    EXPECT_EQ(c.at(380, 300), kBlack);
}

TEST(Render, RoomIsSeenThroughAScrolledViewClippedToItsPort) {
    // Room x 710 lies 10 pixels into a view that starts at 700. In the first case it lands at 160
    // + 10 = 170; in the second the port doubles everything, giving 10 * 2 = 20 and a square 20
    // pixels wide.
    const struct {
        eng::View v;
        int x0, y0, size;  // where room (710, 310) .. (719, 319) lands, and its size
    } cases[] = {
        {view(700, 300, 320, 240, 160, 120, 320, 240), 170, 130, 10},
        {view(700, 300, 320, 240, 0, 0, 640, 480), 20, 20, 20},  // a port twice the view
    };
    for (const auto& k : cases) {
        Scene s;
        eng::RoomDef& r = s.room_drawing(
            [](Self& self) {
                self.set_colour(255);
                self.draw_rect(710, 310, 719, 319);
                self.set_colour(16711680);
                self.draw_rect(600, 400, 900, 410);  // crosses the view's left edge
            },
            2000, 1000);
        r.views[0].view = k.v;
        s.h.start();
        s.h.step();
        const eng::Canvas c = s.render();
        const int px = static_cast<int>(k.v.port_x), py = static_cast<int>(k.v.port_y);
        EXPECT_EQ(c.at(k.x0, k.y0), kRed);
        EXPECT_EQ(c.at(k.x0 + k.size - 1, k.y0 + k.size - 1), kRed);
        EXPECT_EQ(c.at(k.x0 - 1, k.y0), kBlack);
        EXPECT_EQ(c.at(k.x0 + k.size, k.y0), kBlack);
        // The blue bar starts at the port's left edge, and nothing lies
        // outside the port.
        const int bar_y = py + (400 - 300) * static_cast<int>(k.v.port_h / k.v.h);
        // Room y 400 is 100 below the view's top, so the bar lies at 120 + 100 * 1 = 220 in the
        // first case and at 0 + 100 * 2 = 200 in the second. The scale is cut to an int above, so
        // new cases need whole-number scales.
        EXPECT_EQ(c.at(px, bar_y), kBlue);
        // A port at x = 0 has no canvas pixel to its left to look at.
        if (px > 0) {
            EXPECT_EQ(c.at(px - 1, bar_y), kBlack);
        }
    }
}

TEST(Render, GameColoursHaveRedInTheLowByte) {
    Scene s;
    // The last case has a different value in each byte, so any swap of channels shows: 0x204080
    // has 0x80 in its low byte for red, then 0x40 for green and 0x20 for blue.
    const struct {
        int colour;
        Rgba shown;
    } cases[] = {
        {255, kRed}, {65280, kGreen}, {16711680, kBlue}, {0x204080, {0x80, 0x40, 0x20, 255}}};
    const eng::SpriteId white = s.flat_sprite("white", 8, 8, {kWhite});
    s.room_drawing([&](Self& self) {
        for (const auto& k : cases) {
            // The row comes from the element's place in the array, found by subtracting addresses,
            // which gives y = 0, 20, 40 and 60. The loop variable must stay a reference, since a
            // copy would have an unrelated address.
            const double y = 20.0 * (&k - cases);
            // The sprite is white so that the tint alone decides the colour on the canvas.
            self.draw_sprite(white, 0, 0, y, 1, 1, 0, k.colour);  // a tint
            self.set_colour(k.colour);
            self.draw_rect(20, y, 27, y + 7);
        }
    });
    s.h.start();
    s.h.step();
    const eng::Canvas c = s.render();
    for (const auto& k : cases) {
        // Three rows down is inside both 8-pixel figures; x = 3 falls in the sprite (0 to 7) and x
        // = 23 in the rectangle (20 to 27).
        const int y = static_cast<int>(20 * (&k - cases)) + 3;
        EXPECT_EQ(c.at(3, y), k.shown) << "tint " << k.colour;
        EXPECT_EQ(c.at(23, y), k.shown) << "rect " << k.colour;
    }
}

TEST(Render, CaptionWithoutItsOwnColourTakesTheColourLastSetAcrossFramesAndRooms) {
    Scene s;
    // The setter draws nothing itself. It leaves red as the current colour and moves to the second
    // room, whose caption never sets one.
    const eng::TypeId setter = s.h.type("SETTER")
                                   .on_draw([](Self& self) {
                                       self.set_colour(255);
                                       self.room_goto("SECOND");
                                   })
                                   .id();
    const eng::TypeId caption =
        s.h.type("CAPTION").on_draw([](Self& self) { self.draw_text(10, 10, "HELLO"); }).id();
    s.h.place(s.h.room("FIRST"), setter, 0, 0);
    s.h.place(s.h.room("SECOND"), caption, 0, 0);
    s.h.start("FIRST");
    s.h.step(4);
    // Without this check a room change that failed would only show up as missing text further
    // down.
    ASSERT_EQ(s.h.world.room_name(), "SECOND");
    const eng::Canvas c = s.render();
    int lit = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Rgba p = c.at(x, y);
            if (p == kBlack) continue;
            ++lit;
            // Only green and blue are held to zero, so a glyph edge blended into the black as a
            // darker red still passes.
            EXPECT_EQ(p.g, 0);
            EXPECT_EQ(p.b, 0);
        }
    }
    // Guards against the loop passing because no text was drawn at all.
    EXPECT_GT(lit, 20);
}

TEST(Render, CentredAndRightAlignedTextCountTrailingBlanks) {
    for (const eng::HAlign align : {eng::HAlign::Center, eng::HAlign::Right}) {
        Scene s;
        // Both texts hang from x = 320. The blank cannot be seen, but it widens the second line,
        // so its letters must start further left than those of the first.
        s.room_drawing([align](Self& self) {
            self.set_halign(align);
            self.set_font(2);
            self.draw_text(320, 100, "AB");
            self.draw_text(320, 200, "AB ");
        });
        s.h.start();
        s.h.step();
        // If the blank had no width the expected shift would be zero, and the comparison below
        // would prove nothing.
        EXPECT_GT(s.art.fonts().width(2, "AB "), s.art.fonts().width(2, "AB"));
        const eng::Canvas c = s.render();
        // Goes column by column from the left through a band of 40 rows and returns the first
        // column with a lit pixel, or -1 for an empty band.
        auto leftmost = [&](int y0) {
            for (int x = 0; x < 640; ++x)
                for (int y = y0; y < y0 + 40; ++y)
                    if (c.at(x, y) != kBlack) return x;
            return -1;
        };
        const int plain = leftmost(100), blank = leftmost(200);
        ASSERT_GE(plain, 0);
        const int space = s.art.fonts().width(2, "AB ") - s.art.fonts().width(2, "AB");
        // Centred text moves by half the added width, right-aligned text by all of it. The integer
        // halving may drop half a pixel, hence the tolerance of one in the check.
        const int expected = align == eng::HAlign::Center ? space / 2 : space;
        EXPECT_NEAR(plain - blank, expected, 1) << "alignment " << static_cast<int>(align);
    }
}

TEST(Render, TextTopEdgeIsItsY) {
    Scene s;
    s.room_drawing([](Self& self) {
        self.set_font(0);
        self.draw_text(10, 50, "Ogre");
    });
    s.h.start();
    s.h.step();
    const eng::Canvas c = s.render();
    int top = -1;
    // The outer loop ends after the first row that holds a lit pixel. If nothing is drawn, top
    // stays -1 and the lower bound fails.
    for (int y = 0; y < 200 && top < 0; ++y)
        for (int x = 0; x < 200; ++x)
            if (c.at(x, y) != kBlack) top = y;
    // The glyphs start a little below the line's top edge, never above it.
    EXPECT_GE(top, 50);
    EXPECT_LE(top, 50 + 10);
}

TEST(Render, SpriteFrameWrapsModuloItsFrameCount) {
    Scene s;
    const eng::SpriteId four = s.flat_sprite("four", 8, 8, {kWhite, kWhite, kWhite, kWhite});
    const eng::SpriteId two = s.flat_sprite("two", 8, 8, {kRed, kBlue});
    // An instance on frame 3 of four frames changes to a two-frame sprite as
    // it draws itself.
    const eng::TypeId changer = s.h.type("CHANGER")
                                    .sprite(four)
                                    .on_create([](Self& self) {
                                        // With the animation stopped, the index is still 3 when
                                        // the instance draws itself.
                                        self.image_speed = 0;
                                        self.image_index = 3;
                                    })
                                    .on_draw([two](Self& self) {
                                        self.set_sprite(two);
                                        self.draw_self();
                                    })
                                    .id();
    const struct {
        // The fraction is dropped first, so 2.5 is frame 2, which wraps to 0 and shows red.
        // Negative frames count back from the end: -1 is frame 1, where the C++ remainder of -1 by
        // 2 would be -1 and fit no frame.
        double frame;
        Rgba shown;
    } drawn[] = {{0, kRed}, {1, kBlue}, {2.5, kRed}, {7, kBlue}, {-1, kBlue}, {-2, kRed}};
    const eng::TypeId painter =
        s.h.type("PAINTER")
            .on_draw([&](Self& self) {
                for (const auto& k : drawn)
                    self.draw_sprite(two, k.frame, 20.0 * (&k - drawn), 100);
            })
            .id();
    eng::RoomDef& r = s.h.room();
    s.h.place(r, changer, 0, 0);
    s.h.place(r, painter, 0, 0);
    s.h.start();
    s.h.step();
    // Wrapping happens only when the picture is chosen; the instance keeps the index it was given.
    EXPECT_DOUBLE_EQ(s.h.first(changer)->image_index, 3);
    const eng::Canvas c = s.render();
    EXPECT_EQ(c.at(4, 4), kBlue) << "frame 3 of two frames is frame 1";
    for (const auto& k : drawn)
        EXPECT_EQ(c.at(static_cast<int>(20 * (&k - drawn)) + 4, 104), k.shown)
            << "frame " << k.frame;
}

TEST(Render, SpritesTurnCounterClockwiseAndMirrorAboutTheirOrigin) {
    Scene s;
    // Left half red, right half blue; the origin at the top-left corner.
    eng::Image half(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) half.at(x, y) = x < 4 ? kRed : kBlue;
    const eng::SpriteId spr = s.h.add_sprite("half", 8, 4);
    s.art.set_sprite_picture(spr, half, 1);
    // The origin is the corner between pixels, not a pixel. Mirrored, the first column therefore
    // lands on x = 99 and the eighth on 92. Turned by 90 degrees, what lay to the right points up,
    // so column 0 is at y = 99 and column 6, a blue one, at 93.
    const struct {
        double xscale, yscale, angle;
        int x, y;  // a canvas pixel, the sprite's origin being at (100, 100)
        Rgba shown;
    } cases[] = {
        {1, 1, 0, 100, 100, kRed},  {1, 1, 0, 107, 103, kBlue},   {1, 1, 0, 108, 100, kBlack},
        {-1, 1, 0, 99, 101, kRed},  {-1, 1, 0, 92, 101, kBlue},   {-1, 1, 0, 101, 101, kBlack},
        {2, 1, 0, 107, 101, kRed},  {2, 1, 0, 108, 101, kBlue},   {1, 1, 90, 100, 99, kRed},
        {1, 1, 90, 100, 93, kBlue}, {1, 1, 90, 101, 101, kBlack}, {1, 1, 180, 99, 99, kRed},
        {1, 1, 180, 93, 99, kBlue}, {1, -1, 0, 101, 99, kRed},    {1, -1, 0, 101, 100, kBlack},
    };
    for (const auto& k : cases) {
        // Each case gets its own black canvas, so a pixel expected to be black cannot be lit by
        // the case before. The overlay list is drawn without a world or a view, so its coordinates
        // are canvas pixels.
        eng::Canvas c(640, 480, kBlack);
        std::vector<eng::DrawCommand> list(1);
        list[0].op = eng::DrawOp::Sprite;
        list[0].asset = spr;
        list[0].x = list[0].y = 100;
        list[0].xscale = k.xscale;
        list[0].yscale = k.yscale;
        list[0].angle = k.angle;
        eng::render_overlay(list, s.art, c);
        EXPECT_EQ(c.at(k.x, k.y), k.shown) << "scale " << k.xscale << "," << k.yscale << " angle "
                                           << k.angle << " at " << k.x << "," << k.y;
    }
}

TEST(Render, HealthBarFillsFromTheLeftInProportionToValueOutOfHundred) {
    Scene s;
    // The bar runs from x = 0 to 99, so one pixel stands for one unit of value. A part of a pixel
    // is not filled (99.5 gives 99), and values below 0 or above 100 are held to the ends.
    const struct {
        double value;
        int filled;  // of 100 pixels
    } cases[] = {{-5, 0}, {0, 0}, {37, 37}, {99.5, 99}, {100, 100}, {250, 100}};
    s.room_drawing([&](Self& self) {
        for (const auto& k : cases) {
            const double y = 10.0 * (&k - cases);
            self.draw_healthbar(0, y, 99, y + 4, k.value, 16777215, 255);
        }
    });
    s.h.start();
    s.h.step();
    const eng::Canvas c = s.render();
    for (const auto& k : cases) {
        const int y = static_cast<int>(10 * (&k - cases)) + 2;
        int red = 0, white = 0;
        // The scan goes ten pixels past the bar's right edge, so a bar drawn too long is counted
        // and fails.
        for (int x = 0; x < 110; ++x) {
            red += c.at(x, y) == kRed;
            white += c.at(x, y) == kWhite;
        }
        EXPECT_EQ(red, k.filled) << "value " << k.value;
        EXPECT_EQ(white, 100 - k.filled) << "value " << k.value;
    }
}

TEST(Render, LayersLieBelowTheInstancesAndForegroundLayersAbove) {
    Scene s;
    eng::BackgroundInfo back, front;
    back.name = "back";
    front.name = "front";
    const eng::BackgroundId b = s.h.world.catalog().backgrounds.add(back);
    const eng::BackgroundId f = s.h.world.catalog().backgrounds.add(front);
    // The two halves differ in colour so that the place where a tile begins can be read from
    // single pixels.
    eng::Image halves(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) halves.at(x, y) = x < 8 ? kGreen : kBlue;
    s.art.set_background_picture(b, halves);
    s.art.set_background_picture(f, eng::Image(8, 8, kWhite));
    eng::RoomDef& r = s.room_drawing([](Self& self) {
        self.set_colour(255);
        self.draw_rect(30, 0, 39, 9);
    });
    r.layers[0].defined = r.layers[0].visible = true;
    r.layers[0].background = b;
    r.layers[0].x = 4.5;  // a real-valued origin
    r.layers[1].defined = r.layers[1].visible = true;
    r.layers[1].background = f;
    r.layers[1].foreground = true;
    // Untiled, the white block covers only x = 32 to 39 and y = 0 to 7, which leaves parts of the
    // rectangle in sight to its left and below it.
    r.layers[1].tile_h = r.layers[1].tile_v = false;
    r.layers[1].x = 32;
    s.h.start();
    s.h.step(2);
    const eng::Canvas c = s.render();
    // The tiled backdrop repeats every 16 pixels from x = 4.5.
    EXPECT_EQ(c.at(3, 20), kBlue);
    EXPECT_EQ(c.at(4, 20), kGreen);
    EXPECT_EQ(c.at(11, 20), kGreen);
    EXPECT_EQ(c.at(12, 20), kBlue);
    EXPECT_EQ(c.at(20, 300), kGreen);
    // The rectangle covers the backdrop, the untiled foreground covers both.
    EXPECT_EQ(c.at(30, 9), kRed);
    EXPECT_EQ(c.at(35, 5), kWhite);
    EXPECT_EQ(c.at(35, 9), kRed);
    EXPECT_EQ(c.at(40, 5), kGreen);
}

// A layer follows its share of the view's motion: parallax 0 stands still on
// the screen, 0.5 drifts at half the room's speed, 1 scrolls with the room.
TEST(Render, ALayerFollowsItsShareOfTheViewsMotion) {
    struct Case {
        double parallax, vparallax;
        int screen_x, screen_y;  // where the 8 x 8 block shows with the view at (40, 40)
    };
    // The block is placed at 64 and the view moves by 40, so it shows at 64 - 40 * parallax: 64
    // for 0, 44 for 0.5 and 24 for 1. Each axis uses its own factor.
    for (const Case& k :
         {Case{0, 0, 64, 64}, Case{0.5, 0, 44, 64}, Case{1, 0.5, 24, 44}, Case{1, 1, 24, 24}}) {
        SCOPED_TRACE(testing::Message() << k.parallax << " " << k.vparallax);
        Scene s;
        eng::BackgroundInfo info;
        info.name = "block";
        const eng::BackgroundId b = s.h.world.catalog().backgrounds.add(info);
        s.art.set_background_picture(b, eng::Image(8, 8, kWhite));
        eng::RoomDef& r = s.room_drawing([](Self&) {}, 2000, 2000);
        r.views[0].view.defined = r.views[0].view.visible = true;
        eng::Layer& l = r.layers[0];
        l.defined = l.visible = true;
        l.background = b;
        l.tile_h = l.tile_v = false;
        l.x = l.y = 64;
        l.parallax = k.parallax;
        l.vparallax = k.vparallax;
        s.h.start();
        // The view is moved in the running world, after the start, and no step follows that could
        // move it again before the frame is drawn.
        s.h.world.views()[0].x = 40;
        s.h.world.views()[0].y = 40;
        const eng::Canvas c = s.render();
        EXPECT_EQ(c.at(k.screen_x, k.screen_y), kWhite);
        EXPECT_EQ(c.at(k.screen_x + 7, k.screen_y + 7), kWhite);
        // Together with the corner checks, the pixels just left of and above the block pin its
        // position exactly.
        EXPECT_NE(c.at(k.screen_x - 1, k.screen_y), kWhite);
        EXPECT_NE(c.at(k.screen_x, k.screen_y - 1), kWhite);
    }
}

TEST(Render, EffectsBelowAreCoveredAndLookTheSameFromTheSameSeed) {
    auto run = [](bool above) {
        Scene s;
        bool made = false;
        s.room_drawing([&](Self& self) {
            self.set_colour(255);
            self.draw_rect(0, 0, 639, 479);
            // The handler runs in each of the five steps, but the firework must be started only
            // once. The red rectangle is drawn again every time, so it hides whatever lies below
            // it.
            if (!made)
                self.effect(eng::EffectKind::Firework, 320, 240, eng::EffectSize::Large, 65280,
                            above);
            made = true;
        });
        s.h.start();
        s.h.step(5);
        return s.render();
    };
    // Each run builds a new scene and so starts from the same seed; the two runs with the effect
    // above must match pixel for pixel.
    const eng::Canvas below = run(false), above = run(true), again = run(true);
    int uncovered = 0, shown = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            uncovered += below.at(x, y) != kRed;
            shown += above.at(x, y) != kRed;
        }
    EXPECT_EQ(uncovered, 0);
    EXPECT_GT(shown, 30);
    EXPECT_TRUE(above.image().px == again.image().px);
}

}  // namespace
