/*
 * Turns Tiled JSON maps into RoomDef values, reading strictly so that a name or value it cannot
 * place stops the load. The path runs from the folder to each map's path, then to its text, then
 * to parsed JSON, from which the size, the map's properties and the layers are taken in that
 * order. Type, sprite and background names become numbers while a map is read, so Types and
 * Catalog must be filled first. Rooms are loaded before order.txt is read, because each name in it
 * is checked against them. Problems in the content go through refuse, which puts the file's name
 * in front of the message.
 */
#include "engine/tiled.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/messages.h"

namespace eng {

namespace {

using nlohmann::json;

// In bytes: 64 * 1048576 = 67108864. A file of exactly this size is still read, since only a
// larger one is refused.
constexpr std::uintmax_t kMaxRoomFile = 64u << 20;
// Group layers inside group layers: deeper nesting is refused before it is
// followed, so no file can drive the reading into a stack overflow.
constexpr int kMaxGroupDepth = 16;

// Since this never returns, a function or switch case that must give a value can end in a call to
// it, with no dummy return after it.
[[noreturn]] void refuse(const std::string& file, const std::string& why) {
    throw LoadError{shown(file) + ": " + why};
}

// A JSON library message, which quotes the token it stopped at: its own
// words and a line's worth of the token.
std::string json_why(const json::exception& e) {
    return shown(e.what(), 3 * kShownChars);
}

// Uses find rather than at, so a missing key gives a message that names the place and the key. No
// text is converted: "12" in quotes is refused.
double number(const json& j, const char* key, const std::string& file, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) refuse(file, where + " has no '" + key + "'");
    if (!it->is_number()) refuse(file, where + ": '" + key + "' is not a number");
    return it->get<double>();
}

// A property value as a number (bools and numbers), or refuse.
double prop_number(const json& p, const std::string& file, const std::string& name) {
    // at would throw without a "value"; each_property has checked for that key before it hands the
    // property on.
    const json& v = p.at("value");
    if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
    if (v.is_number()) return v.get<double>();
    refuse(file, "property '" + name + "' must be a number or a boolean");
}

std::string prop_string(const json& p, const std::string& file, const std::string& name) {
    const json& v = p.at("value");
    if (!v.is_string()) refuse(file, "property '" + name + "' must be a string");
    return v.get<std::string>();
}

// Calls fn(name, property) for each entry of a properties array.
template <class Fn>
void each_property(const json& owner, const std::string& file, const std::string& where, Fn fn) {
    auto it = owner.find("properties");
    // The list is optional: an owner without one has no properties, and fn is not called.
    if (it == owner.end()) return;
    if (!it->is_array()) refuse(file, where + ": 'properties' is not a list");
    for (const json& p : *it) {
        // The order of the tests matters: on a const json, [] with a missing key is undefined
        // behaviour, so contains must come first.
        if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("value"))
            refuse(file, where + ": a property lacks its name or value");
        // Entries go to fn in file order, and a repeated name is passed on each time. For the
        // map's own properties the last value therefore stays.
        fn(p["name"].get<std::string>(), p);
    }
}

// A colour property (blue-high, 24 bits), or refuse: a value beyond them
// could not even be turned into an int.
double prop_colour(const json& p, const std::string& file, const std::string& name) {
    const double v = prop_number(p, file, name);
    // 16777215 is 256 * 256 * 256 - 1. Written as a negated range so that a NaN, which fails every
    // comparison, would be refused too. Fractions pass here, and map_property cuts them off when
    // it converts to int: 255.7 becomes 255.
    if (!(v >= 0 && v <= 16777215))
        refuse(file, "property '" + name + "' must be a colour from 0 to 16777215");
    return v;
}

// The built-in fields a placed instance takes from its object's properties,
// and the kind of value each must have.
enum class FieldKind { Number, Flag, Colour, Sprite };
struct InstanceField {
    const char* name;
    FieldKind kind;
};
// read_layers looks property names up here by exact spelling and refuses a name that is not
// listed. A new row needs a kind whose check in instance_field suits the values it takes.
const InstanceField kInstanceFields[] = {
    {"hspeed", FieldKind::Number},       {"vspeed", FieldKind::Number},
    {"speed", FieldKind::Number},        {"direction", FieldKind::Number},
    {"gravity", FieldKind::Number},      {"gravity_direction", FieldKind::Number},
    {"friction", FieldKind::Number},     {"sprite", FieldKind::Sprite},
    {"image_index", FieldKind::Number},  {"image_speed", FieldKind::Number},
    {"image_xscale", FieldKind::Number}, {"image_yscale", FieldKind::Number},
    {"image_angle", FieldKind::Number},  {"image_blend", FieldKind::Colour},
    {"image_alpha", FieldKind::Number},  {"visible", FieldKind::Flag},
    {"solid", FieldKind::Flag},          {"depth", FieldKind::Number},
};

// A hex digit's value, or -1.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The value of an object property for a built-in field, as the placed
// instance keeps it (a sprite as its catalogue number), or refuse naming the
// file, the object and the property.
double instance_field(const InstanceField& f, const json& p, const std::string& file,
                      const std::string& where, const Catalog& catalog) {
    const json& v = p.at("value");
    const std::string what = where + ": property '" + f.name + "'";
    // Every case returns or refuses, so none runs on into the next.
    switch (f.kind) {
        case FieldKind::Number:
            // Stricter than prop_number: true and false are not taken as 1 and 0 here.
            if (!v.is_number()) refuse(file, what + " must be a number");
            return v.get<double>();
        case FieldKind::Flag:
            if (v.is_boolean()) return v.get<bool>() ? 1.0 : 0.0;
            // Any non-zero number is stored as exactly 1, so 2 and -1 both become 1.
            if (v.is_number()) return v.get<double>() != 0 ? 1.0 : 0.0;
            refuse(file, what + " must be a boolean");
        case FieldKind::Colour: {
            if (v.is_number()) {
                const double c = v.get<double>();
                if (!(c >= 0 && c <= 16777215))
                    refuse(file, what + " must be a colour from 0 to 16777215");
                return c;
            }
            // The editor's colour type: "#rrggbb" or "#aarrggbb" (the alpha
            // is the instance's image_alpha, not part of its blend).
            const std::string text = v.is_string() ? v.get<std::string>() : "";
            if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
                // The last six characters are the colour whichever form was given: at is 1 for
                // "#rrggbb" and 3 for "#aarrggbb".
                const size_t at = text.size() - 6;
                int rgb[3] = {0, 0, 0};
                bool ok = true;
                for (int k = 0; k < 3; ++k) {
                    const int hi = hex_digit(text[at + 2 * static_cast<size_t>(k)]);
                    const int lo = hex_digit(text[at + 2 * static_cast<size_t>(k) + 1]);
                    ok = ok && hi >= 0 && lo >= 0;
                    // With a bad digit this sum means nothing, but ok is then false and the sum is
                    // not used.
                    rgb[k] = hi * 16 + lo;
                }
                // Checks the alpha digits, whose value is then dropped. In the short form at is 1
                // and the loop does not run.
                for (size_t k = 1; k < at; ++k) ok = ok && hex_digit(text[k]) >= 0;
                // Red is the lowest byte, the reverse of the text's order. "#ff8000" gives 255 +
                // 128 * 256 + 0 = 33023, and so does "#80ff8000".
                if (ok) return rgb[0] + rgb[1] * 256.0 + rgb[2] * 65536.0;
            }
            refuse(file, what + " must be a colour (a number from 0 to 16777215 or #rrggbb)");
        }
        case FieldKind::Sprite: {
            if (!v.is_string()) refuse(file, what + " must be a sprite's name");
            const int s = catalog.sprites.find(v.get<std::string>());
            if (s == kNoSprite)
                refuse(file,
                       what + " names the unknown sprite '" + shown(v.get<std::string>()) + "'");
            return s;
        }
    }
    // Reached only if kind holds a value outside the enum.
    refuse(file, what + " is of no known kind");
}

// Stores one map property in the room. The names taken are "colour", "viewN.field" and
// "layerN.field"; each match returns at once, so whatever reaches the end is unknown and refused.
// For "view3.port_w" the dot is at 5, head is "view3", digits is "3" and field is "port_w", so the
// value goes to views[3].
void map_property(RoomDef& room, const std::string& name, const json& p, const std::string& file,
                  const Catalog& catalog) {
    if (name == "colour") {
        room.colour = static_cast<int>(prop_colour(p, file, name));
        return;
    }
    const auto dot = name.find('.');
    // Five characters is the shortest usable head, as in "view0". "view.x" stops here, while
    // "layer.x" gets in and fails below on its empty digits.
    if (dot != std::string::npos && dot >= 5 &&
        (name.rfind("view", 0) == 0 || name.rfind("layer", 0) == 0)) {
        const bool is_view = name.rfind("view", 0) == 0;
        const std::string head = name.substr(0, dot), field = name.substr(dot + 1);
        const std::string digits = head.substr(is_view ? 4 : 5);
        // Exactly one digit from 0 to 7, which bounds the index n. "view8.x" and "view12.x" match
        // nothing and end in the refusal at the bottom.
        if (digits.size() == 1 && digits[0] >= '0' && digits[0] <= '7') {
            const auto n = static_cast<size_t>(digits[0] - '0');
            if (is_view) {
                ViewDef& vd = room.views[n];
                View& v = vd.view;
                // One property is enough to make the view count as defined. Setting this before
                // the field is known does no harm, because an unknown field throws and the room is
                // dropped.
                v.defined = true;
                if (field == "follow") {
                    // Kept as the text given; unlike an object's type, it is not looked up here.
                    vd.follow_type = prop_string(p, file, name);
                    return;
                }
                // Picks the member the field name stands for. Null means none of them, and control
                // then falls through to the final refusal.
                double* slot = field == "x"         ? &v.x
                               : field == "y"       ? &v.y
                               : field == "w"       ? &v.w
                               : field == "h"       ? &v.h
                               : field == "port_x"  ? &v.port_x
                               : field == "port_y"  ? &v.port_y
                               : field == "port_w"  ? &v.port_w
                               : field == "port_h"  ? &v.port_h
                               : field == "hborder" ? &v.hborder
                               : field == "vborder" ? &v.vborder
                                                    : nullptr;
                if (field == "visible") {
                    v.visible = prop_number(p, file, name) != 0;
                    return;
                }
                if (slot) {
                    *slot = prop_number(p, file, name);
                    // A view's rectangle and port are never empty: the save
                    // loader refuses such a view.
                    const bool size =
                        slot == &v.w || slot == &v.h || slot == &v.port_w || slot == &v.port_h;
                    // The value is already stored when it is tested, but a refusal throws and the
                    // half-filled room never reaches the caller.
                    if (size && !(*slot > 0))
                        refuse(file, "property '" + name + "' must be above 0");
                    return;
                }
            } else {
                Layer& l = room.layers[n];
                l.defined = true;
                if (field == "background") {
                    const std::string bg = prop_string(p, file, name);
                    l.background = catalog.backgrounds.find(bg);
                    // The lookup's result is stored first and tested after; a negative number
                    // means the catalogue has no such background.
                    if (l.background < 0) refuse(file, "unknown background '" + shown(bg) + "'");
                    return;
                }
                // Flags and numbers need separate pointers because the members differ in type. A
                // flag takes a boolean or a number, with any non-zero number as true.
                bool* flag = field == "visible"      ? &l.visible
                             : field == "foreground" ? &l.foreground
                             : field == "tile_h"     ? &l.tile_h
                             : field == "tile_v"     ? &l.tile_v
                                                     : nullptr;
                if (flag) {
                    *flag = prop_number(p, file, name) != 0;
                    return;
                }
                double* slot = field == "x"           ? &l.x
                               : field == "y"         ? &l.y
                               : field == "hspeed"    ? &l.hspeed
                               : field == "vspeed"    ? &l.vspeed
                               : field == "alpha"     ? &l.alpha
                               : field == "parallax"  ? &l.parallax
                               : field == "vparallax" ? &l.vparallax
                                                      : nullptr;
                if (slot) {
                    *slot = prop_number(p, file, name);
                    return;
                }
            }
        }
    }
    refuse(file, "unknown map property '" + shown(name) + "'");
}

// Adds the instances of all object layers to room.placed in file order. Groups are entered where
// they stand, so the result is one flat list with no trace of the nesting. depth is the number of
// groups around this list, 0 for the map's own.
void read_layers(const json& layers, RoomDef& room, const std::string& file, const Types& types,
                 const Catalog& catalog, int depth = 0) {
    if (!layers.is_array()) refuse(file, "'layers' is not a list");
    for (const json& layer : layers) {
        if (!layer.is_object() || !layer.contains("type") || !layer["type"].is_string())
            refuse(file, "a layer has no type");
        const std::string kind = layer["type"].get<std::string>();
        if (kind == "group") {
            if (!layer.contains("layers")) refuse(file, "a group layer has no 'layers'");
            // Groups at depths 0 to 15 are entered, which allows 16 levels; a seventeenth, at
            // depth 16, is refused before the recursive call.
            if (depth >= kMaxGroupDepth)
                refuse(file,
                       "group layers nested more than " + std::to_string(kMaxGroupDepth) + " deep");
            read_layers(layer["layers"], room, file, types, catalog, depth + 1);
            continue;
        }
        if (kind != "objectgroup") continue;  // tile and image layers carry no instances
        if (!layer.contains("objects") || !layer["objects"].is_array())
            refuse(file, "an object layer has no 'objects' list");
        for (const json& obj : layer["objects"]) {
            if (!obj.is_object()) refuse(file, "an object is not a JSON object");
            std::string where = "object";
            // The id serves only to name the object in messages, as in "object 12". Without a
            // whole-number id the text stays "object".
            if (obj.contains("id") && obj["id"].is_number_integer())
                where += " " + std::to_string(obj["id"].get<long long>());
            std::string tname;
            // Either key may hold the type's name. "type" is tried first, and an empty or non-text
            // value there lets "class" be used.
            for (const char* key : {"type", "class"}) {
                if (obj.contains(key) && obj[key].is_string() &&
                    !obj[key].get<std::string>().empty()) {
                    tname = obj[key].get<std::string>();
                    break;
                }
            }
            if (tname.empty()) refuse(file, where + " names no type");
            const TypeId t = types.find(tname);
            if (t == kNoType)
                refuse(file, where + " names the unknown type '" + shown(tname) + "'");
            PlacedInstance placed;
            placed.type = t;
            placed.x = number(obj, "x", file, where);
            placed.y = number(obj, "y", file, where);
            // Fields are kept as name and number pairs in file order, and only those the map sets
            // are listed. A repeated name adds a second pair.
            each_property(obj, file, where, [&](const std::string& name, const json& p) {
                const auto f = std::find_if(std::begin(kInstanceFields), std::end(kInstanceFields),
                                            [&](const InstanceField& k) { return name == k.name; });
                if (f == std::end(kInstanceFields))
                    refuse(file, where + ": unknown property '" + shown(name) + "'");
                placed.fields.emplace_back(name, instance_field(*f, p, file, where, catalog));
            });
            // Added only once all its properties have been accepted.
            room.placed.push_back(std::move(placed));
        }
    }
}

}  // namespace

// Works on text alone and opens nothing: file is used for messages and kept in the room. The room
// is built locally and returned only when everything has been read, so a failure leaves no partial
// result.
RoomDef parse_tiled_room(const std::string& text, const std::string& name, const std::string& file,
                         const Types& types, const Catalog& catalog) {
    json map;
    try {
        // Has its own try so that broken JSON gets a different message from a well-formed map with
        // wrong contents.
        map = json::parse(text);
    } catch (const json::exception& e) {  // a parse error, or a number such as 1e999
        refuse(file, "not valid JSON: " + json_why(e));
    }
    if (!map.is_object()) refuse(file, "not a map object");
    RoomDef room;
    room.name = name;
    room.file = file;
    // Width and height count tiles, and the tile sizes turn them into room units: 40 tiles of 16
    // give a width of 640.
    const double w = number(map, "width", file, "the map");
    const double h = number(map, "height", file, "the map");
    const double tw = number(map, "tilewidth", file, "the map");
    const double th = number(map, "tileheight", file, "the map");
    // Each factor is tested by itself because two negative ones would give a positive product: -40
    // * -16 is also 640. A side of exactly 1000000 is allowed.
    if (w <= 0 || h <= 0 || tw <= 0 || th <= 0 || w * tw > 1e6 || h * th > 1e6)
        refuse(file, "the map's size is out of range");
    room.width = w * tw;
    room.height = h * th;
    // Catches what the JSON accessors themselves throw during the walk, so that it too is reported
    // with the file's name.
    try {
        each_property(map, file, "the map", [&](const std::string& pname, const json& p) {
            map_property(room, pname, p, file, catalog);
        });
        if (!map.contains("layers")) refuse(file, "the map has no 'layers'");
        read_layers(map["layers"], room, file, types, catalog);
    } catch (const json::exception& e) {
        refuse(file, "malformed map: " + json_why(e));
    }
    return room;
}

RoomDef load_tiled_room(const std::string& path, const Types& types, const Catalog& catalog) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    // The error_code overload reports a missing file through ec instead of throwing, so the
    // message can be the same as for a failed open.
    if (ec) refuse(path, "cannot be read");
    // Tested before reading, so an oversized file is never brought into memory.
    if (size > kMaxRoomFile) refuse(path, "is too large for a room");
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(path, "cannot be read");
    std::ostringstream text;
    // An empty file gives empty text, which the parser rejects as invalid JSON.
    text << in.rdbuf();
    // The room is named after the file without folder or extension: "rooms/hall.tmj" becomes
    // "hall", the form order.txt must use.
    return parse_tiled_room(text.str(), fs::path(path).stem().string(), path, types, catalog);
}

void load_room_folder(const std::string& dir, Rooms& rooms, const Types& types,
                      const Catalog& catalog) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Without the folder nothing is loaded and set_order is not called.
    if (!fs::is_directory(dir, ec)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".tmj")
            files.push_back(entry.path());
    // A directory is listed in no fixed order; sorting makes the rooms go in the same way on every
    // system.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) rooms.add(load_tiled_room(f.string(), types, catalog));
    // The file is optional: if it cannot be opened the loop below does not run, and set_order gets
    // an empty list.
    std::ifstream order_file(fs::path(dir) / "order.txt");
    std::vector<std::string> order;
    std::string line;
    int number_of_line = 0;
    while (std::getline(order_file, line)) {
        // Blank and comment lines count too, so the number in a message matches the one an editor
        // shows.
        ++number_of_line;
        const auto hash = line.find('#');
        std::istringstream words(hash == std::string::npos ? line : line.substr(0, hash));
        std::string room;
        // Only the first word counts: "hall # start" gives "hall". A line with no word before the
        // # is skipped, and >> also drops the carriage return of a Windows line ending.
        if (!(words >> room)) continue;
        if (!rooms.get(room))
            throw LoadError{shown((fs::path(dir) / "order.txt").string()) + " line " +
                            std::to_string(number_of_line) + ": unknown room '" + shown(room) +
                            "'"};
        // A name listed twice is added twice, in the order of the lines.
        order.push_back(room);
    }
    rooms.set_order(order);
}

}  // namespace eng
