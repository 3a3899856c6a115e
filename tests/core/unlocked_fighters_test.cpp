// The fighters that the cheats unlock, beyond what they share with the rest
// of the template's second family: the Emerald Kings' glows and the base
// costume's stand on a released walking key, Senor Elote's shout and
// spread, and Cronin's call before each bird and the alternate's landing
// from any height.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/input.h"
#include "support/fighter_stage.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::SpriteId;
using eng::TypeId;
namespace stick = eng::stick;

constexpr int kA = 'A', kD = 'D';
constexpr double kPi = 3.14159265358979323846;
constexpr double kX = test::GroundStage::kX, kGround = test::GroundStage::kGround;

struct Stage : test::GroundStage {
    using GroundStage::GroundStage;
    // The star effects of `colour` made so far, by place.
    std::vector<eng::Effect> stars(int colour) const {
        std::vector<eng::Effect> out;
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == eng::EffectKind::Star && e.colour == colour) out.push_back(e);
        return out;
    }
    // The sounds started in the last frame, in order.
    std::vector<eng::SoundId> started() const {
        std::vector<eng::SoundId> out;
        for (const auto& s : h.world.sounds().started()) out.push_back(s.sound);
        return out;
    }
};

TEST(EmeraldKing, TheHandGlowFollowsTheFacingOnBothSchemes) {
    struct Case {
        double direc;
        bool shown;
        double dx;
    };
    const Case cases[] = {{1, true, 15}, {-1, true, -16}, {0, false, 0}};
    for (const bool joystick : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "joystick " << joystick << " direc " << c.direc);
            Stage s(T::EMERALDKING, joystick);
            s.h.g().direc = c.direc;
            if (joystick) s.h.stick(stick::Neutral);
            s.h.step();
            const std::vector<eng::Effect> glows = s.stars(game::kSpringGreen);
            ASSERT_EQ(glows.size(), c.shown ? 1u : 0u);
            if (!c.shown) continue;
            EXPECT_EQ(glows[0].size, eng::EffectSize::Small);
            EXPECT_TRUE(glows[0].above);
            EXPECT_EQ(glows[0].x, kX + c.dx);
            EXPECT_EQ(glows[0].y, kGround - 48);
        }
}

// In ultra mode the medium glow stands 26 above the fighter beside the hand
// glow and no hurt flash starts; outside it, health below 26 starts the
// flash again in every update. The alternate has the ultra glow alone.
TEST(EmeraldKing, BothGlowsInUltraModeAndTheHurtFlashOnlyOutsideIt) {
    struct Case {
        TypeId fighter;
        double health;
        bool ultra;
        bool flashing;
        int hand_glows, ultra_glows;
    };
    const Case cases[] = {
        {T::EMERALDKING, 25, true, false, 3, 3},    {T::EMERALDKING, 25, false, true, 3, 0},
        {T::EMERALDKING, 26, false, false, 3, 0},   {T::EMERALDKINGALT, 25, true, false, 0, 3},
        {T::EMERALDKINGALT, 25, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fighter << " health " << c.health << " ultra " << c.ultra);
        Stage s(c.fighter);
        s.h.world.set_health(c.health);
        s.h.g().iamultra = c.ultra ? 1 : 0;
        for (int i = 0; i < 3; ++i) {
            s.h.step();
            EXPECT_EQ(s.me().timeline() == Tl::HURTFLASH, c.flashing);
            if (c.flashing) {
                EXPECT_EQ(s.me().timeline_position(), 0);
            }
        }
        EXPECT_EQ(static_cast<int>(s.stars(game::kSpringGreen).size()), c.hand_glows);
        const std::vector<eng::Effect> ultra = s.stars(game::kStarCream);
        ASSERT_EQ(static_cast<int>(ultra.size()), c.ultra_glows);
        for (const eng::Effect& e : ultra) {
            EXPECT_EQ(e.size, eng::EffectSize::Medium);
            EXPECT_EQ(e.x, kX);
            EXPECT_EQ(e.y, kGround - 26);
        }
    }
}

// A walking key let go in keyboard play shows the base costume's stand
// sprite of the facing, keeping the frame; the main update of the same
// frame has the last word.
TEST(EmeraldKing, ReleasingAWalkingKeyShowsTheStandSpriteOnlyWhereItShould) {
    struct Case {
        const char* name;
        TypeId fighter;
        bool joystick;
        int walk_key;
        double direc_at_release;  // as the walk left it, or turned by hand
        int still_held;           // 0: none
        SpriteId shown;
    };
    const Case cases[] = {
        {"D facing right", T::EMERALDKING, false, kD, 1, 0, Spr::emeraldR},
        {"A facing left", T::EMERALDKING, false, kA, -1, 0, Spr::emeraldL},
        {"A facing left, D held", T::EMERALDKING, false, kA, -1, kD, Spr::emeraldRwalk},
        {"D against the facing", T::EMERALDKING, false, kD, -1, 0, Spr::emeraldRwalk},
        {"A against the facing", T::EMERALDKING, false, kA, 1, 0, Spr::emeraldLwalk},
        // The stick up sets no sprite of its own.
        {"joystick play", T::EMERALDKING, true, kD, 1, 0, Spr::emeraldRwalk},
        {"the alternate", T::EMERALDKINGALT, false, kD, 1, 0, Spr::emeraldRwalkAlt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s(c.fighter);
        s.h.hold_key(c.walk_key);
        if (c.still_held) s.h.hold_key(c.still_held);
        s.h.step();
        s.h.g().keyjoy = c.joystick ? 1 : 0;
        s.h.g().direc = c.direc_at_release;
        Self f = s.me();
        f.image_index = 2;
        f.image_speed = 0.5;
        s.h.hold_key(c.walk_key, false);
        if (c.joystick) s.h.stick(stick::Up);
        s.h.step();
        EXPECT_EQ(f.sprite(), c.shown);
        if (c.shown == Spr::emeraldR) {
            // The frame kept, then one step at speed 1.
            EXPECT_EQ(f.image_index, 3);
            EXPECT_EQ(f.image_speed, 1);
        }
    }
}

// The bits made in the last frame: where they were made and their whole
// directions, from their sideways speed (gravity bends only the vertical).
std::multiset<double> popcorn_directions(test::GameHarness& h) {
    std::multiset<double> dirs;
    for (eng::Instance* i : h.world.instances_of(T::WEAPONpopcorn)) {
        const Self bit = h.self(i);
        EXPECT_EQ(bit.xprevious, kX);
        EXPECT_EQ(bit.yprevious, kGround - 60);
        EXPECT_NEAR(bit.x - bit.xprevious, bit.hspeed, 1e-9);
        const double dir = std::acos(bit.hspeed / 6) * 180 / kPi;
        EXPECT_NEAR(dir, std::round(dir), 1e-6);
        dirs.insert(std::round(dir));
    }
    return dirs;
}

TEST(SenorElote, SevenBitsFromSixtyAboveInWholeDirectionsAcrossTheTopWhicheverTheFacing) {
    for (const TypeId t : {T::SENORELOTE, T::SENORELOTEALT})
        for (const bool joystick : {false, true}) {
            SCOPED_TRACE(testing::Message() << t << " joystick " << joystick);
            std::multiset<double> by_facing[2];
            for (const int side : {0, 1}) {
                Stage s(t, joystick);
                s.h.world.rng().reseed(11);
                s.h.g().direc = side == 0 ? 1 : -1;
                s.shoot(joystick);
                s.h.step();
                ASSERT_EQ(s.h.count(T::WEAPONpopcorn), 7);
                by_facing[side] = popcorn_directions(s.h);
                EXPECT_GE(*by_facing[side].begin(), 0);
                EXPECT_LE(*by_facing[side].rbegin(), 180);
                EXPECT_EQ(s.h.starts_of(Snd::YEEHAW), 1);
                EXPECT_EQ(s.h.g().okshoot, 0);
            }
            // The same draws throw the same spread facing either way.
            EXPECT_EQ(by_facing[0], by_facing[1]);
            EXPECT_GT(std::set<double>(by_facing[0].begin(), by_facing[0].end()).size(), 1u);
        }
}

// The shout is heard before the first bit is made.
TEST(SenorElote, TheShoutStartsBeforeTheBits) {
    Stage s(T::SENORELOTE);
    std::vector<int> shouts_seen;
    s.h.world.types().define(T::WEAPONpopcorn).on_create([&shouts_seen](Self& bit) {
        int n = 0;
        for (const auto& st : bit.world().sounds().started()) n += st.sound == Snd::YEEHAW;
        shouts_seen.push_back(n);
    });
    s.shoot(false);
    s.h.step();
    EXPECT_EQ(shouts_seen, std::vector<int>(7, 1));
}

TEST(SenorElote, NoFacingThrowsNothingUltraModeTheUltraShotAloneAndHeldASpreadEvery20) {
    {
        Stage s(T::SENORELOTE);
        s.h.g().direc = 0;
        s.shoot(false);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONpopcorn), 0);
        EXPECT_EQ(s.h.starts_of(Snd::YEEHAW), 0);
        EXPECT_EQ(s.h.g().okshoot, 0);
        EXPECT_EQ(s.me().timer(1), 20);
    }
    for (const bool joystick : {false, true}) {
        SCOPED_TRACE(joystick);
        Stage s(T::SENORELOTEALT, joystick);
        s.h.g().iamultra = 1;
        s.h.g().direc = -1;
        s.shoot(joystick);
        s.h.step();
        EXPECT_EQ(s.h.count(T::WEAPONULTRA), 1);
        EXPECT_EQ(s.h.first_self(T::WEAPONULTRA).yprevious, kGround - 25);
        EXPECT_EQ(s.h.first_self(T::WEAPONULTRA).hspeed, -30);
        EXPECT_EQ(s.h.count(T::WEAPONpopcorn), 0);
        EXPECT_EQ(s.h.starts_of(Snd::YEEHAW), 0);
    }
    Stage s(T::SENORELOTE);
    s.shoot(false);
    std::vector<int> shout_frames;
    for (int frame = 1; frame <= 45; ++frame) {
        const int before = s.h.starts_of(Snd::YEEHAW);
        s.h.step();
        if (s.h.starts_of(Snd::YEEHAW) > before) shout_frames.push_back(frame);
    }
    EXPECT_EQ(shout_frames, (std::vector<int>{1, 21, 41}));
}

TEST(Cronin, TheCallComesDirectlyBeforeTheBirdsOwnSoundAndNeverWithoutABird) {
    struct Case {
        TypeId fighter;
        bool joystick;
        double direc;
        bool ultra;
        TypeId bird;  // kNoType: none
        std::vector<eng::SoundId> heard;
    };
    const Case cases[] = {
        {T::CRONIN, false, 1, false, T::WEAPONphoenixstarbirdR, {Snd::PHOEX, Snd::EMBERS}},
        {T::CRONINALT, true, -1, false, T::WEAPONphoenixstarbirdL, {Snd::PHOEX, Snd::EMBERS}},
        {T::CRONIN, false, 0, false, eng::kNoType, {}},
        // The ultra shot's own call, and nothing from the fighter.
        {T::CRONINALT, true, 1, true, eng::kNoType, {Snd::PHOEX}},
        {T::CRONIN, false, -1, true, eng::kNoType, {Snd::PHOEX}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fighter << " direc " << c.direc << " ultra " << c.ultra);
        Stage s(c.fighter, c.joystick);
        s.h.g().direc = c.direc;
        s.h.g().iamultra = c.ultra ? 1 : 0;
        s.shoot(c.joystick);
        s.h.step();
        const int birds =
            s.h.count(T::WEAPONphoenixstarbirdR) + s.h.count(T::WEAPONphoenixstarbirdL);
        EXPECT_EQ(birds, c.bird == eng::kNoType ? 0 : 1);
        if (c.bird != eng::kNoType) {
            EXPECT_EQ(s.h.count(c.bird), 1);
        }
        EXPECT_EQ(s.h.count(T::WEAPONULTRA), c.ultra ? 1 : 0);
        EXPECT_EQ(s.started(), c.heard);
        EXPECT_EQ(s.h.starts_of(Snd::PHOEX), c.heard.empty() ? 0 : 1);
    }
}

// The previous position 20 above the ground's top: the base costume reaches
// 12 of it, lands 8 short and comes down in a later frame; the alternate is
// in contact at once. From 12 or less both are.
TEST(Cronin, TheAlternateLandsOnSolidGroundFromAnyHeight) {
    struct Case {
        TypeId fighter;
        double above;
        double y_after;
    };
    const Case cases[] = {
        {T::CRONIN, 20, kGround - 8}, {T::CRONINALT, 20, kGround},  {T::CRONIN, 12, kGround},
        {T::CRONINALT, 12, kGround},  {T::CRONINALT, 300, kGround},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fighter << " from " << c.above);
        Stage s(c.fighter);
        Self f = s.me();
        f.y = kGround - c.above;
        f.vspeed = c.above + 10;
        s.h.g().jumpok = 0;
        s.h.g().jump = 1;
        s.h.step();
        EXPECT_NEAR(f.y, c.y_after, 1e-9);
        EXPECT_EQ(f.vspeed, 0);
        EXPECT_EQ(s.h.g().jumpok, 1);
        EXPECT_EQ(s.h.g().jump, 0);
        s.h.step(10);
        EXPECT_NEAR(f.y, kGround, 1e-9) << "down on the ground a few frames later";
    }
}

// A contact with nothing solid along the motion: the alternate's search
// stops at the room's size, within the frame.
TEST(Cronin, TheAlternatesSearchWithNoSolidAheadEndsWithinTheFrame) {
    test::FighterStage s;
    eng::Instance* floor = s.put(T::MAINFLOORSOLID, 0, 500, 2000, 40);
    s.h.self(floor).set_solid(false);
    Self f = s.make_fighter(T::CRONINALT, kX, 510);  // overlapping it
    f.vspeed = 0;
    f.hspeed = -1;  // moving left, away from everything
    s.h.step();
    // The room is 2000 by 1000: the search goes no further than 3000, from
    // where this frame's motion (a pixel or two) left the fighter.
    EXPECT_NEAR(std::hypot(f.x - kX, f.y - 510), 3000, 2);
    EXPECT_EQ(f.vspeed, 0);
}

}  // namespace
