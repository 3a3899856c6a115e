/*
 * Collects SDL events into held keys, mouse state, typed text and a list of open controllers, and
 * turns them into one DeviceState per call of fill(). handle() updates keys, mouse and text as
 * events arrive, while for controllers it tracks just connection and removal; their buttons and
 * axes are polled in fill(). open() has to succeed before controllers are accepted. key_down_now()
 * goes past the collected state and asks SDL for the live keyboard, using the same key translation
 * as the events.
 */
#include "engine/platform/sdl_devices.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace eng {

// Runs of consecutive keycodes are mapped by offset and the rest by a linear search of the table.
// Several SDL keys may share one code, such as both Shift keys. Results stay below 256, which the
// callers need because they index a 256-bit set with them.
int key_from_sdl(std::int32_t k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return k;
    if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
    // Keypad 1 to 9 become 97 to 105. Keypad 0 needs its own table row, because SDL places it
    // after 9 and not before 1.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
    static const std::pair<SDL_Keycode, int> kNamed[] = {
        {SDLK_BACKSPACE, key::Backspace},
        {SDLK_TAB, key::Tab},
        {SDLK_RETURN, key::Enter},
        {SDLK_KP_ENTER, key::Enter},
        {SDLK_LSHIFT, key::Shift},
        {SDLK_RSHIFT, key::Shift},
        {SDLK_LCTRL, key::Control},
        {SDLK_RCTRL, key::Control},
        {SDLK_LALT, key::Alt},
        {SDLK_RALT, key::Alt},
        {SDLK_PAUSE, 19},
        {SDLK_CAPSLOCK, 20},
        {SDLK_ESCAPE, key::Escape},
        {SDLK_SPACE, key::Space},
        {SDLK_PAGEUP, 33},
        {SDLK_PAGEDOWN, 34},
        {SDLK_END, 35},
        {SDLK_HOME, key::Home},
        {SDLK_LEFT, key::Left},
        {SDLK_UP, key::Up},
        {SDLK_RIGHT, key::Right},
        {SDLK_DOWN, key::Down},
        {SDLK_INSERT, 45},
        {SDLK_DELETE, 46},
        {SDLK_KP_0, 96},
        {SDLK_KP_MULTIPLY, 106},
        {SDLK_KP_PLUS, 107},
        {SDLK_KP_MINUS, 109},
        {SDLK_KP_PERIOD, 110},
        {SDLK_KP_DIVIDE, 111},
        {SDLK_SEMICOLON, 186},
        {SDLK_EQUALS, 187},
        {SDLK_COMMA, 188},
        {SDLK_MINUS, 189},
        {SDLK_PERIOD, 190},
        {SDLK_SLASH, 191},
        {SDLK_BACKQUOTE, 192},
        {SDLK_LEFTBRACKET, 219},
        {SDLK_BACKSLASH, 220},
        {SDLK_RIGHTBRACKET, 221},
        {SDLK_QUOTE, 222},
    };
    for (const auto& [sdl, code] : kNamed)
        if (sdl == k) return code;
    return -1;
}

struct SdlDevices::Pads {
    struct Pad {
        SDL_GameController* controller;
        SDL_JoystickID id;
    };
    bool started = false;
    std::vector<Pad> pads;  // in order of connection

    // Takes a device index, which can change as devices come and go, and stores the instance id,
    // which stays with the device until it is unplugged. SDL also announces controllers that were
    // present at start-up, so the same one can arrive from open() and from an event; the id test
    // keeps it from being listed twice.
    void add(int device_index) {
        if (!SDL_IsGameController(device_index)) return;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
        for (const Pad& p : pads)
            if (p.id == id) return;
        if (SDL_GameController* c = SDL_GameControllerOpen(device_index)) pads.push_back({c, id});
    }
    // Erasing moves later controllers up: when the first is unplugged, the second becomes joystick
    // 1. An unknown id is ignored.
    void remove(SDL_JoystickID id) {
        for (auto it = pads.begin(); it != pads.end(); ++it) {
            if (it->id == id) {
                SDL_GameControllerClose(it->controller);
                pads.erase(it);
                return;
            }
        }
    }
    // Controllers are closed while their subsystem is still running, and the subsystem is released
    // only if open() started it.
    ~Pads() {
        for (const Pad& p : pads) SDL_GameControllerClose(p.controller);
        if (started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
};

SdlDevices::SdlDevices() : pads_(std::make_unique<Pads>()) {}
SdlDevices::~SdlDevices() = default;

void SdlDevices::open() {
    if (pads_->started) return;
    // A failure leaves started false, so a later call can try again.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    pads_->started = true;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) pads_->add(i);
}

int SdlDevices::controllers() const {
    return static_cast<int>(pads_->pads.size());
}

bool SdlDevices::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int k = key_from_sdl(e.key.keysym.sym);
            // A key without a code is -1 and must not reach the bitset; its event still counts as
            // handled.
            if (k >= 0) keys_[static_cast<size_t>(k)] = e.type == SDL_KEYDOWN;
            return true;
        }
        case SDL_TEXTINPUT:
            // The cap stops the text from growing without bound while nobody calls fill(). It is
            // tested before appending, so the last piece may carry the text a little past 256
            // bytes.
            if (typed_.size() < 256) typed_ += e.text.text;
            return true;
        case SDL_MOUSEMOTION:
            window_x_ = e.motion.x;
            window_y_ = e.motion.y;
            // Motion and clicks both mark the pointer as inside; the window's leave event clears
            // the mark.
            pointer_in_window_ = true;
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) mouse_left_ = down;
            if (e.button.button == SDL_BUTTON_RIGHT) mouse_right_ = down;
            window_x_ = e.button.x;
            window_y_ = e.button.y;
            pointer_in_window_ = true;
            return true;
        }
        case SDL_WINDOWEVENT:
            // Left to the window as well: it returns false.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) pointer_in_window_ = false;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go while another window has the focus send no release here,
                // and would otherwise stay held.
                keys_.reset();
                mouse_left_ = mouse_right_ = false;
            }
            return false;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index; for the removal below it is an instance
            // id, matching what add() and remove() take.
            if (pads_->started) pads_->add(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            pads_->remove(e.cdevice.which);
            return true;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMAPPED:
        case SDL_JOYAXISMOTION:
        case SDL_JOYBALLMOTION:
        case SDL_JOYHATMOTION:
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            return true;  // controllers are read whole in fill()
        default:
            return false;
    }
}

void SdlDevices::fill(DeviceState& d) const {
    // Starting from a blank state means that a pointer off the screen or an unplugged controller
    // leaves no values from the previous frame.
    d = DeviceState{};
    d.keys = keys_;
    d.mouse_left = mouse_left_;
    d.mouse_right = mouse_right_;
    if (pointer_in_window_) {
        double sx = window_x_, sy = window_y_;
        const bool on_screen = !mouse_map_ || mouse_map_(window_x_, window_y_, sx, sy);
        // The upper bounds are exclusive: x = 639.5 is on the screen and 640 is not. Outside,
        // mouse_in and the coordinates keep their defaults.
        if (on_screen && sx >= 0 && sx < 640 && sy >= 0 && sy < 480) {
            d.mouse_in = true;
            d.mouse_x = sx;
            d.mouse_y = sy;
        }
    }
    const auto& pads = pads_->pads;
    d.controllers = static_cast<int>(pads.size());
    static constexpr SDL_GameControllerButton kButtons[8] = {SDL_CONTROLLER_BUTTON_A,
                                                             SDL_CONTROLLER_BUTTON_B,
                                                             SDL_CONTROLLER_BUTTON_X,
                                                             SDL_CONTROLLER_BUTTON_Y,
                                                             SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
                                                             SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
                                                             SDL_CONTROLLER_BUTTON_BACK,
                                                             SDL_CONTROLLER_BUTTON_START};
    static constexpr SDL_GameControllerButton kDpad[4] = {
        SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
        SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN};  // PadDir order
    // The count above includes every open controller, but just the first two are read. Joysticks
    // and buttons are numbered from 1, hence the + 1 in the indices.
    for (size_t n = 0; n < pads.size() && n < 2; ++n) {
        SDL_GameController* c = pads[n].controller;
        auto button = [&](SDL_GameControllerButton b) {
            return SDL_GameControllerGetButton(c, b) != 0;
        };
        const double lx = axis_from_int16(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX));
        const double ly = axis_from_int16(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        bool dir[4];
        for (size_t k = 0; k < 4; ++k) dir[k] = button(kDpad[k]);
        auto& joy = d.joy[n + 1];
        joy.x = lx;
        joy.y = ly;
        // The directional pad drives the joystick too, at full travel.
        if (dir[0] != dir[1]) joy.x = dir[0] ? -1.0 : 1.0;
        // Opposite directions pressed together cancel out and leave the stick's own value, as on
        // the horizontal axis.
        if (dir[2] != dir[3]) joy.y = dir[2] ? -1.0 : 1.0;
        for (size_t b = 0; b < 8; ++b) joy.buttons[b + 1] = button(kButtons[b]);
        // The first controller also fills the gamepad fields. stick_x and stick_y take the raw
        // stick, so the directional pad affects them in no way, unlike joy.x and joy.y.
        if (n == 0) {
            for (size_t b = 0; b < 4; ++b) d.pad_face[b + 1] = joy.buttons[b + 1];
            for (size_t k = 0; k < 4; ++k) d.pad_dir[k] = dir[k];
            d.stick_x = lx;
            d.stick_y = ly;
        }
    }
    d.text = std::move(typed_);
    // A moved-from string has unspecified contents, so it is cleared explicitly. Because the text
    // is handed over, a second fill() before new typing yields none.
    typed_.clear();
    // Comes last because it works on the keys and the controller count already stored in d.
    mirror_keyboard_to_pad(d);
}

bool SdlDevices::key_down_now(int key) const {
    if (key < 0 || key >= 256) return false;
    // Refreshes SDL's keyboard state without taking events off the queue, so handle() still
    // receives them later.
    SDL_PumpEvents();
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (!state) return keys_[static_cast<size_t>(key)];
    // Scans every scancode instead of translating the code back, because one code may belong to
    // several keys: either Shift answers for 16.
    for (int sc = 0; sc < count; ++sc) {
        if (state[sc] && key_from_sdl(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(sc))) == key)
            return true;
    }
    return false;
}

}  // namespace eng
