/*
 * Spreads a number over a row of digit holders, starting with the ones.
 */
#include "game/screens/DigitHolders.h"

#include "util/Digits.h"

#include <algorithm>

namespace quorvale {

void showDigit(Clip& digitClip, int digit) {
    digitClip.gotoAndStop(digit == 0 ? DECIMAL_BASE : digit);
}

int showNumber(const Group& parent, const std::string& path, int holders, int value) {
    const int digits = countDigits(value);
    for (int place = 0; place < holders; ++place) {
        Group& holder = parent.getGroup(path + std::to_string(place + 1));
        // With three holders, 42 fills the first two with 2 and 4 and hides the third, while 1234
        // shows 999.
        holder.setVisible(place < digits);
        showDigit(holder.getClip("clip"), digits > holders ? DECIMAL_BASE - 1 : digitAt(value, place));
    }
    return std::min(digits, holders);
}

} // namespace quorvale
