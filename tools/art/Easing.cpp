/*
 * Finds an easing function by name in a table built on first use; the caller applies it to a share
 * between 0 and 1.
 */
#include "art/Easing.h"

#include <cmath>
#include <map>
#include <numbers>

namespace quorvale::art {
namespace {

// Dips below 0 before rising: at 0.5 it gives 0.25 * (1.35 - 1.7) = -0.0875. "back" runs it in
// reverse and so overshoots 1.
double windUp(double share) {
    constexpr double PULL = 1.7; // goes about a tenth of the way backwards
    return share * share * ((PULL + 1) * share - PULL);
}

double elastic(double share) {
    constexpr double SWINGS = 2.5;
    return 1 - std::pow(1 - share, 3) * std::cos(2 * std::numbers::pi * SWINGS * share * share);
}

// The absolute value turns swings past 1 into rebounds; 1 is touched where share squared is 0.2,
// 0.6 and 1.
double bounce(double share) {
    constexpr double ARCS = 2.5; // a fall and two hops
    return 1 - std::abs(std::cos(std::numbers::pi * ARCS * share * share)) * std::pow(1 - share * share, 3);
}

} // namespace

Easing findEasing(std::string_view name) {
    static const std::map<std::string_view, Easing> EASINGS{
        {"linear", [](double share) { return share; }},
        {"in", [](double share) { return share * share; }},
        {"out", [](double share) { return share * (2 - share); }},
        {"inOut", [](double share) { return share * share * (3 - 2 * share); }},
        {"back", [](double share) { return 1 - windUp(1 - share); }},
        {"backIn", windUp},
        {"elastic", elastic},
        {"bounce", bounce},
        {"hold", [](double share) { return std::floor(share); }},
    };
    const auto found = EASINGS.find(name);
    return found == EASINGS.end() ? nullptr : found->second;
}

} // namespace quorvale::art
