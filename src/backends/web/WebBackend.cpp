/*
 * Does one frame's work, or renders one stretch of sound, whenever the script asks. Frame handlers
 * run before the picture is composed, so it shows what they changed.
 */
#include "backends/web/WebBackend.h"

namespace quorvale {

WebBackend::WebBackend(const emscripten::val& surroundings, int width, int height,
                       std::span<const std::uint8_t> audioPack)
    : stage(width, height),
      display(surroundings["screen"], width, height),
      timers(surroundings["setTimer"]),
      page(surroundings["host"]),
      sounds(audioPack) {}

void WebBackend::runFrame() {
    stage.advanceFrame();
    display.enterFrame.emit();
    mixer.endFrame();
    if (const Bitmap* picture = stage.compose()) {
        display.show(*picture);
    }
}

emscripten::val WebBackend::renderSound(int frameCount) {
    rendered.resize(frameCount);
    mixer.render(rendered);
    const auto* samples = reinterpret_cast<const float*>(rendered.data());
    // The view covers the member's buffer without a copy, and the next call resizes and overwrites
    // it.
    return emscripten::val(emscripten::typed_memory_view(rendered.size() * CHANNELS, samples));
}

} // namespace quorvale
