/*
 * Builds a rectangle's record from four edges that run clockwise on screen and close at the top
 * left.
 */
#include "pegphysics/CollisionObjectDef.h"

namespace quorvale {

ComplexObjectDef ComplexObjectDef::box(Vec2 topLeft, double width, double height) {
    const Vec2 topRight{topLeft.x + width, topLeft.y};
    const Vec2 bottomRight{topLeft.x + width, topLeft.y + height};
    const Vec2 bottomLeft{topLeft.x, topLeft.y + height};

    ComplexObjectDef def;
    // With y pointing down, {0, -1} faces up, out of the top side.
    def.edges = {{Line{topLeft, topRight}, {0, -1}},
                 {Line{topRight, bottomRight}, {1, 0}},
                 {Line{bottomRight, bottomLeft}, {0, 1}},
                 {Line{bottomLeft, topLeft}, {-1, 0}}};
    return def;
}

} // namespace quorvale
