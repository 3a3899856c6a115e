// The world-eater: the body's fifteen counted hits and its repeated deaths,
// the map after the first, its corpse's touch and the restart; the
// tentacles' one counter, their own windows, their deaths, sinking and end.
#include <gtest/gtest.h>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "bosses/template.h"
#include "support/game_harness.h"

namespace {

using eng::InstanceId;
using eng::Self;
using eng::TypeId;

constexpr double kGround = 600;

struct Hall {
    Hall() {
        eng::RoomDef& r = h.stage("STAGE", 2000, 800);
        r.placed.push_back({T::MARTRANFINAL, 1500, kGround, {}});
        h.flow_rooms();
        h.start();
        body = h.first(T::MARTRANFINAL)->id;
        fan_off(body);
    }
    void fan_off(InstanceId id) { get(id).set_timer(2, -1); }
    Self get(InstanceId id) { return h.self(h.world.find(id)); }
    bool alive(InstanceId id) {
        const eng::Instance* i = h.world.find(id);
        return i && i->alive;
    }
    InstanceId shot(InstanceId at, TypeId family = T::WM) {
        const Self b = get(at);
        eng::Instance* w = h.make(family, b.x, b.y - 40);
        h.world.set_sprite(w, Spr::phoenixballR);
        return w->id;
    }
    InstanceId tentacle(double x) { return h.make(T::MARTRANTENTA, x, kGround)->id; }
    test::GameHarness h;
    InstanceId body = 0;
};

TEST(WorldEater, FifteenCountedHitsThenDeathsOnEveryLaterShot) {
    Hall f;
    EXPECT_EQ(f.h.g().worldeaterkill, 15);
    const double score = f.h.world.score();
    for (int n = 0; n < 15; ++n) {
        const InstanceId w = f.shot(f.body, n % 2 ? T::WMNODISAPPEAR : T::WMFIRENODELETE);
        f.h.step();
        EXPECT_FALSE(f.alive(w)) << "a piercing shot is spent as well";
        f.h.step(n < 14 ? 11 : 0);
    }
    EXPECT_EQ(f.h.g().worldeaterkill, 0);
    EXPECT_EQ(f.h.world.score() - score, 16500);
    EXPECT_EQ(f.h.starts_of(Snd::EVILLAUGH), 15);
    EXPECT_EQ(f.h.count(T::MARTRANDEADQUEU), 0);
    // The sixteenth, in the frame after the fifteenth, inside the window.
    const InstanceId w = f.shot(f.body);
    f.h.step();
    EXPECT_FALSE(f.alive(w));
    EXPECT_EQ(f.h.count(T::MARTRANDEADQUEU), 1);
    EXPECT_EQ(f.h.count(T::EXPLODETOPLAYER), 7);
    EXPECT_EQ(f.h.count(T::RANDOMGROWL), 1);
    EXPECT_EQ(f.get(f.body).sprite(), Spr::martrandead);
    EXPECT_EQ(f.h.world.score() - score, 16500) << "the death gives nothing";
    for (const eng::Instance* e : f.h.world.instances_of(T::EXPLODETOPLAYER)) {
        const double dx = e->x - 1500, dy = e->y - kGround;
        EXPECT_TRUE(dx >= -200 && dx <= 200 && dy >= 0 && dy <= 400) << dx << "," << dy;
    }
    // Every later shot: another dead queue, seven explosions and a growl.
    f.h.step(5);
    f.shot(f.body);
    f.h.step();
    EXPECT_EQ(f.h.count(T::MARTRANDEADQUEU), 2);
    EXPECT_EQ(f.h.count(T::RANDOMGROWL), 2);
    EXPECT_TRUE(f.alive(f.body));
    // The corpse still hurts a level player one.
    f.h.make(T::PLAYERDUMMY, 1500, kGround);
    f.h.g().hurtme = 1;
    f.h.g().direc = 1;
    f.h.step();
    EXPECT_EQ(f.h.world.health(), 95);
    f.h.step(400 - 8);
    EXPECT_EQ(f.h.world.room_name(), "STAGE");
    f.h.step();
    EXPECT_EQ(f.h.world.room_name(), "LANDSOFOSKARA") << "400 frames after the first death";
}

TEST(WorldEater, ARestartBringsTheBodyBackFull) {
    Hall f;
    f.h.g().worldeaterkill = 0;
    f.shot(f.body);
    f.h.step();
    f.h.world.request_restart();
    f.h.step();
    EXPECT_EQ(f.h.g().worldeaterkill, 15);
    EXPECT_EQ(f.h.count(T::MARTRANDEADQUEU), 0);
    EXPECT_EQ(f.h.self(f.h.first(T::MARTRANFINAL)).sprite(), Spr::martranfinal);
}

TEST(WorldEater, TheBodysFanComesWhileItLivesAndNotAfter) {
    Hall f;
    const auto fired = [&f]() {
        const int n = f.h.count(T::BLUEFIREBALLL);
        for (eng::Instance* i : f.h.world.instances_of(T::BLUEFIREBALLL)) f.h.world.destroy(i);
        return n;
    };
    f.get(f.body).set_timer(2, 150);
    f.h.step(150);
    EXPECT_EQ(fired(), 0);
    f.h.step();
    EXPECT_EQ(fired(), 6);
    f.h.step(159);
    EXPECT_EQ(fired(), 0);
    f.h.step();
    EXPECT_EQ(fired(), 6) << "again 150 frames after the fan's end";
    f.h.g().worldeaterkill = 0;
    f.h.step(400);
    EXPECT_EQ(fired(), 0) << "none once the body is spent";
}

TEST(Tentacles, ShareOneCounterEachWithItsOwnWindow) {
    Hall f;
    const InstanceId a = f.tentacle(400), b = f.tentacle(700);
    f.h.step();
    EXPECT_EQ(f.h.g().martrankill, 15);
    // Two tentacles in one frame: 2 off the one counter.
    f.shot(a);
    f.shot(b);
    f.h.step();
    EXPECT_EQ(f.h.g().martrankill, 13);
    // A second shot on one tentacle within its window flies on.
    const InstanceId early = f.shot(a);
    f.h.step();
    EXPECT_TRUE(f.alive(early));
    EXPECT_EQ(f.h.g().martrankill, 13);
    f.h.world.destroy(f.h.world.find(early));
    // A new tentacle sets the shared counter back.
    f.tentacle(1000);
    EXPECT_EQ(f.h.g().martrankill, 15);
    const double score = f.h.world.score();
    while (f.h.g().martrankill > 0) {
        f.h.step(12);
        f.shot(a);
        f.h.step();
    }
    EXPECT_EQ(f.h.world.score() - score, 16500);
    // Spent: any tentacle dies on its next hit, even inside its window.
    f.shot(a);
    f.h.step();
    EXPECT_EQ(f.h.count(T::EXPLODETOPLAYER), 7);
    EXPECT_EQ(f.get(a).direction, 270);
    EXPECT_EQ(f.get(a).speed, 2);
    EXPECT_EQ(f.get(b).speed, 0) << "the others stand until hit";
    f.h.step(3);
    f.shot(a);
    f.h.step();
    EXPECT_EQ(f.h.count(T::EXPLODETOPLAYER), 14);
    EXPECT_EQ(f.h.count(T::RANDOMGROWL), 2);
    EXPECT_EQ(f.get(a).speed, 2);
    EXPECT_EQ(f.h.world.score() - score, 16500);
    EXPECT_EQ(f.h.count(T::MARTRANDEADQUEU), 0) << "their deaths end nothing";
    // It sinks out of the room and ends.
    int frames = 0;
    while (f.alive(a) && frames < 400) {
        f.h.step();
        ++frames;
    }
    EXPECT_FALSE(f.alive(a));
    EXPECT_GT(frames, 30);
}

}  // namespace
