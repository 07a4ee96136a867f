/*
 * Turns a seeded random stream into pointer moves, presses and releases. Both play() overloads
 * take one step of advance() and pass it on, so either kind of input gets the same play from the
 * same seed. The order of the draws is part of that play.
 */
#include "support/Bot.h"

#include "game/objects/Playfield.h"

#include <algorithm>

namespace quorvale {

namespace {

constexpr int BELOW_TOGGLES = 19;
// Half of the aims stay above this line, or flat shots would be rare.
constexpr int FLAT_AIM_LIMIT = 120;
constexpr int LOWEST_AIM = 599;
// One whole swing of the power.
constexpr int LONGEST_HOLD = 100;
constexpr int LONGEST_REST = 90;

} // namespace

void Bot::play(ScriptedInput& input) {
    const Button button = advance();
    input.moveTo(x, y);
    if (button == Button::Pressed) {
        input.press();
    } else if (button == Button::Released) {
        input.release();
    }
}

void Bot::play(Input& input) {
    const Button button = advance();
    input.reset();
    input.setMousePos(x, y);
    if (button == Button::Pressed) {
        input.setMousePressed(x, y);
    } else if (button == Button::Released) {
        input.setMouseReleased(x, y);
    }
}

Bot::Button Bot::advance() {
    if (ticksLeft > 0) {
        // Dividing by the ticks left makes the last step land exactly despite rounding: from 0 to
        // 10 in three ticks gives 3, 6, 10.
        x += (targetX - x) / ticksLeft;
        y += (targetY - y) / ticksLeft;
        --ticksLeft;
        return Button::Untouched;
    }
    holding = !holding;
    ticksLeft = drawBetween(1, holding ? LONGEST_HOLD : LONGEST_REST);
    if (!holding) {
        return Button::Released;
    }
    // Matters for the first press, as the pointer starts at 0, above the limit.
    y = std::max(y, BELOW_TOGGLES);
    targetX = drawBetween(0, GAME_WIDTH);
    const bool flat = drawBetween(0, 1) == 0;
    targetY = drawBetween(BELOW_TOGGLES, flat ? FLAT_AIM_LIMIT : LOWEST_AIM);
    return Button::Pressed;
}

int Bot::drawBetween(int low, int high) {
    return low + static_cast<int>(random.nextInt(high - low + 1));
}

} // namespace quorvale
