/*
 * Writes the world's state as JSON and reads it back, with saves kept as .sav files in one folder.
 * A load checks the text's size and shape, parses it, reads it into a Staged with its fields
 * checked, and hands that to the world as a request; apply() swaps it in later, so a refused save
 * leaves the running game untouched. Writer and reader must agree on names and ranges: a change in
 * save_state() or instance_json() needs its match in read_save_json() or read_instance(). Refusals
 * are thrown as LoadError, which the Scope methods turn into notices.
 */
#include "engine/save.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/dialogs.h"
#include "engine/messages.h"
#include "engine/self.h"
#include "engine/user_data.h"

namespace eng {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

constexpr const char* kFormat = "oskara save";
// A written save nests four deep, as in the save, its instances, one instance and its timers,
// which leaves plenty of room below this cap.
constexpr int kMaxDepth = 16;
// Counted by ShapeCheck in parser events, so keys and the ends of lists and objects use it up as
// well as values.
constexpr std::size_t kMaxJsonValues = 8'000'000;
constexpr std::size_t kMaxInstances = 200'000;
constexpr std::size_t kMaxInstanceValues = 4096;
constexpr std::size_t kMaxEffects = World::kMaxEffects;  // as many as play keeps
constexpr std::size_t kMaxName = 1024;
// Bounds ids as well as frame stamps. Up to 2^53 a double still holds whole numbers exactly.
constexpr std::int64_t kMaxFrame = std::int64_t{1} << 53;
constexpr double kMaxRoomSide = 1e7;

// --- writing ------------------------------------------------------------------

// A number as written: a value that is not finite (a fault of game code)
// is written as 0 so that the save can still be loaded.
double finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

std::string hex64(std::uint64_t v) {
    // Sixteen digits and the closing zero. The leading zeros are kept because hex_word() insists
    // on 16 digits, and as text all 64 bits survive a tool that holds JSON numbers as doubles.
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

template <class Table>
ordered_json name_or_null(const Table& table, int id) {
    // An id the table does not hold becomes null, which catalogue_name() reads back as -1. Names
    // are written and not ids, so a save does not depend on the order in which the catalogue was
    // filled.
    if (!table.has(id)) return nullptr;
    return table.name(id);
}

ordered_json instance_json(const World& w, const Instance& i) {
    const Catalog& c = w.catalog();
    ordered_json j;
    j["id"] = i.id;
    j["type"] = w.types().name(i.type);
    j["active"] = i.active;
    j["x"] = finite(i.x);
    j["y"] = finite(i.y);
    j["xprevious"] = finite(i.xprevious);
    j["yprevious"] = finite(i.yprevious);
    j["hspeed"] = finite(i.motion.hspeed);
    j["vspeed"] = finite(i.motion.vspeed);
    // Speed and direction are written beside hspeed and vspeed because the pair alone cannot give
    // them back: an instance at rest still has a direction, which 0 and 0 do not tell.
    j["speed"] = finite(i.motion.speed());
    j["direction"] = finite(i.motion.direction());
    j["gravity"] = finite(i.gravity);
    j["gravity_direction"] = finite(i.gravity_direction);
    j["friction"] = finite(i.friction);
    j["sprite"] = name_or_null(c.sprites, i.sprite);
    j["mask"] = name_or_null(c.sprites, i.mask);
    j["image_index"] = finite(i.image_index);
    j["image_speed"] = finite(i.image_speed);
    j["image_xscale"] = finite(i.image_xscale);
    j["image_yscale"] = finite(i.image_yscale);
    j["image_angle"] = finite(i.image_angle);
    // read_instance() refuses a tint that held_tint() would change, so the held value is the one
    // to write.
    j["image_blend"] = held_tint(i.image_blend);
    j["image_alpha"] = finite(i.image_alpha);
    j["visible"] = i.visible;
    j["solid"] = i.solid;
    j["depth"] = finite(i.depth);
    ordered_json timers = ordered_json::array(), set = ordered_json::array();
    for (size_t k = 0; k < kTimers; ++k) {
        timers.push_back(finite(i.timers[k]));
        set.push_back(i.timer_set_frame[k]);
    }
    j["timers"] = timers;
    j["timers_set"] = set;
    j["timeline"] = {{"index", name_or_null(c.timelines, i.timeline.index)},
                     {"position", finite(i.timeline.position)},
                     {"speed", finite(i.timeline.speed)},
                     {"running", i.timeline.running},
                     {"loop", i.timeline.loop},
                     {"set", i.timeline.set_in_phase}};
    j["path"] = {{"index", name_or_null(c.paths, i.path.index)},
                 {"speed", finite(i.path.speed)},
                 {"end", static_cast<int>(i.path.end_action)},
                 {"distance", finite(i.path.distance)},
                 {"xoffset", finite(i.path.xoffset)},
                 {"yoffset", finite(i.path.yoffset)}};
    ordered_json values = ordered_json::object();
    // The values are written under their names, since the reader finds the key again with
    // ValueKey::find().
    for (const auto& [k, v] : i.values.items()) values[ValueKey::name_of(k)] = finite(v);
    j["values"] = values;
    j["outside_room"] = i.outside_room;
    j["outside_views"] = i.outside_views;
    j["mouse_over"] = i.mouse_over;
    j["put_back"] = i.put_back_frame;
    return j;
}

// --- reading --------------------------------------------------------------------

[[noreturn]] void refuse(const std::string& where, const std::string& why) {
    // The place comes first, as in "instances[3].x: is not a number"; an empty place leaves just
    // the reason.
    throw LoadError{where.empty() ? why : where + ": " + why};
}

std::string at(const std::string& where, const char* key) {
    // Paths are built from the outside in: at("instances", 3) gives "instances[3]", and "x" added
    // to that gives "instances[3].x". A top-level key has no dot before it.
    return where.empty() ? key : where + "." + key;
}
std::string at(const std::string& where, size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// The reference points into the parsed document and lives as long as it does. Keys that no reader
// asks for are ignored.
const json& field(const json& o, const char* key, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end())
        refuse(where.empty() ? "the save" : where, std::string("lacks '") + key + "'");
    return *it;
}

const json& object(const json& v, const std::string& where) {
    if (!v.is_object()) refuse(where, "is not an object");
    return v;
}

const json& array(const json& v, const std::string& where, size_t max) {
    if (!v.is_array()) refuse(where, "is not a list");
    // This is an upper bound. Callers that need an exact count test for it themselves before they
    // index the list.
    if (v.size() > max) refuse(where, "has more than " + std::to_string(max) + " entries");
    return v;
}

double real(const json& v, const std::string& where) {
    if (!v.is_number()) refuse(where, "is not a number");
    const double d = v.get<double>();
    if (!std::isfinite(d)) refuse(where, "is not a finite number");
    return d;
}

std::int64_t integer(const json& v, const std::string& where, std::int64_t lo, std::int64_t hi) {
    // A number written with a fraction or exponent, such as 3.0, is a float to the parser and is
    // refused here.
    if (!v.is_number_integer()) refuse(where, "is not a whole number");
    std::int64_t n = 0;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        // The parser holds non-negative whole numbers as unsigned. One above the signed range
        // would turn negative in the cast and could slip past the bounds below.
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            refuse(where, "is out of range");
        n = static_cast<std::int64_t>(u);
    } else {
        n = v.get<std::int64_t>();
    }
    if (n < lo || n > hi) refuse(where, "is out of range");
    return n;
}

std::int64_t frame_stamp(const json& v, const std::string& where) {
    // Stamps may be negative: World::start() enters the first room one frame before the current
    // one, which is -1 for a game at frame 0.
    return integer(v, where, -kMaxFrame, kMaxFrame);
}

bool boolean(const json& v, const std::string& where) {
    if (!v.is_boolean()) refuse(where, "is not true or false");
    return v.get<bool>();
}

std::string text(const json& v, const std::string& where) {
    if (!v.is_string()) refuse(where, "is not a text");
    const auto& s = v.get_ref<const std::string&>();
    if (s.size() > kMaxName) refuse(where, "is too long");
    return s;
}

std::uint64_t hex_word(const json& v, const std::string& where) {
    const std::string s = text(v, where);
    // Exactly 16 lower-case digits, the form hex64() writes. After this test std::stoull can
    // neither overflow nor stop part of the way.
    if (s.size() != 16 || s.find_first_not_of("0123456789abcdef") != std::string::npos)
        refuse(where, "is not 16 hexadecimal digits");
    return std::stoull(s, nullptr, 16);
}

// A catalogue entry by name; null gives -1 where `nullable`.
template <class Table>
int catalogue_name(const Table& table, const json& v, const std::string& where, const char* what,
                   bool nullable = true) {
    if (nullable && v.is_null()) return -1;
    const std::string name = text(v, where);
    const int id = table.find(name);
    // An unknown name is an error and not a missing entry: -1 comes back just for a null where
    // nullable allows it.
    if (id < 0 || !table.has(id))
        refuse(where, std::string("the game has no ") + what + " '" + shown(name) + "'");
    return id;
}

// The parser's words on a fault, with the token it quotes (from the file,
// and of any length) as messages show outside text.
std::string json_error(const json::exception& e) {
    const std::string what = e.what();
    // Text before the first quote is the parser's own and is shown in full; from the quote on it
    // comes from the file and is left to shown() to limit.
    const auto quote = what.find('\'');
    if (quote == std::string::npos) return shown(what, what.size());
    return shown(what.substr(0, quote), quote) + shown(what.substr(quote));
}

// The limits that need only the text's shape, checked in one pass before
// any document is built, so that the check takes time in proportion to the
// text however it is shaped: the nesting depth, the count of JSON events
// (values, keys and the ends of lists and objects), and the length of the
// top-level lists that have a cap of their own.
class ShapeCheck {
   public:
    // These are the callbacks that json::sax_parse() expects. Returning true tells it to go on; a
    // limit that is passed leaves by a throw instead.
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(json::number_integer_t) { return value(); }
    bool number_unsigned(json::number_unsigned_t) { return value(); }
    bool number_float(json::number_float_t, const json::string_t&) { return value(); }
    bool string(json::string_t&) { return value(); }
    bool binary(json::binary_t&) { return value(); }
    bool start_object(std::size_t) { return open(false); }
    bool start_array(std::size_t) { return open(true); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool key(json::string_t& k) {
        count();
        // Depth 1 is inside the outermost object, so a key named "effects" deeper down gets no
        // cap.
        if (depth_ == 1) {
            // Cleared first, or the cap of one key would carry over to the next.
            next_cap_ = nullptr;
            for (const ListCap& c : kCaps)
                if (k == c.name) next_cap_ = &c;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        throw LoadError{"the save is not valid JSON (" + json_error(e) + ")"};
    }

   private:
    struct ListCap {
        const char* name;
        std::size_t max;
    };
    static constexpr ListCap kCaps[] = {{"instances", kMaxInstances}, {"effects", kMaxEffects}};

    void count() {
        if (++events_ > kMaxJsonValues) throw LoadError{"the save holds too many values"};
    }
    // A value, list or object at the current depth.
    void entry() {
        count();
        // depth_ is the number of lists and objects open around this entry. The outermost value is
        // entered at 0, and an entry inside 17 open ones is refused.
        if (depth_ > kMaxDepth) throw LoadError{"the save is nested too deeply"};
        // An entry directly in a top-level list has two things open around it, the save and the
        // list. What lies deeper, such as an instance's fields, does not count towards the cap.
        if (depth_ == 2 && cap_ && ++entries_ > cap_->max)
            throw LoadError{std::string(cap_->name) + ": has more than " +
                            std::to_string(cap_->max) + " entries"};
    }
    bool value() {
        entry();
        return true;
    }
    bool open(bool list) {
        entry();
        // depth_ still excludes the list or object being opened. Reaching depth 2 always passes
        // here, so cap_ and entries_ start fresh for each top-level member and need no clearing in
        // close().
        if (depth_ == 1) {
            cap_ = list ? next_cap_ : nullptr;
            entries_ = 0;
        }
        ++depth_;
        return true;
    }
    bool close() {
        count();
        --depth_;
        return true;
    }

    std::size_t events_ = 0, entries_ = 0;
    int depth_ = 0;
    const ListCap* next_cap_ = nullptr;  // the cap of the top-level key just read
    const ListCap* cap_ = nullptr;       // the cap of the top-level list being read
};

// A whole save, read and checked but not yet in the world. It is filled completely before apply()
// sees it, so a fault found late in the file cannot leave the game half loaded.
struct Staged {
    std::int64_t frame = 0;
    RoomDef room;
    std::int64_t next_id = 0;
    double health = 0, lives = 0, score = 0;
    std::array<std::uint64_t, 4> rng{};
    // Each pair is the address of a global in the running world and the value it is to get.
    // Nothing is written through the address until apply(), so the globals must stay where they
    // are until then.
    std::vector<std::pair<double*, double>> globals;
    DrawState draw;
    std::array<View, kViews> views{};
    std::array<Layer, kLayers> layers{};
    std::vector<std::unique_ptr<Instance>> instances;
    std::vector<Effect> effects;
    std::map<SoundId, Sounds::Voice> voices;
    std::map<SoundId, Sounds::Replacement> replaced;
};

std::unique_ptr<Instance> read_instance(const World& w, const json& j, const std::string& where) {
    const Catalog& c = w.catalog();
    object(j, where);
    // These two read a field and name its full path in a refusal, so "x" of the fourth instance is
    // reported as instances[3].x.
    auto num = [&](const char* key) { return real(field(j, key, where), at(where, key)); };
    auto flag = [&](const char* key) { return boolean(field(j, key, where), at(where, key)); };
    auto inst = std::make_unique<Instance>();
    Instance& i = *inst;
    // The id is checked for range alone; read_save_json() then checks it against next_id and the
    // other ids.
    i.id = integer(field(j, "id", where), at(where, "id"), 0, kMaxFrame);
    const std::string type = text(field(j, "type", where), at(where, "type"));
    i.type = w.types().find(type);
    if (!w.types().has(i.type))
        refuse(at(where, "type"), "the game has no type '" + shown(type) + "'");
    i.active = flag("active");
    i.x = num("x");
    i.y = num("y");
    i.xprevious = num("xprevious");
    i.yprevious = num("yprevious");
    // All four are handed over as saved, since speed and direction do not follow from the other
    // two when the instance is at rest.
    i.motion.restore(num("hspeed"), num("vspeed"), num("speed"), num("direction"));
    i.gravity = num("gravity");
    i.gravity_direction = num("gravity_direction");
    i.friction = num("friction");
    i.sprite = catalogue_name(c.sprites, field(j, "sprite", where), at(where, "sprite"), "sprite");
    i.mask = catalogue_name(c.sprites, field(j, "mask", where), at(where, "mask"), "sprite");
    i.image_index = num("image_index");
    i.image_speed = num("image_speed");
    i.image_xscale = num("image_xscale");
    i.image_yscale = num("image_yscale");
    i.image_angle = num("image_angle");
    i.image_blend = num("image_blend");
    // A tint that held_tint() would alter is refused, so what is loaded is also what the next save
    // writes.
    if (held_tint(i.image_blend) != i.image_blend)  // beyond what is drawn and written
        refuse(at(where, "image_blend"), "is out of range");
    i.image_alpha = num("image_alpha");
    i.visible = flag("visible");
    i.solid = flag("solid");
    i.depth = num("depth");

    const std::string tw = at(where, "timers"), sw = at(where, "timers_set");
    const json& timers = array(field(j, "timers", where), tw, kTimers);
    const json& set = array(field(j, "timers_set", where), sw, kTimers);
    // array() has bounded the lists from above; this refuses shorter ones, so that the indexing
    // below stays inside both.
    if (timers.size() != kTimers || set.size() != kTimers)
        refuse(where, "needs 12 timers and the 12 frames they were set in");
    for (size_t k = 0; k < kTimers; ++k) {
        i.timers[k] = real(timers[k], at(tw, k));
        i.timer_set_frame[k] = frame_stamp(set[k], at(sw, k));
    }

    const std::string tlw = at(where, "timeline");
    const json& tl = object(field(j, "timeline", where), tlw);
    i.timeline.index =
        catalogue_name(c.timelines, field(tl, "index", tlw), at(tlw, "index"), "timeline");
    i.timeline.position = real(field(tl, "position", tlw), at(tlw, "position"));
    i.timeline.speed = real(field(tl, "speed", tlw), at(tlw, "speed"));
    i.timeline.running = boolean(field(tl, "running", tlw), at(tlw, "running"));
    i.timeline.loop = boolean(field(tl, "loop", tlw), at(tlw, "loop"));
    i.timeline.set_in_phase = frame_stamp(field(tl, "set", tlw), at(tlw, "set"));

    const std::string pw = at(where, "path");
    const json& p = object(field(j, "path", where), pw);
    i.path.index = catalogue_name(c.paths, field(p, "index", pw), at(pw, "index"), "path");
    i.path.speed = real(field(p, "speed", pw), at(pw, "speed"));
    // The range is checked before the cast, so a number outside 0 to 3 does not become a PathEnd.
    i.path.end_action = static_cast<PathEnd>(integer(field(p, "end", pw), at(pw, "end"), 0, 3));
    i.path.distance = real(field(p, "distance", pw), at(pw, "distance"));
    i.path.xoffset = real(field(p, "xoffset", pw), at(pw, "xoffset"));
    i.path.yoffset = real(field(p, "yoffset", pw), at(pw, "yoffset"));

    const std::string vw = at(where, "values");
    const json& values = object(field(j, "values", where), vw);
    if (values.size() > kMaxInstanceValues) refuse(vw, "has too many values");
    for (const auto& [name, v] : values.items()) {
        // A name the game does not know is refused and not skipped, so no saved value is lost
        // silently.
        const int key = ValueKey::find(name);
        if (key < 0) refuse(vw, "the game has no value named '" + shown(name) + "'");
        i.values.ref(key) = real(v, vw + "." + shown(name));
    }
    i.outside_room = flag("outside_room");
    // The bounds are those of one byte, so the cast to uint8_t drops nothing.
    i.outside_views = static_cast<std::uint8_t>(
        integer(field(j, "outside_views", where), at(where, "outside_views"), 0, 255));
    i.mouse_over = flag("mouse_over");
    i.put_back_frame = frame_stamp(field(j, "put_back", where), at(where, "put_back"));
    return inst;
}

Staged read_save_json(World& w, const json& d) {
    const Catalog& c = w.catalog();
    Staged st;
    object(d, "the save");
    // The format is looked at before anything else and without field(), so that some other JSON
    // file is told apart plainly and not reported as a save that lacks a key.
    const auto format = d.find("format");
    if (format == d.end() || !format->is_string() ||
        format->get_ref<const std::string&>() != kFormat)
        refuse("", "this is not a save of this game");
    const std::int64_t version = integer(field(d, "version", ""), "version", 0, 1'000'000);
    // The match is exact: older and newer versions are both refused, and nothing is converted. A
    // change that old saves cannot follow therefore needs a new kSaveVersion.
    if (version != kSaveVersion)
        refuse("", "the save is of version " + std::to_string(version) +
                       "; this game reads version " + std::to_string(kSaveVersion));
    st.frame = frame_stamp(field(d, "frame", ""), "frame");

    const json& room = object(field(d, "room", ""), "room");
    const std::string room_name = text(field(room, "name", "room"), "room.name");
    const RoomDef* def = w.rooms().get(room_name);
    if (!def) refuse("room", "the game has no room '" + shown(room_name) + "'");
    // The room starts as the game's own definition, with the saved size and colour laid over it.
    // Views and layers as they stood in play are read apart, into st.views and st.layers.
    st.room = *def;
    st.room.width = real(field(room, "width", "room"), "room.width");
    st.room.height = real(field(room, "height", "room"), "room.height");
    // Both sides must be above 0 and at most kMaxRoomSide. World::replace_state() takes this room
    // before it resets the indexes, which are sized for the room.
    if (st.room.width <= 0 || st.room.height <= 0 || st.room.width > kMaxRoomSide ||
        st.room.height > kMaxRoomSide)
        refuse("room", "has an impossible size");
    st.room.colour =
        static_cast<int>(integer(field(room, "colour", "room"), "room.colour",
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));

    st.next_id = integer(field(d, "next_id", ""), "next_id", 0, kMaxFrame);
    st.health = real(field(d, "health", ""), "health");
    st.lives = real(field(d, "lives", ""), "lives");
    st.score = real(field(d, "score", ""), "score");

    const json& rng = array(field(d, "random", ""), "random", 4);
    if (rng.size() != 4) refuse("random", "needs 4 words");
    for (size_t k = 0; k < 4; ++k) st.rng[k] = hex_word(rng[k], at("random", k));
    // With four zero words, the shifts and exclusive-ors of Random::next() give zeros for ever, so
    // such a state would never produce another number.
    if ((st.rng[0] | st.rng[1] | st.rng[2] | st.rng[3]) == 0) refuse("random", "is all zero");

    const json& globals = object(field(d, "globals", ""), "globals");
    for (const auto& [name, v] : globals.items()) {
        double* slot = w.globals().find(name);
        if (!slot) refuse("globals", "the game has no global '" + shown(name) + "'");
        st.globals.emplace_back(slot, real(v, "globals." + shown(name)));
    }
    // The loop above refuses names the game lacks; this one refuses a save that lacks a name the
    // game has. Together they make sure that a load sets every global and none keeps its value
    // from before.
    for (const GlobalSlot& slot : w.globals().slots())
        if (!globals.contains(slot.name)) refuse("globals", "lacks '" + slot.name + "'");

    const json& draw = object(field(d, "draw", ""), "draw");
    st.draw.colour =
        static_cast<int>(integer(field(draw, "colour", "draw"), "draw.colour",
                                 std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const json& font = field(draw, "font", "draw");
    // Both forms come from save_state(), which writes the font's name where the catalogue has it
    // and the bare id where it does not. Null is not accepted.
    st.draw.font = font.is_number() ? static_cast<FontId>(integer(font, "draw.font", -1, 1'000'000))
                                    : catalogue_name(c.fonts, font, "draw.font", "font", false);
    st.draw.halign =
        static_cast<HAlign>(integer(field(draw, "halign", "draw"), "draw.halign", 0, 2));
    st.draw.alpha = real(field(draw, "alpha", "draw"), "draw.alpha");

    const json& views = array(field(d, "views", ""), "views", kViews);
    if (views.size() != kViews) refuse("views", "needs 8 views");
    for (size_t n = 0; n < kViews; ++n) {
        const std::string vw = at("views", n);
        const json& v = object(views[n], vw);
        View& view = st.views[n];
        auto num = [&](const char* key) { return real(field(v, key, vw), at(vw, key)); };
        view.defined = boolean(field(v, "defined", vw), at(vw, "defined"));
        view.visible = boolean(field(v, "visible", vw), at(vw, "visible"));
        view.x = num("x");
        view.y = num("y");
        view.w = num("w");
        view.h = num("h");
        view.port_x = num("port_x");
        view.port_y = num("port_y");
        view.port_w = num("port_w");
        view.port_h = num("port_h");
        view.hborder = num("hborder");
        view.vborder = num("vborder");
        // Positions may be any finite numbers, but the view and its port must both have a width
        // and height above 0.
        if (view.w <= 0 || view.h <= 0 || view.port_w <= 0 || view.port_h <= 0)
            refuse(vw, "has an empty rectangle");
        // The id need not belong to a saved instance: World::update_views() passes over a view
        // whose target it cannot find.
        view.follow = integer(field(v, "follow", vw), at(vw, "follow"), -kMaxFrame, kMaxFrame);
    }

    const json& layers = array(field(d, "layers", ""), "layers", kLayers);
    if (layers.size() != kLayers) refuse("layers", "needs 8 layers");
    for (size_t n = 0; n < kLayers; ++n) {
        const std::string lw = at("layers", n);
        const json& l = object(layers[n], lw);
        Layer& layer = st.layers[n];
        auto num = [&](const char* key) { return real(field(l, key, lw), at(lw, key)); };
        auto flag = [&](const char* key) { return boolean(field(l, key, lw), at(lw, key)); };
        layer.defined = flag("defined");
        layer.visible = flag("visible");
        layer.background = catalogue_name(c.backgrounds, field(l, "background", lw),
                                          at(lw, "background"), "background");
        layer.foreground = flag("foreground");
        layer.tile_h = flag("tile_h");
        layer.tile_v = flag("tile_v");
        layer.x = num("x");
        layer.y = num("y");
        layer.hspeed = num("hspeed");
        layer.vspeed = num("vspeed");
        layer.alpha = num("alpha");
        // Saves written before parallax existed lack it: those layers scrolled
        // with the room.
        auto share = [&](const char* key) { return l.contains(key) ? num(key) : 1.0; };
        layer.parallax = share("parallax");
        layer.vparallax = share("vparallax");
    }

    const json& instances = array(field(d, "instances", ""), "instances", kMaxInstances);
    std::set<InstanceId> ids;
    for (size_t n = 0; n < instances.size(); ++n) {
        const std::string iw = at("instances", n);
        auto inst = read_instance(w, instances[n], iw);
        // New instances take their ids from next_id upwards, so a loaded id at or above it could
        // be given out a second time. With next_id 10, the ids 0 to 9 are accepted.
        if (inst->id >= st.next_id) refuse(iw, "has an id that is not below next_id");
        // insert() reports false for an id seen before. Without this test, replace_state() would
        // keep both instances but find just the first by its id.
        if (!ids.insert(inst->id).second) refuse(iw, "has the id of an earlier instance");
        st.instances.push_back(std::move(inst));
    }

    const json& effects = array(field(d, "effects", ""), "effects", kMaxEffects);
    for (size_t n = 0; n < effects.size(); ++n) {
        const std::string ew = at("effects", n);
        const json& e = object(effects[n], ew);
        Effect fx;
        const auto kind = integer(field(e, "kind", ew), at(ew, "kind"), 0, 7);
        // The range check lets 0 to 7 through, and 1 and 2 are then taken out before the cast.
        if (kind == 1 || kind == 2) refuse(at(ew, "kind"), "is not a kind of effect");
        fx.kind = static_cast<EffectKind>(kind);
        fx.size = static_cast<EffectSize>(integer(field(e, "size", ew), at(ew, "size"), 0, 2));
        fx.x = real(field(e, "x", ew), at(ew, "x"));
        fx.y = real(field(e, "y", ew), at(ew, "y"));
        fx.colour = static_cast<int>(integer(field(e, "colour", ew), at(ew, "colour"),
                                             std::numeric_limits<int>::min(),
                                             std::numeric_limits<int>::max()));
        fx.above = boolean(field(e, "above", ew), at(ew, "above"));
        fx.age = static_cast<int>(integer(field(e, "age", ew), at(ew, "age"), 0, 1'000'000));
        fx.life = static_cast<int>(integer(field(e, "life", ew), at(ew, "life"), 0, 1'000'000));
        fx.seed = hex_word(field(e, "seed", ew), at(ew, "seed"));
        st.effects.push_back(fx);
    }

    const json& sounds = object(field(d, "sounds", ""), "sounds");
    // The catalogue's size is cap enough, because a sound may appear once in the list at most;
    // emplace() below detects a repeat.
    const json& playing =
        array(field(sounds, "playing", "sounds"), "sounds.playing", c.sounds.size());
    for (size_t n = 0; n < playing.size(); ++n) {
        const std::string pw = at("sounds.playing", n);
        const json& p = object(playing[n], pw);
        const SoundId s =
            catalogue_name(c.sounds, field(p, "sound", pw), at(pw, "sound"), "sound", false);
        Sounds::Voice voice;
        voice.started = frame_stamp(field(p, "started", pw), at(pw, "started"));
        voice.loop = boolean(field(p, "loop", pw), at(pw, "loop"));
        if (!st.voices.emplace(s, voice).second) refuse(pw, "names a sound twice");
    }
    const json& replaced =
        array(field(sounds, "replaced", "sounds"), "sounds.replaced", c.sounds.size());
    for (size_t n = 0; n < replaced.size(); ++n) {
        const std::string rw = at("sounds.replaced", n);
        const json& r = object(replaced[n], rw);
        const SoundId s =
            catalogue_name(c.sounds, field(r, "sound", rw), at(rw, "sound"), "sound", false);
        Sounds::Replacement rep;
        rep.file = text(field(r, "file", rw), at(rw, "file"));
        // The name is held to the same rule as the names of save files before it is kept.
        if (!is_plain_file_name(rep.file)) refuse(at(rw, "file"), "is not a plain file name");
        rep.length =
            static_cast<int>(integer(field(r, "length", rw), at(rw, "length"), 1, 30 * 86400));
        if (!st.replaced.emplace(s, rep).second) refuse(rw, "names a sound twice");
    }
    return st;
}

// Takes a checked save in: runs in the frame's last phase.
void apply(World& w, Staged& st) {
    // Frame stamps move with the clock: the next frame to run now stands
    // where the next frame to run stood when the game was saved.
    // A stamp moved past the range a save holds stays at its end: that far
    // from the clock, it means the same, and the next save can be loaded.
    const std::int64_t shift = (w.frame() + 1) - st.frame;
    // Suppose a save made at frame 100 holds a stamp of 98 and is loaded while frame() is 499. The
    // shift is 500 - 100 = 400, and the stamp becomes 498, again two frames before the next one to
    // run.
    auto move = [shift](std::int64_t& f) { f = std::clamp(f + shift, -kMaxFrame, kMaxFrame); };
    for (auto& inst : st.instances) {
        for (auto& f : inst->timer_set_frame) move(f);
        move(inst->timeline.set_in_phase);
        move(inst->put_back_frame);
    }
    for (auto& [s, voice] : st.voices) move(voice.started);

    // This goes first because it drops the old instances and sets the room. It leaves views,
    // layers and the rest alone, so the lines after it must bring each of them in.
    w.replace_state(st.room, std::move(st.instances), st.next_id);
    w.views() = st.views;
    w.layers() = st.layers;
    for (const auto& [slot, v] : st.globals) *slot = v;
    w.restore_values(st.health, st.lives, st.score);
    w.rng().set_state(st.rng);
    w.draw_state() = st.draw;
    w.effects() = std::move(st.effects);
    // The voices' start stamps were moved above, which has to happen before they are handed over
    // here.
    w.sounds().restore(std::move(st.voices), std::move(st.replaced));
}

// --- files ----------------------------------------------------------------------

bool is_save_file_name(const std::string& name) {
    // The length test refuses a bare ".sav". The ending must be in lower case, as safe_save_name()
    // writes it.
    return is_plain_file_name(name) && name.size() > 4 &&
           name.compare(name.size() - 4, 4, ".sav") == 0;
}

std::string saves_dir_or_refuse() {
    const std::string dir = saves_dir();
    if (dir.empty()) throw LoadError{"there is no folder for saves (set HOME or XDG_DATA_HOME)"};
    return dir;
}

}  // namespace

std::string save_state(const World& w) {
    const Catalog& c = w.catalog();
    ordered_json d;
    d["format"] = kFormat;
    d["version"] = kSaveVersion;
    // The next frame to run: frame stamps are read against it.
    d["frame"] = w.frame() + (w.stepping() ? 1 : 0);
    d["room"] = {{"name", w.room_name()},
                 {"width", finite(w.room().width)},
                 {"height", finite(w.room().height)},
                 {"colour", w.room().colour}};
    d["next_id"] = w.next_id();
    d["health"] = finite(w.health());
    d["lives"] = finite(w.lives());
    d["score"] = finite(w.score());
    ordered_json rng = ordered_json::array();
    for (const std::uint64_t word : w.rng().state()) rng.push_back(hex64(word));
    d["random"] = rng;
    ordered_json globals = ordered_json::object();
    // Every slot is written, since the reader refuses a save in which one is missing.
    for (const GlobalSlot& slot : w.globals().slots()) globals[slot.name] = finite(*slot.value);
    d["globals"] = globals;
    const DrawState& ds = w.draw_state();
    d["draw"] = {{"colour", ds.colour},
                 {"font", c.fonts.has(ds.font) ? ordered_json(c.fonts.name(ds.font))
                                               : ordered_json(ds.font)},
                 {"halign", static_cast<int>(ds.halign)},
                 {"alpha", finite(ds.alpha)}};
    ordered_json views = ordered_json::array();
    for (const View& v : w.views()) {
        views.push_back({{"defined", v.defined},
                         {"visible", v.visible},
                         {"x", finite(v.x)},
                         {"y", finite(v.y)},
                         {"w", finite(v.w)},
                         {"h", finite(v.h)},
                         {"port_x", finite(v.port_x)},
                         {"port_y", finite(v.port_y)},
                         {"port_w", finite(v.port_w)},
                         {"port_h", finite(v.port_h)},
                         {"hborder", finite(v.hborder)},
                         {"vborder", finite(v.vborder)},
                         {"follow", v.follow}});
    }
    d["views"] = views;
    ordered_json layers = ordered_json::array();
    for (const Layer& l : w.layers()) {
        layers.push_back({{"defined", l.defined},
                          {"visible", l.visible},
                          {"background", name_or_null(c.backgrounds, l.background)},
                          {"foreground", l.foreground},
                          {"tile_h", l.tile_h},
                          {"tile_v", l.tile_v},
                          {"x", finite(l.x)},
                          {"y", finite(l.y)},
                          {"hspeed", finite(l.hspeed)},
                          {"vspeed", finite(l.vspeed)},
                          {"alpha", finite(l.alpha)},
                          {"parallax", finite(l.parallax)},
                          {"vparallax", finite(l.vparallax)}});
    }
    d["layers"] = layers;
    ordered_json instances = ordered_json::array();
    // Instances that are dead or dying are left out, so a view in the save may follow an id that
    // is not in this list.
    for (const auto& owned : w.all_instances())
        if (owned->alive && !owned->dying) instances.push_back(instance_json(w, *owned));
    d["instances"] = instances;
    ordered_json effects = ordered_json::array();
    for (const Effect& e : w.effects()) {
        effects.push_back({{"kind", static_cast<int>(e.kind)},
                           {"size", static_cast<int>(e.size)},
                           {"x", finite(e.x)},
                           {"y", finite(e.y)},
                           {"colour", e.colour},
                           {"above", e.above},
                           {"age", e.age},
                           {"life", e.life},
                           {"seed", hex64(e.seed)}});
    }
    d["effects"] = effects;
    ordered_json playing = ordered_json::array(), replaced = ordered_json::array();
    for (const auto& [s, voice] : w.sounds().voices())
        playing.push_back(
            {{"sound", c.sounds.name(s)}, {"started", voice.started}, {"loop", voice.loop}});
    for (const auto& [s, r] : w.sounds().replaced())
        replaced.push_back({{"sound", c.sounds.name(s)}, {"file", r.file}, {"length", r.length}});
    d["sounds"] = {{"playing", playing}, {"replaced", replaced}};
    // Indented by one space, with non-ASCII text left as it is. Bytes that are not valid UTF-8 are
    // replaced; with the library's default setting dump() would throw on them.
    return d.dump(1, ' ', false, ordered_json::error_handler_t::replace);
}

void load_state(World& w, const std::string& text) {
    // The cheapest limit comes first, before the text is read through twice.
    if (text.size() > kMaxSaveBytes) throw LoadError{"the save is larger than 32 MiB"};
    ShapeCheck shape;
    // The result can be dropped, because ShapeCheck throws on a parse error as well as on a limit.
    json::sax_parse(text, &shape);
    json d;
    try {
        d = json::parse(text);
    } catch (const json::exception& e) {
        throw LoadError{"the save is not valid JSON (" + json_error(e) + ")"};
    }
    // Shared, because a std::function must be copyable and Staged, which owns its instances
    // through unique_ptr, is not.
    auto staged = std::make_shared<Staged>(read_save_json(w, d));
    // The world calls this later, so the game goes on unchanged until then. apply() moves the
    // contents out of staged and can thus run just once. If the end of the game is already
    // pending, request_load() drops the request.
    w.request_load([staged](World& world) { apply(world, *staged); });
}

// Turns what a player typed into a file name, or gives nothing if no usable character is left. "
// My Game!.SAV" loses its ending, then the "!", then the outer space, and comes out as "My
// Game.sav".
std::optional<std::string> safe_save_name(const std::string& typed) {
    std::string s = typed;
    if (s.size() >= 4) {
        std::string tail = s.substr(s.size() - 4);
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        // One ending is taken off, in any case of letters. A second one just loses its dot in the
        // loop below: "a.sav.sav" gives "asav.sav".
        if (tail == ".sav") s.resize(s.size() - 4);
    }
    std::string kept;
    for (const char ch : s) {
        // Dots and slashes are not in the set, so the result cannot name another folder: "../x"
        // becomes "x.sav".
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                        (ch >= '0' && ch <= '9') || ch == '-' || ch == '_' || ch == ' ';
        if (ok) kept.push_back(ch);
        // The limit counts kept characters before the outer spaces are trimmed and without the
        // ending.
        if (kept.size() >= kMaxSaveName) break;
    }
    const auto first = kept.find_first_not_of(' ');
    // Nothing but spaces, or nothing at all, counts as no name; a lone "-" is accepted.
    if (first == std::string::npos) return std::nullopt;
    kept = kept.substr(first, kept.find_last_not_of(' ') - first + 1);
    return kept + ".sav";
}

std::vector<std::string> list_saves() {
    std::vector<std::string> out;
    const std::string dir = saves_dir();
    if (dir.empty()) return out;
    std::error_code ec;
    std::filesystem::directory_iterator it(dir, ec), end;
    // The error_code forms do not throw on a folder fault. A missing folder gives an empty list,
    // and a fault part of the way gives what was found up to it.
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // A separate code, so that a fault on one entry does not end the loop through ec.
        std::error_code fec;
        // The name test also keeps out the temporary files of write_save(), which end in ".tmp".
        if (is_save_file_name(name) && it->is_regular_file(fec)) out.push_back(name);
    }
    // A directory has no fixed order. The sort goes by bytes, so capitals come before small
    // letters.
    std::sort(out.begin(), out.end());
    return out;
}

void write_save(const std::string& file_name, const std::string& text) {
    if (!is_save_file_name(file_name))
        throw LoadError{"'" + shown(file_name) + "' is not a name for a save"};
    // What the loader would refuse is not written, and the earlier save of
    // the name stays.
    if (text.size() > kMaxSaveBytes)
        throw LoadError{
            "the save would be larger than 32 MiB, more than the game can load; no file was "
            "changed"};
    const std::string dir = saves_dir_or_refuse();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw LoadError{"cannot make the saves folder " + shown(dir) + ": " + ec.message()};
    const std::string path = dir + "/" + file_name;
    // The text goes to a temporary file in the same folder, so that the rename below stays within
    // one file system and replaces the earlier save in one go.
    const std::string tmp = dir + "/." + file_name + ".tmp";
    std::filesystem::remove(tmp, ec);  // a stale one (or a link planted there) goes first
    // O_EXCL makes this fail if the name exists again after the removal, so the text always goes
    // to a new file.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) throw LoadError{"cannot write " + shown(tmp) + ": " + std::strerror(errno)};
    const char* p = text.data();
    size_t left = text.size();
    int err = 0;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        // A signal interrupted the call before it wrote anything; the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A count of 0 sets no errno, so EIO stands in for it and the loop cannot spin without
            // progress.
            err = n < 0 ? errno : EIO;
            break;
        }
        // write() may take just part of what it is given, so the loop goes on from where it
        // stopped.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the save's
    // name on an incomplete file.
    if (!err && ::fsync(fd) != 0) err = errno;
    // The file is closed whether or not the writing worked, and an error from before is kept as
    // the cause to report.
    if (::close(fd) != 0 && !err) err = errno;
    if (!err) {
        std::filesystem::rename(tmp, path, ec);
        if (ec) err = ec.value();
    }
    if (err) {
        // The earlier save has not been touched at this point. The call overwrites ec, which is
        // why its value was copied to err above.
        std::filesystem::remove(tmp, ec);
        throw LoadError{"cannot write the save " + shown(path) + ": " + std::strerror(err)};
    }
    // The rename itself is made lasting too.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::string read_save(const std::string& file_name) {
    if (!is_save_file_name(file_name))
        throw LoadError{"'" + shown(file_name) + "' is not the name of a save"};
    const std::string path = saves_dir_or_refuse() + "/" + file_name;
    std::error_code ec;
    // A missing file, a folder and a failed query all end here with the same message.
    if (!std::filesystem::is_regular_file(path, ec))
        throw LoadError{"there is no save " + shown(path)};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxSaveBytes) throw LoadError{shown(path) + " is larger than 32 MiB"};
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        // errno is copied at once, since building the message may change it.
        const int err = errno;
        throw LoadError{shown(path) + " cannot be read: " + std::strerror(err)};
    }
    std::string data(static_cast<size_t>(size) + 1, '\0');  // one more shows a file that grew
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // Asking for the extra byte sets the end-of-file and fail flags on a normal read, so bad() is
    // the test for a real read error.
    if (in.bad()) throw LoadError{shown(path) + " cannot be read"};
    data.resize(static_cast<size_t>(in.gcount()));
    // The size is checked again on the bytes actually read, because the file may have grown since
    // file_size().
    if (data.size() > kMaxSaveBytes) throw LoadError{shown(path) + " is larger than 32 MiB"};
    return data;
}

// --- what handlers call ------------------------------------------------------------

namespace {

// Shared by the immediate and the delayed save. A refusal becomes a notice here, so that it does
// not escape into the world's step; without dialogs, the false result is the one sign of it.
bool save_and_tell(World& w, const std::string& file_name) {
    try {
        write_save(file_name, save_state(w));
        return true;
    } catch (const LoadError& e) {
        if (Dialogs* dialogs = w.dialogs()) dialogs->notice("The game was not saved: " + e.message);
        return false;
    }
}

}  // namespace

bool Scope::save_game(const std::string& typed_name) const {
    const auto name = safe_save_name(typed_name);
    if (!name) {
        if (Dialogs* dialogs = w_->dialogs())
            dialogs->notice("A save needs a name with letters or digits.");
        return false;
    }
    // In the middle of a step the state is half updated, so the save is queued. True then means
    // that it was accepted; a failure while writing shows up later as a notice. The lambda holds
    // its own copy of the name, which has to last until then.
    if (w_->stepping()) {
        w_->request_save([file = *name](World& w) { save_and_tell(w, file); });
        return true;
    }
    return save_and_tell(*w_, *name);
}

bool Scope::load_game(const std::string& file_name) const {
    try {
        // The file is read and checked in full here, so a fault is reported at once. True means
        // that the load was handed to the world, not that the state has already changed.
        load_state(*w_, read_save(file_name));
        return true;
    } catch (const LoadError& e) {
        if (Dialogs* dialogs = w_->dialogs())
            dialogs->notice("The save " + shown(file_name) + " cannot be loaded: " + e.message);
        return false;
    }
}

}  // namespace eng
