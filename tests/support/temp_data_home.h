// A temporary user data folder: XDG_DATA_HOME points into a fresh folder for
// the test's life, so that saves and music files stay out of the real one.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace test {

class TempDataHome {
   public:
    TempDataHome() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "oskara-test-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
        setenv("XDG_DATA_HOME", root_.c_str(), 1);
    }
    ~TempDataHome() {
        if (old_)
            setenv("XDG_DATA_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempDataHome(const TempDataHome&) = delete;
    TempDataHome& operator=(const TempDataHome&) = delete;

    const std::string& root() const { return root_; }
    std::string saves() const { return root_ + "/oskara/saves"; }
    std::string music() const { return root_ + "/oskara/music"; }

    // Every regular file below the root, as paths relative to it.
    std::vector<std::string> files() const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
            if (e.is_regular_file())
                out.push_back(std::filesystem::relative(e.path(), root_).string());
        return out;
    }

   private:
    std::string root_;
    std::optional<std::string> old_;
};

// Writes a mono 16-bit WAV of `seconds` of a quiet tone at 22050 Hz.
inline void write_wav(const std::string& path, double seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const auto n = static_cast<std::uint32_t>(seconds * 22050);
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) f.put(static_cast<char>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        f.put(static_cast<char>(v));
        f.put(static_cast<char>(v >> 8));
    };
    f.write("RIFF", 4);
    u32(36 + n * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    u32(44100);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(n * 2);
    for (std::uint32_t i = 0; i < n; ++i) u16(static_cast<std::uint16_t>((i % 50) * 100));
}

// Writes an MP3 of about `seconds` of silence: MPEG-1 layer III frames at
// 128 kbit/s and 44100 Hz (417 bytes, 1152 samples each) with empty side
// information, which a decoder plays as silence.
inline void write_silent_mp3(const std::string& path, double seconds) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int frames = static_cast<int>(seconds * 44100 / 1152);
    std::ofstream f(path, std::ios::binary);
    const std::string header = {'\xFF', '\xFB', '\x90', '\x64'};
    for (int i = 0; i < frames; ++i) {
        f.write(header.data(), 4);
        for (int b = 4; b < 417; ++b) f.put('\0');
    }
}

}  // namespace test
