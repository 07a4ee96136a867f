#pragma once

// What one ball has done so far. The ball counts its contacts, before anyone hears of them; the rules keep the rest.

#include "game/objects/BonusType.h"

#include <bitset>
#include <cstddef>

namespace quorvale {

struct BallTally {
    // Contacts with anything but a ball or a bucket.
    int hits = 0;
    // The latest run of contacts with one custom id.
    int consecutiveHits = 0;
    int pegHits = 0;
    // Plain, multiplier, split and lit-up pegs.
    int pegGroupHits = 0;
    int bubblePegHits = 0;
    int bumperPegHits = 0;
    int topWallHits = 0;
    int leftWallHits = 0;
    int rightWallHits = 0;

    int carrotHits = 0;
    int nrPegsDeleted = 0;
    int accumulatedScore = 0;
    std::bitset<BONUS_TYPE_COUNT> bonusesTaken;

    // Records a bonus that a ball gets only once, and tells whether it was still to be had.
    bool takeBonus(BonusType type) {
        auto taken = bonusesTaken[static_cast<std::size_t>(type)];
        const bool isNew = !taken;
        taken = true;
        return isNew;
    }
};

} // namespace quorvale
