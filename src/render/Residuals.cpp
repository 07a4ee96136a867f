/*
 * Turns pixels into planes of prediction errors and back without loss. toResiduals counts each
 * channel in steps, centres it on the base, subtracts the guess from the neighbours and lastly
 * takes green's residual off red's and blue's; fromResiduals undoes these in the opposite order.
 * Both need the same form. Sums are kept modulo 256, so a value that wraps on the way in wraps
 * back on the way out.
 */
#include "render/Residuals.h"

#include <algorithm>
#include <climits>

namespace quorvale {
namespace {

using Plane = std::span<std::uint8_t>;

constexpr std::size_t CHANNELS = sizeof(Pixel);
enum Channel : std::size_t { RED, GREEN, BLUE };

Plane planeOf(Plane planes, std::size_t channel) {
    const std::size_t size = planes.size() / CHANNELS;
    return planes.subspan(channel * size, size);
}

int channelOf(Pixel pixel, std::size_t channel) {
    return static_cast<std::uint8_t>(pixel >> (CHAR_BIT * channel));
}

// Differences from the base are centred in the byte, where a small one does not wrap round.
int offsetOf(const ResidualForm& form, std::size_t index, std::size_t channel) {
    constexpr int CENTRE = 128;
    // A value equal to its base is stored as 128. With step 1, base 200 and pixel 203, the offset
    // is 72 and the byte 131. A base that is not empty needs a pixel for every index.
    return form.base.empty() ? 0 : channelOf(form.base[index], channel) / form.step - CENTRE;
}

// Carries on the slope of the three neighbours, but stops at an edge.
int guess(Plane plane, std::size_t index, std::size_t width) {
    // Up to this index the neighbour above and to the left does not exist, so the value before
    // serves alone.
    if (index <= width) {
        return index == 0 ? 0 : plane[index - 1];
    }
    const int left = plane[index - 1];
    const int above = plane[index - width];
    // With left 10, above 12 and corner 5 the slope gives 17, which is held to 12.
    return std::clamp(left + above - plane[index - width - 1], std::min(left, above), std::max(left, above));
}

// Light and shade move all colours together, so green's surprise is most of red's and of blue's.
void addGreen(Plane planes, int sign) {
    const Plane green = planeOf(planes, GREEN);
    for (const Plane plane : {planeOf(planes, RED), planeOf(planes, BLUE)}) {
        for (std::size_t index = 0; index < plane.size(); ++index) {
            plane[index] = static_cast<std::uint8_t>(plane[index] + sign * green[index]);
        }
    }
}

} // namespace

std::vector<std::uint8_t> toResiduals(std::span<const Pixel> pixels, const ResidualForm& form) {
    std::vector<std::uint8_t> planes(pixels.size() * CHANNELS);
    for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
        const Plane plane = planeOf(planes, channel);
        for (std::size_t index = 0; index < plane.size(); ++index) {
            plane[index] = static_cast<std::uint8_t>(channelOf(pixels[index], channel) / form.step -
                                                     offsetOf(form, index, channel));
        }
        // Backwards, because guess must see neighbours that are still whole values, as they will
        // be when decoding.
        for (std::size_t index = plane.size(); index-- > 0;) {
            plane[index] = static_cast<std::uint8_t>(plane[index] - guess(plane, index, form.width));
        }
    }
    addGreen(planes, -1);
    return planes;
}

std::vector<Pixel> fromResiduals(std::vector<std::uint8_t> planes, const ResidualForm& form) {
    addGreen(planes, 1);
    std::vector<Pixel> pixels(planes.size() / CHANNELS);
    for (std::size_t channel = 0; channel < CHANNELS; ++channel) {
        const Plane plane = planeOf(planes, channel);
        for (std::size_t index = 0; index < plane.size(); ++index) {
            // Forwards, so that the neighbours which guess reads are already restored.
            plane[index] = static_cast<std::uint8_t>(plane[index] + guess(plane, index, form.width));
            // The cast undoes the wrap: at step 1, pixel 10 on base 200 was stored as 194, and 194
            // + 72 = 266 becomes 10 again.
            const Pixel steps = static_cast<std::uint8_t>(plane[index] + offsetOf(form, index, channel));
            pixels[index] |= (steps * form.step) << (CHAR_BIT * channel);
        }
    }
    return pixels;
}

} // namespace quorvale
