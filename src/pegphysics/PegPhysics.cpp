/*
 * Keeps a list of objects and a grid over them in step. Creation adds an object to the list, then
 * offers it to the grid; a sweep takes flagged objects out again and reports each deletion. An
 * update sweeps first, then visits the awake slots: a moving circle steps once, while a ball
 * flies, looks for a contact in its cell, bounces, and goes on with the time left over. Receivers
 * are called in the midst of this, so both list and grid can change during an update.
 */
#include "pegphysics/PegPhysics.h"

#include <cstddef>
#include <utility>

namespace quorvale {

PegPhysics::PegPhysics(const WorldSettings& settings)
    : _settings(settings), _partitionGrid(settings.cellSize, settings.width, settings.height) {}

std::shared_ptr<ICollisionObject> PegPhysics::createCircleObject(const CircleObjectDef& def) {
    return _add(std::make_shared<CircleObject>(def));
}

std::shared_ptr<ICollisionObject> PegPhysics::createBallObject(const CircleObjectDef& def) {
    return _add(std::make_shared<BallObject>(def));
}

std::shared_ptr<ICollisionObject> PegPhysics::createAnimatedCircleObject(const AnimatedCircleObjectDef& def) {
    auto circle = std::make_shared<AnimatedCircleObject>(def);
    _collisionObjects.add(circle);
    _listAlongPath(*circle);
    return circle;
}

std::shared_ptr<ICollisionObject> PegPhysics::createComplexObject(ComplexObjectDef def) {
    return _add(std::make_shared<ComplexObject>(std::move(def)));
}

std::shared_ptr<ICollisionObject> PegPhysics::_add(std::shared_ptr<CollisionObject> object) {
    _collisionObjects.add(object);
    _partitionGrid.addCollisionObject(*object);
    return object;
}

// A moving circle never leaves a cell, so in time it is listed along its whole path and costs the grid nothing.
void PegPhysics::_listAlongPath(AnimatedCircleObject& circle) {
    if (_partitionGrid.addTest(circle)) {
        _partitionGrid.addCollisionObject(circle);
    }
}

void PegPhysics::update() {
    // Runs before the settings are checked, so objects flagged through their handles leave even
    // when the time step is 0.
    _removeFlaggedCollisionObjects();
    if (_settings.timeStep <= Vec2::EPSILON || _settings.maxIterationSteps < 1) {
        return;
    }

    // Only moving circles and balls are ever awake.
    _collisionObjects.forEachAwakeSlot([this](std::size_t slot) {
        if (CollisionObject& object = *_collisionObjects[slot]; object.kind() != CollisionObject::Kind::Ball) {
            auto& circle = static_cast<AnimatedCircleObject&>(object);
            circle.update(_settings.timeStep);
            if (!circle.repeatsItself()) {
                _listAlongPath(circle);
            }
            // Ends the visit to this slot only; the loop goes on.
            return;
        }
        // The sweep after a step may drop the ball itself.
        const std::shared_ptr<CollisionObject> ball = _collisionObjects[slot];
        _moveBall(static_cast<BallObject&>(*ball));
    });
}

void PegPhysics::_moveBall(BallObject& ball) {
    _stepBall(ball, _settings.timeStep);
    // Counts from 1 because the full step above is the first: a maximum of 10 allows nine more.
    for (int steps = 1; steps < _settings.maxIterationSteps && !ball.removeFlag(); ++steps) {
        const double timeLeft = ball.getTimeLeft();
        // Written as a negation so that a time that is not a number also ends the loop, as a
        // negative one does.
        if (!(timeLeft > Vec2::EPSILON)) {
            return;
        }
        _stepBall(ball, timeLeft);
    }
}

void PegPhysics::_stepBall(BallObject& ball, double dt) {
    ball.update(dt, _settings);
    // The grid lists a ball where its flight ended, not where a bounce then puts it.
    const AABB box = ball.aabb();
    if (const auto contact = ball.findClosestCollision(_partitionGrid.getPossibleCollisions(ball))) {
        ball.collisionReaction(*contact, _settings);
    }
    // Must come before the sweep: a ball that the sweep drops would otherwise be listed again, and
    // the grid would keep a pointer to it.
    _partitionGrid.renewCollisionObject(ball, box);
    _removeFlaggedCollisionObjects();
}

void PegPhysics::_removeFlaggedCollisionObjects() {
    _collisionObjects.sweep([this](CollisionObject& object) {
        // Unlisted before the report, so a receiver that makes objects in reply meets a grid
        // without this one.
        _partitionGrid.removeCollisionObject(object);
        object.cleanUp();
    });
}

} // namespace quorvale
