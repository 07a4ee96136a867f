#include "pegphysics/PartitioningGrid.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace quorvale {

namespace {

constexpr std::size_t USUAL_CELL_MEMBERS = 32;

int cellsToCover(int length, int cellSize) {
    return (length + cellSize - 1) / cellSize;
}

// One axis of the grid. A cell's edges belong to it, and a coordinate that is not a number rules no cell out.
struct Axis {
    int cellSize;
    int cells;

    // `cells` if every cell ends before the coordinate.
    [[nodiscard]] int firstCellEndingAtOrAfter(double min) const {
        if (!(min > cellSize)) {
            return 0;
        }
        if (min > cells * cellSize) {
            return cells;
        }
        const int pixel = static_cast<int>(min);
        return (pixel == min ? pixel - 1 : pixel) / cellSize;
    }

    // -1 if every cell starts after the coordinate.
    [[nodiscard]] int lastCellStartingAtOrBefore(double max) const {
        if (!(max < (cells - 1) * cellSize)) {
            return cells - 1;
        }
        return max < 0 ? -1 : static_cast<int>(max) / cellSize;
    }
};

// From the back, where the balls are: they are what comes and goes. Null if the cell does not list the object.
CollisionObject** findMember(std::vector<CollisionObject*>& cell, const CollisionObject& object) {
    for (std::size_t place = cell.size(); place-- > 0;) {
        if (cell[place] == &object) {
            return &cell[place];
        }
    }
    return nullptr;
}

void removeMember(std::vector<CollisionObject*>& cell, const CollisionObject& object) {
    if (CollisionObject** const member = findMember(cell, object)) {
        *member = cell.back();
        cell.pop_back();
    }
}

} // namespace

PartitioningGrid::PartitioningGrid(int cellSize, int width, int height)
    : _cellSize(cellSize),
      _columns(cellsToCover(width, cellSize)),
      _rows(cellsToCover(height, cellSize)),
      _grid(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows)) {
    for (Cell& cell : _grid) {
        cell.reserve(USUAL_CELL_MEMBERS);
    }
}

template <typename Visit>
void PartitioningGrid::_forEachCell(CellRange range, Visit visit) {
    const auto corner = _grid.begin();
    const int columns = _columns;
    for (int row = range.firstRow; row <= range.lastRow; ++row) {
        for (int column = range.firstColumn; column <= range.lastColumn; ++column) {
            visit(corner[row * columns + column]);
        }
    }
}

// `hole` is empty or lies within `range`, which leaves a strip above it, one below it and one on either side.
template <typename Visit>
void PartitioningGrid::_forEachCellOutside(CellRange range, CellRange hole, Visit visit) {
    if (hole.isEmpty()) {
        _forEachCell(range, visit);
        return;
    }
    _forEachCell({range.firstColumn, range.lastColumn, range.firstRow, hole.firstRow - 1}, visit);
    _forEachCell({range.firstColumn, range.lastColumn, hole.lastRow + 1, range.lastRow}, visit);
    _forEachCell({range.firstColumn, hole.firstColumn - 1, hole.firstRow, hole.lastRow}, visit);
    _forEachCell({hole.lastColumn + 1, range.lastColumn, hole.firstRow, hole.lastRow}, visit);
}

void PartitioningGrid::addCollisionObject(CollisionObject& object) {
    const CellRange around = _cellsAround(object.aabb());
    const bool isNew = object._cells.isEmpty();
    _forEachCell(around, [&](Cell& cell) {
        if (isNew || findMember(cell, object) == nullptr) {
            cell.push_back(&object);
        }
    });
    object._cells = object._cells.joined(around);
}

void PartitioningGrid::removeCollisionObject(CollisionObject& object) {
    _forEachCell(std::exchange(object._cells, {}), [&](Cell& cell) { removeMember(cell, object); });
}

void PartitioningGrid::renewCollisionObject(BallObject& ball, const AABB& box) {
    const CellRange after = _cellsAround(box);
    const CellRange before = std::exchange(ball._cells, after);
    const CellRange kept = before.intersected(after);
    _forEachCell(kept, [&](Cell& cell) {
        auto member = cell.rbegin();
        while (*member != &ball) {
            ++member;
        }
        std::swap(*member, cell.back());
    });
    if (after != before) {
        _forEachCellOutside(before, kept, [&](Cell& cell) { removeMember(cell, ball); });
        _forEachCellOutside(after, kept, [&](Cell& cell) { cell.push_back(&ball); });
    }
}

// The cells that the box touches and their neighbours.
CellRange PartitioningGrid::_cellsAround(const AABB& box) const {
    const Axis across{_cellSize, _columns};
    const Axis down{_cellSize, _rows};
    const CellRange touched{across.firstCellEndingAtOrAfter(box.min.x), across.lastCellStartingAtOrBefore(box.max.x),
                            down.firstCellEndingAtOrAfter(box.min.y), down.lastCellStartingAtOrBefore(box.max.y)};
    if (touched.isEmpty()) {
        return {};
    }
    return {std::max(touched.firstColumn - 1, 0), std::min(touched.lastColumn + 1, _columns - 1),
            std::max(touched.firstRow - 1, 0), std::min(touched.lastRow + 1, _rows - 1)};
}

} // namespace quorvale
