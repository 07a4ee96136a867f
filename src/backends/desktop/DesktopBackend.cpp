/*
 * Runs frames until the window closes: due calls and the stage come first, then the frame's
 * listeners, and last its sound and picture.
 */
#include "backends/desktop/DesktopBackend.h"

#include <thread>

namespace quorvale {

void DesktopBackend::run() {
    while (window.pollEvents()) {
        runFrame();
        const double pause = window.pacer.getTimeToNextFrame(clock.getExactMilliseconds());
        // For an overdue frame the pause is negative, and the sleep returns at once.
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(pause));
    }
}

void DesktopBackend::runFrame() {
    window.pacer.beginFrame(clock.getExactMilliseconds());
    delayedCalls.runDueCalls();
    stage.advanceFrame();
    window.enterFrame.emit();
    audio.endFrame();
    window.show(stage.compose());
}

} // namespace quorvale
