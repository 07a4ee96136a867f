/*
 * Fills bitmaps and lays one over another. Both copy and draw first cut the target area to what
 * can be touched, and the private methods index without checks on the strength of that. A shift by
 * whole pixels goes to drawShifted, which copies rows outright when nothing shows through and
 * blends them otherwise. Any other transform goes to drawResampled, which maps target pixels back
 * into the source, mixes neighbours there and blends the results in batches.
 */
#include "render/Bitmap.h"

#include "render/Blending.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quorvale {
namespace {

// Places in a source are counted in 65536ths of a pixel, so that stepping along a row gathers no rounding error and a
// pixel comes out the same whichever part of the picture is being drawn.
constexpr int FRACTION_BITS = 16;
using Fixed = std::int64_t;

// What is squeezed more than this cannot be seen.
constexpr double SMALLEST_DETERMINANT = 1e-6;
constexpr double PIXEL_CENTRE = 0.5;
// Samples gather in a fixed array of this length, which avoids an allocation and still gives blend
// long runs.
constexpr int BATCH = 256;

Fixed toFixed(double value) {
    // The clamp keeps the number within bounds before it becomes an integer. 1.5 becomes 98304.
    return std::llround(std::ldexp(std::clamp(value, -FAR_AWAY, FAR_AWAY), FRACTION_BITS));
}

std::uint32_t shareOf(Fixed place) {
    // Keeps the top bits of the fraction, and the cast drops the whole pixels: 1.5 gives 128 of
    // 256.
    return static_cast<std::uint8_t>(place >> (FRACTION_BITS - CHANNEL_BITS));
}

Pixel pixelOrClear(const Bitmap& source, Fixed x, Fixed y) {
    // Outside the source everything is clear, so the edges of a resampled picture fade out softly.
    const bool inside = x >= 0 && y >= 0 && x < source.getWidth() && y < source.getHeight();
    return inside ? source.getPixel(static_cast<int>(x), static_cast<int>(y)) : TRANSPARENT;
}

// The four pixels from (x, y) to (x + 1, y + 1), row after row.
std::array<Pixel, 4> squareAt(const Bitmap& source, Fixed x, Fixed y) {
    const int width = source.getWidth();
    // With all four pixels inside, they can be read straight from two neighbouring rows.
    if (x >= 0 && y >= 0 && x + 1 < width && y + 1 < source.getHeight()) {
        const Pixel* first = source.getPixels().data() + y * width + x;
        return {first[0], first[1], first[width], first[width + 1]};
    }
    return {pixelOrClear(source, x, y), pixelOrClear(source, x + 1, y), pixelOrClear(source, x, y + 1),
            pixelOrClear(source, x + 1, y + 1)};
}

Pixel sample(const Bitmap& source, Fixed x, Fixed y) {
    // The shift rounds down for negative places too: -0.25 lies in pixel -1 with a share of 192,
    // so three quarters of the weight go to pixel 0.
    const auto [a, b, c, d] = squareAt(source, x >> FRACTION_BITS, y >> FRACTION_BITS);
    // Flat areas are spared the three mixings.
    if (a == b && b == c && c == d) {
        return a;
    }
    return mixed(mixed(a, b, shareOf(x)), mixed(c, d, shareOf(x)), shareOf(y));
}

bool isWholeShift(const Matrix& transform) {
    // Comparing the whole matrix rules out scaling and turning along with fractions: a tx of 12.5
    // rounds to 13 and no longer matches.
    return transform == Matrix::translation(std::round(transform.tx), std::round(transform.ty));
}

} // namespace

// The pixel count comes from indexOf, which reads the width, so the width must stay declared
// before the pixels.
Bitmap::Bitmap(int width, int height, Pixel colour)
    : width(width), height(height), pixels(indexOf(0, height), colour), opaque(alphaOf(colour) == OPAQUE_ALPHA) {}

Bitmap::Bitmap(int width, int height, std::vector<Pixel> rows) : width(width), height(height), pixels(std::move(rows)) {
    // Cuts a list that is too long and fills up a short one with zeros, so every position inside
    // the bitmap has a pixel.
    pixels.resize(indexOf(0, height));
    opaque = std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return alphaOf(pixel) == OPAQUE_ALPHA; });
}

void Bitmap::fill(Pixel colour, const PixelRect& within) {
    const PixelRect area = within.cutTo(getArea());
    if (area.isEmpty()) {
        return;
    }
    for (int y = area.top; y < area.bottom; ++y) {
        std::fill_n(&pixels[indexOf(area.left, y)], area.width(), colour);
    }
    // An opaque fill of one part proves nothing about the rest, so the flag then stays as it was;
    // a fill that is not opaque clears it.
    opaque = alphaOf(colour) == OPAQUE_ALPHA && (opaque || area == getArea());
}

void Bitmap::copy(const Bitmap& source, int x, int y) {
    // Tested first, so that the sums below cannot overflow.
    if (x >= width || y >= height) {
        return;
    }
    const PixelRect area = getArea().cutTo({x, y, x + source.width, y + source.height});
    if (!area.isEmpty()) {
        drawShifted(source, x, y, OPAQUE_ALPHA, area);
    }
}

void Bitmap::draw(const Bitmap& source, const Matrix& transform, double opacity, const PixelRect& within) {
    const Rect whole{0, 0, static_cast<double>(source.width), static_cast<double>(source.height)};
    // The transformed outline bounds the work, so a small sprite on a large target costs only its
    // own surroundings.
    const PixelRect area = pixelsUnder(transformed(whole, transform)).cutTo(within).cutTo(getArea());
    // The determinant is tested because the inverse taken below divides by it.
    const bool shows = !area.isEmpty() && opacity > 0 && std::abs(transform.determinant()) > SMALLEST_DETERMINANT;
    if (!shows) {
        return;
    }
    // An opacity of 0.5 gives 127.5, which rounds to 128.
    const auto alpha = static_cast<std::uint32_t>(std::lround(std::min(opacity, 1.0) * OPAQUE_ALPHA));
    if (isWholeShift(transform)) {
        drawShifted(source, static_cast<int>(transform.tx), static_cast<int>(transform.ty), alpha, area);
    } else {
        drawResampled(source, transform.inverse(), alpha, area);
    }
}

void Bitmap::drawShifted(const Bitmap& source, int x, int y, std::uint32_t alpha, const PixelRect& area) {
    // Finds the source pixel that lands on the area's corner: with x at -10 and the area starting
    // at 0, it is column 10.
    const Pixel* from = &source.pixels[source.indexOf(area.left - x, area.top - y)];
    Pixel* to = &pixels[indexOf(area.left, area.top)];
    if (!source.opaque || alpha != OPAQUE_ALPHA) {
        blend({from, source.width, to, width, area.width(), area.height()}, alpha);
    } else if (area.width() == width && width == source.width) {
        // Both bitmaps are as wide as the area, so the rows follow one another without gaps and
        // one copy moves them all.
        std::copy_n(from, indexOf(0, area.height()), to);
    } else {
        for (int row = 0; row < area.height(); ++row) {
            std::copy_n(from + source.indexOf(0, row), area.width(), to + indexOf(0, row));
        }
    }
}

void Bitmap::drawResampled(const Bitmap& source, const Matrix& toSource, std::uint32_t alpha, const PixelRect& area) {
    // Maps the centre of a target pixel, then steps back by half so that whole numbers mean source
    // pixels. At double size, target pixel 3 goes from 3.5 to 1.75 and then to 1.25, a quarter of
    // the way from source pixel 1 to 2.
    const Matrix m = Matrix::translation(PIXEL_CENTRE, PIXEL_CENTRE)
                         .then(toSource)
                         .then(Matrix::translation(-PIXEL_CENTRE, -PIXEL_CENTRE));
    const Fixed stepX = toFixed(m.a);
    const Fixed stepY = toFixed(m.b);
    std::array<Pixel, BATCH> samples{};
    for (int y = area.top; y < area.bottom; ++y) {
        // Each row starts afresh from the matrix, so rounding does not build up down the picture.
        // Multiplying by area.left gives exactly what stepping from column 0 would.
        Fixed sourceX = toFixed(m.c * y + m.tx) + stepX * area.left;
        Fixed sourceY = toFixed(m.d * y + m.ty) + stepY * area.left;
        for (int x = area.left; x < area.right; x += BATCH) {
            // The last batch of a row may be short: 600 pixels go as 256, 256 and 88.
            const int count = std::min(BATCH, area.right - x);
            for (int index = 0; index < count; ++index, sourceX += stepX, sourceY += stepY) {
                samples[index] = sample(source, sourceX, sourceY);
            }
            blend({samples.data(), BATCH, &pixels[indexOf(x, y)], width, count, 1}, alpha);
        }
    }
}

} // namespace quorvale
