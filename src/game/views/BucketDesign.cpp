/*
 * Holds the layout of each bucket character as one table and hands out a row of it by value. The
 * name of a row is the stem from which the views build their image names, and its depths come from
 * the table in Depths.h at the same index. Rows leave out what a character lacks, which the views
 * then test for, as with the mouth.
 */
#include "game/views/BucketDesign.h"

#include <array>

namespace quorvale {

BucketDesign BucketDesign::of(int index) {
    // Sized by depth::BUCKETS, so a sixth row does not compile until there are depths for it. A
    // run such as {5, 1} reuses the rising images backwards, while the first bucket's {6, 8} has
    // images of its own for sinking. A mouth with lickImages 0 is drawn but never licks.
    const std::array<BucketDesign, depth::BUCKETS.size()> designs{{
        {.name = "bucket1",
         .depths = depth::BUCKETS[0],
         .bodyPos = {1, 568},
         .eyesPos = {46, 593},
         .mouth = Mouth{.pos = {34, 612}, .lickImages = 23},
         .arms = {.inOutPos = {14, 521}, .wavePos = {11, 511}, .up = {1, 5}, .down = {6, 8}, .wave = {{1, 5}, {5, 1}}}},
        {.name = "bucket2",
         .depths = depth::BUCKETS[1],
         .bodyPos = {114, 541},
         .eyesPos = {120, 542},
         .arms = {.inOutPos = {169, 532},
                  .wavePos = {169, 529},
                  .up = {1, 5},
                  .down = {5, 1},
                  .wave = {{1, 10}},
                  .backHandPos = Vec2{241, 520}}},
        {.name = "bucket3",
         .depths = depth::BUCKETS[2],
         .bodyPos = {280, 564},
         .eyesPos = {341, 604},
         .mouth = Mouth{.pos = {332, 620}, .lickImages = 0},
         .arms = {.inOutPos = {284, 528},
                  .wavePos = {281, 526},
                  .up = {1, 5},
                  .down = {5, 1},
                  .wave = {{1, 7}, {7, 7}, {7, 1}},
                  .idleHands = true}},
        {.name = "bucket4",
         .depths = depth::BUCKETS[3],
         .bodyPos = {426, 571},
         .eyesPos = {497, 549},
         .arms = {.inOutPos = {449, 524},
                  .wavePos = {445, 503},
                  .up = {1, 5},
                  .down = {5, 1},
                  .wave = {{1, 5}, {5, 1}},
                  .idleHands = true}},
        {.name = "bucket5",
         .depths = depth::BUCKETS[4],
         .bodyPos = {605, 566},
         .eyesPos = {638, 527},
         .arms = {.inOutPos = {627, 506}, .wavePos = {624, 511}, .up = {1, 3}, .down = {3, 1}, .wave = {{1, 10}}}},
    }};
    // Only 0 to 4 are valid. Any other index, a negative one included, makes at() throw
    // std::out_of_range.
    return designs.at(index);
}

} // namespace quorvale
