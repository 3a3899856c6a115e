#include "engine/grid.h"

#include <algorithm>
#include <cmath>

#include "engine/instance.h"

namespace eng {

namespace {
int cell(double v) {
    const double c = std::floor(v / SpatialGrid::kCell);
    return static_cast<int>(std::clamp(c, -1e9, 1e9));
}
}  // namespace

GridSlot SpatialGrid::cells_of(const Shape& s) {
    GridSlot c;
    c.x0 = cell(s.left);
    c.y0 = cell(s.top);
    // Half-open boxes: a right edge on a cell line does not reach that cell.
    c.x1 = std::max(c.x0, cell(std::nextafter(s.right, -1e300)));
    c.y1 = std::max(c.y0, cell(std::nextafter(s.bottom, -1e300)));
    const long count = (static_cast<long>(c.x1) - c.x0 + 1) * (static_cast<long>(c.y1) - c.y0 + 1);
    c.oversized = count > kMaxCells || count <= 0;
    c.placed = true;
    return c;
}

void SpatialGrid::add_to(Instance* inst, const GridSlot& c) {
    if (c.oversized) {
        oversized_.push_back(inst);
        return;
    }
    for (int cx = c.x0; cx <= c.x1; ++cx)
        for (int cy = c.y0; cy <= c.y1; ++cy) cells_[key(cx, cy)].push_back(inst);
}

void SpatialGrid::take_from(Instance* inst, const GridSlot& c) {
    auto drop = [inst](std::vector<Instance*>& v) {
        auto it = std::find(v.begin(), v.end(), inst);
        if (it != v.end()) {
            *it = v.back();
            v.pop_back();
        }
    };
    if (c.oversized) {
        drop(oversized_);
        return;
    }
    for (int cx = c.x0; cx <= c.x1; ++cx) {
        for (int cy = c.y0; cy <= c.y1; ++cy) {
            auto it = cells_.find(key(cx, cy));
            if (it == cells_.end()) continue;
            drop(it->second);
            if (it->second.empty()) cells_.erase(it);
        }
    }
}

void SpatialGrid::place(Instance* inst, const Shape* box) {
    GridSlot& slot = inst->grid;
    if (!box || box->empty()) {
        remove(inst);
        return;
    }
    GridSlot next = cells_of(*box);
    if (slot.placed && slot.x0 == next.x0 && slot.y0 == next.y0 && slot.x1 == next.x1 &&
        slot.y1 == next.y1 && slot.oversized == next.oversized)
        return;
    if (slot.placed) take_from(inst, slot);
    next.seen = slot.seen;
    slot = next;
    add_to(inst, slot);
}

void SpatialGrid::remove(Instance* inst) {
    if (!inst->grid.placed) return;
    take_from(inst, inst->grid);
    inst->grid.placed = false;
}

void SpatialGrid::clear() {
    cells_.clear();
    oversized_.clear();
}

void SpatialGrid::candidates(const Shape& area, std::vector<Instance*>& out) {
    out.clear();
    if (++stamp_ == 0) stamp_ = 1;  // a wrap makes stale stamps harmless only from 1 on
    auto take = [&](Instance* i) {
        if (i->grid.seen == stamp_) return;
        i->grid.seen = stamp_;
        out.push_back(i);
    };
    for (Instance* i : oversized_) take(i);
    if (area.empty()) return;
    const GridSlot c = cells_of(area);
    if (c.oversized) {
        // A query over a huge area: visit every registered instance.
        for (auto& [k, v] : cells_)
            for (Instance* i : v) take(i);
        return;
    }
    for (int cx = c.x0; cx <= c.x1; ++cx) {
        for (int cy = c.y0; cy <= c.y1; ++cy) {
            auto it = cells_.find(key(cx, cy));
            if (it == cells_.end()) continue;
            for (Instance* i : it->second) take(i);
        }
    }
}

}  // namespace eng
