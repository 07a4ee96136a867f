#pragma once

// Numbers to and from text, by the lenient rules that the host's documents and the play-data lines rely on.

#include <optional>
#include <string>
#include <string_view>

namespace quorvale {

// White space, an optional sign, an optional 0x, then digits up to the first other character. Wraps to 32 bits.
std::optional<int> readLeadingInteger(std::string_view text);

// White space, then the longest prefix that is a decimal number; NaN when there is none.
double readLeadingReal(std::string_view text);

// The whole text, white space aside, as a decimal or 0x number. The empty text gives 0 and anything else NaN.
double readWholeNumber(std::string_view text);

// The shortest decimal form that reads back to the same real.
std::string toText(double value);

} // namespace quorvale
