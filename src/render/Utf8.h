#pragma once

#include <string>
#include <string_view>

namespace quorvale {

constexpr char32_t REPLACEMENT_CHARACTER = 0xfffd;

// Each byte that does not begin a well-formed character gives the replacement character.
std::u32string decodeUtf8(std::string_view text);

} // namespace quorvale
