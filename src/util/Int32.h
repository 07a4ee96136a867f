#pragma once

// 32-bit integer arithmetic with a defined result for every input. In C++ an overflow, or a cast of a real that does
// not fit, is undefined; a recorded game must come out the same everywhere, so both wrap modulo 2^32 here.

#include <cmath>
#include <cstdint>

namespace quorvale {

static_assert(sizeof(int) == sizeof(std::int32_t), "scores, counters and ticks are plain int");

// Cuts toward zero and wraps; NaN and the infinities give 0.
inline int toInt32(double value) {
    constexpr double RANGE = 4294967296.0;
    if (std::abs(value) < RANGE / 2) {
        return static_cast<int>(value);
    }
    return std::isfinite(value) ? static_cast<int>(static_cast<std::int64_t>(std::fmod(value, RANGE))) : 0;
}

constexpr int wrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int wrappingMul(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

} // namespace quorvale
