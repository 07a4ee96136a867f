#pragma once

// Chance that nobody can repeat: for a local game's seed, sound variants and idle animations, never for an outcome.

namespace quorvale {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;

    // From 0 up to but not including 1.
    virtual double next() = 0;
};

} // namespace quorvale
