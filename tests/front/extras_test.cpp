// The extras behind the about page, in the rooms as the game lays them out:
// the page's list of entries, the song select, the music settings and the
// legend screen.
#include <gtest/gtest.h>

#include <string>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/platform/sdl_audio.h"
#include "support/game_harness.h"
#include "support/temp_data_home.h"

namespace {

using eng::PadDir;
using test::GameHarness;

struct Shipped {
    GameHarness h;
    explicit Shipped(const std::string& room) {
        h.load_shipped_rooms();
        EXPECT_TRUE(h.world.start(room));
        h.devices.controllers = 1;
    }
    bool shows(const std::string& text) {
        for (const eng::DrawCommand& d : h.drawn())
            if (d.op == eng::DrawOp::Text && d.text == text) return true;
        return false;
    }
};

TEST(AboutEntries, TheHighlightedEntryOpensOnTheReleaseOfAPressMadeThere) {
    const struct {
        int downs;
        const char* room;
    } cases[] = {
        {0, "CHEATS"},         {1, "SONGSELECT"},      {2, "MUSICSETTINGS"}, {3, "LEGEND"},
        {4, "PORTRAITSELECT"}, {5, "VERSUSSELECTONE"}, {6, "CHEATS"},
    };  // six downs wrap from the last entry to the first
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        Shipped s("ABOUTOSKARA");
        s.h.devices.pad_face[1] = true;  // still held from the title: no entry
        s.h.step(3);
        s.h.devices.pad_face[1] = false;
        s.h.step(2);
        EXPECT_EQ(s.h.world.room_name(), "ABOUTOSKARA");
        for (int i = 0; i < c.downs; ++i) {
            s.h.devices.pad_dir[static_cast<size_t>(PadDir::Down)] = true;
            s.h.step();
            s.h.devices.pad_dir[static_cast<size_t>(PadDir::Down)] = false;
            s.h.step();
        }
        s.h.hold_key(eng::key::Enter);
        s.h.step(4);
        EXPECT_EQ(s.h.world.room_name(), "ABOUTOSKARA");  // held: not yet
        s.h.release_keys();
        s.h.step(2);
        EXPECT_EQ(s.h.world.room_name(), c.room);
    }
    Shipped back("ABOUTOSKARA");
    back.h.hold_key(eng::key::Escape);
    back.h.step(2);
    EXPECT_EQ(back.h.world.room_name(), "INTRO");
}

// --- the song select ----------------------------------------------------------

struct Jukebox : Shipped {
    Jukebox() : Shipped("SONGSELECT") {}
    eng::Instance* cursor() { return h.first(T::SONGSEL); }
    // Face button 1 held with the cursor on a button for `frames` frames.
    void press(eng::TypeId button, int frames = 1) {
        const eng::Instance* b = h.first(button);
        put(b->x, b->y);
        h.devices.pad_face[1] = true;
        h.step(frames);
        h.devices.pad_face[1] = false;
    }
    double& musik() { return h.g().musik; }
    void put(double x, double y) {
        h.world.set(cursor(), eng::Field::x, x);
        h.world.set(cursor(), eng::Field::y, y);
    }
};

TEST(SongSelect, FirstVisitTitleWrapsHeldButtonsAndTheLock) {
    Jukebox j;
    j.h.step();
    EXPECT_TRUE(j.shows("MYSTIC WATERS"));  // nothing plays, the title shows
    j.h.step(40);                           // the buttons are armed 40 frames in
    j.press(T::SONGPREV);
    EXPECT_EQ(j.musik(), 27);
    j.h.step(40);
    j.press(T::SONGNEXT);
    EXPECT_EQ(j.musik(), 0);
    j.h.step(40);
    EXPECT_TRUE(j.shows("MYSTIC WATERS"));

    // Held on next: one track every 40 frames.
    j.press(T::SONGNEXT, 81);
    EXPECT_EQ(j.musik(), 3);

    // Held on play: the track starts again every 10 frames, nothing stopped.
    j.h.step(40);
    j.musik() = 4;
    j.press(T::SONGPLAY, 21);
    EXPECT_EQ(j.h.starts_of(Snd::warhammer), 3);
    EXPECT_TRUE(j.h.world.sounds().is_playing(Snd::warhammer, j.h.world.frame()));
    const eng::Instance* pic = j.h.first(T::PICHOLDER);
    EXPECT_EQ(pic->sprite, Spr::warhammerglobe);
    EXPECT_EQ(pic->image_speed, 1);

    // Face button 1 off the buttons locks nothing.
    j.h.step(40);
    j.put(320, 300);
    j.h.devices.pad_face[1] = true;
    j.h.step(5);
    j.press(T::SONGNEXT);
    EXPECT_EQ(j.musik(), 5);
}

TEST(SongSelect, StopHidesTheTitleAcrossVisitsAndPlayShowsIt) {
    Jukebox j;
    j.h.step(41);
    j.press(T::SONGSTOP);
    j.h.step();
    EXPECT_FALSE(j.shows("MYSTIC WATERS"));
    ASSERT_TRUE(j.h.world.start("SONGSELECT"));
    j.h.step(41);
    EXPECT_EQ(j.h.g().playmusik, 0);
    j.musik() = 11;  // a track the game has no sound for: title and picture all the same
    j.press(T::SONGPLAY);
    j.h.step();
    EXPECT_TRUE(j.shows("BLOOD AND THUNDER"));
    EXPECT_EQ(j.h.first(T::PICHOLDER)->sprite, Spr::ruvidozaglobe);
    EXPECT_DOUBLE_EQ(j.h.first(T::PICHOLDER)->image_speed, 0.3);
    j.h.step(40);
    j.press(T::SONGBACK);
    j.h.step();
    EXPECT_EQ(j.h.world.room_name(), "INTRO");
}

TEST(SongSelect, TheCursorStepsEightAndStopsTwelveShortOfABound) {
    Jukebox j;
    const double x = j.cursor()->x, y = j.cursor()->y;
    j.h.devices.pad_dir[static_cast<size_t>(PadDir::Left)] = true;
    j.h.devices.pad_dir[static_cast<size_t>(PadDir::Up)] = true;  // left counts first
    j.h.step();
    EXPECT_EQ(j.cursor()->x, x - 8);
    EXPECT_EQ(j.cursor()->y, y);
    j.h.devices.pad_dir[static_cast<size_t>(PadDir::Left)] = false;
    j.h.step(100);
    EXPECT_EQ(j.cursor()->y, 108);  // the top strip ends at 96; the cursor is 16 high
}

// --- the music settings -------------------------------------------------------

TEST(MusicSettings, TheRetroButtonSwapsTheTracksWhoseFilesAreThere) {
    test::TempDataHome home;
    test::write_silent_mp3(home.music() + "/Death.mp3", 1.0);
    eng::SilentAudio audio;
    Shipped s("MUSICSETTINGS");
    s.h.world.sounds().attach(&s.h.world.catalog(), &audio);
    const eng::Instance* retro = s.h.first(T::RETROMUSUNLOAD);
    s.h.devices.mouse_in = true;
    s.h.devices.mouse_x = retro->x;
    s.h.devices.mouse_y = retro->y;
    s.h.devices.mouse_left = true;
    s.h.step(3);
    s.h.devices.mouse_left = false;
    EXPECT_EQ(s.h.starts_of(Snd::CPUMEDOLEY), 3);  // every frame it is held
    const auto& replaced = s.h.world.sounds().replaced();
    ASSERT_EQ(replaced.size(), 1u);  // only the file that is there
    EXPECT_EQ(replaced.at(Snd::deathsound).file, "Death.mp3");
    EXPECT_NEAR(s.h.world.sounds().length(Snd::deathsound), 30, 2);  // a second
    EXPECT_EQ(retro->image_blend, game::kViolet);
    EXPECT_DOUBLE_EQ(retro->image_alpha, 0.5);

    // It stays so in the rest of the run, and the exit silences all.
    s.h.world.sounds().play(Snd::deathsound, s.h.world.frame());
    const eng::Instance* exit = s.h.first(T::EXITMUSANDSOUND);
    s.h.devices.mouse_x = exit->x;
    s.h.devices.mouse_y = exit->y;
    s.h.devices.mouse_left = true;
    s.h.step();
    EXPECT_FALSE(s.h.world.sounds().is_playing(Snd::deathsound, s.h.world.frame()));
    s.h.step();
    EXPECT_EQ(s.h.world.room_name(), "INTRO");
    EXPECT_EQ(s.h.world.sounds().replaced().size(), 1u);
}

TEST(MusicSettings, EscapeLeavesAsTheExitButtonDoes) {
    Shipped s("MUSICSETTINGS");
    s.h.step();
    EXPECT_TRUE(s.shows("Music and Sound Settings"));
    EXPECT_TRUE(s.shows("LOAD YOUR MUSIC"));
    s.h.hold_key(eng::key::Escape);
    s.h.step(2);
    EXPECT_EQ(s.h.world.room_name(), "INTRO");
}

// --- the legend ----------------------------------------------------------------

TEST(Legend, TheStoryRestsAtTheTopAndOnePressLeadsToTheAlternateTitle) {
    Shipped s("LEGEND");
    EXPECT_EQ(s.h.g().altintro, 1);
    s.h.step(300);
    EXPECT_EQ(s.h.world.layers()[1].y, 0);
    EXPECT_EQ(s.h.world.layers()[1].vspeed, 0);
    s.h.joy_button(1);
    s.h.step(100);
    s.h.joy_button(1, false);
    s.h.step(10);
    s.h.joy_button(1);  // a later press does not restart the wait
    s.h.step(389);
    EXPECT_EQ(s.h.world.room_name(), "LEGEND");
    s.h.step(2);
    EXPECT_EQ(s.h.world.room_name(), "INTRO");
    EXPECT_EQ(s.h.count(T::ATLANWATERFALL), 1);  // the title's first alternate variant
}

}  // namespace
