#pragma once

// An affine transform of the picture plane, y pointing down: (x, y) goes to (a x + c y + tx, b x + d y + ty).

#include <cmath>

namespace quorvale {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Matrix translation(double x, double y) { return {.tx = x, .ty = y}; }
    static constexpr Matrix scaling(double x, double y) { return {.a = x, .d = y}; }

    // Clockwise on the screen.
    static Matrix rotation(double radians) {
        return {std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians)};
    }

    constexpr bool operator==(const Matrix&) const = default;
    constexpr double determinant() const { return a * d - b * c; }

    // The determinant must not be 0.
    [[nodiscard]] constexpr Matrix inverse() const {
        const double k = 1 / determinant();
        return translation(-tx, -ty).then({d * k, -b * k, -c * k, a * k});
    }

    // This transform first and the other after it.
    [[nodiscard]] constexpr Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
};

} // namespace quorvale
