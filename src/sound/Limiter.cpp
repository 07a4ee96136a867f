/*
 * Follows the louder ear's peak, at once when it rises and gradually when it falls, and keeps that
 * level between calls.
 */
#include "sound/Limiter.h"

#include <algorithm>
#include <cmath>

namespace quorvale {
namespace {

constexpr float KNEE = 0.7F;
constexpr float CEILING = 0.95F;
constexpr float HEADROOM = CEILING - KNEE;
constexpr float RELEASE_SECONDS = 0.12F;
constexpr float RELEASE_PER_FRAME = 1 / (RELEASE_SECONDS * SAMPLE_RATE);

} // namespace

void Limiter::process(std::span<StereoFrame> frames) {
    for (StereoFrame& frame : frames) {
        const float peak = std::max(std::abs(frame.left), std::abs(frame.right));
        const float released = excess - (KNEE + excess) * RELEASE_PER_FRAME;
        excess = std::max({0.0F, released, peak - KNEE});
        // A peak of 0.95 gives an excess of 0.25, so it leaves as 0.7 + 0.25 * 0.25 / 0.5 = 0.825.
        const float gain = (KNEE + HEADROOM * excess / (HEADROOM + excess)) / (KNEE + excess);
        frame.left *= gain;
        frame.right *= gain;
    }
}

} // namespace quorvale
