/*
 * Turns bytes into Base64 text and back, three bytes to four symbols of six bits. SYMBOLS and its
 * inverse VALUES serve both ways. decode checks no more than the length of its text, while
 * isWellFormed looks at the symbols and the padding too.
 */
#include "util/Base64.h"

#include "debug/Debug.h"

#include <algorithm>
#include <array>
#include <climits>

namespace quorvale::Base64 {
namespace {

constexpr std::string_view SYMBOLS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
constexpr char PADDING = '=';
constexpr int SYMBOL_BITS = 6;
constexpr int GROUP_BYTES = 3;
constexpr int GROUP_SYMBOLS = 4;

// A character outside SYMBOLS keeps 0, which is also the value of 'A'.
constexpr auto VALUES = [] {
    std::array<std::uint8_t, UCHAR_MAX + 1> values{};
    for (std::size_t value = 0; value < SYMBOLS.size(); ++value) {
        values[SYMBOLS[value]] = static_cast<std::uint8_t>(value);
    }
    return values;
}();

int valueAt(std::string_view text, std::size_t index) {
    return index < text.size() ? VALUES[static_cast<unsigned char>(text[index])] : 0;
}

std::string_view withoutPadding(std::string_view text) {
    while (text.ends_with(PADDING)) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string encode(const ByteArray& data, int begin, int end) {
    const int length = static_cast<int>(data.size());
    Debug::check(length > 0, "Argument 'data' must not be null and have length 1 or greater.");
    // No begin fits empty data, so that case also ends in an empty text.
    const bool beginFits = Debug::check(begin >= 0 && begin < length, "Argument 'begin' must be in range.");
    const bool endFits =
        Debug::check(end == TO_THE_END || (end >= begin && end <= length), "Argument 'end' must be in range.");
    if (!beginFits || !endFits) {
        return {};
    }
    end = end == TO_THE_END ? length : end;

    std::string text;
    for (int first = begin; first < end; first += GROUP_BYTES) {
        const int count = std::min(GROUP_BYTES, end - first);
        int group = 0;
        for (int i = 0; i < GROUP_BYTES; ++i) {
            // Missing bytes count as 0, so that a short group still fills 24 bits.
            group = group << CHAR_BIT | (i < count ? data[first + i] : 0);
        }
        for (int i = 0; i < GROUP_SYMBOLS; ++i) {
            const int value = group >> (GROUP_SYMBOLS - 1 - i) * SYMBOL_BITS & ((1 << SYMBOL_BITS) - 1);
            // A group of count bytes needs count + 1 symbols. The single byte 77 gives the values
            // 19 and 16, then padding: "TQ==".
            text += i <= count ? SYMBOLS[value] : PADDING;
        }
    }
    return text;
}

ByteArray decode(std::string_view text) {
    Debug::check(!text.empty(), "Argument 'string' must not be null and have length 1 or greater.");
    Debug::check(text.size() % GROUP_SYMBOLS == 0, "Argument 'string' length must be evenly divisible by 4.");
    const std::size_t room = text.size() * GROUP_BYTES / GROUP_SYMBOLS;
    const std::size_t padding = text.size() - withoutPadding(text).size();

    // "TQ==" has room for 3 bytes, less 2 for the padding, which leaves 1. The minimum keeps
    // "====", with room 3 and padding 4, from wrapping below zero.
    ByteArray bytes(room - std::min(room, padding));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A byte is the low bits of one symbol followed by the high bits of the next.
        const std::size_t symbol = i / GROUP_BYTES * GROUP_SYMBOLS + i % GROUP_BYTES;
        const std::size_t fromNext = 2 * (i % GROUP_BYTES + 1);
        // Byte 4 takes the low four bits of symbol 5 and the high four of symbol 6. The cast drops
        // what the shift pushes above the byte.
        bytes[i] = static_cast<std::uint8_t>(valueAt(text, symbol) << fromNext |
                                             valueAt(text, symbol + 1) >> (SYMBOL_BITS - fromNext));
    }
    return bytes;
}

bool isWellFormed(std::string_view text) {
    const std::string_view body = withoutPadding(text);
    return text.size() % GROUP_SYMBOLS == 0 && text.size() - body.size() < GROUP_BYTES &&
           std::all_of(body.begin(), body.end(), [](char symbol) {
               // A character outside SYMBOLS comes back as 'A' and so fails the comparison.
               // Padding inside the body would come back as itself, hence its own test.
               return symbol != PADDING && SYMBOLS[VALUES[static_cast<unsigned char>(symbol)]] == symbol;
           });
}

} // namespace quorvale::Base64
