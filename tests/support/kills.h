// One frame of a family's shot on one foe, judged by a row of a table: what
// was made and where, the effects at the shot, the score, and which of shot
// and foe are left.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "assets/type_ids.h"
#include "support/foes.h"
#include "support/game_harness.h"

namespace test {

enum class At { Shot, Foe };

struct Made {
    eng::TypeId type;
    At at;
    double dy = 0;  // below that place, after the thing's own creation
};

struct Puff {
    eng::EffectKind kind;
    eng::EffectSize size;
    int colour;
};

struct KillCase {
    eng::TypeId foe;
    std::vector<Made> made;  // one of each; COINONE counts every coin value
    int score;
    bool shot_left, foe_left;  // the foe is left while it is still its own type
    std::vector<Puff> puffs = {};
};

// The stand-in member: a shot type of the test's own, with no handlers of
// its own.
inline constexpr eng::TypeId kKillShot = 9300;

inline int made_count(GameHarness& h, eng::TypeId t) {
    return t == T::COINONE ? coins(h) : h.count(t);
}

inline const eng::Instance* made_first(GameHarness& h, eng::TypeId t) {
    if (t != T::COINONE) return h.first(t);
    for (const eng::TypeId c :
         {T::COINONE, T::COINTEN, T::COINFIFTY, T::COINHUNDRED, T::COINTWOHUNDRED})
        if (const eng::Instance* i = h.first(c)) return i;
    return nullptr;
}

// Runs every case in a harness of its own: a still foe, a still shot of
// `family` over its upper body, one frame. Every type of `watched` that a
// case does not list must not be there.
inline void expect_kills(eng::TypeId family, std::span<const KillCase> cases,
                         const std::vector<eng::TypeId>& watched) {
    for (const KillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << family << " on " << c.foe);
        GameHarness h;
        join(h, kKillShot, family);
        h.start();
        const eng::InstanceId foe = foe_at(h, c.foe);
        const double fx = h.world.find(foe)->x, fy = h.world.find(foe)->y;
        const double sx = kFoeX + kShotDx, sy = kFoeY + kShotDy;
        const eng::InstanceId shot = h.make_sized(kKillShot, sx, sy, 48, 48)->id;
        h.step();
        EXPECT_EQ(h.world.score(), c.score);
        EXPECT_EQ(alive(h, shot), c.shot_left);
        EXPECT_EQ(alive(h, foe) && h.world.types().is_a(h.world.find(foe)->type, c.foe),
                  c.foe_left);
        for (const eng::TypeId t : watched) {
            int expected = 0;
            for (const Made& m : c.made) expected += m.type == t;
            EXPECT_EQ(made_count(h, t), expected) << t;
        }
        for (const Made& m : c.made) {
            const eng::Instance* i = made_first(h, m.type);
            if (!i) continue;
            EXPECT_DOUBLE_EQ(i->x, m.at == At::Foe ? fx : sx) << m.type;
            EXPECT_DOUBLE_EQ(i->y, (m.at == At::Foe ? fy : sy) + m.dy) << m.type;
        }
        const std::vector<eng::Effect>& effects = h.world.effects();
        ASSERT_EQ(effects.size(), c.puffs.size());
        for (size_t k = 0; k < effects.size(); ++k) {
            const eng::Effect& e = effects[k];
            EXPECT_EQ(e.kind, c.puffs[k].kind);
            EXPECT_EQ(e.size, c.puffs[k].size);
            EXPECT_EQ(e.colour, c.puffs[k].colour);
            EXPECT_TRUE(e.above);
            EXPECT_DOUBLE_EQ(e.x, sx);
            EXPECT_DOUBLE_EQ(e.y, sy);
        }
    }
}

}  // namespace test
