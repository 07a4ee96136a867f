/*
 * Collects key events in bufferState as they arrive and copies them to target once per tick, so
 * that the state a phase sees does not change between updates.
 */
#include "input/KeyboardReader.h"

namespace quorvale {

using namespace KeyboardListenerType;

void KeyboardReader::start() {
    // Has to come first, as stop() also clears the allowed queries that are set next.
    stop();
    bufferState.setAllowedQueries(listeners);
    target = bufferState;
    if (listensTo(KEY_STATE | PRESS)) {
        keyDown = gather(source.keyDown, &MutableKeyboardState::setPressed);
    }
    if (listensTo(KEY_STATE | RELEASE)) {
        keyUp = gather(source.keyUp, &MutableKeyboardState::setReleased);
    }
}

void KeyboardReader::stop() {
    lastTick.reset();
    keyDown.reset();
    keyUp.reset();
    bufferState.reset(true, true);
    target = bufferState;
}

void KeyboardReader::update(int tick) {
    followTick(lastTick, tick);
    target = bufferState;
    // Clears the tick's events but keeps which keys are down.
    bufferState.reset();
}

Subscription KeyboardReader::gather(Signal<int>& event, void (MutableKeyboardState::*mark)(int)) {
    return event.subscribe([this, mark](int keyCode) {
        if (Key::isLegalKeyCode(keyCode)) {
            (bufferState.*mark)(keyCode);
        }
    });
}

} // namespace quorvale
