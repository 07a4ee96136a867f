/*
 * Follows the pointer each tick and, while the button is held and strength is adjustable, swings
 * the power between its limits.
 */
#include "game/rules/Sight.h"

#include "game/objects/Playfield.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvale {

namespace {

constexpr double POWER_STEP = 0.5;
constexpr double MAX_ANGLE = 1.45;

} // namespace

double Sight::degrees() const {
    // Screen y grows downwards, so an aim of (0, 100) gives pi/2 - pi/2 = 0.
    return _aim ? std::clamp(std::atan2(_aim->y, _aim->x) - std::numbers::pi / 2, -MAX_ANGLE, MAX_ANGLE) : 0;
}

void Sight::tick() {
    const int y = std::max(_input.getYMouse(), BALL_START_Y);
    _aim = Vec2{static_cast<double>(_input.getXMouse()), static_cast<double>(y)} - pos();

    if (_input.mouseIsDown() && _strengthEnabled) {
        _power += _powerUp ? POWER_STEP : -POWER_STEP;
        // Steps of 0.5 meet both limits exactly, so the power runs 24.5, 25, 24.5.
        if (_power >= MAX_POWER || _power <= 0) {
            _powerUp = !_powerUp;
        }
        _sounds.playSightLoop();
    }
    if (_input.mouseIsReleased()) {
        _sounds.stopSightLoop();
    }
}

void Sight::reset() {
    _aim.reset();
    _power = 0;
    _powerUp = true;
    _sounds.stopSightLoop();
}

} // namespace quorvale
