// The enemy side of a touch: every form of the contact harm rule, the stomp
// rule at its boundary with its 200 points and growl, the bounce contact, and
// GARKU's own count of the combo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/contact.h"
#include "support/game_harness.h"

namespace {

using eng::Instance;
using eng::Self;
using game::ContactForm;

constexpr double kX = 300, kGround = 400;
// Test-only enemies: one that applies a contact harm form and nothing else,
// and one that carries the bounce contact for both players.
constexpr eng::TypeId kToucher = 90001, kBouncer = 90002;

// A stage with ground whose top is at y 400, player one able to be hurt and
// facing right, and health full. Player one is the bare anchor: nothing moves
// it but what a test or a stomp gives it.
struct Touch {
    Touch() {
        h.world.types().declare(kToucher, "TESTTOUCHER");
        h.world.types()
            .define(kToucher)
            .sprite(Spr::boneyR)
            .mask(Spr::enemymaskman)
            .on_collision(T::PLAYERDUMMY,
                          [this](Self& self, Self&) { hurt = game::contact_harm(self, form); });
        h.world.types().declare(kBouncer, "TESTBOUNCER");
        h.world.types()
            .define(kBouncer)
            .sprite(Spr::boneyR)
            .mask(Spr::enemymaskman)
            .on_collision(T::PLAYERDUMMY,
                          [](Self& self, Self&) { game::bounce_contact(self, T::PLAYERDUMMY); })
            .on_collision(T::PLAYERDUMMYTWO,
                          [](Self& self, Self&) { game::bounce_contact(self, T::PLAYERDUMMYTWO); });
        h.plain_players();
        h.start();
        h.make_sized(T::MAINFLOORSOLID, 0, kGround, 2000, 40);
        h.world.set_health(100);
        h.g().hurtme = 1;
        h.g().direc = 1;
    }
    // A player whose y after this frame's motion is `y`, moving down at `vspeed`.
    Instance* player(eng::TypeId anchor, double y, double vspeed = 0, double x = kX) {
        Instance* p = h.make(anchor, x, y - vspeed);
        h.world.set_sprite(p, Spr::playerdummy);
        h.self(p).vspeed = vspeed;
        return p;
    }
    Instance* one(double y, double vspeed = 0, double x = kX) {
        return player(T::PLAYERDUMMY, y, vspeed, x);
    }
    Instance* two(double y, double vspeed = 0, double x = kX) {
        return player(T::PLAYERDUMMYTWO, y, vspeed, x);
    }
    // Whether the instance made under `id` is still in play (a destroyed
    // instance is freed at the end of its frame).
    bool alive(eng::InstanceId id) {
        const Instance* i = h.world.find(id);
        return i && i->alive && i->active;
    }
    test::GameHarness h;
    ContactForm form = ContactForm::Standard;
    bool hurt = false;
};

TEST(ContactHarm, EachFormTestsItsConditionsInTurn) {
    using F = ContactForm;
    struct Case {
        const char* what;
        F form;
        double hide, jump, dy, vspeed, hurtme, direc;
        bool hurts;
        int sound;  // -1: none of the contact sounds
    };
    const Case cases[] = {
        {"standard", F::Standard, 0, 0, 0, 0, 1, 1, true, Snd::HEEAHH},
        {"facing left", F::Standard, 0, 0, 0, 0, 1, -1, true, Snd::HEEAHH},
        {"level within the tolerance", F::Standard, 0, 0, 1e-7, 0, 1, 1, true, Snd::HEEAHH},
        {"hidden", F::Standard, 1, 0, 0, 0, 1, 1, false, -1},
        {"jumping", F::Standard, 0, 1, 0, 0, 1, 1, false, -1},
        {"a pixel lower", F::Standard, 0, 0, 1, 0, 1, 1, false, -1},
        {"falling in from the side", F::Standard, 0, 0, 0, 2, 1, 1, false, -1},
        {"in the cool-down", F::Standard, 0, 0, 0, 0, 0, 1, false, -1},
        {"aiming up", F::Standard, 0, 0, 0, 0, 1, 2, false, -1},
        {"aiming down", F::Standard, 0, 0, 0, 0, 1, -2, false, -1},
        {"no facing yet", F::Standard, 0, 0, 0, 0, 1, 0, false, -1},
        {"yelp", F::Yelp, 0, 0, 0, 0, 1, 1, true, Snd::HEEYAH},
        {"groan", F::Groan, 0, 0, 0, 0, 1, 1, true, Snd::ZOMBIETWO},
        {"silent", F::Silent, 0, 0, 0, 0, 1, 1, true, -1},
        {"unguarded, hidden and jumping", F::Unguarded, 1, 1, 0, 0, 1, 1, true, Snd::HEEAHH},
        {"unguarded, not level", F::Unguarded, 0, 0, 3, 0, 1, 1, false, -1},
        {"touch, anywhere and falling", F::Touch, 1, 1, 20, 2, 1, -1, true, Snd::HEEAHH},
        {"touch, in the cool-down", F::Touch, 0, 0, 0, 0, 0, 1, false, -1},
        {"touch, aiming up", F::Touch, 0, 0, 0, 0, 1, 2, false, -1},
        {"carrier", F::Carrier, 0, 0, 0, 0, 1, 1, true, Snd::HEEAHH},
        {"carrier, hidden", F::Carrier, 1, 0, 0, 0, 1, 1, false, -1},
        {"reversed, level and still", F::Reversed, 0, 0, 0, 0, 1, 1, false, -1},
        {"reversed, not level", F::Reversed, 0, 0, 5, 0, 1, 1, true, Snd::ZOMBIETWO},
        {"reversed, not still", F::Reversed, 0, 0, 0, 2, 1, -1, true, Snd::ZOMBIETWO},
        {"reversed, jumping", F::Reversed, 0, 1, 5, 0, 1, 1, false, -1},
    };
    const int sounds[] = {Snd::HEEAHH, Snd::HEEYAH, Snd::ZOMBIETWO};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touch t;
        t.form = c.form;
        t.h.make(kToucher, kX, kGround);
        t.one(kGround + c.dy, c.vspeed);  // its creation clears `hide`
        t.h.g().hide = c.hide;
        t.h.g().jump = c.jump;
        t.h.g().hurtme = c.hurtme;
        t.h.g().direc = c.direc;
        t.h.step();
        EXPECT_EQ(t.hurt, c.hurts);
        EXPECT_DOUBLE_EQ(t.h.world.health(), c.hurts ? 95 : 100);
        EXPECT_EQ(t.h.g().hurtme, c.hurts ? 0 : c.hurtme);
        for (const int s : sounds) EXPECT_EQ(t.h.starts_of(s), s == c.sound ? 1 : 0) << s;
        EXPECT_EQ(t.h.count(T::HURTS), c.hurts && c.form == F::Carrier ? 1 : 0);
    }
}

// The carrier comes before the contact's own 5 health: when those empty
// health, the death that follows at once already finds the carrier.
TEST(ContactHarm, TheCarrierStandsBeforeTheHitThatEmptiesHealth) {
    Touch t;
    constexpr eng::TypeId kWitness = 90003;
    int carriers_at_death = -1;
    t.h.world.types().declare(kWitness, "TESTWITNESS");
    t.h.world.types().define(kWitness).on_no_health(
        [&](Self& self) { carriers_at_death = self.number(T::HURTS); });
    t.h.make(kWitness, 0, 0);
    t.form = ContactForm::Carrier;
    t.h.make(kToucher, kX, kGround);
    t.one(kGround);
    t.h.world.set_health(5);
    t.h.step();
    EXPECT_TRUE(t.hurt);
    EXPECT_EQ(carriers_at_death, 1);
}

TEST(ContactHarm, HurtsOnceUntilTheCoolDownIsLifted) {
    Touch t;
    t.h.make(kToucher, kX, kGround);
    t.one(kGround);
    t.h.step(10);
    EXPECT_DOUBLE_EQ(t.h.world.health(), 95);
    t.h.g().hurtme = 1;
    t.h.step();
    EXPECT_DOUBLE_EQ(t.h.world.health(), 90);
}

TEST(ContactHarm, TheCarrierFormAlsoCostsTheCarriersTenAndEndsTheCoolDown) {
    Touch t;
    t.form = ContactForm::Carrier;
    Instance* enemy = t.h.make(kToucher, kX, kGround);
    t.one(kGround);
    t.h.step();
    t.h.world.destroy(enemy);
    t.h.step(40);
    EXPECT_DOUBLE_EQ(t.h.world.health(), 85);
    EXPECT_EQ(t.h.g().hurtme, 1);
    EXPECT_EQ(t.h.count(T::HURTS), 0);
}

// BLACKBONE walks on the ground; player one falls onto it.
TEST(StompRule, AFallAboveYPlus57StompsForTwoHundredPoints) {
    struct Case {
        double dy;
        bool stomps;
    };
    for (const Case c : {Case{56.9, true}, Case{57, false}, Case{-30, true}}) {
        SCOPED_TRACE(c.dy);
        Touch t;
        Instance* bone = t.h.make(T::BLACKBONE, kX, kGround);
        const eng::InstanceId bone_id = bone->id;
        // The walker moves 4 to the right before the contact.
        Instance* p = t.one(kGround + c.dy, 3, kX + 4);
        t.h.step();
        EXPECT_EQ(t.alive(bone_id), !c.stomps);
        EXPECT_EQ(t.h.starts_of(Snd::SQUISH), c.stomps ? 1 : 0);
        EXPECT_DOUBLE_EQ(t.h.world.score(), c.stomps ? 200 : 0);
        EXPECT_EQ(t.h.count(T::BLOODSPLATTERENEMY), c.stomps ? 1 : 0);
        EXPECT_DOUBLE_EQ(t.h.self(p).vspeed, c.stomps ? -8 : 3);
        EXPECT_DOUBLE_EQ(t.h.self(p).hspeed, 0);
        // A fall that does not stomp is no contact hurt either: it is not still.
        EXPECT_DOUBLE_EQ(t.h.world.health(), 100);
        // Growl ready: a stomp growls too.
        EXPECT_EQ(t.h.starts_of(Snd::DEADLILONE), 1);
        EXPECT_EQ(t.h.g().enemygothit, 0);
    }
}

TEST(StompRule, EachWalkerHurtsStandingPlayerOneInItsFormAndPlayerTwoNever) {
    struct Case {
        eng::TypeId walker;
        int sound;  // the contact sound, -1 for none
        bool stomped_by_two;
    };
    const Case cases[] = {
        {T::BLACKBONE, -1, true},
        {T::WRAPHEAD, -1, true},
        {T::MRCRAWLY, Snd::ZOMBIETWO, true},
        {T::CREEPER, Snd::HEEAHH, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.walker);
        {
            Touch t;
            Instance* w = t.h.make(c.walker, kX, kGround);
            const eng::InstanceId w_id = w->id;
            const double wx = t.h.self(w).x + t.h.self(w).hspeed;
            t.one(kGround, 0, wx);
            t.h.step();
            EXPECT_DOUBLE_EQ(t.h.world.health(), 95);
            EXPECT_TRUE(t.alive(w_id));
            if (c.sound >= 0) {
                EXPECT_EQ(t.h.starts_of(c.sound), 1);
            }
        }
        {
            Touch t;
            Instance* w = t.h.make(c.walker, kX, kGround);
            const eng::InstanceId w_id = w->id;
            const double wx = t.h.self(w).x + t.h.self(w).hspeed;
            t.two(kGround, 0, wx);  // from the side
            t.h.step();
            EXPECT_DOUBLE_EQ(t.h.world.health(), 100);
            EXPECT_TRUE(t.alive(w_id));
        }
        {
            Touch t;
            Instance* w = t.h.make(c.walker, kX, kGround);
            const eng::InstanceId w_id = w->id;
            const double wx = t.h.self(w).x + t.h.self(w).hspeed;
            Instance* p = t.two(kGround - 10, 3, wx);  // from above
            t.h.step();
            EXPECT_EQ(t.alive(w_id), !c.stomped_by_two);
            EXPECT_DOUBLE_EQ(t.h.self(p).vspeed, c.stomped_by_two ? -8 : 3);
            EXPECT_DOUBLE_EQ(t.h.world.score(), c.stomped_by_two ? 200 : 0);
            // CREEPER has no handler for player two: not even a growl.
            EXPECT_EQ(t.h.starts_of(Snd::DEADLILONE) + t.h.starts_of(Snd::ZOMBIEONE),
                      c.stomped_by_two ? 1 : 0);
        }
    }
}

TEST(StompRule, AWalkerInContactGrowlsOnceInAHundredFramesAndCreeperOnceInItsLife) {
    for (const eng::TypeId walker : {T::BLACKBONE, T::CREEPER}) {
        SCOPED_TRACE(walker);
        Touch t;
        t.h.g().hurtme = 0;  // no hurt, only the growl
        Instance* w = t.h.make(walker, kX, kGround);
        Instance* p = t.one(kGround);
        // Player one keeps pace with the walker.
        auto follow = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                t.h.self(p).x = t.h.self(w).x + t.h.self(w).hspeed;
                t.h.step();
            }
        };
        follow(100);
        EXPECT_EQ(t.h.starts_of(Snd::DEADLILONE), 1);
        follow(1);
        EXPECT_EQ(t.h.starts_of(Snd::DEADLILONE), walker == T::CREEPER ? 1 : 2);
        follow(150);
        EXPECT_EQ(t.h.starts_of(Snd::DEADLILONE), walker == T::CREEPER ? 1 : 3);
    }
}

TEST(StompRule, TheStompableWalkersSetOffAsTheirRowsSay) {
    for (const game::StompableWalker& w : game::stompable_walkers()) {
        SCOPED_TRACE(w.type);
        Touch t;
        Instance* i = t.h.make(w.type, kX, kGround);
        Self s = t.h.self(i);
        EXPECT_DOUBLE_EQ(s.direction, w.start_direction);
        EXPECT_DOUBLE_EQ(s.speed, w.start_speed);
        EXPECT_EQ(s[game::growl], 1);
        t.h.step();
        EXPECT_EQ(s.sprite(), w.start_direction == 0 ? w.right : w.left);
        // Walking on the ground it stands level with a fighter there.
        EXPECT_DOUBLE_EQ(s.y, kGround);
        t.h.make_sized(T::TURNMARKERR, s.x - 8, kGround - 40, 16, 40);
        t.h.step(2);  // the turn, then the sprite by the new heading
        EXPECT_DOUBLE_EQ(s.direction, 0);
        EXPECT_DOUBLE_EQ(s.speed, w.turn_speed);
        EXPECT_EQ(s.sprite(), w.right);
    }
}

TEST(Garku, CountsItsOwnStompsTowardsTheCombo) {
    struct Case {
        const char* what;
        double count_before;
        double dy, vspeed;
        bool stomps;
        double count_after, score;
        bool combo;
    };
    const Case cases[] = {
        {"stomped at 0", 0, -10, 3, true, 1, 100, false},
        {"stomped at 2: the count reaches 3 without a display", 2, -10, 3, true, 3, 100, false},
        {"stomped at 3: a display, and 4", 3, -10, 3, true, 4, 100, true},
        {"at y + 57 no stomp", 0, 57, 3, false, 0, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touch t;
        Instance* g = t.h.make(T::GARKU, kX, kGround);
        const eng::InstanceId g_id = g->id;
        const double gx = t.h.self(g).x + t.h.self(g).hspeed;
        Instance* p = t.one(kGround + c.dy, c.vspeed, gx);  // its creation clears the count
        t.h.g().enemygothit = c.count_before;
        t.h.step();
        EXPECT_EQ(t.alive(g_id), !c.stomps);
        EXPECT_DOUBLE_EQ(t.h.g().enemygothit, c.count_after);
        EXPECT_DOUBLE_EQ(t.h.world.score(), c.score);
        EXPECT_EQ(t.h.count(T::DRAWCOMBOSYSTEM), c.combo ? 1 : 0);
        EXPECT_EQ(t.h.starts_of(Snd::HEEAHH), c.stomps ? 1 : 0);
        EXPECT_DOUBLE_EQ(t.h.self(p).vspeed, c.stomps ? -8 : c.vspeed);
        EXPECT_EQ(t.h.starts_of(Snd::ZOMBIEONE), 1);
    }
}

TEST(Garku, ASideTouchPaysBelowThreeAndHurtsInTheReversedFormFromThree) {
    struct Case {
        double count, dy;
        double score, health;
    };
    // Two frames of contact each.
    const Case cases[] = {
        {0, 0, 200, 100},
        {2, 5, 200, 100},
        {3, 0, 0, 100},  // level and still: the reversed form spares him
        {3, 5, 0, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " at dy " << c.dy);
        Touch t;
        Instance* g = t.h.make(T::GARKU, kX, kGround);
        const eng::InstanceId g_id = g->id;
        Instance* p = t.one(kGround + c.dy);
        t.h.g().enemygothit = c.count;
        for (int i = 0; i < 2; ++i) {
            t.h.self(p).x = t.h.self(g).x + t.h.self(g).hspeed;
            t.h.step();
        }
        EXPECT_TRUE(t.alive(g_id));
        EXPECT_DOUBLE_EQ(t.h.world.score(), c.score);
        EXPECT_DOUBLE_EQ(t.h.world.health(), c.health);
        EXPECT_EQ(t.h.starts_of(Snd::ZOMBIETWO), c.health < 100 ? 1 : 0);
    }
}

TEST(Garku, PlayerTwoKillsItAtAnyTouchAndCountsOnlyFromAbove) {
    struct Case {
        double dy, vspeed, count_before, count_after, score;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 200},    // from the side: 100 and the blood's 100
        {-10, 3, 0, 1, 200},  // from above
        {-10, 3, 2, 3, 100},  // the count reaches 3: only the blood pays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dy << " / " << c.count_before);
        Touch t;
        t.h.g().enemygothit = c.count_before;
        Instance* g = t.h.make(T::GARKU, kX, kGround);
        const eng::InstanceId g_id = g->id;
        const double gx = t.h.self(g).x + t.h.self(g).hspeed;
        Instance* p = t.two(kGround + c.dy, c.vspeed, gx);
        t.h.step();
        EXPECT_FALSE(t.alive(g_id));
        EXPECT_DOUBLE_EQ(t.h.g().enemygothit, c.count_after);
        EXPECT_DOUBLE_EQ(t.h.world.score(), c.score);
        EXPECT_DOUBLE_EQ(t.h.world.health(), 100);
        EXPECT_DOUBLE_EQ(t.h.self(p).vspeed, -8);
        EXPECT_EQ(t.h.count(T::DRAWCOMBOSYSTEM), c.count_after > 2 ? 1 : 0);
        EXPECT_EQ(t.h.starts_of(Snd::ZOMBIETWO), 1);
    }
}

TEST(BounceContact, StompsAt41AndElseCostsFivePerFrameForEitherPlayer) {
    struct Case {
        const char* what;
        bool player_two;
        double dy, vspeed, facing, hurtme;
        bool stomps;
        double health;
    };
    const Case cases[] = {
        {"stomp above y + 41", false, 40.9, 3, 1, 1, true, 100},
        {"no stomp at y + 41, falling", false, 41, 3, 1, 1, false, 100},
        {"standing, facing right", false, 0, 0, 1, 1, false, 90},
        {"standing, in the cool-down", false, 0, 0, -1, 0, false, 90},
        {"standing, aiming up", false, 0, 0, 2, 1, false, 100},
        {"player two standing", true, 0, 0, -1, 1, false, 90},
        // Above the ground: player two's own anchor lands on the ground it touches.
        {"player two stomps", true, -1, 3, -1, 1, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Touch t;
        t.h.g().hurtme = c.hurtme;
        t.h.g().direc = c.player_two ? 0 : c.facing;
        t.h.g().directwo = c.player_two ? c.facing : 0;
        Instance* b = t.h.make(kBouncer, kX, kGround);
        const eng::InstanceId b_id = b->id;
        Instance* p =
            c.player_two ? t.two(kGround + c.dy, c.vspeed) : t.one(kGround + c.dy, c.vspeed);
        t.h.step();
        if (!c.stomps) {
            // Still in touch: a second frame costs as much again.
            t.h.self(p).set_hv(0, t.h.self(p).vspeed);
            t.h.self(p).x = kX;
            t.h.self(p).y = kGround + c.dy - t.h.self(p).vspeed;
            t.h.step();
        }
        EXPECT_EQ(t.alive(b_id), !c.stomps);
        EXPECT_DOUBLE_EQ(t.h.world.health(), c.health);
        if (c.stomps) {
            EXPECT_DOUBLE_EQ(t.h.self(p).vspeed, -4);
        }
    }
}

TEST(BounceContact, ThePlayerBouncesOff) {
    Touch t;
    t.h.make(kBouncer, kX, kGround);
    Instance* p = t.one(kGround, 0, kX - 20);
    t.h.self(p).hspeed = 4;  // overlapping the enemy after this frame's motion
    t.h.step();
    EXPECT_DOUBLE_EQ(t.h.self(p).hspeed, -4);
    EXPECT_DOUBLE_EQ(t.h.world.health(), 95);
}

}  // namespace
