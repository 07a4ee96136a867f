#include "backends/headless/HeadlessBackend.h"

namespace quorvale {

Platform HeadlessBackend::getPlatform(IPageBridge* page, IAudioOut* audio) {
    return {clock,
            delayedCalls,
            display,
            input,
            audio != nullptr ? *audio : absentAudio,
            page != nullptr ? *page : absentPage,
            random};
}

void HeadlessBackend::runFrame(double milliseconds) {
    // The clock moves first, so that calls falling due within this step run before its frame does.
    clock.advance(milliseconds);
    delayedCalls.runDueCalls();
    stage.advanceFrame();
    display.enterFrame.emit();
}

void HeadlessBackend::runFrame() {
    runFrame(MILLISECONDS_PER_SECOND / display.frameRate);
}

} // namespace quorvale
