/*
 * Prepares a shape for collision tests: unit normals first, then the box around all edge points,
 * then a circle around that box's middle.
 */
#include "pegphysics/ComplexObject.h"

#include <algorithm>
#include <utility>

namespace quorvale {

namespace {

constexpr double FAR_AWAY = 999999;
constexpr double BOUNDING_CIRCLE_MARGIN = 1;

} // namespace

// The base copies its part of `def` before the edges are moved out, and `_firstPoint` reads
// `_edges`, which is declared and so filled before it.
ComplexObject::ComplexObject(ComplexObjectDef def)
    : CollisionObject(Kind::Complex, def), _edges(std::move(def.edges)), _firstPoint(_edges.front().line.p1()) {
    for (Edge& edge : _edges) {
        edge.normal.normalizeSelf();
    }
    _calculateAABB();
    _calculateBoundingCircleFromAABB();
}

void ComplexObject::_calculateAABB() {
    // Starts inside out, so that the first point replaces both corners.
    _aabb = {{FAR_AWAY, FAR_AWAY}, {-FAR_AWAY, -FAR_AWAY}};
    for (const Edge& edge : _edges) {
        for (const Vec2 point : {edge.line.p1(), edge.line.p2()}) {
            _aabb.min = {std::min(_aabb.min.x, point.x), std::min(_aabb.min.y, point.y)};
            _aabb.max = {std::max(_aabb.max.x, point.x), std::max(_aabb.max.y, point.y)};
        }
    }
}

void ComplexObject::_calculateBoundingCircleFromAABB() {
    _centre = (_aabb.min + _aabb.max) * 0.5;
    for (const Edge& edge : _edges) {
        for (const Vec2 point : {edge.line.p1(), edge.line.p2()}) {
            // Corners of a 30 by 40 box lie 25 from the middle: the first sets the radius to 26,
            // the rest leave it.
            if (const double distance = _centre.distance(point); distance > _radius) {
                _radius = distance + BOUNDING_CIRCLE_MARGIN;
            }
        }
    }
}

} // namespace quorvale
