#pragma once

// Upright rectangles, in real lengths or in whole pixels. The right and bottom edges are just outside.

#include "render/Matrix.h"

#include <algorithm>
#include <cmath>

namespace quorvale {

template <class Length>
struct BasicRect {
    Length left = 0;
    Length top = 0;
    Length right = 0;
    Length bottom = 0;

    constexpr bool operator==(const BasicRect&) const = default;
    constexpr Length width() const { return right - left; }
    constexpr Length height() const { return bottom - top; }
    constexpr bool isEmpty() const { return !(left < right && top < bottom); }

    [[nodiscard]] constexpr BasicRect grown(Length margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }

    [[nodiscard]] constexpr BasicRect cutTo(const BasicRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    [[nodiscard]] constexpr BasicRect joinedWith(const BasicRect& other) const {
        if (isEmpty() || other.isEmpty()) {
            return isEmpty() ? other : *this;
        }
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

using Rect = BasicRect<double>;
using PixelRect = BasicRect<int>;

// Far beyond any picture, and still safe to add a picture's size to as an int.
constexpr double FAR_AWAY = 1e9;

// The upright rectangle around the transformed one.
inline Rect transformed(const Rect& rect, const Matrix& m) {
    if (rect.isEmpty()) {
        return {};
    }
    const auto [xByX0, xByX1] = std::minmax({m.a * rect.left, m.a * rect.right});
    const auto [xByY0, xByY1] = std::minmax({m.c * rect.top, m.c * rect.bottom});
    const auto [yByX0, yByX1] = std::minmax({m.b * rect.left, m.b * rect.right});
    const auto [yByY0, yByY1] = std::minmax({m.d * rect.top, m.d * rect.bottom});
    return {xByX0 + xByY0 + m.tx, yByX0 + yByY0 + m.ty, xByX1 + xByY1 + m.tx, yByX1 + yByY1 + m.ty};
}

// Every pixel that the rectangle touches; none if it has a NaN.
inline PixelRect pixelsUnder(const Rect& rect) {
    if (rect.isEmpty()) {
        return {};
    }
    const auto whole = [](double edge) { return static_cast<int>(std::clamp(edge, -FAR_AWAY, FAR_AWAY)); };
    return {whole(std::floor(rect.left)), whole(std::floor(rect.top)), whole(std::ceil(rect.right)),
            whole(std::ceil(rect.bottom))};
}

} // namespace quorvale
