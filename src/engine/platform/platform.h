// What the run loop needs of a platform: a window that shows frames and
// delivers events, the devices, a sound device and dialogs. The headless
// platform has no window and no sound device and behaves the same.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/dialogs.h"
#include "engine/input.h"
#include "engine/sound.h"

namespace eng {

class World;

class Platform {
   public:
    virtual ~Platform() = default;
    // Handles pending window and device events and fills the devices' state
    // for the next frame; false when the player closed the window.
    virtual bool pump(DeviceState& devices) = 0;
    // Shows the frame the world has just drawn.
    virtual void present(const World& world) = 0;
    // Waits out the rest of the frame's 1/30 s (the headless platform does not).
    virtual void wait_frame() = 0;
    virtual AudioBackend* audio() = 0;
    virtual Dialogs* dialogs() = 0;
    // Reads a key at the moment of the call.
    virtual bool key_down_now(int key) const = 0;
};

}  // namespace eng
