#pragma once

// The machine's own clocks. The millisecond clock starts when this object is made.

#include "platform/IClock.h"

#include <chrono>

namespace quorvale {

class SystemClock final : public IClock {
public:
    double getMilliseconds() const override;
    double getWallTime() const override;
    DateTime toLocalTime(double wallTime) const override { return inLocalZone(wallTime); }

    // The millisecond clock with its fraction.
    double getExactMilliseconds() const;

    static DateTime inLocalZone(double wallTime);

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

} // namespace quorvale
