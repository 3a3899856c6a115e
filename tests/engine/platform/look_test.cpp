// A room that shows everything the renderer draws at once: a parallax
// backdrop, floors, fighters in their poses, enemies and a boss, pickups,
// text in every font, a gradient, the health bar and the particle effects.
// It writes /tmp/oskara_look.png (and a second picture with the view
// scrolled further, to compare the layers' motion) for a person to look at.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/platform/render.h"
#include "engine/self.h"
#include "engine/tiled.h"
#include "support/pixels.h"

namespace {

using eng::Self;
using eng::SpriteKind;

struct Pictured {
    const char* name;
    SpriteKind kind;
    int w, h, frames;
};

const Pictured kSprites[] = {
    {"heroidle", SpriteKind::Figure, 32, 48, 4},     {"herowalk", SpriteKind::Figure, 32, 48, 4},
    {"herorun", SpriteKind::Figure, 32, 48, 4},      {"herojump", SpriteKind::Figure, 32, 48, 2},
    {"heroshoot", SpriteKind::Figure, 32, 48, 2},    {"heroduck", SpriteKind::Figure, 32, 48, 1},
    {"herodead", SpriteKind::Figure, 48, 32, 1},     {"heroclimb", SpriteKind::Figure, 32, 48, 2},
    {"herohang", SpriteKind::Figure, 32, 48, 2},     {"goblin", SpriteKind::Enemy, 32, 32, 2},
    {"soldierwalk", SpriteKind::Enemy, 32, 48, 4},   {"batfly", SpriteKind::Enemy, 32, 24, 2},
    {"dragonking", SpriteKind::Boss, 96, 96, 2},     {"fireball", SpriteKind::Shot, 24, 12, 2},
    {"grassfloor", SpriteKind::Floor, 32, 32, 1},    {"stonewall", SpriteKind::Wall, 32, 64, 1},
    {"lake", SpriteKind::Water, 96, 56, 4},          {"coin", SpriteKind::Pickup, 16, 16, 4},
    {"heart", SpriteKind::Pickup, 16, 16, 1},        {"gem", SpriteKind::Pickup, 16, 16, 1},
    {"maptile", SpriteKind::Tile, 32, 32, 2},        {"btnstart", SpriteKind::Button, 96, 28, 3},
    {"txt_stage_one", SpriteKind::Text, 160, 36, 1}, {"heroface", SpriteKind::Portrait, 32, 32, 2},
    {"tree", SpriteKind::Prop, 48, 64, 1},           {"crate", SpriteKind::Prop, 32, 32, 1},
    {"torch", SpriteKind::Prop, 16, 32, 2},          {"spawnpoint", SpriteKind::Marker, 16, 16, 1},
};

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The game of the look room: a type per sprite, showing the frame the map
// gives it, and a controller that draws the HUD, the text and the effects
// and keeps the backdrop layers in parallax with the view.
void define_look(eng::World& w) {
    eng::TypeId next = 1;
    for (const Pictured& a : kSprites) {
        const eng::SpriteId id = w.catalog().sprites.add(
            eng::SpriteInfo::whole(a.name, a.w, a.h, a.frames, 0, 0, a.kind));
        w.types().declare(next, upper(a.name));
        w.types().define(next).sprite(id).on_create([](Self& self) { self.image_speed = 0; });
        ++next;
    }
    for (const auto& [name, style] :
         {std::pair{"bgsky", "sky"}, std::pair{"bgmountains", "mountains"},
          std::pair{"bghills", "hills"}}) {
        eng::BackgroundInfo b;
        b.name = name;
        b.style = style;
        w.catalog().backgrounds.add(b);
    }
    const eng::SpriteId face = w.catalog().sprites.find("heroface");
    const eng::SpriteId coin = w.catalog().sprites.find("coin");
    w.types().declare(next, "CONTROLLER");
    w.types()
        .define(next)
        .depth(-1000)  // in front of everything
        .on_early([](Self& self) {
            const double vx = self.view(0).x;
            const double depth[] = {0.9, 0.75, 0.5};  // how far behind the floor each layer is
            for (int i = 0; i < 3; ++i) self.layer(i).x = vx * depth[i];
        })
        .on_timer(0,
                  [](Self& self) {
                      using K = eng::EffectKind;
                      using S = eng::EffectSize;
                      self.effect(K::Explosion, 760, 360, S::Medium, 16777215);
                      self.effect(K::Firework, 760, 60, S::Large, 65535);
                      self.effect(K::Smoke, 662, 404, S::Medium, 16777215);
                      self.effect(K::RisingSmoke, 788, 380, S::Small, 16777215);
                      self.effect(K::Star, 366, 292, S::Medium, 16777215);
                      self.effect(K::Spark, 540, 388, S::Medium, 16777215);
                      self.effect(K::Smoke, 420, 420, S::Large, 8421504, false);
                  })
        .on_create([](Self& self) { self.set_timer(0, 4); })
        .on_draw([face, coin](Self& self) {
            const double vx = self.view(0).x, vy = self.view(0).y;
            // The HUD band: a gradient, the portrait, the health bar, coins, score.
            self.set_alpha(0.85);
            self.draw_gradient(vx, vy, vx + 639, vy + 39, 0x402010, 0x100800);
            self.set_alpha(1);
            self.draw_sprite(face, 0, vx + 6, vy + 4);
            self.draw_healthbar(vx + 46, vy + 10, vx + 175, vy + 22, 70, 0x202060, 0x30c030);
            self.draw_sprite(coin, 0, vx + 190, vy + 8);
            self.set_font(3);
            self.set_colour(16777215);
            self.draw_text(vx + 210, vy + 9, "x 12");
            self.set_halign(eng::HAlign::Right);
            self.draw_text(vx + 632, vy + 9, "SCORE 004250");
            // Every font, on a translucent panel.
            self.set_halign(eng::HAlign::Left);
            self.set_alpha(0.55);
            self.draw_gradient(vx + 8, vy + 46, vx + 252, vy + 232, 0x301010, 0x000000);
            self.set_alpha(1);
            const char* samples[] = {"0 Game Over",      "1 a small caption", "2 body text",
                                     "3 HUD 0123456789", "4 Story Title",     "5 MENU ITEM",
                                     "6 COMBO x5"};
            double y = vy + 50;
            for (int f = 0; f <= 6; ++f) {
                self.set_font(f);
                self.set_colour(f % 2 ? 0x80e0ff : 0xffffff);
                self.draw_text(vx + 16, y, samples[f]);
                y += f == 0 || f == 6 ? 32 : 22;
            }
            // A centred title with its drop shadow.
            self.set_font(6);
            self.set_halign(eng::HAlign::Center);
            self.set_colour(0);
            self.draw_text(vx + 452, vy + 62, "STAGE 1 ");
            self.set_colour(0x40d0ff);
            self.draw_text(vx + 450, vy + 60, "STAGE 1 ");
            self.set_halign(eng::HAlign::Left);
            self.set_colour(16777215);
            eng::DrawCommand line;
            line.op = eng::DrawOp::Line;
            line.x = vx + 380, line.y = vy + 92, line.x2 = vx + 520, line.y2 = vy + 92;
            self.world().record(line);
        });
}

eng::Canvas look(double view_x, int frames) {
    eng::World world;
    define_look(world);
    eng::RoomDef room =
        eng::load_tiled_room("tests/fixtures/look_room.tmj", world.types(), world.catalog());
    world.rooms().add(room);
    world.rooms().set_order({room.name});
    world.start(room.name);
    world.views()[0].x = view_x;
    for (int i = 0; i < frames; ++i) world.step();
    eng::Art art(world.catalog(), "/nonexistent");
    eng::Canvas canvas;
    eng::render_frame(world, art, canvas);
    return canvas;
}

TEST(Look, FixtureRoomRendersAndItsPngReadsBackUnchanged) {
    const eng::Canvas still = look(200, 10), scrolled = look(440, 10);
    ASSERT_TRUE(eng::save_png(still.image(), "/tmp/oskara_look.png"));
    ASSERT_TRUE(eng::save_png(scrolled.image(), "/tmp/oskara_look_scrolled.png"));
    const std::optional<eng::Image> back = eng::load_png("/tmp/oskara_look.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->w, 640);
    EXPECT_EQ(back->h, 480);
    EXPECT_TRUE(back->px == still.image().px) << "the PNG keeps every pixel and its colour order";
    EXPECT_FALSE(still.image().px == scrolled.image().px);
    // Every pixel as the renderer drew it when this sum was taken: a change
    // of the drawing shows here; look at the PNGs before renewing it.
    EXPECT_EQ(test::checksum(still.image()), "779afe8ef7813449");
    EXPECT_EQ(test::checksum(scrolled.image()), "d69dc8484eff4d4b");
}

}  // namespace
