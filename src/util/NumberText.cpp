/*
 * Parses numbers from the front of a text and prints reals in their shortest form. The readers
 * trim white space and let a Scanner eat the text from the left; what it has not consumed tells
 * them where the number ended. Reals are first cut to a prefix of known shape and then handed to
 * strtod, while integers are summed up digit by digit. toText gets its digits from
 * shortestDecimal, which in turn uses the readers to check and take apart what snprintf printed.
 */
#include "util/NumberText.h"

#include "util/Real.h"
#include "util/Text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quorvale {
namespace {

constexpr std::string_view DECIMAL_DIGITS = "0123456789";
constexpr std::string_view HEX_DIGITS = "0123456789abcdefABCDEF";

// Walks over the front of a text.
struct Scanner {
    std::string_view rest;

    bool skip(std::string_view anyOf) {
        const bool found = !rest.empty() && anyOf.find(rest.front()) != std::string_view::npos;
        rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    std::string_view takeAll(std::string_view anyOf) {
        const std::string_view taken = rest.substr(0, rest.find_first_not_of(anyOf));
        rest.remove_prefix(taken.size());
        return taken;
    }

    bool skipHexPrefix() {
        const bool found = rest.starts_with("0x") || rest.starts_with("0X");
        rest.remove_prefix(found ? 2 : 0);
        return found;
    }
};

std::string_view decimalPrefix(std::string_view text) {
    Scanner scanner{text};
    scanner.skip("+-");
    // Digits on both sides of the point are counted together, so ".5" and "5." pass while "." and
    // "-" do not.
    std::size_t digits = scanner.takeAll(DECIMAL_DIGITS).size();
    if (scanner.skip(".")) {
        digits += scanner.takeAll(DECIMAL_DIGITS).size();
    }
    if (digits == 0) {
        return {};
    }
    // The exponent is tried on a copy, so an "e" without digits stays unread: "2em" gives "2", but
    // "1.5e3px" gives "1.5e3".
    if (Scanner exponent = scanner; exponent.skip("eE")) {
        exponent.skip("+-");
        if (!exponent.takeAll(DECIMAL_DIGITS).empty()) {
            scanner = exponent;
        }
    }
    return text.substr(0, text.size() - scanner.rest.size());
}

// No sign may precede the prefix, so readWholeNumber gives NaN for "-0x10", which
// readLeadingInteger reads as -16.
bool isHexNumber(std::string_view text) {
    Scanner scanner{text};
    return scanner.skipHexPrefix() && !scanner.takeAll(HEX_DIGITS).empty() && scanner.rest.empty();
}

// The copy supplies the terminating null that strtod needs and a view lacks. strtod also
// understands the 0x form.
double toReal(std::string_view number) {
    return number.empty() ? NOT_A_NUMBER : std::strtod(std::string(number).c_str(), nullptr);
}

// The value is 0.digits times ten to the power of point.
struct Decimal {
    std::string digits;
    int point;
};

// Tries one significant digit, then two, up to 17, which are enough for any double to read back
// unchanged. 1234.5 stops at "1.2345e+03", which gives the digits "12345" and the point 3 + 1 = 4.
Decimal shortestDecimal(double magnitude) {
    std::array<char, 32> buffer{};
    int precision = 0;
    do {
        std::snprintf(buffer.data(), buffer.size(), "%.*e", precision++, magnitude);
    } while (precision < std::numeric_limits<double>::max_digits10 && toReal(buffer.data()) != magnitude);

    const std::string_view text = buffer.data();
    const std::size_t exponent = text.find('e');
    return {replaceAll(text.substr(0, exponent), ".", ""), *readLeadingInteger(text.substr(exponent + 1)) + 1};
}

} // namespace

std::optional<int> readLeadingInteger(std::string_view text) {
    Scanner scanner{trim(text)};
    const bool negative = scanner.rest.starts_with('-');
    scanner.skip("+-");
    const bool hexadecimal = scanner.skipHexPrefix();
    // Lower case is needed because a digit's value is its index in HEX_DIGITS, where the capitals
    // stand at 16 and above.
    const std::string digits = toLowerCase(scanner.takeAll(hexadecimal ? HEX_DIGITS : DECIMAL_DIGITS));
    if (digits.empty()) {
        return std::nullopt;
    }
    // Unsigned arithmetic makes the wrapping well defined: "4294967295" gives -1.
    std::uint32_t value = 0;
    for (const char digit : digits) {
        value = value * (hexadecimal ? 16 : 10) + static_cast<std::uint32_t>(HEX_DIGITS.find(digit));
    }
    return static_cast<int>(negative ? 0 - value : value);
}

double readLeadingReal(std::string_view text) {
    return toReal(decimalPrefix(trim(text)));
}

double readWholeNumber(std::string_view text) {
    text = trim(text);
    if (text.empty()) {
        return 0;
    }
    return isHexNumber(text) || decimalPrefix(text) == text ? toReal(text) : NOT_A_NUMBER;
}

std::string toText(double value) {
    // Beyond these places the exponent form is used.
    constexpr int MAX_WHOLE_DIGITS = 21;
    constexpr int MAX_LEADING_ZEROS = 5;

    if (std::isnan(value)) {
        return "NaN";
    }
    // Minus zero is not below 0, so it is printed as "0".
    const std::string sign = value < 0 ? "-" : "";
    if (std::isinf(value)) {
        return sign + "Infinity";
    }
    auto [digits, point] = shortestDecimal(std::abs(value));
    std::string exponent;
    // 1e20 has its point at 21 and is written out; 1e21 has it at 22 and becomes "1e+21".
    if (point > MAX_WHOLE_DIGITS || point < -MAX_LEADING_ZEROS) {
        exponent = (point > 0 ? "e+" : "e") + std::to_string(point - 1);
        point = 1;
    } else if (point <= 0) {
        // 0.05 arrives as "5" with point -1; two zeros make "005", and the point after the first
        // digit gives "0.05".
        digits.insert(0, 1 - point, '0');
        point = 1;
    }
    if (point < std::ssize(digits)) {
        digits.insert(point, 1, '.');
    } else {
        // 100 arrives as "1" with point 3 and is filled up with zeros.
        digits.resize(point, '0');
    }
    return sign + digits + exponent;
}

} // namespace quorvale
