#pragma once

// Turns elapsed milliseconds into ticks at a fixed rate, whatever the display does. No time is ever dropped: ticks that
// exceed one update's limit stay due for the next. One ticker serves a whole session, and each new phase continues the
// time line at the moment when the last tick of the old one was due.
// It owns neither the timer, nor the tickable, nor the hooks.

#include "timing/ITickable.h"
#include "timing/Timers.h"

#include <optional>
#include <vector>

namespace quorvale {

class Ticker {
public:
    static constexpr double MAX_ALPHA = 1 - 1e-10;
    static constexpr int KEEP = -1;

    Ticker(ITimer& timer, ITickable& tickable, int ticksPerSecond, int maxTicksPerUpdate);

    // Runs the ticks that are due.
    void update();

    // Starts a new phase. Null and KEEP leave a setting as it is.
    void reset(ITickable* newTickable = nullptr, int ticksPerSecond = KEEP, int newMaxTicksPerUpdate = KEEP);

    // Both are -1 before the phase's first update.
    int getTick() const { return tick; }
    double getAlpha() const { return alpha; }

    void addHook(ITickerHook& hook) { hooks.push_back(&hook); }

    // Removes the hook's last occurrence.
    bool removeHook(const ITickerHook& hook);

private:
    void setRate(int ticksPerSecond);
    void catchUp(double elapsed);
    void step();

    ITimer& timer;
    ITickable* tickable;
    int maxTicksPerUpdate;
    double ticksPerTimeUnit = 0;
    double timestep = 0;
    std::vector<ITickerHook*> hooks;

    int tick = -1;
    double alpha = -1;
    std::optional<double> startTime; // of the very first tick; the other times count from it
    double lastTime = 0;
    double resetOffset = 0; // used up by earlier phases
};

} // namespace quorvale
