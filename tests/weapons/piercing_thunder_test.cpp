// The piercing and soul families, whose shots survive their kills, and the
// thunder and star families, which spend them: what each class of foe gets
// from a member shot, the soul shot's hiding and last frames, the souls that
// fly to player one, the thunder shot's tough counter, and the breakable
// block that none of them stops at.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"
#include "weapons/families.h"

namespace {

using test::kFoeX;
using test::kFoeY;
using test::kShotDx;
using test::kShotDy;

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;

constexpr int kLightGreen = 65408, kPaleBlueGrey = 14209703, kLightCyan = 16777088,
              kWhite = 16777215;

// The stand-in member: a shot type with no handlers of its own.
constexpr eng::TypeId kShot = 9100;

eng::InstanceId shot_at(test::GameHarness& h, double x = kFoeX + kShotDx,
                        double y = kFoeY + kShotDy) {
    return h.make(kShot, x, y)->id;
}

std::vector<eng::Effect> effects_of(test::GameHarness& h, EffectKind kind) {
    std::vector<eng::Effect> out;
    for (const eng::Effect& e : h.world.effects())
        if (e.kind == kind) out.push_back(e);
    return out;
}

// One piercing or soul shot on one foe of each class, for one frame of
// contact. No player one stands in the room, so the souls stay where made.
TEST(PiercingSoulFamilies, EachClassMakesItsKillAndPays) {
    struct Case {
        eng::TypeId family, foe;
        int score, splatters, coin, blasts;
        std::optional<int> soul_tint;  // a soul, tinted so
        bool foe_left;
        bool counted;  // the shot hidden and its last 16 frames started
    };
    const Case cases[] = {
        {T::WMNODISAPPEAR, T::GROSS, 200, 1, 0, 0, {}, false, false},         // bleeding
        {T::WMNODISAPPEAR, T::FIERYDEMON, 200, 1, 0, 0, {}, false, false},    // bleeds here
        {T::WMNODISAPPEAR, T::CODELESSFOE, 200, 1, 0, 0, {}, false, false},   // no purple
        {T::WMNODISAPPEAR, T::DRAGONLEFT, 200, 1, 1, 0, {}, false, false},    // coin dropper
        {T::WMNODISAPPEAR, T::GHASTLY, 100, 0, 0, 0, {}, false, false},       // bloodless
        {T::WMNODISAPPEAR, T::EMPRIEST, 100, 0, 0, 0, {}, false, false},      // bloodless here
        {T::WMNODISAPPEAR, T::BREAKABLEBLOCK, 0, 0, 0, 1, {}, true, false},   // the block
        {T::WMNODISAPPEAR, T::TARMON, 0, 0, 0, 0, {}, true, false},           // no reaction
        {T::WMSOUL, T::GROSS, 200, 1, 0, 0, kLightGreen, false, true},        // bleeding
        {T::WMSOUL, T::EMPRIEST, 200, 1, 0, 0, kLightGreen, false, true},     // bleeds here
        {T::WMSOUL, T::CODELESSFOE, 200, 1, 0, 0, kLightGreen, false, true},  // no purple
        {T::WMSOUL, T::DRAGONLEFT, 200, 1, 1, 0, kLightGreen, false, true},   // coin dropper
        {T::WMSOUL, T::GHASTLY, 100, 0, 0, 0, kPaleBlueGrey, false, true},    // pale soul
        {T::WMSOUL, T::LANTERNMANDARK, 100, 0, 0, 0, kPaleBlueGrey, false, true},
        {T::WMSOUL, T::PHANTOMHORSEjump, 100, 0, 0, 0, kLightGreen, false, true},  // green soul
        {T::WMSOUL, T::WOLFY, 0, 0, 0, 0, {}, false, false},                       // just goes
        {T::WMSOUL, T::BREAKABLEBLOCK, 0, 0, 0, 1, {}, true, false},               // the block
        {T::WMSOUL, T::VAMPIERE, 0, 0, 0, 0, {}, true, false},                     // no reaction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " on " << c.foe);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = shot_at(h, sx, sy);
        h.step();
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY), c.splatters);
        EXPECT_EQ(coins(h), c.coin);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), c.blasts);
        EXPECT_EQ(h.count(T::SOULPROP), c.soul_tint ? 1 : 0);
        EXPECT_EQ(h.count(T::BODYPARTS) + h.count(T::PURPLEEXPLODETOENEMY), 0);
        EXPECT_TRUE(alive(h, shot)) << "neither family spends its shot";
        EXPECT_EQ(alive(h, foe), c.foe_left);
        const Self s = h.self(h.world.find(shot));
        EXPECT_EQ(s.visible(), !c.counted);
        EXPECT_EQ(s.timer(0), c.counted ? 16 : -1);
        if (c.soul_tint) {
            EXPECT_EQ(h.first_self(T::SOULPROP).image_blend, *c.soul_tint);
            EXPECT_EQ(h.first_self(T::SOULPROP).image_alpha, 0.5);
        }
        // Blood at the foe; the coin, the explosion and the soul at the shot.
        if (c.splatters) {
            EXPECT_DOUBLE_EQ(h.first(T::BLOODSPLATTERENEMY)->x, kFoeX);
            EXPECT_DOUBLE_EQ(h.first(T::BLOODSPLATTERENEMY)->y, kFoeY);
        }
        for (const eng::TypeId made : {T::COINONE, T::EXPLODETOENEMY, T::SOULPROP}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, sx) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, sy) << made;
        }
    }
}

// A piercing or soul shot flying through a row of foes kills each one it
// crosses, two overlapping ones in the same frame, and flies on.
TEST(PiercingSoulFamilies, AShotKillsEveryFoeItCrosses) {
    for (const eng::TypeId family : {T::WMNODISAPPEAR, T::WMSOUL}) {
        SCOPED_TRACE(family);
        test::GameHarness h;
        test::join(h, kShot, family);
        h.start();
        std::vector<eng::InstanceId> foes;
        for (const double x : {kFoeX, kFoeX + 4, kFoeX + 60, kFoeX + 120})
            foes.push_back(foe_at(h, T::GROSS, x));
        const eng::InstanceId shot = shot_at(h, kFoeX - 6);
        h.step();
        EXPECT_FALSE(alive(h, foes[0]));
        EXPECT_FALSE(alive(h, foes[1])) << "both overlapping foes die in the first frame";
        EXPECT_TRUE(alive(h, foes[2]));
        h.self(h.world.find(shot)).hspeed = 8;
        h.step(16);
        for (const eng::InstanceId f : foes) EXPECT_FALSE(alive(h, f));
        EXPECT_TRUE(alive(h, shot));
        EXPECT_EQ(h.world.score(), 800);
        EXPECT_EQ(h.count(T::SOULPROP), family == T::WMSOUL ? 4 : 0);
    }
}

// The soul shot hides at its first kill, goes on killing unseen, and ends 16
// frames after its last kill: each kill starts the 16 frames again.
TEST(SoulFamily, TheShotEndsSixteenFramesAfterItsLastKill) {
    test::GameHarness h;
    test::join(h, kShot, T::WMSOUL);
    h.start();
    foe_at(h, T::GROSS);
    const eng::InstanceId shot = shot_at(h);
    h.step();
    EXPECT_FALSE(h.self(h.world.find(shot)).visible());
    h.step(9);
    foe_at(h, T::GHASTLY);
    h.step();  // the second kill, 10 frames after the first
    EXPECT_EQ(h.count(T::GHASTLY), 0) << "an unseen shot still kills";
    h.step(15);
    ASSERT_TRUE(alive(h, shot)) << "the first kill's 16 frames were started again";
    EXPECT_FALSE(h.self(h.world.find(shot)).visible());
    h.step();
    EXPECT_FALSE(alive(h, shot));
}

// Every kill tints every soul in the room, old and new, as its own.
TEST(SoulFamily, EveryKillTintsEverySoulAsItsOwn) {
    test::GameHarness h;
    test::join(h, kShot, T::WMSOUL);
    h.start();
    struct Kill {
        eng::TypeId foe;
        int tint;
    };
    const Kill kills[] = {
        {T::GROSS, kLightGreen}, {T::GHASTLY, kPaleBlueGrey}, {T::GROSS, kLightGreen}};
    const eng::InstanceId shot = shot_at(h);
    int made = 0;
    for (const Kill& k : kills) {
        foe_at(h, k.foe);
        h.step();
        ++made;
        ASSERT_EQ(h.count(T::SOULPROP), made);
        for (eng::Instance* soul : h.world.instances_of(T::SOULPROP)) {
            EXPECT_EQ(h.self(soul).image_blend, k.tint) << k.foe;
            EXPECT_EQ(h.self(soul).image_alpha, 0.5);
        }
    }
    EXPECT_TRUE(alive(h, shot));
}

// A soul flies to player one at 12 a frame, re-aimed every frame, passes
// player two by, and pays 100 when it reaches player one. While player one
// is out of play it waits.
TEST(SoulFamily, SoulsHomeOnPlayerOneAndPayOnArrival) {
    test::GameHarness h;
    test::join(h, kShot, T::WMSOUL);
    h.start();
    const eng::InstanceId one = h.make(T::PLAYERDUMMY, kFoeX + 400, kFoeY)->id;
    eng::Instance* two = h.make(T::PLAYERDUMMYTWO, kFoeX + 200, kFoeY);
    h.world.set_sprite(two, Spr::playerdummy);
    foe_at(h, T::GHASTLY);
    shot_at(h);
    h.step();
    ASSERT_EQ(h.count(T::SOULPROP), 1);
    EXPECT_EQ(h.world.score(), 100);
    const eng::InstanceId soul = h.first(T::SOULPROP)->id;
    h.step();
    Self s = h.self(h.world.find(soul));
    EXPECT_DOUBLE_EQ(s.speed, 12);
    const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
    EXPECT_DOUBLE_EQ(s.x, sx + 12 * std::cos(std::atan2(kFoeY - sy, kFoeX + 400 - sx)));
    // Through player two and on.
    h.step(18);
    ASSERT_TRUE(alive(h, soul));
    EXPECT_GT(double(s.x), kFoeX + 200 + 16 + 12);
    EXPECT_EQ(h.world.score(), 100);
    // Player one moves up: the soul turns after it.
    h.self(h.world.find(one)).y = kFoeY - 300;
    h.step();
    EXPECT_GT(double(s.direction), 30);
    EXPECT_LT(double(s.direction), 90);
    // Player one out of play: the soul waits where it is.
    h.world.deactivate(h.world.find(one));
    h.step();
    const double wait_x = s.x, wait_y = s.y;
    h.step(5);
    EXPECT_DOUBLE_EQ(s.x, wait_x);
    EXPECT_DOUBLE_EQ(s.y, wait_y);
    EXPECT_EQ(h.world.score(), 100);
    // Back in play, player one collects it.
    h.world.activate_all();
    h.step(40);
    EXPECT_FALSE(alive(h, soul));
    EXPECT_EQ(h.world.score(), 200);
}

// One thunder or star shot on one foe of each class, for one frame of
// contact. Two lightning flashes are on the screen.
TEST(ThunderStarFamilies, EachClassMakesItsKillAndPays) {
    struct Case {
        eng::TypeId family, foe;
        int score, burnt, xl, fireworks, stars, coin, blasts;
        bool spent;  // shot and foe gone, and with a thunder kill the flashes
    };
    const Case cases[] = {
        {T::WMBLUETHUNDER, T::GROSS, 100, 1, 0, 1, 0, 0, 0, true},          // ordinary
        {T::WMBLUETHUNDER, T::SPOOKY, 100, 1, 0, 1, 0, 0, 0, true},         // ordinary, no coin
        {T::WMBLUETHUNDER, T::CODELESSFOE, 100, 1, 0, 1, 0, 0, 0, true},    // ordinary
        {T::WMBLUETHUNDER, T::GHASTLY, 100, 0, 0, 1, 0, 0, 0, true},        // bloodless
        {T::WMBLUETHUNDER, T::DRAGONLEFT, 100, 1, 0, 1, 0, 1, 0, true},     // coin dropper
        {T::WMBLUETHUNDER, T::BUTCHER, 100, 0, 1, 1, 0, 0, 0, true},        // the large burst
        {T::WMBLUETHUNDER, T::EMWARRIOR, 0, 0, 0, 0, 0, 0, 0, false},       // tough: a first frame
        {T::WMBLUETHUNDER, T::BREAKABLEBLOCK, 0, 0, 0, 0, 0, 0, 1, false},  // the block
        {T::WMBLUETHUNDER, T::GRASSBUMBIG, 0, 0, 0, 0, 0, 0, 0, false},     // no reaction
        {T::WMSTARS, T::GROSS, 100, 0, 0, 0, 3, 0, 0, true},                // ordinary
        {T::WMSTARS, T::GHASTLY, 100, 0, 0, 0, 3, 0, 0, true},              // no bloodless class
        {T::WMSTARS, T::BUTCHER, 100, 0, 0, 0, 3, 0, 0, true},
        {T::WMSTARS, T::DRAGONLEFT, 100, 0, 0, 0, 3, 1, 0, true},     // coin dropper
        {T::WMSTARS, T::BREAKABLEBLOCK, 0, 0, 0, 0, 0, 0, 1, false},  // the block
        {T::WMSTARS, T::SPOOKY, 0, 0, 0, 0, 0, 0, 0, false},          // no reaction
        {T::WMSTARS, T::ELEPHANTGODD, 0, 0, 0, 0, 0, 0, 0, false},    // no reaction
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " on " << c.foe);
        test::GameHarness h;
        test::join(h, kShot, c.family);
        h.start();
        h.make(T::THUNDERFLASH, 0, 0);
        h.make(T::THUNDERFLASH, 0, 0);
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = shot_at(h, sx, sy);
        h.step();
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(h.count(T::BURNTPARTS), c.burnt);
        EXPECT_EQ(h.count(T::XLBURNTPARTS), c.xl);
        EXPECT_EQ(coins(h), c.coin);
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), c.blasts);
        EXPECT_EQ(h.count(T::BLOODSPLATTERENEMY) + h.count(T::BODYPARTS), 0);
        EXPECT_EQ(alive(h, shot), !c.spent);
        EXPECT_EQ(alive(h, foe), !c.spent);
        EXPECT_EQ(h.count(T::THUNDERFLASH), c.fireworks ? 0 : 2);
        // The burst and the firework at the foe; the stars, the coin and the
        // explosion at the shot.
        const std::vector<eng::Effect> fireworks = effects_of(h, EffectKind::Firework);
        ASSERT_EQ(fireworks.size(), size_t(c.fireworks));
        for (const eng::Effect& e : fireworks) {
            EXPECT_DOUBLE_EQ(e.x, kFoeX);
            EXPECT_DOUBLE_EQ(e.y, kFoeY);
            EXPECT_EQ(e.size, EffectSize::Large);
            EXPECT_EQ(e.colour, kLightCyan);
        }
        const std::vector<eng::Effect> stars = effects_of(h, EffectKind::Star);
        ASSERT_EQ(stars.size(), size_t(c.stars));
        if (c.stars) {
            const double xs[] = {sx - 10, sx, sx + 10};
            const EffectSize sizes[] = {EffectSize::Small, EffectSize::Medium, EffectSize::Small};
            for (size_t i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(stars[i].x, xs[i]);
                EXPECT_DOUBLE_EQ(stars[i].y, sy);
                EXPECT_EQ(stars[i].size, sizes[i]);
                EXPECT_EQ(stars[i].colour, kWhite);
            }
        }
        for (const eng::TypeId made : {T::BURNTPARTS, T::XLBURNTPARTS}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, kFoeX) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, kFoeY) << made;
        }
        for (const eng::TypeId made : {T::COINONE, T::EXPLODETOENEMY}) {
            if (!h.first(made)) continue;
            EXPECT_DOUBLE_EQ(h.first(made)->x, sx) << made;
            EXPECT_DOUBLE_EQ(h.first(made)->y, sy) << made;
        }
    }
}

// The thunder shot's counter rises on every frame of contact with any of its
// four tough foes and kills on the frame it becomes exactly 3, with the large
// burst for the three large ones.
TEST(ThunderFamily, ToughFoesDieOnTheShotsThirdToughContactFrame) {
    struct Leg {
        size_t foe;  // the shot stands over this foe; none: clear of all
        int frames;
    };
    constexpr size_t kClear = 99;
    struct Case {
        const char* what;
        std::vector<eng::TypeId> foes;
        std::vector<Leg> legs;
        std::vector<bool> foes_left;
        int burnt, xl, score;
        double hurt;  // read while the shot lives
    };
    const Case cases[] = {
        {"two frames, then clear", {T::EMWARRIOR}, {{0, 2}, {kClear, 3}}, {true}, 0, 0, 0, 2},
        {"three frames on EMWARRIOR", {T::EMWARRIOR}, {{0, 3}}, {false}, 0, 1, 100, 3},
        {"three frames on EMPRIEST", {T::EMPRIEST}, {{0, 3}}, {false}, 0, 1, 100, 3},
        {"three frames on ELEPHANTGODD", {T::ELEPHANTGODD}, {{0, 3}}, {false}, 0, 1, 100, 3},
        {"three frames on TARMON", {T::TARMON}, {{0, 3}}, {false}, 1, 0, 100, 3},
        {"two on EMWARRIOR, then TARMON's first",
         {T::EMWARRIOR, T::TARMON},
         {{0, 2}, {1, 1}},
         {true, false},
         1,
         0,
         100,
         3},
        {"one, away, and two more on the same foe",
         {T::EMPRIEST},
         {{0, 1}, {kClear, 4}, {0, 2}},
         {false},
         0,
         1,
         100,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness h;
        test::join(h, kShot, T::WMBLUETHUNDER);
        h.start();
        std::vector<eng::InstanceId> foes;
        for (size_t i = 0; i < c.foes.size(); ++i)
            foes.push_back(foe_at(h, c.foes[i], kFoeX + 200 * static_cast<double>(i)));
        const eng::InstanceId shot = shot_at(h, kFoeX - 300);
        for (const Leg& leg : c.legs) {
            Self s = h.self(h.world.find(shot));
            s.x = leg.foe == kClear ? kFoeX - 300
                                    : kFoeX + 200 * static_cast<double>(leg.foe) + kShotDx;
            s.y = kFoeY + kShotDy;
            h.step(leg.frames);
        }
        for (size_t i = 0; i < foes.size(); ++i) EXPECT_EQ(alive(h, foes[i]), c.foes_left[i]) << i;
        EXPECT_EQ(h.count(T::BURNTPARTS), c.burnt);
        EXPECT_EQ(h.count(T::XLBURNTPARTS), c.xl);
        EXPECT_EQ(effects_of(h, EffectKind::Firework).size(), size_t(c.score / 100));
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(alive(h, shot), c.score == 0);
        if (alive(h, shot)) {
            EXPECT_DOUBLE_EQ(h.self(h.world.find(shot))[game::hurt], c.hurt);
        }
    }
}

// No family of these four stops at the breakable block: a shot resting on it
// makes an explosion in each frame until the explosion breaks it, and pays
// nothing for it.
TEST(PiercingThunderFamilies, AShotOnTheBlockBlastsEachFrameUntilItBreaks) {
    for (const eng::TypeId family : {T::WMNODISAPPEAR, T::WMSOUL, T::WMBLUETHUNDER, T::WMSTARS}) {
        SCOPED_TRACE(family);
        test::GameHarness h;
        test::join(h, kShot, family);
        h.start();
        const eng::InstanceId block = foe_at(h, T::BREAKABLEBLOCK);
        const eng::InstanceId shot = shot_at(h, kFoeX + 16, kFoeY - 16);
        h.step(4);
        EXPECT_FALSE(alive(h, block));
        EXPECT_TRUE(alive(h, shot));
        // The first explosion is made in frame 1 and breaks the block in
        // frame 2, after the shot's second contact.
        EXPECT_EQ(h.count(T::EXPLODETOENEMY), 2);
        EXPECT_EQ(h.world.score(), 0);
        EXPECT_TRUE(h.self(h.world.find(shot)).visible());
    }
}

}  // namespace
