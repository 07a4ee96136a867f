/*
 * Gathers button events in bufferState as they arrive, and in update() adds the pointer position,
 * lets the encoders record the result and publishes it to target. Until then target still holds
 * the previous tick, which the encoders need for working out the change. start() must come before
 * the first tick, and ticks count anew after stop().
 */
#include "input/MouseReader.h"

#include "debug/Debug.h"

#include <climits>
#include <cmath>
#include <utility>

namespace quorvale {
namespace {

using namespace MouseListenerType;

// Halves go up for negative numbers too: -2.5 becomes -2, where std::round would give -3.
double roundHalfUp(double value) {
    const double below = std::floor(value);
    return below + (value - below >= 0.5 ? 1 : 0);
}

PointerPosition rounded(PointerPosition position) {
    return {roundHalfUp(position.x), roundHalfUp(position.y)};
}

// Start 10 and length 20 accept 10 to 30. An unbounded length still keeps the lower limit, and the
// sum is a double, so it cannot overflow.
bool isWithin(double coordinate, int start, int length) {
    const double reach = length == InputArea::UNBOUNDED ? INT_MAX : length;
    return coordinate >= start && coordinate <= start + reach;
}

} // namespace

MouseReader::MouseReader(IInputSource& source, MutableMouseState& target, int listeners, InputArea area)
    : IMouseStateUpdater(listeners), source(source), target(target), area(area) {
    Debug::check(area.width >= InputArea::UNBOUNDED, "Argument 'inputAreaWidth' must be -1 or greater.");
    Debug::check(area.height >= InputArea::UNBOUNDED, "Argument 'inputAreaHeight' must be -1 or greater.");
}

void MouseReader::start() {
    stop();
    bufferState.setAllowedQueries(listeners);
    if (listensTo(X_POSITION)) {
        // The first recorded change is counted from this 0.
        bufferState.setX(0);
    }
    if (listensTo(Y_POSITION)) {
        bufferState.setY(0);
    }
    target = bufferState;
    if (listensTo(BUTTON_STATE | PRESS)) {
        buttonDown = source.buttonDown.subscribe([this](PointerPosition at) { onButtonDown(rounded(at)); });
    }
    if (listensTo(BUTTON_STATE | RELEASE)) {
        buttonUp = source.buttonUp.subscribe([this](PointerPosition at) { onButtonUp(rounded(at)); });
    }
    started = true;
}

void MouseReader::stop() {
    started = false;
    lastTick.reset();
    closingRelease.reset();
    buttonDown.reset();
    buttonUp.reset();
    bufferState.reset(true, true);
    target = bufferState;
}

void MouseReader::update(int tick) {
    followTick(lastTick, tick);
    // After stop() the buffer forbids setting a position.
    if (started) {
        samplePosition(tick == 0);
    }
    for (MouseStateEncoder* encoder : encoders) {
        encoder->writeChanges(tick, target, bufferState, true);
    }
    target = bufferState;
    bufferState.reset();

    // The record holds no press and release in one tick, so the release of a quick tap waits for the next.
    const auto release = std::exchange(closingRelease, std::nullopt);
    // When an encoder wrote a press back, the release of the same tick is gone from target, and it
    // enters the buffer for the next tick here. Without an encoder target still has it, and
    // nothing is repeated.
    if (release && listensTo(RELEASE) && !target.isReleased()) {
        onButtonUp(*release);
    }
}

void MouseReader::onButtonDown(PointerPosition at) {
    if (isWithin(at.x, area.x, area.width) && isWithin(at.y, area.y, area.height)) {
        bufferState.setPressed(at.x, at.y);
        closingRelease.reset();
    }
}

void MouseReader::onButtonUp(PointerPosition at) {
    bufferState.setReleased(at.x, at.y);
    closingRelease = at;
}

// Tick 0 takes the position wherever the pointer is. Later both axes stay put if either listened
// axis is outside, and an unchanged coordinate is not set, so hasPosition() reports movement only.
void MouseReader::samplePosition(bool anywhere) {
    const PointerPosition pointer = rounded(source.getPointerPosition());
    const bool inside = (!listensTo(X_POSITION) || isWithin(pointer.x, area.x, area.width)) &&
                        (!listensTo(Y_POSITION) || isWithin(pointer.y, area.y, area.height));
    if (listensTo(X_POSITION) && (anywhere || (inside && pointer.x != bufferState.getX()))) {
        bufferState.setX(pointer.x);
    }
    if (listensTo(Y_POSITION) && (anywhere || (inside && pointer.y != bufferState.getY()))) {
        bufferState.setY(pointer.y);
    }
}

} // namespace quorvale
