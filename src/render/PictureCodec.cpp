/*
 * Encodes and decodes pictures in one shared walk over the pixels, which takes either the range
 * encoder or the range decoder. Each pixel is coded as equal to the base or else as four channel
 * errors against guesses from the cells to its left and above. Guesses and chances depend only on
 * the form and on what is already coded, so both directions arrive at the same ones. The order of
 * the questions, the guesses and the level limits thus make up the format: changing any of them
 * makes stored pictures unreadable.
 */
#include "render/PictureCodec.h"

#include "render/RangeCoder.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace quorvale {
namespace {

// In the order of coding. Alpha bounds the colours, and green's error foretells those of red and blue.
enum Channel { ALPHA, GREEN, RED, BLUE, CHANNELS };
// Indexed by Channel, so the two orders must agree.
constexpr std::array<int, CHANNELS> SHIFTS{24, 8, 0, 16};

constexpr int NOISE_LEVELS = 12;
constexpr int HINT_LEVELS = 6;
// One for each combination of the five clues in codeLikeness.
constexpr int LIKENESS_PATTERNS = 32;

// What the pixels that come later need to know of one.
struct Cell {
    // Channel values divided by the form's step; errors are sizes without sign, in the same
    // measure.
    std::array<std::uint8_t, CHANNELS> steps{};
    std::array<std::uint8_t, CHANNELS> errors{};
    bool asInBase = true;
};

struct Neighbours {
    const Cell& left;
    const Cell& aboveLeft;
    const Cell& above;
    const Cell& aboveRight;

    // Carries on their slope, but stops at an edge.
    int guess(Channel channel) const {
        const int a = left.steps[channel];
        const int b = above.steps[channel];
        // Left 10, above 14 and above left 11 give 13. With 20 above left the sum is 4, which is
        // held at 10.
        return std::clamp(a + b - aboveLeft.steps[channel], std::min(a, b), std::max(a, b));
    }

    // How wrong that guess is likely to be.
    int noise(Channel channel) const {
        const int edge = std::abs(left.steps[channel] - above.steps[channel]);
        // The two nearest errors count in full, the farther ones and half the edge only by half,
        // rounded up. Errors of 2, 1, 1 and 0 with an edge of 4 make 3 + 4 / 2 = 5.
        return left.errors[channel] + above.errors[channel] +
               (aboveLeft.errors[channel] + aboveRight.errors[channel] + edge / 2 + 1) / 2;
    }
};

// An error is coded as whether there is one, its sign, its number of bits, and those bits.
struct ErrorChances {
    Chance any;
    Chance negative;
    std::array<Chance, CHANNEL_BITS> longer;
    std::array<Chance, CHANNEL_BITS> bits;
};

constexpr int bitLength(int value) {
    return std::numeric_limits<unsigned>::digits - std::countl_zero(static_cast<unsigned>(value));
}

// Two levels for each doubling.
int levelOf(int noise) {
    // Squaring turns a doubling into two more bits: 2 gives level 3 and 4 gives level 5. From 32
    // on, everything shares level 11.
    return std::min(bitLength(noise * noise), NOISE_LEVELS - 1);
}

// Each operation takes the true value, which means nothing while decoding, and gives the true value.
template <class Coder>
class PictureWalk {
public:
    PictureWalk(Coder coder, const PictureForm& form) : coder(std::move(coder)), form(form) {
        for (std::size_t value = 0; value < stepsOf.size(); ++value) {
            // The division loses nothing only as long as every channel is a multiple of the step.
            stepsOf[value] = static_cast<std::uint8_t>(value / form.step);
        }
    }

    void code(std::span<Pixel> pixels) {
        // With a clear cell at each end.
        std::vector<Cell> above(form.width + 2);
        std::vector<Cell> row(form.width + 2);
        std::size_t index = 0;
        for (int y = 0; y < form.height; ++y) {
            // Counts from 1 so that the first and last pixels of a row also have neighbours to
            // look at.
            for (int x = 1; x <= form.width; ++x, ++index) {
                const Pixel base = form.base.empty() ? TRANSPARENT : form.base[index];
                pixels[index] =
                    codePixel(pixels[index], base, {row[x - 1], above[x - 1], above[x], above[x + 1]}, row[x]);
            }
            // The cells that come back as row are two rows old, but codePixel clears each one
            // before filling it, and the end cells are never written.
            row.swap(above);
        }
    }

    Coder coder;

private:
    Pixel codePixel(Pixel pixel, Pixel base, const Neighbours& near, Cell& cell) {
        cell = {};
        if (codeLikeness(pixel == base, base, near)) {
            // The cell was cleared, so a transparent base needs no copying. The errors stay 0,
            // which tells later pixels that this spot is calm.
            for (int channel = 0; base != TRANSPARENT && channel < CHANNELS; ++channel) {
                cell.steps[channel] = stepsIn(base, channel);
            }
            return base;
        }
        const auto codeChannel = [&](Channel channel, int guess, int hint) {
            ErrorChances& chances =
                errorChances[channel][levelOf(near.noise(channel))][std::min(hint, HINT_LEVELS - 1)];
            // While decoding, the difference is meaningless and ignored; the error that comes back
            // gives the true value in both directions.
            const int error = codeError(stepsIn(pixel, channel) - guess, chances);
            cell.steps[channel] = static_cast<std::uint8_t>(guess + error);
            cell.errors[channel] = static_cast<std::uint8_t>(std::abs(error));
        };
        const int alphaGuess = near.guess(ALPHA);
        // The hint separates guesses of fully clear (0), partly clear (1) and opaque (2).
        codeChannel(ALPHA, alphaGuess, alphaGuess == stepsOf.back() ? 2 : std::min(alphaGuess, 1));
        // Premultiplied colours cannot exceed the alpha, so with an alpha of 4 steps a guess of 7
        // becomes 4. Alpha must therefore be coded first.
        const auto bounded = [&](int guess) { return std::clamp<int>(guess, 0, cell.steps[ALPHA]); };
        const int greenGuess = near.guess(GREEN);
        codeChannel(GREEN, bounded(greenGuess), bitLength(cell.errors[ALPHA]));
        // If green came out 3 steps above its guess, the guesses for red and blue rise by 3 too.
        // The size of the miss also picks their chances.
        const int light = cell.steps[GREEN] - greenGuess;
        codeChannel(RED, bounded(near.guess(RED) + light), bitLength(std::abs(light)));
        codeChannel(BLUE, bounded(near.guess(BLUE) + light), bitLength(cell.errors[RED] + std::abs(light) / 2));

        pixel = TRANSPARENT;
        for (int channel = 0; channel < CHANNELS; ++channel) {
            pixel |= static_cast<Pixel>(cell.steps[channel] * form.step) << SHIFTS[channel];
        }
        // A pixel can equal the base without the question having been asked. Noting it here lets
        // later neighbours ask again.
        cell.asInBase = pixel == base;
        return pixel;
    }

    // Where no neighbour is as in the base the question is not worth asking.
    bool codeLikeness(bool asInBase, Pixel base, const Neighbours& near) {
        // Nothing is coded here, and the decoder skips the question too because it sees the same
        // cells. A pixel that does equal the base then goes channel by channel.
        if (!near.left.asInBase && !near.above.asInBase && !near.aboveRight.asInBase) {
            return false;
        }
        int pattern = 0;
        for (const bool clue : {near.left.asInBase, near.above.asInBase, near.aboveRight.asInBase, base == TRANSPARENT,
                                near.left.steps[ALPHA] == 0 || near.above.steps[ALPHA] == 0}) {
            // Reads the clues as binary digits, the first as the highest: only the left one gives
            // 16, all five give 31.
            pattern = 2 * pattern + (clue ? 1 : 0);
        }
        return coder.code(likenessChances[pattern], asInBase);
    }

    int codeError(int error, ErrorChances& chances) {
        if (!coder.code(chances.any, error != 0)) {
            return 0;
        }
        const bool negative = coder.code(chances.negative, error < 0);
        const int trueSize = std::abs(error);
        int length = 1;
        // Each yes adds a bit: a size of 5 answers yes, yes, no and ends at length 3. At 8 bits no
        // question is left to ask.
        while (length < CHANNEL_BITS && coder.code(chances.longer[length], trueSize >> length != 0)) {
            ++length;
        }
        // The highest bit is 1 by definition and is not coded. For 5 the other bits are 0 and 1,
        // so size goes from 1 to 2 to 5.
        int size = 1;
        for (int bit = length - 2; bit >= 0; --bit) {
            size = 2 * size + (coder.code(chances.bits[bit], ((trueSize >> bit) & 1) != 0) ? 1 : 0);
        }
        return negative ? -size : size;
    }

    std::uint8_t stepsIn(Pixel pixel, int channel) const {
        return stepsOf[static_cast<std::uint8_t>(pixel >> SHIFTS[channel])];
    }

    const PictureForm& form;
    std::array<std::uint8_t, OPAQUE_ALPHA + 1> stepsOf{};
    std::array<Chance, LIKENESS_PATTERNS> likenessChances;
    std::array<std::array<std::array<ErrorChances, HINT_LEVELS>, NOISE_LEVELS>, CHANNELS> errorChances;
};

} // namespace

std::vector<std::uint8_t> encodePicture(std::span<const Pixel> pixels, const PictureForm& form) {
    // The walk writes each pixel back, which the caller's constant pixels do not allow.
    std::vector<Pixel> copy(pixels.begin(), pixels.end());
    PictureWalk walk(RangeEncoder(), form);
    walk.code(copy);
    return walk.coder.finish();
}

// The bytes hold neither size, step nor base, so the form must match the one used for encoding.
// Bytes that end early raise no error: zeros are read in their place and the picture still has its
// full size.
std::vector<Pixel> decodePicture(std::span<const std::uint8_t> bytes, const PictureForm& form) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(form.width) * form.height);
    PictureWalk(RangeDecoder(bytes), form).code(pixels);
    return pixels;
}

} // namespace quorvale
