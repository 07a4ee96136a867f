#pragma once

// The desktop surroundings: a window, an audio device and the machine's clocks, but no page. It runs the frame loop,
// asleep between frames.

#include "backends/common/Absent.h"
#include "backends/common/DelayedCallQueue.h"
#include "backends/common/RandomSource.h"
#include "backends/common/SystemClock.h"
#include "backends/desktop/SdlAudioOut.h"
#include "backends/desktop/SdlWindow.h"
#include "platform/Platform.h"
#include "render/Stage.h"

namespace quorvale {

class DesktopBackend {
public:
    DesktopBackend(const char* title, int width, int height, std::span<const std::uint8_t> audioPack)
        : stage(width, height), window(title, width, height), audio(audioPack) {}

    Platform getPlatform() { return {clock, delayedCalls, window, window, audio, page, random}; }

    // Until the window is closed. What a frame throws ends the loop.
    void run();

    Stage stage;

private:
    void runFrame();

    SystemClock clock;
    DelayedCallQueue delayedCalls{clock};
    RandomSource random;
    AbsentPage page;
    SdlWindow window;
    SdlAudioOut audio;
};

} // namespace quorvale
