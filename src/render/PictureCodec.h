#pragma once

// How the art pack stores pixels, without loss and in about two thirds of what PNG needs. A pixel is either as it is
// in the base, the frame before, or is guessed channel by channel from its neighbours; only the errors are coded.

#include "render/Pixel.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvale {

struct PictureForm {
    int width = 0;
    int height = 0;
    int step = 1;                // every channel of every pixel is a multiple of it
    std::span<const Pixel> base; // of the same size; none is a clear one
};

std::vector<std::uint8_t> encodePicture(std::span<const Pixel> pixels, const PictureForm& form);
std::vector<Pixel> decodePicture(std::span<const std::uint8_t> bytes, const PictureForm& form);

} // namespace quorvale
