#pragma once

// Small operations on texts. Texts are UTF-8 and are handled as bytes.

#include <string>
#include <string_view>

namespace quorvale {

constexpr std::string_view WHITE_SPACE = " \t\r\n";

std::string_view trim(std::string_view text, std::string_view characters = WHITE_SPACE);

// Changes the ASCII letters only.
std::string toLowerCase(std::string_view text);

// One pass from left to right: what a replacement brings in is not looked at again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace quorvale
