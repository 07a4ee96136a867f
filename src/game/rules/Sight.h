#pragma once

// The aim at the launch point: an angle that follows the pointer, and a power that swings up and down while the button
// is held. Only the power decides a shot, which goes to the pointer itself; the angle is just drawn.

#include "game/audio/Sounds.h"
#include "game/objects/BaseObject.h"
#include "game/rules/Input.h"
#include "math/Vec2.h"

#include <optional>

namespace quorvale {

class Sight final : public BaseObject {
public:
    static constexpr double MAX_POWER = 25;

    Sight(const Input& input, Sounds& sounds, Vec2 pos) : BaseObject(pos), _input(input), _sounds(sounds) {}

    // From 0 to MAX_POWER in steps of 0.5.
    [[nodiscard]] double getPower() const { return _power; }
    // In radians, for all its name: 0 is straight down and positive is towards the left. It is 0 until the first tick.
    [[nodiscard]] double degrees() const;

    // Whether holding the button swings the power.
    void adjustableStrength(bool enabled) { _strengthEnabled = enabled; }
    void tick() override;
    // Back to no power, pointing straight down.
    void reset();

private:
    const Input& _input;
    Sounds& _sounds;
    // From the launch point to the pointer. The angle is worked out only for those who draw it.
    std::optional<Vec2> _aim;
    double _power = 0;
    bool _powerUp = true;
    bool _strengthEnabled = false;
};

} // namespace quorvale
