/*
 * Hands out an object's current record, and passes its collisions and its deletion to the
 * receiver, if there is one.
 */
#include "pegphysics/CollisionObject.h"

namespace quorvale {

CollisionObjectInfo CollisionObject::getInfo() const {
    CollisionObjectInfo info{_def, getSpeedFactor(), Vec2{}};
    // `getPos` is virtual: a shape answers with its first edge point, not with `_centre`.
    info.pos = getPos();
    return info;
}

void CollisionObject::reportCollision(const CollisionObject& partner) const {
    if (_def.receiver != nullptr) {
        _def.receiver->pegPhysicsMessageReceiver({PegPhysicsMessageData::Type::Collision, *this, &partner});
    }
}

void CollisionObject::cleanUp() const {
    if (_def.receiver != nullptr) {
        _def.receiver->pegPhysicsMessageReceiver({PegPhysicsMessageData::Type::Deleted, *this});
    }
}

} // namespace quorvale
