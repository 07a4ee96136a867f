#pragma once

// A grid of square cells over the playfield. A cell lists every object within one cell of it, so a ball tests only the
// cell that holds its centre. Lengths are pixels, y points down. The grid owns none of its objects.
//
// The order inside a cell breaks ties between contacts, so recorded games depend on it: an object joins at the end, and
// the last member takes the place of one that leaves.

#include "pegphysics/AABB.h"
#include "pegphysics/AnimatedCircleObject.h"
#include "pegphysics/BallObject.h"
#include "pegphysics/CellRange.h"
#include "pegphysics/CollisionObject.h"
#include "util/Int32.h"

#include <optional>
#include <span>
#include <vector>

namespace quorvale {

class PartitioningGrid {
public:
    PartitioningGrid(int cellSize, int width, int height);

    // Whether the circle's centre has entered a cell that it was never in before.
    [[nodiscard]] bool addTest(AnimatedCircleObject& circle) const {
        const std::optional<int> cell = _centreCell(circle);
        return cell && circle.entersNewCell(*cell);
    }

    // Lists the object around its box, wherever it is not listed yet.
    void addCollisionObject(CollisionObject& object);
    void removeCollisionObject(CollisionObject& object);
    // Leaves every cell as removing the ball and adding it with this box would, at a fraction of the cost.
    // It is the only way in which a ball may be listed anew, so that a ball is always in every cell of its range.
    void renewCollisionObject(BallObject& ball, const AABB& box);

    // Valid until the grid changes.
    [[nodiscard]] std::span<CollisionObject* const> getPossibleCollisions(const CollisionObject& object) const {
        if (const std::optional<int> cell = _centreCell(object)) {
            return _grid[*cell];
        }
        return {};
    }

private:
    using Cell = std::vector<CollisionObject*>;

    // Only the index as a whole is bounded: a centre beside the grid names a cell of a neighbouring row.
    [[nodiscard]] std::optional<int> _centreCell(const CollisionObject& object) const {
        const int row = toInt32(object.centre().y / _cellSize);
        const int index = wrappingAdd(wrappingMul(row, _columns), toInt32(object.centre().x / _cellSize));
        return index >= 0 && index < _columns * _rows ? std::optional(index) : std::nullopt;
    }

    [[nodiscard]] CellRange _cellsAround(const AABB& box) const;
    template <typename Visit>
    void _forEachCell(CellRange range, Visit visit);
    template <typename Visit>
    void _forEachCellOutside(CellRange range, CellRange hole, Visit visit);

    int _cellSize;
    int _columns;
    int _rows;
    std::vector<Cell> _grid;
};

} // namespace quorvale
