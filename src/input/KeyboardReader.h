#pragma once

// The live source of a phase's keyboard state. It gathers the events of the legal keys between ticks.

#include "input/KeyboardRecord.h"
#include "input/MutableKeyboardState.h"
#include "platform/IInputSource.h"

#include <optional>

namespace quorvale {

class KeyboardReader final : public IKeyboardStateUpdater {
public:
    KeyboardReader(IInputSource& source, MutableKeyboardState& target, int listeners = 0)
        : IKeyboardStateUpdater(listeners), source(source), target(target) {}

    void start() override;
    void stop() override;
    void update(int tick) override;

private:
    Subscription gather(Signal<int>& event, void (MutableKeyboardState::*mark)(int));

    IInputSource& source;
    MutableKeyboardState& target;
    MutableKeyboardState bufferState;
    std::optional<int> lastTick;
    Subscription keyDown;
    Subscription keyUp;
};

} // namespace quorvale
