#include "sound/Voice.h"

#include <algorithm>

namespace quorvale {
namespace {

// What the far ear loses at full pan. The board is panned from the centre to the right, so a full-width pan would
// leave a player's left ear with little but the music.
constexpr double PAN_DEPTH = 0.5;

// Limits a value to the range 0 to 1, and takes NaN for 0.
double toUnit(double value) {
    return value > 0 ? std::min(value, 1.0) : 0;
}

StereoFrame gainOf(SoundTransform transform) {
    const double volume = toUnit(transform.volume);
    return {static_cast<float>(volume * (1 - PAN_DEPTH * toUnit(transform.pan))),
            static_cast<float>(volume * (1 - PAN_DEPTH * toUnit(-transform.pan)))};
}

} // namespace

void Voice::setTransform(SoundTransform transform) {
    const StereoFrame wanted = gainOf(transform);
    if (!heard) {
        gain = wanted;
    } else if (wanted != targetGain) {
        rampFramesLeft = RAMP_FRAMES;
    }
    targetGain = wanted;
}

void Voice::release() {
    setTransform({.volume = 0});
    released = true;
}

void Voice::addTo(std::span<StereoFrame> mix, std::span<StereoFrame> scratch) {
    if (hasEnded()) {
        return;
    }
    heard = true;
    const std::size_t count = readLooping(scratch);
    exhausted = count < scratch.size();
    for (std::size_t index = 0; index < count; ++index) {
        advanceRamp();
        mix[index].left += scratch[index].left * gain.left;
        mix[index].right += scratch[index].right * gain.right;
    }
}

std::size_t Voice::readLooping(std::span<StereoFrame> frames) {
    std::size_t count = reader->read(frames);
    while (count < frames.size() && loopsLeft > 0) {
        reader->rewind();
        const std::size_t more = reader->read(frames.subspan(count));
        loopsLeft = more == 0 ? 0 : loopsLeft - 1;
        count += more;
    }
    return count;
}

void Voice::advanceRamp() {
    if (rampFramesLeft == 0) {
        return;
    }
    // Measured back from the target, so that the last step lands on it exactly.
    const float remaining = static_cast<float>(rampFramesLeft - 1) / static_cast<float>(rampFramesLeft);
    gain.left = targetGain.left + (gain.left - targetGain.left) * remaining;
    gain.right = targetGain.right + (gain.right - targetGain.right) * remaining;
    --rampFramesLeft;
}

} // namespace quorvale
