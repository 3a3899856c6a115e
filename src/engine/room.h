// Rooms as the game defines them, and the views and background layers that
// a running room has.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core.h"

namespace eng {

class Scope;

struct View {
    bool visible = false;
    bool defined = false;
    double x = 0, y = 0, w = 640, h = 480;  // rectangle in the room
    double port_x = 0, port_y = 0, port_w = 640, port_h = 480;
    InstanceId follow = kNoInstance;
    double hborder = 320, vborder = 240;
};

struct Layer {
    bool visible = false;
    bool defined = false;
    BackgroundId background = -1;
    bool foreground = false;
    bool tile_h = true, tile_v = true;
    double x = 0, y = 0;  // offset
    double hspeed = 0, vspeed = 0;
    double alpha = 1;
    // The share of the view's motion the picture follows on the screen: 1
    // scrolls with the room, 0 stands still on the screen (a far backdrop).
    double parallax = 1, vparallax = 1;
};

struct ViewDef {
    View view;
    std::string follow_type;  // the first instance of this type is followed
};

struct PlacedInstance {
    TypeId type = kNoType;
    double x = 0, y = 0;
    std::vector<std::pair<std::string, double>> fields;  // built-in fields set by the map
};

struct RoomDef {
    std::string name;
    std::string file;  // where it was loaded from, for messages
    double width = 640, height = 480;
    int colour = 0;
    std::array<ViewDef, kViews> views{};
    std::array<Layer, kLayers> layers{};
    std::vector<PlacedInstance> placed;
};

using RoomCode = std::function<void(Scope&)>;

class Rooms {
   public:
    void add(RoomDef room);
    const RoomDef* get(const std::string& name) const;
    // The room order, for "the next room".
    void set_order(std::vector<std::string> order) { order_ = std::move(order); }
    const std::vector<std::string>& order() const { return order_; }
    std::string next_after(const std::string& name) const;
    std::string first() const { return order_.empty() ? "" : order_.front(); }
    // Creation code of a room, by name.
    void on_create(const std::string& name, RoomCode code) { code_[name] = std::move(code); }
    const RoomCode* code(const std::string& name) const;
    std::vector<std::string> names() const;

   private:
    std::map<std::string, RoomDef> rooms_;
    std::vector<std::string> order_;
    std::unordered_map<std::string, RoomCode> code_;
};

}  // namespace eng
