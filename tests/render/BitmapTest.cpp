/*
 * Checks the bitmap's drawing against slow, simple arithmetic done one pixel and one byte at a
 * time. Noise with opaque, clear and translucent runs is laid over other noise at places inside,
 * across and beyond the edges, and the results must match exactly. Further tests cover turning,
 * smoothing and transforms that cannot be drawn. Colours are premultiplied: a pixel's colour bytes
 * have already been scaled by its opacity.
 */
#include "render/Bitmap.h"

#include <gtest/gtest.h>

#include <climits>
#include <numbers>
#include <random>

namespace quorvale {
namespace {

constexpr Pixel WHITE = 0xffffffff;

std::vector<Pixel> pixelsOf(const Bitmap& bitmap) {
    return {bitmap.getPixels().begin(), bitmap.getPixels().end()};
}

// Scales the four bytes, opacity included, by alpha / 255 and rounds to the nearest. White at
// alpha 102 becomes 0x66666666.
Pixel scaledPlainly(Pixel pixel, Pixel alpha) {
    Pixel result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        result |= static_cast<Pixel>(std::lround((pixel >> shift & 0xff) * alpha / 255.0)) << shift;
    }
    return result;
}

// Runs of clear, opaque and translucent pixels.
Bitmap noise(int width, int height, bool opaque) {
    // Seeded with the width, so the picture is the same in each run.
    std::mt19937 random(width);
    std::vector<Pixel> pixels;
    for (int index = 0; index < width * height; ++index) {
        const Pixel alphas[] = {255, 0, static_cast<Pixel>(random() % 256)};
        // BLACK sets the opacity to 255 before the scaling, so no colour byte ends up above the
        // opacity. Pixels 0 to 6 are opaque, 7 to 13 clear, 14 to 20 translucent, and so on; the
        // runs go on across the ends of rows.
        pixels.push_back(scaledPlainly(static_cast<Pixel>(random()) | BLACK, alphas[opaque ? 0 : index / 7 % 3]));
    }
    return {width, height, pixels};
}

std::vector<Pixel> laidOverPlainly(const Bitmap& below, const Bitmap& above, int left, int top, Pixel alpha) {
    std::vector<Pixel> pixels = pixelsOf(below);
    // The bounds cut the upper picture to the lower one; if they do not meet, the loops do not
    // run.
    for (int y = std::max(top, 0); y < std::min(top + above.getHeight(), below.getHeight()); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + above.getWidth(), below.getWidth()); ++x) {
            const Pixel source = scaledPlainly(above.getPixel(x - left, y - top), alpha);
            Pixel& pixel = pixels[y * below.getWidth() + x];
            // What is below shows through by the share that the source leaves free. A source byte
            // is at most its opacity a, and the scaled byte below at most 255 - a, so the sum
            // never carries into the next byte.
            pixel = source + scaledPlainly(pixel, 255 - (source >> 24));
        }
    }
    return pixels;
}

TEST(Bitmap, EveryFastPathGivesWhatPlainArithmeticGivesAndIsCutAtEveryEdge) {
    const Bitmap below = noise(20, 9, false);
    // The sizes cover a narrower picture with and without clear parts, one exactly as wide as the
    // target, and one larger than it both ways.
    for (const Bitmap& above : {noise(15, 6, false), noise(15, 6, true), noise(20, 6, true), noise(27, 13, false)}) {
        for (const int x : {-30, -3, 0, 2, 19, 20}) {
            for (const int y : {-6, -2, 0, 5, 9}) {
                Bitmap copied = below;
                copied.copy(above, x, y);
                ASSERT_EQ(pixelsOf(copied), laidOverPlainly(below, above, x, y, 255)) << x << ' ' << y;
                Bitmap faded = below;
                faded.draw(above, Matrix::translation(x, y), 0.4);
                // An opacity of 0.4 is 102 of 255.
                ASSERT_EQ(pixelsOf(faded), laidOverPlainly(below, above, x, y, 102)) << x << ' ' << y;
            }
        }
    }
}

TEST(Bitmap, AQuarterTurnIsClockwiseAndAnOpacityAboveOneCountsAsOne) {
    const Bitmap source = noise(300, 3, false);
    Bitmap turned(3, 300);
    // The turn takes (x, y) to (-y, x), and the shift by 3 brings the result back into view, so
    // source pixel (1, 0) lands on (2, 1). The sine and cosine of a rounded pi / 2 are slightly
    // off, yet no blending may appear along 300 pixels.
    turned.draw(source, Matrix::rotation(std::numbers::pi / 2).then(Matrix::translation(3, 0)), 100);
    Bitmap back(300, 3);
    back.draw(turned, Matrix::translation(-3, 0).then(Matrix::rotation(-std::numbers::pi / 2)));

    EXPECT_EQ(turned.getPixel(2, 1), source.getPixel(1, 0));
    EXPECT_EQ(pixelsOf(back), pixelsOf(source));
}

TEST(Bitmap, SmoothingSharesAPixelBetweenItsNeighbours) {
    Bitmap target(3, 1);
    target.draw(Bitmap(1, 1, WHITE), Matrix::translation(0.25, 0));
    // Three quarters of the white pixel stay in the first place (0xbf is 191 of 255) and one
    // quarter moves to the second (0x3f is 63).
    EXPECT_EQ(pixelsOf(target), (std::vector<Pixel>{0xbfbfbfbf, 0x3f3f3f3f, TRANSPARENT}));
}

TEST(Bitmap, AbsurdPlacesDrawNothing) {
    const Bitmap source(4, 4, WHITE);
    Bitmap target(4, 4);
    // INT_MAX plus the width of 4 does not fit an int, so the clipping must not depend on such a
    // sum.
    target.copy(source, INT_MAX, INT_MIN);
    target.copy(source, INT_MIN, 0);
    target.draw(source, {}, NAN);
    // The first two transforms flatten the picture and have no inverse; the others hold NaN or lie
    // far outside the range of an int.
    for (const Matrix& transform : {Matrix::scaling(0, 1), Matrix{1, 1, 1, 1}, Matrix::rotation(NAN),
                                    Matrix::translation(1e300, 0), Matrix::translation(0, NAN)}) {
        target.draw(source, transform);
    }
    EXPECT_EQ(pixelsOf(target), std::vector<Pixel>(16));
}

} // namespace
} // namespace quorvale
