#pragma once

// The real that stands for "no value" where a format or a message carries reals only.

#include <limits>

namespace quorvale {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

} // namespace quorvale
