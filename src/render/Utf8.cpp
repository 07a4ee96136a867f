/*
 * Decodes UTF-8 strictly and never fails. decodeUtf8 repeatedly asks decodeFirst for the character
 * at the front; where there is none, it puts a replacement character and moves on by a single
 * byte, so a sound character right after a bad byte is still read.
 */
#include "render/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace quorvale {
namespace {

constexpr int PAYLOAD_BITS = 6;
constexpr char32_t FIRST_SURROGATE = 0xd800;
constexpr char32_t LAST_SURROGATE = 0xdfff;
constexpr char32_t LAST_CHARACTER = 0x10ffff;
// By the number of bytes; anything smaller has a shorter form.
constexpr std::array<char32_t, 5> SMALLEST{0, 0, 0x80, 0x800, 0x10000};

// Gives 0 for an ASCII byte, 1 for a continuation byte, and the length of the sequence for a byte
// that leads one.
std::size_t leadingOnes(char byte) {
    return static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(byte)));
}

char32_t payloadOf(char byte) {
    constexpr char32_t WHOLE_BYTE = 0xff;
    // The mask also removes the high bits that a signed char brings when widened.
    return static_cast<char32_t>(byte) & (WHOLE_BYTE >> leadingOnes(byte));
}

// The text must not be empty. The bytes C3 A9 carry 3 and 0x29, which join to 0xE9.
std::optional<char32_t> decodeFirst(std::string_view text) {
    const std::size_t length = leadingOnes(text.front());
    if (length == 1 || length >= SMALLEST.size() || length > text.size()) {
        return std::nullopt;
    }
    char32_t character = payloadOf(text.front());
    for (std::size_t index = 1; index < length; ++index) {
        if (leadingOnes(text[index]) != 1) {
            return std::nullopt;
        }
        character = (character << PAYLOAD_BITS) | payloadOf(text[index]);
    }
    const bool surrogate = character >= FIRST_SURROGATE && character <= LAST_SURROGATE;
    // C0 80 would give 0, below the 0x80 that two bytes must reach, so it is refused.
    if (character < SMALLEST[length] || character > LAST_CHARACTER || surrogate) {
        return std::nullopt;
    }
    return character;
}

} // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const std::optional<char32_t> character = decodeFirst(text);
        characters += character.value_or(REPLACEMENT_CHARACTER);
        // ASCII has no leading ones but still takes up a byte.
        text.remove_prefix(character ? std::max<std::size_t>(leadingOnes(text.front()), 1) : 1);
    }
    return characters;
}

} // namespace quorvale
