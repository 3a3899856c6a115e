// Catalogues of the assets the game refers to by number: sprites,
// backgrounds, sounds, fonts, timelines and paths. The game fills them from
// its own tables at start-up; the engine reads them.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core.h"

namespace eng {

class Self;

// What a sprite shows; the placeholder painter draws a picture from it.
enum class SpriteKind {
    Figure,  // a fighter or person, faces right
    Enemy,
    Boss,
    Shot,
    Floor,
    Wall,
    Water,
    Pickup,
    Effect,
    Tile,  // world-map and menu tiles
    Button,
    Text,  // a picture of words (titles, captions)
    Portrait,
    Prop,
    Marker,  // invisible in play
};

struct SpriteInfo {
    std::string name;
    int frames = 1;
    int width = 1;
    int height = 1;
    double xorigin = 0;
    double yorigin = 0;
    // Collision box in image pixels, half-open: [left, right) x [top, bottom).
    double box_left = 0, box_top = 0, box_right = 1, box_bottom = 1;
    SpriteKind kind = SpriteKind::Prop;
    int colour = 16777215;  // main colour of the placeholder picture
    // Words for the placeholder's frames (buttons and texts), in place of the
    // name: spread evenly, so that ten words over thirty frames label each
    // three frames with one word. Empty: every frame shows the name.
    std::vector<std::string> frame_labels;

    // A sprite whose collision box is its whole picture, as every generated
    // sprite's is.
    static SpriteInfo whole(std::string name, int w, int h, int frames = 1, double xo = 0,
                            double yo = 0, SpriteKind kind = SpriteKind::Prop) {
        SpriteInfo s;
        s.name = std::move(name);
        s.width = w;
        s.height = h;
        s.frames = frames;
        s.xorigin = xo;
        s.yorigin = yo;
        s.box_right = w;
        s.box_bottom = h;
        s.kind = kind;
        return s;
    }
};

struct BackgroundInfo {
    std::string name;
    int width = 640;
    int height = 480;
    int colour = 0;     // main colour of the placeholder picture
    std::string style;  // "sky", "hills", "wall", "plain", ...
    // Words that belong to the picture (a panel's captions), painted on the
    // placeholder in white, each line's top-left corner at (x, y).
    struct Line {
        FontId font = 0;
        int x = 0, y = 0;
        std::string text;
    };
    std::vector<Line> lines;
};

struct SoundInfo {
    std::string name;
    int length = 30;  // frames
    bool music = false;
};

struct FontInfo {
    std::string name;
    std::string face;  // DejaVu face file name
    int size = 12;
    bool bold = false;
};

struct PathPoint {
    double x = 0, y = 0;
};

struct PathInfo {
    std::string name;
    std::vector<PathPoint> points;
    bool closed = false;
};

using Moment = std::function<void(Self&)>;

struct TimelineInfo {
    std::string name;
    // Moments at distinct increasing frame positions.
    std::vector<std::pair<double, Moment>> moments;

    TimelineInfo& at(double position, Moment m);
};

// One catalogue: entries by number, and their names for lookup.
template <class Info>
class Table {
   public:
    int add(int id, Info info) {
        if (id < 0) return -1;
        if (static_cast<size_t>(id) >= items_.size()) {
            items_.resize(static_cast<size_t>(id) + 1);
            present_.resize(static_cast<size_t>(id) + 1, false);
        }
        by_name_[info.name] = id;
        items_[static_cast<size_t>(id)] = std::move(info);
        present_[static_cast<size_t>(id)] = true;
        return id;
    }
    int add(Info info) { return add(static_cast<int>(items_.size()), std::move(info)); }
    bool has(int id) const {
        return id >= 0 && static_cast<size_t>(id) < items_.size() &&
               present_[static_cast<size_t>(id)];
    }
    const Info* get(int id) const { return has(id) ? &items_[static_cast<size_t>(id)] : nullptr; }
    Info* get(int id) { return has(id) ? &items_[static_cast<size_t>(id)] : nullptr; }
    int find(const std::string& name) const {
        auto it = by_name_.find(name);
        return it == by_name_.end() ? -1 : it->second;
    }
    std::string name(int id) const { return has(id) ? items_[static_cast<size_t>(id)].name : ""; }
    size_t size() const { return items_.size(); }

   private:
    std::vector<Info> items_;
    std::vector<bool> present_;
    std::unordered_map<std::string, int> by_name_;
};

struct Catalog {
    Table<SpriteInfo> sprites;
    Table<BackgroundInfo> backgrounds;
    Table<SoundInfo> sounds;
    Table<FontInfo> fonts;
    Table<TimelineInfo> timelines;
    Table<PathInfo> paths;
};

}  // namespace eng
