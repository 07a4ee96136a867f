/*
 * Shows pictures on the page's canvas and maps the pointer back into picture pixels. The script
 * and the pointer mapping must agree on the scale mode, so setScaleMode updates both.
 */
#include "backends/web/CanvasDisplay.h"

#include <string>

namespace quorvale {
namespace {

// These are CSS object-fit values; whatever is neither NoScale nor ShowAll is stretched.
std::string toObjectFit(ScaleMode mode) {
    if (mode == ScaleMode::NoScale) {
        return "none";
    }
    return mode == ScaleMode::ShowAll ? "contain" : "fill";
}

} // namespace

CanvasDisplay::CanvasDisplay(emscripten::val screen, int width, int height)
    : screen(std::move(screen)), pictureSize{static_cast<double>(width), static_cast<double>(height)} {}

void CanvasDisplay::setScaleMode(ScaleMode mode) {
    scaleMode = mode;
    screen.call<void>("setFit", toObjectFit(mode));
}

void CanvasDisplay::movePointer(double x, double y, Extent canvasSize) {
    pointer = Viewport(scaleMode, pictureSize, canvasSize).toGame(x, y);
}

void CanvasDisplay::show(const Bitmap& picture) const {
    const std::span<const Pixel> pixels = picture.getPixels();
    // The view lies over the module's own memory, uncopied, so the script must use it before that
    // memory grows.
    screen.call<void>("show", emscripten::typed_memory_view(pixels.size(), pixels.data()), picture.getWidth(),
                      picture.getHeight());
}

} // namespace quorvale
