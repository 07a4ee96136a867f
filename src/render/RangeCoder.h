#pragma once

// Arithmetic coding of yes-or-no answers. An answer costs less the more it was expected, and every Chance learns from
// the answers that are coded with it. The encoder and the decoder have one and the same operation, so a format is
// written only once: code takes the answer, which the decoder ignores, and gives the answer.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvale {

class Chance {
public:
    // The part of a range that stands for yes.
    std::uint32_t shareOf(std::uint32_t range) const {
        return static_cast<std::uint32_t>((std::uint64_t{range} * ofYes) >> BITS);
    }

    // The plain average of the first answers, and a moving one after that.
    void learn(bool answer) {
        const int gap = (answer ? CERTAIN - DOUBT : DOUBT) - ofYes;
        ofYes = static_cast<std::uint16_t>(ofYes + ((gap * WEIGHTS[answers]) >> WEIGHT_BITS));
        if (answers < MEMORY - 1) {
            ++answers;
        }
    }

private:
    static constexpr int BITS = 16;
    static constexpr int CERTAIN = 1 << BITS;
    static constexpr int DOUBT = 32;
    static constexpr int WEIGHT_BITS = 14;
    static constexpr std::size_t MEMORY = 96;
    static constexpr std::array<int, MEMORY> WEIGHTS = [] {
        std::array<int, MEMORY> weights{};
        for (int seen = 0; int& weight : weights) {
            weight = (1 << WEIGHT_BITS) / (2 + seen++);
        }
        return weights;
    }();

    std::uint16_t ofYes = CERTAIN / 2;
    std::uint8_t answers = 0;
};

// The numbers that the answers so far leave possible. A leading byte that they all share is settled.
class CodeRange {
public:
    static constexpr int BYTE_BITS = 8;
    static constexpr int LEADING_SHIFT = 24;

    std::uint32_t lastOfYes(const Chance& chance) const { return low + chance.shareOf(high - low); }

    void narrow(std::uint32_t split, bool answer) {
        high = answer ? split : high;
        low = answer ? low : split + 1;
    }

    bool hasSettledByte() const { return (low ^ high) >> LEADING_SHIFT == 0; }

    std::uint8_t takeByte() {
        const auto byte = static_cast<std::uint8_t>(high >> LEADING_SHIFT);
        low <<= BYTE_BITS;
        high = (high << BYTE_BITS) | UINT8_MAX;
        return byte;
    }

private:
    std::uint32_t low = 0;
    std::uint32_t high = UINT32_MAX;
};

class RangeEncoder {
public:
    bool code(Chance& chance, bool answer) {
        range.narrow(range.lastOfYes(chance), answer);
        chance.learn(answer);
        while (range.hasSettledByte()) {
            bytes.push_back(range.takeByte());
        }
        return answer;
    }

    // One more byte, with the zeros that the decoder reads beyond the end, is a number in the range.
    std::vector<std::uint8_t> finish() {
        bytes.push_back(range.takeByte());
        return std::move(bytes);
    }

private:
    CodeRange range;
    std::vector<std::uint8_t> bytes;
};

class RangeDecoder {
public:
    explicit RangeDecoder(std::span<const std::uint8_t> bytes) : bytes(bytes) {
        while (position < sizeof number) {
            readByte();
        }
    }

    bool code(Chance& chance, bool /*answer*/) {
        const std::uint32_t split = range.lastOfYes(chance);
        const bool answer = number <= split;
        range.narrow(split, answer);
        chance.learn(answer);
        while (range.hasSettledByte()) {
            range.takeByte();
            readByte();
        }
        return answer;
    }

private:
    void readByte() {
        number = (number << CodeRange::BYTE_BITS) | (position < bytes.size() ? bytes[position] : 0);
        ++position;
    }

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
    std::uint32_t number = 0;
    CodeRange range;
};

} // namespace quorvale
