#pragma once

// A segment between two points, fixed once it is made. As in Vec2, the order of every formula is binding.

#include "math/Vec2.h"

#include <optional>

namespace quorvale {

class Line {
public:
    constexpr Line() = default;
    constexpr Line(Vec2 from, Vec2 to) : start(from), end(to), direction(to.sub(from)) {}

    constexpr Vec2 p1() const { return start; }
    constexpr Vec2 p2() const { return end; }
    constexpr Vec2 dir() const { return direction; }
    double length() const { return start.distance(end); }

    constexpr Vec2 closestPoint(Vec2 point) const {
        if (start == end) {
            return start;
        }
        const double t = point.sub(start).dot(direction) / direction.lengthSqr();
        if (t >= 1) {
            return end;
        }
        if (t <= 0) {
            return start;
        }
        return end.scale(t).add(start.scale(1 - t));
    }

    // Touching counts.
    constexpr bool circleIntersects(Vec2 centre, double radius) const {
        return centre.distanceSqr(closestPoint(centre)) <= radius * radius;
    }

    std::optional<Vec2> lineIntersectionPoint(const Line& other) const;
    bool lineIntersects(const Line& other) const;

    // Where the endless line through the segment enters the circle, or leaves it if it enters before p1.
    std::optional<Vec2> circleIntersectsPoint(Vec2 centre, double radius) const;

private:
    Vec2 start;
    Vec2 end;
    Vec2 direction;
};

} // namespace quorvale
