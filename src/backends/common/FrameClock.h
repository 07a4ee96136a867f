#pragma once

// The clock for surroundings that offer a frame at every refresh of the display, whatever its rate. It picks the
// refreshes that become frames, and its milliseconds move only then, by whole frame periods. So the ticker finds
// exactly one tick due in each frame, however the refreshes jitter or drift, and the clock still keeps within one
// period of real time.

#include "backends/common/SystemClock.h"

#include <cmath>

namespace quorvale {

class FrameClock final : public IClock {
public:
    double getMilliseconds() const override { return std::floor(frameTime); }
    double getWallTime() const override { return system.getWallTime(); }
    DateTime toLocalTime(double wallTime) const override { return system.toLocalTime(wallTime); }

    // A ticker counts from the whole milliseconds of its first frame, which is one in which the rate is set.
    void setFrameRate(int framesPerSecond) {
        period = MILLISECONDS_PER_SECOND / framesPerSecond;
        frameTime = getMilliseconds() + LEAD;
    }

    // Whether the refresh at that time, in milliseconds since the first frame, is a frame.
    bool beginFrame(double refreshTime) {
        const double elapsed = (refreshTime - frameTime) / period;
        if (elapsed < 1 - TOLERANCE) {
            return false;
        }
        frameTime += period * (elapsed > 1 + TOLERANCE ? std::round(elapsed) : 1);
        return true;
    }

private:
    // Cutting to whole milliseconds must not put a frame before its tick.
    static constexpr double LEAD = 1.25;

    // In periods. More than a half, so that once a frame has been skipped or doubled, jitter does not undo that.
    static constexpr double TOLERANCE = 0.75;

    SystemClock system;
    double period = MILLISECONDS_PER_SECOND / 60;
    double frameTime = 0;
};

} // namespace quorvale
