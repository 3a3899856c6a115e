// The pictures and fonts the renderer draws with. Every sprite and background
// of the catalogue gets a placeholder picture painted from its kind or style
// (the first time it is drawn: painting is deterministic, so this is the same
// as painting them all at start-up); a PNG at assets/art/<name>.png replaces
// it. Fonts 0 to 6 are DejaVu faces through SDL2_ttf, which needs no display.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/platform/canvas.h"

namespace eng {

// Where the DejaVu faces live (fonts-dejavu-core).
inline constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu/";

// The face and size of font n when the catalogue does not name one.
FontInfo default_font(FontId n);

class Fonts {
   public:
    explicit Fonts(const Catalog& catalog);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Width in pixels of the widest line of `text` ('\n' breaks lines),
    // trailing blanks included.
    int width(FontId font, const std::string& text);
    // Height of one line, and of the whole text.
    int line_height(FontId font);
    int height(FontId font, const std::string& text);
    // The text in white on transparent, left-aligned lines, `width` wide; the
    // top row is the text's top edge. Kept for reuse while it is drawn.
    const Image& render(FontId font, const std::string& text);
    // False when the face could not be opened (text is then measured by a
    // rough estimate and not drawn).
    bool available(FontId font);

   private:
    struct Face;
    Face& face(FontId font);

    const Catalog& catalog_;
    std::unordered_map<FontId, std::unique_ptr<Face>> faces_;
    // Recently drawn texts, most recent first.
    struct Cached {
        FontId font;
        std::string text;
        Image image;
    };
    std::list<Cached> cache_;
    bool ttf_ = false;
};

// A sprite's picture: `frames` frames side by side in one strip.
struct Picture {
    Image strip;
    int frames = 1;
    int frame_w = 0, frame_h = 0;
    PixelRect frame(int n) const { return {n * frame_w, 0, (n + 1) * frame_w, frame_h}; }
};

class Art {
   public:
    // `assets` is the assets folder; art/<name>.png in it replaces a picture.
    Art(const Catalog& catalog, std::string assets);
    ~Art();
    Art(const Art&) = delete;
    Art& operator=(const Art&) = delete;

    const Catalog& catalog() const { return catalog_; }
    // Null for a sprite or background the catalogue lacks.
    const Picture* sprite(SpriteId s);
    const Image* background(BackgroundId b);
    Fonts& fonts() { return fonts_; }

    // Puts a picture in place of a sprite's (a strip of `frames` frames).
    void set_sprite_picture(SpriteId s, Image strip, int frames);
    void set_background_picture(BackgroundId b, Image image);

   private:
    const Catalog& catalog_;
    std::string assets_;
    Fonts fonts_;
    std::unordered_map<SpriteId, Picture> sprites_;
    std::unordered_map<BackgroundId, Image> backgrounds_;
};

// The placeholder pictures: a strip of info.frames frames of the catalogue's
// size, and a background of its size. `fonts` paints Text sprites' words and
// a background's lines.
Image paint_sprite(const SpriteInfo& info, Fonts* fonts);
Image paint_background(const BackgroundInfo& info, Fonts* fonts);

// PNG files through SDL2_image. load_png gives nothing for a missing or
// unreadable file; save_png is false when the file cannot be written.
std::optional<Image> load_png(const std::string& path);
bool save_png(const Image& image, const std::string& path);

}  // namespace eng
