/*
 * Brings an angle to within pi/2 of a multiple of pi, where one polynomial serves as the cosine,
 * negated at odd multiples. The sine is a shifted cosine; the arctangent has a rational formula of
 * its own.
 */
#include "math/XPMath.h"

#include "util/Int32.h"

#include <cmath>

namespace quorvale::XPMath {
namespace {

// Some of these are a unit or two in the last place away from the nearest real, and have to stay so.
constexpr double HALF_PI = 1.570796326794897;
constexpr double ATAN_HALF_PI = 1.570796326794896;
constexpr double TWO_PI = 6.283185307179586;
constexpr double THREE_PI = 9.42477796076938;
constexpr double FOUR_PI = 12.56637061435917;
constexpr double QUARTERS_PER_RADIAN = 0.6366197723675814;

// The cosine from -pi/2 to pi/2.
double polynomial(double angle) {
    constexpr double C0 = 0.9999999530275124;
    constexpr double C1 = -0.4999990477779212;
    constexpr double C2 = 0.04166357316018797;
    constexpr double C3 = -0.0013853629536173;
    constexpr double C4 = 0.0000231524166599385;
    const double square = angle * angle;
    return C0 + square * (C1 + square * (C2 + square * (C3 + square * C4)));
}

} // namespace

double cos(double angle) {
    const double a = std::abs(angle);
    if (a >= FOUR_PI + HALF_PI) {
        int quarters = toInt32(a * QUARTERS_PER_RADIAN);
        // An odd count goes up to the next even one, a whole multiple of pi: 15 gives 9, then 10,
        // which leaves about -0.71, and the bit tested below is set, so the value is negated.
        quarters = wrappingAdd(quarters, quarters & 1);
        const double value = polynomial(a - quarters * HALF_PI);
        return (quarters & 2) != 0 ? -value : value;
    }
    if (a < HALF_PI) {
        return polynomial(a);
    }
    if (a < HALF_PI + PI) {
        return -polynomial(a - PI);
    }
    if (a < TWO_PI + HALF_PI) {
        return polynomial(a - TWO_PI);
    }
    if (a < THREE_PI + HALF_PI) {
        return -polynomial(a - THREE_PI);
    }
    return polynomial(a - FOUR_PI);
}

double sin(double angle) {
    return cos(angle - HALF_PI);
}

double atan2(double y, double x) {
    constexpr double BEND = 0.28;
    if (x == 0) {
        if (y == 0) {
            return 0;
        }
        return y > 0 ? ATAN_HALF_PI : -ATAN_HALF_PI;
    }
    const double ratio = y / x;
    if (std::abs(ratio) < 1) {
        const double angle = ratio / (1 + BEND * ratio * ratio);
        if (x < 0) {
            // The ratio alone cannot tell opposite quadrants apart, so half a turn is added or
            // taken off by the sign of y.
            return y < 0 ? angle - PI : angle + PI;
        }
        return angle;
    }
    // With y = 1 and x = -1 this is about 1.571 + 0.781 = 2.352. With both signs swapped the ratio
    // is the same, and taking off pi gives -0.79.
    const double angle = ATAN_HALF_PI - ratio / (ratio * ratio + BEND);
    return y < 0 ? angle - PI : angle;
}

} // namespace quorvale::XPMath
