#pragma once

// An axis-aligned box, in pixels. Its edges belong to it.

#include "math/Vec2.h"

namespace quorvale {

struct AABB {
    Vec2 min;
    Vec2 max;

    // Boxes that only touch overlap.
    [[nodiscard]] static bool testAABBAABB(const AABB& a, const AABB& b) {
        return !(a.max.x < b.min.x || a.min.x > b.max.x || a.max.y < b.min.y || a.min.y > b.max.y);
    }
};

} // namespace quorvale
