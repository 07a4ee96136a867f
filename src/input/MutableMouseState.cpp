/*
 * Holds the position, at most one press and one release, and the button state, each guarded by the
 * allowed queries. A NaN x marks a press or release as absent, so the setters need real numbers.
 * Assignment copies the allowed queries along with the values, so publishing a buffer also decides
 * what may be asked of the target.
 */
#include "input/MutableMouseState.h"

#include "debug/Debug.h"

#include <cmath>

namespace quorvale {

using namespace MouseListenerType;

// Nothing may be queried until setAllowedQueries() is called, even if a position is given here.
MutableMouseState::MutableMouseState(double x, double y, ButtonState buttonState)
    : position{x, y}, buttonState(buttonState), positionUpdated(!std::isnan(x) || !std::isnan(y)) {}

bool MutableMouseState::hasPosition() const {
    Debug::check(allows(X_POSITION | Y_POSITION), "The X or Y position are not allowed to be queried.");
    return positionUpdated;
}

bool MutableMouseState::isPressed() const {
    return !std::isnan(queryPress().x);
}

bool MutableMouseState::isReleased() const {
    return !std::isnan(queryRelease().x);
}

bool MutableMouseState::isDown() const {
    Debug::check(allows(BUTTON_STATE), "The button state is not allowed to be queried.");
    // An unknown state counts as not down.
    return buttonState == ButtonState::Down;
}

double MutableMouseState::getX() const {
    Debug::check(allows(X_POSITION), "The X position is not allowed to be queried.");
    return position.x;
}

double MutableMouseState::getY() const {
    Debug::check(allows(Y_POSITION), "The Y position is not allowed to be queried.");
    return position.y;
}

double MutableMouseState::getPressX() const {
    return queryPress().x;
}

double MutableMouseState::getPressY() const {
    return queryPress().y;
}

double MutableMouseState::getReleaseX() const {
    return queryRelease().x;
}

double MutableMouseState::getReleaseY() const {
    return queryRelease().y;
}

void MutableMouseState::setX(double value) {
    Debug::check(allows(X_POSITION), "The X position is not allowed to be queried or set.");
    position.x = value;
    // Set even when the value is the same, as this tells that a coordinate was set, not that it
    // differs.
    positionUpdated = true;
}

void MutableMouseState::setY(double value) {
    Debug::check(allows(Y_POSITION), "The Y position is not allowed to be queried or set.");
    position.y = value;
    positionUpdated = true;
}

void MutableMouseState::setPressed(double atX, double atY) {
    Debug::check(allows(PRESS), "The press position is not allowed to be queried or set.");
    // For press, release, press the third event finds a press and drops the release. A single
    // press after a release keeps both, and their order is not stored.
    if (!std::isnan(press.x)) {
        release = {};
    }
    press = {atX, atY};
    buttonState = ButtonState::Down;
}

void MutableMouseState::setReleased(double atX, double atY) {
    Debug::check(allows(RELEASE), "The release position is not allowed to be queried or set.");
    if (!std::isnan(release.x)) {
        press = {};
    }
    release = {atX, atY};
    buttonState = ButtonState::Up;
}

// The position stays because later changes are compared with it or added to it. By default the
// button state stays too, so a held button remains down in ticks without events.
void MutableMouseState::reset(bool forgetButtonState, bool forbidQueries) {
    positionUpdated = false;
    press = {};
    release = {};
    if (forgetButtonState) {
        buttonState = ButtonState::Unknown;
    }
    if (forbidQueries) {
        allowed = 0;
    }
}

// isPressed() and both press coordinates go through here, so they share one permission check.
const MutableMouseState::Point& MutableMouseState::queryPress() const {
    Debug::check(allows(PRESS), "The press position is not allowed to be queried.");
    return press;
}

const MutableMouseState::Point& MutableMouseState::queryRelease() const {
    Debug::check(allows(RELEASE), "The release position is not allowed to be queried.");
    return release;
}

} // namespace quorvale
