/*
 * Places a bucket in the world as a box that reports balls without deflecting them, and keeps its
 * light and ball count, with flags that tell the view what to show.
 */
#include "game/objects/Bucket.h"

#include "game/objects/PhysicsIds.h"

#include <utility>

namespace quorvale {

Bucket::Bucket(IReceiver& receiver, PegPhysics& world, Vec2 topLeft, int width, int height, int index)
    : BoardObject(ObjectKind::Bucket, receiver, topLeft), _index(index) {
    ComplexObjectDef def = ComplexObjectDef::box(topLeft, width, height);
    def.disableReactions = true;
    def.customId = PHYSICS_ID_BUCKET_START_NR + index;
    def.receiver = this;
    _setPhysicObject(world.createComplexObject(std::move(def)));
}

void Bucket::litUp() {
    if (_colored) {
        // A repeat is reported but gives the view nothing to play.
        _send(Message::BucketNotLit, {});
        return;
    }
    _colored = true;
    changeColorView = true;
    _send(Message::BucketLit, {});
}

void Bucket::makeGray() {
    if (_colored) {
        _colored = false;
        changeColorView = true;
    }
}

void Bucket::reset() {
    _colored = false;
    _nrBalls = 0;
    // Drops a change that the view has not played yet.
    changeColorView = false;
    resetView = true;
}

void Bucket::_takeBall() {
    // A ball that enters a lit bucket still counts.
    litUp();
    ++_nrBalls;
}

} // namespace quorvale
