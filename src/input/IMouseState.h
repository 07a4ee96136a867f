#pragma once

// The pointer as a phase sees it during one tick. Coordinates are whole game pixels; those of a press or a release
// that did not happen are NaN. Only what the phase's listener mask names may be asked for.

namespace quorvale {

namespace MouseListenerType {
constexpr int X_POSITION = 1;
constexpr int Y_POSITION = 2;
constexpr int PRESS = 4;
constexpr int RELEASE = 8;
constexpr int BUTTON_STATE = 16;
} // namespace MouseListenerType

class IMouseState {
public:
    virtual ~IMouseState() = default;

    // Whether a coordinate was set in this tick.
    virtual bool hasPosition() const = 0;
    virtual bool isPressed() const = 0;
    virtual bool isReleased() const = 0;
    virtual bool isDown() const = 0;
    virtual double getX() const = 0;
    virtual double getY() const = 0;
    virtual double getPressX() const = 0;
    virtual double getPressY() const = 0;
    virtual double getReleaseX() const = 0;
    virtual double getReleaseY() const = 0;
};

} // namespace quorvale
