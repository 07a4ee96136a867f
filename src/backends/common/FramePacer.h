#pragma once

// Says when the next frame is due, in milliseconds. Frames keep to a fixed grid: one that comes late does not shift the
// rest, and those that were missed are not made up for.
//
// The ticker starts its own grid in the first frame. Were the two grids the same, the slightest jitter would give one
// frame no tick and the next two; so after the first frame this one is shifted to lie between the ticks.

#include "platform/IClock.h"

#include <cmath>
#include <optional>

namespace quorvale {

class FramePacer {
public:
    void setFrameRate(int framesPerSecond) { period = MILLISECONDS_PER_SECOND / framesPerSecond; }

    // Negative when the frame is overdue.
    double getTimeToNextFrame(double now) const { return lastDue ? *lastDue + period - now : 0; }

    void beginFrame(double now) {
        if (lastDue) {
            *lastDue += period * std::fmax(1, std::floor((now + SHIFT - *lastDue) / period));
        } else {
            lastDue = now + SHIFT;
        }
    }

private:
    static constexpr double FASTEST_PERIOD = MILLISECONDS_PER_SECOND / 60;
    static constexpr double SHIFT = FASTEST_PERIOD / 3;

    double period = FASTEST_PERIOD;
    std::optional<double> lastDue;
};

} // namespace quorvale
