#pragma once

// Sound as samples from -1 to 1, the channels interleaved, and the steps from a raw take to a finished asset.

#include "Score.h"

#include <cstddef>
#include <filesystem>
#include <vector>

namespace quorvale {

struct Recording {
    std::size_t channels = 2;
    std::vector<float> samples;

    [[nodiscard]] std::size_t frames() const { return samples.size() / channels; }
};

std::size_t framesIn(double seconds);

// Gives a stereo take the channels, the length and the peak that its score asks for. A loop gets its tail folded into
// its start, so that it joins; any other sound starts at once and fades to nothing.
Recording master(Recording take, const Score& score);

void writeOggVorbis(const Recording& recording, const std::filesystem::path& file);

} // namespace quorvale
