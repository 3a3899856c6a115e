// The real devices as the engine reads them: SDL keycodes to the game's key
// codes, the virtual pad, typed text, the pointer through the window's map.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/sdl_devices.h"

namespace {

SDL_Event key_event(SDL_Keycode k, bool down) {
    SDL_Event e{};
    // Zeroing the event first leaves the scancode and modifiers empty; the tests identify a key by
    // its keycode alone.
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}

SDL_Event mouse_event(Uint32 type, int x, int y, Uint8 button = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position has to be written to the member that belongs to the
    // event's type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
    }
    return e;
}

SDL_Event window_event(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(SdlDevices, KeycodesBecomeTheGamesKeyCodes) {
    // SDL names letter keys by their lower-case character, while the game's codes are the
    // upper-case ones. Left and right Shift share a code, as do the two Enter keys, and a key the
    // game has no code for gives -1.
    const struct {
        SDL_Keycode sdl;
        int code;
    } keys[] = {{SDLK_a, 'A'},     {SDLK_z, 'Z'},          {SDLK_0, '0'},       {SDLK_9, '9'},
                {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13},    {SDLK_LSHIFT, 16},   {SDLK_RSHIFT, 16},
                {SDLK_ESCAPE, 27}, {SDLK_SPACE, 32},       {SDLK_HOME, 36},     {SDLK_LEFT, 37},
                {SDLK_UP, 38},     {SDLK_RIGHT, 39},       {SDLK_DOWN, 40},     {SDLK_F1, 112},
                {SDLK_F11, 122},   {SDLK_BACKSPACE, 8},    {SDLK_KP_0, 96},     {SDLK_KP_5, 101},
                {SDLK_MINUS, 189}, {SDLK_APPLICATION, -1}, {SDLK_AUDIOMUTE, -1}};
    for (const auto& k : keys) EXPECT_EQ(eng::key_from_sdl(k.sdl), k.code) << SDL_GetKeyName(k.sdl);
}

TEST(SdlDevices, TheKeyboardDrivesThePadWhileNoControllerIsConnected) {
    eng::SdlDevices devices;
    // The rest of the test depends on this: the keyboard stands in for the pad while no controller
    // is there.
    EXPECT_EQ(devices.controllers(), 0);
    devices.handle(key_event(SDLK_LEFT, true));
    devices.handle(key_event(SDLK_z, true));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "z", sizeof text.text.text);
    EXPECT_TRUE(devices.handle(text));

    // The same state is filled again and again, so each call must also clear what is no longer
    // held.
    eng::DeviceState d;
    devices.fill(d);
    EXPECT_TRUE(d.keys[eng::key::Left]);
    EXPECT_TRUE(d.keys['Z']);
    EXPECT_TRUE(d.pad_dir[static_cast<size_t>(eng::PadDir::Left)]);
    // One key shows up in three places: as the key itself, as a face button of the pad and as a
    // button of joystick 1.
    EXPECT_TRUE(d.pad_face[1]);
    EXPECT_TRUE(d.joy[1].buttons[1]);
    EXPECT_EQ(eng::stick_code(d.joy[1].x, d.joy[1].y), eng::stick::Left);
    EXPECT_EQ(d.text, "z");

    devices.handle(key_event(SDLK_z, false));
    devices.fill(d);
    EXPECT_FALSE(d.keys['Z']);
    EXPECT_FALSE(d.pad_face[1]);
    EXPECT_EQ(d.text, "");  // handed over once
    EXPECT_TRUE(d.keys[eng::key::Left]);

    // Left is still down and no key-up for it has arrived; without this clearing it would stay
    // held for good.
    devices.handle(window_event(SDL_WINDOWEVENT_FOCUS_LOST));  // keys up go elsewhere now
    devices.fill(d);
    EXPECT_FALSE(d.keys.any());
}

TEST(SdlDevices, ThePointerIsOnTheScreenThroughTheWindowsMap) {
    eng::SdlDevices devices;
    // A window twice the screen's size with a 40-pixel border at the left.
    devices.set_mouse_map([](int wx, int wy, double& sx, double& sy) {
        sx = (wx - 40) / 2.0;
        sy = wy / 2.0;
        return wx >= 40 && wx < 1320;
    });
    eng::DeviceState d;
    devices.fill(d);
    EXPECT_FALSE(d.mouse_in);  // not yet seen

    devices.handle(mouse_event(SDL_MOUSEMOTION, 240, 100));
    // A button event carries its own position and moves the pointer too: (242 - 40) / 2 = 101 and
    // 102 / 2 = 51.
    devices.handle(mouse_event(SDL_MOUSEBUTTONDOWN, 242, 102, SDL_BUTTON_LEFT));
    devices.fill(d);
    EXPECT_TRUE(d.mouse_in);
    EXPECT_EQ(d.mouse_x, 101);
    EXPECT_EQ(d.mouse_y, 51);
    EXPECT_TRUE(d.mouse_left);
    EXPECT_FALSE(d.mouse_right);

    devices.handle(mouse_event(SDL_MOUSEMOTION, 20, 100));  // on the border
    devices.fill(d);
    EXPECT_FALSE(d.mouse_in);
    // Brings the pointer back onto the screen first, so that only the leave event can be what
    // takes it off.
    devices.handle(mouse_event(SDL_MOUSEMOTION, 300, 300));
    devices.handle(window_event(SDL_WINDOWEVENT_LEAVE));
    devices.fill(d);
    EXPECT_FALSE(d.mouse_in);
    EXPECT_TRUE(d.mouse_left);  // still held until it is let go
    // The release carries a position on the screen, so it also marks the pointer as back inside.
    devices.handle(mouse_event(SDL_MOUSEBUTTONUP, 300, 300, SDL_BUTTON_LEFT));
    devices.fill(d);
    EXPECT_TRUE(d.mouse_in);
    EXPECT_FALSE(d.mouse_left);
}

}  // namespace
