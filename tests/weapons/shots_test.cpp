// The fighters' shots: what each does from its creation to its end, the
// throws that make them and the melee hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"
#include "weapons/throws.h"

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using eng::TypeId;

// Stands for "no sound" and "no new direction". Zero would not do for a direction, because 0 is
// the heading to the right.
constexpr int kNone = -1;
// Colours are packed with red in the low byte and blue in the high one: 33023 is 0x0080FF, so red
// 255, green 128, blue 0.
constexpr int kWhite = 16777215, kOrange = 33023, kViolet = 16711808, kLightGreen = 65408,
              kLightYellow = 8454143, kDarkRed = 128;

// Types of the tests' own: foes that no family names and a thrower that
// throws what it is told.
constexpr TypeId kSmallFoe = 5000, kBigFoe = 5001, kThrower = 5002;
// A slot for one throw. throw_in_frame fills it and the thrower's main update empties it. It lives
// at file scope because the handler in declare_test_types captures nothing, and it must be empty
// again when a step is over, since the callables hold references to a test's locals.
std::function<void(Self&)> next_throw;

// Takes an id and not a pointer, so it can be asked after the instance is gone: a failed lookup
// counts as dead, and so does an instance that is found but not active.
bool alive(test::GameHarness& h, eng::InstanceId id) {
    const eng::Instance* i = h.world.find(id);
    return i && i->alive && i->active;
}

// Has to run before a kSmallFoe, kBigFoe or kThrower is made, so both Bench and throw_in_frame
// depend on it. The small foe keeps what it inherits from its parent; the big one has its answers
// to the shot families replaced by empty handlers.
void declare_test_types(test::GameHarness& h) {
    eng::Types& types = h.world.types();
    types.declare(kSmallFoe, "TESTSMALLFOE");
    types.define(kSmallFoe).parent(T::ENEMYDUMMYSM).sprite(Spr::codelessfoe);
    types.declare(kBigFoe, "TESTBIGFOE");
    // The big foe is the big-enemy type's child without its answers to the
    // families, so that only the shot's own handler can end a shot on it.
    eng::TypeBuilder big = types.define(kBigFoe).parent(T::ENEMYDUMMYLG).sprite(Spr::codelessfoe);
    // Relies on the family ids forming one unbroken run from WM to WMBUBBLEUP. A family with an id
    // outside that run would keep the inherited answer, and a shot could then end on the big foe
    // without its own handler doing it.
    for (TypeId family = T::WM; family <= T::WMBUBBLEUP; ++family)
        big.on_collision(family, [](Self&, Self&) {});
    types.declare(kThrower, "TESTTHROWER");
    types.define(kThrower).sprite(Spr::playerdummy).on_main([](Self& self) {
        // The thrower updates in each later step too, mostly with nothing to throw, and calling an
        // empty std::function would raise std::bad_function_call.
        if (!next_throw) return;
        // The slot is emptied before the callable runs, so a throw happens in one frame and is not
        // repeated in the next.
        std::exchange(next_throw, nullptr)(self);
    });
}

// Makes shots inside a frame, as a fighter does: the thrower runs `make` in
// its main update of the next step. A timer set there runs exactly its
// frames after that frame.
void throw_in_frame(test::GameHarness& h, std::function<void(Self&)> make) {
    // A thrower that the test has already placed is reused where it stands. One is made at (0, 0)
    // only when there is none, so a test that cares about the start position must make its own
    // first.
    if (!h.first(kThrower)) h.make(kThrower, 0, 0);
    // The callable runs inside the step below, before this function returns, which is why callers
    // may capture their locals by reference.
    next_throw = std::move(make);
    h.step();
}

// A foe of the game's table standing as a child of `parent` only, its own
// behaviour (walking, turning) set aside so that it stands still.
void bare_foe_type(test::GameHarness& h, TypeId foe, TypeId parent) {
    eng::Types& types = h.world.types();
    // Clears what the type itself defines, while the new parent set on the next line still
    // supplies its handlers. The parent therefore decides whether a shot sees a small or a big
    // enemy.
    types.get_mut(foe)->own.clear();
    types.define(foe).parent(parent).sprite(Spr::codelessfoe);
    types.invalidate();
}

// An expected effect without its position: expect_effects takes one point for the whole list.
struct Fx {
    EffectKind kind;
    EffectSize size;
    int colour;
    bool above = true;
};

// Compares in order, not as a set: the right star bird must make green before violet, the left one
// violet before green. An empty `want` demands that nothing was made. The size is asserted first
// because the loop indexes `got` by the length of `want`; that assert leaves this helper, not the
// test that called it.
void expect_effects(const std::vector<eng::Effect>& got, const std::vector<Fx>& want, double x,
                    double y) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].kind, want[i].kind);
        EXPECT_EQ(got[i].size, want[i].size);
        EXPECT_EQ(got[i].colour, want[i].colour);
        EXPECT_EQ(got[i].above, want[i].above);
        EXPECT_DOUBLE_EQ(got[i].x, x);
        EXPECT_DOUBLE_EQ(got[i].y, y);
    }
}

// One bit for each way a shot can end, so that a row can join them with |. A new bit also needs an
// entry in kAllEnds and a case in ended_by, or it would never be brought about.
enum End : unsigned {
    V0 = 1,
    V1 = 2,
    Edge = 4,
    Enemy = 8,
    Big = 16,
    P1 = 32,
    Anim = 64,
    Swing = 128,
};
// Both sizes of foe, 8 | 16 = 24, for shots that stop on whatever enemy they touch.
constexpr unsigned kEnemy = Enemy | Big;
// Each row is tried against the whole list, so a bit missing from its `ends` is a claim that the
// shot survives that event.
constexpr unsigned kAllEnds[] = {V0, V1, Edge, Enemy, Big, P1, Anim, Swing};

// What timer 0 does: set at creation to `frames` (-1: a random whole 0..100).
struct Timed {
    // Zero means the shot has no timed change, and the second half of the row's check is skipped.
    double frames = 0;
    double gravity = 0;
    // `speed` is compared only when `dir` is set; the two describe one new motion.
    double dir = kNone, speed = 0;
    int sound = kNone;
    // Effects the timer makes at the room's point (0, 0), wherever the shot is by then.
    std::vector<Fx> at_origin = {};
};

// The defaults are expectations too: a row that leaves out `sound`, `made` or `trail` asserts that
// the shot starts no sound and makes no effect there, and `ends` left at 0, as for the two thunder
// shots, asserts that it outlives all the events.
struct Row {
    // `family` is compared with the direct parent of the type, not with some ancestor further up.
    TypeId type, family;
    int sound = kNone;
    int tint = kWhite;
    double alpha = 1;
    std::vector<Fx> made = {};   // at creation
    std::vector<Fx> trail = {};  // every frame
    // Expected after the first step. A gravity that sets in later belongs in `timed`, and then
    // this one stays 0.
    double gravity = 0;
    Timed timed = {};
    unsigned ends = 0;
};

// The room the table is checked in: view 0 over (0, 0)-(640, 480), view 1
// defined and hidden; a shot is made at (320, 240), standing still.
struct Bench {
    test::GameHarness h;
    eng::InstanceId id = 0;
    // Taken after the room has started and before the shot is made, so that the difference counts
    // the shot's own sounds alone.
    std::int64_t sounds_before = 0;

    // `tall`: a room and a view 0 so large that falling shots stay in
    // sight for as long as a test looks.
    // `in_frame`: thrown by a thrower in a frame's main update, moving
    // right at 14.
    explicit Bench(TypeId type, bool tall = false, bool in_frame = false) {
        h.room("TESTSTAGE", tall ? 4000 : 2000, tall ? 8000 : 1000);
        h.start();
        // The view has to grow with the room: nearly all the shots end on leaving view 0, and a
        // popcorn may fall for 100 frames before its timer runs out.
        if (tall) {
            h.world.views()[0].w = 4000;
            h.world.views()[0].h = 8000;
        }
        declare_test_types(h);
        sounds_before = h.world.sounds().starts();
        h.world.effects().clear();
        if (in_frame) {
            throw_in_frame(h, [this, type](Self& t) {
                // Runs within the constructor's own step, so capturing `this` is fine. The
                // thrower's motion replaces the one the shot took at its creation, and by the end
                // of the constructor the shot has lived through the rest of that frame.
                id = t.create_at(type, 320, 240).set_motion(0, 14).id();
            });
        } else {
            id = h.make(type, 320, 240)->id;
        }
    }
    // Looks the shot up by id on each call, so it is meant for the time while the shot still
    // exists.
    Self shot() { return h.self(h.world.find(id)); }
};

// Brings about one end event for a fresh, still shot of `type` in a
// bench (view 0 cut down to 640 x 480 where the event is about view 0 or the
// room's edge); whether the shot is gone. Leaves the bench empty again.
bool ended_by(Bench& b, TypeId type, unsigned end) {
    test::GameHarness& h = b.h;
    eng::View& v0 = h.world.views()[0];
    eng::View& v1 = h.world.views()[1];
    // The other events get the large view so that leaving view 0 cannot be what ended the shot.
    const bool small_view = end == V0 || end == Edge;
    v0.w = small_view ? 640 : 4000;
    v0.h = small_view ? 480 : 8000;
    // View 1 begins at x 1200 while the shot stands at 320, so once visible it has the shot
    // outside it. View 0 is 4000 wide at that moment and still holds the shot.
    v1.visible = end == V1;
    v1.x = 1200;
    const eng::InstanceId id = h.make(type, 320, 240)->id;
    Self s = h.self(h.world.find(id));
    // Cancels the motion a creation may pick, such as the popcorn's speed of 4, so that the shot
    // is where the event needs it.
    s.set_motion(0, 0);
    // Places the box and not the origin, since sprites differ in where their origin lies. With x
    // at 320 and the box starting at 300, a target of 700 moves x to 720.
    const auto move_box_left_to = [&s](double left) { s.x = s.x + (left - s.bbox_left()); };
    eng::InstanceId other = 0;
    int frames = 1;
    switch (end) {
        case V0:
            // Past the view's right side at 640 but well inside the room, which is 2000 wide, so
            // the room's edge plays no part.
            move_box_left_to(700);
            break;
        case Edge:
            // Just two pixels over the room's left edge: the rest of the box is still in view 0,
            // which keeps this event apart from V0. A knife, which ends on V0 and not on Edge,
            // must survive it.
            move_box_left_to(-2);
            break;
        case Enemy:
        case Big:
        case P1: {
            const TypeId partner = end == Enemy ? kSmallFoe : end == Big ? kBigFoe : T::PLAYERDUMMY;
            eng::Instance* o = h.make(partner, s.x, s.y + 24);
            h.world.set_sprite(o, Spr::codelessfoe);
            other = o->id;
            break;
        }
        case Anim:
            // Time for one whole run at an image per frame, with two frames to spare: a sprite of
            // 10 images gives 12 steps. Without sprite info the single step stays.
            if (const eng::SpriteInfo* info = h.world.sprite_info(s.sprite())) {
                frames = 2 + info->frames;
            }
            break;
        case Swing:
            // Set between frames, it counts from the next frame on.
            s.set_timer(game::kSwingTimer, 3);
            // A timer of 3 set between frames runs out in the fourth step. All types are given
            // this timer; one that does not answer it has to be still there afterwards.
            frames = 4;
            break;
        default:
            break;
    }
    for (int i = 0; i < frames && alive(h, id); ++i) {
        h.step();
        // Stilled again after each step, because gravity would otherwise build up speed over the
        // several frames of Anim and Swing and carry the shot away from its place.
        if (alive(h, id) && !small_view) s.set_motion(0, 0);
    }
    // Noted before the cleaning up below, which destroys a surviving shot and partner. The bench
    // serves all the events of a row, and a foe left behind would touch the next shot.
    const bool gone = !alive(h, id);
    if (!gone) h.world.destroy(h.world.find(id));
    if (other && alive(h, other)) h.world.destroy(h.world.find(other));
    return gone;
}

// A row is checked in two benches: one for creation, first frame and the end events, and a second,
// tall one if it has a timer. Since omitted fields are checked at their defaults, a failure can
// come from something a row does not mention.
TEST(Shots, EveryShotIsMadeFliesAndEndsAsItsRowSays) {
    using enum EffectKind;
    const Fx phoenix_smoke{Smoke, EffectSize::Medium, kLightYellow};
    // The last value puts the sparks below, where the other effects here keep the default of
    // above.
    const Fx harpoon_sparks{Firework, EffectSize::Small, kLightYellow, false};
    const Fx fire_smoke{Smoke, EffectSize::Small, kOrange};
    const Fx green_firework{Firework, EffectSize::Medium, kLightGreen};
    const Fx violet_firework{Firework, EffectSize::Small, kViolet};
    // Left and right are written out separately because they are not always mirror images: the
    // right snake ignores view 1 and the left one ends on it, and the right star ends on view 1
    // where the left one ends at the room's edge. The designated names must keep the order in
    // which Row declares them.
    const Row rows[] = {
        {.type = T::WEAPONpopcorn,
         .family = T::WMFIRE,
         .gravity = 1,
         .timed = {.frames = -1, .sound = Snd::EXPLOSIVES},
         .ends = V0 | V1 | Edge},
        {.type = T::WEAPONtelekinises,
         .family = T::WMTELEKINISES,
         .sound = Snd::DISAPPEARSOUND,
         .ends = V0 | V1 | Edge},
        {.type = T::WEAPONtelekinisesburn,
         .family = T::WMKINISESNBURN,
         .made = {{Smoke, EffectSize::Medium, kOrange}},
         .ends = V0 | V1 | Edge},
        {.type = T::WEAPONbloodyboneR, .family = T::WMBONEDUST, .gravity = 0.6, .ends = P1 | V0},
        {.type = T::WEAPONskullfireL, .family = T::WMSOUL, .ends = V0 | Edge},
        {.type = T::WEAPONskullfireR, .family = T::WMSOUL, .ends = V0 | Edge},
        {.type = T::WEAPONsnakeR, .family = T::WM, .gravity = 1.2, .ends = V0},
        {.type = T::WEAPONsnakeL, .family = T::WM, .gravity = 1.2, .ends = V0 | V1},
        {.type = T::WEAPONbullet,
         .family = T::WM,
         .sound = Snd::EXPLOSIVES,
         .ends = kEnemy | V0 | Edge},
        {.type = T::WEAPONpizzathrow, .family = T::WM, .ends = kEnemy | V0 | Edge},
        {.type = T::WEAPONshockerR,
         .family = T::WMBLUETHUNDER,
         .sound = Snd::THUNDERSHOCK,
         .ends = kEnemy | V0 | Edge},
        {.type = T::WEAPONshockerL,
         .family = T::WMBLUETHUNDER,
         .sound = Snd::THUNDERSHOCK,
         .ends = kEnemy | V0 | Edge},
        {.type = T::WEAPONhammerR,
         .family = T::WM,
         .sound = Snd::ARROW,
         .timed = {.frames = 8, .gravity = 1.4},
         .ends = V0 | Edge},
        {.type = T::WEAPONhammerL,
         .family = T::WM,
         .sound = Snd::ARROW,
         .timed = {.frames = 8, .gravity = 1.4},
         .ends = V0 | Edge},
        {.type = T::WEAPONsfireR,
         .family = T::WMFIRENODELETE,
         .tint = kOrange,
         .alpha = 0.6,
         .ends = V0 | Edge},
        {.type = T::WEAPONsfireL,
         .family = T::WMFIRENODELETE,
         .tint = kOrange,
         .alpha = 0.6,
         .ends = V0 | Edge},
        {.type = T::WEAPONsfirealtR,
         .family = T::WMFIRENODELETE,
         .tint = kViolet,
         .alpha = 0.6,
         .ends = V0 | Edge},
        {.type = T::WEAPONsfirealtL,
         .family = T::WMFIRENODELETE,
         .tint = kViolet,
         .alpha = 0.6,
         .ends = V0 | Edge},
        {.type = T::WEAPONicehammerR,
         .family = T::WMICE,
         .sound = Snd::ICEE,
         .timed = {.frames = 8, .gravity = 1.8},
         .ends = V0 | Edge},
        {.type = T::WEAPONbloodspitR,
         .family = T::WMBLOODGORE,
         .sound = Snd::SPLASH,
         .ends = V0 | Edge},
        {.type = T::WEAPONbloodspitL,
         .family = T::WMBLOODGORE,
         .sound = Snd::SPLASH,
         .ends = V0 | Edge},
        {.type = T::WEAPONvikingaxeR,
         .family = T::WM,
         .sound = Snd::ARROW,
         .timed = {.frames = 10, .dir = 300, .speed = 10},
         .ends = V0 | Edge},
        {.type = T::WEAPONvikingaxeL,
         .family = T::WM,
         .sound = Snd::ARROW,
         .timed = {.frames = 10, .dir = 300, .speed = 10},
         .ends = V0 | Edge},
        {.type = T::WEAPONharpoonL,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::SPLASH,
         .trail = {harpoon_sparks},
         .timed = {.frames = 20, .dir = 225, .speed = 25},
         .ends = V0 | Edge},
        {.type = T::WEAPONharpoonR,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::SPLASH,
         .trail = {harpoon_sparks},
         .timed = {.frames = 20, .dir = 315, .speed = 25},
         .ends = V0 | Edge},
        {.type = T::WEAPONfireR,
         .family = T::WMFIRE,
         .sound = Snd::EMBERS,
         .trail = {fire_smoke},
         .ends = V0 | Edge},
        {.type = T::WEAPONfireL,
         .family = T::WMFIRE,
         .sound = Snd::EMBERS,
         .trail = {fire_smoke},
         .ends = V0 | Edge},
        {.type = T::WEAPONphoenixballR,
         .family = T::WM,
         .sound = Snd::EMBERS,
         .trail = {phoenix_smoke},
         .ends = V0 | Edge},
        {.type = T::WEAPONphoenixballL,
         .family = T::WM,
         .sound = Snd::EMBERS,
         .trail = {phoenix_smoke},
         .ends = V0 | Edge},
        {.type = T::WEAPONphoenixstarbirdR,
         .family = T::WMSTARS,
         .sound = Snd::EMBERS,
         .trail = {green_firework, violet_firework},
         .ends = V0 | Edge},
        {.type = T::WEAPONphoenixstarbirdL,
         .family = T::WMSTARS,
         .sound = Snd::EMBERS,
         .trail = {violet_firework, green_firework},
         .ends = V0 | Edge},
        {.type = T::WEAPONlazerR,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::LAZER,
         .alpha = 0.7,
         .ends = V0 | Edge},
        {.type = T::WEAPONlazerL,
         .family = T::WMNODISAPPEAR,
         .sound = Snd::LAZER,
         .alpha = 0.7,
         .ends = V0 | Edge},
        {.type = T::WEAPONrockR, .family = T::WM, .gravity = 0.8, .ends = V0 | Edge},
        {.type = T::WEAPONthunderR, .family = T::WMBLUETHUNDER, .sound = Snd::EXPLOSIVES},
        {.type = T::WEAPONthunderL, .family = T::WMBLUETHUNDER, .sound = Snd::EXPLOSIVES},
        {.type = T::WEAPONstarR, .family = T::WMSTARS, .sound = Snd::STARS, .ends = V0 | V1},
        {.type = T::WEAPONstarL, .family = T::WMSTARS, .sound = Snd::STARS, .ends = V0 | Edge},
        {.type = T::WEAPONhandR,
         .family = T::WM,
         .timed = {.frames = 30, .at_origin = {{RisingSmoke, EffectSize::Large, kDarkRed}}},
         .ends = Anim},
        {.type = T::WEAPONknifeR, .family = T::WM, .ends = V0},
        {.type = T::WEAPONknifeL, .family = T::WM, .ends = V0},
        {.type = T::WEAPONknifeUP, .family = T::WM, .ends = V0},
        {.type = T::WEAPONknifeDW, .family = T::WM, .ends = V0},
        {.type = T::WEAPONwatersphereR, .family = T::WMBUBBLEUP, .ends = V0},
        {.type = T::WEAPONwatersphereL, .family = T::WMBUBBLEUP, .ends = V0},
        {.type = T::WEAPONmercilessswingR, .family = T::WM, .ends = Swing | V0},
        {.type = T::WEAPONmercilessswingL, .family = T::WM, .ends = Swing | V0},
        {.type = T::WEAPONcutscnswingR, .family = T::WM, .ends = Swing | V0},
        {.type = T::WEAPONurekshockerR, .family = T::WMBLUETHUNDER, .ends = Swing | V0},
        {.type = T::WEAPONurekshockerL, .family = T::WMBLUETHUNDER, .ends = Swing | V0},
        {.type = T::WEAPONargusswingR, .family = T::WMDISAPPEAR, .ends = Swing | V0},
        {.type = T::WEAPONargusswingL, .family = T::WMDISAPPEAR, .ends = Swing | V0},
        {.type = T::WEAPONsentryslashR, .family = T::WMNODISAPPEAR, .ends = Swing | V0},
        {.type = T::WEAPONsentryslashL, .family = T::WMNODISAPPEAR, .ends = Swing | V0},
        {.type = T::WEAPONcharliehammerR, .family = T::WMBLUETHUNDER, .ends = Swing | V0},
        {.type = T::WEAPONcharliehammerL, .family = T::WMBLUETHUNDER, .ends = Swing | V0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        {
            // Creation, the trail and the gravity of the first frame.
            Bench b(r.type);
            Self s = b.shot();
            EXPECT_EQ(b.h.world.types().get(r.type)->parent, r.family);
            // An assert and not an expectation, since the check below reads the last started
            // sound, which is the shot's own only if exactly one was started.
            ASSERT_EQ(b.h.world.sounds().starts() - b.sounds_before, r.sound == kNone ? 0 : 1);
            if (r.sound != kNone) {
                EXPECT_EQ(b.h.world.sounds().started().back().sound, r.sound);
            }
            EXPECT_EQ(s.image_blend.get(), r.tint);
            EXPECT_DOUBLE_EQ(s.image_alpha, r.alpha);
            expect_effects(b.h.world.effects(), r.made, 320, 240);
            EXPECT_NE(s.sprite(), eng::kNoSprite);
            // Without this the shot would move off in the step below and its trail would no longer
            // be at (320, 240).
            s.set_motion(0, 0);
            b.h.world.effects().clear();
            b.h.step();
            expect_effects(b.h.world.effects(), r.trail, 320, 240);
            EXPECT_DOUBLE_EQ(s.gravity, r.gravity);
            if (r.gravity > 0) {
                EXPECT_DOUBLE_EQ(s.gravity_direction, 270);
            }
            // Then each end event, on a fresh shot each.
            b.h.world.destroy(b.h.world.find(b.id));
            for (const unsigned end : kAllEnds) {
                SCOPED_TRACE(end);
                // Compared both ways: an event in `ends` must finish the shot and an event left
                // out must not.
                EXPECT_EQ(ended_by(b, r.type, end), (r.ends & end) != 0);
            }
        }
        if (r.timed.frames != 0) {
            // The timer's one change, on its frame and not before.
            Bench b(r.type, true, true);
            Self s = b.shot();
            // Still the full count, for example 8 for a hammer: a timer set inside a frame starts
            // counting with the next one. The popcorn draws its count, so `due` below is worked
            // out from this reading and not from the row.
            const double frames = s.timer(0);
            if (r.timed.frames < 0) {
                EXPECT_GE(frames, 0);
                EXPECT_LE(frames, 100);
                EXPECT_DOUBLE_EQ(frames, static_cast<double>(static_cast<int>(frames)));
            } else {
                EXPECT_DOUBLE_EQ(frames, r.timed.frames);
            }
            // The popcorn may draw 0, which is expected to run out in the next frame just as 1
            // does. A count of 8 gives seven quiet steps and the change in the eighth; a count of
            // 0 or 1 gives no quiet step at all.
            const int due = std::max(1, static_cast<int>(frames));
            const std::int64_t sounds = b.h.world.sounds().starts();
            b.h.step(due - 1);
            const double gravity_before = s.gravity;
            // Left out for shots with a gravity of their own, whose direction and speed change
            // from the first frame.
            if (r.gravity == 0) {
                EXPECT_DOUBLE_EQ(s.direction, 0);
                EXPECT_DOUBLE_EQ(s.speed, 14);
            }
            // The creation's sound is already in `sounds`, so a rise here would mean that the
            // timer came early.
            EXPECT_EQ(b.h.world.sounds().starts(), sounds);
            b.h.world.effects().clear();
            b.h.step();
            ASSERT_TRUE(alive(b.h, b.id));
            if (r.timed.gravity > 0) {
                EXPECT_DOUBLE_EQ(gravity_before, 0);
                EXPECT_DOUBLE_EQ(s.gravity, r.timed.gravity);
                EXPECT_DOUBLE_EQ(s.gravity_direction, 270);
            }
            if (r.timed.dir != kNone) {
                EXPECT_DOUBLE_EQ(s.direction, r.timed.dir);
                EXPECT_DOUBLE_EQ(s.speed, r.timed.speed);
            }
            if (r.timed.sound != kNone) {
                ASSERT_EQ(b.h.world.sounds().starts(), sounds + 1);
                EXPECT_EQ(b.h.world.sounds().started().back().sound, r.timed.sound);
            }
            if (!r.timed.at_origin.empty())
                expect_effects(b.h.world.effects(), r.timed.at_origin, 0, 0);
            // It runs once: the flight goes on as changed, nothing more is made.
            const double dir = s.direction, speed = s.speed;
            const std::int64_t sounds_after = b.h.world.sounds().starts();
            b.h.step(std::min(due, 5));
            b.h.world.effects().clear();
            b.h.step();
            ASSERT_TRUE(alive(b.h, b.id));
            // One frame's worth of trail and no more: one spark for a harpoon, nothing for a
            // hammer. An effect made again by the timer would add to it.
            EXPECT_EQ(b.h.world.effects().size(), r.trail.size());
            EXPECT_EQ(b.h.world.sounds().starts(), sounds_after);
            if (r.gravity == 0 && r.timed.gravity == 0) {
                EXPECT_DOUBLE_EQ(s.direction, dir);
                EXPECT_DOUBLE_EQ(s.speed, speed);
            }
        }
    }
}

// The popcorn's creation picks its own motion, which every throw replaces.
TEST(Shots, TheThrowersMotionReplacesTheCreationsOwn) {
    test::GameHarness h;
    h.start();
    declare_test_types(h);
    Self made = h.self(h.make(T::WEAPONpopcorn, 300, 300));
    EXPECT_DOUBLE_EQ(made.speed, 4);
    EXPECT_TRUE(made.direction == 45 || made.direction == 90 || made.direction == 135);

    Self thrower = h.self(h.make(kThrower, 300, 300));
    // The lookup can give null for a fighter without a throw, hence the assert before the row is
    // dereferenced below.
    const game::Throw* popcorn = game::throw_of(T::SENORELOTE);
    ASSERT_NE(popcorn, nullptr);
    for (const int facing : {1, -1}) {
        SCOPED_TRACE(facing);
        // Clears the popcorn made above, and then that of the first facing, so that the count of 7
        // belongs to this throw alone.
        for (eng::Instance* i : h.world.instances_of(T::WEAPONpopcorn)) h.world.destroy(i);
        game::throw_shot(thrower, *popcorn, facing);
        ASSERT_EQ(h.count(T::WEAPONpopcorn), 7);
        for (eng::Instance* i : h.world.instances_of(T::WEAPONpopcorn)) {
            // The list may still hold the ones destroyed just above; their motion is not what is
            // being checked.
            if (!i->alive) continue;
            Self p = h.self(i);
            EXPECT_DOUBLE_EQ(p.x, 300);
            // Sixty above the thrower, with the throw's speed of 6 in place of the creation's 4.
            EXPECT_DOUBLE_EQ(p.y, 240);
            EXPECT_DOUBLE_EQ(p.speed, 6);
            EXPECT_GE(p.direction, 0);
            EXPECT_LE(p.direction, 180);
            // The direction is drawn in whole degrees from the upper half circle, whichever way
            // the thrower faces; truncating it must change nothing.
            EXPECT_DOUBLE_EQ(p.direction, static_cast<double>(static_cast<int>(p.direction)));
        }
    }
    // A shot thrown left flies left at the throw's speed.
    game::throw_shot(thrower, *game::throw_of(T::DONVINCHI), -1);
    Self pizza = h.first_self(T::WEAPONpizzathrow);
    const double x = pizza.x;
    h.step();
    EXPECT_DOUBLE_EQ(pizza.x, x - 30);
}

// The shots with a timer, thrown as their fighters throw them: where they
// start, and when their flight changes.
TEST(Shots, TimedShotsChangeTheirFlightOnTheirFrame) {
    struct Case {
        TypeId fighter;
        int facing;
        TypeId shot;
        double dx, dy, dir, speed;
        int frames;  // until the change
        // What holds after the change, including what the change leaves alone: a hammer gains
        // gravity but keeps its 35 degrees and speed 30 at that moment in the table, while an axe
        // or harpoon gets a new motion and no gravity.
        double gravity_after, dir_after, speed_after;
    };
    const Case cases[] = {
        {T::GARAGNTUAN, 1, T::WEAPONhammerR, 0, -50, 35, 30, 8, 1.4, 35, 30},
        {T::GARGANTUANALT, -1, T::WEAPONhammerL, 0, -50, 155, 30, 8, 1.4, 155, 30},
        {T::MERCILESS, 1, T::WEAPONvikingaxeR, 0, 0, 0, 30, 10, 0, 300, 10},
        {T::ARGUS, -1, T::WEAPONvikingaxeL, 0, 0, 180, 30, 10, 0, 300, 10},
        {T::DIADEMTWO, -1, T::WEAPONharpoonL, 0, -25, 180, 14, 20, 0, 225, 25},
        {T::DIADEMALTTWO, 1, T::WEAPONharpoonR, 0, -25, 0, 14, 20, 0, 315, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        test::GameHarness h;
        h.room("TESTSTAGE", 3000, 3000);
        h.start();
        declare_test_types(h);
        // The view is as large as the room and the thrower stands far from its sides, so no shot
        // ends on the way: the longest straight flight is the axe's, 10 frames at 30, or 300
        // pixels.
        h.world.views()[0].w = h.world.views()[0].h = 3000;
        h.make(kThrower, 1000, 1500);
        const game::Throw* t = game::throw_of(c.fighter);
        ASSERT_NE(t, nullptr);
        throw_in_frame(h, [&](Self& thrower) { game::throw_shot(thrower, *t, c.facing); });
        ASSERT_EQ(h.count(c.shot), 1);
        Self s = h.first_self(c.shot);
        // Made at the offset, then moved once in the frame of the throw.
        EXPECT_DOUBLE_EQ(s.xprevious, 1000 + c.dx);
        // The previous position is the one from before the frame's motion, so it shows the throw's
        // offset unmixed.
        EXPECT_DOUBLE_EQ(s.yprevious, 1500 + c.dy);
        const double hs = s.hspeed, vs = s.vspeed;
        EXPECT_NEAR(s.direction, c.dir, 1e-9);
        EXPECT_DOUBLE_EQ(s.speed, c.speed);
        // Straight for its frames, the frame of the throw counted.
        h.step(c.frames - 1);
        // The right hammer starts at (1000, 1450) with about 24.57 across and -17.21 down per
        // frame; after 8 frames it is near (1196.6, 1312.3). y grows downward, so a rising shot
        // has a negative vspeed.
        EXPECT_NEAR(s.x, 1000 + c.dx + c.frames * hs, 1e-6);
        EXPECT_NEAR(s.y, 1500 + c.dy + c.frames * vs, 1e-6);
        EXPECT_DOUBLE_EQ(s.gravity, 0);
        EXPECT_NEAR(s.direction, c.dir, 1e-9);
        h.step();
        EXPECT_DOUBLE_EQ(s.gravity, c.gravity_after);
        if (c.gravity_after > 0) {
            // The arc: 1.4 more downward speed every frame from now on.
            EXPECT_NEAR(s.vspeed, vs + c.gravity_after, 1e-6);
            h.step(3);
            // Four gains in all, one in the step where the timer ran out and three since. The
            // right hammer goes from about -17.2 to -11.6, so it is still rising, only more
            // slowly.
            EXPECT_NEAR(s.vspeed, vs + 4 * c.gravity_after, 1e-6);
            EXPECT_NEAR(s.hspeed, hs, 1e-6);
        } else {
            // The left axe also turns to 300, down and to the right, so it comes back against its
            // throw. At speed 10 that is 5 pixels across per frame, or 15 over the three steps
            // below.
            EXPECT_NEAR(s.direction, c.dir_after, 1e-9);
            EXPECT_DOUBLE_EQ(s.speed, c.speed_after);
            const double x = s.x;
            h.step(3);
            EXPECT_NEAR(s.direction, c.dir_after, 1e-9);
            EXPECT_NEAR(s.x, x + 3 * s.hspeed, 1e-6);
        }
    }
}

// The bullet, the pizza and the shocker bolt end on touching a small or a
// big enemy, also one that their family does not react to; where it does,
// the foe dies by the family's kill.
TEST(Shots, BoltsEndOnEveryEnemyAndKillWhereTheirFamilyReacts) {
    // The same foe is put under both parents, so that the shot's end is shown to follow from the
    // kind of enemy, and `killed` from the foe's own answer to the family.
    struct Case {
        TypeId shot, foe, parent;
        bool killed;
    };
    const Case cases[] = {
        // GRASSBUMBIG is '-' for WM (the bullet's and the pizza's family) and
        // for WMBLUETHUNDER (the shocker's).
        {T::WEAPONbullet, T::GRASSBUMBIG, T::ENEMYDUMMYSM, false},
        {T::WEAPONpizzathrow, T::GRASSBUMBIG, T::ENEMYDUMMYSM, false},
        {T::WEAPONshockerR, T::GRASSBUMBIG, T::ENEMYDUMMYSM, false},
        {T::WEAPONshockerL, T::GRASSBUMBIG, T::ENEMYDUMMYLG, false},
        {T::WEAPONpizzathrow, T::GRASSBUMBIG, T::ENEMYDUMMYLG, false},
        // GROSS is an ordinary foe of both families.
        {T::WEAPONbullet, T::GROSS, T::ENEMYDUMMYSM, true},
        {T::WEAPONpizzathrow, T::GROSS, T::ENEMYDUMMYLG, true},
        {T::WEAPONshockerR, T::GROSS, T::ENEMYDUMMYSM, true},
        {T::WEAPONshockerL, T::GROSS, T::ENEMYDUMMYLG, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shot << " on " << c.foe << " under " << c.parent);
        test::GameHarness h;
        h.start();
        bare_foe_type(h, c.foe, c.parent);
        // Made 20 pixels above the foe so that the boxes already overlap, and the contact comes in
        // the first step before the shot has flown anywhere.
        const eng::InstanceId shot = h.make(c.shot, 400, 280)->id;
        const eng::InstanceId foe = h.make(c.foe, 400, 300)->id;
        h.step();
        EXPECT_FALSE(alive(h, shot));
        EXPECT_EQ(alive(h, foe), !c.killed);
        // A kill pays, at least 100 here, while a shot that merely stops on a foe must leave the
        // score untouched.
        if (c.killed)
            EXPECT_GE(h.world.score(), 100);
        else
            EXPECT_EQ(h.world.score(), 0);
    }
}

TEST(Shots, KnivesFlyByTheAimAndMeleeHitsGoWithTheSwing) {
    test::GameHarness h;
    h.start();
    declare_test_types(h);
    Self thrower = h.self(h.make(kThrower, 300, 300));
    const game::Throw* knives = game::throw_of(T::HHUNTERALT);
    ASSERT_NE(knives, nullptr);
    struct Aim {
        int facing;
        TypeId knife;
        double dir;
    };
    // Beyond 1 and -1, this throw also knows 2 for up and -2 for down; each aim has its own knife
    // type, so first_self finds the right one although the earlier knives are still there.
    for (const Aim& a : {Aim{1, T::WEAPONknifeR, 0}, Aim{-1, T::WEAPONknifeL, 180},
                         Aim{2, T::WEAPONknifeUP, 90}, Aim{-2, T::WEAPONknifeDW, 270}}) {
        game::throw_shot(thrower, *knives, a.facing);
        Self k = h.first_self(a.knife);
        EXPECT_DOUBLE_EQ(k.x, 300);
        EXPECT_DOUBLE_EQ(k.y, 286);
        EXPECT_DOUBLE_EQ(k.direction, a.dir);
        EXPECT_DOUBLE_EQ(k.speed, 30);
    }
    // A facing a throw has no shot for makes nothing.
    game::throw_shot(thrower, *game::throw_of(T::CUTSCNMERC), -1);
    EXPECT_EQ(h.count(T::WEAPONphoenixballL), 0);

    // The swing: standing at the fighter for the swing's 20 frames.
    const game::Swing* urek = game::swing_of(T::UREK);
    ASSERT_NE(urek, nullptr);
    eng::InstanceId right = 0, left = 0;
    // Both swings are made in a frame, as a fighter does it, so that their 20 frames are counted
    // after it. The ids are kept, since the hits are looked up again later, and the last time they
    // are gone.
    throw_in_frame(h, [&](Self& fighter) {
        right = game::swing(fighter, *urek, true, 20).id();
        left = game::swing(fighter, *urek, false, 20).id();
    });
    EXPECT_EQ(h.world.find(right)->type, T::WEAPONurekshockerR);
    EXPECT_EQ(h.world.find(left)->type, T::WEAPONurekshockerL);
    EXPECT_DOUBLE_EQ(h.self(h.world.find(left)).direction, 180);
    // Nineteen of the twenty frames: both hits must still stand, unmoved, on the fighter's spot.
    // The one step after this loop is the twentieth and removes them.
    h.step(19);
    for (const eng::InstanceId id : {right, left}) {
        ASSERT_TRUE(alive(h, id));
        Self hit = h.self(h.world.find(id));
        EXPECT_DOUBLE_EQ(hit.x, 300);
        EXPECT_DOUBLE_EQ(hit.y, 300);
        EXPECT_DOUBLE_EQ(hit.speed, 0);
    }
    h.step();
    EXPECT_FALSE(alive(h, right));
    EXPECT_FALSE(alive(h, left));
    // A fighter may have a throw and no swing; callers have to expect null.
    EXPECT_EQ(game::swing_of(T::MERCILESSALT), nullptr);
}

// MERCILESSALT throws its row of the throw table: phoenix balls from
// (0, -25) at 30, right or left by its facing, from either scheme; the ultra
// shot from the same point in ultra mode.
TEST(Shots, TheTemplateFighterThrowsItsRowOfTheThrowTable) {
    struct Case {
        bool joystick;
        double direc, iamultra;
        TypeId shot;
        double dir;
    };
    const Case cases[] = {
        {false, 1, 0, T::WEAPONphoenixballR, 0}, {false, -1, 0, T::WEAPONphoenixballL, 180},
        {true, 1, 0, T::WEAPONphoenixballR, 0},  {true, -1, 0, T::WEAPONphoenixballL, 180},
        {false, -1, 1, T::WEAPONULTRA, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.joystick << " " << c.direc << " " << c.iamultra);
        test::GameHarness h;
        h.start();
        // Ground for the fighter, who is made at the same height just after it.
        h.make(T::MAINFLOORSOLID, 200, 300);
        Self fighter = h.self(h.make(T::MERCILESSALT, 220, 300));
        h.g().keyjoy = c.joystick ? 1 : 0;
        h.g().direc = c.direc;
        h.g().iamultra = c.iamultra;
        // The button or key is pressed in the scheme that `keyjoy` selects. One step while it is
        // held must give one shot, not several.
        if (c.joystick)
            h.joy_button(2);
        else
            h.hold_key('K');
        h.step();
        ASSERT_EQ(h.count(c.shot), 1);
        Self s = h.first_self(c.shot);
        EXPECT_DOUBLE_EQ(s.direction, c.dir);
        EXPECT_DOUBLE_EQ(s.speed, 30);
        // Made in the input phase at (0, -25) from the fighter, then moved
        // once in the frame's motion.
        EXPECT_DOUBLE_EQ(s.xprevious, fighter.xprevious);
        // Measured from the fighter's own previous position and not from the 300 it was made at,
        // so the check holds even if the fighter moves in that frame.
        EXPECT_DOUBLE_EQ(s.yprevious, fighter.yprevious - 25);
    }
}

}  // namespace
