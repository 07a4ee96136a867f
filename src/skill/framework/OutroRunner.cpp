/*
 * Runs the outro and sees to it that the quit is asked for at most once. An outro that is done at
 * its start quits without delay; one that finishes later quits after the safety window, and this
 * runner listens for the quit to go out. The quit field moves from NotAskedFor to Sent, directly
 * or by way of Waiting, and guards both paths.
 */
#include "skill/framework/OutroRunner.h"

#include "debug/Debug.h"

#include <string>

namespace quorvale {

// The wrapper must take the phase from the member, as the parameter of the same name has been
// moved from.
OutroRunner::OutroRunner(DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts, GameComm& gameComm,
                         IDelayedCalls& delayedCalls)
    : PhaseRunner("OutroRunner", stage, ticker, std::move(parts)),
      gameComm(gameComm),
      delayedCalls(delayedCalls),
      wrapper(*this->parts.phase) {}

OutroRunner::~OutroRunner() {
    stopWaiting();
}

void OutroRunner::stop() {
    // Turns Waiting into Sent, so quitAtOnce below does not ask a second time.
    stopWaiting();
    if (state == State::Starting || (state == State::Updating && wrapper.isDone())) {
        quitAtOnce();
    }
    PhaseRunner::stop();
}

void OutroRunner::begin() {
    showAndStart();
    resetTicker(wrapper);
    startInput();
    if (wrapper.isDone()) {
        quitAtOnce();
    }
}

bool OutroRunner::runFrame() {
    ticker.update();
    if (wrapper.isDone()) {
        quitAfterSafetyWindow();
    }
    render();
    return readyToStop;
}

void OutroRunner::onHostCall(std::string_view callName, std::string_view /*text*/) {
    if (callName != HostCall::GAME_QUIT) {
        Debug::fail("Unexpected callback '" + std::string(callName) + "' from GameComm.");
    }
    // Must precede schedule, as it cancels whatever id is stored. The delay is 0.3 seconds, given
    // in milliseconds.
    stopWaiting();
    browserNavigateTimeoutID =
        delayedCalls.schedule(MILLISECONDS_PER_SECOND * BROWSER_NAVIGATE_DELAY, [this] { readyToStop = true; });
}

void OutroRunner::quitAtOnce() {
    if (quit == Quit::NotAskedFor) {
        quit = Quit::Sent;
        gameComm.gameQuit(0);
        readyToStop = true;
    }
}

void OutroRunner::quitAfterSafetyWindow() {
    if (quit == Quit::NotAskedFor) {
        quit = Quit::Waiting;
        gameComm.addListener(*this);
        gameComm.gameQuit(GAME_QUIT_SAFETY_WINDOW);
        // From here on the wrapper no longer counts as done, so the ticker goes on ticking the
        // outro.
        wrapper.overrideIsDone(TickableWrapper::ALWAYS_FALSE);
    }
}

void OutroRunner::stopWaiting() {
    if (quit == Quit::Waiting) {
        quit = Quit::Sent;
        gameComm.removeListener(*this);
    }
    delayedCalls.cancel(browserNavigateTimeoutID);
}

} // namespace quorvale
