#pragma once

// Cosine, sine and arctangent from the four basic operations alone, so that they give the same bits on every machine,
// which the C library's do not. Angles are radians. They are approximations, and recorded games depend on their
// errors: the cosine of 0 is a little less than 1.

namespace quorvale::XPMath {

constexpr double PI = 3.141592653589793;

double cos(double angle);
double sin(double angle);
double atan2(double y, double x);

} // namespace quorvale::XPMath
