// The versus match on a small arena: the keeper's numbers and its drain of
// lives, the result check and the room after it, the side bounds, the fall
// bar and the ice spikes; and the shipped arenas' order of keeper and check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "core/versus/versus.h"
#include "engine/dialogs.h"
#include "support/game_harness.h"

namespace {

using eng::Self;
using game::kVersusOne;
using game::kVersusTwo;
using game::VersusSide;

// Plays a versus match frame by frame and reads the outcome from the game state, the draw commands
// and the scripted dialogs. A small room holds the keeper of the numbers, mHEALTHNVIEW, the result
// check, mLIVES, and two fighters; tests set health, lives or positions by hand and then step.
// Within a frame the keeper drains lives before the check reads them, so losing the last life ends
// the match in that same frame. This rests on placing the keeper first, which the last test also
// asks of the shipped rooms.
class Match : public ::testing::Test {
   protected:
    static constexpr double kOneX = 300, kTwoX = 900, kY = 400;
    static constexpr double kView1X = 1000, kView1Y = 300;

    Match() : dialogs(answers) {
        h.devices.controllers = 2;
        h.world.set_dialogs(&dialogs);
    }

    // Call this before looking up a fighter or setting health and lives: the keeper's start writes
    // 100 and 5 over whatever was there. The keeper is placed ahead of the check, and the fighters
    // follow both.
    void start() {
        h.g().mpone = 1;
        h.g().mptwo = 1;
        eng::RoomDef& r = h.room("ARENA", 3000, 1000);
        r.views[1].view.visible = true;
        // View 1 sits away from the room's origin so that a number drawn relative to it can be
        // told from one drawn at fixed room coordinates.
        r.views[1].view.x = kView1X;
        r.views[1].view.y = kView1Y;
        h.place(r, T::mHEALTHNVIEW, 0, 200);
        h.place(r, T::mLIVES, 0, 0);
        h.place(r, T::mPONEdummy, kOneX, kY);
        h.place(r, T::mPTWOdummy, kTwoX, kY);
        // The result check moves the game to this room, so it is defined too, though it stays
        // empty.
        h.room(game::kVersusAfterMatch);
        h.start();
        // The floor's top edge is at kY, the height at which both fighters are placed, and it
        // spans the room's whole width of 3000.
        h.make_sized(T::MAINFLOORSOLID, 0, kY, 3000, 32);
    }
    Self fighter(const VersusSide& s) { return h.first_self(s.fighter); }
    double& of(game::StateField f) { return h.g().*f; }
    std::vector<std::string> texts() const {
        std::vector<std::string> t;
        for (const eng::DrawCommand& c : h.drawn())
            if (c.op == eng::DrawOp::Text) t.push_back(c.text);
        return t;
    }

    // Declaration order matters here: answers exists before dialogs is built from it, and h,
    // declared last, is destroyed first, so the world never outlives the dialogs it points to.
    std::deque<eng::DialogAnswer> answers;
    eng::ScriptedDialogs dialogs;
    test::GameHarness h;
};

const VersusSide* const kSides[] = {&kVersusOne, &kVersusTwo};

TEST_F(Match, TheKeeperStartsBothSidesAndDrawsTheirNumbersInItsOwnFont) {
    // Leftovers from an earlier match, one for each side. The texts 100 and 5 expected below show
    // that the keeper replaces them when it starts.
    h.g().mPONEhealth = 37;
    h.g().mPTWOlives = 0;
    start();
    // Whatever drew before: an arena select's font and colour.
    h.world.draw_state().font = 5;
    h.world.draw_state().colour = 64;
    h.world.draw_state().halign = eng::HAlign::Left;
    h.step();
    struct Number {
        std::string text;
        double x, y;
    };
    // Lives come before health, and player one before player two. Player two's pair is offset by
    // view 1, which puts it at (2200, 320) and (2200, 340) in the room.
    const std::vector<Number> want = {{"5", 20, 20},
                                      {"100", 20, 40},
                                      {"5", kView1X + 1200, kView1Y + 20},
                                      {"100", kView1X + 1200, kView1Y + 40}};
    std::vector<Number> got;
    for (const eng::DrawCommand& c : h.drawn()) {
        if (c.op != eng::DrawOp::Text) continue;
        got.push_back({c.text, c.x, c.y});
        EXPECT_EQ(c.font, 6);
        EXPECT_EQ(c.halign, eng::HAlign::Center);
        EXPECT_EQ(c.colour, game::kWhite);
    }
    // A fatal check, because the loop below indexes got by the size of want.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_DOUBLE_EQ(got[i].x, want[i].x);
        EXPECT_DOUBLE_EQ(got[i].y, want[i].y);
    }
}

// With health at 0 the keeper takes a life on every frame, so 5 runs down through 4, 3, 2 and 1 to
// 0. The room name is read before each step, which proves that the match does not end before the
// fifth frame.
TEST_F(Match, AnEmptySideDrainsFiveLivesInFiveFramesAndTheOtherWinsOnce) {
    start();
    h.g().mPONEhealth = 0;  // as ten hits leave it
    std::vector<double> lives;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(h.world.room_name(), "ARENA");
        h.step();
        lives.push_back(h.g().mPONElives);
    }
    EXPECT_EQ(lives, (std::vector<double>{4, 3, 2, 1, 0}));
    EXPECT_EQ(h.world.room_name(), game::kVersusAfterMatch);
    // Further frames in the new room would show a second message if the result could be announced
    // again.
    h.step(3);
    EXPECT_EQ(dialogs.shown(), std::vector<std::string>{"PLAYER TWO WINS"});
    EXPECT_EQ(h.g().mPTWOlives, 5);
}

// Each case runs for a single frame. The drain looks at health and the result at lives: health 0
// with one life goes to 0 lives and loses at once, while health 100 with -1 lives drains nothing
// and still loses. When both sides are out, player one's loss is the one announced.
TEST_F(Match, OneLifeAFramePlayerOneFirstAndTheResultOnAnyCountAtOrBelowNothing) {
    struct Case {
        const char* what;
        double one_health, two_health, one_lives, two_lives;
        double one_after, two_after;
        const char* message;  // nullptr: none
    };
    const Case cases[] = {
        {"both empty: player one's drain only", 0, 0, 5, 5, 4, 5, nullptr},
        {"player two empty", 50, 0, 5, 5, 5, 4, nullptr},
        {"health below nothing still drains", -10, 100, 5, 5, 4, 5, nullptr},
        {"player one's last life drains", 0, 100, 1, 5, 0, 5, "PLAYER TWO WINS"},
        {"a stomp and a fall at one life", 100, 100, -1, 5, -1, 5, "PLAYER TWO WINS"},
        {"both out in one frame", 100, 100, 0, 0, 0, 0, "PLAYER TWO WINS"},
        {"player two out", 100, 100, 3, 0, 3, 0, "PLAYER ONE WINS"},
    };
    for (const Case& c : cases) {
        // A harness per case, because a decided match leaves the arena and would spoil the next
        // case. No fighters are placed: the drain and the result work from the state's numbers
        // alone.
        test::GameHarness other;
        std::deque<eng::DialogAnswer> none;
        eng::ScriptedDialogs shown(none);
        other.world.set_dialogs(&shown);
        eng::RoomDef& r = other.room("ARENA");
        other.place(r, T::mHEALTHNVIEW, 0, 200);
        other.place(r, T::mLIVES, 0, 0);
        other.room(game::kVersusAfterMatch);
        other.start();
        GameState& g = other.g();
        // Set after the start, since the keeper's own start would overwrite them.
        g.mPONEhealth = c.one_health;
        g.mPTWOhealth = c.two_health;
        g.mPONElives = c.one_lives;
        g.mPTWOlives = c.two_lives;
        other.step();
        EXPECT_EQ(g.mPONElives, c.one_after) << c.what;
        EXPECT_EQ(g.mPTWOlives, c.two_after) << c.what;
        if (c.message) {
            EXPECT_EQ(shown.shown(), std::vector<std::string>{c.message}) << c.what;
            EXPECT_EQ(other.world.room_name(), game::kVersusAfterMatch) << c.what;
        } else {
            EXPECT_TRUE(shown.shown().empty()) << c.what;
            EXPECT_EQ(other.world.room_name(), "ARENA") << c.what;
        }
    }
}

TEST_F(Match, ABoundTurnsAFighterAndPushesItTwentyAFrameUntilItIsOut) {
    start();
    struct Case {
        eng::TypeId bound;
        double push;
    };
    // The left bound pushes to the right and the right bound to the left, in both cases back into
    // the arena.
    for (const Case c : {Case{T::OUTOFBOUNDSL, 20}, Case{T::OUTOFBOUNDSR, -20}})
        for (const VersusSide* s : kSides) {
            Self f = fighter(*s);
            const double x0 = f.x;
            // A bound 64 wide with the fighter's x in its middle.
            Self bound = h.self(h.make_sized(c.bound, x0 - 32, kY - 200, 64, 200));
            // The speed is reversed whichever bound is met, so 3 becomes -3 even at the left
            // bound, where the push goes the other way. In that frame a fighter at 300 moves by 3
            // and by the push, to 323 or 283.
            f.hspeed = 3;
            h.step();
            EXPECT_DOUBLE_EQ(f.x, x0 + 3 + c.push) << s->joystick;
            EXPECT_DOUBLE_EQ(f.hspeed, -3) << s->joystick;
            // With its own speed gone, any later movement is the bound's push alone.
            f.hspeed = 0;
            std::vector<double> moved;
            for (int i = 0; i < 4; ++i) {
                const double before = f.x;
                h.step();
                moved.push_back(f.x - before);
            }
            // Out once its sprite no longer overlaps the bound.
            EXPECT_EQ(moved[0], c.push) << s->joystick;
            EXPECT_EQ(moved.back(), 0) << s->joystick;
            // The bound goes before the fighter is put back, or it would push the fighter again at
            // the start of the next case.
            bound.destroy();
            f.x = x0;
            h.step();
        }
}

TEST_F(Match, TheFallBarTakesOneLifePerFallAndPutsTheFighterBackAtItsStart) {
    start();
    for (const VersusSide* s : kSides) {
        Self f = fighter(*s);
        const double x0 = f.x, y0 = f.y;
        // The bar lies 300 to the right of the start and well below it, so a fighter put back at
        // its start no longer touches it.
        h.make_sized(T::FALLBAR, x0 + 300, kY + 200, 100, 32);
        f.x = x0 + 350;
        f.y = kY + 220;
        // The return changes the position but leaves the horizontal speed, so the 2 set here must
        // still be there after the step.
        f.set_hv(2, 5);
        // Both kinds of debris are counted together: the fall has to add to the sum, whichever of
        // the two it makes.
        const int parts = h.count(T::BODYPARTS) + h.count(T::POINTS);
        h.step();
        EXPECT_EQ(h.g().*s->lives, 4) << s->joystick;
        EXPECT_EQ(f.x, x0) << s->joystick;
        EXPECT_EQ(f.y, y0) << s->joystick;
        EXPECT_EQ(f.hspeed, 2) << s->joystick;
        EXPECT_GT(h.count(T::BODYPARTS) + h.count(T::POINTS), parts) << s->joystick;
        f.set_hv(0, 0);
        h.step(3);
        EXPECT_EQ(h.g().*s->lives, 4) << s->joystick;
    }
}

TEST_F(Match, SpikesHurtOnceASixtyFrameGuardThatAnySpikesEndsForBothSides) {
    start();
    Self one = fighter(kVersusOne), two = fighter(kVersusTwo);
    const double one_x = one.x, two_x = two.x;
    // One set of spikes lies under player one, the other far from both fighters. A hurt flag of 1
    // means that the side can be hit, 0 that its guard is up.
    Self spikes = h.self(h.make(T::mICESPIKES, one.x, kY));
    Self other = h.self(h.make(T::mICESPIKES, 1800, kY));
    GameState& g = h.g();
    h.step();
    EXPECT_EQ(g.mPONEhealth, 80);
    EXPECT_EQ(g.mPONEhurt, 0);
    // Player one stays on the spikes throughout. The hit on frame 1 gives 80, the guard holds
    // through frame 60, and frame 61 brings the second hit, to 60.
    h.step(59);
    EXPECT_EQ(g.mPONEhealth, 80);
    h.step();
    EXPECT_EQ(g.mPONEhealth, 60);

    // Player two on other spikes a frame later: the first spikes' count
    // running out frees both guards.
    one.x = one_x - 200;
    two.x = other.x;
    h.step();
    EXPECT_EQ(g.mPTWOhealth, 80);
    two.x = two_x;
    // Player two was hit on frame 62, one after player one's second hit. Both flags are still 0 on
    // frame 120 and both turn 1 on frame 121, which is 60 frames after player one's hit but 59
    // after player two's.
    h.step(58);
    EXPECT_EQ(g.mPONEhurt + g.mPTWOhurt, 0);
    h.step();
    EXPECT_EQ(g.mPONEhurt, 1);
    EXPECT_EQ(g.mPTWOhurt, 1);

    // Player two on the same spikes 30 frames after player one: the count
    // starts again, so player one's guard stays down 90 frames.
    one.x = one_x;
    h.step();
    EXPECT_EQ(g.mPONEhealth, 40);
    one.x = one_x - 200;
    h.step(29);
    two.x = spikes.x;
    h.step();
    EXPECT_EQ(g.mPTWOhealth, 60);
    two.x = two_x;
    // Player one was hit on frame 122 and player two on frame 152, by the same spikes. Frame 182
    // would have freed player one had the count not restarted; both are freed on frame 212.
    h.step(30);
    EXPECT_EQ(g.mPONEhurt, 0);
    h.step(30);
    EXPECT_EQ(g.mPONEhurt, 1);
    EXPECT_EQ(g.mPTWOhurt, 1);
}

TEST(VersusArenas, EachArenaDrawsItsNumbersBeforeItsResultCheckAndHoldsItsHazards) {
    test::GameHarness h;
    h.load_shipped_rooms();
    int arenas = 0;
    for (const std::string name :
         {"VERSUSARENAONE", "VERSUSARENATWO", "VERSUSARENATHREE", "VERSUSARENAFOUR"}) {
        const eng::RoomDef* r = h.world.rooms().get(name);
        // An arena that is not among the loaded rooms is passed over; the count at the end makes
        // sure that at least one was checked.
        if (!r) continue;
        ++arenas;
        std::vector<eng::TypeId> order;
        for (const auto& p : r->placed) order.push_back(p.type);
        // Gives the index of the first placed object of a type, or the size of the list when there
        // is none, so an index below n means that the type is present.
        const auto at = [&](eng::TypeId t) {
            return std::find(order.begin(), order.end(), t) - order.begin();
        };
        const auto n = static_cast<long>(order.size());
        EXPECT_LT(at(T::mHEALTHNVIEW), at(T::mLIVES)) << name;
        EXPECT_LT(at(T::mLIVES), n) << name;
        for (const eng::TypeId t : {T::OUTOFBOUNDSL, T::OUTOFBOUNDSR, T::FALLBAR, T::mICESPIKES})
            EXPECT_LT(at(t), n) << name << " " << t;
    }
    EXPECT_GE(arenas, 1);
}

}  // namespace
