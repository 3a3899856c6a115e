// The stage HUD: the status band's places, fonts and colours, and player
// one's death sequence with its three roads (restart, continue, game over).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

using eng::DrawCommand;
using eng::DrawOp;

// A stage with the HUD and an anchor that stays an anchor (a fighter code
// that names no fighter); view 0 follows it and so stands at (100, 50).
struct HudRoom {
    void build() {
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 420, 290);
        h.place(r, T::HEALTHSELECT, 0, 0);
        h.flow_rooms();
        if (h.g().pone == 0) h.g().pone = 99;
        h.start();
    }
    std::vector<DrawCommand> of(DrawOp op) {
        std::vector<DrawCommand> out;
        for (const DrawCommand& c : h.drawn())
            if (c.op == op) out.push_back(c);
        return out;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (const DrawCommand& c : of(DrawOp::Text)) out.push_back(c.text);
        return out;
    }
    // Hurts player one once through a carrier and steps until it has acted.
    void hurt(eng::TypeId carrier) {
        h.make(carrier);
        h.step(2);
    }
    test::GameHarness h;
};

class Hud : public ::testing::Test, protected HudRoom {};

TEST_F(Hud, DrawsTheBandAtItsPlacesRelativeToViewZero) {
    h.world.set_lives(3);
    h.g().coins = 0;
    build();
    h.world.set_health(40);
    h.step();
    const std::vector<DrawCommand> rects = of(DrawOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 100);
    EXPECT_EQ(rects[0].y, 80);
    EXPECT_EQ(rects[0].x2, 740);
    EXPECT_EQ(rects[0].y2, 106);
    EXPECT_EQ(rects[0].colour, 8388672);

    const std::vector<DrawCommand> bars = of(DrawOp::HealthBar);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].x, 210);
    EXPECT_EQ(bars[0].y, 80);
    EXPECT_EQ(bars[0].x2, 520);
    EXPECT_EQ(bars[0].y2, 105);
    EXPECT_EQ(bars[0].value, 40);
    EXPECT_EQ(bars[0].colour, 255);       // bar-colour choice 6
    EXPECT_EQ(bars[0].colour2, 8388672);  // no background: the band shows through

    struct Placed {
        std::string text;
        double x, y;
    };
    const std::vector<DrawCommand> t = of(DrawOp::Text);
    const std::vector<Placed> want = {{"LIVES:3", 150, 84}, {"SCORE: 0", 580, 84}, {"0", 550, 84}};
    ASSERT_EQ(t.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(t[i].text, want[i].text);
        EXPECT_EQ(t[i].x, want[i].x) << want[i].text;
        EXPECT_EQ(t[i].y, want[i].y) << want[i].text;
        EXPECT_EQ(t[i].font, 3);
        EXPECT_EQ(t[i].colour, 16777215);
        EXPECT_EQ(t[i].alpha, 1);
        EXPECT_EQ(t[i].halign, eng::HAlign::Left);
    }
    std::vector<DrawCommand> sprites;
    for (const DrawCommand& c : of(DrawOp::Sprite))
        if (c.asset == Spr::hudportrait || c.asset == Spr::hudcoin) sprites.push_back(c);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].asset, Spr::hudportrait);
    EXPECT_EQ(sprites[0].x, 104);
    EXPECT_EQ(sprites[0].y, 74);
    EXPECT_EQ(sprites[1].asset, Spr::hudcoin);
    EXPECT_EQ(sprites[1].x, 518);
    EXPECT_EQ(sprites[1].y, 92);
}

// While a scene hides view 0 and shows another view (a boss's dialogue),
// the band stands at the top of the view shown.
TEST_F(Hud, DrawsTheBandInTheViewShownWhenViewZeroIsHidden) {
    build();
    eng::View& shown = h.world.views()[3];
    shown = h.world.views()[0];
    shown.x = 900;
    shown.y = 20;
    shown.follow = eng::kNoInstance;
    h.world.views()[0].visible = false;
    h.step();
    const std::vector<DrawCommand> rects = of(DrawOp::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 900);
    EXPECT_EQ(rects[0].y, 50);
}

TEST(HudBand, TheLivesLineTheCheatMarkerAndTheFightersName) {
    struct Case {
        double cheat, twoplayer, pone;
        std::vector<std::string> want;
    };
    const std::vector<Case> cases = {
        {0, 0, 99, {"LIVES:5", "SCORE: 250", "75"}},
        {1, 0, 99, {"CHT", "SCORE: 250", "75"}},
        {2, 0, 99, {"SCORE: 250", "75"}},
        {0, 0, 4, {"LIVES:5", "SCORE: 250", "75", "Rivur ovo Zuvoro"}},
        {0, 0, 5, {"LIVES:5", "SCORE: 250", "75"}},
        {0, 1, 4, {"LIVES:5", "SCORE: 250", "75"}},
    };
    for (const Case& c : cases) {
        HudRoom room;
        test::GameHarness& h = room.h;
        h.world.set_lives(5);
        h.world.set_score(250);
        h.g().coins = 75;
        h.g().livesstartcheat = c.cheat;
        h.g().twoplayer = c.twoplayer;
        h.g().pone = c.pone;
        room.build();
        h.step();
        EXPECT_EQ(room.texts(), c.want) << "cheat " << c.cheat << " pone " << c.pone;
    }
}

TEST_F(Hud, CreationSetsHealthAndTheLateUpdateRaisesTheSuperCounters) {
    h.world.set_health(-20);
    h.g().super = -2;
    h.g().supertwo = -1;
    build();
    EXPECT_EQ(h.world.health(), 100);
    h.step();
    EXPECT_EQ(h.g().super, 0);
    EXPECT_EQ(h.g().supertwo, -1);  // one of the two a frame
    h.step();
    EXPECT_EQ(h.g().supertwo, 0);
}

TEST_F(Hud, DeathScreamsTakesALifeAndRestartsOneHundredFramesLater) {
    h.world.set_lives(3);
    build();
    h.world.set_health(10);
    h.make(T::HURTS);
    h.step();
    EXPECT_EQ(h.world.health(), 10);  // the carrier's first moment comes a frame later
    h.step();
    EXPECT_EQ(h.world.health(), 0);
    EXPECT_EQ(h.world.lives(), 2);
    EXPECT_EQ(h.count(T::ISCREAM), 1);
    EXPECT_EQ(h.starts_of(Snd::HEEAHH), 1);
    ASSERT_EQ(h.count(T::BLOODSPLATTER), 1);
    EXPECT_EQ(h.first_self(T::BLOODSPLATTER).x, 460);
    EXPECT_EQ(h.first_self(T::BLOODSPLATTER).y, 290);
    EXPECT_EQ(h.count(T::BLOODLEFT), 2);
    EXPECT_EQ(h.count(T::BLOODRIGHT), 2);
    for (eng::TypeId drop : {T::BLOODLEFT, T::BLOODRIGHT}) {
        std::vector<double> ys;
        for (eng::Instance* b : h.world.instances_of(drop)) {
            EXPECT_EQ(h.self(b).xprevious, 481);  // thrown from 21 right of the effect
            ys.push_back(h.self(b).yprevious);
        }
        EXPECT_EQ(ys, (std::vector<double>{280, 295}));
    }
    // Both left drops are thrown before the right ones.
    for (eng::Instance* l : h.world.instances_of(T::BLOODLEFT))
        for (eng::Instance* r : h.world.instances_of(T::BLOODRIGHT)) EXPECT_LT(l->id, r->id);
    EXPECT_EQ(h.count(T::TIMETODIE), 1);
    EXPECT_EQ(h.count(T::HEALTHLIVESNVIEW), 0);
    EXPECT_EQ(h.count(T::PLAYERDUMMY), 0);  // deactivated
    h.step();
    EXPECT_TRUE(of(DrawOp::Rect).empty());
    for (const DrawCommand& c : of(DrawOp::Sprite)) EXPECT_NE(c.asset, Spr::playerdummy);

    h.step(98);
    EXPECT_EQ(h.count(T::BLOODSPLATTER), 1);
    h.step();
    EXPECT_EQ(h.count(T::BLOODSPLATTER), 0);  // the room restarted
    EXPECT_EQ(h.world.lives(), 2);
    EXPECT_EQ(h.world.health(), 100);
    ASSERT_EQ(h.count(T::PLAYERDUMMY), 1);
    EXPECT_EQ(h.first_self(T::PLAYERDUMMY).x, 420);
    EXPECT_EQ(h.count(T::HEALTHLIVESNVIEW), 1);
}

TEST(PlayerDeath, TheLastLifeLeadsAtOnceToContinueOrGameOver) {
    struct Case {
        double continues;
        std::string room;
    };
    for (const Case& c : {Case{2, "CONTINUE"}, Case{0, "DEATH"}}) {
        HudRoom room;
        test::GameHarness& h = room.h;
        h.world.set_lives(1);
        h.g().unocontinue = c.continues;
        room.build();
        h.world.set_health(10);
        room.hurt(T::HURTS);
        EXPECT_EQ(h.world.lives(), 0);
        EXPECT_EQ(h.world.room_name(), c.room);
        EXPECT_EQ(h.g().unocontinue, c.continues);
    }
}

TEST_F(Hud, HealthFallingFarBelowZeroRunsTheDeathOnce) {
    h.world.set_lives(3);
    build();
    h.world.set_health(5);
    hurt(T::HURTBIG);
    EXPECT_EQ(h.world.health(), -20);
    hurt(T::HURTBIG);
    EXPECT_EQ(h.world.health(), -45);
    EXPECT_EQ(h.count(T::ISCREAM), 1);
    EXPECT_EQ(h.count(T::BLOODSPLATTER), 1);
    EXPECT_EQ(h.world.lives(), 2);
}

// Without a HUD (a fighter that dies by itself makes the death effect and
// the second timer), the death effect's own test decides.
TEST(PlayerDeath, WithoutAHudTheDeathEffectAndTheSecondTimerDecide) {
    struct Case {
        double lives;
        int frames;
        std::string room;
    };
    const std::vector<Case> cases = {
        {3, 100, "STAGE"},  // lives left: restart at 100 frames
        {1, 100, "DEATH"},  // exactly 0 left: game over at 100 frames
        {0, 140, "STAGE"},  // below 0: only the 140-frame timer restarts
    };
    for (const Case& c : cases) {
        test::GameHarness h;
        eng::RoomDef& r = h.stage();
        h.place(r, T::PLAYERDUMMY, 420, 290);
        h.flow_rooms();
        h.g().pone = 99;
        h.world.set_lives(c.lives);
        h.start();
        h.make(T::BLOODSPLATTER, 460, 290);
        h.make(T::TIMETODIE);
        EXPECT_EQ(h.world.lives(), c.lives - 1);
        h.step(c.frames);  // made between frames: their timers start counting a frame later
        EXPECT_EQ(h.count(T::TIMETODIE), 1) << c.lives;
        h.step();
        EXPECT_EQ(h.world.room_name(), c.room) << c.lives;
        EXPECT_EQ(h.count(T::TIMETODIE), 0) << c.lives;
    }
}

}  // namespace
