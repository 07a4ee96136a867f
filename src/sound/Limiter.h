#pragma once

// Keeps a mix below full scale. A quiet mix passes untouched; a loud one is turned down, both ears together, along a
// curve that never reaches the ceiling, and comes back up slowly enough not to distort.

#include "sound/AudioFormat.h"

#include <span>

namespace quorvale {

class Limiter {
public:
    void process(std::span<StereoFrame> frames);

private:
    float excess = 0; // by how much the recent peaks lay above the knee
};

} // namespace quorvale
