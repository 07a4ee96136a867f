#pragma once

// The chain of time sources under the ticker: the platform's clock, held still for the length of a frame, and sped up
// or slowed down. Times are milliseconds. No timer owns its source.

#include "platform/IClock.h"

#include <optional>

namespace quorvale {

class ITimer {
public:
    virtual ~ITimer() = default;
    virtual double getTime() = 0;
};

class SystemTimer final : public ITimer {
public:
    explicit SystemTimer(const IClock& clock) : clock(clock) {}
    double getTime() override { return clock.getMilliseconds(); }

private:
    const IClock& clock;
};

// Gives the same time until its next update, so that everything in one frame agrees on the time.
class CachingTimer final : public ITimer {
public:
    explicit CachingTimer(ITimer& source) : timer(source), time(source.getTime()) {}
    void update() { time = timer.getTime(); }
    double getTime() override { return time; }

private:
    ITimer& timer;
    double time;
};

// A change of scale changes the speed from then on, without a jump.
class ScalingTimer final : public ITimer {
public:
    explicit ScalingTimer(ITimer& source, double initialScale = 1) : timer(source) { setScale(initialScale); }
    double getTime() override;
    double getScale() const { return scale; }
    void setScale(double newScale);

private:
    ITimer& timer;
    double scale = 1;
    double adjustedTime = 0;
    std::optional<double> lastTime;
};

} // namespace quorvale
