#pragma once

// A set of list positions, one bit each, that can be walked in rising order while it changes.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace quorvale {

class SlotSet {
public:
    static constexpr std::size_t NONE = std::numeric_limits<std::size_t>::max();

    void set(std::size_t slot, bool member) {
        const std::size_t index = slot / WORD_BITS;
        if (index >= words.size()) {
            words.resize(index + 1);
        }
        const Word bit = Word{1} << (slot % WORD_BITS);
        if (((words[index] & bit) != 0) != member) {
            words[index] ^= bit;
            count += member ? 1 : -1;
        }
    }

    // The lowest member that is not below `slot`, or NONE.
    [[nodiscard]] std::size_t firstFrom(std::size_t slot) const {
        if (count == 0) {
            return NONE;
        }
        Word wanted = ~Word{0} << (slot % WORD_BITS);
        for (std::size_t index = slot / WORD_BITS; index < words.size(); ++index) {
            if (const Word found = words[index] & wanted; found != 0) {
                return index * WORD_BITS + static_cast<std::size_t>(std::countr_zero(found));
            }
            wanted = ~Word{0};
        }
        return NONE;
    }

private:
    using Word = std::uint64_t;
    static constexpr std::size_t WORD_BITS = std::numeric_limits<Word>::digits;

    std::vector<Word> words;
    int count = 0;
};

} // namespace quorvale
