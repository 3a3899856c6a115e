// The sound logic on the frame clock, and sounds replaced by files of the
// music folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/sdl_audio.h"
#include "support/harness.h"
#include "support/temp_data_home.h"

namespace {

// Records what the logic asks of a sound device.
class RecordingAudio : public eng::AudioBackend {
   public:
    void play(eng::SoundId s, bool loop) override {
        calls.push_back((loop ? "loop " : "play ") + std::to_string(s));
    }
    void stop(eng::SoundId s) override { calls.push_back("stop " + std::to_string(s)); }
    void stop_all() override { calls.push_back("stop all"); }
    int load_replacement(eng::SoundId s, const std::string& path) override {
        calls.push_back("load " + std::to_string(s) + " " + path);
        return 20;
    }
    std::vector<std::string> calls;
};

eng::SoundId add_sound(eng::World& w, const std::string& name, int length, bool music = false) {
    eng::SoundInfo s;
    s.name = name;
    s.length = length;
    s.music = music;
    return w.catalog().sounds.add(s);
}

TEST(Sound, AReplayRestartsAPlayingSoundAndIsPlayingEndsAfterItsLength) {
    test::Harness h;
    RecordingAudio audio;
    h.world.sounds().attach(&h.world.catalog(), &audio);
    const eng::SoundId hit = add_sound(h.world, "HIT", 10);
    const eng::SoundId rain = add_sound(h.world, "RAIN", 5);
    std::vector<bool> playing;
    h.type("TESTPLAYER")
        .on_key_pressed('P', [hit](eng::Self& self) { self.sound_play(hit); })
        .on_key_pressed('L', [rain](eng::Self& self) { self.sound_loop(rain); })
        .on_key_pressed('S', [rain](eng::Self& self) { self.sound_stop(rain); })
        .on_late([&](eng::Self& self) { playing.push_back(self.sound_isplaying(hit)); });
    h.place(h.room(), 1, 0, 0);
    h.start();

    auto frame = [&](std::initializer_list<int> keys) {
        h.devices = eng::DeviceState{};
        for (const int k : keys) h.devices.keys[static_cast<size_t>(k)] = true;
        h.step();
    };
    frame({'P', 'L'});  // frame 0: HIT for 10 frames, RAIN looped
    for (int f = 1; f < 5; ++f) frame({});
    frame({'P'});  // frame 5: HIT again, from its beginning
    // The record of starts holds the frame's own; the run's are counts.
    ASSERT_EQ(h.world.sounds().started().size(), 1u);
    EXPECT_EQ(h.world.sounds().started()[0].frame, 5);
    for (int f = 6; f < 20; ++f) frame({});
    EXPECT_TRUE(h.world.sounds().started().empty());
    std::vector<bool> expected(20, false);
    for (int f = 0; f < 15; ++f) expected[static_cast<size_t>(f)] = true;
    EXPECT_EQ(playing, expected);
    EXPECT_TRUE(h.world.sounds().is_playing(rain, h.world.frame()));  // a loop outlasts its length
    frame({'S'});
    EXPECT_FALSE(h.world.sounds().is_playing(rain, h.world.frame()));
    // Keys pressed run in key-code order: L before P.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"loop 1", "play 0", "play 0", "stop 1"}));

    EXPECT_EQ(h.world.sounds().starts(hit), 2);
    EXPECT_EQ(h.world.sounds().starts(), 3);
    h.world.sounds().play(hit, h.world.frame());
    h.world.sounds().play(rain, h.world.frame(), true);
    h.world.sounds().stop_all();
    EXPECT_FALSE(h.world.sounds().is_playing(hit, h.world.frame()));
    EXPECT_FALSE(h.world.sounds().is_playing(rain, h.world.frame()));
    EXPECT_TRUE(h.world.sounds().voices().empty());
}

TEST(Sound, AReplacementTakesTheFilesLengthAndAnUnreadableOneKeepsTheSound) {
    test::TempDataHome home;
    test::write_wav(home.music() + "/Forest Twilight.wav", 2.0);
    test::write_wav(home.root() + "/oskara/escape.wav", 1.0);  // beside the music folder
    std::ofstream(home.music() + "/Broken.mp3") << "not a sound file at all";

    eng::Catalog catalog;
    eng::SoundInfo info{"forestofdarksouls", 45, true};
    const eng::SoundId track = catalog.sounds.add(info);
    eng::SilentAudio silent;  // as in a headless run
    eng::Sounds sounds;
    sounds.attach(&catalog, &silent);

    const struct {
        const char* file;
        bool replaced;
        int length_after;
    } cases[] = {
        {"Missing.mp3", false, 45},   {"Broken.mp3", false, 45},
        {"../escape.wav", false, 45}, {"", false, 45},
        {".hidden.wav", false, 45},   {"Forest Twilight.wav", true, 60},
        {"Missing.mp3", false, 60},  // a later failure keeps the replacement
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sounds.replace(track, c.file), c.replaced) << c.file;
        EXPECT_EQ(sounds.length(track), c.length_after) << c.file;
    }
    ASSERT_EQ(sounds.replaced().count(track), 1u);
    EXPECT_EQ(sounds.replaced().at(track).file, "Forest Twilight.wav");
    EXPECT_FALSE(sounds.replace(track + 1, "Forest Twilight.wav"));  // no such sound

    // The windowed backend with no sound device reads files the same way.
    eng::SdlAudio unopened;
    for (const char* f : {"Forest Twilight.wav", "Broken.mp3", "Missing.mp3"}) {
        const std::string path = home.music() + "/" + f;
        EXPECT_EQ(unopened.load_replacement(track, path), silent.load_replacement(track, path))
            << f;
    }
}

TEST(Sound, ReplacingBySameFileAgainReadsNothing) {
    test::TempDataHome home;
    eng::Catalog catalog;
    const eng::SoundId s = catalog.sounds.add(eng::SoundInfo{"conquered", 90, true});
    RecordingAudio audio;
    eng::Sounds sounds;
    sounds.attach(&catalog, &audio);
    // The music screen replaces its sounds in every frame the button is held.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(sounds.replace(s, "Conquerer.mp3"));
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"load 0 " + home.music() + "/Conquerer.mp3"}));
    EXPECT_EQ(sounds.length(s), 20);
}

TEST(Sound, FileLengthsRoundUpToWholeFrames) {
    const struct {
        double seconds;
        int frames;
    } cases[] = {{1.0, 30}, {1.01, 31}, {2.0, 60}, {0.0, 1}, {0.001, 1}, {-5, 1}};
    for (const auto& c : cases) EXPECT_EQ(eng::frames_of_seconds(c.seconds), c.frames) << c.seconds;
}

}  // namespace
