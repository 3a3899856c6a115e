// Freezing players, and the frozen and web-wrapped remains of foes.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "core/fighters/roster.h"
#include "core/player_two/body.h"
#include "support/fighter_stage.h"

namespace {

using eng::Self;
using eng::TypeId;

constexpr double kGround = 500;
constexpr double kX = 500;

// The fighters' stage with the frost trap and the blocks within reach.
struct IceStage : test::FighterStage {
    IceStage() { ground(kGround); }
    eng::Instance* trap_at(const Self& player) {
        return h.make(T::ICEWEAPONDUMMY, player.x, player.y);
    }
    bool alive(eng::InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    // Frames stepped until the instance is no longer of `type` (at most 400).
    int frames_while(const Self& s, TypeId type) {
        int n = 0;
        while (s.type() == type && n < 400) {
            h.step();
            ++n;
        }
        return n;
    }
    void clear(TypeId t) {
        eng::Scope(h.world).with_all(t, [](Self& i) { i.destroy(); });
    }
    bool effect_seen(eng::EffectKind kind, eng::EffectSize size, int colour) {
        for (const eng::Effect& e : h.world.effects())
            if (e.kind == kind && e.size == size && e.colour == colour && e.above) return true;
        return false;
    }
};

TEST(Freezing, AFrostTrapFreezesPlayerOneOnlyWhileHurtableAndTheSameFighterComesBack) {
    IceStage s;
    s.h.g().pone = 1;
    const TypeId fighter = game::fighter_for_code(1);
    Self p = s.make_fighter(fighter, kX, kGround);
    s.h.step();
    const eng::InstanceId trap = s.trap_at(p)->id;

    // During a hurt flash the touch does nothing and the trap waits.
    s.h.g().hurtme = 0;
    s.h.step(3);
    EXPECT_EQ(p.type(), fighter);
    EXPECT_TRUE(s.alive(trap));

    s.h.g().hurtme = 1;
    s.h.g().superpow = 2;
    s.h.step();
    EXPECT_EQ(p.type(), T::ICEDPONE);
    EXPECT_EQ(s.h.g().hurtme, 0);
    EXPECT_FALSE(s.alive(trap));
    EXPECT_EQ(s.h.count(T::PLAYERDUMMY), 0);

    EXPECT_EQ(s.frames_while(p, T::ICEDPONE), 80);
    EXPECT_EQ(p.type(), T::ICEBREAKER);
    EXPECT_EQ(s.h.starts_of(Snd::SHATTER), 1);
    EXPECT_EQ(s.h.g().hurtme, 0);

    p.image_blend = 255;  // the thaw tints player one white again
    // One run of the break's animation, its first frame the thaw's own.
    EXPECT_EQ(s.frames_while(p, T::ICEBREAKER) + 1, s.h.frames_of(Spr::icebreak));
    EXPECT_EQ(p.type(), fighter);
    EXPECT_EQ(s.h.g().superpow, 6);  // its creation ran again
    EXPECT_EQ(s.h.g().hurtme, 1);
    EXPECT_EQ(p.image_blend, 16777215);
    EXPECT_EQ(p.image_alpha, 1);
}

TEST(Freezing, BothPlayersThawEachOnItsOwnTimerAndAnUnknownCodeThawsIntoTheAnchor) {
    IceStage s;
    s.h.g().pone = 99;  // names no fighter
    s.h.g().ptwo = 2;
    Self one = s.make_fighter(T::PLAYERDUMMY, kX, kGround);
    Self two = s.h.self(s.h.make(T::PLAYERDUMMYTWO, kX + 300, kGround));
    const TypeId two_fighter = game::two_fighter_for_code(2);
    ASSERT_EQ(two.type(), two_fighter);
    s.h.step();

    s.trap_at(one);
    s.h.step(10);
    s.trap_at(two);
    s.h.step();
    EXPECT_EQ(one.type(), T::ICEDPONE);
    EXPECT_EQ(two.type(), T::ICEDPTWO);
    EXPECT_EQ(s.h.g().hurtmetwo, 0);

    s.h.step(70);
    EXPECT_EQ(one.type(), T::ICEBREAKER);
    EXPECT_EQ(two.type(), T::ICEDPTWO);
    s.h.step(10);
    EXPECT_EQ(two.type(), T::ICEBREAKERPTWO);
    s.h.step(s.h.frames_of(Spr::icebreak));
    EXPECT_EQ(one.type(), T::PLAYERDUMMY);
    EXPECT_EQ(two.type(), two_fighter);  // through its anchor, set up afresh
    EXPECT_EQ(s.h.g().hurtmetwo, 1);
    EXPECT_EQ(s.h.g().hurtme, 1);
}

TEST(Freezing, FrozenPlayersSettleOnFloorsAndBreakingIceFallsHard) {
    IceStage s;
    // In the air over a platform floor: falls at 0.1 and stands 2 px into it.
    s.put(T::MAINFLOOR, 1000, 300, 200, 16);
    Self frozen = s.h.self(s.h.make(T::ICEDPONE, 1100, 250));
    s.h.step();
    EXPECT_DOUBLE_EQ(frozen.gravity, 0.1);
    s.h.step(40);
    EXPECT_EQ(frozen.y, 302);
    EXPECT_EQ(frozen.vspeed, 0);

    // A one-way floor beside the foot point takes it only from above: from
    // a previous y 1 px under its top it lands on the top, from 2 px it
    // falls through.
    for (const double below : {1.0, 2.0}) {
        SCOPED_TRACE(below);
        s.put(T::MAINFLOORFLAT, 1505, 300, 200, 16);
        Self block = s.h.self(s.h.make(T::ICEDPONE, 1500, 300 + below));
        block.vspeed = 1;
        s.h.step();
        if (below == 1.0) {
            EXPECT_EQ(block.y, 300);
            EXPECT_EQ(block.vspeed, 0);
        } else {
            EXPECT_GT(block.y, 300 + below);
        }
        block.destroy();
        s.clear(T::MAINFLOORFLAT);
    }

    // Breaking ice: gravity 1, the fall cut to 14.5 before the frame's
    // gravity; it stops on the ground.
    Self breaking = s.h.self(s.h.make(T::ICEBREAKERTONONE, 200, 100));
    breaking.vspeed = 20;
    s.h.step();
    EXPECT_DOUBLE_EQ(breaking.gravity, 1);
    EXPECT_DOUBLE_EQ(breaking.vspeed, 15.5);
    EXPECT_LE(breaking.y, 100 + 15.5);
}

TEST(FrozenFoes, AFrozenFoeHangsUntilEitherPlayerTouchesItThenShattersAndGoes) {
    for (const TypeId player : {T::PLAYERDUMMY, T::PLAYERDUMMYTWO}) {
        SCOPED_TRACE(player);
        IceStage s;
        s.h.plain_players();
        Self foe = s.h.self(s.h.make(T::ICEDENEMY, kX, 200));
        EXPECT_EQ(foe.image_blend, 16777088);
        EXPECT_EQ(foe.image_alpha, 0.75);
        s.h.step(30);
        EXPECT_EQ(foe.y, 200);  // in the air, where the foe died

        const double score = s.h.world.score();
        s.h.make(player, kX, 230);
        s.h.step();
        EXPECT_EQ(foe.type(), T::ICEBREAKERTONONE);
        EXPECT_EQ(s.h.starts_of(Snd::SHATTER), 1);
        const eng::InstanceId id = foe.id();
        s.h.step(s.h.frames_of(Spr::icebreak));
        EXPECT_FALSE(s.alive(id));
        EXPECT_EQ(s.h.world.score(), score);
    }
}

TEST(FrozenFoes, TheStandingBlockBreaksAtPlayerOnesTouchForNothing) {
    IceStage s;
    s.h.plain_players();
    Self block = s.h.self(s.h.make(T::ENEMYICED, kX, kGround));
    const eng::InstanceId id = block.id();
    s.h.step(100);
    EXPECT_TRUE(s.alive(id));  // it rests
    s.h.make(T::PLAYERDUMMYTWO, kX, kGround);
    s.h.step(20);
    EXPECT_TRUE(s.alive(id));  // player two leaves it standing
    s.clear(T::PLAYERDUMMYTWO);

    const double score = s.h.world.score();
    s.h.make(T::PLAYERDUMMY, kX, kGround);
    s.h.step();
    EXPECT_EQ(block.sprite(), Spr::icebreak);
    s.h.step(s.h.frames_of(Spr::icebreak));
    EXPECT_FALSE(s.alive(id));
    EXPECT_EQ(s.h.world.score(), score);
}

TEST(FrozenFoes, AWebBlockDropsSettlesAndPaysPlayerOneOnce) {
    IceStage s;
    s.h.plain_players();
    s.put(T::MAINFLOOR, 400, 400, 200, 16);
    Self web = s.h.self(s.h.make(T::WRAPBLOCK, kX, 300));
    EXPECT_EQ(web.y, 320);
    s.h.step(60);
    EXPECT_EQ(web.y, 402);  // 2 px into the platform
    EXPECT_EQ(web.vspeed, 0);

    s.h.make(T::PLAYERDUMMYTWO, kX, 402);
    s.h.step(5);
    ASSERT_TRUE(web.alive());
    s.clear(T::PLAYERDUMMYTWO);

    const double score = s.h.world.score();
    s.h.make(T::PLAYERDUMMY, kX, 402);
    s.h.step(3);
    EXPECT_EQ(s.h.count(T::WRAPBLOCK), 0);
    EXPECT_EQ(s.h.world.score(), score + 100);
    EXPECT_EQ(s.h.starts_of(Snd::SHATTER), 1);
    EXPECT_TRUE(s.effect_seen(eng::EffectKind::Explosion, eng::EffectSize::Medium, 16777088));
}

}  // namespace
