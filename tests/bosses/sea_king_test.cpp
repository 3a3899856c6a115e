// The sea king: its fade cycle (10, 110, then every 400 frames) that does not
// shield it, the path restarted where it stands at every pass of moment 0,
// and its attacks: one bubble of each kind in its ranges and a skull rising
// from under player one.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/colours.h"
#include "support/boss_arena.h"

namespace {

using eng::Self;
using test::BossArena;

// The sea king's room: 1920 x 1728, the sea floor at 1696.
struct SeaRoom : BossArena {
    SeaRoom() : BossArena(T::TAKAR, 1500, 1500, {0, 0}, 1920, 1728, 1696) {}
};

TEST(SeaKing, FadesAtTenStandsSolidAt110AndFadesAgainAt410AndHitsCountEitherWay) {
    SeaRoom a;
    const Self king = a.boss();
    // frame: alpha after it, and the blasts and bangs so far
    struct Change {
        int frame;
        double alpha;
    };
    int frame = 0, changes = 0;
    for (const Change c : {Change{10, 0.4}, Change{110, 1}, Change{410, 0.4}, Change{510, 1}}) {
        SCOPED_TRACE(c.frame);
        a.h.step(c.frame - 1 - frame);
        EXPECT_NE(king.image_alpha, c.alpha);
        a.h.step();
        frame = c.frame;
        ++changes;
        EXPECT_EQ(king.image_alpha, c.alpha);
        EXPECT_EQ(king.image_blend, game::kWhite);
        EXPECT_GE(a.h.starts_of(Snd::EXPLOSIVES), changes);
        EXPECT_GE(a.h.count(T::EXPLODETOPLAYER), 1);
    }
    // Faded again at 810: a shot counts as on a solid king.
    a.h.step(810 - frame);
    ASSERT_EQ(king.image_alpha, 0.4);
    const double before = a.h.g().takarkill;
    a.h.world.set_sprite(a.h.make(T::WMBUBBLEUP, king.x, king.y), Spr::phoenixballR);
    a.h.step();
    EXPECT_EQ(a.h.g().takarkill, before - 1);
}

TEST(SeaKing, EveryPassOfMomentZeroRestartsItsPathWhereItStands) {
    SeaRoom a;
    const Self king = a.boss();
    const eng::Instance& inst = *a.h.first(T::TAKAR);
    a.h.step(2);
    EXPECT_EQ(inst.path.xoffset, 1500);
    EXPECT_EQ(inst.path.yoffset, 1500);
    // The loop is 301 frames: moment 0 comes again where it has gone.
    a.h.step(299);
    const double x = king.x, y = king.y;
    a.h.step();
    EXPECT_NEAR(inst.path.xoffset, x, 1e-9);
    EXPECT_NEAR(inst.path.yoffset, y, 1e-9);
    EXPECT_LT(inst.path.distance, 13);
}

TEST(SeaKing, EachAttackRaisesOneBubbleOfEachKindAndASkullUnderPlayerOne) {
    for (const bool with_player : {true, false}) {
        SeaRoom a;
        a.h.plain_players();
        std::optional<Self> player;
        if (with_player) player.emplace(a.player(400, 1000));
        int attacks = 0, last_mermaids = 0;
        for (int frame = 0; frame < 910; ++frame) {
            a.h.step();
            if (player) {
                player->x = 400;
                player->y = 1000;
                player->set_motion(0, 0);
            }
            int mermaids = 0;
            std::optional<Self> mermaid, dismat;
            a.boss().with_all(T::ENEMYMERMAIDBUBBLY, [&](Self& b) {
                ++mermaids;
                mermaid.emplace(b);
            });
            if (mermaids <= last_mermaids) {
                last_mermaids = mermaids;
                continue;
            }
            last_mermaids = mermaids;
            ++attacks;
            SCOPED_TRACE(attacks);
            a.boss().with_all(T::ENEMYDISMATBUBBLY, [&](Self& b) { dismat.emplace(b); });
            ASSERT_TRUE(dismat);
            struct Range {
                const Self& bubble;
                double x0, x1, y0, y1, direction;
            };
            for (const Range r : {Range{*mermaid, 100, 700, 1200, 1700, 220},
                                  Range{*dismat, 1330, 1900, 1200, 1700, 200}}) {
                const double x = r.bubble.x - r.bubble.hspeed, y = r.bubble.y - r.bubble.vspeed;
                EXPECT_GE(x, r.x0);
                EXPECT_LE(x, r.x1);
                EXPECT_GE(y, r.y0);
                EXPECT_LE(y, r.y1);
                EXPECT_NEAR(r.bubble.hspeed, 12 * std::cos(r.direction * M_PI / 180), 1e-9);
            }
            EXPECT_EQ(a.boss().sprite(), Spr::kingofseasattackL);
            EXPECT_EQ(a.h.count(T::BLSKULLS), with_player ? 1 : 0);
            if (with_player) {
                const Self skull = a.h.first_self(T::BLSKULLS);
                EXPECT_EQ(skull.x, 400);
                EXPECT_EQ(skull.y, 1000 + 40 - 12);
                EXPECT_EQ(skull.vspeed, -12);
                skull.destroy();
            }
        }
        EXPECT_EQ(attacks, 9) << "three a loop";
    }
}

}  // namespace
