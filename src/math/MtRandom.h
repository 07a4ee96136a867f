#pragma once

// The 32-bit Mersenne Twister, MT19937: the source of every random number that decides a game.
// Each draw uses exactly one output, so the order of draws is part of a game's outcome.

#include <array>
#include <cstddef>
#include <cstdint>

namespace quorvale {

class MtRandom {
public:
    static constexpr int N = 624;
    static constexpr int M = 397;
    static constexpr std::uint32_t MATRIX_A = 0x9908b0df;
    static constexpr std::uint32_t UPPER_MASK = 0x80000000;
    static constexpr std::uint32_t LOWER_MASK = 0x7fffffff;

    // A seed of 0 asks for draws that cannot be repeated: the clock's reading is the seed then.
    explicit MtRandom(std::uint32_t seed, std::uint32_t clockMilliseconds = 0) {
        setSeed(seed != 0 ? seed : clockMilliseconds);
    }

    // Takes 0 as it is.
    void setSeed(std::uint32_t seed);

    // A multiple of 2^-24 from 0 up to but not including 1.
    double nextDouble();
    double nextFloat() { return nextDouble(); }

    // The whole part of nextDouble() times the count: how the game picks one of so many things.
    std::size_t nextIndex(std::size_t count) {
        return static_cast<std::size_t>(nextDouble() * static_cast<double>(count));
    }

    // Below the bound; 0 for a bound of 0.
    std::uint32_t nextInt(std::uint32_t bound);

private:
    std::uint32_t next();
    void twist();

    std::array<std::uint32_t, N> words{};
    int position = N;
};

} // namespace quorvale
