#pragma once

// The display's frame event, which drives the whole program, and the way the picture fills the window or canvas.

#include "util/Signal.h"

namespace quorvale {

enum class ScaleMode {
    NoScale,  // one game pixel to one screen pixel, centred
    ShowAll,  // as large as fits without distortion, centred
    ExactFit, // stretched to fill
};

class IDisplay {
public:
    virtual ~IDisplay() = default;
    virtual void setFrameRate(int framesPerSecond) = 0;
    virtual void setScaleMode(ScaleMode mode) = 0;

    Signal<> enterFrame;
};

} // namespace quorvale
