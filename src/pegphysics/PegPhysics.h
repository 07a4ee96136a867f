#pragma once

// The collision world: an ordered list of objects with a grid over them. There is no general solver. Only balls move
// freely and look for contacts, and every contact and removal is reported at once, inside `update`.
//
// Objects step in list order, and a sweep after each ball's step fills freed slots from the end of the list. An object
// that lands below the stepping ball misses this update's step: recorded games depend on it.
//
// The world shares each object with the holders of its handle, and owns no receiver.

#include "pegphysics/BallObject.h"
#include "pegphysics/CollisionObjectDef.h"
#include "pegphysics/ICollisionObject.h"
#include "pegphysics/PartitioningGrid.h"
#include "pegphysics/WorldSettings.h"
#include "util/SlotList.h"

#include <memory>

namespace quorvale {

class PegPhysics {
public:
    explicit PegPhysics(const WorldSettings& settings = {});

    // An object that is made during an update steps in that update.
    std::shared_ptr<ICollisionObject> createCircleObject(const CircleObjectDef& def);
    std::shared_ptr<ICollisionObject> createBallObject(const CircleObjectDef& def);
    std::shared_ptr<ICollisionObject> createAnimatedCircleObject(const AnimatedCircleObjectDef& def);
    std::shared_ptr<ICollisionObject> createComplexObject(ComplexObjectDef def);

    // Advances the world by one time step.
    void update();

private:
    std::shared_ptr<ICollisionObject> _add(std::shared_ptr<CollisionObject> object);
    void _listAlongPath(AnimatedCircleObject& circle);
    void _moveBall(BallObject& ball);
    void _stepBall(BallObject& ball, double dt);
    void _removeFlaggedCollisionObjects();

    WorldSettings _settings;
    PartitioningGrid _partitionGrid;
    SlotList<CollisionObject> _collisionObjects;
};

} // namespace quorvale
