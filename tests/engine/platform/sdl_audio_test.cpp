// The mixer output on SDL's dummy device: every catalogue entry gets a sound
// (an asset file or a placeholder), plays and stops, and takes replacements
// exactly as the silent backend measures them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/sdl_audio.h"
#include "support/temp_data_home.h"

namespace {

TEST(SdlAudio, MakesEverySoundPlaysThemAndReadsReplacementsAsHeadless) {
    test::TempDataHome home;
    const std::string assets = home.root() + "/assets";
    test::write_wav(assets + "/sound/SWORD.wav", 0.5);   // an effect from a file
    test::write_wav(assets + "/sound/sorrow.wav", 1.0);  // a music track from a file
    test::write_wav(home.music() + "/Death.wav", 2.5);   // a replacement
    eng::Catalog catalog;
    catalog.sounds.add(eng::SoundInfo{"SWORD", 15, false});
    catalog.sounds.add(eng::SoundInfo{"CPUSELECTUP", 8, false});
    catalog.sounds.add(eng::SoundInfo{"THUNDERANDRAIN", 900, false});
    catalog.sounds.add(eng::SoundInfo{"sorrow", 600, true});
    catalog.sounds.add(eng::SoundInfo{"conquered", 3000, true});
    catalog.sounds.add(5,
                       eng::SoundInfo{"../../outside", 30, false});  // not a file name: synthesised

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        eng::SdlAudio audio;
        ASSERT_TRUE(audio.open(catalog, assets));
        eng::Sounds sounds;
        sounds.attach(&catalog, &audio);
        for (eng::SoundId s = 0; s <= 5; ++s) {
            sounds.play(s, 0);
            sounds.play(s, 1);  // again: restarts
        }
        sounds.play(2, 2, true);
        sounds.play(4, 2, true);
        sounds.stop(3);
        sounds.stop(4);
        EXPECT_TRUE(sounds.replace(4, "Death.wav"));
        EXPECT_EQ(sounds.length(4), 75);
        EXPECT_FALSE(sounds.replace(3, "Missing.mp3"));
        sounds.play(4, 3, true);  // the file now
        sounds.stop_all();

        eng::SilentAudio silent;
        EXPECT_EQ(silent.load_replacement(4, home.music() + "/Death.wav"), 75);
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
