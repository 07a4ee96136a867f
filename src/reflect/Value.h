#pragma once

// A value that comes from outside without a declared type: an element of the host's document, a start-up option, a
// member of the page's answer. Its text decides its kind, and any kind converts to any other.

#include <string>
#include <string_view>
#include <variant>

namespace quorvale {

enum class ValueKind { Integer, Real, Boolean, Text };

// The alternatives are in the order of ValueKind.
using Value = std::variant<int, double, bool, std::string>;

// "true" and "false" in any case are Booleans; digits with an optional leading minus are an integer, and a real if
// they have a point inside; everything else is a text.
ValueKind kindOfText(std::string_view text);

Value readValue(std::string_view text, ValueKind kind);

inline Value readValue(std::string_view text) {
    return readValue(text, kindOfText(text));
}

int asInteger(const Value& value);
double asReal(const Value& value);
bool asBoolean(const Value& value);
std::string asText(const Value& value);

} // namespace quorvale
