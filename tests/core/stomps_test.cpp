// Player one's side of a touch with the enemy kinds: stomps on small and big
// enemies, side contacts through the hurt carriers, the harmless enemy, and
// the combo display with its count, bonus and payout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::InstanceId;
using eng::Self;

constexpr double kX = 300, kGround = 400;
// Test-only enemies of each kind; they stand still and do nothing of their
// own but what their kind's parent gives them. Their box is their whole
// picture, which reaches 2 pixels below their y, so that a fighter whose y
// is exactly the fighter's height below theirs still touches them.
constexpr eng::TypeId kSmall = 90011, kBig = 90012, kSoft = 90013;

// A stage with ground whose top is at y 400 and health full; player one is
// the bare anchor (a 32 x 64 picture with its origin at its feet), moved only
// by the test and by its stomps.
struct Stomps {
    Stomps() {
        const std::pair<eng::TypeId, eng::TypeId> kinds[] = {
            {kSmall, T::ENEMYDUMMYSM}, {kBig, T::ENEMYDUMMYLG}, {kSoft, T::ENEMYDUMMYSOFT}};
        for (const auto& [type, parent] : kinds) {
            h.world.types().declare(type, "TESTENEMY" + std::to_string(type));
            h.world.types().define(type).parent(parent).sprite(Spr::boneyR);
        }
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 40);
        h.world.set_health(100);
        p = h.make(T::PLAYERDUMMY, kX, kGround);
        h.world.set_sprite(p, Spr::playerdummy);
        h.g().hurtme = 1;
        h.g().direc = 1;
    }
    InstanceId enemy(eng::TypeId type, double x = kX, double y = kGround) {
        return h.make(type, x, y)->id;
    }
    // Player one at `y` after this frame's motion, moving down at `vspeed`.
    void place(double y, double vspeed, double hspeed = 0) {
        Self s = me();
        s.x = kX - hspeed;
        s.y = y - vspeed;
        s.set_hv(hspeed, vspeed);
    }
    // One frame of player one falling onto an enemy of `type`.
    InstanceId stomp(eng::TypeId type) {
        const InstanceId e = enemy(type);
        place(kGround - 10, 3);
        h.step();
        return e;
    }
    bool alive(InstanceId id) {
        const Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
    Self me() { return h.self(p); }
    // The texts drawn in the last frame, in drawing order.
    std::vector<eng::DrawCommand> texts() {
        std::vector<eng::DrawCommand> out;
        for (const eng::DrawCommand& c : h.drawn())
            if (c.op == eng::DrawOp::Text) out.push_back(c);
        return out;
    }
    test::GameHarness h;
    Instance* p = nullptr;
};

TEST(Stomp, AFallOntoASmallEnemyAboveItsYPlusTheFightersHeightKillsIt) {
    struct Case {
        double dy;
        bool stomps;
    };
    for (const Case c : {Case{63.9, true}, Case{64, false}, Case{-20, true}}) {
        SCOPED_TRACE(c.dy);
        Stomps s;
        const InstanceId e = s.enemy(kSmall);
        s.place(kGround + c.dy, 3, 2);
        s.h.step();
        EXPECT_EQ(s.alive(e), !c.stomps);
        EXPECT_EQ(s.h.starts_of(Snd::SQUISH), c.stomps ? 1 : 0);
        EXPECT_EQ(s.h.starts_of(Snd::HEEAHH), c.stomps ? 1 : 0);  // the scream
        EXPECT_EQ(s.h.count(T::BLOODSPLATTERENEMY), c.stomps ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.h.world.score(), c.stomps ? 100 : 0);
        EXPECT_DOUBLE_EQ(s.h.g().enemygothit, c.stomps ? 1 : 0);
        // The bounce goes straight up and ends the sideways motion.
        EXPECT_DOUBLE_EQ(s.me().vspeed, c.stomps ? -10 : 3);
        EXPECT_DOUBLE_EQ(s.me().hspeed, c.stomps ? 0 : 2);
        // Not a stomp: a side contact.
        EXPECT_EQ(s.h.count(T::HURTS), c.stomps ? 0 : 1);
    }
}

// Every fighter of the roster stomps through the anchor's handlers: none has
// one of its own for the enemy kinds.
TEST(Stomp, EveryFighterStompsThroughTheAnchorsHandlers) {
    Stomps s;
    std::vector<std::pair<eng::TypeId, InstanceId>> fighters;
    double x = 100;
    for (int code = 0; code <= 43; ++code) {
        const eng::TypeId t = game::fighter_for_code(code);
        if (t == eng::kNoType ||
            std::any_of(fighters.begin(), fighters.end(), [t](auto& f) { return f.first == t; }))
            continue;
        fighters.emplace_back(t, s.enemy(kSmall, x, kGround));
        Self f = s.h.self(s.h.make(t, x, kGround - 20));
        // The fighters whose own work comes later have no picture yet.
        if (f.sprite() < 0) f.set_sprite(Spr::playerdummy);
        f.set_hv(0, 3);
        x += 80;
    }
    s.h.step();
    for (const auto& [type, enemy] : fighters) EXPECT_FALSE(s.alive(enemy)) << type;
    EXPECT_DOUBLE_EQ(s.h.g().enemygothit, static_cast<double>(fighters.size()));
}

TEST(Stomp, CountsInTheCoolDownAndTheSecondEnemyOfAFrameIsASideContact) {
    Stomps s;
    s.h.g().hurtme = 0;
    const InstanceId first = s.enemy(kSmall);
    const InstanceId second = s.enemy(kSmall, kX + 8);
    s.place(kGround - 10, 3);
    s.h.step();
    EXPECT_FALSE(s.alive(first));
    EXPECT_TRUE(s.alive(second));
    EXPECT_DOUBLE_EQ(s.h.g().enemygothit, 1);
    EXPECT_EQ(s.h.count(T::HURTS), 1);
    EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), 1);
}

TEST(Combo, ThreeStompsWithoutALandingShowTheCountAndPayTwoHundredEach) {
    Stomps s;
    s.h.world.views()[0].x = 120;
    s.h.world.views()[0].y = 40;
    s.stomp(kSmall);
    s.stomp(kSmall);
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 0);
    s.stomp(kSmall);
    ASSERT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 1);
    EXPECT_EQ(s.h.starts_of(Snd::AMAZING), 1);
    struct Text {
        double x, y;
        std::string text;
    };
    auto shown = [&] {
        std::vector<Text> out;
        for (const eng::DrawCommand& c : s.texts()) {
            if (c.font != 6) continue;
            EXPECT_EQ(c.colour, 206);
            EXPECT_EQ(c.halign, eng::HAlign::Left);
            out.push_back({c.x, c.y, c.text});
        }
        return out;
    };
    auto expect_shown = [&](const std::string& count, const std::string& bonus) {
        const std::vector<Text> t = shown();
        ASSERT_EQ(t.size(), 3u);
        EXPECT_EQ(t[0].text, count);
        EXPECT_EQ(t[1].text, "x COMBO");
        EXPECT_EQ(t[2].text, bonus);
        EXPECT_DOUBLE_EQ(t[0].x, 140);
        EXPECT_DOUBLE_EQ(t[0].y, 200);
        EXPECT_DOUBLE_EQ(t[1].x, 180);
        EXPECT_DOUBLE_EQ(t[1].y, 200);
        EXPECT_DOUBLE_EQ(t[2].x, 140);
        EXPECT_DOUBLE_EQ(t[2].y, 220);
    };
    expect_shown("3", "600");
    EXPECT_DOUBLE_EQ(s.h.world.score(), 300);  // the blood's 100 each so far
    // A fourth stomp while it shows raises count and bonus, not its life.
    s.stomp(kSmall);
    expect_shown("4", "800");
    EXPECT_EQ(s.h.starts_of(Snd::AMAZING), 1);
    s.h.step(298);  // 299 frames since it came up
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 1);
    s.h.step();
    EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), 0);
    EXPECT_DOUBLE_EQ(s.h.world.score(), 400 + 800);
    EXPECT_DOUBLE_EQ(s.h.g().enemygothit, 0);
    EXPECT_DOUBLE_EQ(s.h.g().newcomboscore, 0);
}

TEST(Stomp, ABigEnemyTakesThreeCountedHitsByStompsOrWeapons) {
    struct Case {
        const char* what;
        double counted_before;  // hits already on the shared counter
        int stomps_to_kill;
    };
    const Case cases[] = {{"three stomps", 0, 3}, {"two weapon hits and a stomp", 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stomps s;
        s.h.g().hurtbigenemy = c.counted_before;
        const InstanceId e = s.enemy(kBig);
        for (int i = 1; i <= c.stomps_to_kill; ++i) {
            s.place(kGround - 10, 3);
            s.h.step();
            EXPECT_DOUBLE_EQ(s.me().vspeed, -10);
            if (i < c.stomps_to_kill) {
                EXPECT_TRUE(s.alive(e));
                EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, c.counted_before + i);
                EXPECT_EQ(s.h.count(T::BODYPARTS), 0);
            }
        }
        EXPECT_FALSE(s.alive(e));
        // Its end sets the shared counter back.
        EXPECT_DOUBLE_EQ(s.h.g().hurtbigenemy, 0);
        EXPECT_DOUBLE_EQ(s.h.g().enemygothit, c.stomps_to_kill);
        std::vector<double> xs;
        for (Instance* b : s.h.world.instances_of(T::BODYPARTS))
            if (b->alive) xs.push_back(b->x);
        std::sort(xs.begin(), xs.end());
        ASSERT_GE(xs.size(), 3u);
        EXPECT_DOUBLE_EQ(xs.front(), kX - 40);
        EXPECT_DOUBLE_EQ(xs.back(), kX + 40);
        EXPECT_DOUBLE_EQ(s.h.world.health(), 100);
    }
}

TEST(Combo, ABigEnemyStompBringsItUpOnlyAtExactlyThree) {
    struct Case {
        double count_before;
        eng::TypeId stomped;
        bool shows;
    };
    const Case cases[] = {{2, kBig, true}, {3, kBig, false}, {3, kSmall, true}, {1, kSmall, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count_before << " " << c.stomped);
        Stomps s;
        s.h.g().enemygothit = c.count_before;
        s.stomp(c.stomped);
        EXPECT_EQ(s.h.count(T::DRAWCOMBOSYSTEM), c.shows ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.h.g().enemygothit, c.count_before + 1);
    }
}

TEST(SideContact, HurtsThroughOneCarrierAtATime) {
    struct Case {
        eng::TypeId enemy;
        double direc;
        eng::TypeId carrier;  // kNoType: none
        double health;        // after the carrier has run
    };
    const Case cases[] = {
        {kSmall, 1, T::HURTS, 90},     {kSmall, -1, T::HURTS, 90},     {kBig, 1, T::HURTBIG, 75},
        {kBig, -1, T::HURTBIG, 75},    {kSmall, 0, eng::kNoType, 100}, {kBig, 2, eng::kNoType, 100},
        {kSoft, 1, eng::kNoType, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.enemy << " facing " << c.direc);
        Stomps s;
        s.h.g().direc = c.direc;
        s.enemy(c.enemy);
        s.h.step();
        EXPECT_EQ(s.h.count(T::HURTS), c.carrier == T::HURTS ? 1 : 0);
        EXPECT_EQ(s.h.count(T::HURTBIG), c.carrier == T::HURTBIG ? 1 : 0);
        if (c.carrier != eng::kNoType) {
            EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), 1);
            EXPECT_DOUBLE_EQ(s.h.g().hurtme, 0);
            // A lasting contact lifts the cool-down but makes no second carrier
            // while the first runs.
            s.h.step();
            EXPECT_DOUBLE_EQ(s.h.g().hurtme, 1);
            EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), 1);
            const InstanceId first = s.h.first(c.carrier)->id;
            for (int f = 0; f < 100 && s.alive(first); ++f) {
                EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), 1);
                s.h.step();
            }
            EXPECT_DOUBLE_EQ(s.h.world.health(), c.health);
            // The contact brings the next carrier in the frame the first ends.
            EXPECT_EQ(s.h.count(c.carrier), 1);
            EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), 2);
        } else {
            s.h.step(40);
            EXPECT_DOUBLE_EQ(s.h.world.health(), 100);
        }
    }
}

TEST(SideContact, AHarmlessEnemyYelpsWhereItStandsAndNeverHurts) {
    struct Case {
        const char* what;
        double hide, hurtme, direc, y;
        bool yelps;
    };
    const Case cases[] = {
        {"standing on the ground", 0, 1, 1, kGround, true}, {"hidden", 1, 1, 1, kGround, false},
        {"in the cool-down", 0, 0, 1, kGround, false},      {"aiming up", 0, 1, 2, kGround, false},
        {"off the ground", 0, 1, -1, kGround - 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stomps s;
        s.h.g().hide = c.hide;
        s.h.g().hurtme = c.hurtme;
        s.h.g().direc = c.direc;
        s.enemy(kSoft, kX, c.y);
        s.place(c.y, 0);
        s.h.step(3);
        EXPECT_EQ(s.h.starts_of(Snd::HEEYAH), c.yelps ? 1 : 0);
        EXPECT_DOUBLE_EQ(s.h.g().hurtme, c.yelps ? 0 : c.hurtme);
        EXPECT_DOUBLE_EQ(s.h.world.health(), 100);
        EXPECT_EQ(s.h.count(T::HURTS) + s.h.count(T::HURTBIG), 0);
        // Falling onto it is no stomp.
        s.place(c.y - 10, 3);
        s.h.step();
        EXPECT_DOUBLE_EQ(s.me().vspeed, 3);
        EXPECT_DOUBLE_EQ(s.h.g().enemygothit, 0);
    }
}

}  // namespace
