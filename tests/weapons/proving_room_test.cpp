// The proving room (tests/fixtures/proving.tmj) holds the shots and props that
// no fighter throws; played as a stage by the axe fighter, each does its part:
// the mine blasts the walker of its beat, one armed detonator breaks a block
// of the wall and the other stays, the eggs hatch (the one in the pool
// splashing), the powder goes, the axes lie on the ledge to be picked up, the
// coin maker turns its walker into a coin, and both props go.
#include <gtest/gtest.h>

#include <optional>

#include "assets/type_ids.h"
#include "engine/tiled.h"
#include "support/foes.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using eng::TypeId;

// The first instance of `t` placed at (x, y).
eng::InstanceId placed(test::GameHarness& h, TypeId t, double x, double y) {
    for (eng::Instance* i : h.world.instances_of(t))
        if (i->x == x && i->y == y) return i->id;
    ADD_FAILURE() << "no " << t << " at " << x << ", " << y;
    return 0;
}

TEST(ProvingRoom, EveryShotAndPropThatNothingThrowsPlaysItsPart) {
    test::GameHarness h;
    eng::RoomDef room = eng::load_tiled_room(OSKARA_SOURCE_DIR "/tests/fixtures/proving.tmj",
                                             h.world.types(), h.world.catalog());
    h.world.rooms().add(room);
    h.world.rooms().set_order({room.name});
    h.g().pone = 12;  // MEGALUS
    h.world.set_lives(3);
    h.world.set_health(100);
    h.world.start(room.name);

    const eng::InstanceId mine_walker = placed(h, T::GROSS, 220, 448);
    const eng::InstanceId coin_walker = placed(h, T::GROSS, 150, 896);
    const eng::InstanceId mine = placed(h, T::WEAPONproximityR, 320, 448);
    const eng::InstanceId near_detonator = placed(h, T::WEAPONdetonateRplayerone, 816, 448);
    const eng::InstanceId far_detonator = placed(h, T::WEAPONdetonateRplayerone, 760, 448);
    const eng::InstanceId coin_maker = placed(h, T::WEAPONcoinmakerR, 300, 880);
    const eng::InstanceId low_block = placed(h, T::BREAKABLEBLOCK, 832, 416);
    ASSERT_EQ(h.count(T::MEGALUS), 1);

    int splashes = 0;
    for (int f = 0; f < 22; ++f) {
        const int before = h.starts_of(Snd::SPLASH);
        h.step();
        splashes += h.starts_of(Snd::SPLASH) - before > 0 ? 1 : 0;
    }
    EXPECT_EQ(h.count(T::WEAPONbonepowder), 0);
    EXPECT_EQ(h.count(T::WEAPONhatchR) + h.count(T::WEAPONhatchL), 0);
    EXPECT_EQ(h.count(T::WEAPONspidysR), 4);
    EXPECT_EQ(h.count(T::WEAPONspidysL), 4);
    EXPECT_GE(splashes, 20);  // the pool egg splashed in every frame until it hatched
    EXPECT_EQ(h.count(T::AXEPROPR), 1);
    EXPECT_EQ(h.count(T::AXEPROPL), 1);
    EXPECT_EQ(h.count(T::DISAPPEARPROP), 0);

    h.step(38);  // 60 frames: the detonators are armed, the walkers have met their shots
    EXPECT_FALSE(test::alive(h, mine));
    EXPECT_FALSE(test::alive(h, mine_walker));
    EXPECT_FALSE(test::alive(h, coin_walker));
    EXPECT_TRUE(test::alive(h, coin_maker));
    EXPECT_EQ(test::coins(h), 1);
    EXPECT_EQ(h.g().okdetonate, 1);

    h.joy_button(2);
    h.step();
    h.joy_button(2, false);
    EXPECT_FALSE(test::alive(h, near_detonator));
    EXPECT_TRUE(test::alive(h, far_detonator));
    EXPECT_FALSE(test::alive(h, low_block));
    h.joy_button(2);
    h.step(5);
    h.joy_button(2, false);
    EXPECT_TRUE(test::alive(h, far_detonator));  // its arming went to the first

    h.step(20);  // past the corpse's 80 frames
    EXPECT_EQ(h.count(T::BLOODGOREPROP), 0);

    // The axe fighter picks a lying axe up where it lies.
    Self axe = h.first_self(T::AXEPROPR);
    Self fighter = h.first_self(T::MEGALUS);
    fighter.x = axe.x.get();
    fighter.y = axe.bbox_bottom();
    h.step();
    EXPECT_EQ(h.count(T::AXEPROPR), 0);
    EXPECT_EQ(h.g().axecollect, 1);
}

}  // namespace
