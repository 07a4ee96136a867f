/*
 * Splits a number into digits and queues one image per slot; the three public functions differ
 * only in where the slots start, how many there are and how depth changes.
 */
#include "bitmap_classes/BitmapNumber.h"

#include "util/Digits.h"

#include <algorithm>

namespace quorvale::BitmapNumber {
namespace {

constexpr double DEPTH_STEP = 0.01;

void renderPlaces(int value, int places, const BitmapRenderSequence& digits, int x, int y, int spacing, double depth,
                  double depthStep) {
    for (int slot = 0; slot < places; ++slot) {
        depth -= depthStep;
        // Slots run from the left but digits count from the right: 407 in five places asks for
        // digit 4 first, a padding zero.
        digits.render(digitAt(value, places - 1 - slot), x + slot * spacing, y, depth);
    }
}

} // namespace

void renderTopLeft(int value, const BitmapRenderSequence& digits, int x, int y, int spacing, int leastDigits,
                   double depth) {
    renderPlaces(value, std::max(countDigits(value), leastDigits), digits, x, y, spacing, depth, DEPTH_STEP);
}

void renderTopLeftPlankZero(int value, const BitmapRenderSequence& digits, int x, int y, int spacing, int leastDigits,
                            double depth) {
    // With 42, leastDigits 5 and spacing 10, three slots stay blank and drawing starts at x + 30.
    // Longer numbers give 0 blanks.
    const int blanks = std::max(leastDigits - countDigits(value), 0);
    renderTopLeft(value, digits, x + blanks * spacing, y, spacing, 0, depth);
}

void renderCenter(int value, const BitmapRenderSequence& digits, int x, int y, int spacing, int height, double depth) {
    const int places = countDigits(value);
    renderPlaces(value, places, digits, x - places * spacing / 2, y - height / 2, spacing, depth, 0);
}

} // namespace quorvale::BitmapNumber
