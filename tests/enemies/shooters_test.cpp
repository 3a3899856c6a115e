// The detection box, and the shooters as their table: what each fires, from
// where, how and with what noise; in which states of motion it may shoot;
// its rest between shots; and the two that stomp and bounce players.
#include <gtest/gtest.h>

#include "assets/colours.h"
#include "enemies/template.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

constexpr double kGround = EnemyStage::kGround;

TEST(DetectionBox, FindsPlayerOneAboutTwoHundredAsideAtTheEnemysHeight) {
    // The anchor is the player placed at x, y; dx is the offset of the box that is asked about,
    // 200 for the right one and -200 for the left.
    struct Case {
        const char* what;
        TypeId anchor;
        double x, y;
        double dx;
        bool found;
    };
    // The enemy stands at 1000, so 1028 is only 28 aside and falls in neither box: each begins at
    // some distance from the enemy.
    const Case cases[] = {
        {"200 to the right, level", T::PLAYERDUMMY, 1200, kGround, 200, true},
        {"200 to the left, level", T::PLAYERDUMMY, 800, kGround, -200, true},
        {"pressed against it", T::PLAYERDUMMY, 1028, kGround, 200, false},
        {"pressed against it, the other box", T::PLAYERDUMMY, 1028, kGround, -200, false},
        {"far beyond the box", T::PLAYERDUMMY, 1400, kGround, 200, false},
        {"200 aside but 100 higher", T::PLAYERDUMMY, 1200, kGround - 100, 200, false},
        {"player two alone", T::PLAYERDUMMYTWO, 1200, kGround, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EnemyStage s;
        const Self enemy = s.make(T::GROSS, 1000);
        s.player(c.anchor, c.x, c.y);
        // The question is always about player one's type, so player two fails at the very place
        // where player one is found.
        EXPECT_EQ(game::in_box(enemy, c.dx, 0, T::PLAYERDUMMY), c.found);
    }
}

// Left and right mean the side player one is on for the shots and the shooter's own heading for
// the sprites. Angles are in degrees, 0 to the right and 90 up, so 200 points left and slightly
// down; a negative dy launches above the shooter's origin.
struct Row {
    TypeId type;
    double speed;
    int left, right;
    TypeId shot_left, shot_right;  // BLSKULLS: two skulls at 100 and 200 aside
    double dx, dy;
    double dir_left, dir_right;
    double shot_speed;
    int sound;  // or kNoSound
    int smoke;  // or -1
};

constexpr int kQuiet = eng::kNoSound;
constexpr int kBoom = Snd::EXPLOSIVES;

// clang-format off
const Row kRows[] = {
    {T::HUNTER,           6, Spr::hunterL,       Spr::hunterR,       T::DragonFire,  T::DragonFire,  0, 30,  200, 340, 12, kBoom, game::kMudBrown},
    {T::WANDERER,         6, Spr::wandererL,     Spr::wandererR,     T::DragonFire,  T::DragonFire,  0, 30,  185, 355, 12, kBoom, game::kMudBrown},
    {T::MASKOFUR,         6, Spr::maskofurL,     Spr::maskofurR,     T::DragonFire,  T::DragonFire,  0, 30,  200, 340, 12, kBoom, game::kMudBrown},
    {T::DEDRIDER,         6, Spr::bonebeastL,    Spr::bonebeastR,    T::DragonFire,  T::DragonFire,  0, 30,  200, 340, 12, kBoom, game::kMudBrown},
    {T::URAFATCAMEL,      6, Spr::urafatcamelL,  Spr::urafatcamelR,  T::DragonFire,  T::DragonFire,  0, 30,  200, 340, 12, kBoom, game::kMudBrown},
    {T::DEMONIO,          6, Spr::demonioL,      Spr::demonioR,      T::DEMONIOSHOT, T::DEMONIOSHOT, 0, 30,  225, 315, 12, kBoom, game::kMudBrown},
    {T::FIERYDEMON,       4, Spr::fierydemonL,   Spr::fierydemonR,   T::DragonFire,  T::DragonFire,  0, 0,   180, 0,   12, kBoom, game::kRed},
    {T::ARTICVAMPIREfire, 4, Spr::articvampireL, Spr::articvampireR, T::DragonFire,  T::DragonFire,  0, -57, 225, 315, 12, kBoom, game::kViolet},
    {T::VOLOTO,           6, Spr::volotosL,      Spr::volotoR,       T::DragonFire,  T::DragonFire,  0, 0,   188, 355, 12, kBoom, game::kMudBrown},
    {T::DRGRIMfire,       6, Spr::drgrimduL,     Spr::drgrimduR,     T::GRIMSHOTL,   T::GRIMSHOTR,   0, -57, 225, 315, 12, kBoom, game::kMudBrown},
    {T::YELLOWCOBRA,      6, Spr::yellowcobraL,  Spr::yellowcobraR,  T::ENEMYSNAKEL, T::ENEMYSNAKER, 0, 0,   135, 45,  14, kQuiet, -1},
    {T::FIERYGUARD,       6, Spr::fieryguardL,   Spr::fieryguardR,   T::DragonFire,  T::DragonFire,  0, 0,   185, 355, 12, kBoom, game::kViolet},
    {T::ZET,              4, Spr::oldsoldierL,   Spr::oldsoldierR,   T::DragonFire,  T::DragonFire,  0, -57, 185, 355, 12, kBoom, game::kViolet},
    {T::KHAOZ,            6, Spr::chaosninjaL,   Spr::chaosninjaR,   T::DragonFire,  T::DragonFire,  0, -57, 185, 355, 12, kBoom, game::kViolet},
    {T::POSSESOR,         6, Spr::possesorL,     Spr::possesorR,     T::BLSKULLS,    T::BLSKULLS,    100, 40, 90, 90, 12, Snd::EMBERS, -1},
};
// clang-format on

// Falling past player one on either side, every member shoots at once: the
// shot's type, launch point, heading and speed, the sound and the smoke.
TEST(Shooters, EachFiresItsRowAtPlayerOneOnEitherSide) {
    for (const Row& r : kRows) {
        for (const bool left : {true, false}) {
            SCOPED_TRACE(testing::Message() << r.type << (left ? " left" : " right"));
            EnemyStage s;
            // In the air the heading does not matter. On a floor it would: FIERYGUARD, for one,
            // does not shoot there at either heading.
            const Self shooter = s.make(r.type, 1000, 200);  // in the air: falling
            s.h.step();
            s.one(shooter.x + (left ? -200 : 200), shooter.y);
            // Starts are counted from the beginning of the stage, so the check below takes the
            // difference; a quiet row has no sound id to ask for.
            const int sounds = r.sound == kQuiet ? 0 : s.h.starts_of(r.sound);
            // Emptied just before the frame of the shot, so that whatever is found afterwards was
            // made in that frame.
            s.h.world.effects().clear();
            s.h.step();
            const auto shots = s.all(left ? r.shot_left : r.shot_right);
            const bool skulls = r.shot_left == T::BLSKULLS;
            ASSERT_EQ(shots.size(), skulls ? 2U : 1U);
            for (size_t i = 0; i < shots.size(); ++i) {
                const Self shot = s.h.self(shots[i]);
                // The skulls are taken in the order the stage lists them, the first at 100 and the
                // second at 200; with player one on the left these become -100 and -200.
                const double dx = skulls ? r.dx * static_cast<double>(i + 1) : r.dx;
                // By the end of the step the shot has already flown and the shooter has moved, so
                // their previous places are compared, which give the launch point.
                EXPECT_DOUBLE_EQ(shot.xprevious - shooter.xprevious, left && skulls ? -dx : dx);
                EXPECT_DOUBLE_EQ(shot.yprevious - shooter.yprevious, r.dy);
                EXPECT_NEAR(shot.direction, left ? r.dir_left : r.dir_right, 1e-9);
                EXPECT_DOUBLE_EQ(shot.speed, r.shot_speed);
            }
            if (r.sound != kQuiet) {
                EXPECT_EQ(s.h.starts_of(r.sound) - sounds, 1);
            }
            const auto& fx = s.h.world.effects();
            if (r.smoke < 0) {
                EXPECT_TRUE(fx.empty());
            } else {
                ASSERT_EQ(fx.size(), 1U);
                EXPECT_EQ(fx[0].kind, eng::EffectKind::RisingSmoke);
                EXPECT_EQ(fx[0].size, eng::EffectSize::Medium);
                EXPECT_EQ(fx[0].colour, r.smoke);
                EXPECT_DOUBLE_EQ(fx[0].x, shooter.xprevious);
            }
        }
    }
}

// On the floor each walks its speed and shows its sprites by heading.
TEST(Shooters, EachWalksItsSpeedWithItsSprites) {
    for (const Row& r : kRows) {
        SCOPED_TRACE(r.type);
        EnemyStage s;
        const Self shooter = s.make(r.type, 1000);
        s.h.step();
        EXPECT_DOUBLE_EQ(shooter.hspeed, r.speed);
        EXPECT_EQ(shooter.sprite(), r.right);
        s.touch(T::TURNMARKERL, shooter);
        EXPECT_DOUBLE_EQ(shooter.hspeed, -r.speed);
        // The touch turns the speed at once, but the sprite is checked only after another step, in
        // which it follows the new heading.
        s.h.step();
        EXPECT_EQ(shooter.sprite(), r.left);
        s.touch(T::WALLBLOCK, shooter);
        EXPECT_DOUBLE_EQ(shooter.hspeed, r.speed);
    }
}

// Player one stands in both boxes; who shoots depends on the heading.
TEST(Shooters, OnAFloorTheHeadingDecidesWhetherAMemberShoots) {
    // HUNTER shoots only when heading left, YELLOWCOBRA and POSSESOR only when heading right, and
    // FIERYGUARD at neither; ZET and KHAOZ are each tried at one heading, where they hold their
    // fire.
    struct Case {
        TypeId type;
        double heading;
        TypeId shot;
        bool shoots;
    };
    const Case cases[] = {
        {T::HUNTER, 0, T::DragonFire, false},         {T::HUNTER, 180, T::DragonFire, true},
        {T::YELLOWCOBRA, 180, T::ENEMYSNAKEL, false}, {T::YELLOWCOBRA, 0, T::ENEMYSNAKEL, true},
        {T::POSSESOR, 180, T::BLSKULLS, false},       {T::POSSESOR, 0, T::BLSKULLS, true},
        {T::FIERYGUARD, 0, T::DragonFire, false},     {T::FIERYGUARD, 180, T::DragonFire, false},
        {T::ZET, 180, T::DragonFire, false},          {T::KHAOZ, 0, T::DragonFire, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " heading " << c.heading);
        EnemyStage s;
        const Self shooter = s.make(c.type, 1000);
        s.h.step();
        // Only the heading is replaced; the speed it already walks at is passed back in.
        shooter.set_motion(c.heading, shooter.speed.get());
        // Two instances of player one fill both boxes at once, so a missing shot can be due only
        // to the heading and not to the side he is on.
        Self left = s.one(0), right = s.one(0);
        int shots = 0;
        for (int f = 0; f < 20; ++f) {
            left.x = shooter.x - 200;
            right.x = shooter.x + 200;
            s.h.step();
            // The cobra's shot differs by side, so the right-hand snake is added; for the other
            // types that count is 0. The value is overwritten each frame, and the last one is
            // used.
            shots = s.h.count(c.shot) + s.h.count(T::ENEMYSNAKER);
        }
        EXPECT_EQ(shots > 0, c.shoots);
    }
}

// Walking right it never shoots; turned left at a marker it shoots at once
// if ready, then rests 100 frames.
TEST(Shooters, TheHunterShootsTheFrameAfterItsTurnThenRestsAHundredFrames) {
    EnemyStage s;
    const Self hunter = s.make(T::HUNTER, 600);
    Self p = s.one(0);
    // The hunter walks 6 a frame, so player one is moved along before each step to stay 200 to its
    // right.
    const auto keep_in_box = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            p.x = hunter.x + 200;
            s.h.step();
        }
    };
    // Each shot bangs once; the shots themselves leave by the room's edge.
    const auto shots = [&] { return s.h.starts_of(Snd::EXPLOSIVES); };
    // Longer than the rest of 100 frames, so the hunter is surely ready when it turns and its
    // silence comes from the heading alone.
    keep_in_box(150);
    EXPECT_EQ(shots(), 0);
    p.x = hunter.x + 200;
    s.touch(T::TURNMARKERL, hunter);
    EXPECT_EQ(shots(), 0);
    keep_in_box(1);
    EXPECT_EQ(shots(), 1);
    // It now heads left, yet the shot goes right: the aim follows player one's side, not the
    // heading.
    EXPECT_NEAR(s.h.first_self(T::DragonFire).direction, 340, 1e-9) << "at him, on its right";
    // The rest is pinned from both ends: 99 frames after the shot there is still one bang, and the
    // hundredth brings the second.
    keep_in_box(99);
    EXPECT_EQ(shots(), 1);
    keep_in_box(1);
    EXPECT_EQ(shots(), 2);
}

// The growlers growl at a touch of either player, once in 100 frames of
// contact (player one's own touch of a small enemy hurts him, as ever).
TEST(Shooters, TheGrowlersGrowlAtEitherPlayersTouch) {
    struct Case {
        TypeId type;
        int sound;
        TypeId player;
    };
    const Case cases[] = {
        {T::FIERYDEMON, Snd::DEADLILONE, T::PLAYERDUMMY},
        {T::ARTICVAMPIREfire, Snd::BLAH, T::PLAYERDUMMYTWO},
        {T::ZET, Snd::ZOMBIEONE, T::PLAYERDUMMY},
        {T::VOLOTO, Snd::HEEYAH, T::PLAYERDUMMYTWO},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EnemyStage s;
        const Self e = s.make(c.type, 1000);
        s.h.step();
        // Stopped so that it does not walk off or turn while the player is held on it.
        e.set_motion(0, 0);
        Self p = s.player(c.player, 0);
        // Fifty frames of unbroken contact are fewer than the 100 between growls, so exactly one
        // is due.
        for (int f = 0; f < 50; ++f) {
            p.x = e.x.get();
            p.y = e.y.get();
            s.h.step();
        }
        EXPECT_EQ(s.h.starts_of(c.sound), 1);
    }
}

TEST(Shooters, AStompOfVolotoIsWorthTwoHundredAndItsTouchYelps) {
    EnemyStage s;
    const Self voloto = s.make(T::VOLOTO, 1000);
    s.h.step();
    voloto.set_motion(0, 0);
    // Level with it and not falling, he is simply touching it: he loses 5 and voloto lives on.
    Self p = s.one(voloto.x, voloto.y);
    const int yelps = s.h.starts_of(Snd::HEEYAH);
    s.h.step();
    EXPECT_DOUBLE_EQ(s.health(), 95);
    EXPECT_EQ(s.h.starts_of(Snd::HEEYAH) - yelps, 1);
    EXPECT_TRUE(s.alive(voloto.id()));

    const double score = s.h.world.score();
    // Set 40 above it and falling at 4, the same player now stomps it, which ends it and scores.
    p.y = voloto.y - 40;
    p.vspeed = 4;
    s.h.step();
    EXPECT_FALSE(s.alive(voloto.id()));
    EXPECT_DOUBLE_EQ(s.h.world.score() - score, 200);
}

// A still player touching it, either one, loses 5 of the shared health in
// every frame of contact.
TEST(Shooters, DrGrimBouncesAStillPlayerForFiveAFrame) {
    for (const TypeId anchor : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        SCOPED_TRACE(anchor);
        EnemyStage s;
        s.h.g().directwo = 1;
        const Self grim = s.make(T::DRGRIMfire, 1000);
        s.h.step();
        grim.set_motion(0, 0);
        Self p = s.player(anchor, 0);
        // Three frames at 5 each take 100 to 85; no cool-down stops the second and third hit,
        // unlike the ghosts' touch.
        for (int f = 0; f < 3; ++f) {
            p.x = grim.x.get();
            p.y = grim.y.get();
            // The bounce sets him moving and only a still player is hurt, so he is brought to rest
            // before every step.
            p.set_motion(0, 0);
            s.h.step();
        }
        EXPECT_DOUBLE_EQ(s.health(), 85);
    }
}

}  // namespace
