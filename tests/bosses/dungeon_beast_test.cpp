// The dungeon beast: its walk at 14 and the throwing moments that send it
// left, its green fireballs hurled from high above under heavy gravity, and
// which weapons shoot a fireball down for points (the weapon flies on).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/boss_arena.h"
#include "weapons/foe_table.h"

namespace {

using eng::Self;
using test::BossArena;
using test::kArenaGround;

TEST(DungeonBeast, WalksAtFourteenAndEveryThrowAfterTheFirstSendsItLeft) {
    BossArena a(T::DUNGEONBOSS, 4000, kArenaGround, {0, 0}, 8000);
    const Self beast = a.boss();
    a.h.step();
    EXPECT_EQ(beast.hspeed, 14);
    EXPECT_EQ(beast.y, kArenaGround) << "level with a fighter on the same ground";
    // A throw every 60 frames, right at moment 0 and left at the others. In
    // every frame a marker's turn is played the other way.
    std::vector<eng::InstanceId> seen;
    std::vector<long> throws;
    for (int frame = 1; frame <= 330; ++frame) {
        const bool right = throws.size() % 5 == 0;
        beast.set_motion(right ? 180 : 0, 14);
        a.h.step();
        beast.with_all(T::GREENFIREBALL, [&](Self& ball) {
            if (std::find(seen.begin(), seen.end(), ball.id()) != seen.end()) return;
            seen.push_back(ball.id());
            SCOPED_TRACE(throws.size());
            throws.push_back(a.h.world.frame());
            EXPECT_EQ(ball.hspeed, right ? 10 : -10);
            EXPECT_NEAR(ball.vspeed, 0.8, 1e-9) << "gravity 0.8 from its first frame";
            EXPECT_NEAR(ball.x - ball.hspeed, beast.x - beast.hspeed, 1e-9);
            EXPECT_NEAR(ball.y - ball.vspeed, beast.y - 160, 1e-9);
            EXPECT_EQ(beast.hspeed, -14) << "moment 0 turns it nowhere";
            EXPECT_EQ(beast.sprite(), right ? Spr::vecerattackR : Spr::vecerattackL);
        });
    }
    ASSERT_EQ(throws.size(), 6u);
    for (size_t k = 1; k < throws.size(); ++k) EXPECT_EQ(throws[k] - throws[k - 1], 60);
    a.h.step(30);
    EXPECT_EQ(beast.sprite(), Spr::vecerR);
}

TEST(DungeonBeast, MostWeaponsShootAFireballDownForAHundredAndFlyOn) {
    std::vector<eng::TypeId> weapons(game::kFamilies.begin(), game::kFamilies.end());
    weapons.push_back(T::PHOENIXPOWERthunder);
    weapons.push_back(T::TWOPHOENIXPOWERthunder);
    const eng::TypeId passing[] = {T::WMFIRENODELETE, T::KZFIREPTWOR, T::KZFIREPTWOL,
                                   T::WMTELEKINISES, T::TWOPHOENIXPOWERthunder};
    for (const eng::TypeId w : weapons) {
        SCOPED_TRACE(w);
        BossArena a(T::DUNGEONBOSS, 3800, kArenaGround);
        a.boss().set_timeline_running(false);
        const Self ball = a.h.self(a.h.make(T::GREENFIREBALL, 1000, 300));
        const eng::InstanceId ball_id = ball.id();
        const Self weapon = a.h.self(a.h.make(w, 1000, 300));
        a.h.world.set_sprite(&weapon.inst(), Spr::phoenixballR);
        const double score = a.h.world.score();
        a.h.step();
        const bool downs =
            std::find(std::begin(passing), std::end(passing), w) == std::end(passing);
        const eng::Instance* left = a.h.world.find(ball_id);
        EXPECT_EQ(left != nullptr && left->alive, !downs);
        EXPECT_EQ(a.h.count(T::EXPLODETOALL), downs ? 1 : 0);
        EXPECT_EQ(a.h.world.score() - score, downs ? 100 : 0);
        EXPECT_EQ(a.h.count(w), 1) << "the weapon flies on";
    }
}

}  // namespace
