/*
 * Spreads a seed over a block of state words and gives them out one by one, scrambled. Once
 * position reaches N, the next draw renews the whole block first.
 */
#include "math/MtRandom.h"

namespace quorvale {

void MtRandom::setSeed(std::uint32_t seed) {
    constexpr std::uint32_t MULTIPLIER = 1812433253;
    words[0] = seed;
    for (std::uint32_t i = 1; i < N; ++i) {
        words[i] = MULTIPLIER * (words[i - 1] ^ (words[i - 1] >> 30)) + i;
    }
    position = N;
}

double MtRandom::nextDouble() {
    constexpr std::uint32_t STEPS = 1 << 24;
    return static_cast<double>(next() % STEPS) / STEPS;
}

std::uint32_t MtRandom::nextInt(std::uint32_t bound) {
    // Drawn even for a bound of 0, so that every call moves the generator on by one.
    const std::uint32_t value = next() & LOWER_MASK;
    return bound == 0 ? 0 : value % bound;
}

std::uint32_t MtRandom::next() {
    if (position == N) {
        twist();
    }
    std::uint32_t value = words[position++];
    value ^= value >> 11;
    value ^= (value << 7) & 0x9d2c5680;
    value ^= (value << 15) & 0xefc60000;
    return value ^ (value >> 18);
}

void MtRandom::twist() {
    for (int i = 0; i < N; ++i) {
        const std::uint32_t joined = (words[i] & UPPER_MASK) | (words[(i + 1) % N] & LOWER_MASK);
        // From i = 227 on, the word at i + M is one already renewed in this pass, so the loop must
        // run upwards.
        words[i] = words[(i + M) % N] ^ (joined >> 1) ^ ((joined & 1) * MATRIX_A);
    }
    position = 0;
}

} // namespace quorvale
