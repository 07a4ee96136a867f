#pragma once

// How the collision world tells the owner of an object what happened to it. Reports arrive at once, inside the world's
// update; a receiver may make objects and remove them meanwhile.

namespace quorvale {

class ICollisionObject;

struct PegPhysicsMessageData {
    enum class Type { Collision = 1, Deleted = 2 };

    Type messageType;
    // The receiver's own object.
    const ICollisionObject& source;
    // The other party of a collision; null in a deletion report.
    const ICollisionObject* target = nullptr;
};

class IPegPhysicsReceiver {
public:
    virtual ~IPegPhysicsReceiver() = default;

    virtual void pegPhysicsMessageReceiver(const PegPhysicsMessageData& report) = 0;
};

} // namespace quorvale
