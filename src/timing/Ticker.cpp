/*
 * Runs the first tick as soon as an update finds the tickable not done. Later updates go through
 * catchUp, which works out afresh how long ago the last tick was due, runs the ticks that fit and
 * sets alpha to the share of the next one. startTime outlives a reset, so resetOffset is what sets
 * a new phase apart.
 */
#include "timing/Ticker.h"

#include "debug/Debug.h"
#include "util/Int32.h"
#include "util/NumberText.h"

#include <algorithm>

namespace quorvale {

Ticker::Ticker(ITimer& timer, ITickable& tickable, int ticksPerSecond, int maxTicksPerUpdate)
    : timer(timer), tickable(&tickable), maxTicksPerUpdate(maxTicksPerUpdate) {
    Debug::check(ticksPerSecond >= 1, "Argument 'ticksPerSecond' must be 1 or greater.");
    Debug::check(maxTicksPerUpdate >= 1, "Argument 'maxTicksPerUpdate' must be 1 or greater.");
    setRate(ticksPerSecond);
}

void Ticker::update() {
    if (startTime) {
        catchUp(timer.getTime() - *startTime);
    } else if (!tickable->isDone()) {
        startTime = timer.getTime();
        step();
        alpha = 0;
    }
}

void Ticker::reset(ITickable* newTickable, int ticksPerSecond, int newMaxTicksPerUpdate) {
    // Needs the old tick and the old rate, so it comes first. At 20 ticks a second, a phase that
    // ended on tick 40 adds 2000 ms.
    resetOffset += tick / ticksPerTimeUnit;
    tick = -1;
    alpha = -1;
    if (newTickable != nullptr) {
        tickable = newTickable;
    }
    if (ticksPerSecond != KEEP) {
        setRate(ticksPerSecond);
    }
    if (newMaxTicksPerUpdate != KEEP) {
        maxTicksPerUpdate = newMaxTicksPerUpdate;
    }
}

bool Ticker::removeHook(const ITickerHook& hook) {
    const auto last = std::find(hooks.rbegin(), hooks.rend(), &hook);
    if (last == hooks.rend()) {
        return false;
    }
    // The base of a reverse iterator lies one element further on, hence the step.
    hooks.erase(std::next(last).base());
    return true;
}

void Ticker::setRate(int ticksPerSecond) {
    ticksPerTimeUnit = ticksPerSecond / MILLISECONDS_PER_SECOND;
    timestep = MILLISECONDS_PER_SECOND / ticksPerSecond;
}

void Ticker::catchUp(double elapsed) {
    if (elapsed < lastTime) {
        Debug::fail("Time returned from timer (" + toText(elapsed) + ") is less than last time (" + toText(lastTime) +
                    ").");
    }
    lastTime = elapsed;

    // The count may wrap past the largest int, so the loop tests for inequality and not for order.
    const int tickLimit = wrappingAdd(tick, maxTicksPerUpdate);
    // At 20 ticks a second and without an offset, tick 10 was due at 500 ms. At 630 ms, 130
    // remain: two ticks run, and the last 30 ms make alpha 0.6.
    double remaining = elapsed - resetOffset - tick / ticksPerTimeUnit;
    while (tick != tickLimit && !tickable->isDone()) {
        if (remaining < timestep) {
            alpha = std::min(ticksPerTimeUnit * remaining, MAX_ALPHA);
            return;
        }
        step();
        remaining -= timestep;
    }
    alpha = 0;
}

void Ticker::step() {
    tick = wrappingAdd(tick, 1);
    // A hook must not add or remove hooks, as that would upset this loop.
    for (ITickerHook* hook : hooks) {
        hook->preTick(tick);
    }
    tickable->tick(tick);
    for (ITickerHook* hook : hooks) {
        hook->postTick(tick);
    }
}

} // namespace quorvale
