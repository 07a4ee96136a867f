#pragma once

// The measures of the board, in pixels from its top left corner, y pointing down; and the rate of its ticks.

namespace quorvale {

constexpr int GAME_WIDTH = 754;
constexpr int GAME_HEIGHT = 640;
constexpr int GAME_TICK_RATE = 60;

// The launch point.
constexpr int BALL_START_X = 377;
constexpr int BALL_START_Y = 17;

// The inner faces of the walls are TOP_Y, LEFT_X and RIGHT_X. The bottom is open.
constexpr int PLAYFIELD_BORDER_TOP_X = 0;
constexpr int PLAYFIELD_BORDER_TOP_Y = 18;
constexpr int PLAYFIELD_BORDER_RIGHT_X = 744;
constexpr int PLAYFIELD_BORDER_RIGHT_Y = 0;
constexpr int PLAYFIELD_BORDER_LEFT_X = 10;
constexpr int PLAYFIELD_BORDER_LEFT_Y = 0;
constexpr int PLAYFIELD_BORDER_WIDTH = 744;
constexpr int PLAYFIELD_BORDER_HEIGHT = 640;

} // namespace quorvale
