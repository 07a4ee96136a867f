#pragma once

// SDL's key codes as the virtual-key codes that the framework knows.

#include <optional>

namespace quorvale {

std::optional<int> toVirtualKey(int sdlKeyCode);

} // namespace quorvale
