// A uniform spatial grid over instances' mask boxes, so that a query visits
// only the instances near its area and the collision phase grows with the
// number of instances rather than its square. Each cell keeps its instances
// by type, so that a query for some types passes a crowd of others by.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core.h"
#include "engine/geometry.h"

namespace eng {

struct Instance;

// Where an instance stands in the grid; kept in the instance.
struct GridSlot {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells its box covers, clamped to the grid
    bool placed = false;
    bool oversized = false;
    TypeId type = kNoType;  // the type it is kept under
    // Its place in each cell's list when the box covers at most 2 x 2 cells
    // (most do), so that taking it out needs no search of a crowded cell.
    std::array<int, 4> index{};
    bool small() const { return !oversized && x1 - x0 <= 1 && y1 - y0 <= 1; }
    int& index_at(int cx, int cy) { return index[static_cast<size_t>(cx - x0 + 2 * (cy - y0))]; }
};

class SpatialGrid {
   public:
    // The grid keeps each instance's place in the instance's `slot` member.
    explicit SpatialGrid(GridSlot Instance::*slot) : slot_(slot) {}

    static constexpr double kCell = 128;
    // Cells kept around the room; anything further out shares the outermost
    // ring of cells, so that instances that fly off for ever cost no memory.
    static constexpr int kMargin = 8;
    // Boxes covering more cells than this (or no finite area) go on a list
    // that every query visits.
    static constexpr long kMaxCells = 256;

    // Empties the grid and sizes it for a room.
    void reset(double room_width, double room_height);
    // Puts the instance in the cells its box covers; cheap when they and its
    // type did not change.
    void place(Instance* inst, const Shape& box);
    void remove(Instance* inst);

    // Appends every instance whose box may overlap `area` (or contain it,
    // when it is a point), each once, in no particular order; with `types`
    // (ascending), only instances of those types.
    void collect(const Shape& area, std::vector<Instance*>& out,
                 const std::vector<TypeId>* types = nullptr) const;

    size_t oversized_count() const { return oversized_.size(); }

   private:
    struct Bucket {
        TypeId type;
        std::vector<Instance*> items;
    };
    using Cell = std::vector<Bucket>;

    GridSlot cells_of(const Shape& s) const;
    int clamp_x(double v, bool upper) const;
    int clamp_y(double v, bool upper) const;
    Cell& cell(int cx, int cy) {
        return cells_[static_cast<size_t>(cy) * static_cast<size_t>(nx_) + static_cast<size_t>(cx)];
    }
    const Cell& cell(int cx, int cy) const {
        return cells_[static_cast<size_t>(cy) * static_cast<size_t>(nx_) + static_cast<size_t>(cx)];
    }
    static std::vector<Instance*>& bucket(Cell& c, TypeId type);
    void add_to(Instance* inst, GridSlot& c);
    void take_from(Instance* inst, const GridSlot& c);

    GridSlot Instance::*slot_;
    // Cell (0, 0) of the vector stands at cell (-kMargin, -kMargin) of the room.
    int nx_ = 0, ny_ = 0;
    std::vector<Cell> cells_;
    std::vector<Instance*> oversized_;
};

}  // namespace eng
