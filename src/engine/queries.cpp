// Masks and the queries that game code asks of the world.
#include <algorithm>
#include <cmath>
#include <limits>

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
    return mask_at(inst, inst->x, inst->y);
}

bool World::overlaps(const Instance* a, const Instance* b) const {
    auto ma = mask_of(a);
    if (!ma) return false;
    auto mb = mask_of(b);
    return mb && overlap(*ma, *mb);
}

std::vector<Instance*> World::overlapping(const Shape& shape, TypeId type, const Instance* except,
                                          bool solid_only) const {
    std::vector<Instance*> out;
    for (const auto& owned : instances_) {
        Instance* b = owned.get();
        if (b == except || !b->alive || !b->active) continue;
        if (solid_only ? !b->solid : !types_.is_a(b->type, type)) continue;
        auto mb = mask_of(b);
        if (mb && overlap(shape, *mb)) out.push_back(b);
    }
    return out;
}

bool World::place_free(const Instance* inst, double x, double y) const {
    auto m = mask_at(inst, x, y);
    if (!m) return true;
    return overlapping(*m, kNoType, inst, true).empty();
}

bool World::place_meeting(const Instance* inst, double x, double y, TypeId type) const {
    auto m = mask_at(inst, x, y);
    if (!m || !types_.has(type)) return false;
    return !overlapping(*m, type, inst).empty();
}

Instance* World::instance_position(double px, double py, TypeId type) const {
    if (!types_.has(type)) return nullptr;
    for (const auto& owned : instances_) {
        Instance* b = owned.get();
        if (!b->alive || !b->active || !types_.is_a(b->type, type)) continue;
        auto mb = mask_of(b);
        if (mb && contains(*mb, px, py)) return b;
    }
    return nullptr;
}

Instance* World::collision_rectangle(double x1, double y1, double x2, double y2, TypeId type,
                                     const Instance* except) const {
    if (!types_.has(type)) return nullptr;
    const Shape area =
        Shape::box(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + 1, std::max(y1, y2) + 1);
    auto hits = overlapping(area, type, except);
    return hits.empty() ? nullptr : hits.front();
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
    auto m = mask_of(inst);
    const double w = room_.width, h = room_.height;
    if (!m) return inst->x < 0 || inst->x >= w || inst->y < 0 || inst->y >= h;
    return m->right <= 0 || m->left >= w || m->bottom <= 0 || m->top >= h;
}

// --- paths -------------------------------------------------------------------

namespace {
double path_length(const PathInfo& p) {
    double len = 0;
    for (size_t i = 1; i < p.points.size(); ++i)
        len += point_distance(p.points[i - 1].x, p.points[i - 1].y, p.points[i].x, p.points[i].y);
    return len;
}

Point path_point(const PathInfo& p, double distance) {
    if (p.points.empty()) return {};
    double left = distance;
    for (size_t i = 1; i < p.points.size(); ++i) {
        const PathPoint& a = p.points[i - 1];
        const PathPoint& b = p.points[i];
        const double seg = point_distance(a.x, a.y, b.x, b.y);
        if (left <= seg && seg > 0) {
            const double t = left / seg;
            return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
        }
        left -= seg;
    }
    return {p.points.back().x, p.points.back().y};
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
        i->x = start.x;
        i->y = start.y;
    }
}

void World::path_end(Instance* i) {
    i->path.index = -1;
    i->motion.set_speed_dir(0, i->motion.direction);
}

void World::path_step(Instance* i) {
    const PathInfo* p = catalog_.paths.get(i->path.index);
    if (!p) {
        i->path.index = -1;
        return;
    }
    PathState& ps = i->path;
    const double len = path_length(*p);
    ps.distance += ps.speed;
    bool ended = false;
    if (ps.distance >= len || ps.distance <= 0) {
        const bool forward_end = ps.distance >= len;
        if (ps.speed != 0 && (forward_end ? ps.speed > 0 : ps.speed < 0)) ended = true;
        ps.distance = std::clamp(ps.distance, 0.0, len);
    }
    Point at = path_point(*p, ps.distance);
    const double nx = at.x + ps.xoffset, ny = at.y + ps.yoffset;
    const double dx = nx - i->x, dy = ny - i->y;
    i->x = nx;
    i->y = ny;
    i->motion.set_hv(dx, dy);
    if (!ended) return;
    switch (ps.end_action) {
        case PathEnd::Stop:
            ps.index = -1;
            i->motion.set_speed_dir(0, i->motion.direction);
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
