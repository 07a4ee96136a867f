/*
 * Evaluates a formula to a number in a single pass, without building a tree. The Evaluator's
 * methods consume text from the front of a shared view, from the loosest operators (comparison)
 * through sum, product and power to atom, which returns to comparison for brackets and arguments.
 * Variables come from the caller's lookup. Arguments are worked out before a function is called,
 * so both branches of an "if" are always evaluated and must be readable.
 */
#include "art/Formula.h"

#include "art/ArtError.h"
#include "art/Easing.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <vector>

namespace quorvale::art {
namespace {

constexpr double FULL_TURN = 360;

using Arguments = const std::vector<double>&;

// call may index up to mostArguments without checking, because fitArguments has padded the list
// first.
struct Function {
    std::size_t fewestArguments;
    std::size_t mostArguments; // those left out are 0
    double (*call)(Arguments);
};

// Repeatable: the same seeds give the same number, from 0 up to but not including 1. Seeds are
// rounded to thousandths, so 1.2341 and 1.2344 count as equal.
double scatter(Arguments seeds) {
    constexpr double SEED_STEPS = 1000;
    std::seed_seq sequence{std::llround(seeds[0] * SEED_STEPS), std::llround(seeds[1] * SEED_STEPS)};
    std::uint32_t bits = 0;
    sequence.generate(&bits, &bits + 1);
    return std::ldexp(bits, -std::numeric_limits<std::uint32_t>::digits);
}

// Angles are in degrees. ramp gives the share of the way from its second argument to its third:
// ramp(15, 10, 20) is 0.5, and with the bounds swapped it falls instead of rising. clamp avoids
// std::clamp, which is undefined when the lower bound exceeds the upper; here the upper wins.
const Function& findFunction(const std::string& name) {
    static const std::map<std::string, Function> FUNCTIONS{
        {"sin", {1, 1, [](Arguments a) { return std::sin(toRadians(a[0])); }}},
        {"cos", {1, 1, [](Arguments a) { return std::cos(toRadians(a[0])); }}},
        {"abs", {1, 1, [](Arguments a) { return std::abs(a[0]); }}},
        {"floor", {1, 1, [](Arguments a) { return std::floor(a[0]); }}},
        {"round", {1, 1, [](Arguments a) { return std::round(a[0]); }}},
        {"sqrt", {1, 1, [](Arguments a) { return std::sqrt(a[0]); }}},
        {"min", {2, 2, [](Arguments a) { return std::min(a[0], a[1]); }}},
        {"max", {2, 2, [](Arguments a) { return std::max(a[0], a[1]); }}},
        {"clamp", {3, 3, [](Arguments a) { return std::min(std::max(a[0], a[1]), a[2]); }}},
        {"mix", {3, 3, [](Arguments a) { return std::lerp(a[0], a[1], a[2]); }}},
        {"if", {3, 3, [](Arguments a) { return a[0] != 0 ? a[1] : a[2]; }}},
        {"ramp", {3, 3, [](Arguments a) { return std::clamp((a[0] - a[1]) / (a[2] - a[1]), 0.0, 1.0); }}},
        {"random", {1, 2, scatter}},
    };
    const auto found = FUNCTIONS.find(name);
    if (found == FUNCTIONS.end()) {
        throw ArtError("unknown function '" + name + "'");
    }
    return found->second;
}

void fitArguments(const std::string& name, std::vector<double>& arguments, std::size_t fewest, std::size_t most) {
    if (arguments.size() < fewest || arguments.size() > most) {
        throw ArtError("wrong number of arguments for '" + name + "'");
    }
    arguments.resize(most);
}

// Recursive descent that works the value out as it reads; each operation is one level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view formula, const VariableLookup& variable) : rest(formula), variable(variable) {}

    // Anything left over is an error, so "2 3" does not pass as 2.
    double whole() {
        const double value = comparison();
        skipSpaces();
        if (!rest.empty()) {
            fail();
        }
        return value;
    }

private:
    double comparison() {
        using Test = bool (*)(double, double);
        // The two-character symbols must come first, or "<" would match the start of "<=" and
        // leave "=" behind.
        static const std::vector<std::pair<std::string_view, Test>> TESTS{
            {"<=", [](double a, double b) { return a <= b; }}, {">=", [](double a, double b) { return a >= b; }},
            {"==", [](double a, double b) { return a == b; }}, {"!=", [](double a, double b) { return a != b; }},
            {"<", [](double a, double b) { return a < b; }},   {">", [](double a, double b) { return a > b; }},
        };
        const double left = sum();
        for (const auto& [symbol, holds] : TESTS) {
            if (take(symbol)) {
                // Only one comparison is read per level, so "1 < 2 < 3" is refused unless
                // bracketed.
                return holds(left, sum()) ? 1 : 0;
            }
        }
        return left;
    }

    // The loop groups from the left: 10 - 3 - 2 is 5.
    double sum() {
        double value = product();
        while (true) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        double value = power();
        while (true) {
            if (take("*")) {
                value *= power();
            } else if (take("/")) {
                value /= power();
            } else if (take("%")) {
                // Never negative, so that a delayed cycle is as good before its start as after it.
                const double period = power();
                // Rounds the quotient down, so -1 % 4 is -1 - 4 * -1 = 3.
                value -= period * std::floor(value / period);
            } else {
                return value;
            }
        }
    }

    // The minus binds more loosely than the power, so -2^2 is -4. The recursion groups from the
    // right, making 2^3^2 equal 2^9 = 512, and allows a signed exponent as in 2^-1.
    double power() {
        if (take("-")) {
            return -power();
        }
        const double base = atom();
        return take("^") ? std::pow(base, power()) : base;
    }

    double atom() {
        if (take("(")) {
            const double value = comparison();
            expect(")");
            return value;
        }
        // An empty rest also goes to literal, which then reports that the formula ends too soon.
        // The failed take above has already skipped blanks, so front() is the first real
        // character.
        if (rest.empty() || std::isalpha(static_cast<unsigned char>(rest.front())) == 0) {
            return literal();
        }
        const std::string name = identifier();
        return take("(") ? call(name) : variable(name);
    }

    double literal() {
        double value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{}) {
            fail();
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        return value;
    }

    // A dot belongs to the name, so a.b is one variable. atom has made sure that the first
    // character is a letter.
    std::string identifier() {
        std::string name(rest.begin(), std::ranges::find_if_not(rest, [](unsigned char letter) {
                             return std::isalnum(letter) != 0 || letter == '_' || letter == '.';
                         }));
        rest.remove_prefix(name.size());
        return name;
    }

    // Reads at least one argument, so empty brackets are an error. Easings are looked up before
    // the other functions and would hide one of the same name.
    double call(const std::string& name) {
        std::vector<double> arguments{comparison()};
        while (take(",")) {
            arguments.push_back(comparison());
        }
        expect(")");
        if (const Easing easing = findEasing(name)) {
            fitArguments(name, arguments, 1, 1);
            // Clamping lets a movement rest at its ends before and after its time.
            return easing(std::clamp(arguments[0], 0.0, 1.0));
        }
        if (name == "wave") {
            fitArguments(name, arguments, 1, 2);
            // The first argument counts swings per loop and the second shifts them by a share of a
            // turn: wave(1) at loop 0.25 is the sine of 90 degrees, 1.
            return std::sin(toRadians(FULL_TURN * (arguments[0] * variable("loop") + arguments[1])));
        }
        const Function& function = findFunction(name);
        fitArguments(name, arguments, function.fewestArguments, function.mostArguments);
        return function.call(arguments);
    }

    // If only blanks remain, the search returns npos and the minimum clears the rest. Tabs and
    // line breaks are not skipped.
    void skipSpaces() { rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size())); }

    // Apart from blanks, nothing is consumed on a mismatch, so callers can try one symbol after
    // another.
    bool take(std::string_view symbol) {
        skipSpaces();
        if (!rest.starts_with(symbol)) {
            return false;
        }
        rest.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol) {
        if (!take(symbol)) {
            fail();
        }
    }

    [[noreturn]] void fail() const {
        throw ArtError(rest.empty() ? "the formula ends too soon" : "cannot read '" + std::string(rest) + "'");
    }

    std::string_view rest;
    // A reference, as rest is a view: both belong to the caller of evaluateFormula and need to
    // last only for that call.
    const VariableLookup& variable;
};

} // namespace

double evaluateFormula(std::string_view formula, const VariableLookup& variable) {
    const double value = Evaluator(formula, variable).whole();
    // Only the final value is checked, so an infinite step on the way may pass: min(1 / 0, 5) is
    // 5, while 1 / 0 alone throws.
    if (!std::isfinite(value)) {
        throw ArtError("'" + std::string(formula) + "' has no finite value");
    }
    return value;
}

double toRadians(double degrees) {
    return degrees * 2 * std::numbers::pi / FULL_TURN;
}

} // namespace quorvale::art
