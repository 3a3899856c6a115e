/*
 * Writes the world as one ordered JSON object, reading it through a const reference. The order of
 * the assignments is the order of the keys in the output, so moving a line changes the dump. Types
 * and assets are written by name rather than by number. Instances go through a helper of their
 * own, and the other parts are built in place.
 */
#include "engine/dump.h"

namespace eng {

using nlohmann::ordered_json;

namespace {

ordered_json instance_json(const World& w, const Instance& i) {
    ordered_json j;
    j["id"] = i.id;
    j["type"] = w.types().name(i.type);
    j["x"] = i.x;
    j["y"] = i.y;
    j["xprevious"] = i.xprevious;
    j["yprevious"] = i.yprevious;
    j["hspeed"] = i.motion.hspeed;
    j["vspeed"] = i.motion.vspeed;
    j["speed"] = i.motion.speed();
    j["direction"] = i.motion.direction();
    j["gravity"] = i.gravity;
    j["gravity_direction"] = i.gravity_direction;
    // A missing sprite or timeline is written as null, so its key is present for each instance.
    if (i.sprite == kNoSprite)
        j["sprite"] = nullptr;
    else
        j["sprite"] = w.catalog().sprites.name(i.sprite);
    j["image_index"] = i.image_index;
    j["image_blend"] = i.image_blend;
    j["image_alpha"] = i.image_alpha;
    j["visible"] = i.visible;
    j["active"] = i.active;
    j["depth"] = i.depth;
    j["timers"] = i.timers;
    // A negative index means that the instance has no timeline, and it must not reach the name
    // lookup.
    if (i.timeline.index < 0) {
        j["timeline"] = nullptr;
    } else {
        j["timeline"] = ordered_json{{"index", w.catalog().timelines.name(i.timeline.index)},
                                     {"position", i.timeline.position},
                                     {"running", i.timeline.running},
                                     {"loop", i.timeline.loop}};
    }
    // Starting from an explicit object makes an instance without values show {} where a default
    // JSON value would show null. The lists and maps below start the same way.
    ordered_json values = ordered_json::object();
    for (const auto& [k, v] : i.values.items()) values[ValueKey::name_of(k)] = v;
    j["values"] = values;
    return j;
}

}  // namespace

ordered_json dump_state(const World& w) {
    ordered_json d;
    d["frame"] = w.frame();
    d["room"] = w.room_name();
    d["lives"] = w.lives();
    d["health"] = w.health();
    d["score"] = w.score();
    ordered_json globals = ordered_json::object();
    for (const auto& slot : w.globals().slots()) globals[slot.name] = *slot.value;
    d["globals"] = globals;
    ordered_json instances = ordered_json::array();
    for (const auto& owned : w.all_instances())
        if (owned->alive) instances.push_back(instance_json(w, *owned));
    d["instances"] = instances;
    ordered_json views = ordered_json::array();
    for (size_t n = 0; n < w.views().size(); ++n) {
        const View& v = w.views()[n];
        if (!v.defined) continue;
        // Undefined views are skipped, so the index is written out: with views 0 and 2 defined,
        // the second entry has index 2. The braces become a JSON object because each entry is a
        // pair that starts with a string.
        views.push_back({{"index", n},
                         {"visible", v.visible},
                         {"x", v.x},
                         {"y", v.y},
                         {"port_x", v.port_x},
                         {"port_y", v.port_y}});
    }
    d["views"] = views;
    ordered_json layers = ordered_json::array();
    for (size_t n = 0; n < w.layers().size(); ++n) {
        const Layer& l = w.layers()[n];
        if (!l.defined) continue;
        layers.push_back({{"index", n}, {"visible", l.visible}});
    }
    d["layers"] = layers;
    ordered_json playing = ordered_json::array();
    // Having a voice is not enough to be listed; it must also be playing at the current frame.
    for (const auto& [s, voice] : w.sounds().voices())
        if (w.sounds().is_playing(s, w.frame())) playing.push_back(w.catalog().sounds.name(s));
    d["sounds_playing"] = playing;
    ordered_json started = ordered_json::array();
    for (const auto& st : w.sounds().started())
        started.push_back({{"frame", st.frame}, {"sound", w.catalog().sounds.name(st.sound)}});
    d["sounds_started"] = started;
    ordered_json counts = ordered_json::object();
    for (const auto& [s, n] : w.sounds().start_counts()) counts[w.catalog().sounds.name(s)] = n;
    d["sound_start_counts"] = counts;
    return d;
}

}  // namespace eng
