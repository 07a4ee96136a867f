#pragma once

// A shape of line segments that stands still. A ball can hit only the edges that face it. The shape's position is the
// first point of its first edge.

#include "pegphysics/CollisionObject.h"

#include <span>
#include <vector>

namespace quorvale {

class ComplexObject final : public CollisionObject {
public:
    using Edge = ComplexObjectDef::Edge;

    explicit ComplexObject(ComplexObjectDef def);

    [[nodiscard]] const Vec2& getPos() const override { return _firstPoint; }
    [[nodiscard]] AABB aabb() const override { return _aabb; }
    // With normals of unit length.
    [[nodiscard]] std::span<const Edge> edges() const { return _edges; }

private:
    void _calculateAABB();
    void _calculateBoundingCircleFromAABB();

    std::vector<Edge> _edges;
    Vec2 _firstPoint;
    AABB _aabb;
};

} // namespace quorvale
