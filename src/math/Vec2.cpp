/*
 * The vector operations that need angles, and the text form.
 */
#include "math/Vec2.h"

#include "math/XPMath.h"
#include "util/NumberText.h"

namespace quorvale {

Vec2 Vec2::rotate(double radians) const {
    return rotateComplex({XPMath::cos(radians), XPMath::sin(radians)});
}

Vec2 Vec2::slerp(Vec2 v, double t) const {
    const double cosine = dot(v);
    // Towards 1 and -1 the sine that divides the result goes to 0, so almost equal vectors give v
    // and almost opposite ones a straight blend.
    if (cosine > 1 - EPSILON) {
        return v;
    }
    if (cosine < -1 + EPSILON) {
        return lerp(v, t);
    }
    const double angle = std::abs(std::acos(cosine));
    const double sine = XPMath::sin(angle);
    return scale(XPMath::sin((1 - t) * angle)).add(v.scale(XPMath::sin(angle * t))).div({sine, sine});
}

double Vec2::cwRadiansBetween(Vec2 v) const {
    const double angle = XPMath::atan2(crossDet(v), dot(v));
    // Moves negative angles up by a full turn: from (1, 0) to (0, -1) atan2 gives about -pi/2,
    // which becomes 3pi/2.
    return angle >= 0 ? angle : 2 * XPMath::PI + angle;
}

double Vec2::cwDegreesBetween(Vec2 v) const {
    constexpr double DEGREES_PER_RADIAN = 180 / XPMath::PI;
    return cwRadiansBetween(v) * DEGREES_PER_RADIAN;
}

std::string Vec2::toString() const {
    return "(" + toText(x) + ", " + toText(y) + ")";
}

} // namespace quorvale
