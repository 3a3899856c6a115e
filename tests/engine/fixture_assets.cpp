// The engine's tests run the program with small games of their own, which
// know none of the game's types, so they read rooms from a fixture folder of
// their own rather than the game's assets (an OSKARA_ASSETS already set wins).
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class FixtureAssets : public ::testing::Environment {
   public:
    void SetUp() override {
        setenv("OSKARA_ASSETS", OSKARA_SOURCE_DIR "/tests/fixtures/engine_assets", 0);
    }
};

[[maybe_unused]] ::testing::Environment* const kFixtureAssets =
    ::testing::AddGlobalTestEnvironment(new FixtureAssets);

}  // namespace
