#include "render/Blending.h"

#include <cstddef>
#include <cstring>

namespace quorvale {
namespace {

// Four pixels at a time, in the vector types that GCC and Clang turn into SSE, NEON or WebAssembly SIMD.
constexpr int QUAD_PIXELS = 4;
using Quad [[gnu::vector_size(QUAD_PIXELS * sizeof(Pixel))]] = Pixel;
using ChannelPairs [[gnu::vector_size(sizeof(Quad))]] = std::uint16_t;
using Halves [[gnu::vector_size(sizeof(Quad))]] = std::uint64_t;

constexpr std::uint64_t BOTH_ALPHAS = 0xff000000ff000000;

Quad load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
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
    for (; x + QUAD_PIXELS <= width; x += QUAD_PIXELS) {
        Quad above = load(source + x);
        const auto halves = reinterpret_cast<Halves>(above);
        if ((halves[0] | halves[1]) == 0) {
            continue;
        }
        if (FADING) {
            above = fadedQuad(above, Quad{} + alpha);
        }
        if (FADING || (halves[0] & halves[1] & BOTH_ALPHAS) != BOTH_ALPHAS) {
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
