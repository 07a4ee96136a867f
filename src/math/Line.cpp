/*
 * Finds where segments and circles meet. The exact points come from solving for a fraction along
 * the direction, while the yes-or-no test only compares on which side the end points lie.
 */
#include "math/Line.h"

namespace quorvale {
namespace {

constexpr double PARALLEL_TOLERANCE = 1e-13;

bool isCounterClockwise(Vec2 a, Vec2 b, Vec2 c) {
    return (c.y - a.y) * (b.x - a.x) > (b.y - a.y) * (c.x - a.x);
}

} // namespace

std::optional<Vec2> Line::lineIntersectionPoint(const Line& other) const {
    const Vec2 normal = other.direction.normalLeft();
    const double denominator = direction.dot(normal);
    if (std::abs(denominator) < PARALLEL_TOLERANCE) {
        return std::nullopt;
    }
    const Vec2 offset = other.start.sub(start);
    // Both fractions run from 0 at p1 to 1 at p2: for (0, 0) to (4, 0) and (1, -1) to (1, 1) they
    // are 0.25 and 0.5.
    const double alongThis = offset.dot(normal) / denominator;
    const double alongOther = offset.dot(direction.normalLeft()) / denominator;
    if (alongThis < 0 || alongThis > 1 || alongOther < 0 || alongOther > 1) {
        return std::nullopt;
    }
    return start.add(direction.scale(alongThis));
}

bool Line::lineIntersects(const Line& other) const {
    return isCounterClockwise(start, other.start, other.end) != isCounterClockwise(end, other.start, other.end) &&
           isCounterClockwise(start, end, other.start) != isCounterClockwise(start, end, other.end);
}

std::optional<Vec2> Line::circleIntersectsPoint(Vec2 centre, double radius) const {
    const Vec2 offset = start.sub(centre);
    const double a = direction.lengthSqr();
    const double b = 2 * offset.dot(direction);
    const double c = offset.lengthSqr() - radius * radius;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return std::nullopt;
    }
    const double root = std::sqrt(discriminant);
    const double entry = (-b - root) / (2 * a);
    // The fraction is not capped at 1, so the point may lie beyond p2. From (0, 0) to (10, 0), a
    // circle of radius 2 at (5, 0) gives 0.3.
    return direction.scale(entry < 0 ? (-b + root) / (2 * a) : entry).add(start);
}

} // namespace quorvale
