/*
 * Puts a 640 x 480 software canvas into an SDL window and gathers input from it. open() must
 * succeed before pump(), present(), wait_frame() or show_overlay(), which use impl_ unchecked.
 * present() renders the world into canvas_, and show() uploads and scales it; canvas_ then stays
 * as the source for window redraws and the background of dialogs. handle_events() records a close
 * request in a flag that pump() and show_overlay() report as false.
 */
#include "engine/platform/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/platform/render.h"
#include "engine/platform/sdl_audio.h"
#include "engine/platform/sdl_devices.h"
#include "engine/platform/sdl_dialogs.h"

namespace eng {

std::string program_dir() {
    char* base = SDL_GetBasePath();
    // SDL gives the caller ownership of the path, so it is copied into the string before being
    // freed.
    if (!base) return "";
    std::string dir = base;
    SDL_free(base);
    return dir;
}

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr auto kFrame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(1.0 / 30));

// Where the screen goes in an output of w x h pixels: the largest whole
// multiple that fits, centred; a smaller output scales down, keeping the shape.
SDL_Rect screen_place(int w, int h) {
    // Integer division gives the whole multiple: 1920 x 1080 yields min(3, 2) = 2, so 1280 x 960
    // at (320, 60). An output of 320 x 480 yields 0 and takes the fractional branch: f = 0.5, so
    // 320 x 240 at (0, 120).
    const int k = std::min(w / kScreenW, h / kScreenH);
    int sw = kScreenW * k, sh = kScreenH * k;
    if (k < 1) {
        const double f =
            std::min(static_cast<double>(w) / kScreenW, static_cast<double>(h) / kScreenH);
        // At least one pixel each way, since to_screen() divides by this size.
        sw = std::max(1, static_cast<int>(kScreenW * f));
        sh = std::max(1, static_cast<int>(kScreenH * f));
    }
    return {(w - sw) / 2, (h - sh) / 2, sw, sh};
}

}  // namespace

// Holds what open() acquires, so resetting impl_ also cleans up after an open() that failed
// halfway.
struct SdlPlatform::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    bool video = false;
    bool closed = false;
    SdlDevices devices;
    SdlAudio sound;
    SilentAudio silent;
    bool sound_open = false;
    std::unique_ptr<SdlDialogs> dialogs;
    std::chrono::steady_clock::time_point next_frame;

    // Releases in reverse order of creation: the texture belongs to the renderer, and the renderer
    // to the window. The checks let it run after a partial open().
    ~Impl() {
        dialogs.reset();
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // Window pixels to screen points, through the letterbox.
    bool to_screen(int wx, int wy, double& sx, double& sy) const {
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &ow, &oh);
        if (ww <= 0 || wh <= 0) return false;
        // Mouse positions come in window units, which can differ from output pixels, so they are
        // converted before the letterbox is taken off. With both at 1920 x 1080, the point (960,
        // 540) gives (960 - 320) * 640 / 1280 = 320 and (540 - 60) * 480 / 960 = 240.
        const double px = wx * static_cast<double>(ow) / ww, py = wy * static_cast<double>(oh) / wh;
        const SDL_Rect r = screen_place(ow, oh);
        sx = (px - r.x) * kScreenW / r.w;
        sy = (py - r.y) * kScreenH / r.h;
        // False on the black bars, though sx and sy are set even then.
        return sx >= 0 && sy >= 0 && sx < kScreenW && sy < kScreenH;
    }

    void toggle_fullscreen() {
        const bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
};

SdlPlatform::SdlPlatform(Art& art) : art_(art), canvas_(kScreenW, kScreenH, Rgba{0, 0, 0, 255}) {}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::open(const Catalog& catalog, const std::string& assets_dir, std::string& error) {
    impl_ = std::make_unique<Impl>();
    Impl& m = *impl_;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // The message is copied before the reset, because the cleanup makes further SDL calls.
        error = SDL_GetError();
        impl_.reset();
        return false;
    }
    m.video = true;
    // The window starts at the largest whole scale that leaves room for the
    // desktop's panels and the title bar.
    int scale = 1;
    SDL_Rect usable;
    // The 64 allows for the title bar: a usable area of 1920 x 1040 gives min(3, 976 / 480 = 2), a
    // scale of 2. If the bounds cannot be read, the scale stays 1.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = std::max(1, std::min(usable.w / kScreenW, (usable.h - 64) / kScreenH));
    m.window = SDL_CreateWindow("Oskara", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenW * scale, kScreenH * scale, SDL_WINDOW_RESIZABLE);
    if (!m.window) {
        error = SDL_GetError();
        impl_.reset();
        return false;
    }
    SDL_SetWindowMinimumSize(m.window, kScreenW / 2, kScreenH / 2);
    // SDL reads this hint when a texture is created, so it must be set before SDL_CreateTexture.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    m.renderer =
        SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (m.renderer)
        m.texture = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
    // Also catches a missing renderer, since the texture then stays null.
    if (!m.texture) {
        error = SDL_GetError();
        impl_.reset();
        return false;
    }
    m.devices.open();
    m.devices.set_mouse_map([this](int wx, int wy, double& sx, double& sy) {
        return impl_->to_screen(wx, wy, sx, sy);
    });
    // A failure here does not fail open(); audio() hands out the silent backend instead.
    m.sound_open = m.sound.open(catalog, assets_dir);
    m.dialogs = std::make_unique<SdlDialogs>(
        [this](const std::vector<DrawCommand>& overlay, DeviceState& devices) {
            return show_overlay(overlay, devices);
        });
    show(canvas_);
    // The frame clock starts only now, so time spent opening does not count as lateness.
    m.next_frame = std::chrono::steady_clock::now();
    return true;
}

void SdlPlatform::handle_events() {
    Impl& m = *impl_;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT ||
            (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            m.closed = true;
            continue;
        }
        // Key repeats are left out so that holding F11 does not keep switching back and forth.
        if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            const SDL_Keycode k = e.key.keysym.sym;
            const bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
                m.toggle_fullscreen();
                continue;  // the game does not see the keys that work the window
            }
        }
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                          e.window.event == SDL_WINDOWEVENT_EXPOSED)) {
            show(canvas_);
            continue;
        }
        m.devices.handle(e);
    }
}

bool SdlPlatform::pump(DeviceState& devices) {
    handle_events();
    impl_->devices.fill(devices);
    return !impl_->closed;
}

void SdlPlatform::show(const Canvas& canvas) {
    Impl& m = *impl_;
    // The pitch is four bytes per RGBA pixel, and the whole texture is replaced, so the canvas
    // must be 640 x 480.
    SDL_UpdateTexture(m.texture, nullptr, canvas.image().px.data(), kScreenW * 4);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(m.renderer, &ow, &oh);
    const SDL_Rect place = screen_place(ow, oh);
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    // Clearing paints the bars around the picture black.
    SDL_RenderClear(m.renderer);
    SDL_RenderCopy(m.renderer, m.texture, nullptr, &place);
    SDL_RenderPresent(m.renderer);
}

void SdlPlatform::present(const World& world) {
    render_frame(world, art_, canvas_);
    show(canvas_);
}

void SdlPlatform::wait_frame() {
    Impl& m = *impl_;
    // Counted from the previous deadline, not from now, so small oversleeps do not add up.
    m.next_frame += kFrame;
    const auto now = std::chrono::steady_clock::now();
    // Four frames are about 133 ms. When less late than that, sleep_until returns at once and the
    // following frames catch up.
    if (m.next_frame + 4 * kFrame < now)
        m.next_frame = now;  // far behind (a stall): start the count afresh, do not rush
    else
        std::this_thread::sleep_until(m.next_frame);
}

bool SdlPlatform::show_overlay(const std::vector<DrawCommand>& overlay, DeviceState& devices) {
    // Drawn on a copy, so canvas_ stays clean and successive overlays do not pile up on it.
    Canvas shown = canvas_;
    render_overlay(overlay, art_, shown);
    show(shown);
    handle_events();
    impl_->devices.fill(devices);
    wait_frame();
    return !impl_->closed;
}

std::optional<Image> SdlPlatform::window_pixels() const {
    if (!impl_) return std::nullopt;
    int ow = 0, oh = 0;
    if (SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh) != 0 || ow <= 0 || oh <= 0)
        return std::nullopt;
    Image img(ow, oh);
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.px.data(),
                             ow * 4) != 0)
        return std::nullopt;
    return img;
}

AudioBackend* SdlPlatform::audio() {
    if (!impl_) return nullptr;
    // Points into Impl, so it is valid only until the platform is destroyed or opened again.
    return impl_->sound_open ? static_cast<AudioBackend*>(&impl_->sound) : &impl_->silent;
}

Dialogs* SdlPlatform::dialogs() {
    return impl_ ? impl_->dialogs.get() : nullptr;
}

bool SdlPlatform::key_down_now(int key) const {
    return impl_ && impl_->devices.key_down_now(key);
}

}  // namespace eng
