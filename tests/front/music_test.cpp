// The room music controllers: what each one stops and starts when its room is
// entered and what it stops when the room ends, against a previous room that
// left the select, prologue and world-map music and the storm playing.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assets/catalog.h"
#include "assets/type_ids.h"
#include "support/game_harness.h"

namespace {

// Every sound a controller uses.
constexpr int kRoomSounds[] = {
    Snd::makerjingle,     Snd::morvanen,      Snd::warhammer,      Snd::forestofdarksouls,
    Snd::landofcoldwater, Snd::kingsparadise, Snd::boss,           Snd::conquered,
    Snd::sorrow,          Snd::unholy,        Snd::THUNDERANDRAIN, Snd::CROWSACREEP,
    Snd::BIRDYS,
};
// What the previous room leaves playing.
constexpr int kLeftOver[] = {Snd::sorrow, Snd::unholy, Snd::conquered, Snd::THUNDERANDRAIN};

// The sounds playing, each with whether it loops.
using Playing = std::map<int, bool>;

struct Rooms {
    explicit Rooms(eng::TypeId controller) {
        h.room("BEFORE", 640, 480);
        h.place(h.room("MUSIC", 640, 480), controller, 0, 0);
        h.room("AFTER", 640, 480);
        h.start();
        for (int s : kLeftOver) eng::Scope(h.world).sound_loop(s);
        h.world.request_room("MUSIC");
        h.step();
    }
    Playing playing() {
        Playing out;
        for (int s : kRoomSounds)
            if (h.world.sounds().is_playing(s, h.world.frame()))
                out[s] = h.world.sounds().voices().at(s).loop;
        return out;
    }
    void leave() {
        h.world.request_room("AFTER");
        h.step();
    }
    test::GameHarness h;
};

struct Case {
    eng::TypeId controller;
    Playing entered;     // playing once the room is entered
    Playing after_room;  // playing once it has ended
};

constexpr bool kLoop = true, kOnce = false;

TEST(RoomMusic, EachControllerStopsAndStartsItsRoomsSounds) {
    const Playing left_over = {{Snd::sorrow, kLoop},
                               {Snd::unholy, kLoop},
                               {Snd::conquered, kLoop},
                               {Snd::THUNDERANDRAIN, kLoop}};
    const Case cases[] = {
        {T::INTROANDMUS,
         {{Snd::sorrow, kLoop},
          {Snd::unholy, kLoop},
          {Snd::conquered, kLoop},
          {Snd::morvanen, kOnce}},
         {}},
        {T::PRELOGUEMUS, {{Snd::unholy, kOnce}}, {}},
        // The select music from before plays on, and nothing stops at the end.
        {T::PLAYERSSELECT,
         {{Snd::sorrow, kLoop}, {Snd::unholy, kLoop}, {Snd::THUNDERANDRAIN, kLoop}},
         {{Snd::sorrow, kLoop}, {Snd::unholy, kLoop}, {Snd::THUNDERANDRAIN, kLoop}}},
        {T::CONQUEREDMUS,
         {{Snd::sorrow, kLoop}, {Snd::conquered, kLoop}, {Snd::THUNDERANDRAIN, kLoop}},
         {}},
        {T::WARHAMMERMUS, {{Snd::CROWSACREEP, kLoop}, {Snd::warhammer, kLoop}}, {}},
        {T::FORESTMUS, {{Snd::forestofdarksouls, kLoop}, {Snd::THUNDERANDRAIN, kLoop}}, {}},
        {T::ICEMUS, {{Snd::landofcoldwater, kLoop}}, {}},
        {T::ZEOSEKMUS, {{Snd::kingsparadise, kLoop}, {Snd::BIRDYS, kLoop}}, {}},
        {T::BOSSMUS, {{Snd::CROWSACREEP, kLoop}, {Snd::boss, kLoop}}, {}},
        {T::THUNDERNRAIN,
         left_over,
         {{Snd::sorrow, kLoop}, {Snd::unholy, kLoop}, {Snd::conquered, kLoop}}},
        // The jingle waits for its timer.
        {T::MUSMAKERPLAY, left_over, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        Rooms r(c.controller);
        EXPECT_EQ(r.playing(), c.entered);
        r.leave();
        EXPECT_EQ(r.playing(), c.after_room);
    }
}

TEST(RoomMusic, TheMakerJingleStartsTwentyFramesAfterTheSplashIsEntered) {
    Rooms r(T::MUSMAKERPLAY);
    const auto entered = r.h.world.frame();
    while (!r.h.world.sounds().is_playing(Snd::makerjingle, r.h.world.frame())) r.h.step();
    EXPECT_EQ(r.h.world.frame() - entered, 20);  // in the room's twentieth frame
    EXPECT_EQ(r.h.starts_of(Snd::makerjingle), 1);
}

TEST(RoomMusic, TheSelectMusicStartsAgainTheFrameAfterItEndsButTheTitleMusicPlaysOnce) {
    for (const eng::TypeId c : {T::PLAYERSSELECT, T::INTROANDMUS}) {
        SCOPED_TRACE(c);
        Rooms r(c);
        const int music = c == T::PLAYERSSELECT ? Snd::sorrow : Snd::morvanen;
        r.h.world.sounds().stop(music);  // the track has just ended
        r.h.step();
        EXPECT_EQ(r.h.world.sounds().is_playing(music, r.h.world.frame()), c == T::PLAYERSSELECT);
    }
}

TEST(RoomMusic, ARestartedStageStartsItsLoopsAgainFromTheBeginning) {
    Rooms r(T::WARHAMMERMUS);
    r.h.step(50);
    r.h.world.request_restart();
    r.h.step();
    EXPECT_EQ(r.h.world.sounds().voices().at(Snd::warhammer).started, r.h.world.frame() - 1);
}

}  // namespace
