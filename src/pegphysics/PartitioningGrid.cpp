#include "pegphysics/PartitioningGrid.h"

#include <algorithm>
#include <cstddef>

namespace quorvale {

namespace {

int cellsToCover(int length, int cellSize) {
    return (length + cellSize - 1) / cellSize;
}

// One axis of the grid. A cell's edges belong to it, and a coordinate that is not a number rules no cell out.
struct Axis {
    double cellSize;
    int cells;

    // `cells` if every cell ends before the coordinate.
    [[nodiscard]] int firstCellEndingAtOrAfter(double min) const {
        if (!(min > cellSize)) {
            return 0;
        }
        if (min > cells * cellSize) {
            return cells;
        }
        const int cell = static_cast<int>(min / cellSize);
        return cell * cellSize >= min ? cell - 1 : cell;
    }

    // -1 if every cell starts after the coordinate.
    [[nodiscard]] int lastCellStartingAtOrBefore(double max) const {
        if (!(max < (cells - 1) * cellSize)) {
            return cells - 1;
        }
        if (max < 0) {
            return -1;
        }
        const int cell = static_cast<int>(max / cellSize);
        return cell * cellSize > max ? cell - 1 : cell;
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

void moveMemberToBack(std::vector<CollisionObject*>& cell, CollisionObject& object) {
    if (cell.empty() || cell.back() != &object) {
        removeMember(cell, object);
        cell.push_back(&object);
    }
}

} // namespace

PartitioningGrid::PartitioningGrid(int cellSize, int width, int height)
    : _cellSize(cellSize),
      _columns(cellsToCover(width, cellSize)),
      _rows(cellsToCover(height, cellSize)),
      _grid(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows)) {}

void PartitioningGrid::addCollisionObject(CollisionObject& object) {
    const CellRange around = _cellsAround(object.aabb());
    around.forEachCell([&](int column, int row) {
        Cell& cell = _cell(column, row);
        if (!object._cells.contains(column, row) || findMember(cell, object) == nullptr) {
            cell.push_back(&object);
        }
    });
    object._cells = object._cells.joined(around);
}

void PartitioningGrid::removeCollisionObject(CollisionObject& object) {
    object._cells.forEachCell([&](int column, int row) { removeMember(_cell(column, row), object); });
    object._cells = {};
}

void PartitioningGrid::renewCollisionObject(CollisionObject& object, const AABB& box) {
    const CellRange before = object._cells;
    const CellRange after = _cellsAround(box);
    if (after == before) {
        after.forEachCell([&](int column, int row) { moveMemberToBack(_cell(column, row), object); });
        return;
    }
    removeCollisionObject(object);
    after.forEachCell([&](int column, int row) { _cell(column, row).push_back(&object); });
    object._cells = after;
}

std::span<CollisionObject* const> PartitioningGrid::getPossibleCollisions(const CollisionObject& object) const {
    if (const std::optional<int> cell = _centreCell(object)) {
        return _grid[static_cast<std::size_t>(*cell)];
    }
    return {};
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

PartitioningGrid::Cell& PartitioningGrid::_cell(int column, int row) {
    const int index = row * _columns + column;
    return _grid[static_cast<std::size_t>(index)];
}

} // namespace quorvale
