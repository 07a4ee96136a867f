#pragma once

// The page's canvas, through the script's Screen. The canvas has the picture's own pixels and the browser scales it,
// so the display's pixel ratio plays no part here.

#include "backends/common/FrameClock.h"
#include "backends/common/Viewport.h"
#include "platform/IDisplay.h"
#include "platform/IInputSource.h"
#include "render/Bitmap.h"

#include <emscripten/val.h>

namespace quorvale {

class CanvasDisplay final : public IDisplay, public IInputSource {
public:
    CanvasDisplay(emscripten::val screen, int width, int height);

    void setFrameRate(int framesPerSecond) override { clock.setFrameRate(framesPerSecond); }
    void setScaleMode(ScaleMode mode) override;
    PointerPosition getPointerPosition() const override { return pointer; }

    // In CSS pixels, within a canvas whose content has that size.
    void movePointer(double x, double y, Extent canvasSize);

    void show(const Bitmap& picture) const;

    FrameClock clock;

private:
    emscripten::val screen;
    Extent pictureSize;
    ScaleMode scaleMode = ScaleMode::ExactFit;
    PointerPosition pointer;
};

} // namespace quorvale
