#pragma once

// A circle that stands still, and the base of the two kinds that move.

#include "pegphysics/CollisionObject.h"

namespace quorvale {

class CircleObject : public CollisionObject {
public:
    explicit CircleObject(const CircleObjectDef& def, Kind kind = Kind::Circle)
        : CollisionObject(kind, def), _random(def.random) {
        _radius = def.diameter / 2;
    }

    [[nodiscard]] AABB aabb() const final {
        const Vec2 reach{_radius, _radius};
        return {_centre - reach, _centre + reach};
    }

    [[nodiscard]] bool turnsBallsAtRandom() const { return _random; }

private:
    bool _random;
};

} // namespace quorvale
