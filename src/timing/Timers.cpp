/*
 * Scales each step between two readings, not the whole time, so earlier time keeps its old scale.
 */
#include "timing/Timers.h"

#include "debug/Debug.h"

#include <cmath>

namespace quorvale {

double ScalingTimer::getTime() {
    const double time = timer.getTime();
    // At scale 2, a source that goes from 100 to 110 adds 20.
    adjustedTime = lastTime ? adjustedTime + scale * (time - *lastTime) : time;
    lastTime = time;
    return adjustedTime;
}

void ScalingTimer::setScale(double newScale) {
    Debug::check(!std::isnan(newScale), "Argument 'scale' must not be NaN.");
    scale = newScale;
}

} // namespace quorvale
