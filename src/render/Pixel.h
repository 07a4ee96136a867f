#pragma once

// A pixel is four bytes, red first and alpha last, with the colours premultiplied by the alpha: the order that a
// canvas takes. The arithmetic works on two channels at a time.

#include <cstdint>

namespace quorvale {

using Pixel = std::uint32_t;

constexpr Pixel TRANSPARENT = 0x00000000;
constexpr Pixel BLACK = 0xff000000;

constexpr std::uint32_t OPAQUE_ALPHA = 255;
constexpr int ALPHA_SHIFT = 24;
constexpr int CHANNEL_BITS = 8;
constexpr Pixel RED_AND_BLUE = 0x00ff00ff;

constexpr std::uint32_t alphaOf(Pixel pixel) {
    return pixel >> ALPHA_SHIFT;
}

// Between a pixel and 0xAARRGGBB, either way.
constexpr std::uint32_t swapRedAndBlue(std::uint32_t word) {
    const std::uint32_t pair = word & RED_AND_BLUE;
    return (word & ~RED_AND_BLUE) | (pair << (2 * CHANNEL_BITS)) | (pair >> (2 * CHANNEL_BITS));
}

// Every channel times alpha / 255, rounded to the nearest.
constexpr Pixel faded(Pixel pixel, std::uint32_t alpha) {
    constexpr std::uint32_t HALVES = 0x00800080;
    const auto scaled = [alpha](std::uint32_t pair) {
        const std::uint32_t product = (pair & RED_AND_BLUE) * alpha + HALVES;
        return (product + ((product >> CHANNEL_BITS) & RED_AND_BLUE)) & ~RED_AND_BLUE;
    };
    return (scaled(pixel) >> CHANNEL_BITS) | scaled(pixel >> CHANNEL_BITS);
}

constexpr Pixel over(Pixel above, Pixel below) {
    return above + faded(below, OPAQUE_ALPHA - alphaOf(above));
}

constexpr std::uint32_t WHOLE_SHARE = 256;

// The first pixel at a share of 0, the second at WHOLE_SHARE.
constexpr Pixel mixed(Pixel first, Pixel second, std::uint32_t share) {
    const auto weighed = [share](std::uint32_t a, std::uint32_t b) {
        return ((a & RED_AND_BLUE) * (WHOLE_SHARE - share) + (b & RED_AND_BLUE) * share) & ~RED_AND_BLUE;
    };
    return (weighed(first, second) >> CHANNEL_BITS) | weighed(first >> CHANNEL_BITS, second >> CHANNEL_BITS);
}

} // namespace quorvale
