#pragma once

// The one kind of object that moves freely. A step is a flight, then a search for the first thing met on the way, then
// a bounce off that one partner. Every formula and its order of operations decides where balls go, and with that the
// score of recorded games: algebra that is equal on paper is not equal here.

#include "math/MtRandom.h"
#include "pegphysics/AnimatedCircleObject.h"
#include "pegphysics/CircleObject.h"
#include "pegphysics/ComplexObject.h"
#include "pegphysics/WorldSettings.h"

#include <memory>
#include <optional>
#include <span>

namespace quorvale {

class BallObject final : public CircleObject {
public:
    struct Contact {
        CollisionObject* partner;
        // The edge that was met, if the partner is a shape.
        const ComplexObject::Edge* edge;
        // Where the ball's centre last was before the two touched.
        Vec2 point;
    };

    explicit BallObject(const CircleObjectDef& def);

    [[nodiscard]] CollisionObjectInfo getInfo() const override;

    void update(double dt, const WorldSettings& world);
    // Of equally near contacts the earlier candidate wins, and within a shape the earlier edge.
    [[nodiscard]] std::optional<Contact> findClosestCollision(std::span<CollisionObject* const> candidates) const;
    // Bounces, flags the removable parties, and reports: first to the ball's receiver, then to the partner's.
    void collisionReaction(const Contact& contact, const WorldSettings& world);
    // The part of the latest step's time that its movement did not use. It may be negative.
    [[nodiscard]] double getTimeLeft() const;

private:
    // The constants of two parties, averaged.
    struct Response {
        double bounce;
        double elasticity;
    };

    [[nodiscard]] bool _touchesCircleOf(const CollisionObject& other, Vec2 at) const;
    template <typename Touches>
    [[nodiscard]] Vec2 _lastFreePoint(Touches touches) const;

    void _bounce(const Contact& contact, const WorldSettings& world);
    void _bounceOffCircle(CircleObject& circle, Response response, const WorldSettings& world);
    void _offsetOutPos(const CircleObject& circle);
    void _physicsResponse(BallObject& other, Vec2 normal, double restitution);
    void _takePush(Vec2 displacement, Vec2 normal, Response response, const WorldSettings& world);
    void _applyResponse(Vec2 normal, Response response);
    [[nodiscard]] double _nextRandomTurn();

    Vec2 _velocity;
    Vec2 _oldPos;
    Vec2 _oldVelocity;
    double _deltaTime = 0;
    // Made at its first use: seeding costs as much as many steps, and most balls never draw.
    std::unique_ptr<MtRandom> _mtRandom;
};

} // namespace quorvale
