#pragma once

// The handle by which the owner of a collision object reads and removes it. The handle shares the object with the
// world, so it can still be read after the object has left: it then tells how the object stood at that moment.

#include "math/Vec2.h"
#include "pegphysics/CollisionObjectDef.h"

namespace quorvale {

// An object's record with its position and velocity as they are now. Only a moving circle has a path and a speed.
struct CollisionObjectInfo : CollisionObjectDef {
    double speedFactor = 0;
    Vec2 animateVector;
};

// Where a moving circle stands on its path.
struct AnimationInfo {
    // 0 at the start of the path, 1 at its end.
    double t = 0;
    // 1 on the way out, -1 on the way back.
    double tDirection = 1;
    Vec2 startPos;
};

class ICollisionObject {
public:
    virtual ~ICollisionObject() = default;

    virtual void setDisableReactions() = 0;
    // The reference follows the object for as long as the handle is held.
    [[nodiscard]] virtual const Vec2& getPos() const = 0;
    [[nodiscard]] virtual double getSpeedFactor() const = 0;
    // The object leaves at the world's next sweep.
    virtual void remove() = 0;
    // Ends all reports, that of the deletion included. A receiver calls it before it is destroyed.
    virtual void forgetReceiver() = 0;
    [[nodiscard]] virtual int getCustomId() const = 0;
    [[nodiscard]] virtual AnimationInfo getAnimateInfo() const = 0;
    // A moving circle takes the phase up at its next step; every other object ignores it.
    virtual void setAnimateInfo(const AnimationInfo& info) = 0;
    [[nodiscard]] virtual CollisionObjectInfo getInfo() const = 0;
};

} // namespace quorvale
