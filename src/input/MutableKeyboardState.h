#pragma once

// The keyboard state as its sources fill it in: a value, like the mouse state, with the same rule for each key that the
// mouse state has for its button.

#include "input/IKeyboardState.h"

namespace quorvale {

class MutableKeyboardState final : public IKeyboardState {
public:
    bool isPressed(int keyCode) const override;
    bool isReleased(int keyCode) const override;
    bool isDown(int keyCode) const override;
    KeyFlags getPressed() const override;
    KeyFlags getReleased() const override;
    KeyFlags getDown() const override;

    void setPressed(int keyCode);
    void setReleased(int keyCode);

    // Forgets the events of a tick.
    void reset(bool forgetKeyStates = false, bool forbidQueries = false);

    // Takes KeyboardListenerType flags.
    void setAllowedQueries(int listeners) { allowed = listeners; }

private:
    bool allows(int listeners) const { return (allowed & listeners) != 0; }
    void setKey(int keyCode, bool isNowDown);

    KeyFlags pressed{};
    KeyFlags released{};
    KeyFlags down{};
    int allowed = 0;
};

} // namespace quorvale
