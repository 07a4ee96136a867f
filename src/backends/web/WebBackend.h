#pragma once

// The surroundings in a web page. The loop is the browser's: the script in web/script offers frames, reports input and
// asks for sound, all on the one thread. Each game has an instance of the module to itself.

#include "backends/common/RandomSource.h"
#include "backends/web/CanvasDisplay.h"
#include "backends/web/PageBridge.h"
#include "backends/web/PageTimers.h"
#include "platform/Platform.h"
#include "render/Stage.h"
#include "sound/Mixer.h"
#include "sound/SoundLibrary.h"

#include <vector>

namespace quorvale {

class WebBackend {
public:
    // The surroundings are the script's {screen, host, setTimer}.
    WebBackend(const emscripten::val& surroundings, int width, int height, std::span<const std::uint8_t> audioPack);

    Platform getPlatform() { return {display.clock, timers, display, display, mixer, page, random}; }

    void runFrame();

    // The next frames of sound as interleaved samples, valid until the module is called again.
    emscripten::val renderSound(int frameCount);

    Stage stage;
    CanvasDisplay display;
    PageTimers timers;

private:
    PageBridge page;
    RandomSource random;
    SoundLibrary sounds;
    Mixer mixer{sounds};
    std::vector<StereoFrame> rendered;
};

} // namespace quorvale
