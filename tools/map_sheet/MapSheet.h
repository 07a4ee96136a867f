#pragma once

// A contact sheet of maps, for judging them by eye. Each map is built on a real board, and what is drawn are the
// board's collision shapes, so the sheet shows exactly what a ball can hit. A line marks the path of each moving peg.

#include "art/Canvas.h"
#include "levels/MapRecord.h"

#include <span>

namespace quorvale {

struct MapSheetLayout {
    int columns;
    // Pixels of the sheet for each pixel of the board.
    double scale;
};

[[nodiscard]] art::Canvas drawMapSheet(std::span<const MapRecord> maps, const MapSheetLayout& layout);

} // namespace quorvale
