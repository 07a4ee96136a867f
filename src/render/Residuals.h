#pragma once

// Pixels in the form that the art pack compresses, without loss: one plane for each channel, holding what is left after
// guessing each value from its neighbours. Smooth shading leaves almost nothing, and neither do the parts of a frame
// that are as in its base, the frame before. An empty base is none.

#include "render/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvale {

struct ResidualForm {
    int width = 0;
    int step = 1; // every channel of every pixel is a multiple of it, and is counted in steps
    std::span<const Pixel> base;
};

std::vector<std::uint8_t> toResiduals(std::span<const Pixel> pixels, const ResidualForm& form);
std::vector<Pixel> fromResiduals(std::vector<std::uint8_t> planes, const ResidualForm& form);

} // namespace quorvale
