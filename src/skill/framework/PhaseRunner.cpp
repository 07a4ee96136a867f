/*
 * Carries the state machine and the steps shared by the phase runners. The first update calls
 * begin and then runs a frame at once; later ones only run frames. In the base, a phase that is
 * done is stopped from within runFrame, and stop calls end only if begin has completed. Subclasses
 * replace the steps and build them from the protected helpers.
 */
#include "skill/framework/PhaseRunner.h"

#include "debug/Debug.h"
#include "reflect/ObjectUtils.h"

#include <string>

namespace quorvale {

PhaseRunner::PhaseRunner(std::string_view name, DisplayObjectContainer& stage, Ticker& ticker, PhaseParts parts)
    : ticker(ticker), parts(std::move(parts)), name(name), stage(stage) {}

bool PhaseRunner::update() {
    if (state == State::Finished) {
        Debug::fail("Calling update on stopped instance of " + std::string(name) + ".");
        return true;
    }
    if (state == State::Starting) {
        begin();
        state = State::Updating;
    }
    return runFrame();
}

void PhaseRunner::stop() {
    if (!Debug::check(state != State::Stopping, "Supposedly unreachable statement reached.")) {
        return;
    }
    if (state == State::Updating) {
        // Set before end, so that a call of stop from within end fails the check above instead of
        // ending the phase twice.
        state = State::Stopping;
        end();
    }
    state = State::Finished;
}

void PhaseRunner::begin() {
    showAndStart();
    startInput();
}

bool PhaseRunner::runFrame() {
    ticker.update();
    if (parts.phase->isDone()) {
        stop();
        // Nothing is rendered here, since end has already taken the view off the stage.
        return true;
    }
    render();
    return false;
}

void PhaseRunner::end() {
    for (IStateUpdater* updater : getUpdaters()) {
        // An updater is stopped only if its hook was really in the ticker. Input ends before the
        // phase does.
        if (updater != nullptr && ticker.removeHook(*updater)) {
            updater->stop();
        }
    }
    parts.phase->stop();
    if (parts.separateView) {
        parts.separateView->stop();
    }
    stage.removeChild(getView());
}

void PhaseRunner::showAndStart() {
    stage.addChild(getView());
    parts.phase->start();
    if (parts.separateView) {
        parts.separateView->start();
    }
}

void PhaseRunner::resetTicker(ITickable& tickable) {
    // With the default limit, a rate of 30 allows 30 ticks of catching up per update.
    ticker.reset(&tickable, parts.config.tickRate, parts.config.getCatchUpLimit());
}

void PhaseRunner::startInput() {
    for (IStateUpdater* updater : getUpdaters()) {
        if (updater != nullptr) {
            ticker.addHook(*updater);
            updater->start();
        }
    }
}

void PhaseRunner::render() {
    getView().render(ticker.getTick(), ticker.getAlpha());
}

AbstractView& PhaseRunner::getView() const {
    return *ObjectUtils::firstNonNull(parts.separateView.get(), parts.phase.get());
}

// Mouse first, which is also the order of hooking. Either may be null, so callers must check.
std::array<IStateUpdater*, 2> PhaseRunner::getUpdaters() const {
    return {parts.mouseUpdater.get(), parts.keyboardUpdater.get()};
}

} // namespace quorvale
