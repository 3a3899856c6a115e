/*
 * Keeps a world's instances together with the indexes that must agree with them: the owning list,
 * the hot list beside it in the same order, the map by id and the per-type lists. Creating,
 * destroying, retyping and switching an instance on or off update these together, and mark its
 * mask as changed with touch or take it out of the grids with unplace. The field setters call
 * touch too where a value shapes the mask. Lookups by type walk the type's descendants and pass
 * over entries whose instance is no longer counted.
 */
#include "engine/world.h"

#include <algorithm>
#include <cmath>

#include "engine/self.h"

namespace eng {

World::World() {
    sounds_.attach(&catalog_, nullptr);
}
World::~World() = default;

// --- handlers ----------------------------------------------------------------

const Handler* World::handler(const Instance* inst, Slot slot) const {
    // Looks at the type alone, not at alive or active. destroy depends on this to run
    // Slot::Destroy on an instance it has just marked dead.
    if (!types_.has(inst->type)) return nullptr;
    return types_.resolved(inst->type).slots[static_cast<int>(slot)];
}

void World::run_handler(Instance* inst, const Handler& h) {
    Self self(*this, *inst);
    h(self);
}

void World::run(Instance* inst, Slot slot) {
    if (const Handler* h = handler(inst, slot)) run_handler(inst, *h);
}

void World::run_all(Slot slot) {
    const auto s = static_cast<size_t>(slot);
    // Instances created by a handler land past n and are not visited in this pass.
    const size_t n = hot_.size();
    for (size_t k = 0; k < n; ++k) {
        // A copy, because a handler that creates an instance can make hot_ move its storage.
        // Reading the entry only when its turn comes means an instance destroyed by an earlier
        // handler is passed over.
        const Hot h = hot_[k];
        if (!h.live) continue;
        if (const Handler* fn = types_.resolved(h.type).slots[s]) run_handler(h.inst, *fn);
    }
}

void World::raise_all(Slot slot) {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        // The pointer outlives growth of instances_, since the vector moves only the unique_ptrs
        // and not the instances.
        Instance* inst = instances_[i].get();
        if (inst->alive && inst->active) run(inst, slot);
    }
}

// --- instances ---------------------------------------------------------------

void World::apply_type_defaults(Instance* inst, const TypeDef* def, bool initial) {
    // On a change of type, a new type without a sprite or mask leaves the present one in place,
    // and image_index restarts only when a sprite is taken over. Solid, visible and depth are
    // replaced either way.
    if (initial || def->sprite != kNoSprite) {
        inst->sprite = def->sprite;
        inst->image_index = 0;
    }
    if (initial || def->mask != kNoSprite) inst->mask = def->mask;
    inst->solid = def->solid;
    inst->visible = def->visible;
    inst->depth = def->depth;
}

Instance* World::create(TypeId type, double x, double y) {
    const TypeDef* def = types_.get(type);
    if (!def) return nullptr;
    auto owned = std::make_unique<Instance>();
    Instance* inst = owned.get();
    // Ids only grow here, which is why the per-type lists can use id order as creation order.
    inst->id = next_id_++;
    inst->type = type;
    inst->x = inst->xprevious = x;
    inst->y = inst->yprevious = y;
    apply_type_defaults(inst, def, true);
    add_instance(std::move(owned));
    count_in(inst);
    touch(inst);
    // Runs last, when the instance is in the indexes, so the handler can find, retype or destroy
    // it. The pointer returned may therefore already be dead.
    run(inst, Slot::Create);
    return inst;
}

void World::destroy(Instance* inst) {
    // alive is cleared before the Destroy handler runs, so a handler that destroys its own
    // instance returns here instead of recursing.
    if (!inst || !inst->alive) return;
    // Gone from every event, contact and query from this moment, its own
    // destruction handler included; its fields stay readable until the frame
    // ends.
    inst->alive = false;
    inst->dying = true;
    if (Hot* h = hot_of(inst)) h->live = false;
    by_id_.erase(inst->id);
    has_dead_ = true;
    count_out(inst);
    unplace(inst);
    run(inst, Slot::Destroy);
}

void World::change_type(Instance* inst, TypeId type, bool events) {
    const TypeDef* def = types_.get(type);
    if (!inst || !inst->alive || !def) return;
    if (events) {
        run(inst, Slot::Destroy);
        // The Destroy handler may have destroyed the instance itself; it then keeps its old type
        // and gets no Create.
        if (!inst->alive) return;
    }
    if (inst->type != type) {
        // listed can name only one type, so the entry in the old list is erased rather than left
        // as a hole. An inactive instance stays unlisted after this until it is activated, as
        // count_in refuses it.
        unlist(inst);
        inst->type = type;
        if (Hot* h = hot_of(inst)) h->type = type;
        count_in(inst);
    }
    apply_type_defaults(inst, def, false);
    touch(inst);
    if (events) run(inst, Slot::Create);
}

void World::set_active(Instance* inst, bool active) {
    if (!inst || !inst->alive || inst->active == active) return;
    // Must come before count_in, which refuses an instance that is not active.
    inst->active = active;
    if (Hot* h = hot_of(inst)) h->live = active;
    if (active) {
        count_in(inst);
        touch(inst);
    } else {
        count_out(inst);
        unplace(inst);
    }
}

void World::deactivate(Instance* inst) {
    set_active(inst, false);
}

void World::deactivate_type(TypeId type) {
    for (Instance* inst : instances_of(type)) set_active(inst, false);
}

void World::deactivate_region(double left, double top, double width, double height,
                              const Instance* except) {
    const Shape area = Shape::box(left, top, left + width, top + height);
    // Collected first, since set_active takes instances out of the grid. What the grid gives is
    // only a candidate, so the mask itself is tested afterwards, and an instance without a mask
    // stays active.
    std::vector<Instance*> hit;
    flush();
    index_all();
    grid_.collect(area, hit);
    for (Instance* inst : hit) {
        if (inst == except || !inst->alive || !inst->active) continue;
        const Shape* m = current_mask(inst);
        if (m && overlap(*m, area)) set_active(inst, false);
    }
}

void World::activate_all() {
    for (auto& owned : instances_) set_active(owned.get(), true);
}

// --- the hot list ---------------------------------------------------------------

World::Hot World::hot_entry(Instance* inst) {
    // The timer bits start at 0 and are filled in below: timers 0 and 3 running give 1 | 8 = 9.
    Hot h{inst, inst->type, 0, inst->alive && inst->active, inst->timeline.index >= 0};
    for (size_t k = 0; k < kTimers; ++k)
        if (inst->timers[k] > 0) h.timers = static_cast<std::uint16_t>(h.timers | (1u << k));
    return h;
}

void World::add_instance(std::unique_ptr<Instance> owned) {
    Instance* inst = owned.get();
    // The position the instance is about to take in both instances_ and hot_. hot_of finds entries
    // by it, so the two lists must grow together.
    inst->order = instances_.size();
    instances_.push_back(std::move(owned));
    hot_.push_back(hot_entry(inst));
    by_id_.emplace(inst->id, inst);
}

// Needed once instances have moved within instances_: until order and hot_ match again, hot_of can
// answer nullptr for a living instance and its changes would miss the hot list.
void World::renumber() {
    hot_.clear();
    hot_.reserve(instances_.size());
    for (size_t k = 0; k < instances_.size(); ++k) {
        instances_[k]->order = k;
        hot_.push_back(hot_entry(instances_[k].get()));
    }
}

// --- the per-type index --------------------------------------------------------

void World::count_in(Instance* inst) {
    // counted means the instance is included in its list's count; listed names the type whose
    // items hold an entry for it, which may be a hole. Testing counted first keeps a second call
    // from counting it twice.
    if (inst->counted || !inst->alive || !inst->active || !types_.has(inst->type)) return;
    const auto t = static_cast<size_t>(inst->type);
    if (by_type_.size() <= t) by_type_.resize(t + 1);
    TypeList& list = by_type_[t];
    // A deactivated instance left its entry behind: count_out made it count 0, holes 1, and this
    // branch brings it back to count 1, holes 0 without moving anything.
    if (inst->listed == inst->type) {
        --list.holes;  // its old entry is still in place
    } else {
        auto& items = list.items;
        // A new instance has the highest id and goes to the end. An older one returning after a
        // retype or a dropped hole is placed by id: 7 into 5, 9, 12 stops at 9 and gives 5, 7, 9,
        // 12.
        auto at = items.end();
        if (!items.empty() && items.back()->id > inst->id)
            at = std::lower_bound(items.begin(), items.end(), inst->id,
                                  [](const Instance* e, InstanceId id) { return e->id < id; });
        items.insert(at, inst);
        inst->listed = inst->type;
    }
    ++list.count;
    inst->counted = true;
}

// Leaves the entry as a hole instead of erasing it, which would shift the rest of the list. listed
// is kept so that count_in can take the same entry back.
void World::count_out(Instance* inst) {
    if (!inst->counted) return;
    TypeList& list = by_type_[static_cast<size_t>(inst->listed)];
    --list.count;
    ++list.holes;
    inst->counted = false;
}

void World::unlist(Instance* inst) {
    // Turns a counted entry into a hole first, so taking one from holes after the erase is right
    // whether or not the instance was counted.
    count_out(inst);
    if (inst->listed == kNoType) return;
    auto& list = by_type_[static_cast<size_t>(inst->listed)];
    auto at = std::lower_bound(list.items.begin(), list.items.end(), inst->id,
                               [](const Instance* e, InstanceId id) { return e->id < id; });
    if (at != list.items.end() && *at == inst) {
        list.items.erase(at);
        --list.holes;
    }
    inst->listed = kNoType;
}

// Reads each entry through its pointer, dead instances included, so a hole has to be gone from
// items before its instance is freed.
void World::drop_holes(TypeList& list, TypeId type) const {
    if (list.holes == 0) return;
    auto& items = list.items;
    items.erase(std::remove_if(items.begin(), items.end(),
                               [type](Instance* e) {
                                   if (e->counted) return false;
                                   // Otherwise count_in would later reclaim an entry that no
                                   // longer exists, and the instance would be counted but missing
                                   // from items.
                                   if (e->listed == type) e->listed = kNoType;
                                   return true;
                               }),
                items.end());
    list.holes = 0;
}

// The instances' own counted and listed are not reset: one still marked counted would be refused
// by count_in afterwards. The grids take their size from room_, so it has to be set beforehand.
void World::reset_indexes() {
    by_type_.clear();
    dirty_.clear();
    scratch_.clear();
    indexed_.clear();
    all_indexed_ = false;
    grid_.reset(room_.width, room_.height);
    solid_grid_.reset(room_.width, room_.height);
}

Instance* World::find(InstanceId id) const {
    auto it = by_id_.find(id);
    // by_id_ still holds deactivated instances, so being in the map is not enough.
    if (it == by_id_.end() || !it->second->alive || !it->second->active) return nullptr;
    return it->second;
}

std::vector<Instance*> World::instances_of(TypeId type) const {
    std::vector<Instance*> out;
    int lists = 0;
    for (TypeId t : types_.descendants(type)) {
        // by_type_ reaches only as far as the highest type counted so far. Stopping here, rather
        // than skipping, relies on descendants coming in ascending order.
        if (static_cast<size_t>(t) >= by_type_.size()) break;
        TypeList& list = by_type_[static_cast<size_t>(t)];
        if (list.count == 0) continue;
        // Cleans up once holes pass a quarter of the entries: with 12 entries, 3 holes stay (12 >
        // 12 is false) and 4 go (16 > 12).
        if (list.holes * 4 > list.items.size()) drop_holes(list, t);
        for (Instance* inst : list.items)
            if (inst->counted) out.push_back(inst);
        ++lists;
    }
    // Each list is already in id order, so only a result joined from several needs sorting.
    if (lists > 1)
        std::sort(out.begin(), out.end(),
                  [](const Instance* a, const Instance* b) { return a->id < b->id; });
    return out;
}

Instance* World::first_of(TypeId type) const {
    Instance* best = nullptr;
    for (TypeId t : types_.descendants(type)) {
        if (static_cast<size_t>(t) >= by_type_.size()) break;
        TypeList& list = by_type_[static_cast<size_t>(t)];
        if (list.count == 0) continue;
        size_t skipped = 0;
        // Points at the instance, not into items, so it stays good when drop_holes shifts the
        // list.
        Instance* first = nullptr;
        for (Instance* inst : list.items) {
            if (inst->counted) {
                first = inst;
                break;
            }
            ++skipped;
        }
        // Holes at the front would be walked again by every later call.
        if (skipped > 8) drop_holes(list, t);
        // The lowest id among the lists' first entries is the oldest instance overall, the one
        // instances_of would put first.
        if (first && (!best || first->id < best->id)) best = first;
    }
    return best;
}

int World::count_of(TypeId type) const {
    int n = 0;
    for (TypeId t : types_.descendants(type)) {
        if (static_cast<size_t>(t) >= by_type_.size()) break;
        // count leaves holes out, so no list has to be walked.
        n += by_type_[static_cast<size_t>(t)].count;
    }
    return n;
}

bool World::any_of(TypeId type) const {
    for (TypeId t : types_.descendants(type)) {
        if (static_cast<size_t>(t) >= by_type_.size()) break;
        if (by_type_[static_cast<size_t>(t)].count > 0) return true;
    }
    return false;
}

double World::get(const Instance* i, Field f) const {
    switch (f) {
        case Field::x:
            return i->x;
        case Field::y:
            return i->y;
        case Field::xprevious:
            return i->xprevious;
        case Field::yprevious:
            return i->yprevious;
        case Field::hspeed:
            return i->motion.hspeed;
        case Field::vspeed:
            return i->motion.vspeed;
        case Field::speed:
            return i->motion.speed();
        case Field::direction:
            return i->motion.direction();
        case Field::gravity:
            return i->gravity;
        case Field::gravity_direction:
            return i->gravity_direction;
        case Field::friction:
            return i->friction;
        case Field::image_index:
            return i->image_index;
        case Field::image_speed:
            return i->image_speed;
        case Field::image_xscale:
            return i->image_xscale;
        case Field::image_yscale:
            return i->image_yscale;
        case Field::image_angle:
            return i->image_angle;
        case Field::image_blend:
            return i->image_blend;
        case Field::image_alpha:
            return i->image_alpha;
        case Field::depth:
            return i->depth;
    }
    return 0;
}

// Writes that move or reshape the mask end in touch; without it, queries would go on using the old
// mask. The speed fields are two views of one motion, so each case passes the other half along as
// it stands.
void World::set(Instance* i, Field f, double v) {
    switch (f) {
        case Field::x:
            i->x = v;
            touch(i);
            break;
        case Field::y:
            i->y = v;
            touch(i);
            break;
        case Field::xprevious:
            i->xprevious = v;
            break;
        case Field::yprevious:
            i->yprevious = v;
            break;
        case Field::hspeed:
            i->motion.set_hv(v, i->motion.vspeed);
            break;
        case Field::vspeed:
            i->motion.set_hv(i->motion.hspeed, v);
            break;
        case Field::speed:
            i->motion.set_speed_dir(v, i->motion.direction());
            break;
        case Field::direction:
            i->motion.set_speed_dir(i->motion.speed(), v);
            break;
        case Field::gravity:
            i->gravity = v;
            break;
        case Field::gravity_direction:
            i->gravity_direction = normalise_dir(v);
            break;
        case Field::friction:
            i->friction = v;
            break;
        case Field::image_index:
            i->image_index = v;
            break;
        case Field::image_speed:
            i->image_speed = v;
            break;
        case Field::image_xscale:
            i->image_xscale = v;
            touch(i);
            break;
        case Field::image_yscale:
            i->image_yscale = v;
            touch(i);
            break;
        case Field::image_angle:
            i->image_angle = v;
            touch(i);
            break;
        case Field::image_blend:
            i->image_blend = v;
            break;
        case Field::image_alpha:
            i->image_alpha = v;
            break;
        case Field::depth:
            i->depth = v;
            break;
    }
}

void World::set_sprite(Instance* i, SpriteId s) {
    // An id the catalogue lacks is stored as kNoSprite, for which draw_self draws nothing.
    i->sprite = catalog_.sprites.has(s) ? s : kNoSprite;
    touch(i);
}

void World::set_mask(Instance* i, SpriteId s) {
    i->mask = catalog_.sprites.has(s) ? s : kNoSprite;
    touch(i);
}

void World::set_solid(Instance* i, bool solid) {
    i->solid = solid;
    // The mask is unchanged, but membership of the solid grid depends on this flag.
    touch(i);
}

void World::set_timer(Instance* i, int k, double n) {
    if (k < 0 || k >= kTimers) return;
    const auto ks = static_cast<size_t>(k);
    // Any negative n is stored as -1, and 0 becomes 1 so that the timer still counts as running.
    // For k = 2, n = 0 stores 1 and sets bit 4, while n = -5 stores -1 and clears it.
    i->timers[ks] = n < 0 ? -1 : (n == 0 ? 1 : n);
    i->timer_set_frame[ks] = frame_;
    // The bit has to follow the timer, as an instance whose bits are clear can be passed by
    // without its timers being read.
    if (Hot* h = hot_of(i)) {
        const auto bit = static_cast<std::uint16_t>(1u << k);
        h->timers = static_cast<std::uint16_t>(n < 0 ? (h->timers & ~bit) : (h->timers | bit));
    }
}

void World::set_timeline(Instance* i, TimelineId tl, double position, bool running, bool loop) {
    if (!catalog_.timelines.has(tl)) return;
    i->timeline.index = tl;
    i->timeline.position = position;
    i->timeline.running = running;
    i->timeline.loop = loop;
    // The stamp sets a change made during the Timelines phase apart from one made in any other
    // phase.
    if (phase_ == Phase::Timelines) i->timeline.set_in_phase = frame_;
    // Set even when running is false: the flag says that a timeline was set, not that it plays.
    if (Hot* h = hot_of(i)) h->timeline = true;
}

void World::set_timeline_position(Instance* i, double position) {
    i->timeline.position = position;
    if (phase_ == Phase::Timelines) i->timeline.set_in_phase = frame_;
}

void World::set_motion(Instance* i, double dir, double speed) {
    i->motion.set_speed_dir(speed, dir);
}

void World::add_motion(Instance* i, double dir, double speed) {
    // Adds the components, not the speeds, so opposite motions cancel out.
    i->motion.set_hv(i->motion.hspeed + lengthdir_x(speed, dir),
                     i->motion.vspeed + lengthdir_y(speed, dir));
}

// --- engine values -------------------------------------------------------------

void World::set_health(double v) {
    // Only a drop that ends at or below zero raises the event: 10 to 0 does, 0 to -5 does again,
    // -5 to 0 does not. The value is stored first, so handlers read the new one and may set it
    // again.
    const double old = health_;
    health_ = v;
    if (v < old && v <= 0) raise_all(Slot::NoHealth);
}

void World::set_lives(double v) {
    // Follows the rule of set_health, so setting 0 while lives are already 0 raises nothing.
    const double old = lives_;
    lives_ = v;
    if (v < old && v <= 0) raise_all(Slot::NoLives);
}

// --- services ----------------------------------------------------------------

void World::add_effect(Effect e) {
    // Drawn before the cap is checked, so later random numbers do not depend on how full effects_
    // is.
    e.seed = rng_.next();
    if (effects_.size() >= kMaxEffects) return;
    effects_.push_back(e);
}

void World::draw_self(const Instance* inst) {
    if (inst->sprite == kNoSprite) return;
    // The reference points into commands and holds only until the next command is added. The
    // values are copied now, so later changes to the instance do not alter this picture; visible
    // is not consulted here.
    DrawCommand& c = draw_list_.commands.emplace_back();
    c.op = DrawOp::Sprite;
    c.asset = inst->sprite;
    c.frame = inst->image_index;
    c.x = inst->x;
    c.y = inst->y;
    c.xscale = inst->image_xscale;
    c.yscale = inst->image_yscale;
    c.angle = inst->image_angle;
    c.colour = static_cast<int>(held_tint(inst->image_blend));
    c.alpha = inst->image_alpha;
}

}  // namespace eng
