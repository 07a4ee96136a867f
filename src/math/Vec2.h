#pragma once

// A point or a direction in the plane; on the board lengths are pixels and y points down. It is a plain value:
// assignment copies it. Operations that end in Self change the vector in place, the others return a new one.
// Every formula rounds in exactly the order in which it is written here, and recorded games depend on that order.

#include <cmath>
#include <string>

namespace quorvale {

struct Vec2 {
    static constexpr double EPSILON = 1e-7;
    static constexpr double EPSILON_SQR = EPSILON * EPSILON;

    double x = 0;
    double y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr bool equals(Vec2 v) const { return *this == v; }
    constexpr bool equalsXY(double a, double b) const { return equals({a, b}); }
    constexpr Vec2 clone() const { return *this; }
    constexpr void copy(Vec2 v) { *this = v; }
    constexpr void copyXY(double a, double b) { copy({a, b}); }

    [[nodiscard]] constexpr Vec2 add(Vec2 v) const { return {x + v.x, y + v.y}; }
    [[nodiscard]] constexpr Vec2 sub(Vec2 v) const { return {x - v.x, y - v.y}; }
    [[nodiscard]] constexpr Vec2 mul(Vec2 v) const { return {x * v.x, y * v.y}; }
    [[nodiscard]] constexpr Vec2 div(Vec2 v) const { return {x / v.x, y / v.y}; }
    [[nodiscard]] constexpr Vec2 addXY(double a, double b) const { return add({a, b}); }
    [[nodiscard]] constexpr Vec2 subXY(double a, double b) const { return sub({a, b}); }
    [[nodiscard]] constexpr Vec2 scale(double factor) const { return {x * factor, y * factor}; }
    [[nodiscard]] constexpr Vec2 negate() const { return {-x, -y}; }
    [[nodiscard]] constexpr Vec2 normalRight() const { return {-y, x}; }
    [[nodiscard]] constexpr Vec2 normalLeft() const { return {y, -x}; }

    constexpr Vec2 operator+(Vec2 v) const { return add(v); }
    constexpr Vec2 operator-(Vec2 v) const { return sub(v); }
    constexpr Vec2 operator*(double factor) const { return scale(factor); }

    constexpr double dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr double dotXY(double a, double b) const { return dot({a, b}); }
    constexpr double crossDet(Vec2 v) const { return x * v.y - v.x * y; }
    constexpr double crossDetXY(double a, double b) const { return crossDet({a, b}); }
    constexpr double lengthSqr() const { return dot(*this); }
    constexpr double distanceSqr(Vec2 v) const { return sub(v).lengthSqr(); }
    double length() const { return std::sqrt(lengthSqr()); }
    double distance(Vec2 v) const { return std::sqrt(distanceSqr(v)); }

    bool isNormalized() const { return std::abs(1 - lengthSqr()) < EPSILON_SQR; }
    bool isValid() const { return std::isfinite(x) && std::isfinite(y); }
    constexpr bool isNear(Vec2 v) const { return distanceSqr(v) < EPSILON_SQR; }

    // The zero vector gives NaN.
    [[nodiscard]] Vec2 normalize() const { return scale(1 / length()); }
    [[nodiscard]] Vec2 rotate(double radians) const;
    [[nodiscard]] constexpr Vec2 rotateComplex(Vec2 v) const { return {x * v.x - y * v.y, x * v.y + y * v.x}; }
    [[nodiscard]] constexpr Vec2 project(Vec2 onto) const { return onto.scale(onto.dot(*this) / onto.lengthSqr()); }
    [[nodiscard]] constexpr Vec2 lerp(Vec2 v, double t) const { return add(v.sub(*this).scale(t)); }

    // The mirror image across the axis.
    [[nodiscard]] Vec2 reflect(Vec2 axis) const {
        const Vec2 unit = axis.normalize();
        return unit.scale(2).scale(dot(unit)).sub(*this);
    }

    // Between unit vectors. It uses the C library's arccosine, so nothing that decides a game may call it.
    [[nodiscard]] Vec2 slerp(Vec2 v, double t) const;

    double cwRadiansBetween(Vec2 v) const;
    double cwDegreesBetween(Vec2 v) const;

    constexpr void addSelf(Vec2 v) { *this = add(v); }
    constexpr void subSelf(Vec2 v) { *this = sub(v); }
    constexpr void mulSelf(Vec2 v) { *this = mul(v); }
    constexpr void divSelf(Vec2 v) { *this = div(v); }
    constexpr void addXYSelf(double a, double b) { *this = addXY(a, b); }
    constexpr void subXYSelf(double a, double b) { *this = subXY(a, b); }
    constexpr void scaleSelf(double factor) { *this = scale(factor); }
    constexpr void negateSelf() { *this = negate(); }
    constexpr void normalRightSelf() { *this = normalRight(); }
    constexpr void normalLeftSelf() { *this = normalLeft(); }
    constexpr void rotateComplexSelf(Vec2 v) { *this = rotateComplex(v); }
    void normalizeSelf() { *this = normalize(); }
    void rotateSelf(double radians) { *this = rotate(radians); }
    Vec2& reflectSelf(Vec2 axis) { return *this = reflect(axis); }

    std::string toString() const;
};

} // namespace quorvale
