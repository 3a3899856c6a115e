// The boss template on every boss built on it, one table: the global hit
// counter and its 12-frame window, which families pass through, the death at
// the contact after the last count with its unlock flags and death object,
// the dead-queue object's road back to the world map, and the contact forms.
#include <gtest/gtest.h>

#include <string>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/template.h"
#include "support/game_harness.h"
#include "weapons/foe_table.h"

namespace {

using eng::Self;
using game::BossProfile;

constexpr double kGround = 600;

// A boss standing still on wide solid ground (its walk and path stopped
// after its creation), in a stage with the flow's rooms beside it.
struct BossFight {
    explicit BossFight(eng::TypeId type) : profile(game::boss_profile(type)) {
        eng::RoomDef& r = h.stage("STAGE", 4000, 1000);
        r.placed.push_back({T::MAINFLOORSOLID, 0, kGround, {{"image_xscale", 62.5}}});
        // View 0 over the whole stage, so that no weapon leaves it.
        r.views[0].view.w = 4000;
        r.views[0].view.h = 1000;
        h.place(r, type, 2000, kGround);
        h.flow_rooms();
        h.start();
        boss_id = h.first(type)->id;
        stop();
    }
    // Stops its path, walk and attacks, takes away any shot it has made and
    // lets it settle on the ground.
    void stop() {
        const Self b = boss();
        b.path_end();
        b.set_motion(180, 0);
        b.set_timeline_running(false);
        b.with_all(T::ENEMYWEAPONDUMMY, [](Self& shot) { shot.destroy(); });
        h.step(2);
    }
    Self boss() { return h.self(h.world.find(boss_id)); }
    bool boss_alive() {
        const eng::Instance* i = h.world.find(boss_id);
        return i && i->alive;
    }
    double counter() { return h.g().*profile.counter; }
    // A weapon of `family` over the boss's body; the id of what was made.
    eng::InstanceId weapon(eng::TypeId family) {
        const Self b = boss();
        eng::Instance* w = h.make(family, b.x, b.y - 40);
        h.world.set_sprite(w, Spr::phoenixballR);
        return w->id;
    }
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    // n counted hits, one every 12 frames.
    void hits(int n) {
        for (int i = 0; i < n; ++i) {
            weapon(T::WM);
            h.step();
            h.step(11);
        }
    }

    test::GameHarness h;
    const BossProfile& profile;
    eng::InstanceId boss_id = 0;
};

TEST(BossTemplate, ACountedHitOpensTheWindowForTwelveFramesAndTheClosingFrameCounts) {
    for (const BossProfile& p : game::boss_profiles()) {
        SCOPED_TRACE(p.type);
        BossFight f(p.type);
        EXPECT_EQ(f.counter(), p.start);
        EXPECT_EQ(f.boss()[game::hitme], 0);
        const double score = f.h.world.score();
        const eng::InstanceId first = f.weapon(T::WM);
        f.h.step();
        EXPECT_FALSE(f.alive(first));
        EXPECT_EQ(f.counter(), p.start - 1);
        EXPECT_EQ(f.boss()[game::hitme], 1);
        EXPECT_EQ(f.h.starts_of(p.hurt_sound), 1);
        EXPECT_EQ(f.h.world.score() - score, 1100);  // 1000 and the splatter's 100
        // A shot that stays in the boss while the window is open flies on,
        // uncounted, and counts in the frame in which the window closes.
        const eng::InstanceId lingering = f.weapon(T::WM);
        f.h.step(11);
        EXPECT_TRUE(f.alive(lingering));
        EXPECT_EQ(f.counter(), p.start - 1);
        f.h.step();
        EXPECT_FALSE(f.alive(lingering));
        EXPECT_EQ(f.counter(), p.start - 2);
    }
}

TEST(BossTemplate, EveryFamilyButTheBossesOwnExceptionCounts) {
    for (const BossProfile& p : game::boss_profiles()) {
        SCOPED_TRACE(p.type);
        BossFight f(p.type);
        for (const eng::TypeId family : game::kFamilies) {
            SCOPED_TRACE(family);
            // Nineteen families outlast a counter of 15: each finds it full.
            f.h.g().*p.counter = p.start;
            const double before = f.counter();
            const eng::InstanceId w = f.weapon(family);
            f.h.step();
            const bool handled = family != p.passes;
            EXPECT_EQ(f.alive(w), !handled);
            EXPECT_EQ(f.counter(), before - (handled ? 1 : 0));
            if (f.alive(w)) f.h.world.destroy(f.h.world.find(w));
            f.h.step(12);
        }
    }
    EXPECT_EQ(game::boss_profile(T::HORDEBOSS).passes, T::WMBONEDUST);
    EXPECT_EQ(game::boss_profile(T::WINDGODBOSS).passes, T::WMBONEDUST);
    EXPECT_EQ(game::boss_profile(T::DUNGEONBOSS).passes, T::WMBUBBLEUP);
    EXPECT_EQ(game::boss_profile(T::ANCIENTEMPEROR).passes, T::WMBUBBLEUP);
}

TEST(BossTemplate, TheContactAfterTheLastCountKillsUnlocksAndReturnsToTheMap400FramesLater) {
    // The killing contact comes with the window still open: in the next
    // frame, or as a second shot in the frame of the last count.
    for (const bool same_frame : {false, true}) {
        for (const BossProfile& p : game::boss_profiles()) {
            SCOPED_TRACE(std::to_string(p.type) + (same_frame ? " same frame" : " next frame"));
            BossFight f(p.type);
            f.hits(static_cast<int>(p.start) - 1);
            f.weapon(T::WM);
            if (same_frame) f.weapon(T::WM);
            f.h.step();
            if (!same_frame) {
                EXPECT_TRUE(f.boss_alive());
                EXPECT_EQ(f.counter(), 0);
                EXPECT_EQ(f.h.g().*p.unlock, 0);
                if (p.also) {
                    EXPECT_EQ(f.h.g().*p.also, 0);
                }
                f.weapon(T::WM);
                f.h.step();
            }
            EXPECT_FALSE(f.boss_alive());
            EXPECT_EQ(f.counter(), 0);
            EXPECT_EQ(f.h.g().*p.unlock, 1);
            if (p.also) {
                EXPECT_EQ(f.h.g().*p.also, 1);
            }
            EXPECT_EQ(f.h.count(T::WM), 0) << "the killing shot is spent";
            EXPECT_EQ(f.h.count(p.death_object), 1);
            EXPECT_EQ(f.h.count(T::BONEXLONE), 1);
            EXPECT_EQ(f.h.world.score(), p.start * 1100) << "the killing contact pays nothing";
            f.h.step(399);
            EXPECT_EQ(f.h.world.room_name(), "STAGE");
            f.h.step();
            EXPECT_EQ(f.h.world.room_name(), "LANDSOFOSKARA");
        }
    }
}

TEST(BossTemplate, ARestartWithinTheWaitBringsTheBossBackFullAndKeepsTheFlag) {
    for (const BossProfile& p : game::boss_profiles()) {
        SCOPED_TRACE(p.type);
        BossFight f(p.type);
        f.hits(static_cast<int>(p.start));
        f.weapon(T::WM);
        f.h.step();
        ASSERT_FALSE(f.boss_alive());
        f.h.step(100);
        f.h.world.request_restart();
        f.h.step();
        EXPECT_EQ(f.h.count(p.type), 1);
        EXPECT_EQ(f.counter(), p.start);
        EXPECT_EQ(f.h.g().*p.unlock, 1);
        EXPECT_EQ(f.h.count(p.death_object), 0);
        f.h.step(400);
        EXPECT_EQ(f.h.world.room_name(), "STAGE");
    }
}

TEST(BossTemplate, ACounterBelowZeroOnlySpendsTheShot) {
    BossFight f(T::OGRETITAN);
    f.h.g().ogrekill = -1;
    const eng::InstanceId w = f.weapon(T::WM);
    f.h.step();
    EXPECT_FALSE(f.alive(w));
    EXPECT_TRUE(f.boss_alive());
    EXPECT_EQ(f.h.g().ogrekill, -1);
    EXPECT_EQ(f.h.world.score(), 0);
}

// Player one (the bare anchor) touching the boss for one frame, `dy` below
// its feet, moving down at `vspeed`, with the given globals.
struct Touch {
    double hide, jump, vspeed, dy, hurtme, direc;
    // Which forms let it through: the standard ones test all, the unguarded
    // form neither hide nor jump, the touch form only hurtme and the facing.
    bool hurts(game::ContactForm form) const {
        const bool guarded = hide == 1 || jump == 1;
        const bool level_and_still = vspeed == 0 && dy == 0;
        const bool open = hurtme == 1 && (direc == 1 || direc == -1);
        switch (form) {
            case game::ContactForm::Touch:
                return open;
            case game::ContactForm::Unguarded:
                return level_and_still && open;
            default:
                return !guarded && level_and_still && open;
        }
    }
};

TEST(BossTemplate, EachContactFormHurtsOnlyThePlayerItsTestsLetThrough) {
    // hide, jump, vspeed, dy, hurtme, direc
    const Touch cases[] = {
        {0, 0, 0, 0, 1, 1}, {0, 0, 0, 0, 1, -1},  {1, 0, 0, 0, 1, 1},    {0, 1, 0, 0, 1, 1},
        {0, 0, 1, 0, 1, 1}, {0, 0, 0, 0.5, 1, 1}, {0, 0, 0, -0.5, 1, 1}, {0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 1, 2}, {0, 0, 0, 0, 1, -2},  {0, 0, 0, 0, 1, 0},    {1, 1, 4, 6, 1, -1},
    };
    for (const BossProfile& p : game::boss_profiles()) {
        for (const Touch& c : cases) {
            SCOPED_TRACE(std::to_string(p.type) + " hide " + std::to_string(c.hide) + " jump " +
                         std::to_string(c.jump) + " vspeed " + std::to_string(c.vspeed) + " dy " +
                         std::to_string(c.dy) + " hurtme " + std::to_string(c.hurtme) + " direc " +
                         std::to_string(c.direc));
            BossFight f(p.type);
            const Self b = f.boss();
            // The motion phase brings it to dy below the boss's feet, still
            // moving at its vertical speed.
            const Self player = f.h.self(f.h.make(T::PLAYERDUMMY, b.x, b.y + c.dy - c.vspeed));
            player.vspeed = c.vspeed;
            f.h.g().hide = c.hide;
            f.h.g().jump = c.jump;
            f.h.g().hurtme = c.hurtme;
            f.h.g().direc = c.direc;
            const double health = f.h.world.health();
            f.h.step();
            ASSERT_EQ(player.y, b.y + c.dy);
            const bool hurts = c.hurts(p.contact);
            const bool carrier = p.contact == game::ContactForm::Carrier;
            const bool silent = p.contact == game::ContactForm::Silent;
            EXPECT_EQ(f.h.world.health(), health - (hurts ? 5 : 0));
            EXPECT_EQ(f.h.starts_of(Snd::HEEAHH), hurts && !silent ? 1 : 0);
            EXPECT_EQ(f.h.count(T::HURTS), hurts && carrier ? 1 : 0);
            EXPECT_EQ(f.h.g().hurtme, hurts ? 0 : c.hurtme);
        }
    }
}

}  // namespace
