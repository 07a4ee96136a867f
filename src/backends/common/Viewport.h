#pragma once

// Where the picture lies in a window or a canvas, in the window's units, and the way back to game pixels.

#include "platform/IDisplay.h"
#include "platform/IInputSource.h"

#include <algorithm>
#include <cmath>

namespace quorvale {

struct Extent {
    double width;
    double height;
};

class Viewport {
public:
    Viewport(ScaleMode mode, Extent picture, Extent window) : picture(picture), shown(fit(mode, picture, window)) {
        // On a whole pixel, so that an unscaled picture stays sharp.
        left = std::round((window.width - shown.width) / 2);
        top = std::round((window.height - shown.height) / 2);
    }

    double getLeft() const { return left; }
    double getTop() const { return top; }
    Extent getSize() const { return shown; }

    PointerPosition toGame(double x, double y) const {
        return {(x - left) * picture.width / shown.width, (y - top) * picture.height / shown.height};
    }

private:
    static Extent fit(ScaleMode mode, Extent picture, Extent window) {
        if (mode == ScaleMode::NoScale || window.width <= 0 || window.height <= 0) {
            return picture;
        }
        const double scale = std::min(window.width / picture.width, window.height / picture.height);
        return mode == ScaleMode::ExactFit ? window : Extent{picture.width * scale, picture.height * scale};
    }

    Extent picture;
    Extent shown;
    double left = 0;
    double top = 0;
};

} // namespace quorvale
