#pragma once

// The arithmetic of recipes, such as "14 * out(t) * cos(60 * i)". Angles are degrees.

#include <functional>
#include <string>
#include <string_view>

namespace quorvale::art {

using VariableLookup = std::function<double(const std::string& name)>;

double evaluateFormula(std::string_view formula, const VariableLookup& variable);

double toRadians(double degrees);

} // namespace quorvale::art
