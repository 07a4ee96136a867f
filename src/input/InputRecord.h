#pragma once

// The input record: all mouse input of one game, which together with the seed determines that game.
//
// It is a header of seven big-endian 32-bit integers (listener mask, last tick, the starts of the four sections counted
// from the header's end, the end counted from the start of the bytes) and four bit streams:
//
//   x, y      per tick:  changed (1); if so: negative (1), big (1), the change's low bits (6, or 10 if big)
//   press     per press: tick (32), x (10), y (10)
//   release   per release: tick (32), then for x and for y: negative (1), the low bits (12)
//
// Each writing function caps its value to what the field holds, and returns the capped value.

#include "util/BitBuffer.h"
#include "util/ByteArray.h"

#include <optional>
#include <string_view>

namespace quorvale {

struct InputRecord {
    static constexpr int POSITION_SMALL_BITS = 6;
    static constexpr int POSITION_BIG_BITS = 10;
    static constexpr int PRESS_BITS = 10;
    static constexpr int RELEASE_BITS = 12;

    int listeners = 0;
    int lastTick = -1;
    BitBuffer xData;
    BitBuffer yData;
    BitBuffer pressData;
    BitBuffer releaseData;

    // Records come from strangers. Throws std::runtime_error, saying what is wrong, unless it can be played through.
    static InputRecord fromBase64(std::string_view text);

    void appendTo(ByteArray& bytes) const;

    static int writeChange(BitBuffer& data, int change);
    static int writePressCoordinate(BitBuffer& data, int coordinate);
    static int writeReleaseCoordinate(BitBuffer& data, int coordinate);

    static std::optional<int> readChange(BitBuffer& data);
    static int readPressCoordinate(BitBuffer& data);
    static int readReleaseCoordinate(BitBuffer& data);

    // The tick of the next press or release; none at the section's end.
    static std::optional<int> readEventTick(BitBuffer& data);
};

} // namespace quorvale
