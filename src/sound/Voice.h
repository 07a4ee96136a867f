#pragma once

// One sound on its way into the mix: its position, its remaining loops and its gain in each ear. The gain follows a
// change over a few milliseconds, because a step would click.

#include "platform/IAudioOut.h"
#include "sound/ISoundLibrary.h"

namespace quorvale {

class Voice {
public:
    static constexpr int RAMP_FRAMES = SAMPLE_RATE / 100;

    Voice(std::unique_ptr<ISoundReader> reader, int loops) : reader(std::move(reader)), loopsLeft(loops) {}

    // Applies at once to a voice that has not been heard yet.
    void setTransform(SoundTransform transform);

    // Ramps down to silence and ends there.
    void release();

    // The scratch frames are as many as those of the mix.
    void addTo(std::span<StereoFrame> mix, std::span<StereoFrame> scratch);

    bool hasEnded() const { return exhausted || (released && rampFramesLeft == 0); }

private:
    std::size_t readLooping(std::span<StereoFrame> frames);
    void advanceRamp();

    std::unique_ptr<ISoundReader> reader;
    int loopsLeft;
    StereoFrame gain;
    StereoFrame targetGain;
    int rampFramesLeft = 0;
    bool heard = false;
    bool released = false;
    bool exhausted = false;
};

} // namespace quorvale
