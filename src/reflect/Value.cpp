/*
 * Judges what kind of value a text spells, reads it as that kind, and converts values from one
 * kind to another. Conversions between kinds mostly meet in asReal, while texts and Booleans have
 * shortcuts where a number would lose their meaning.
 */
#include "reflect/Value.h"

#include "util/Int32.h"
#include "util/NumberText.h"
#include "util/Text.h"

#include <cmath>

namespace quorvale {

ValueKind kindOfText(std::string_view text) {
    if (text.empty()) {
        return ValueKind::Text;
    }
    text = trim(text, " \t\n");
    if (const std::string lower = toLowerCase(text); lower == "true" || lower == "false") {
        return ValueKind::Boolean;
    }
    bool hasPoint = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        const bool isSign = text[i] == '-' && i == 0;
        // A point needs a character on both sides and may occur once: "12.5" is a real, while
        // "5.", ".5" and "1.2.3" are texts.
        const bool isPoint = text[i] == '.' && !hasPoint && i > 0 && i + 1 < text.size();
        if (!isDigit && !isSign && !isPoint) {
            return ValueKind::Text;
        }
        hasPoint = hasPoint || isPoint;
    }
    return hasPoint ? ValueKind::Real : ValueKind::Integer;
}

Value readValue(std::string_view text, ValueKind kind) {
    switch (kind) {
    case ValueKind::Integer: return readLeadingInteger(text).value_or(0);
    case ValueKind::Real: return readLeadingReal(text);
    case ValueKind::Boolean: return text != "0" && toLowerCase(text) != "false";
    case ValueKind::Text: break;
    }
    return std::string(text);
}

int asInteger(const Value& value) {
    // A double holds every int exactly, so an integer survives the detour unchanged.
    return toInt32(asReal(value));
}

double asReal(const Value& value) {
    return std::visit(
        []<typename Held>(const Held& held) {
            if constexpr (std::is_same_v<Held, std::string>) {
                return readWholeNumber(held);
            } else {
                return static_cast<double>(held);
            }
        },
        value);
}

bool asBoolean(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        // Only emptiness counts here, so a held text "false" converts to true.
        return !text->empty();
    }
    const double number = asReal(value);
    // NaN differs from 0 and would otherwise count as true.
    return number != 0 && !std::isnan(number);
}

std::string asText(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    // Without this case a flag would be written as a number.
    if (const auto* flag = std::get_if<bool>(&value)) {
        return *flag ? "true" : "false";
    }
    return toText(asReal(value));
}

} // namespace quorvale
