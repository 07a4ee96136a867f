#pragma once

// The mouse state as its sources fill it in. It is a value: a source gathers one between ticks and publishes it by
// assignment. It holds at most one press and one release; of three events in one tick the last one stays alone.

#include "input/IMouseState.h"
#include "util/Real.h"

namespace quorvale {

enum class ButtonState { Unknown, Up, Down };

class MutableMouseState final : public IMouseState {
public:
    explicit MutableMouseState(double x = NOT_A_NUMBER, double y = NOT_A_NUMBER,
                               ButtonState buttonState = ButtonState::Unknown);

    bool hasPosition() const override;
    bool isPressed() const override;
    bool isReleased() const override;
    bool isDown() const override;
    double getX() const override;
    double getY() const override;
    double getPressX() const override;
    double getPressY() const override;
    double getReleaseX() const override;
    double getReleaseY() const override;

    void setX(double value);
    void setY(double value);
    void setPressed(double atX, double atY);
    void setReleased(double atX, double atY);

    // Forgets the events of a tick; the position stays.
    void reset(bool forgetButtonState = false, bool forbidQueries = false);

    // Takes MouseListenerType flags.
    void setAllowedQueries(int listeners) { allowed = listeners; }

private:
    struct Point {
        double x = NOT_A_NUMBER;
        double y = NOT_A_NUMBER;
    };

    bool allows(int listeners) const { return (allowed & listeners) != 0; }
    const Point& queryPress() const;
    const Point& queryRelease() const;

    Point position;
    Point press;
    Point release;
    ButtonState buttonState;
    bool positionUpdated;
    int allowed = 0;
};

} // namespace quorvale
