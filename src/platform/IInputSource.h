#pragma once

// The pointer and the keys. Events arrive between frames. Positions are game pixels, not rounded, and may lie outside
// the picture; keys are the common virtual-key codes.

#include "util/Signal.h"

namespace quorvale {

struct PointerPosition {
    double x = 0;
    double y = 0;
};

class IInputSource {
public:
    virtual ~IInputSource() = default;
    virtual PointerPosition getPointerPosition() const = 0;

    Signal<PointerPosition> buttonDown;
    Signal<PointerPosition> buttonUp;
    Signal<int> keyDown;
    Signal<int> keyUp;
};

} // namespace quorvale
