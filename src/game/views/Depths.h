#pragma once

// The stacking of the whole game picture, from the back to the front. At equal depths the order of queueing decides.

#include <array>

namespace quorvale::depth {

constexpr double BACKGROUND = 0;
constexpr double SPLIT_PEG_POP = 0;
constexpr double BONUS_LABEL = 1;
constexpr double SIGHT = 1.1;
constexpr double SHOOT_EFFECT = 1.1;
constexpr double DROPPING_BALL = 1.2;
constexpr double LOADED_BALL = 1.3;
constexpr double POP = 1.5;
constexpr double LIT_UP_HALO = 1.9;
constexpr double OBJECT = 2;
constexpr double SPECIAL_PEG = 2.1;
constexpr double CHILI_MIDDLE = 2.1;
constexpr double MULTIPLIER_SPARKLES = 2.2;
constexpr double FRAME = 3.9;
constexpr double BALL = 5;

// A ball sinks between a bucket's back and its front, and the buckets overlap their neighbours.
struct Bucket {
    double back;
    double front;
    // The eyes, and the mouth if there is one.
    double face;
    // Rising, sinking or at rest.
    double hands;
    double wavingHands;
    double handsSinkingInGrey = hands;
    // The far hand of a character that is seen from the side.
    double wavingBackHand = wavingHands;
};

inline constexpr std::array<Bucket, 5> BUCKETS{
    Bucket{.back = 4.4, .front = 6.4, .face = 6.5, .hands = 5.55, .wavingHands = 4.41},
    Bucket{.back = 4.2,
           .front = 6.2,
           .face = 4.35,
           .hands = 6.3,
           .wavingHands = 6.3,
           .handsSinkingInGrey = 6.1,
           .wavingBackHand = 4.3},
    Bucket{.back = 4.6, .front = 6.6, .face = 6.7, .hands = 6.75, .wavingHands = 4.61},
    Bucket{.back = 4.4, .front = 6.4, .face = 4.5, .hands = 6.55, .wavingHands = 4.41},
    Bucket{.back = 4.2, .front = 6.2, .face = 4.35, .hands = 4.3, .wavingHands = 4.21},
};

constexpr double BUCKET_SCORE = 6.5;
constexpr double BOUNCE_EFFECT = 6.9;
constexpr double HIT_SCORE = 7;
constexpr double HIT_SCORE_BURST = 7.1;
// The digits of its numbers lie just under it.
constexpr double HUD = 9;
constexpr double CLOCK_COLON = 10;
constexpr double SIGN = 10;
constexpr double EXTRA_BALL_SIGN = 10.1;

} // namespace quorvale::depth
