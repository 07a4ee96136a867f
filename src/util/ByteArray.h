#pragma once

// Bytes, and 32-bit integers stored in them with the most significant byte first.

#include <cstdint>
#include <span>
#include <vector>

namespace quorvale {

using ByteArray = std::vector<std::uint8_t>;

inline void appendBigEndian(ByteArray& bytes, int value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

inline int readBigEndian(std::span<const std::uint8_t, 4> bytes) {
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return static_cast<int>(value);
}

} // namespace quorvale
