#pragma once

// The decimal digits of a count. Places are numbered from 0 at the ones; a negative value counts as 0.

namespace quorvale {

constexpr int DECIMAL_BASE = 10;

constexpr int countDigits(int value) {
    return value < DECIMAL_BASE ? 1 : 1 + countDigits(value / DECIMAL_BASE);
}

// 0 above the highest digit.
constexpr int digitAt(int value, int place) {
    if (value <= 0) {
        return 0;
    }
    return place == 0 ? value % DECIMAL_BASE : digitAt(value / DECIMAL_BASE, place - 1);
}

} // namespace quorvale
