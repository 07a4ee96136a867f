#pragma once

// The innermost loop of all drawing: a block of pixels laid over another of the same size.

#include "render/Pixel.h"

namespace quorvale {

// A stride is the distance from one row to the next, in pixels.
struct BlendBlock {
    const Pixel* source;
    int sourceStride;
    Pixel* target;
    int targetStride;
    int width;
    int height;
};

// The source is first faded to alpha / 255.
void blend(BlendBlock block, std::uint32_t alpha);

} // namespace quorvale
