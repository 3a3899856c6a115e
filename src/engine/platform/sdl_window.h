// The windowed platform: the software canvas shown in an SDL window, scaled
// with square pixels (the largest whole multiple of 640 x 480 that fits,
// letterboxed; smaller windows scale down keeping the shape), resizable, F11
// or Alt+Enter for fullscreen, vsync, and 30 frames a second kept by the
// frame clock whatever the display's refresh rate. It owns the devices, the
// sound device and the dialogs of a windowed run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/draw.h"
#include "engine/platform/art.h"
#include "engine/platform/canvas.h"
#include "engine/platform/platform.h"

namespace eng {

// The folder of the running program, or empty when it cannot be told.
std::string program_dir();

class SdlPlatform : public Platform {
   public:
    explicit SdlPlatform(Art& art);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window, the devices, the sound device (silent when there is
    // none) and the dialogs. False, with the reason, when no window opens.
    bool open(const Catalog& catalog, const std::string& assets_dir, std::string& error);

    bool pump(DeviceState& devices) override;
    void present(const World& world) override;
    void wait_frame() override;
    AudioBackend* audio() override;
    Dialogs* dialogs() override;
    bool key_down_now(int key) const override;

    // The frame last shown.
    const Canvas& canvas() const { return canvas_; }
    // What the window holds now, pixel for pixel (the scaled screen and the
    // letterbox around it).
    std::optional<Image> window_pixels() const;
    // What the dialogs see of the window: the frozen last frame with
    // `overlay` over it in screen coordinates, shown for about a frame while
    // events are handled; false once the window has been closed.
    bool show_overlay(const std::vector<DrawCommand>& overlay, DeviceState& devices);

   private:
    struct Impl;
    void handle_events();
    void show(const Canvas& canvas);

    Art& art_;
    Canvas canvas_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
