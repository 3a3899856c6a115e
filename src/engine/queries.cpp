// Masks and the queries that game code asks of the world.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/world.h"

namespace eng {

std::optional<Shape> World::mask_at(const Instance* inst, double x, double y) const {
    const SpriteInfo* s = catalog_.sprites.get(inst->mask != kNoSprite ? inst->mask : inst->sprite);
    if (inst->sprite == kNoSprite && inst->mask == kNoSprite) s = nullptr;
    if (!s) {
        // A sprite of none falls back to the type's mask sprite.
        const TypeDef* def = types_.get(inst->type);
        if (inst->sprite == kNoSprite && def && def->mask != kNoSprite)
            s = catalog_.sprites.get(def->mask);
    }
    if (!s) return std::nullopt;
    return make_mask(x, y, s->xorigin, s->yorigin, s->box_left, s->box_top, s->box_right,
                     s->box_bottom, inst->image_xscale, inst->image_yscale, inst->image_angle);
}

std::optional<Shape> World::mask_of(const Instance* inst) const {
    if (const Shape* m = current_mask(inst)) return *m;
    return std::nullopt;
}

// --- the geometry index ----------------------------------------------------------

void World::touch(Instance* inst) const {
    if (inst->geometry_dirty) return;
    inst->geometry_dirty = true;
    dirty_.push_back(inst);
}

namespace {
constexpr std::uint8_t kInGrid = 1, kInSolidGrid = 2;
}

void World::refresh(Instance* inst) const {
    inst->geometry_dirty = false;
    auto m = mask_at(inst, inst->x, inst->y);
    inst->has_mask = m.has_value();
    if (m) {
        // The corners are copied only when they count, which spares a
        // crowd of plain boxes two cache lines each.
        Shape& kept = inst->mask_shape;
        kept.left = m->left;
        kept.top = m->top;
        kept.right = m->right;
        kept.bottom = m->bottom;
        kept.turned = m->turned;
        if (m->turned) kept.corners = m->corners;
    }
    if (!m || m->empty() || !inst->alive || !inst->active) {
        unplace(inst);
        return;
    }
    if (indexed(inst->type))
        grid_in(grid_, kInGrid, inst);
    else
        grid_out(grid_, kInGrid, inst);  // it may have been placed under an earlier type
    if (inst->solid)
        grid_in(solid_grid_, kInSolidGrid, inst);
    else
        grid_out(solid_grid_, kInSolidGrid, inst);
}

void World::grid_in(SpatialGrid& grid, std::uint8_t bit, Instance* inst) const {
    grid.place(inst, inst->mask_shape);
    inst->gridded = static_cast<std::uint8_t>(inst->gridded | bit);
}

void World::grid_out(SpatialGrid& grid, std::uint8_t bit, Instance* inst) const {
    if (!(inst->gridded & bit)) return;
    grid.remove(inst);
    inst->gridded = static_cast<std::uint8_t>(inst->gridded & ~bit);
}

void World::unplace(Instance* inst) const {
    grid_out(grid_, kInGrid, inst);
    grid_out(solid_grid_, kInSolidGrid, inst);
}

void World::index_types(const std::vector<TypeId>& types) const {
    if (all_indexed_) return;
    bool added = false;
    for (TypeId t : types) {
        if (t < 0 || indexed(t)) continue;
        const auto k = static_cast<size_t>(t);
        if (k >= indexed_.size()) indexed_.resize(k + 1, 0);
        indexed_[k] = 2;
        added = true;
    }
    if (added) place_newly_indexed();
}

void World::index_all() const {
    if (all_indexed_) return;
    for (const Hot& h : hot_)
        if (h.type >= 0 && static_cast<size_t>(h.type) >= indexed_.size())
            indexed_.resize(static_cast<size_t>(h.type) + 1, 0);
    for (std::uint8_t& flag : indexed_)
        if (flag == 0) flag = 2;
    place_newly_indexed();
    all_indexed_ = true;
}

void World::place_newly_indexed() const {
    for (const Hot& h : hot_) {
        if (!h.live || h.type < 0) continue;
        const auto k = static_cast<size_t>(h.type);
        if (k >= indexed_.size() || indexed_[k] != 2) continue;
        // A marked instance is placed when its mask is brought up to date.
        Instance* i = h.inst;
        if (!i->geometry_dirty && i->has_mask && !i->mask_shape.empty()) grid_in(grid_, kInGrid, i);
    }
    for (std::uint8_t& flag : indexed_)
        if (flag == 2) flag = 1;
}

void World::collect_of(const Shape& area, TypeId type, std::vector<Instance*>& out) const {
    const std::vector<TypeId>& types = types_.descendants(type);
    index_types(types);
    grid_.collect(area, out, &types);
}

template <class Fn>
bool World::any_near_of(const Shape& area, TypeId type, Fn fn) const {
    flush();
    scratch_.clear();
    collect_of(area, type, scratch_);
    for (Instance* b : scratch_)
        if (b->alive && b->active && b->has_mask && fn(b)) return true;
    return false;
}

void World::flush() const {
    for (Instance* inst : dirty_)
        if (inst->geometry_dirty) refresh(inst);
    dirty_.clear();
}

const Shape* World::current_mask(const Instance* inst) const {
    // Only World writes the fields a mask depends on, and it marks the
    // instance when it does, so the cached mask is current unless marked.
    if (inst->geometry_dirty) refresh(const_cast<Instance*>(inst));
    return inst->has_mask ? &inst->mask_shape : nullptr;
}

// Whether fn holds for some active instance whose mask may overlap `area`;
// fn sees current masks and must not change the world.
template <class Fn>
bool World::any_near(const Shape& area, Fn fn, bool solid_only) const {
    flush();
    scratch_.clear();
    if (!solid_only) index_all();
    (solid_only ? solid_grid_ : grid_).collect(area, scratch_);
    for (Instance* b : scratch_)
        if (b->alive && b->active && b->has_mask && fn(b)) return true;
    return false;
}

// --- queries -----------------------------------------------------------------

bool World::overlaps(const Instance* a, const Instance* b) const {
    const Shape* ma = current_mask(a);
    if (!ma) return false;
    const Shape* mb = current_mask(b);
    return mb && overlap(*ma, *mb);
}

std::vector<Instance*> World::overlapping(const Shape& shape, TypeId type, const Instance* except,
                                          bool solid_only) const {
    std::vector<Instance*> out;
    if (!solid_only && !types_.has(type)) return out;
    auto take = [&](Instance* b) {
        if (b != except && (solid_only ? b->solid : types_.is_a(b->type, type)) &&
            overlap(shape, b->mask_shape))
            out.push_back(b);
        return false;
    };
    if (solid_only)
        any_near(shape, take, true);
    else
        any_near_of(shape, type, take);
    std::sort(out.begin(), out.end(),
              [](const Instance* a, const Instance* b) { return a->id < b->id; });
    return out;
}

bool World::place_free(const Instance* inst, double x, double y) const {
    auto m = mask_at(inst, x, y);
    if (!m) return true;
    return !any_near(
        *m, [&](Instance* b) { return b != inst && b->solid && overlap(*m, b->mask_shape); }, true);
}

bool World::place_meeting(const Instance* inst, double x, double y, TypeId type) const {
    auto m = mask_at(inst, x, y);
    if (!m || !types_.has(type)) return false;
    return any_near_of(*m, type, [&](Instance* b) {
        return b != inst && types_.is_a(b->type, type) && overlap(*m, b->mask_shape);
    });
}

namespace {
// Keeps the first in creation order of the instances offered.
struct First {
    Instance* best = nullptr;
    void offer(Instance* b) {
        if (!best || b->id < best->id) best = b;
    }
};
}  // namespace

Instance* World::meeting(const Instance* inst, double x, double y, TypeId type) const {
    auto m = mask_at(inst, x, y);
    if (!m || !types_.has(type)) return nullptr;
    First first;
    any_near_of(*m, type, [&](Instance* b) {
        if (b != inst && types_.is_a(b->type, type) && overlap(*m, b->mask_shape)) first.offer(b);
        return false;
    });
    return first.best;
}

Instance* World::instance_position(double px, double py, TypeId type) const {
    if (!types_.has(type)) return nullptr;
    First first;
    any_near_of(Shape::box(px, py, px, py), type, [&](Instance* b) {
        if (types_.is_a(b->type, type) && contains(b->mask_shape, px, py)) first.offer(b);
        return false;
    });
    return first.best;
}

Instance* World::collision_rectangle(double x1, double y1, double x2, double y2, TypeId type,
                                     const Instance* except) const {
    if (!types_.has(type)) return nullptr;
    const Shape area =
        Shape::box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    First first;
    any_near_of(area, type, [&](Instance* b) {
        if (b != except && types_.is_a(b->type, type) && overlap(area, b->mask_shape))
            first.offer(b);
        return false;
    });
    return first.best;
}

Instance* World::nearest(double x, double y, TypeId type) const {
    Instance* best = nullptr;
    double best_d = std::numeric_limits<double>::infinity();
    for (Instance* b : instances_of(type)) {
        const double d = point_distance(x, y, b->x, b->y);
        if (d < best_d) {
            best_d = d;
            best = b;
        }
    }
    return best;
}

bool World::outside_room(const Instance* inst) const {
    const Shape* m = current_mask(inst);
    const double w = room_.width, h = room_.height;
    if (!m) return inst->x < 0 || inst->x >= w || inst->y < 0 || inst->y >= h;
    return m->right <= 0 || m->left >= w || m->bottom <= 0 || m->top >= h;
}

// Written as the mask's edges are (x plus an offset), so that with the
// sprite's own collision box the foot row is exactly the mask's bottom edge.
double World::foot_x(const Instance* inst) const {
    const SpriteInfo* s = catalog_.sprites.get(inst->sprite);
    return s ? inst->x + (s->width / 2.0 - s->xorigin) : inst->x;
}

double World::foot_y(const Instance* inst) const {
    const SpriteInfo* s = catalog_.sprites.get(inst->sprite);
    return s ? inst->y + (s->height - s->yorigin) : inst->y;
}

// --- moving against solids -------------------------------------------------------

double World::max_travel(double max) const {
    if (max >= 0) return max;
    return std::max(0.0, room_.width) + std::max(0.0, room_.height);
}

namespace {
// A straight move from a start point, by distance along a direction.
struct Ray {
    double x0, y0, dx, dy;
    Ray(double x, double y, double dir) : x0(x), y0(y), dx(dcos(dir)), dy(-dsin(dir)) {}
    Point at(double t) const { return {x0 + dx * t, y0 + dy * t}; }
};

bool same(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

// Given ok at distance lo and not at hi, narrows [lo, hi] to the last
// distance where ok holds and the first where it does not, as close as the
// positions can tell.
template <class Ok>
std::pair<double, double> last_true(const Ray& ray, double lo, double hi, Ok ok) {
    Point plo = ray.at(lo), phi = ray.at(hi);
    for (int i = 0; i < 64; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (!(mid > lo && mid < hi)) break;
        const Point p = ray.at(mid);
        if (same(p, plo) || (!same(p, phi) && ok(p))) {
            lo = mid;
            plo = p;
        } else {
            hi = mid;
            phi = p;
        }
    }
    return {lo, hi};
}
}  // namespace

bool World::move_contact_solid(Instance* inst, double dir, double max) {
    const double limit = max_travel(max);
    if (!(limit > 0) || !place_free(inst, inst->x, inst->y)) return false;
    const Ray ray(inst->x, inst->y, dir);
    auto free_at = [&](Point p) { return place_free(inst, p.x, p.y); };
    // Whether a solid lies anywhere near the stretch [from, to]: the box
    // around the masks at both ends holds every place in between.
    auto clear_between = [&](double from, double to) {
        const Point a = ray.at(from), b = ray.at(to);
        auto ma = mask_at(inst, a.x, a.y), mb = mask_at(inst, b.x, b.y);
        if (!ma || !mb) return true;  // without a mask it touches nothing
        const Shape sweep =
            Shape::box(std::min(ma->left, mb->left), std::min(ma->top, mb->top),
                       std::max(ma->right, mb->right), std::max(ma->bottom, mb->bottom));
        return !any_near(
            sweep,
            [&](Instance* o) { return o != inst && o->solid && overlap(sweep, o->mask_shape); },
            true);
    };
    double done = 0;
    bool touching = false;
    while (done < limit && !touching) {
        // Stretches with no solid near are crossed at once; the others a
        // pixel at a time.
        const double stretch = std::min(done + 64, limit);
        if (clear_between(done, stretch)) {
            done = stretch;
            continue;
        }
        while (done < stretch) {
            const double next = std::min(done + 1, stretch);
            if (!free_at(ray.at(next))) {
                // The last step is shortened to meet the solid exactly.
                done = last_true(ray, done, next, free_at).first;
                touching = true;
                break;
            }
            done = next;
        }
    }
    const Point to = ray.at(done);
    if (same(to, ray.at(0))) return false;
    set(inst, Field::x, to.x);
    set(inst, Field::y, to.y);
    return true;
}

bool World::move_outside_solid(Instance* inst, double dir, double max) {
    const double limit = max_travel(max);
    if (!(limit > 0) || place_free(inst, inst->x, inst->y)) return false;
    const Ray ray(inst->x, inst->y, dir);
    auto blocked_at = [&](Point p) { return !place_free(inst, p.x, p.y); };
    double done = 0;
    while (done < limit) {
        const double next = std::min(done + 1, limit);
        if (!blocked_at(ray.at(next))) {
            // Out by the last step: back to where it just touches the solid.
            done = last_true(ray, done, next, blocked_at).second;
            break;
        }
        done = next;
    }
    const Point to = ray.at(done);
    set(inst, Field::x, to.x);
    set(inst, Field::y, to.y);
    return true;
}

void World::bounce(Instance* inst, bool solid_only) {
    auto blocked = [&](double x, double y) {
        auto m = mask_at(inst, x, y);
        return m && any_near(
                        *m,
                        [&](Instance* b) {
                            return b != inst && (!solid_only || b->solid) &&
                                   overlap(*m, b->mask_shape);
                        },
                        solid_only);
    };
    // Seen from where it stands, or from where it stood before this frame's
    // motion when it already overlaps an obstacle (a partner that is not
    // solid does not put it back).
    double bx = inst->x, by = inst->y;
    if (blocked(bx, by)) {
        bx = inst->xprevious;
        by = inst->yprevious;
    }
    const double h = inst->motion.hspeed, v = inst->motion.vspeed;
    bool side = h != 0 && blocked(bx + h, by);
    bool above_below = v != 0 && blocked(bx, by + v);
    if (!side && !above_below && h != 0 && v != 0 && blocked(bx + h, by + v))
        side = above_below = true;  // a corner
    if (side || above_below) inst->motion.set_hv(side ? -h : h, above_below ? -v : v);
}

void World::wrap(Instance* inst, bool horizontal, bool vertical) {
    const Shape* m = current_mask(inst);
    const Shape box = m ? *m : Shape::box(inst->x, inst->y, inst->x, inst->y);
    const double w = room_.width, h = room_.height;
    // Wholly outside on an axis; without a mask, its point.
    const bool left = m ? box.right <= 0 : inst->x < 0;
    const bool right = m ? box.left >= w : inst->x >= w;
    const bool above = m ? box.bottom <= 0 : inst->y < 0;
    const bool below = m ? box.top >= h : inst->y >= h;
    if (horizontal && (left || right)) set(inst, Field::x, inst->x + (left ? w : -w));
    if (vertical && (above || below)) set(inst, Field::y, inst->y + (above ? h : -h));
}

// --- paths -------------------------------------------------------------------

namespace {
// A closed path runs on from its last point back to its first.
size_t point_count(const PathInfo& p) {
    return p.points.size() + (p.closed && p.points.size() > 1 ? 1 : 0);
}

const PathPoint& point_of(const PathInfo& p, size_t i) {
    return p.points[i % p.points.size()];
}

double segment_length(const PathInfo& p, size_t i) {
    const PathPoint &a = point_of(p, i - 1), &b = point_of(p, i);
    return point_distance(a.x, a.y, b.x, b.y);
}

double path_length(const PathInfo& p) {
    double len = 0;
    for (size_t i = 1; i < point_count(p); ++i) len += segment_length(p, i);
    return len;
}

Point path_point(const PathInfo& p, double distance) {
    if (p.points.empty()) return {};
    double left = distance;
    const size_t n = point_count(p);
    for (size_t i = 1; i < n; ++i) {
        const PathPoint &a = point_of(p, i - 1), &b = point_of(p, i);
        const double seg = segment_length(p, i);
        if (left <= seg && seg > 0) {
            if (left == seg) return {b.x, b.y};
            const double t = left / seg;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        left -= seg;
    }
    const PathPoint& last = point_of(p, n - 1);
    return {last.x, last.y};
}

// The direction of travel at a distance along the path: that of the stretch
// just travelled (the first one at the start going forward, the last one at
// the end going back). False for a path without length.
bool path_heading(const PathInfo& p, double distance, bool forward, double& dir) {
    double from = 0;
    bool found = false;
    for (size_t i = 1; i < point_count(p); ++i) {
        const double seg = segment_length(p, i);
        const double to = from + seg;
        if (seg > 0 && (forward ? !found && distance <= to : from <= distance)) {
            const PathPoint &a = point_of(p, i - 1), &b = point_of(p, i);
            dir = forward ? vector_dir(b.x - a.x, b.y - a.y) : vector_dir(a.x - b.x, a.y - b.y);
            found = true;
        }
        from = to;
    }
    return found;
}
}  // namespace

void World::path_start(Instance* i, PathId path, double speed, PathEnd end, bool relative) {
    const PathInfo* p = catalog_.paths.get(path);
    if (!p || p->points.empty()) return;
    i->path.index = path;
    i->path.speed = speed;
    i->path.end_action = end;
    i->path.distance = speed < 0 ? path_length(*p) : 0;
    const Point start = path_point(*p, i->path.distance);
    if (relative) {
        i->path.xoffset = i->x - start.x;
        i->path.yoffset = i->y - start.y;
    } else {
        i->path.xoffset = 0;
        i->path.yoffset = 0;
        set(i, Field::x, start.x);
        set(i, Field::y, start.y);
    }
}

void World::path_end(Instance* i) {
    i->path.index = -1;
    i->motion.set_speed_dir(0, i->motion.direction());
}

void World::path_step(Instance* i) {
    const PathInfo* p = catalog_.paths.get(i->path.index);
    if (!p || p->points.empty()) {
        i->path.index = -1;
        return;
    }
    PathState& ps = i->path;
    const double len = path_length(*p);
    // A step that would pass an end stops at it.
    ps.distance = std::clamp(ps.distance + ps.speed, 0.0, len);
    const bool ended = (ps.speed > 0 && ps.distance >= len) || (ps.speed < 0 && ps.distance <= 0);
    const Point at = path_point(*p, ps.distance);
    i->x = at.x + ps.xoffset;
    i->y = at.y + ps.yoffset;
    touch(i);
    // The motion fields report the path's motion: its speed, along the
    // stretch just travelled.
    double dir = i->motion.direction();
    if (ps.speed == 0 || !path_heading(*p, ps.distance, ps.speed > 0, dir))
        i->motion.set_speed_dir(0, i->motion.direction());
    else
        i->motion.set_speed_dir(std::fabs(ps.speed), dir);
    if (!ended) return;
    switch (ps.end_action) {
        case PathEnd::Stop:
            ps.index = -1;
            i->motion.set_speed_dir(0, i->motion.direction());
            break;
        case PathEnd::Restart: {
            ps.distance = ps.speed < 0 ? len : 0;
            const Point s = path_point(*p, ps.distance);
            i->x = s.x + ps.xoffset;
            i->y = s.y + ps.yoffset;
            break;
        }
        case PathEnd::Continue: {
            ps.distance = ps.speed < 0 ? len : 0;
            const Point s = path_point(*p, ps.distance);
            ps.xoffset = i->x - s.x;
            ps.yoffset = i->y - s.y;
            break;
        }
        case PathEnd::Reverse:
            ps.speed = -ps.speed;
            break;
    }
    run(i, Slot::PathEnd);
}

}  // namespace eng
