#pragma once

// The base of everything on the board. It holds the object's handle on the collision world and turns the world's
// reports into hooks, in which each kind sends its messages.
//
// An object is flagged, stays in play for the rest of that tick, and is then cleaned up by the board's sweep.
//
// Lifetimes. The board's list and the object's view share the object; the object knows nothing of its view.
// - A view learns that its object has gone from `removeFlag()`. It may read the position and the flags for as long as
//   it likes, even after the board has gone, and it calls nothing else. If nobody draws, nobody needs to be told.
// - The collision object leaves the world as much as a tick after the clean-up, so the clean-up ends its reports.
// - The receiver must outlive the object's time on the board, not the object.

#include "game/objects/BaseObject.h"
#include "game/objects/Message.h"
#include "game/objects/ObjectKind.h"
#include "math/Vec2.h"
#include "pegphysics/ICollisionObject.h"
#include "pegphysics/IPegPhysicsReceiver.h"

#include <memory>

namespace quorvale {

class BoardObject : public BaseObject, public IPegPhysicsReceiver {
public:
    ~BoardObject() override;

    [[nodiscard]] ObjectKind kind() const { return _kind; }

    // Follows the collision object, so during the world's step the position is one step behind it. The board ticks only
    // the objects that have set themselves awake.
    void tick() override { setPos(*_followed); }
    // Leaves the world and sends the kind's deleted message, if it has one.
    void cleanUp() final;

    // Null for the kinds that have none, and after the clean-up.
    [[nodiscard]] ICollisionObject* getPhysicObject() const { return _collisionObject.get(); }

    void pegPhysicsMessageReceiver(const PegPhysicsMessageData& report) final;

protected:
    BoardObject(ObjectKind kind, IReceiver& receiver, Vec2 pos) : BaseObject(pos), _kind(kind), _receiver(receiver) {}

    void _setPhysicObject(std::shared_ptr<ICollisionObject> object);

    void _send(Message message, const MessageData& data) const { _receiver.messageReceiver(message, data); }
    // Sends the position, followed by whatever further values the message has.
    void _sendFromHere(Message message, double value3 = MessageData::UNSET, double value4 = MessageData::UNSET,
                       double value5 = MessageData::UNSET) const;

private:
    virtual void _onPhysicsCollision(const ICollisionObject& /*partner*/) {}
    virtual void _sendDeleted() const {}

    ObjectKind _kind;
    IReceiver& _receiver;
    std::shared_ptr<ICollisionObject> _collisionObject;
    // The collision object's position while there is one. Every moving peg reads it in every tick.
    const Vec2* _followed = &pos();
};

} // namespace quorvale
