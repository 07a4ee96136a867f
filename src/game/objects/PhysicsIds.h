#pragma once

// The custom ids of the collision objects, by which a ball tells what it has touched.

namespace quorvale {

constexpr int PHYSICS_ID_PEG = 2;
constexpr int PHYSICS_ID_MULTIPLIER_PEG = 3;
constexpr int PHYSICS_ID_BUBBLE_PEG = 4;
constexpr int PHYSICS_ID_SPLIT_PEG = 5;
constexpr int PHYSICS_ID_BUMPER_PEG = 6;
constexpr int PHYSICS_ID_CHILI_MIDDLE = 8;
constexpr int PHYSICS_ID_CHILI_LEFT = 9;
constexpr int PHYSICS_ID_CHILI_RIGHT = 10;
constexpr int PHYSICS_ID_LIT_UP_PEG = 13;
constexpr int PHYSICS_ID_BUCKET_EDGES = 14;
constexpr int PHYSICS_ID_CARROT_PART = 16;
constexpr int PHYSICS_ID_CARROT_STRAIGHT = 17;
constexpr int PHYSICS_ID_CARROT_HEAD = 18;
constexpr int PHYSICS_ID_CARROT_TAIL = 19;
constexpr int PHYSICS_ID_TOP_WALL = 20;
constexpr int PHYSICS_ID_LEFT_WALL = 21;
constexpr int PHYSICS_ID_RIGHT_WALL = 22;
constexpr int PHYSICS_ID_MINI_CHILI_MIDDLE = 23;
constexpr int PHYSICS_ID_MINI_CHILI_LEFT = 24;
constexpr int PHYSICS_ID_MINI_CHILI_RIGHT = 25;

// A ball adds its number within the level. Touching anything below this id counts as one of a ball's hits.
constexpr int PHYSICS_ID_BALL_START_NR = 100;
// A bucket adds its index.
constexpr int PHYSICS_ID_BUCKET_START_NR = 1000;

} // namespace quorvale
