/*
 * Passes calls and commands to the page's host object and turns its replies into the game's own
 * values.
 */
#include "backends/web/PageBridge.h"

#include "util/Int32.h"

#include <stdexcept>

namespace quorvale {
namespace {

using emscripten::val;

bool isPresent(const val& value) {
    return !value.isUndefined() && !value.isNull();
}

// JavaScript's String turns any kind of value into text first, which as<std::string> needs.
std::string textOf(const val& value) {
    return val::global("String")(value).as<std::string>();
}

} // namespace

Value toValue(const val& value) {
    if (value.isTrue() || value.isFalse()) {
        return value.isTrue();
    }
    if (!value.isNumber()) {
        return textOf(value);
    }
    const auto number = value.as<double>();
    // Whole numbers in the 32-bit range become integers: 5.0 gives 5, while 0.5 and 3000000000
    // differ from their converted form and stay doubles, as does NaN.
    return toInt32(number) == number ? Value(toInt32(number)) : Value(number);
}

std::optional<PageAnswer> PageBridge::call(std::string_view name) {
    const auto reply = host.call<val>("call", std::string(name));
    if (!isPresent(reply)) {
        return std::nullopt;
    }
    // An error outranks the rest of the reply, so a success or message beside it is dropped.
    if (isPresent(reply["error"])) {
        throw std::runtime_error(textOf(reply["error"]));
    }
    PageAnswer answer;
    if (isPresent(reply["success"])) {
        answer.success = toValue(reply["success"]);
    }
    if (isPresent(reply["message"])) {
        answer.message = textOf(reply["message"]);
    }
    return answer;
}

void PageBridge::command(std::string_view name, std::string_view text) {
    host.call<void>("command", std::string(name), std::string(text));
}

} // namespace quorvale
