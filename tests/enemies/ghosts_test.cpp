// The ghosts: their contact harm and one laugh, what they do at the markers
// and at the room's edges, and GHOSTLEFT's laugh at player one on its left.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "enemies/template.h"
#include "support/enemy_stage.h"

namespace {

using eng::Self;
using eng::TypeId;
using test::EnemyStage;

// One row for each ghost type. The laugh is a sound id; a row with -1 skips the count of laughs,
// so the table claims nothing about its sounds.
struct Ghost {
    TypeId type;
    int laugh;  // -1: none
};
const Ghost kGhosts[] = {
    {T::GHASTLY, Snd::GHASTLYLAUGH},
    {T::DARKCREEP, -1},
    {T::LARGEMOONFREAK, Snd::GHASTLYLAUGH},
    {T::LANTERNMAN, -1},
    {T::LANTERNMANDARK, Snd::ZOMBIEONE},
    {T::MOONDINO, Snd::ZOMBIEONE},
    {T::DARKGROM, -1},
};

// Player one kept on the ghost for `frames` frames.
void keep_on(EnemyStage& s, Self& one, const Self& ghost, int frames) {
    for (int f = 0; f < frames; ++f) {
        // The ghost moves in a step, so he is put back on it before the next one; without this the
        // contact would soon end.
        one.x = ghost.x;
        s.h.step();
    }
}

TEST(Ghosts, HurtFiveAtTheFirstLevelTouchAndLaughOnceInTheirLife) {
    for (const Ghost& g : kGhosts) {
        EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(g.type));
        EXPECT_EQ(game::enemy_kind(g.type), game::EnemyKind::None);
        Self ghost = s.make(g.type, 800);
        Self one = s.one(800);
        // One frame of contact takes 5 from 100 and leaves hurtme at 0, which holds the health at
        // 95 through the next 20 frames.
        keep_on(s, one, ghost, 1);
        EXPECT_EQ(s.health(), 95);
        EXPECT_EQ(s.h.g().hurtme, 0);
        keep_on(s, one, ghost, 20);
        EXPECT_EQ(s.health(), 95) << "nothing more while hurtme stays 0";
        // Hurtable again, he is hurt again; the laugh never comes back.
        s.h.g().hurtme = 1;
        // The 150 frames cost 5 in all, 95 to 90, because the first hit among them shuts off the
        // harm again.
        keep_on(s, one, ghost, 150);
        EXPECT_EQ(s.health(), 90);
        if (g.laugh >= 0) {
            // The count covers all 171 frames of contact, 1 + 20 + 150, so a second laugh anywhere
            // would show.
            EXPECT_EQ(s.h.starts_of(g.laugh), 1);
        }
    }
}

TEST(Ghosts, JumpingOrFallingThroughIsNotHurtButSetsOffTheLaugh) {
    for (const bool jumping : {true, false}) {
        EnemyStage s;
        SCOPED_TRACE(jumping ? "jumping" : "falling");
        Self ghost = s.make(T::GHASTLY, 800);
        Self one = s.one(800, EnemyStage::kGround - 10);
        if (jumping) s.h.g().jump = 1;
        for (int f = 0; f < 5; ++f) {
            // Place and fall speed are written afresh before each step; otherwise he could reach
            // the ground, where a level touch does hurt.
            one.x = ghost.x;
            one.y = EnemyStage::kGround - 10;
            one.vspeed = jumping ? 0 : 4;
            s.h.step();
        }
        EXPECT_EQ(s.health(), 100);
        EXPECT_EQ(s.h.starts_of(Snd::GHASTLYLAUGH), 1);
    }
}

TEST(Ghosts, MarkersTurnTheDriftersButNotTheMoonDinoWhichHasNoFloorStep) {
    for (const auto& [type, turns] : {std::pair{T::GHASTLY, true}, std::pair{T::DARKGROM, true},
                                      std::pair{T::MOONDINO, false}}) {
        EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(type));
        Self ghost = s.make(type, 800);
        s.h.step();
        s.touch(T::TURNMARKERL, ghost);
        EXPECT_DOUBLE_EQ(ghost.direction, turns ? 180 : 0);
    }
    // High above the ground the dino keeps its line: no gravity.
    EnemyStage s;
    Self dino = s.make(T::MOONDINO, 800, 200);
    s.h.step(10);
    EXPECT_EQ(dino.y, 200);
    EXPECT_EQ(dino.x, 880);
}

TEST(Ghosts, GhostLeftLaughsEveryFrameWithPlayerOneToItsLeftAndNeverHurts) {
    for (const double side : {-300.0, 300.0}) {
        EnemyStage s;
        SCOPED_TRACE(side);
        Self ghost = s.make(T::GHOSTLEFT, 1000, EnemyStage::kGround - 1);
        Self one = s.one(1000 + side);
        for (int f = 0; f < 6; ++f) {
            one.x = ghost.x + side;
            s.h.step();
        }
        // At -300 each of the six frames starts a laugh, at 300 none does; the once-in-a-life
        // limit of the table's ghosts does not hold here.
        EXPECT_EQ(s.h.starts_of(Snd::GHASTLYLAUGH), side < 0 ? 6 : 0);
        keep_on(s, one, ghost, 5);
        EXPECT_EQ(s.health(), 100);
    }
}

TEST(Ghosts, WrappersComeBackAtTheOtherSideAndTheTitanIsGone) {
    for (const TypeId type : {T::GHASTLY, T::LARGEMOONFREAK, T::MOONDINO, T::GHOSTLEFT}) {
        EnemyStage s;
        SCOPED_TRACE(s.h.world.types().name(type));
        Self ghost = s.make(type, 40);
        ghost.set_motion(180, 8);
        s.h.step(20);
        // Going left from 40 at 8 a frame would give -120 after 20 frames, so an x above 1800
        // means it came back in at the right.
        EXPECT_GT(ghost.x, 1800);
    }
    EnemyStage s;
    Self titan = s.make(T::DARKGROM, 40);
    // The id is taken while the titan still exists, since its end is checked by looking that id
    // up.
    const eng::InstanceId id = titan.id();
    titan.set_motion(180, 8);
    s.h.step(40);
    EXPECT_FALSE(s.alive(id));
}

}  // namespace
