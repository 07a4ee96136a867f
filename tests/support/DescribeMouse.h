#pragma once

#include "input/IMouseState.h"
#include "util/Int32.h"

#include <string>

namespace quorvale {

// As in "380,298 press 380,298", in the whole pixels that a game reads.
inline std::string describeMouse(const IMouseState& mouse) {
    const auto point = [](double x, double y) { return std::to_string(toInt32(x)) + "," + std::to_string(toInt32(y)); };
    return point(mouse.getX(), mouse.getY()) +
           (mouse.isPressed() ? " press " + point(mouse.getPressX(), mouse.getPressY()) : "") +
           (mouse.isReleased() ? " release " + point(mouse.getReleaseX(), mouse.getReleaseY()) : "");
}

} // namespace quorvale
