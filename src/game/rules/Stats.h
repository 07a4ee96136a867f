#pragma once

// What a game has come to. The session owns one record, which the game fills at its end and the result screen reads.

namespace quorvale {

struct Achievements {
    // 1 once the second level is reached.
    int achievement = 0;
    // Balls that entered a bucket after removing exactly 20 plain pegs.
    int diploma1 = 0;
    // Levels won with 6 shots or fewer.
    int diploma2 = 0;
    // Balls that touched both side walls.
    int diploma3 = 0;
    // Balls that entered a bucket with 2 or more of the once-a-ball bonuses.
    int diploma4 = 0;
    // Rows of 3 buckets lit without a ball entering a lit one in between.
    int diploma5 = 0;
    // Bucket scores above 25,000.
    int diploma6 = 0;
    // Levels in which 3 or more multiplier pegs were hit.
    int diploma7 = 0;
    // Balls whose 50th contact scored.
    int diploma8 = 0;
    // Balls that stayed on the board for 20 seconds.
    int diploma9 = 0;

    bool operator==(const Achievements&) const = default;
};

struct Stats {
    int score = 0;
    // Objects removed during play.
    int objects = 0;
    int multiplier = 0;
    // Buckets lit.
    int barrels = 0;
    Achievements achievements;

    bool operator==(const Stats&) const = default;
};

} // namespace quorvale
