#pragma once

// What a client session and the framework agree on while a phase is made. The session sets the rates and the listener
// masks; the states, the recorder and the feed belong to the framework and outlive the phase.

#include "input/IKeyboardState.h"
#include "input/IMouseState.h"
#include "input/IRecorder.h"

namespace quorvale {

struct MouseInput {
    const IMouseState& state;
    int listeners = 0; // MouseListenerType flags; 0 captures nothing
};

struct KeyboardInput {
    const IKeyboardState& state;
    int listeners = 0; // KeyboardListenerType flags; 0 captures nothing
};

struct PhaseConfig {
    static constexpr int ONE_SECOND_OF_TICKS = -1;

    MouseInput mouse;
    KeyboardInput keyboard;
    int tickRate = 30; // per second
    int maxTicksPerUpdate = ONE_SECOND_OF_TICKS;

    int getCatchUpLimit() const { return maxTicksPerUpdate == ONE_SECOND_OF_TICKS ? tickRate : maxTicksPerUpdate; }
};

using IntroConfig = PhaseConfig;
using OutroConfig = PhaseConfig;

struct GameConfig : PhaseConfig {
    IRecorder& recorder;
    IPlayDataFeed& input;
};

} // namespace quorvale
