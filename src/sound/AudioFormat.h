#pragma once

// The one format in which sounds are rendered, mixed and handed to a device. A frame is one sample for each ear, and
// a sample lies between -1 and 1.

namespace quorvale {

constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;

struct StereoFrame {
    float left = 0;
    float right = 0;

    bool operator==(const StereoFrame&) const = default;
};

// Devices take a run of frames as interleaved samples.
static_assert(sizeof(StereoFrame) == CHANNELS * sizeof(float));

} // namespace quorvale
