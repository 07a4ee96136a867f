#pragma once

// The records from which the collision world makes its objects. Lengths are pixels, velocities pixels a second.

#include "math/Line.h"
#include "math/Vec2.h"
#include "pegphysics/IPegPhysicsReceiver.h"

#include <vector>

namespace quorvale {

struct CollisionObjectDef {
    // A ball that bounces off the object flags it for removal.
    bool removable = false;
    double mass = 1;
    // Averaged with the partner's: scales the velocity of a bouncing ball.
    double bounceValue = 1;
    // Averaged with the partner's: weighs the part of a bounce that lies along the normal.
    double elasticity = 1;
    // Contacts are reported and change nothing.
    bool disableReactions = false;
    // Not owned.
    IPegPhysicsReceiver* receiver = nullptr;
    // The owner's name for the kind of object; the world never reads it.
    int customId = -1;
    Vec2 pos;
    Vec2 velocity;
};

struct CircleObjectDef : CollisionObjectDef {
    double diameter = 20;
    // A ball that bounces off the circle is turned by a tiny angle, so that it cannot bounce on the spot for ever.
    bool random = false;
};

struct AnimatedCircleObjectDef : CircleObjectDef {
    // Path lengths a second.
    double speedFactor = 0;
    // From the start of the path to its end.
    Vec2 animateVector;
};

struct ComplexObjectDef : CollisionObjectDef {
    // One side of a shape. The normal points outwards and may have any length but 0.
    struct Edge {
        Line line;
        Vec2 normal;
    };

    // At least one.
    std::vector<Edge> edges;

    // The record of an upright rectangle.
    [[nodiscard]] static ComplexObjectDef box(Vec2 topLeft, double width, double height);
};

} // namespace quorvale
