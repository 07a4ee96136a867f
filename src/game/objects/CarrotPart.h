#pragma once

// A piece of a carrot: curved, straight, head or tail. It scores at its first hit only, and then goes on deflecting
// balls for DELETE_TIME ticks, so that a ball can roll along a whole carrot before it crumbles.

#include "game/objects/BoardObject.h"
#include "pegphysics/PegPhysics.h"

namespace quorvale {

class CarrotPart final : public BoardObject {
public:
    static constexpr int DELETE_TIME = 40;

    // `kind` is one of the four carrot kinds.
    CarrotPart(ObjectKind kind, IReceiver& receiver, PegPhysics& world, Vec2 pos, int rotationType);

    // Sixteenths of a turn about the position, clockwise on the screen. It may be negative.
    [[nodiscard]] int rotationType() const { return _rotationType; }

    void tick() override;

    // Set at every hit, cleared by the view.
    bool startViewHit = false;

private:
    void _onPhysicsCollision(const ICollisionObject& ball) override;
    void _sendDeleted() const override;

    int _rotationType;
    bool _isHit = false;
    int _deleteCounter = 0;
};

} // namespace quorvale
