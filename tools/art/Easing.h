#pragma once

// Curves from 0 at 0 to 1 at 1, which give a movement its character.

#include <string_view>

namespace quorvale::art {

using Easing = double (*)(double share);

// Null for an unknown name.
Easing findEasing(std::string_view name);

} // namespace quorvale::art
