#pragma once

// A value that moves evenly from one number to another over a span of the millisecond clock.

#include <algorithm>
#include <cmath>

namespace quorvale {

struct Ramp {
    double from;
    double to;
    double startTime;
    double endTime;

    bool isOver(double now) const { return now >= endTime; }

    double valueAt(double now) const {
        const double progress = isOver(now) ? 1 : std::max(0.0, (now - startTime) / (endTime - startTime));
        return from + (to - from) * progress;
    }
};

// A change of volume that is even in the volume's square root, which the ear takes for steadier.
class Fade {
public:
    Fade(double from, double to, double now, double milliseconds)
        : root{std::sqrt(from), std::sqrt(to), now, now + milliseconds} {}

    bool isOver(double now) const { return root.isOver(now); }

    double volumeAt(double now) const {
        const double value = root.valueAt(now);
        return value * value;
    }

private:
    Ramp root;
};

} // namespace quorvale
