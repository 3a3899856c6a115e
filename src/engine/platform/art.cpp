/*
 * Turns catalog entries into RGBA images on first request and keeps them. Sprites and backgrounds
 * come from a PNG under the assets folder when one loads, and are painted from their catalog entry
 * otherwise; a picture set by hand takes the same place in the cache and is found first. Text is
 * drawn through SDL_ttf, with faces opened on first use and recent strings kept as images. A font
 * that cannot be opened still gives estimated measurements, but no glyphs are drawn for it.
 */
#include "engine/platform/art.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace eng {

namespace {

// Fonts 0 to 6: big titles, small captions, body text, the HUD, story
// titles, menus, and the combo and title banners.
const FontInfo kFontTable[] = {
    {"font0", "DejaVuSans-Bold.ttf", 28, false},
    {"font1", "DejaVuSans.ttf", 11, false},
    {"font2", "DejaVuSans.ttf", 15, false},
    {"font3", "DejaVuSans-Bold.ttf", 13, false},
    {"font4", "DejaVuSerif-Bold.ttf", 20, false},
    {"font5", "DejaVuSansMono-Bold.ttf", 13, false},
    {"font6", "DejaVuSans-BoldOblique.ttf", 24, false},
};

// Copies an SDL surface of any format into an RGBA image.
std::optional<Image> from_surface(SDL_Surface* surface) {
    // Null passes through, so callers can hand over the result of a load or render unchecked. The
    // source surface remains the caller's to free.
    if (!surface) return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return std::nullopt;
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may include padding that the image does not
    // have.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.at(0, y), bytes + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * sizeof(Rgba));
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

void init_image_lib() {
    // A static's initialiser runs once, so every entry point can call this freely.
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)done;
}

}  // namespace

FontInfo default_font(FontId n) {
    constexpr auto count = static_cast<FontId>(std::size(kFontTable));
    return kFontTable[n >= 0 && n < count ? n : 0];
}

// --- fonts ---------------------------------------------------------------------

struct Fonts::Face {
    TTF_Font* font = nullptr;
    int size = 12;
    // Closing a font needs SDL_ttf still running, so faces must go before TTF_Quit.
    ~Face() {
        if (font) TTF_CloseFont(font);
    }
};

Fonts::Fonts(const Catalog& catalog) : catalog_(catalog) {
    ttf_ = TTF_Init() == 0;
    if (!ttf_) std::cerr << "oskara: fonts unavailable: " << TTF_GetError() << "\n";
}

Fonts::~Fonts() {
    cache_.clear();
    // Members are destroyed only after this body ends, which would be after TTF_Quit; the faces
    // are therefore dropped here by hand.
    faces_.clear();
    if (ttf_) TTF_Quit();
}

Fonts::Face& Fonts::face(FontId font) {
    auto it = faces_.find(font);
    if (it != faces_.end()) return *it->second;
    FontInfo info = default_font(font);
    // A catalog entry replaces the built-in font as a whole; only its empty face name or a size of
    // 0 or less is filled in.
    if (const FontInfo* given = catalog_.fonts.get(font)) {
        info = *given;
        if (info.face.empty()) info.face = info.bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
        if (info.size <= 0) info.size = 12;
    }
    // The face is stored even when opening fails, so the failure is reported once per font and not
    // on each use.
    auto f = std::make_unique<Face>();
    f->size = info.size;
    if (ttf_) {
        // A face name with a slash is taken as a path; a bare name is looked up in kFontDir.
        const std::string path = info.face.find('/') != std::string::npos
                                     ? info.face
                                     : std::string(kFontDir) + info.face;
        f->font = TTF_OpenFont(path.c_str(), info.size);
        // Bold is synthesised only when the file name does not already say Bold, or the strokes
        // would be thickened twice.
        if (!f->font)
            std::cerr << "oskara: font " << font << ": cannot open " << path << "\n";
        else if (info.bold && info.face.find("Bold") == std::string::npos)
            TTF_SetFontStyle(f->font, TTF_STYLE_BOLD);
    }
    return *faces_.emplace(font, std::move(f)).first->second;
}

bool Fonts::available(FontId font) {
    return face(font).font != nullptr;
}

int Fonts::line_height(FontId font) {
    Face& f = face(font);
    // Without a font, a quarter of the size is added as spacing: size 12 gives 15.
    return f.font ? TTF_FontLineSkip(f.font) : f.size + f.size / 4;
}

int Fonts::width(FontId font, const std::string& text) {
    Face& f = face(font);
    int widest = 0;
    size_t start = 0;
    // The test includes the end of the text, so an empty string or one ending in a newline still
    // measures its last, empty line; start then passes the size and the loop stops.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        int w = 0;
        if (f.font) {
            int h = 0;
            if (!line.empty() && TTF_SizeUTF8(f.font, line.c_str(), &w, &h) != 0) w = 0;
        } else {
            // The estimate is three fifths of the size per byte: five bytes at size 15 give 45
            // pixels.
            w = static_cast<int>(line.size()) * f.size * 3 / 5;
        }
        widest = std::max(widest, w);
        start = end + 1;
    }
    return widest;
}

int Fonts::height(FontId font, const std::string& text) {
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<int>(lines) * line_height(font);
}

const Image& Fonts::render(FontId font, const std::string& text) {
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (it->font == font && it->text == text) {
            // Splicing moves the entry to the front without copying its image, which keeps the
            // list in order of last use.
            cache_.splice(cache_.begin(), cache_, it);
            return cache_.front().image;
        }
    }
    Image img(width(font, text), height(font, text));
    Face& f = face(font);
    if (f.font) {
        const int skip = line_height(font);
        size_t start = 0;
        for (int row = 0; start <= text.size(); ++row) {
            const size_t end = std::min(text.find('\n', start), text.size());
            const std::string line = text.substr(start, end - start);
            // Advanced before the skips below, which would otherwise repeat the same line for
            // ever. A skipped line still takes up its row.
            start = end + 1;
            if (line.find_first_not_of(' ') == std::string::npos) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(f.font, line.c_str(), {255, 255, 255, 255});
            const std::optional<Image> glyphs = from_surface(s);
            if (s) SDL_FreeSurface(s);
            if (!glyphs) continue;
            // Glyphs can be taller than the line spacing, so pixels that fall outside the image
            // are dropped.
            for (int y = 0; y < glyphs->h; ++y)
                for (int x = 0; x < glyphs->w; ++x)
                    if (img.contains(x, row * skip + y))
                        img.at(x, row * skip + y) = glyphs->at(x, y);
        }
    }
    constexpr size_t kKept = 256;
    cache_.push_front({font, text, std::move(img)});
    // The entry unused for longest goes once there are 257. A returned reference lasts only while
    // its entry is kept, so it should not be held across many other renders.
    if (cache_.size() > kKept) cache_.pop_back();
    return cache_.front().image;
}

// --- pictures --------------------------------------------------------------------

Art::Art(const Catalog& catalog, std::string assets)
    : catalog_(catalog), assets_(std::move(assets)), fonts_(catalog) {
    init_image_lib();
}

Art::~Art() = default;

const Picture* Art::sprite(SpriteId s) {
    if (auto it = sprites_.find(s); it != sprites_.end()) return &it->second;
    const SpriteInfo* info = catalog_.sprites.get(s);
    if (!info) return nullptr;
    const int frames = std::max(1, info->frames);
    // A file narrower than its frame count would give frames of zero width, so the sprite is
    // painted instead.
    if (std::optional<Image> file = load_png(assets_ + "/art/" + info->name + ".png");
        file && file->w >= frames) {
        set_sprite_picture(s, std::move(*file), frames);
    } else {
        set_sprite_picture(s, paint_sprite(*info, &fonts_), frames);
    }
    return &sprites_[s];
}

const Image* Art::background(BackgroundId b) {
    if (auto it = backgrounds_.find(b); it != backgrounds_.end()) return &it->second;
    const BackgroundInfo* info = catalog_.backgrounds.get(b);
    if (!info) return nullptr;
    std::optional<Image> file = load_png(assets_ + "/art/" + info->name + ".png");
    set_background_picture(b, file ? std::move(*file) : paint_background(*info, &fonts_));
    return &backgrounds_[b];
}

void Art::set_sprite_picture(SpriteId s, Image strip, int frames) {
    Picture p;
    p.frames = std::max(1, frames);
    // Whole pixels only: a strip 100 wide with 3 frames gives 33 each, and the last column belongs
    // to none. The sizes are read before the strip is moved away.
    p.frame_w = strip.w / p.frames;
    p.frame_h = strip.h;
    p.strip = std::move(strip);
    sprites_[s] = std::move(p);
}

void Art::set_background_picture(BackgroundId b, Image image) {
    backgrounds_[b] = std::move(image);
}

// --- PNG files -------------------------------------------------------------------

std::optional<Image> load_png(const std::string& path) {
    init_image_lib();
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    // The 1 makes SDL_image close the file whether or not decoding succeeds.
    SDL_Surface* s = IMG_LoadTyped_RW(file, 1, "PNG");
    std::optional<Image> img = from_surface(s);
    if (s) SDL_FreeSurface(s);
    return img;
}

bool save_png(const Image& image, const std::string& path) {
    init_image_lib();
    if (image.w == 0 || image.h == 0) return false;
    // The surface borrows the image's pixels without copying, so the image must outlive it, and
    // freeing the surface leaves them alone. The cast is there because SDL takes a non-const
    // pointer.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.px.data()), image.w, image.h, 32,
                                           image.w * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
