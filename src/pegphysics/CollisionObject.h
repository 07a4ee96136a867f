#pragma once

// What every object of the collision world has: a position, the constants of a bounce, a receiver for its reports and a
// circle that holds it, which is all that a ball looks at in most steps. Only the world makes these objects.

#include "math/Vec2.h"
#include "pegphysics/AABB.h"
#include "pegphysics/CellRange.h"
#include "pegphysics/CollisionObjectDef.h"
#include "pegphysics/ICollisionObject.h"
#include "util/SlotList.h"

namespace quorvale {

class CollisionObject : public ICollisionObject, public SlotListMember {
public:
    enum class Kind { Circle, AnimatedCircle, Ball, Complex };

    void setDisableReactions() final { _def.disableReactions = true; }
    [[nodiscard]] const Vec2& getPos() const override { return _centre; }
    [[nodiscard]] double getSpeedFactor() const override { return 0; }
    void remove() final { setRemoveFlag(); }
    void forgetReceiver() final { _def.receiver = nullptr; }
    [[nodiscard]] int getCustomId() const final { return _def.customId; }
    [[nodiscard]] AnimationInfo getAnimateInfo() const override { return {}; }
    void setAnimateInfo(const AnimationInfo& /*info*/) override {}
    [[nodiscard]] CollisionObjectInfo getInfo() const override;

    [[nodiscard]] Kind kind() const { return _kind; }
    // The record that the object was made from.
    [[nodiscard]] const CollisionObjectDef& def() const { return _def; }
    // A circle's own centre and radius; a shape's bounding circle.
    [[nodiscard]] const Vec2& centre() const { return _centre; }
    [[nodiscard]] double radius() const { return _radius; }
    [[nodiscard]] virtual AABB aabb() const = 0;

    void reportCollision(const CollisionObject& partner) const;
    // Reports the deletion.
    void cleanUp() const;

protected:
    CollisionObject(Kind kind, const CollisionObjectDef& def) : _centre(def.pos), _kind(kind), _def(def) {}

    Vec2 _centre;
    double _radius = 0;

private:
    friend class PartitioningGrid;

    Kind _kind;
    // No cell outside this range lists the object.
    CellRange _cells;
    CollisionObjectDef _def;
};

} // namespace quorvale
