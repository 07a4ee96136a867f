#pragma once

// The platform's chance: seeded by the machine in a real game, and by a constant where a run has to be repeatable.

#include "math/MtRandom.h"
#include "platform/IRandomSource.h"

#include <random>

namespace quorvale {

class RandomSource final : public IRandomSource {
public:
    explicit RandomSource(std::uint32_t seed = std::random_device()()) : generator(seed) {}

    double next() override { return generator.nextDouble(); }

private:
    MtRandom generator;
};

} // namespace quorvale
