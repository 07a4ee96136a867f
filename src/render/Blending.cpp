#include "render/Blending.h"

#include <cstddef>
#include <cstring>

namespace quorvale {
namespace {

// Four pixels at a time, in the vector types that GCC and Clang turn into SSE, NEON or WebAssembly SIMD.
constexpr int QUAD_PIXELS = 4;
using Quad [[gnu::vector_size(QUAD_PIXELS * sizeof(Pixel))]] = Pixel;
using ChannelPairs [[gnu::vector_size(sizeof(Quad))]] = std::uint16_t;

constexpr std::uint64_t BOTH_ALPHAS = 0xff000000ff000000;

template <class Several = Quad>
Several load(const Pixel* pixels) {
    Several several{};
    std::memcpy(&several, pixels, sizeof several);
    return several;
}

void store(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

// To the bit what faded gives for each pixel.
Quad fadedQuad(Quad quad, Quad alphas) {
    constexpr std::uint16_t HALF = 0x80;
    constexpr std::uint16_t LOW_BYTE = 0xff;
    const auto pairs = reinterpret_cast<ChannelPairs>(quad);
    const auto factors = reinterpret_cast<ChannelPairs>(alphas | (alphas << (2 * CHANNEL_BITS)));
    const auto scaled = [factors](ChannelPairs channels) {
        const ChannelPairs product = channels * factors + HALF;
        return (product + (product >> CHANNEL_BITS)) >> CHANNEL_BITS;
    };
    return reinterpret_cast<Quad>(scaled(pairs & LOW_BYTE) | (scaled(pairs >> CHANNEL_BITS) << CHANNEL_BITS));
}

template <bool FADING>
void blendRow(const Pixel* source, Pixel* target, int width, std::uint32_t alpha) {
    int x = 0;
    // Unrolled, each column has branches of its own, and the processor learns the shape of the sprite.
#pragma GCC unroll 4
    for (; x + QUAD_PIXELS <= width; x += QUAD_PIXELS) {
        // Loading the pixels again as plain integers is quicker than taking a vector apart.
        const auto first = load<std::uint64_t>(source + x);
        const auto second = load<std::uint64_t>(source + x + 2);
        if ((first | second) == 0) {
            continue;
        }
        Quad above = load(source + x);
        if (FADING) {
            above = fadedQuad(above, Quad{} + alpha);
        }
        if (FADING || (first & second & BOTH_ALPHAS) != BOTH_ALPHAS) {
            above += fadedQuad(load(target + x), ~above >> ALPHA_SHIFT);
        }
        store(target + x, above);
    }
    for (; x < width; ++x) {
        if (source[x] != TRANSPARENT) {
            target[x] = over(FADING ? faded(source[x], alpha) : source[x], target[x]);
        }
    }
}

template <bool FADING>
void blendRows(BlendBlock block, std::uint32_t alpha) {
    for (std::ptrdiff_t row = 0; row < block.height; ++row) {
        blendRow<FADING>(block.source + row * block.sourceStride, block.target + row * block.targetStride, block.width,
                         alpha);
    }
}

} // namespace

void blend(BlendBlock block, std::uint32_t alpha) {
    if (alpha == OPAQUE_ALPHA) {
        blendRows<false>(block, alpha);
    } else {
        blendRows<true>(block, alpha);
    }
}

} // namespace quorvale
