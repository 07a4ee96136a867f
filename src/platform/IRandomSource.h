#pragma once

// Chance that nobody can repeat: for a local game's seed, sound variants and idle animations, never for an outcome.

namespace quorvale {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // From 0 up to but not including 1.
    virtual double next() = 0;
};

// The seed of a game that no host has given one: from 1 to 999999.
inline int drawLocalSeed(IRandomSource& random) {
    constexpr int SEEDS = 999999;
    return static_cast<int>(1 + random.next() * SEEDS);
}

} // namespace quorvale
