#include "engine/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/instance.h"

namespace eng {

namespace {
// A room wider or taller than this many cells shares its far cells.
constexpr int kMaxSide = 1024;

int cells_across(double extent) {
    if (!(extent > 0)) return 1;
    return static_cast<int>(std::min(std::ceil(extent / SpatialGrid::kCell), double{kMaxSide}));
}
}  // namespace

void SpatialGrid::reset(double room_width, double room_height) {
    nx_ = cells_across(room_width) + 2 * kMargin;
    ny_ = cells_across(room_height) + 2 * kMargin;
    cells_.assign(static_cast<size_t>(nx_) * static_cast<size_t>(ny_), {});
    oversized_.clear();
}

namespace {
// The grid cell of a room coordinate, offset by the margin and clamped to
// [0, last]. With `upper`, the cell of a half-open box's far edge: an edge
// on a cell line does not reach the cell beyond it.
int cell_index(double v, int last, bool upper) {
    // Scaling by a power of two is exact, so a cell line gives a whole number.
    const double c = std::clamp(v * (1 / SpatialGrid::kCell), -1e9, 1e9);
    auto i = static_cast<long>(c);  // toward zero, then down to the floor
    if (static_cast<double>(i) > c || (upper && static_cast<double>(i) == c)) --i;
    return static_cast<int>(std::clamp(i + SpatialGrid::kMargin, 0L, static_cast<long>(last)));
}
}  // namespace

int SpatialGrid::clamp_x(double v, bool upper) const {
    return cell_index(v, nx_ - 1, upper);
}

int SpatialGrid::clamp_y(double v, bool upper) const {
    return cell_index(v, ny_ - 1, upper);
}

GridSlot SpatialGrid::cells_of(const Shape& s) const {
    GridSlot c;
    c.placed = true;
    if (!std::isfinite(s.left) || !std::isfinite(s.right) || !std::isfinite(s.top) ||
        !std::isfinite(s.bottom) || nx_ == 0) {
        c.oversized = true;
        return c;
    }
    c.x0 = clamp_x(s.left, false);
    c.y0 = clamp_y(s.top, false);
    c.x1 = std::max(c.x0, clamp_x(s.right, true));
    c.y1 = std::max(c.y0, clamp_y(s.bottom, true));
    const long count = (static_cast<long>(c.x1) - c.x0 + 1) * (static_cast<long>(c.y1) - c.y0 + 1);
    c.oversized = count > kMaxCells;
    return c;
}

std::vector<Instance*>& SpatialGrid::bucket(Cell& c, TypeId type) {
    for (Bucket& b : c)
        if (b.type == type) return b.items;
    c.push_back({type, {}});
    return c.back().items;
}

void SpatialGrid::add_to(Instance* inst, GridSlot& c) {
    c.type = inst->type;
    if (c.oversized) {
        oversized_.push_back(inst);
        return;
    }
    const bool small = c.small();
    for (int cy = c.y0; cy <= c.y1; ++cy) {
        for (int cx = c.x0; cx <= c.x1; ++cx) {
            std::vector<Instance*>& v = bucket(cell(cx, cy), c.type);
            if (small) c.index_at(cx, cy) = static_cast<int>(v.size());
            v.push_back(inst);
        }
    }
}

void SpatialGrid::take_from(Instance* inst, const GridSlot& c) {
    if (c.oversized) {
        auto it = std::find(oversized_.begin(), oversized_.end(), inst);
        if (it != oversized_.end()) {
            *it = oversized_.back();
            oversized_.pop_back();
        }
        return;
    }
    GridSlot known = c;
    const bool small = c.small();
    for (int cy = c.y0; cy <= c.y1; ++cy) {
        for (int cx = c.x0; cx <= c.x1; ++cx) {
            // Out of its type's list in the cell, the list's last entry taking
            // its place (and noting it).
            Cell& at = cell(cx, cy);
            for (size_t b = 0; b < at.size(); ++b) {
                if (at[b].type != c.type) continue;
                std::vector<Instance*>& v = at[b].items;
                auto k = small ? static_cast<size_t>(known.index_at(cx, cy)) : v.size();
                if (k >= v.size() || v[k] != inst)
                    k = static_cast<size_t>(std::find(v.begin(), v.end(), inst) - v.begin());
                if (k == v.size()) break;
                Instance* moved = v.back();
                v[k] = moved;
                v.pop_back();
                GridSlot& m = moved->*slot_;
                if (m.small()) m.index_at(cx, cy) = static_cast<int>(k);
                // An emptied list stays, with its room, for the next to come.
                break;
            }
        }
    }
}

void SpatialGrid::place(Instance* inst, const Shape& box) {
    GridSlot& slot = inst->*slot_;
    const GridSlot next = cells_of(box);
    if (slot.placed && slot.type == inst->type && slot.oversized == next.oversized &&
        (next.oversized ||
         (slot.x0 == next.x0 && slot.y0 == next.y0 && slot.x1 == next.x1 && slot.y1 == next.y1)))
        return;
    if (slot.placed) take_from(inst, slot);
    slot = next;
    add_to(inst, slot);
}

void SpatialGrid::remove(Instance* inst) {
    GridSlot& slot = inst->*slot_;
    if (!slot.placed) return;
    take_from(inst, slot);
    slot.placed = false;
}

void SpatialGrid::collect(const Shape& area, std::vector<Instance*>& out,
                          const std::vector<TypeId>* types) const {
    auto wanted = [types](TypeId t) {
        return !types || std::binary_search(types->begin(), types->end(), t);
    };
    for (Instance* i : oversized_)
        if (wanted((i->*slot_).type)) out.push_back(i);
    if (nx_ == 0) return;
    const GridSlot q = cells_of(area);
    if (q.oversized) {
        // A query over a huge area: every registered instance, each once, at
        // the first cell of its own range.
        for (int cy = 0; cy < ny_; ++cy)
            for (int cx = 0; cx < nx_; ++cx)
                for (const Bucket& b : cell(cx, cy)) {
                    if (!wanted(b.type)) continue;
                    for (Instance* i : b.items)
                        if ((i->*slot_).x0 == cx && (i->*slot_).y0 == cy) out.push_back(i);
                }
        return;
    }
    for (int cy = q.y0; cy <= q.y1; ++cy) {
        for (int cx = q.x0; cx <= q.x1; ++cx) {
            for (const Bucket& b : cell(cx, cy)) {
                if (!wanted(b.type)) continue;
                for (Instance* i : b.items) {
                    // An instance that covers several cells is reported only
                    // in the first cell that both ranges share.
                    const GridSlot& s = i->*slot_;
                    if (cx == std::max(s.x0, q.x0) && cy == std::max(s.y0, q.y0)) out.push_back(i);
                }
            }
        }
    }
}

}  // namespace eng
