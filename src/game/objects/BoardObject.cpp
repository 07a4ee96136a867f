/*
 * Ties a board object to its collision object: the position is followed through a pointer, and
 * reports come back as callbacks until the clean-up or the destructor ends them.
 */
#include "game/objects/BoardObject.h"

#include <utility>

namespace quorvale {

// Covers an object dropped without a clean-up; after one, the handle is already null.
BoardObject::~BoardObject() {
    if (_collisionObject) {
        _collisionObject->forgetReceiver();
    }
}

void BoardObject::cleanUp() {
    // Comes before the release, because `_followed` points into the collision object. A later tick
    // just copies the position onto itself.
    _followed = &pos();
    if (const auto object = std::exchange(_collisionObject, nullptr)) {
        object->forgetReceiver();
        object->remove();
    }
    _sendDeleted();
}

void BoardObject::pegPhysicsMessageReceiver(const PegPhysicsMessageData& report) {
    switch (report.messageType) {
    case PegPhysicsMessageData::Type::Collision: _onPhysicsCollision(*report.target); break;
    case PegPhysicsMessageData::Type::Deleted: flagForRemoval(); break;
    }
}

void BoardObject::_setPhysicObject(std::shared_ptr<ICollisionObject> object) {
    _collisionObject = std::move(object);
    _followed = &_collisionObject->getPos();
}

void BoardObject::_sendFromHere(Message message, double value3, double value4, double value5) const {
    _send(message, {pos().x, pos().y, value3, value4, value5});
}

} // namespace quorvale
