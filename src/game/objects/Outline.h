#pragma once

// Turns outlines that run clockwise on the screen into the edges of a collision shape.

#include "math/Vec2.h"

#include <numbers>

namespace quorvale {

// The outward normal of the side from one corner to the next. The turn goes through the polynomial sine and cosine, so
// it is not quite a right angle: recorded games depend on it.
[[nodiscard]] inline Vec2 outwardNormal(Vec2 from, Vec2 to) {
    return (to - from).rotate(-std::numbers::pi / 2);
}

} // namespace quorvale
