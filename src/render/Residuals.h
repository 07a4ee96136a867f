#pragma once

// Pixels in the form that the art pack compresses, without loss: one plane for each channel, holding what is left after
// guessing each value from its neighbours. Smooth shading leaves almost nothing, and neither do the parts of a frame
// that are as in its base, the frame before. An empty base is none.

#include "render/Bitmap.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvale {

std::vector<std::uint8_t> toResiduals(std::span<const Pixel> pixels, int width, std::span<const Pixel> base);
std::vector<Pixel> fromResiduals(std::vector<std::uint8_t> planes, int width, std::span<const Pixel> base);

} // namespace quorvale
