#pragma once

// A circle that runs to and fro along a straight path, through whatever stands there. Only balls notice it.

#include "pegphysics/CircleObject.h"

#include <algorithm>
#include <vector>

namespace quorvale {

class AnimatedCircleObject final : public CircleObject {
public:
    explicit AnimatedCircleObject(const AnimatedCircleObjectDef& def)
        : CircleObject(def, Kind::AnimatedCircle),
          _animateVector(def.animateVector),
          _speedFactor(def.speedFactor),
          _phase{.startPos = def.pos} {
        setAwake(true);
    }

    [[nodiscard]] double getSpeedFactor() const override { return _speedFactor; }
    [[nodiscard]] AnimationInfo getAnimateInfo() const override { return _phase; }

    void setAnimateInfo(const AnimationInfo& info) override {
        _phase = info;
        _turnsUntilRepeat = TURNS_UNTIL_REPEAT;
        setAwake(true);
    }

    [[nodiscard]] CollisionObjectInfo getInfo() const override {
        CollisionObjectInfo info = CircleObject::getInfo();
        info.animateVector = _animateVector;
        return info;
    }

    // How far the latest step went. Before the first step it is the whole way from (0, 0), which hurls a ball that
    // meets the circle then: recorded games depend on it.
    [[nodiscard]] Vec2 displacement() const { return _centre - _oldPos; }

    void update(double dt) {
        _oldPos = _centre;
        _phase.t += (_speedFactor * dt) * _phase.tDirection;
        const bool turns = _phase.t >= 1 || _phase.t < 0;
        if (turns) {
            _phase.t = _phase.t < 0 ? 0 : 1;
            _phase.tDirection = -_phase.tDirection;
            _turnsUntilRepeat = std::max(_turnsUntilRepeat - 1, 0);
        }
        _centre = _phase.startPos + _animateVector * _phase.t;

        // No later step could change anything.
        if (_speedFactor == 0 && !turns && _centre == _oldPos) {
            setAwake(false);
        }
    }

    // Once this is true, every step leads to a point where the circle has stood before.
    [[nodiscard]] bool repeatsItself() const { return _turnsUntilRepeat == 0; }

    // Notes the grid cell that holds the centre, and tells whether it is there for the first time.
    bool entersNewCell(int cell) {
        if (cell == _latestCell) {
            return false;
        }
        _latestCell = cell;
        if (std::find(_enteredCells.begin(), _enteredCells.end(), cell) != _enteredCells.end()) {
            return false;
        }
        _enteredCells.push_back(cell);
        return true;
    }

private:
    // A turn puts the phase exactly on an end of the path, so the fourth leaves it just as the second did.
    static constexpr int TURNS_UNTIL_REPEAT = 4;

    Vec2 _animateVector;
    double _speedFactor;
    AnimationInfo _phase;
    Vec2 _oldPos;
    int _turnsUntilRepeat = TURNS_UNTIL_REPEAT;
    int _latestCell = -1;
    std::vector<int> _enteredCells;
};

} // namespace quorvale
