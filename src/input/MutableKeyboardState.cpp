/*
 * Keeps three tables by key code: keys pressed in this tick, keys released in it, and keys held
 * down. Both setters go through setKey(), which updates the tick's marks and the held state
 * together, while reset() normally clears the marks alone. Queries are checked against the allowed
 * listeners before a table is handed out.
 */
#include "input/MutableKeyboardState.h"

#include "debug/Debug.h"

#include <string>

namespace quorvale {
namespace {

using namespace KeyboardListenerType;

bool isInTable(int keyCode) {
    return keyCode >= 0 && keyCode <= Key::HIGHEST_KEYCODE;
}

// A code outside the table counts as not set instead of indexing past its ends.
bool lookUp(const KeyFlags& flags, int keyCode) {
    return isInTable(keyCode) && flags[keyCode];
}

} // namespace

bool MutableKeyboardState::isPressed(int keyCode) const {
    return lookUp(getPressed(), keyCode);
}

bool MutableKeyboardState::isReleased(int keyCode) const {
    return lookUp(getReleased(), keyCode);
}

bool MutableKeyboardState::isDown(int keyCode) const {
    return lookUp(getDown(), keyCode);
}

KeyFlags MutableKeyboardState::getPressed() const {
    Debug::check(allows(PRESS), "Pressed keys are not allowed to be queried.");
    return pressed;
}

KeyFlags MutableKeyboardState::getReleased() const {
    Debug::check(allows(RELEASE), "Released keys are not allowed to be queried.");
    return released;
}

KeyFlags MutableKeyboardState::getDown() const {
    Debug::check(allows(KEY_STATE), "Keys states are not allowed to be queried.");
    return down;
}

void MutableKeyboardState::setPressed(int keyCode) {
    // Listening to key states alone is enough here, because they are derived from these events.
    Debug::check(allows(PRESS | KEY_STATE), "Pressed keys are not allowed to be queried or set.");
    setKey(keyCode, true);
}

void MutableKeyboardState::setReleased(int keyCode) {
    Debug::check(allows(RELEASE | KEY_STATE), "Released keys are not allowed to be queried or set.");
    setKey(keyCode, false);
}

void MutableKeyboardState::reset(bool forgetKeyStates, bool forbidQueries) {
    pressed = {};
    released = {};
    if (forgetKeyStates) {
        down = {};
    }
    if (forbidQueries) {
        allowed = 0;
    }
}

void MutableKeyboardState::setKey(int keyCode, bool isNowDown) {
    if (!Key::isLegalKeyCode(keyCode)) {
        Debug::fail("Argument 'keyCode' with value " + std::to_string(keyCode) + " is not a legal key code.");
    }
    // Matters if Debug::fail returns: it keeps the index below within the table.
    if (!isInTable(keyCode)) {
        return;
    }
    KeyFlags& marks = isNowDown ? pressed : released;
    KeyFlags& opposite = isNowDown ? released : pressed;
    // A mark that is already set means a third event. For press, release, press the release is
    // dropped, and what remains is one press with the key down.
    if (marks[keyCode]) {
        opposite[keyCode] = false;
    }
    marks[keyCode] = true;
    down[keyCode] = isNowDown;
}

} // namespace quorvale
