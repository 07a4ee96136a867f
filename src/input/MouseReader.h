#pragma once

// The live source of a phase's mouse state. It gathers button events between ticks and samples the position at each
// tick, all rounded to whole pixels. Outside the input area the pointer neither moves nor presses, but it does release.

#include "input/MouseStateEncoder.h"
#include "platform/IInputSource.h"

#include <optional>

namespace quorvale {

// Both edges count as inside.
struct InputArea {
    static constexpr int UNBOUNDED = -1;

    int x = 0;
    int y = 0;
    int width = UNBOUNDED;
    int height = UNBOUNDED;
};

class MouseReader final : public IMouseStateUpdater {
public:
    MouseReader(IInputSource& source, MutableMouseState& target, int listeners = 0, InputArea area = {});

    void start() override;
    void stop() override;
    void update(int tick) override;

private:
    void onButtonDown(PointerPosition at);
    void onButtonUp(PointerPosition at);
    void samplePosition(bool anywhere);

    IInputSource& source;
    MutableMouseState& target;
    InputArea area;
    MutableMouseState bufferState;
    bool started = false;
    std::optional<int> lastTick;
    std::optional<PointerPosition> closingRelease; // a release that no press has followed yet in this tick
    Subscription buttonDown;
    Subscription buttonUp;
};

} // namespace quorvale
