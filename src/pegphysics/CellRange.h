#pragma once

// A rectangle of grid cells, its last row and column included. It starts empty.

#include <algorithm>

namespace quorvale {

struct CellRange {
    int firstColumn = 0;
    int lastColumn = -1;
    int firstRow = 0;
    int lastRow = -1;

    [[nodiscard]] bool isEmpty() const { return lastColumn < firstColumn || lastRow < firstRow; }

    [[nodiscard]] bool contains(int column, int row) const {
        return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    }

    // The smallest range that holds both.
    [[nodiscard]] CellRange joined(const CellRange& other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return {std::min(firstColumn, other.firstColumn), std::max(lastColumn, other.lastColumn),
                std::min(firstRow, other.firstRow), std::max(lastRow, other.lastRow)};
    }

    template <typename Visit>
    void forEachCell(Visit visit) const {
        for (int row = firstRow; row <= lastRow; ++row) {
            for (int column = firstColumn; column <= lastColumn; ++column) {
                visit(column, row);
            }
        }
    }

    bool operator==(const CellRange&) const = default;
};

} // namespace quorvale
