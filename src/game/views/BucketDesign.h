#pragma once

// What tells the five bucket characters apart. Positions are the top-left corners of images on the board.

#include "game/views/Depths.h"
#include "math/Vec2.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvale {

struct BucketDesign {
    // Image numbers from the first to the last, which may be the smaller.
    struct Run {
        int first;
        int last;
    };

    struct Mouth {
        Vec2 pos;
        int lickImages;
    };

    struct Arms {
        Vec2 inOutPos;
        Vec2 wavePos;
        Run up;
        Run down;
        std::vector<Run> wave;
        // At rest, the first image of the rise stays in sight.
        bool idleHands = false;
        // Where the far hand waves, if it has images of its own.
        std::optional<Vec2> backHandPos{};
    };

    // How the names of all its images begin.
    std::string name;
    depth::Bucket depths;
    Vec2 bodyPos;
    Vec2 eyesPos;
    std::optional<Mouth> mouth{};
    Arms arms;

    // From the left, starting at 0.
    [[nodiscard]] static BucketDesign of(int index);
};

} // namespace quorvale
