#pragma once

// The keys as a phase sees them during one tick. Only what the phase's listener mask names may be asked for.

#include "input/Key.h"

#include <array>

namespace quorvale {

namespace KeyboardListenerType {
constexpr int PRESS = 1;
constexpr int RELEASE = 2;
constexpr int KEY_STATE = 4;
} // namespace KeyboardListenerType

// Indexed by key code.
using KeyFlags = std::array<bool, Key::HIGHEST_KEYCODE + 1>;

class IKeyboardState {
public:
    virtual ~IKeyboardState() = default;

    // False for a code outside the table.
    virtual bool isPressed(int keyCode) const = 0;
    virtual bool isReleased(int keyCode) const = 0;
    virtual bool isDown(int keyCode) const = 0;

    virtual KeyFlags getPressed() const = 0;
    virtual KeyFlags getReleased() const = 0;
    virtual KeyFlags getDown() const = 0;
};

} // namespace quorvale
