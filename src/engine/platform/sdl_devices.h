// The real devices: keyboard, game controllers (hot-plugged, through SDL's
// game-controller mapping database) and mouse, read into the engine's
// DeviceState once a frame.
#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/input.h"

union SDL_Event;

namespace eng {

// The engine's key code of an SDL keycode (letters and digits are their
// upper-case characters, Enter 13, Shift 16, Escape 27, Space 32, Home 36,
// arrows 37-40, F1-F12 112-123, ...), or -1 for a key the game does not use.
int key_from_sdl(std::int32_t sdl_keycode);

class SdlDevices {
   public:
    // Window pixel -> point on the 640 x 480 screen; false where the pixel
    // shows no part of the screen (the window's borders).
    using MouseMap = std::function<bool(int wx, int wy, double& sx, double& sy)>;

    SdlDevices();
    ~SdlDevices();
    SdlDevices(const SdlDevices&) = delete;
    SdlDevices& operator=(const SdlDevices&) = delete;

    // Starts SDL's game-controller support and opens the controllers that
    // are already connected.
    void open();
    // Takes one event; true when it was a device event.
    bool handle(const SDL_Event& e);
    // The devices now, with the keyboard mirrored onto gamepad 1 and
    // joystick 1 when no controller is connected. Hands over the text typed
    // since the last call.
    void fill(DeviceState& d) const;
    // A reading of the keyboard at this moment.
    bool key_down_now(int key) const;
    // Without a map, window pixels are screen points.
    void set_mouse_map(MouseMap map) { mouse_map_ = std::move(map); }
    int controllers() const;

   private:
    struct Pads;
    std::unique_ptr<Pads> pads_;
    std::bitset<256> keys_;
    int window_x_ = 0, window_y_ = 0;
    bool pointer_in_window_ = false;
    bool mouse_left_ = false, mouse_right_ = false;
    MouseMap mouse_map_;
    mutable std::string typed_;
};

}  // namespace eng
