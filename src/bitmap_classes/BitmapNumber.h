#pragma once

// Whole numbers drawn from a sequence of ten images, in which image i is the digit i. A negative value draws as 0.

#include "bitmap_classes/BitmapRenderSequence.h"

namespace quorvale::BitmapNumber {

// Right-aligned in a field of at least leastDigits slots from x, padded with zeros. Each glyph is a little deeper than
// the one to its left, so that it lies under it.
void renderTopLeft(int value, const BitmapRenderSequence& digits, int x, int y, int spacing, int leastDigits = 0,
                   double depth = 0);

// The same, with the padding left blank.
void renderTopLeftPlankZero(int value, const BitmapRenderSequence& digits, int x, int y, int spacing,
                            int leastDigits = 0, double depth = 0);

// Centred on the point, all at one depth.
void renderCenter(int value, const BitmapRenderSequence& digits, int x, int y, int spacing, int height,
                  double depth = 0);

} // namespace quorvale::BitmapNumber
