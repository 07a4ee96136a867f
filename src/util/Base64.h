#pragma once

// Base64 with the standard alphabet, "=" padding and no line breaks.

#include "util/ByteArray.h"

#include <string>
#include <string_view>

namespace quorvale::Base64 {

constexpr int TO_THE_END = -1;

std::string encode(const ByteArray& data, int begin = 0, int end = TO_THE_END);

// Refuses nothing: a character that is no symbol counts as 0. Ask isWellFormed first where that matters.
ByteArray decode(std::string_view text);

bool isWellFormed(std::string_view text);

} // namespace quorvale::Base64
