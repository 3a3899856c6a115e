// Placeholder art, art files and fonts: every sprite gets a clear picture of
// its catalogue size, a PNG replaces it, and text works without a display.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/platform/art.h"
#include "support/pixels.h"

namespace {

using eng::Image;
using eng::SpriteKind;

eng::SpriteInfo sprite(const std::string& name, SpriteKind kind, int w = 32, int h = 48,
                       int frames = 4) {
    eng::SpriteInfo s;
    s.name = name;
    s.kind = kind;
    s.width = w;
    s.height = h;
    s.frames = frames;
    return s;
}

Image frame_of(const Image& strip, int w, int f) {
    Image out(w, strip.h);
    for (int y = 0; y < strip.h; ++y)
        for (int x = 0; x < w; ++x) out.at(x, y) = strip.at(f * w + x, y);
    return out;
}

int opaque(const Image& img) {
    int n = 0;
    for (const eng::Rgba& p : img.px) n += p.a > 0;
    return n;
}

TEST(Art, EverySpriteKindPaintsAVisiblePictureOfItsCatalogueSizeAndFrames) {
    const struct {
        const char* name;
        SpriteKind kind;
    } cases[] = {
        {"heroidle", SpriteKind::Figure},   {"goblin", SpriteKind::Enemy},
        {"soldierwalk", SpriteKind::Enemy}, {"batfly", SpriteKind::Enemy},
        {"dragonking", SpriteKind::Boss},   {"fireball", SpriteKind::Shot},
        {"grassfloor", SpriteKind::Floor},  {"stonewall", SpriteKind::Wall},
        {"lake", SpriteKind::Water},        {"coin", SpriteKind::Pickup},
        {"heart", SpriteKind::Pickup},      {"blast", SpriteKind::Effect},
        {"maptile", SpriteKind::Tile},      {"btn_start", SpriteKind::Button},
        {"runes", SpriteKind::Symbols},     {"txt_stage", SpriteKind::Text},
        {"heroface", SpriteKind::Portrait}, {"tree", SpriteKind::Prop},
        {"crate", SpriteKind::Prop},
    };
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    for (const auto& k : cases) {
        for (const auto& [w, h] : {std::pair{32, 48}, std::pair{13, 7}, std::pair{96, 64}}) {
            const Image img = eng::paint_sprite(sprite(k.name, k.kind, w, h, 3), &fonts);
            ASSERT_EQ(img.w, w * 3) << k.name;
            ASSERT_EQ(img.h, h) << k.name;
            for (int f = 0; f < 3; ++f)
                EXPECT_GT(opaque(frame_of(img, w, f)), w * h / 20)
                    << k.name << " " << w << "x" << h << " frame " << f;
        }
    }
    // Water lets what lies behind show through; markers are not seen at all.
    const Image water = eng::paint_sprite(sprite("lake", SpriteKind::Water), &fonts);
    int solid = 0;
    for (const eng::Rgba& p : water.px) solid += p.a == 255;
    EXPECT_LT(solid, static_cast<int>(water.px.size()) / 10);
    EXPECT_EQ(opaque(eng::paint_sprite(sprite("spawn", SpriteKind::Marker), &fonts)), 0);
}

TEST(Art, FigureFramesShowDifferentPosesAndStandOnTheBottomRow) {
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    const char* actions[] = {"heroidle", "herowalk", "herojump", "heroshoot", "heroclimb",
                             "herohang", "heroswim", "herodead", "herorun",   "heroduck"};
    std::vector<Image> firsts;
    for (const char* name : actions) {
        eng::SpriteInfo s = sprite(name, SpriteKind::Figure);
        s.colour = 255;  // one costume for all, so that only the pose differs
        const Image img = eng::paint_sprite(s, &fonts);
        firsts.push_back(frame_of(img, 32, 0));
        const std::string n = name;
        if (n == "herowalk" || n == "herorun" || n == "heroclimb") {
            for (int a = 0; a < 4; ++a)
                for (int b = a + 1; b < 4; ++b)
                    EXPECT_FALSE(frame_of(img, 32, a).px == frame_of(img, 32, b).px)
                        << name << " frames " << a << " and " << b;
        }
        if (n == "heroidle" || n == "herowalk" || n == "heroshoot") {
            for (int f = 0; f < 4; ++f) {
                int feet = 0;
                for (int x = 0; x < 32; ++x) feet += img.at(f * 32 + x, 47).a > 0;
                EXPECT_GT(feet, 0) << name << " frame " << f << " floats above its floor";
            }
        }
    }
    for (size_t a = 0; a < firsts.size(); ++a)
        for (size_t b = a + 1; b < firsts.size(); ++b)
            EXPECT_FALSE(firsts[a].px == firsts[b].px)
                << actions[a] << " looks like " << actions[b];
}

TEST(Art, PoseWordsCountOnlyOutsideLongerWords) {
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    const struct {
        const char* name;
        bool lying;
    } cases[] = {{"soldier", false}, {"soldierdie", true}, {"hero_dies", true},
                 {"herodead", true}, {"changer", false},   {"whiteknight", false}};
    for (const auto& k : cases) {
        const Image img = frame_of(
            eng::paint_sprite(sprite(k.name, SpriteKind::Figure, 48, 48, 1), &fonts), 48, 0);
        int left = img.w, right = -1, top = img.h, bottom = -1;
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (img.at(x, y).a > 0) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        EXPECT_EQ(right - left > bottom - top, k.lying) << k.name;
    }
}

TEST(Art, FiguresFaceRightAndTakeTheirCostumeFromTheName) {
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    // The muzzle flash of a shooting figure is in front of it, on the right.
    const Image shoot = frame_of(
        eng::paint_sprite(sprite("gunner_shoot", SpriteKind::Figure, 48, 48), &fonts), 48, 0);
    int left = 0, right = 0;
    for (int y = 0; y < shoot.h; ++y)
        for (int x = 0; x < shoot.w; ++x) {
            const eng::Rgba p = shoot.at(x, y);
            if (p.a > 0 && p.r > 230 && p.g > 190 && p.b < 120) (x < shoot.w / 2 ? left : right)++;
        }
    EXPECT_GT(right, 4);
    EXPECT_EQ(left, 0);
    // Two fighters differ by name; a set colour is the costume's.
    const Image a = eng::paint_sprite(sprite("fighter_one", SpriteKind::Figure), &fonts);
    const Image b = eng::paint_sprite(sprite("fighter_two", SpriteKind::Figure), &fonts);
    EXPECT_FALSE(a.px == b.px);
    eng::SpriteInfo red = sprite("fighter_one", SpriteKind::Figure);
    red.colour = 255;
    int reds = 0;
    for (const eng::Rgba& p : eng::paint_sprite(red, &fonts).px)
        reds += p.a > 0 && p.r > 200 && p.g < 60 && p.b < 60;
    EXPECT_GT(reds, 50);
}

TEST(Art, BackdropsTileWithoutASeamAndHillsLeaveTheSkyOpen) {
    const char* styles[] = {"sky", "hills", "mountains", "wall", "city", "stars", "plain", "other"};
    for (const char* style : styles) {
        eng::BackgroundInfo info;
        info.name = std::string("bg_") + style;
        info.style = style;
        info.width = 320;
        info.height = 240;
        info.colour = style == std::string("plain") ? 0x604020 : 0;
        const Image img = eng::paint_background(info, nullptr);
        ASSERT_EQ(img.w, 320) << style;
        ASSERT_EQ(img.h, 240) << style;
        // Across the seam (last column to first) the picture changes no more
        // than it does between neighbouring columns inside it.
        auto step = [&](int x0, int x1) {
            double d = 0;
            for (int y = 0; y < img.h; ++y) {
                const eng::Rgba p = img.at(x0, y), q = img.at(x1, y);
                d += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) +
                     std::abs(p.a - q.a);
            }
            return d / img.h;
        };
        double inside = 0;
        for (int x = 0; x + 1 < img.w; ++x) inside = std::max(inside, step(x, x + 1));
        EXPECT_LE(step(img.w - 1, 0), inside + 1) << style;
        EXPECT_GT(opaque(img), 0) << style;
    }
    eng::BackgroundInfo hills;
    hills.name = "far";
    hills.style = "hills";
    const Image img = eng::paint_background(hills, nullptr);
    for (int x = 0; x < img.w; x += 37) {
        EXPECT_EQ(img.at(x, 0).a, 0) << "the sky above the hills is open";
        EXPECT_EQ(img.at(x, img.h - 1).a, 255);
    }
}

// A panel's captions are painted on its picture, white, where they stand.
TEST(Art, ABackgroundsLinesArePaintedWhiteWhereTheyStand) {
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    eng::BackgroundInfo panel;
    panel.name = "panel";
    panel.style = "night";
    panel.width = 200;
    panel.height = 80;
    panel.lines = {{4, 10, 8, "MENU"}, {5, 10, 44, "BACK"}};
    const Image with = eng::paint_background(panel, &fonts);
    const auto whites = [&with](int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < with.w; ++x) {
                const eng::Rgba p = with.at(x, y);
                n += p.r > 240 && p.g > 240 && p.b > 240;
            }
        return n;
    };
    EXPECT_GT(whites(8, 30), 20);
    EXPECT_GT(whites(44, 60), 10);
    EXPECT_LT(whites(30, 44), 3);  // nothing between the lines but a star or two
    panel.lines.clear();
    EXPECT_FALSE(eng::paint_background(panel, &fonts).px == with.px);
}

TEST(Art, PngStripsInTheArtFolderReplaceThePaintedPictures) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("oskara_art_test_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir / "art");
    eng::Catalog catalog;
    const eng::SpriteId s = catalog.sprites.add(sprite("hero", SpriteKind::Figure, 4, 4, 2));
    const eng::SpriteId painted = catalog.sprites.add(sprite("other", SpriteKind::Figure, 4, 4, 2));
    eng::BackgroundInfo bg;
    bg.name = "sky";
    const eng::BackgroundId b = catalog.backgrounds.add(bg);
    const Image strip = test::flat_strip(4, 4, {test::kRed, {0, 0, 255, 128}});
    ASSERT_TRUE(eng::save_png(strip, (dir / "art" / "hero.png").string()));
    ASSERT_TRUE(eng::save_png(Image(3, 5, test::kGreen), (dir / "art" / "sky.png").string()));

    eng::Art art(catalog, dir.string());
    const eng::Picture* pic = art.sprite(s);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->frames, 2);
    EXPECT_EQ(pic->frame_w, 4);
    EXPECT_TRUE(pic->strip.px == strip.px);
    ASSERT_NE(art.background(b), nullptr);
    EXPECT_EQ(art.background(b)->w, 3);
    EXPECT_EQ(art.background(b)->at(1, 1), test::kGreen);
    EXPECT_FALSE(art.sprite(painted)->strip.px == strip.px);
    EXPECT_EQ(art.sprite(99), nullptr);
    std::filesystem::remove_all(dir);
}

TEST(Art, FontsZeroToSixDrawAndMeasureWithoutADisplay) {
    eng::Catalog catalog;
    eng::Fonts fonts(catalog);
    for (eng::FontId f = 0; f <= 6; ++f) {
        ASSERT_TRUE(fonts.available(f)) << "font " << f;
        EXPECT_GT(fonts.width(f, "Oskara  "), fonts.width(f, "Oskara")) << "font " << f;
        EXPECT_EQ(fonts.width(f, "ab\nabcd"), fonts.width(f, "abcd")) << "font " << f;
        EXPECT_EQ(fonts.height(f, "a\nb"), 2 * fonts.line_height(f));
        const Image& img = fonts.render(f, "Oskara");
        EXPECT_EQ(img.w, fonts.width(f, "Oskara"));
        EXPECT_GT(opaque(img), 20) << "font " << f;
    }
    EXPECT_GT(fonts.line_height(0), fonts.line_height(1));
    // The catalogue's own entry for a font number wins.
    catalog.fonts.add(1, eng::FontInfo{"huge", "DejaVuSerif.ttf", 40, false});
    eng::Fonts own(catalog);
    EXPECT_GT(own.line_height(1), fonts.line_height(0));
}

}  // namespace
