// Entering and leaving rooms, the room order, views that follow.
#include <algorithm>
#include <cmath>

#include "engine/self.h"
#include "engine/world.h"

namespace eng {

void Rooms::add(RoomDef room) {
    const std::string name = room.name;
    // A room added under a name already held replaces the earlier one.
    rooms_[name] = std::move(room);
}

const RoomDef* Rooms::get(const std::string& name) const {
    auto it = rooms_.find(name);
    return it == rooms_.end() ? nullptr : &it->second;
}

std::string Rooms::next_after(const std::string& name) const {
    auto it = std::find(order_.begin(), order_.end(), name);
    // An unknown name and the last room of the order both give the empty string.
    if (it == order_.end() || it + 1 == order_.end()) return "";
    return *(it + 1);
}

const RoomCode* Rooms::code(const std::string& name) const {
    auto it = code_.find(name);
    return it == code_.end() ? nullptr : &it->second;
}

std::vector<std::string> Rooms::names() const {
    std::vector<std::string> out;
    for (const auto& [name, room] : rooms_) out.push_back(name);
    return out;
}

bool World::start(const std::string& name) {
    const RoomDef* def = rooms_.get(name);
    if (!def) return false;
    // The copy stays as it is while handlers and room code run, even if they replace the entry in
    // rooms_.
    const RoomDef copy = *def;
    // The start-up room is entered before frame 0, as if at the end of
    // frame -1, so that timers set in it count from frame 0.
    const std::int64_t f = frame_;
    frame_ = f - 1;
    enter_room(copy);
    frame_ = f;
    compact();
    return true;
}

void World::leave_room() {
    // The count is taken first and the list is indexed, so RoomEnd code may add instances; those
    // added do not get RoomEnd themselves.
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance* inst = instances_[i].get();
        if (inst->alive) run(inst, Slot::RoomEnd);
    }
    for (auto& owned : instances_) owned->alive = false;
    reset_indexes();
    instances_.clear();
    hot_.clear();
    by_id_.clear();
    has_dead_ = false;
}

void World::set_placed_field(Instance* inst, const std::string& field, double value) {
    static const std::pair<const char*, Field> kByName[] = {
        {"hspeed", Field::hspeed},
        {"vspeed", Field::vspeed},
        {"speed", Field::speed},
        {"direction", Field::direction},
        {"gravity", Field::gravity},
        {"gravity_direction", Field::gravity_direction},
        {"friction", Field::friction},
        {"image_index", Field::image_index},
        {"image_speed", Field::image_speed},
        {"image_xscale", Field::image_xscale},
        {"image_yscale", Field::image_yscale},
        {"image_angle", Field::image_angle},
        {"image_blend", Field::image_blend},
        {"image_alpha", Field::image_alpha},
        {"depth", Field::depth},
    };
    // These three fields go through their own paths; the rest are looked up in kByName, and a name
    // found nowhere changes nothing.
    if (field == "visible")
        inst->visible = value != 0;
    else if (field == "solid")
        set_solid(inst, value != 0);
    else if (field == "sprite")
        set_sprite(inst, static_cast<SpriteId>(value));
    else
        for (const auto& [name, f] : kByName)
            if (field == name) set(inst, f, value);
}

void World::enter_room(const RoomDef& def) {
    // RoomEnd code must still see the old room, so this comes before room_ is replaced.
    leave_room();
    room_ = def;
    reset_indexes();  // sized for the new room
    for (int v = 0; v < kViews; ++v)
        views_[static_cast<size_t>(v)] = def.views[static_cast<size_t>(v)].view;
    layers_ = def.layers;
    for (const PlacedInstance& p : def.placed) {
        const TypeDef* tdef = types_.get(p.type);
        // A placed instance of an unknown type is skipped before it takes an id.
        if (!tdef) continue;
        auto owned = std::make_unique<Instance>();
        Instance* inst = owned.get();
        inst->id = next_id_++;
        inst->type = p.type;
        inst->x = inst->xprevious = p.x;
        inst->y = inst->yprevious = p.y;
        apply_type_defaults(inst, tdef, true);
        // The map's fields come after the type's defaults and so override them.
        for (const auto& [field, value] : p.fields) set_placed_field(inst, field, value);
        add_instance(std::move(owned));
        count_in(inst);
        touch(inst);
        // Create runs before the next placed instance is made, so its code cannot count on those
        // placed later.
        run(inst, Slot::Create);
    }
    // Room code runs after the Create of the placed instances and before RoomStart.
    if (const RoomCode* code = rooms_.code(def.name)) {
        Scope scope(*this);
        (*code)(scope);
    }
    raise_all(Slot::RoomStart);
    for (int v = 0; v < kViews; ++v) {
        const ViewDef& vd = def.views[static_cast<size_t>(v)];
        // A follow target already set by handlers or room code is kept; otherwise the type named
        // in the room is looked up now that its instances exist.
        if (!vd.follow_type.empty() && views_[static_cast<size_t>(v)].follow == kNoInstance) {
            if (Instance* f = first_of(types_.find(vd.follow_type)))
                views_[static_cast<size_t>(v)].follow = f->id;
        }
    }
    update_views();
}

void World::update_views() {
    for (View& v : views_) {
        if (v.follow == kNoInstance) continue;
        const Instance* f = find(v.follow);
        if (!f) continue;
        // A border is held to half the view, or the two sides would pull against each other. With
        // w 640 and hborder 320, a target at x 500 moves a view at 0 to 500 + 320 - 640 = 180.
        const double hb = std::min(v.hborder, v.w / 2), vb = std::min(v.vborder, v.h / 2);
        if (f->x - v.x < hb) v.x = f->x - hb;
        if (v.x + v.w - f->x < hb) v.x = f->x + hb - v.w;
        if (f->y - v.y < vb) v.y = f->y - vb;
        if (v.y + v.h - f->y < vb) v.y = f->y + vb - v.h;
        // The inner max gives 0 for a room smaller than the view, since std::clamp needs its low
        // bound not above its high one.
        v.x = std::clamp(v.x, 0.0, std::max(0.0, room_.width - v.w));
        v.y = std::clamp(v.y, 0.0, std::max(0.0, room_.height - v.h));
    }
}

void World::request_room(const std::string& name) {
    if (!rooms_.get(name)) return;
    // A requested end of the game is final; otherwise the latest request replaces the one before
    // it.
    if (pending_.kind == Pending::End) return;
    pending_ = Pending{Pending::Room, name, {}};
}

void World::request_restart() {
    if (pending_.kind == Pending::End) return;
    pending_ = Pending{Pending::Restart, "", {}};
}

void World::request_next_room() {
    request_room(next_room_name());
}

void World::request_game_end() {
    pending_ = Pending{Pending::End, "", {}};
}

void World::request_load(std::function<void(World&)> apply) {
    if (pending_.kind == Pending::End) return;
    pending_ = Pending{Pending::Load, "", std::move(apply)};
}

void World::request_save(std::function<void(World&)> save) {
    // Saves queue up beside pending_, so several can wait and none displaces a room change.
    saves_.push_back(std::move(save));
}

void World::replace_state(const RoomDef& room, std::vector<std::unique_ptr<Instance>> instances,
                          std::int64_t next_id) {
    // Unlike leave_room(), this runs no RoomEnd code: the old instances are marked dead and
    // dropped.
    for (auto& owned : instances_) owned->alive = false;
    instances_ = std::move(instances);
    renumber();
    by_id_.clear();
    // emplace() keeps the first of two equal ids, so the caller must pass instances with distinct
    // ids.
    for (auto& owned : instances_) by_id_.emplace(owned->id, owned.get());
    next_id_ = std::max(next_id_, next_id);  // ids are never reused within a run
    room_ = room;
    has_dead_ = false;
    reset_indexes();
    for (auto& owned : instances_) {
        Instance* inst = owned.get();
        // The new instances start with no place in the indexes just reset; count_in() and touch()
        // then enter them afresh. Clearing these marks after those calls would lose that record.
        inst->grid = inst->solid_grid = GridSlot{};
        inst->gridded = 0;
        inst->geometry_dirty = false;
        inst->listed = kNoType;
        inst->counted = false;
        count_in(inst);
        touch(inst);
    }
}

}  // namespace eng
