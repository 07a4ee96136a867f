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

    [[nodiscard]] CellRange intersected(const CellRange& other) const {
        return {std::max(firstColumn, other.firstColumn), std::min(lastColumn, other.lastColumn),
                std::max(firstRow, other.firstRow), std::min(lastRow, other.lastRow)};
    }

    // The smallest range that holds both.
    [[nodiscard]] CellRange joined(const CellRange& other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return {std::min(firstColumn, other.firstColumn), std::max(lastColumn, other.lastColumn),
                std::min(firstRow, other.firstRow), std::max(lastRow, other.lastRow)};
    }

    bool operator==(const CellRange&) const = default;
};

} // namespace quorvale
