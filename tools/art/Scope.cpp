/*
 * Turns the JSON values of a recipe into numbers and text at one moment of an animation. number
 * and text first resolve a value that is nothing but a variable in braces, then read it as a plain
 * value, a formula or a list of keys. with, at and delayed return changed copies that share the
 * layers of variables, so the scope they start from stays as it was. Following a variable goes
 * through deeper, which ends circular definitions.
 */
#include "art/Scope.h"

#include "art/ArtError.h"
#include "art/Easing.h"
#include "art/Formula.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace quorvale::art {
namespace {

constexpr int MAX_DEPTH = 32;

Easing easingOf(const Json& key) {
    const std::string name = key.size() > 2 ? key[2].get<std::string>() : "linear";
    const Easing easing = findEasing(name);
    if (easing == nullptr) {
        throw ArtError("unknown easing '" + name + "'");
    }
    return easing;
}

void checkKeys(const Json& keys) {
    const auto isKey = [](const Json& key) { return key.is_array() && (key.size() == 2 || key.size() == 3); };
    if (!keys.is_array() || keys.empty() || !std::all_of(keys.begin(), keys.end(), isKey)) {
        throw ArtError("expected a value or a list of [frame, value, easing], not " + keys.dump());
    }
}

} // namespace

// Never changed once made, so scopes can share it. The new layer points to the old one, and an
// inner variable hides an outer one of the same name.
struct Scope::Layer {
    Json variables;
    std::shared_ptr<const Layer> outer;
};

Scope Scope::with(Json variables) const {
    Scope scope = *this;
    scope.innermost = std::make_shared<Layer>(Layer{std::move(variables), innermost});
    return scope;
}

Scope Scope::at(Moment when) const {
    Scope scope = *this;
    scope.moment = when;
    return scope;
}

// Delays add up and shift key lists only: after 3 and 2, frame 12 reads its keys as frame 7, while
// "frame", "t" and "loop" keep to the moment.
Scope Scope::delayed(double frames) const {
    Scope scope = *this;
    scope.delay += frames;
    return scope;
}

// Returns the variable's own JSON, so a number or list keeps its type. The reference points into
// the argument or a layer and must not outlive them.
const Json& Scope::resolve(const Json& value) const {
    if (!value.is_string()) {
        return value;
    }
    const auto& pattern = value.get_ref<const std::string&>();
    if (!pattern.starts_with('{') || !pattern.ends_with('}')) {
        return value;
    }
    // In "{a} and {b}" this looks for "a} and {b", finds nothing and returns the value as it is,
    // for fillIn to handle.
    const Json* found = find(pattern.substr(1, pattern.size() - 2));
    return found == nullptr ? value : deeper().resolve(*found);
}

double Scope::number(const Json& value) const {
    const Json& resolved = resolve(value);
    if (resolved.is_boolean()) {
        return resolved.get<bool>() ? 1 : 0;
    }
    if (resolved.is_number()) {
        return resolved.get<double>();
    }
    if (resolved.is_string()) {
        // Braces are filled in as text before the formula is read: with n as "1 + 2", "2 * {n}"
        // becomes "2 * 1 + 2", while "2 * n" doubles the value of n.
        return evaluateFormula(text(resolved), [this](const std::string& name) { return variable(name); });
    }
    return deeper().interpolate(resolved);
}

std::string Scope::text(const Json& value) const {
    const Json& resolved = resolve(value);
    if (resolved.is_string()) {
        return fillIn(resolved.get<std::string>());
    }
    if (resolved.is_primitive()) {
        return formatNumber(number(resolved));
    }
    // Needed even for numeric lists, as it checks the shape that key[1] relies on. Lists with any
    // other value do not blend but step from key to key.
    const std::size_t current = currentKey(resolved);
    const bool numeric = std::all_of(resolved.begin(), resolved.end(), [](auto& key) { return key[1].is_number(); });
    return numeric ? formatNumber(interpolate(resolved)) : deeper().text(resolved[current][1]);
}

const Json* Scope::find(const std::string& name) const {
    // Split at the last dot, so "a.b.c" finds "a.b" first and then its field c. The holder may
    // itself refer to a variable.
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos) {
        const Json* holder = find(name.substr(0, dot));
        const std::string field = name.substr(dot + 1);
        return holder != nullptr && resolve(*holder).contains(field) ? &resolve(*holder)[field] : nullptr;
    }
    for (const Layer* layer = innermost.get(); layer != nullptr; layer = layer->outer.get()) {
        if (layer->variables.contains(name)) {
            return &layer->variables[name];
        }
    }
    return nullptr;
}

// The depth lives in the copy, so it grows along one chain of definitions and not across
// neighbours.
Scope Scope::deeper() const {
    if (depth == MAX_DEPTH) {
        throw ArtError("a variable is defined by itself");
    }
    Scope scope = *this;
    ++scope.depth;
    return scope;
}

double Scope::variable(const std::string& name) const {
    // Looked up first, so a recipe's variable may take the place of "frame", "t" or "loop".
    if (const Json* value = find(name)) {
        return deeper().number(*value);
    }
    const double elapsed = moment.frame - moment.first;
    if (name == "frame") {
        return moment.frame;
    }
    if (name == "t") {
        // Over frames 1 to 5, t runs from 0 to 1, but loop from 0 to 0.8, so that the last frame
        // does not repeat the first. For a single frame, max avoids a division by zero.
        return elapsed / std::max(moment.last - moment.first, 1);
    }
    if (name == "loop") {
        return elapsed / (moment.last - moment.first + 1);
    }
    throw ArtError("unknown variable '" + name + "'");
}

// Finds the last key already reached, or the first if none is. It stops at the first key still
// ahead, so keys must be in order of frame.
std::size_t Scope::currentKey(const Json& keys) const {
    checkKeys(keys);
    std::size_t current = 0;
    while (current + 1 < keys.size() && number(keys[current + 1][0]) <= moment.frame - delay) {
        ++current;
    }
    return current;
}

double Scope::interpolate(const Json& keys) const {
    const std::size_t current = currentKey(keys);
    const Json& from = keys[current];
    const double elapsed = moment.frame - delay - number(from[0]);
    // Holds the first value before the first key and the last value after the last.
    if (elapsed < 0 || current + 1 == keys.size()) {
        return number(from[1]);
    }
    const Json& to = keys[current + 1];
    // The easing belongs to the key being approached. Its frame is still ahead and the other's is
    // not, so the divisor is above zero: between keys at 1 and 5, frame 2 hands the easing 0.25.
    return std::lerp(number(from[1]), number(to[1]), easingOf(to)(elapsed / (number(to[0]) - number(from[0]))));
}

std::string Scope::fillIn(const std::string& pattern) const {
    const std::size_t open = pattern.find('{');
    if (open == std::string::npos) {
        return pattern;
    }
    const std::size_t close = pattern.find('}', open);
    if (close == std::string::npos) {
        throw ArtError("a brace is left open in '" + pattern + "'");
    }
    // Only the rest of the pattern is searched again, so braces do not nest.
    return pattern.substr(0, open) + placeholder(pattern.substr(open + 1, close - open - 1)) +
           fillIn(pattern.substr(close + 1));
}

std::string Scope::placeholder(const std::string& content) const {
    const std::size_t colon = content.find(':');
    const std::string source = content.substr(0, colon);
    const Json* value = find(source);
    // A variable keeps its text; anything else is worked out as a formula.
    std::string result = value != nullptr ? deeper().text(*value) : formatNumber(number(source));
    if (colon != std::string::npos) {
        const auto width = static_cast<std::size_t>(std::max(number(content.substr(colon + 1)), 0.0));
        // At frame 7, "{frame:3}" gives "007". The min keeps the unsigned difference from wrapping
        // when the text is longer, which is left uncut.
        result.insert(0, width - std::min(width, result.size()), '0');
    }
    return result;
}

std::string formatNumber(double value) {
    constexpr int DECIMALS = 4;
    std::ostringstream stream;
    stream << std::fixed << std::setprecision(DECIMALS) << value;
    std::string text = stream.str();
    // The fixed decimals shield the zeros of whole numbers: "100.0000" becomes "100." and then
    // "100". A tiny negative value ends as "-0", which is returned as "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

} // namespace quorvale::art
